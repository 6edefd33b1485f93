#include "geometry/mesh/SimplePolygons.h"

#include "geometry/graph/KernelVariants.h"
#include "geometry/graph/Triangulator.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <unordered_map>

namespace tw {

namespace {
// The outlines met lately and their meshes. A level meets the same outline again and again (the
// caps of a repeated step, both ends of a box), and the triangulator's mesh depends on nothing but
// the points, the normal and the UV unit, so a copy of the first mesh is the one it would build
// again, bit for bit. Inputs match only when their bits do.
class RecentCaps {
public:
    const std::optional<Mesh>* Find(std::span<const Vec3> points, Vec3 normal, float uvUnit) const {
        const auto slot = slots_.find(Key(points, normal, uvUnit));
        if (slot == slots_.end()) {
            return nullptr;
        }
        const Entry& entry = entries_[slot->second];
        const bool same = entry.points.size() == points.size() && SameBits(entry.normal, normal) &&
                          SameBits(entry.uvUnit, uvUnit) &&
                          std::equal(points.begin(), points.end(), entry.points.begin(),
                                     [](Vec3 a, Vec3 b) { return SameBits(a, b); });
        return same ? &entry.mesh : nullptr;
    }
    void Add(std::span<const Vec3> points, Vec3 normal, float uvUnit, const std::optional<Mesh>& mesh) {
        Entry& entry = entries_[next_];
        if (const auto old = slots_.find(entry.key); old != slots_.end() && old->second == next_) {
            slots_.erase(old);
        }
        entry.key = Key(points, normal, uvUnit);
        entry.points.assign(points.begin(), points.end());
        entry.normal = normal;
        entry.uvUnit = uvUnit;
        entry.mesh = mesh;
        // Of two outlines with one key, the later is the one found.
        slots_[entry.key] = next_;
        next_ = (next_ + 1) % entries_.size();
    }

private:
    struct Entry {
        std::uint64_t key = 0;
        std::vector<Vec3> points;
        Vec3 normal;
        float uvUnit = 0.0f;
        std::optional<Mesh> mesh;
    };
    static bool SameBits(float a, float b) {
        return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
    }
    static bool SameBits(Vec3 a, Vec3 b) {
        return SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.z, b.z);
    }
    static std::uint64_t Key(std::span<const Vec3> points, Vec3 normal, float uvUnit) {
        std::uint64_t h = 1469598103934665603ull;
        const auto mix = [&h](const void* data, std::size_t size) {
            const auto* bytes = static_cast<const unsigned char*>(data);
            for (std::size_t i = 0; i < size; ++i) {
                h = (h ^ bytes[i]) * 1099511628211ull;
            }
        };
        mix(points.data(), points.size_bytes());
        mix(&normal, sizeof normal);
        mix(&uvUnit, sizeof uvUnit);
        return h;
    }

    // Enough for the farthest repeat the levels make (under 400 outlines apart).
    std::array<Entry, 512> entries_;
    std::unordered_map<std::uint64_t, std::size_t> slots_;
    std::size_t next_ = 0;
};

// The height of a level outline facing straight up or down (every point at one height, bit for
// bit, and a normal along y alone), which is the only coordinate in which the floors of a stack
// differ; none for any other outline.
std::optional<float> LevelHeight(std::span<const Vec3> points, Vec3 normal) {
    if (points.empty() || normal.x != 0.0f || normal.z != 0.0f) {
        return std::nullopt;
    }
    const auto y = std::bit_cast<std::uint32_t>(points[0].y);
    const bool level = std::all_of(points.begin(), points.end(),
                                   [y](Vec3 p) { return std::bit_cast<std::uint32_t>(p.y) == y; });
    return level ? std::optional<float>(points[0].y) : std::nullopt;
}

// Whether every vertex of the mesh lies at the height, bit for bit.
bool AllAtHeight(const Mesh& mesh, float height) {
    const auto y = std::bit_cast<std::uint32_t>(height);
    return std::all_of(mesh.vertices().begin(), mesh.vertices().end(),
                       [y](Vec3 p) { return std::bit_cast<std::uint32_t>(p.y) == y; });
}
} // namespace

