#include "geometry/facesolids/MeshJoin.h"
#include "maze/generation/SlabBox.h"
#include "maze/generation/SlabSeams.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <tuple>
#include <utility>
#include <vector>

namespace tw {

namespace {

constexpr auto Tolerance = static_cast<float>(SlabSeamTolerance);
// A triangle whose normal is this close to a horizontal axis belongs to an upright side.
constexpr float UprightCosine = 0.9999f;

float Along(Vec3 p, int axis) {
    return axis == 0 ? p.x : axis == 1 ? p.y : p.z;
}

// One upright side of a slab: a rectangle in the plane Along(p, Axis) == Plane facing +Axis or
// -Axis, spanning [H0, H1] along the other horizontal axis and [Y0, Y1] in height.
struct Side {
    int Axis = 0;
    bool FacesPlus = true;
    float Plane = 0.0f;
    int HAxis() const { return Axis == 0 ? 2 : 0; }
    std::vector<std::size_t> Triangles; // first index of each
    float H0 = 0.0f, H1 = 0.0f, Y0 = 0.0f, Y1 = 0.0f;

    Vec3 Point(float h, float y) const {
        Vec3 p{0.0f, y, 0.0f};
        (Axis == 0 ? p.x : p.z) = Plane;
        (Axis == 0 ? p.z : p.x) = h;
        return p;
    }
};

// A part of a side, in its own (h, y) coordinates.
struct Patch {
    float H0, H1, Y0, Y1;
};

// The sides of a mesh, each gathered from the triangles that share its plane and facing.
std::vector<Side> UprightSides(const Mesh& mesh) {
    const auto& v = mesh.vertices();
    const auto& t = mesh.triangles();
    std::map<std::tuple<int, bool, float>, Side> sides;
    for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
        const Vec3 a = v[t[i]], b = v[t[i + 1]], c = v[t[i + 2]];
        const Vec3 n = Vec3::Cross(b - a, c - a);
        const float length = n.magnitude();
        for (const int axis : {0, 2}) {
            const float along = Along(n, axis);
            if (!(std::abs(along) > UprightCosine * length)) {
                continue;
            }
            const auto key = std::tuple{axis, along > 0.0f, Along(a, axis)};
            Side& side = sides[key];
            side.Axis = axis;
            side.FacesPlus = along > 0.0f;
            side.Plane = Along(a, axis);
            side.Triangles.push_back(i);
        }
    }
    std::vector<Side> found;
    for (auto& [key, side] : sides) {
        float area = 0.0f;
        side.H0 = side.Y0 = INFINITY;
        side.H1 = side.Y1 = -INFINITY;
        for (const std::size_t i : side.Triangles) {
            for (int k = 0; k < 3; ++k) {
                const Vec3 p = v[t[i + static_cast<std::size_t>(k)]];
                side.H0 = std::min(side.H0, Along(p, side.HAxis()));
                side.H1 = std::max(side.H1, Along(p, side.HAxis()));
                side.Y0 = std::min(side.Y0, p.y);
                side.Y1 = std::max(side.Y1, p.y);
            }
            area += Vec3::Cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]).magnitude() / 2.0f;
        }
        // Only a plain rectangle is re-cut; any other outline is kept as it is.
        const float rectangle = (side.H1 - side.H0) * (side.Y1 - side.Y0);
        if (std::abs(area - rectangle) <= 1e-3f * std::max(1.0f, rectangle)) {
            found.push_back(std::move(side));
        }
    }
    return found;
}

// The parts of a side that lie inside the other slabs (boxes of their own vertices, not grown): a
// slab that reaches past the side's plane on the side's outer side hides what of the side it spans.
std::vector<Patch> HiddenParts(const Side& side, std::span<const SlabBox> others) {
    std::vector<Patch> hidden;
    for (const SlabBox& box : others) {
        const float lo = Along(box.lo, side.Axis), hi = Along(box.hi, side.Axis);
        const bool reachesPast = side.FacesPlus ? lo <= side.Plane + Tolerance && hi > side.Plane + Tolerance
                                                : hi >= side.Plane - Tolerance && lo < side.Plane - Tolerance;
        if (!reachesPast) {
            continue;
        }
        const Patch p{std::max(side.H0, Along(box.lo, side.HAxis())),
                      std::min(side.H1, Along(box.hi, side.HAxis())), std::max(side.Y0, box.lo.y),
                      std::min(side.Y1, box.hi.y)};
        if (p.H1 - p.H0 > Tolerance && p.Y1 - p.Y0 > Tolerance) {
            hidden.push_back(p);
        }
    }
    return hidden;
}

