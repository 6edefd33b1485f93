#include "maze/generation/SlabSeams.h"

#include "geometry/facesolids/MeshJoin.h"
#include "maze/generation/SlabBox.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <tuple>
#include <utility>

namespace tw {

namespace {

constexpr auto Tolerance = static_cast<float>(SlabSeamTolerance);
constexpr int SplitDepthLimit = 64;

// A point on the edge's line to rounding, away from both ends. Only points exactly in line matter:
// the slabs' seams run along the axes, and their corners share coordinates exactly. A looser
// distance would take a corner just past a long thin face's end as lying on that face's diagonal,
// and splitting there leaves slivers along the face's edge.
bool StrictlyOnEdge(Vec3 p, Vec3 s, Vec3 e) {
    const std::array<double, 3> d{double{e.x} - s.x, double{e.y} - s.y, double{e.z} - s.z};
    const std::array<double, 3> q{double{p.x} - s.x, double{p.y} - s.y, double{p.z} - s.z};
    const double length = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    const double along = (q[0] * d[0] + q[1] * d[1] + q[2] * d[2]) / length;
    const std::array<double, 3> c{q[1] * d[2] - q[2] * d[1], q[2] * d[0] - q[0] * d[2],
                                  q[0] * d[1] - q[1] * d[0]};
    const double off = std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]) / length;
    return along > SlabSeamTolerance && along < length - SlabSeamTolerance && off <= SlabSeamInLine;
}

SlabBox BoxOf(std::span<const Vec3> points) {
    return SlabBox::Round(points, Tolerance);
}

