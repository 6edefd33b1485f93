#include "engine/core/MeshFilter.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "maze/generation/MazeCreatorCls.h"
#include "maze/generation/SlabSeams.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

namespace tw {
namespace {

// A vertex on a triangle's edge, away from both of its ends: a T-join.
int TJoinCount(const Mesh& mesh) {
    const auto& v = mesh.vertices();
    const auto& t = mesh.triangles();
    int found = 0;
    for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
        for (std::size_t e = 0; e < 3; ++e) {
            const Vec3 a = v[t[i + e]], b = v[t[i + (e + 1) % 3]];
            const double length = Vec3::Magnitude(b - a);
            for (const Vec3 p : v) {
                const double along = Vec3::Dot(p - a, b - a) / length;
                const double off = Vec3::Magnitude(Vec3::Cross(p - a, b - a)) / length;
                found += along > 1e-4 && along < length - 1e-4 && off <= 1e-5 ? 1 : 0;
            }
        }
    }
    return found;
}

struct Box {
    Vec3 lo, hi;
    // Strictly inside, by more than a margin.
    bool Inside(Vec3 p, float margin) const {
        return p.x > lo.x + margin && p.x < hi.x - margin && p.y > lo.y + margin && p.y < hi.y - margin &&
               p.z > lo.z + margin && p.z < hi.z - margin;
    }
};

Box BoundsOf(const Mesh& mesh) {
    Box b{mesh.vertices().front(), mesh.vertices().front()};
    for (const Vec3 p : mesh.vertices()) {
        b.lo = Vec3{std::min(b.lo.x, p.x), std::min(b.lo.y, p.y), std::min(b.lo.z, p.z)};
        b.hi = Vec3{std::max(b.hi.x, p.x), std::max(b.hi.y, p.y), std::max(b.hi.z, p.z)};
    }
    return b;
}

// The six axis directions, and the area of the mesh that faces along each.
constexpr std::array<Vec3, 6> Facings{Vec3{1, 0, 0},  Vec3{-1, 0, 0}, Vec3{0, 1, 0},
                                      Vec3{0, -1, 0}, Vec3{0, 0, 1},  Vec3{0, 0, -1}};
std::array<double, 6> AreaByFacing(const Mesh& mesh) {
    std::array<double, 6> area{};
    const auto& v = mesh.vertices();
    const auto& t = mesh.triangles();
    for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
        const Vec3 n = Vec3::Cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
        for (std::size_t f = 0; f < Facings.size(); ++f) {
            if (Vec3::Dot(n, Facings[f]) > 0.999f * n.magnitude()) {
                area[f] += n.magnitude() / 2.0;
            }
        }
    }
    return area;
}

// A slab as the maze makes one: a box whose six faces have their own vertices, faces outwards, and
// a UV that maps each face's two in-plane coordinates.
Vec2 PlaneUV(Vec3 p, Vec3 facing) {
    return std::abs(facing.x) > 0.5f   ? Vec2{p.z, p.y}
           : std::abs(facing.y) > 0.5f ? Vec2{p.x, p.z}
                                       : Vec2{p.x, p.y};
}