template <class V>
std::optional<Mesh> SimplePolygons<V>::CrMPolygonViaEdge(std::span<const Vec3> MeshVertices, Vec3 NormalDir,
                                                         float UVUnitLength) {
    thread_local RecentCaps recent;
    if (const std::optional<Mesh>* known = recent.Find(MeshVertices, NormalDir, UVUnitLength)) {
        return *known;
    }
    // A level outline met before at another height (the floors of a building) gets the first one's
    // mesh raised. For a level outline the triangulator's choices, the UVs, normals and tangents
    // have come out the same at every height tried, bit for bit; a level outline whose mesh leaves
    // the outline's height is never reused.
    thread_local RecentCaps levelled;
    const std::optional<float> height = LevelHeight(MeshVertices, NormalDir);
    std::vector<Vec3> plan;
    if (height) {
        plan.assign(MeshVertices.begin(), MeshVertices.end());
        for (Vec3& p : plan) {
            p.y = 0.0f;
        }
        if (const std::optional<Mesh>* known = levelled.Find(plan, NormalDir, UVUnitLength);
            known && *known) {
            Mesh raised = **known;
            std::vector<Vec3> vertices = raised.vertices();
            for (Vec3& v : vertices) {
                v.y = *height;
            }
            raised.SetVertices(std::move(vertices));
            raised.RecalculateBounds();
            recent.Add(MeshVertices, NormalDir, UVUnitLength, raised);
            return raised;
        }
    }
    std::optional<Mesh> mesh = Triangulated(MeshVertices, NormalDir, UVUnitLength);
    recent.Add(MeshVertices, NormalDir, UVUnitLength, mesh);
    if (height && mesh && AllAtHeight(*mesh, *height)) {
        levelled.Add(plan, NormalDir, UVUnitLength, mesh);
    }
    return mesh;
}

template <class V>
std::optional<Mesh> SimplePolygons<V>::Triangulated(std::span<const Vec3> MeshVertices, Vec3 NormalDir,
                                                    float UVUnitLength) {
    const auto n = static_cast<std::int64_t>(MeshVertices.size());
    // The companion graph may hold up to 3n - 6 links while it crawls, so both graphs and both
    // segment sets are sized from the point count; ids differ with the capacity, the mesh does not.
    const std::int64_t capacity = std::max<std::int64_t>(100, 3 * n + 6);
    // The thread's triangulator, as new, with an empty outline of that capacity.
    const LentTriangulator<V> lent(capacity, capacity);
    PseudoMeshTriangulator<V>& triangulator = *lent;
    // A new triangulator's pools are already empty; of a reset it only lacks the companion's.
    triangulator.NLCompConn.Reset();
    triangulator.StandardNormalForTriangle = NormalDir;
    for (std::size_t i = 0; i < MeshVertices.size(); ++i) {
        const Vec3 a = MeshVertices[i];
        const Vec3 b = MeshVertices[(i + 1) % MeshVertices.size()];
        triangulator.BorderEdges->InsertALine(a, b);
        triangulator.DCL.InsertALine(a, b);
    }
    for (const Vec3 p : MeshVertices) {
        triangulator.InsertAPointInCOnnectionSystem(p, false, false, false, false, false);
    }
    if (triangulator.TriangleList.NoOfItems == 0) {
        return std::nullopt;
    }
    return triangulator.CreateMeshFromData(false, NormalDir.x, NormalDir.y, NormalDir.z, UVUnitLength);
}

template <class V> Mesh SimplePolygons<V>::CrMPolygon(std::span<const Vec3> MeshVertices) {
    const std::size_t n = MeshVertices.size();
    Mesh mesh;
    if (n < 3) {
        return mesh;
    }
    std::vector<std::uint32_t> tris;
    const auto fan = [&tris, n](std::size_t b) {
        std::size_t a = b + 1 == n ? 0 : b + 1;
        for (std::size_t k = 0; k + 2 < n; ++k) {
            tris.push_back(static_cast<std::uint32_t>(b));
            tris.push_back(static_cast<std::uint32_t>(a % n));
            tris.push_back(static_cast<std::uint32_t>((a + 1) % n));
            a = (a + 1) % n;
        }
    };
    if (n == 3) {
        // A triangle is its own mesh, so triangular prisms get their caps.
        fan(0);
    } else {
        const auto corner = [&MeshVertices, n](std::size_t v) {
            return V::Math::GetNormal(MeshVertices[v], MeshVertices[(v + 1) % n],
                                      MeshVertices[(v + n - 1) % n]);
        };
        const Vec3 first = corner(0);
        std::vector<std::size_t> classA{0};
        std::vector<std::size_t> classB;
        for (std::size_t v = 1; v < n; ++v) {
            (V::Math::VectSameDir(first, corner(v), 0.001) ? classA : classB).push_back(v);
        }
        if (classB.empty()) {
            fan(0);
        } else {
            const auto perimeter = [&MeshVertices](const std::vector<std::size_t>& cls) {
                std::vector<Vec3> pts;
                for (const std::size_t v : cls) {
                    pts.push_back(MeshVertices[v]);
                }
                return V::Math::GetPerimeterByVetrtices(pts);
            };
            const std::vector<std::size_t>& chosen = perimeter(classA) < perimeter(classB) ? classA : classB;
            const std::size_t j = chosen.size();
            if (j == 1) {
                fan(chosen[0]);
            } else {
                for (std::size_t k = 0; k < j; ++k) {
                    const std::size_t ck = chosen[k];
                    std::size_t p = chosen[k == 0 ? j - 1 : k - 1];
                    while ((p + 1) % n != ck) {
                        tris.push_back(static_cast<std::uint32_t>(ck));
                        tris.push_back(static_cast<std::uint32_t>(p));
                        tris.push_back(static_cast<std::uint32_t>((p + 1) % n));
                        p = (p + 1) % n;
                    }
                }
                for (std::size_t k = 0; j >= 3 && k + 2 < j; ++k) {
                    tris.push_back(static_cast<std::uint32_t>(chosen[j - 1]));
                    tris.push_back(static_cast<std::uint32_t>(chosen[k]));
                    tris.push_back(static_cast<std::uint32_t>(chosen[k + 1]));
                }
            }
        }
    }
    mesh.SetVertices(std::vector<Vec3>(MeshVertices.begin(), MeshVertices.end()));
    mesh.SetTriangles(std::move(tris));
    mesh.RecalculateNormals();
    mesh.RecalculateTangents();
    mesh.RecalculateBounds();
    return mesh;
}