// The cuts of a side along one axis: its own ends and the hidden parts' ends between them. Cuts
// closer than the tolerance to one kept already are dropped, so that no sliver of a side is left
// between a slab's edge and its neighbour's.
std::vector<float> Cuts(float low, float high, const std::vector<Patch>& hidden, bool alongH) {
    std::vector<float> inner;
    for (const Patch& p : hidden) {
        for (const float c : alongH ? std::array{p.H0, p.H1} : std::array{p.Y0, p.Y1}) {
            inner.push_back(c);
        }
    }
    std::sort(inner.begin(), inner.end());
    std::vector<float> cuts{low};
    for (const float c : inner) {
        if (c - cuts.back() > Tolerance && high - c > Tolerance) {
            cuts.push_back(c);
        }
    }
    cuts.push_back(high);
    return cuts;
}

// The mesh rebuilt with each side replaced by its cells that no other slab hides.
class SideCutter {
public:
    explicit SideCutter(const Mesh& mesh)
        : mesh_(mesh), hasUV_(mesh.uv().size() == mesh.vertexCount()),
          hasUV2_(mesh.uv2().size() == mesh.vertexCount()) {}

    std::optional<Mesh> Cut(std::span<const SlabBox> others) {
        std::vector<bool> replaced(mesh_.triangles().size() / 3, false);
        bool changed = false;
        for (const Side& side : UprightSides(mesh_)) {
            const std::vector<Patch> hidden = HiddenParts(side, others);
            if (hidden.empty()) {
                continue;
            }
            for (const std::size_t i : side.Triangles) {
                replaced[i / 3] = true;
            }
            AddVisibleCells(side, hidden);
            changed = true;
        }
        if (!changed) {
            return std::nullopt;
        }
        const auto& t = mesh_.triangles();
        for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
            if (!replaced[i / 3]) {
                for (int k = 0; k < 3; ++k) {
                    triangles_.push_back(Kept(t[i + static_cast<std::size_t>(k)]));
                }
            }
        }
        return MendedSlabMesh(mesh_, std::move(vertices_), std::move(triangles_), std::move(uv_),
                              std::move(uv2_));
    }