std::shared_ptr<const Mesh> Slab(Vec3 lo, Vec3 hi) {
    std::vector<Vec3> v;
    std::vector<Vec2> uv;
    std::vector<std::uint32_t> t;
    for (const Vec3 f : Facings) {
        // Two in-plane axes u, w with Cross(u, w) along f.
        const Vec3 u = std::abs(f.y) > 0.5f ? Vec3{0, 0, 1} : Vec3{0, 1, 0};
        const Vec3 w = Vec3::Cross(f, u);
        const auto corner = [&](float su, float sw) {
            const Vec3 centre = (lo + hi) * 0.5f, half = (hi - lo) * 0.5f;
            const Vec3 d = f + u * su + w * sw;
            return Vec3{centre.x + d.x * half.x, centre.y + d.y * half.y, centre.z + d.z * half.z};
        };
        const auto base = static_cast<std::uint32_t>(v.size());
        for (const auto& [su, sw] : {std::pair{-1.0f, -1.0f}, {1.0f, -1.0f}, {1.0f, 1.0f}, {-1.0f, 1.0f}}) {
            v.push_back(corner(su, sw));
            uv.push_back(PlaneUV(v.back(), f));
        }
        t.insert(t.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices(v);
    mesh->SetTriangles(t);
    mesh->SetUV(uv);
    mesh->RecalculateNormals();
    return mesh;
}

TEST(SlabSeams, SidesInsideANeighbourGoAndEveryEdgeMeetsItsNeighboursCorners) {
    // A thin run along x that ends flush with a deep run along z, crossing it.
    const Box run{Vec3{0.0f, -0.45f, 0.0f}, Vec3{10.0f, 0.0f, 1.4f}};
    const Box cross{Vec3{8.6f, -30.0f, -5.0f}, Vec3{10.0f, 0.0f, 6.4f}};
    std::vector<std::shared_ptr<const Mesh>> slabs{Slab(run.lo, run.hi), Slab(cross.lo, cross.hi)};
    const auto joinedOf = [&] {
        return Mesh::Combine(std::array{Mesh::CombinePart{slabs[0].get(), Mat4::Identity()},
                                        Mesh::CombinePart{slabs[1].get(), Mat4::Identity()}});
    };
    // The run's end corners lie on the cross's top edges.
    EXPECT_GT(TJoinCount(joinedOf()), 0);

    MendSlabSeams(slabs);
    EXPECT_EQ(TJoinCount(joinedOf()), 0);

    // Tops and bottoms stay whole; of the sides, what lies inside the other slab goes: the run's
    // long sides lose 1.4 x 0.45 each, the cross's -x side the 1.4 x 0.45 where the run meets it.
    // The run's end at x = 10 lies in the cross's own +x side, in the open, and stays.
    const std::array<double, 6> runArea = AreaByFacing(*slabs[0]);
    const std::array<double, 6> crossArea = AreaByFacing(*slabs[1]);
    const double seam = 1.4 * 0.45;
    const std::array<double, 6> runExpected{seam, seam, 14.0, 14.0, 4.5 - seam, 4.5 - seam};
    const std::array<double, 6> crossExpected{11.4 * 30.0, 11.4 * 30.0 - seam, 15.96, 15.96, 42.0, 42.0};
    for (std::size_t f = 0; f < Facings.size(); ++f) {
        EXPECT_NEAR(runArea[f], runExpected[f], 1e-3) << "run, facing " << f;
        EXPECT_NEAR(crossArea[f], crossExpected[f], 1e-2) << "cross, facing " << f;
    }
    // New corners carry the face's own plane mapping.
    for (const auto& slab : slabs) {
        const auto& v = slab->vertices();
        for (std::size_t k = 0; k < v.size(); ++k) {
            const Vec3 n = slab->normals()[k];
            const Vec2 expected = PlaneUV(v[k], n);
            EXPECT_NEAR(slab->uv()[k].x, expected.x, 1e-4f);
            EXPECT_NEAR(slab->uv()[k].y, expected.y, 1e-4f);
        }
    }
}

TEST(SlabSeams, EveryLevelsFloorMeshesAreSealed) {
    for (const int level : {1, 15, 60, 250}) {
        SCOPED_TRACE("level " + std::to_string(level));
        World world;
        MazeCreatorCls creator;
        creator.Initialize(level);
        std::vector<const Mesh*> floors;
        for (SceneObject* root : world.rootObjects()) {
            if (root->name() == "PFGO") {
                floors.push_back(root->GetComponent<MeshFilter>()->mesh().get());
            }
        }
        // The objects follow the non-empty buckets in order.
        std::size_t next = 0;
        for (const auto& bucket : creator.MGC->combine) {
            if (bucket.empty()) {
                continue;
            }
            ASSERT_LT(next, floors.size());
            const Mesh& floor = *floors[next++];
            EXPECT_EQ(TJoinCount(floor), 0);
            std::vector<Box> slabs;
            for (const auto& slab : bucket) {
                slabs.push_back(BoundsOf(*slab));
            }
            // Every upright triangle looks out into the open, not into another slab.
            const auto& v = floor.vertices();
            const auto& t = floor.triangles();
            int buried = 0;
            for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
                const Vec3 n = Vec3::Cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
                // Upright, and not a sliver whose facing rounding decides.
                if (std::abs(n.y) > 0.01f * n.magnitude() || n.magnitude() < 1e-6f) {
                    continue;
                }
                const Vec3 outside =
                    (v[t[i]] + v[t[i + 1]] + v[t[i + 2]]) * (1.0f / 3.0f) + n.normalized() * 5e-4f;
                buried += std::any_of(slabs.begin(), slabs.end(),
                                      [&](const Box& b) { return b.Inside(outside, 1e-4f); })
                              ? 1
                              : 0;
            }
            EXPECT_EQ(buried, 0);
        }
    }
}

} // namespace
} // namespace tw