bool ExactlyBefore(Vec3 a, Vec3 b) {
    return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z);
}
bool ExactlySame(Vec3 a, Vec3 b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

// Every position of a set of meshes once, filed in square cells of the ground plan.
class Candidates {
public:
    explicit Candidates(const std::vector<std::shared_ptr<const Mesh>>& meshes) {
        std::vector<Vec3> all;
        for (const std::shared_ptr<const Mesh>& mesh : meshes) {
            all.insert(all.end(), mesh->vertices().begin(), mesh->vertices().end());
        }
        std::sort(all.begin(), all.end(), ExactlyBefore);
        all.erase(std::unique(all.begin(), all.end(), ExactlySame), all.end());
        for (const Vec3 p : all) {
            cells_[{CellOf(p.x), CellOf(p.z)}].push_back(p);
        }
    }

    // Calls visit for each position in the cells that the box reaches.
    template <class Visit> void Within(const SlabBox& box, Visit visit) const {
        for (std::int64_t i = CellOf(box.lo.x); i <= CellOf(box.hi.x); ++i) {
            for (std::int64_t k = CellOf(box.lo.z); k <= CellOf(box.hi.z); ++k) {
                if (const auto found = cells_.find({i, k}); found != cells_.end()) {
                    for (const Vec3 p : found->second) {
                        visit(p);
                    }
                }
            }
        }
    }

private:
    // About one maze cell, so that an edge visits few cells and a cell holds few positions.
    static constexpr float CellSize = 4.0f;
    static std::int64_t CellOf(float v) { return static_cast<std::int64_t>(std::floor(v / CellSize)); }
    std::map<std::pair<std::int64_t, std::int64_t>, std::vector<Vec3>> cells_;
};

// One mesh rebuilt with its edges split at the candidate points that lie strictly inside them.
class EdgeSplitter {
public:
    EdgeSplitter(const Mesh& mesh, const Candidates& candidates)
        : mesh_(mesh), candidates_(candidates), vertices_(mesh.vertices()), uv_(mesh.uv()), uv2_(mesh.uv2()),
          hasUV_(uv_.size() == vertices_.size()), hasUV2_(uv2_.size() == vertices_.size()) {}

    // The mesh with every triangle split, or nothing when no edge carries a candidate.
    std::optional<Mesh> Split() {
        const std::vector<std::uint32_t>& t = mesh_.triangles();
        std::vector<std::uint32_t> triangles;
        triangles.reserve(t.size());
        for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
            const std::uint32_t a = t[i], b = t[i + 1], c = t[i + 2];
            Emit({a, b, c}, {Inner(a, b), Inner(b, c), Inner(c, a)}, triangles);
        }
        if (vertices_.size() == mesh_.vertexCount()) {
            return std::nullopt;
        }
        return MendedSlabMesh(mesh_, std::move(vertices_), std::move(triangles), std::move(uv_),
                              std::move(uv2_));
    }

private:
    using Chain = std::vector<std::uint32_t>;

    // The new vertices strictly inside edge a-b, ordered from a to b. Both triangles that share an
    // edge by index get the same new vertices, so the split faces stay closed.
    Chain Inner(std::uint32_t a, std::uint32_t b) {
        const bool forwards = a < b;
        const auto key = forwards ? std::pair{a, b} : std::pair{b, a};
        auto [entry, fresh] = splits_.try_emplace(key);
        if (fresh) {
            entry->second = NewVerticesAlong(key.first, key.second);
        }
        Chain chain = entry->second;
        if (!forwards) {
            std::reverse(chain.begin(), chain.end());
        }
        return chain;
    }

    Chain NewVerticesAlong(std::uint32_t from, std::uint32_t to) {
        const Vec3 s = vertices_[from], e = vertices_[to];
        const float length = Vec3::Magnitude(e - s);
        const SlabBox reach = BoxOf(std::array{s, e});
        std::vector<std::pair<float, Vec3>> inside;
        candidates_.Within(reach, [&](Vec3 p) {
            if (reach.Holds(p) && StrictlyOnEdge(p, s, e)) {
                inside.emplace_back(Vec3::Magnitude(p - s), p);
            }
        });
        std::sort(inside.begin(), inside.end(),
                  [](const auto& l, const auto& r) { return l.first < r.first; });
        Chain chain;
        float last = 0.0f;
        for (const auto& [distance, p] : inside) {
            // Two candidates within the tolerance of each other are one corner.
            if (!chain.empty() && distance - last <= Tolerance) {
                continue;
            }
            last = distance;
            const float t = distance / length;
            chain.push_back(static_cast<std::uint32_t>(vertices_.size()));
            vertices_.push_back(p);
            if (hasUV_) {
                uv_.push_back(uv_[from] + (uv_[to] - uv_[from]) * t);
            }
            if (hasUV2_) {
                uv2_.push_back(uv2_[from] + (uv2_[to] - uv2_[from]) * t);
            }
        }
        return chain;
    }

    // Triangle (a, b, c) with the points inside its edges a-b, b-c and c-a: cut from the middle
    // point of one edge to the opposite corner, and the halves in turn. The cut is an edge too, and
    // a corner can lie on it, so it is split likewise. Each piece keeps the triangle's facing, and
    // none has zero area, as every point lies strictly inside its edge; the depth limit only guards
    // against a loop that the geometry cannot make.
    void Emit(std::array<std::uint32_t, 3> corner, std::array<Chain, 3> inner,
              std::vector<std::uint32_t>& out, int depth = 0) {
        const auto edge = static_cast<std::size_t>(
            std::find_if(inner.begin(), inner.end(), [](const Chain& c) { return !c.empty(); }) -
            inner.begin());
        if (edge == inner.size() || depth > SplitDepthLimit) {
            out.insert(out.end(), corner.begin(), corner.end());
            return;
        }
        // Turn the triangle so that the edge with points runs from corner 0 to corner 1.
        std::rotate(corner.begin(), corner.begin() + static_cast<std::ptrdiff_t>(edge), corner.end());
        std::rotate(inner.begin(), inner.begin() + static_cast<std::ptrdiff_t>(edge), inner.end());
        const auto [a, b, c] = corner;
        const Chain& ab = inner[0];
        const auto middle = ab.begin() + static_cast<std::ptrdiff_t>(ab.size() / 2);
        const std::uint32_t m = *middle;
        Chain before(ab.begin(), middle);
        Chain after(middle + 1, ab.end());
        Emit({a, m, c}, {std::move(before), Inner(m, c), std::move(inner[2])}, out, depth + 1);
        Emit({m, b, c}, {std::move(after), std::move(inner[1]), Inner(c, m)}, out, depth + 1);
    }

    const Mesh& mesh_;
    const Candidates& candidates_;
    std::vector<Vec3> vertices_;
    std::vector<Vec2> uv_;
    std::vector<Vec2> uv2_;
    // Channels shorter than the vertices are absent and stay absent.
    bool hasUV_;
    bool hasUV2_;
    std::map<std::pair<std::uint32_t, std::uint32_t>, Chain> splits_;
};

} // namespace

void SplitSlabSeams(std::vector<std::shared_ptr<const Mesh>>& meshes) {
    // Split against the original meshes only: every new vertex repeats a position already there.
    const Candidates candidates(meshes);
    std::vector<std::shared_ptr<const Mesh>> split = meshes;
    for (std::size_t i = 0; i < meshes.size(); ++i) {
        if (std::optional<Mesh> mended = EdgeSplitter(*meshes[i], candidates).Split()) {
            split[i] = std::make_shared<const Mesh>(std::move(*mended));
        }
    }
    meshes = std::move(split);
}

void MendSlabSeams(std::vector<std::shared_ptr<const Mesh>>& meshes) {
    HideBuriedSides(meshes);
    SplitSlabSeams(meshes);
}

Mesh MendedSlabMesh(const Mesh& old, std::vector<Vec3> vertices, std::vector<std::uint32_t> triangles,
                    std::vector<Vec2> uv, std::vector<Vec2> uv2) {
    Mesh mended;
    mended.name = old.name;
    mended.SetVertices(std::move(vertices));
    mended.SetTriangles(std::move(triangles));
    mended.SetUV(std::move(uv));
    mended.SetUV2(std::move(uv2));
    FinishMesh(mended);
    return mended;
}

} // namespace tw