private:
    // An original vertex, taken over once; vertices that only hidden sides used are dropped.
    std::uint32_t Kept(std::uint32_t original) {
        auto [entry, fresh] = kept_.try_emplace(original, static_cast<std::uint32_t>(vertices_.size()));
        if (fresh) {
            vertices_.push_back(mesh_.vertices()[original]);
            if (hasUV_) {
                uv_.push_back(mesh_.uv()[original]);
            }
            if (hasUV2_) {
                uv2_.push_back(mesh_.uv2()[original]);
            }
        }
        return entry->second;
    }

    // UVs on a side are a plane mapping; it is read off one of the side's own triangles.
    struct PlaneMap {
        Vec3 origin;
        Vec2 atOrigin, perH, perY;
    };
    static PlaneMap MapOf(const Side& side, const std::vector<Vec3>& v, const std::vector<Vec2>& uv,
                          const std::uint32_t* tri) {
        const Vec3 a = v[tri[0]], b = v[tri[1]], c = v[tri[2]];
        const float bh = Along(b - a, side.HAxis()), by = b.y - a.y;
        const float ch = Along(c - a, side.HAxis()), cy = c.y - a.y;
        const float det = bh * cy - ch * by;
        const Vec2 db = uv[tri[1]] - uv[tri[0]], dc = uv[tri[2]] - uv[tri[0]];
        return {a, uv[tri[0]], (db * cy - dc * by) * (1.0f / det), (dc * bh - db * ch) * (1.0f / det)};
    }
    static Vec2 Mapped(const PlaneMap& map, const Side& side, Vec3 p) {
        return map.atOrigin + map.perH * Along(p - map.origin, side.HAxis()) +
               map.perY * (p.y - map.origin.y);
    }

    void AddVisibleCells(const Side& side, const std::vector<Patch>& hidden) {
        const std::vector<float> hs = Cuts(side.H0, side.H1, hidden, true);
        const std::vector<float> ys = Cuts(side.Y0, side.Y1, hidden, false);
        const std::uint32_t* first = &mesh_.triangles()[side.Triangles.front()];
        const std::optional<PlaneMap> uvMap =
            hasUV_ ? std::optional{MapOf(side, mesh_.vertices(), mesh_.uv(), first)} : std::nullopt;
        const std::optional<PlaneMap> uv2Map =
            hasUV2_ ? std::optional{MapOf(side, mesh_.vertices(), mesh_.uv2(), first)} : std::nullopt;
        // Grid points are shared by the cells around them, so the cut side has no inner seams.
        std::map<std::pair<std::size_t, std::size_t>, std::uint32_t> grid;
        const auto at = [&](std::size_t i, std::size_t j) {
            auto [entry, fresh] = grid.try_emplace({i, j}, static_cast<std::uint32_t>(vertices_.size()));
            if (fresh) {
                const Vec3 p = side.Point(hs[i], ys[j]);
                vertices_.push_back(p);
                if (uvMap) {
                    uv_.push_back(Mapped(*uvMap, side, p));
                }
                if (uv2Map) {
                    uv2_.push_back(Mapped(*uv2Map, side, p));
                }
            }
            return entry->second;
        };
        // A cell (h, y), (h + 1, y), (h + 1, y + 1) faces one way along the side's axis; the side's
        // own facing decides whether it is wound so or the other way round.
        const Vec3 probe = Vec3::Cross(side.Point(1.0f, 0.0f) - side.Point(0.0f, 0.0f),
                                       side.Point(0.0f, 1.0f) - side.Point(0.0f, 0.0f));
        const bool flip = (Along(probe, side.Axis) > 0.0f) != side.FacesPlus;
        for (std::size_t i = 0; i + 1 < hs.size(); ++i) {
            for (std::size_t j = 0; j + 1 < ys.size(); ++j) {
                const float h = (hs[i] + hs[i + 1]) / 2.0f, y = (ys[j] + ys[j + 1]) / 2.0f;
                const bool isHidden = std::any_of(hidden.begin(), hidden.end(), [&](const Patch& p) {
                    return h > p.H0 && h < p.H1 && y > p.Y0 && y < p.Y1;
                });
                if (isHidden) {
                    continue;
                }
                const std::uint32_t p00 = at(i, j), p10 = at(i + 1, j), p11 = at(i + 1, j + 1),
                                    p01 = at(i, j + 1);
                if (flip) {
                    triangles_.insert(triangles_.end(), {p00, p11, p10, p00, p01, p11});
                } else {
                    triangles_.insert(triangles_.end(), {p00, p10, p11, p00, p11, p01});
                }
            }
        }
    }

    const Mesh& mesh_;
    bool hasUV_;
    bool hasUV2_;
    std::vector<Vec3> vertices_;
    std::vector<Vec2> uv_;
    std::vector<Vec2> uv2_;
    std::vector<std::uint32_t> triangles_;
    std::map<std::uint32_t, std::uint32_t> kept_;
};

} // namespace

void HideBuriedSides(std::vector<std::shared_ptr<const Mesh>>& meshes) {
    std::vector<SlabBox> boxes;
    boxes.reserve(meshes.size());
    for (const std::shared_ptr<const Mesh>& mesh : meshes) {
        boxes.push_back(SlabBox::Round(mesh->vertices(), 0.0f));
    }
    std::vector<std::shared_ptr<const Mesh>> cut = meshes;
    for (std::size_t i = 0; i < meshes.size(); ++i) {
        std::vector<SlabBox> others;
        for (std::size_t j = 0; j < meshes.size(); ++j) {
            if (j != i && boxes[i].Meets(boxes[j], Tolerance)) {
                others.push_back(boxes[j]);
            }
        }
        if (std::optional<Mesh> mended = SideCutter(*meshes[i]).Cut(others)) {
            cut[i] = std::make_shared<const Mesh>(std::move(*mended));
        }
    }
    meshes = std::move(cut);
}

} // namespace tw