template <class V>
Mesh SimplePolygons<V>::CrMCircle(float Radius, float Ang1, float Ang2, const SceneObject* /*TestPF*/) {
    return CircleWithStep(Radius, Ang1, Ang2, MaxCurveDimension);
}

template <class V>
Mesh SimplePolygons<V>::CircleWithStep(float Radius, float Ang1, float Ang2, float& maxCurveDimension) {
    maxCurveDimension = 0.1f;
    const float step = V::Math::GetAngleToCreateArc(Radius, 0.1f);
    if (!(step > 0.0f)) {
        throw std::out_of_range("CrMCircle: the radius is too small for an angular step");
    }
    std::vector<std::vector<Vec3>> rows;
    for (int a = 0;; ++a) {
        const float t = std::min(Ang1, static_cast<float>(a) * step);
        std::vector<Vec3> row;
        const float rowStep = V::Math::GetAngleToCreateArc(Radius * std::sin(t), 0.1f);
        for (int c = 0;; ++c) {
            const float f = std::min(Ang2, static_cast<float>(c) * rowStep);
            const float r = Radius * std::sin(t);
            row.emplace_back(r * std::cos(f), r * std::sin(f), Radius * std::cos(t));
            if (rowStep < 0.0001f || f >= Ang2 - 0.0001f) {
                break;
            }
        }
        rows.push_back(std::move(row));
        if (t >= Ang1 - 0.0001f) {
            break;
        }
    }
    std::vector<Vec3> verts;
    std::vector<std::size_t> rowStart;
    for (const auto& row : rows) {
        rowStart.push_back(verts.size());
        for (const Vec3 p : row) {
            verts.push_back(p + Vec3(5.0f, 5.0f, 5.0f));
        }
    }
    std::vector<std::uint32_t> tris;
    for (std::size_t r = 1; r < rows.size(); ++r) {
        const std::vector<Vec3>& upper = rows[r - 1];
        const std::vector<Vec3>& lower = rows[r];
        std::size_t uk = 0;
        std::size_t lo = 0;
        const auto u = [&](std::size_t k) {
            return static_cast<std::uint32_t>(rowStart[r - 1] + k);
        };
        const auto l = [&](std::size_t k) {
            return static_cast<std::uint32_t>(rowStart[r] + k);
        };
        while (uk + 1 < upper.size() || lo + 1 < lower.size()) {
            bool advanceUpper;
            if (uk + 1 == upper.size()) {
                advanceUpper = false;
            } else if (lo + 1 == lower.size()) {
                advanceUpper = true;
            } else {
                advanceUpper =
                    Vec3::Distance(upper[uk + 1], lower[lo]) < Vec3::Distance(upper[uk], lower[lo]);
            }
            if (advanceUpper) {
                tris.insert(tris.end(), {u(uk + 1), u(uk), l(lo)});
                ++uk;
            } else {
                tris.insert(tris.end(), {l(lo + 1), u(uk), l(lo)});
                ++lo;
            }
        }
    }
    Mesh mesh;
    mesh.SetVertices(std::move(verts));
    mesh.SetTriangles(std::move(tris));
    mesh.RecalculateNormals();
    mesh.RecalculateTangents();
    mesh.RecalculateBounds();
    return mesh;
}

template struct SimplePolygons<KernelVariant1>;
template struct SimplePolygons<KernelVariant2>;
template struct SimplePolygons<KernelVariant3>;

} // namespace tw
