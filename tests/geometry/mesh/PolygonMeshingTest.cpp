/*
 * Checks the polygon triangulators and the prisms and bands built on outlines. A table of 2D
 * shapes is placed on several planes, and each mesh is judged by its triangle count together with
 * its signed area towards the normal, since a flipped or missing triangle upsets one or the other.
 * Further tests pin exact index lists, demand bit-equal results when an outline is met again, and
 * check extrusions by closedness and volume. The shape and plane tables are shared, and one test
 * picks entries by position.
 */
#include "geometry/graph/KernelVariants.h"
#include "geometry/mesh/ExtrudedOutlines.h"
#include "geometry/mesh/PolygonMesher.h"
#include "geometry/mesh/SimplePolygons.h"
#include "tests/geometry/mesh/MeshTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <optional>

namespace tw {
namespace {

using testing::FacingArea;
using testing::OutlineArea;

using Outline2 = std::vector<std::pair<float, float>>;

// A convex n-gon whose radii vary slightly: an exactly regular polygon offers diagonals of equal
// length, and away from the origin rounding then decides which of two crossing ties is kept.
Outline2 NearlyRegularPolygon(int n, float radius) {
    Outline2 out;
    for (int i = 0; i < n; ++i) {
        const float a = 6.2831855f * static_cast<float>(i) / static_cast<float>(n);
        // The factor cycles through 1, 1.006, 1.004 and 1.002. The ripple has to stay small for
        // the outline to remain convex: with 51 points, the chord between a point's two neighbours
        // passes about 0.8 percent inside the circle, more than the 0.6 percent ripple.
        const float r = radius * (1.0f + 0.002f * static_cast<float>((i * 3) % 4));
        out.emplace_back(r * std::cos(a), r * std::sin(a));
    }
    return out;
}

// A concave outline with fixed irregular radii: alternate points dent inwards by varying amounts.
Outline2 IrregularConcave(int n) {
    Outline2 out;
    for (int i = 0; i < n; ++i) {
        const float a = 6.2831855f * static_cast<float>(i) / static_cast<float>(n);
        // The wobble cycles through 0, 0.14, 0.28, 0.07 and 0.21. Odd points thus reach at most
        // 0.83 while even ones start at 1, so each odd point is a dent. Use an even n, or the last
        // and first points would both be outer ones.
        const float wobble = 0.07f * static_cast<float>((i * 7) % 5);
        const float r = i % 2 == 0 ? 1.0f + wobble : 0.55f + wobble;
        out.emplace_back(r * std::cos(a), r * std::sin(a));
    }
    return out;
}

// A fixed table of outlines, counter-clockwise in their own plane.
const std::vector<std::pair<const char*, Outline2>>& Shapes() {
    // Built once and handed out by reference. The repeat test further down takes entry 1 as its L
    // shape, so add new shapes at the end.
    static const std::vector<std::pair<const char*, Outline2>> shapes{
        {"square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}},
        {"L", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}},
        {"U", {{0, 0}, {3, 0}, {3, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}},
        {"51-gon", NearlyRegularPolygon(51, 1.0f)},
        {"concave 40-gon", IrregularConcave(40)},
    };
    return shapes;
}

// Maps 2D outlines into space: the first coordinate runs along u, the second along w. Both must be
// unit length and perpendicular for areas to survive, and their order sets the side: u cross w is
// the normal about which a counter-clockwise outline stays counter-clockwise.
struct Plane {
    Vec3 origin, u, w;
    Vec3 normal() const { return Vec3::Cross(u, w); }
};

std::vector<Plane> Planes() {
    const Vec3 tiltedU = Vec3::Normalize({1, 0.3f, 0.2f});
    // The cross product makes this axis perpendicular to tiltedU whatever the helper vector is,
    // provided the two are not parallel. The plane below lists tiltedW first, which makes its
    // normal lean downwards.
    const Vec3 tiltedW = Vec3::Normalize(Vec3::Cross(Vec3::Normalize({0.1f, 1, -0.4f}), tiltedU));
    return {
        {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}},     // y = 0, facing +y
        {{55, -3, 12}, tiltedW, tiltedU},      // tilted, far from the origin
        {{-20, 50, 10}, {1, 0, 0}, {0, 1, 0}}, // a wall facing +z
    };
}

// With reversed set, the same points run clockwise about the plane's normal.
std::vector<Vec3> Place(const Outline2& outline, const Plane& plane, bool reversed) {
    std::vector<Vec3> out;
    for (const auto& [a, b] : outline) {
        out.push_back(plane.origin + plane.u * a + plane.w * b);
    }
    if (reversed) {
        std::reverse(out.begin(), out.end());
    }
    return out;
}

TEST(CrMPolygonViaEdge, CoversEveryTableShapeFacingTheNormal) {
    for (const auto& [name, shape] : Shapes()) {
        for (const Plane& plane : Planes()) {
            for (const bool reversed : {false, true}) {
                const std::vector<Vec3> outline = Place(shape, plane, reversed);
                // The normal alone decides the facing, so both windings must give the same
                // positive area. An outline of n points needs n - 2 triangles: the L with 6 points
                // gives 4 triangles, or 12 indices.
                const auto mesh =
                    SimplePolygons<KernelVariant1>::CrMPolygonViaEdge(outline, plane.normal(), 0.1f);
                ASSERT_TRUE(mesh.has_value()) << name;
                const float area = OutlineArea(outline, plane.normal());
                EXPECT_EQ(mesh->triangles().size(), 3 * (outline.size() - 2))
                    << name << " reversed " << reversed << " plane " << plane.origin.x;
                // Float coordinates get coarser away from the origin, so the tolerance grows with
                // it: 0.0002 at x = 0, about 0.011 at x = 55.
                EXPECT_NEAR(FacingArea(*mesh, plane.normal()), area,
                            2e-4f * (1.0f + std::fabs(plane.origin.x)))
                    << name << " reversed " << reversed << " plane " << plane.origin.x;
            }
        }
    }
}

TEST(CrMPolygonViaEdge, SquareUVsAndDegenerateOutlines) {
    const std::vector<Vec3> square{{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}};
    const auto mesh = SimplePolygons<KernelVariant1>::CrMPolygonViaEdge(square, Vec3::Up(), 1.0f);
    ASSERT_TRUE(mesh.has_value());
    // UVs are measured from the square's centre at (0.5, 0.5), so opposite corners get opposite
    // signs. Two points enclose nothing and give no mesh at all.
    EXPECT_EQ(mesh->uv()[0], Vec2(-0.5f, -0.5f));
    EXPECT_EQ(mesh->uv()[2], Vec2(0.5f, 0.5f));
    EXPECT_FALSE(SimplePolygons<KernelVariant1>::CrMPolygonViaEdge(std::vector<Vec3>{{0, 0, 0}, {1, 0, 0}},
                                                                   Vec3::Up(), 1.0f)
                     .has_value());
}

// Outlines met again are not triangulated again: the mesh must still be the one their own bits
// give, whatever was meshed in between, and an outline a rounding step away meshes on its own.
TEST(CrMPolygonViaEdge, AnOutlineMetAgainGivesItsOwnMesh) {
    // Stricter than ==, which treats 0 and -0 as equal. The sizes are compared first so that
    // memcmp stays inside both arrays.
    const auto sameBits = [](const auto& a, const auto& b) {
        return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(a[0])) == 0;
    };
    // Two absent meshes count as the same, which is why the results are asserted to exist before
    // they are compared.
    const auto same = [&sameBits](const std::optional<Mesh>& a, const std::optional<Mesh>& b) {
        return a.has_value() == b.has_value() &&
               (!a || (sameBits(a->vertices(), b->vertices()) && sameBits(a->triangles(), b->triangles()) &&
                       sameBits(a->uv(), b->uv())));
    };
    using Polygons = SimplePolygons<KernelVariant1>;
    const std::vector<Vec3> ell = Place(Shapes()[1].second, Planes()[1], false);
    std::vector<Vec3> nudged = ell;
    // Moves one coordinate by a single float step, the smallest change that makes it a different
    // outline.
    nudged[3].x = std::nextafter(nudged[3].x, 1e9f);
    const Vec3 normal = Planes()[1].normal();
    // Four inputs that differ in outline bits, UV unit or normal. The repeats below come after all
    // four, so a result remembered under too coarse a key would return a neighbour's mesh.
    const auto first = Polygons::CrMPolygonViaEdge(ell, normal, 0.1f);
    const auto other = Polygons::CrMPolygonViaEdge(nudged, normal, 0.1f);
    const auto otherUnit = Polygons::CrMPolygonViaEdge(ell, normal, 0.2f);
    const auto otherSide = Polygons::CrMPolygonViaEdge(ell, normal * -1.0f, 0.1f);
    ASSERT_TRUE(first && other && otherUnit && otherSide);
    EXPECT_TRUE(same(Polygons::CrMPolygonViaEdge(ell, normal, 0.1f), first));
    EXPECT_FALSE(same(other, first));
    EXPECT_FALSE(same(otherUnit, first));
    EXPECT_FALSE(same(otherSide, first));
    EXPECT_TRUE(same(Polygons::CrMPolygonViaEdge(nudged, normal, 0.1f), other));
    EXPECT_TRUE(same(Polygons::CrMPolygonViaEdge(ell, normal, 0.2f), otherUnit));
    EXPECT_TRUE(same(Polygons::CrMPolygonViaEdge(ell, normal * -1.0f, 0.1f), otherSide));
}

// The floors of a stack differ only in height: a level outline met at another height is served
// raised, and must be what triangulating it there gives, channel for channel and bit for bit.
TEST(CrMPolygonViaEdge, ALevelOutlineAtAnotherHeightMeshesAsItsOwn) {
    // Makes Triangulated callable from the test, so the served mesh can be compared with one
    // triangulated directly at the same height.
    struct Fresh : SimplePolygons<KernelVariant1> {
        using SimplePolygons<KernelVariant1>::Triangulated;
    };
    const auto sameBits = [](const auto& a, const auto& b) {
        return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(a[0])) == 0;
    };
    Outline2 plan = NearlyRegularPolygon(18, 3.0f);
    plan[4] = {plan[4].first * 0.4f, plan[4].second * 0.4f}; // a notch, so the outline is concave
    // Normals of both signs and of lengths other than 1: neither the facing nor the scale may be
    // taken for granted when a mesh is reused.
    for (const Vec3 normal : {Vec3(0.0f, 0.101143f, 0.0f), Vec3(0.0f, -4.5766f, 0.0f)}) {
        // Later heights meet a plan already seen at 0.16. The heights differ in sign and size, so
        // rounding that depends on height would show in the bits.
        for (const float height : {0.16f, 4.96f, -6.64f, 1234.5f}) {
            std::vector<Vec3> outline;
            for (const auto& [x, z] : plan) {
                outline.emplace_back(27.4f + x, height, 8.0f + z);
            }
            const auto served = SimplePolygons<KernelVariant1>::CrMPolygonViaEdge(outline, normal, 0.5f);
            const auto fresh = Fresh::Triangulated(outline, normal, 0.5f);
            ASSERT_TRUE(served && fresh);
            EXPECT_TRUE(sameBits(served->vertices(), fresh->vertices())) << height;
            EXPECT_TRUE(sameBits(served->triangles(), fresh->triangles())) << height;
            EXPECT_TRUE(sameBits(served->uv(), fresh->uv())) << height;
            EXPECT_TRUE(sameBits(served->normals(), fresh->normals())) << height;
            EXPECT_TRUE(sameBits(served->tangents(), fresh->tangents())) << height;
            // Bounds are compared as well, because raising the vertices alone would leave the box
            // at the old height.
            EXPECT_EQ(served->bounds().center, fresh->bounds().center) << height;
            EXPECT_EQ(served->bounds().extents, fresh->bounds().extents) << height;
        }
    }
}

TEST(CrMPolygon, FansAndPockets) {
    const auto tri =
        SimplePolygons<KernelVariant2>::CrMPolygon(std::vector<Vec3>{{0, 0, 0}, {0, 0, 1}, {1, 0, 0}});
    // A triangle is its own cap (triangular prisms need it).
    EXPECT_EQ(tri.triangles(), (std::vector<std::uint32_t>{0, 1, 2}));
    const std::vector<Vec3> ell{{0, 0, 0}, {0, 0, 2}, {1, 0, 2}, {1, 0, 1}, {2, 0, 1}, {2, 0, 0}};
    // A fan from vertex 3, the L's inner corner at (1, 0, 1), from which the entire shape is
    // visible.
    EXPECT_EQ(SimplePolygons<KernelVariant1>::CrMPolygon(ell).triangles(),
              (std::vector<std::uint32_t>{3, 4, 5, 3, 5, 0, 3, 0, 1, 3, 1, 2}));
    std::vector<Vec3> star;
    for (int i = 0; i < 8; ++i) {
        const float a = 0.7853982f * static_cast<float>(i);
        // Radii of 2 and 0.5 alternate, which leaves four inner corners. Eight points give 6
        // triangles, or 18 indices. The area is compared without its sign, so the facing is not
        // checked here.
        const float r = i % 2 == 0 ? 2.0f : 0.5f;
        star.emplace_back(r * std::cos(a), 0.0f, r * std::sin(a));
    }
    const Mesh starMesh = SimplePolygons<KernelVariant1>::CrMPolygon(star);
    EXPECT_EQ(starMesh.triangles().size(), 18u);
    EXPECT_NEAR(std::fabs(FacingArea(starMesh, Vec3::Up())), OutlineArea(star, Vec3::Up()), 1e-4f);
}

TEST(CrMCircle, OnePolarRow) {
    const Mesh patch = SimplePolygons<KernelVariant3>::CrMCircle(1.0f, 0.1f, 0.5f, nullptr);
    // Read through the class, not an object: the value set by the call is static and outlasts it.
    EXPECT_EQ(SimplePolygons<KernelVariant3>::MaxCurveDimension, 0.1f);
    ASSERT_EQ(patch.vertexCount(), 3u);
    EXPECT_EQ(patch.vertices()[0], Vec3(5, 5, 6));
    EXPECT_EQ(patch.triangles(), (std::vector<std::uint32_t>{2, 0, 1}));
}

// Gives a braced list a vector type within the comparison macros, whose arguments cannot be bare
// braces.
std::vector<std::uint32_t> Tris(std::vector<std::uint32_t> t) {
    return t;
}

TEST(CrMPolygonViaEdgeV2, ExactTriangleLists) {
    const std::vector<Vec3> ell{{0, 0, 0}, {0, 0, 2}, {1, 0, 2}, {1, 0, 1}, {2, 0, 1}, {2, 0, 0}};
    const std::vector<std::int32_t> one{0};
    // The same four triangles as CrMPolygon makes of this L, but in another order. The lists are
    // compared exactly, so a change in the order in which diagonals are tried shows up here even
    // when the area stays right.
    EXPECT_EQ(PolygonMesher<KernelVariant2>::CrMPolygonViaEdgeV2(ell, Vec3::Up(), one, 1, {0.3f, 0.3f}, 1)
                  .triangles(),
              Tris({3, 0, 1, 3, 1, 2, 3, 4, 5, 3, 5, 0}));
    // The outer loop runs counter-clockwise about up and the inner one clockwise, which marks it
    // as a hole. The starts hold the first index of each loop. Eight points with one hole need 8 +
    // 2 - 2 = 8 triangles, and the area is 16 - 4 = 12.
    const std::vector<Vec3> holed{{0, 0, 0}, {0, 0, 4}, {4, 0, 4}, {4, 0, 0},
                                  {1, 0, 1}, {3, 0, 1}, {3, 0, 3}, {1, 0, 3}};
    const std::vector<std::int32_t> starts{0, 4};
    const Mesh mesh = PolygonMesher<KernelVariant3>::CrMPolygonViaEdgeV2(
        holed, Vec3::Up(), starts, 2, {0.3f, 0.3f}, -1, std::nullopt, 0, 0, 0);
    EXPECT_EQ(mesh.triangles(),
              Tris({4, 0, 1, 4, 1, 7, 4, 5, 3, 4, 3, 0, 5, 6, 2, 5, 2, 3, 6, 7, 1, 6, 1, 2}));
    EXPECT_FLOAT_EQ(FacingArea(mesh, Vec3::Up()), 12.0f);
    EXPECT_EQ(mesh.uv()[5], Vec2(0.3f, 0.3f));
    EXPECT_TRUE(mesh.uv2().empty());
}

TEST(CrMPolygonViaEdgeV2, IslandsInTheThirdVariantOnly) {
    // Both squares run the same way round, so the second is an island rather than a hole. The
    // third variant fills both; the second stops after the first loop and leaves vertices 4 to 7
    // without triangles.
    const std::vector<Vec3> two{{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0},
                                {3, 0, 0}, {3, 0, 1}, {4, 0, 1}, {4, 0, 0}};
    const std::vector<std::int32_t> starts{0, 4};
    const std::vector<Vec2> uv2{{0.9f, 0.1f}};
    const Mesh third = PolygonMesher<KernelVariant3>::CrMPolygonViaEdgeV2(
        two, Vec3::Up(), starts, 2, {}, 1, std::span<const Vec2>(uv2), 0, 0, 0);
    EXPECT_EQ(third.triangles(), Tris({0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7}));
    // A single second UV is given for eight vertices, and the last vertex carries it too.
    EXPECT_EQ(third.uv2()[7], Vec2(0.9f, 0.1f));
    const Mesh second = PolygonMesher<KernelVariant2>::CrMPolygonViaEdgeV2(two, Vec3::Up(), starts, 2, {}, 1);
    EXPECT_EQ(second.triangles(), Tris({0, 1, 2, 0, 2, 3}));
}

TEST(CrMPolygonViaEdgeV2, CoversTheTableShapes) {
    const std::vector<std::int32_t> one{0};
    for (const auto& [name, shape] : Shapes()) {
        for (const Plane& plane : Planes()) {
            // The mesher wants the outline counter-clockwise about its normal.
            const std::vector<Vec3> outline = Place(shape, plane, false);
            const Mesh mesh = PolygonMesher<KernelVariant3>::CrMPolygonViaEdgeV2(
                outline, plane.normal(), one, 1, {}, -1, std::nullopt, 0, 0, 0);
            EXPECT_EQ(mesh.triangles().size(), 3 * (outline.size() - 2)) << name;
            EXPECT_NEAR(FacingArea(mesh, plane.normal()), OutlineArea(outline, plane.normal()), 1e-3f)
                << name;
        }
    }
}

TEST(ExtrudedMeshV2, BumperBoxIsClosedAlongEveryAxis) {
    const float L = 0.3f;
    const float W = 0.15f;
    const std::vector<Vec3> outline{
        {-0.5f * L, 0, 0}, {0.5f * L, 0, 0}, {0.5f * L, -0.04f, 0}, {-0.5f * L, -0.04f, 0}};
    // Half a degree off the axis, close enough to test the turn where the direction is almost, but
    // not exactly, parallel to z.
    const float offAxis = 0.5f * 3.1415927f / 180.0f;
    const std::vector<Vec3> directions{{0, 0, W},
                                       {0, 0, -W},
                                       {W, 0, 0},
                                       {-W, 0, 0},
                                       {0, W, 0},
                                       {0, -W, 0},
                                       {W * std::sin(offAxis), 0, W * std::cos(offAxis)},
                                       {0, W * std::sin(offAxis), -W * std::cos(offAxis)}};
    // The outline lies in the xy plane, yet directions along x and y must give a full box, so the
    // outline has to be turned square to the direction; sliding it within its own plane would
    // enclose no volume.
    for (const Vec3 d : directions) {
        const Mesh box =
            ExtrudedOutlines<KernelVariant1>::ExtrudedMeshV2(outline, PosDir({0, 0, -0.5f * W}, d), 0.1f);
        // Two caps of 4 vertices and four sides of 4 make 24, and 2 * 2 + 4 * 2 = 12 triangles
        // make 36 indices.
        EXPECT_EQ(box.vertexCount(), 24u);
        EXPECT_EQ(box.triangles().size(), 36u);
        EXPECT_TRUE(testing::IsClosed(box)) << d.x << " " << d.y << " " << d.z;
        // The direction's length is the depth: 0.3 * 0.04 * 0.15 = 0.0018. The positive sign shows
        // that the faces point outward for each direction.
        EXPECT_NEAR(testing::Volume(box), L * 0.04 * W, 1e-7) << d.x << " " << d.y << " " << d.z;
    }
}

TEST(ExtrudedMeshV2, SideUVsRunAlongThePerimeter) {
    const std::vector<Vec3> square{{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
    const Mesh prism =
        ExtrudedOutlines<KernelVariant1>::ExtrudedMeshV2(square, PosDir({}, {0, 0, 0.5f}), 0.1f);
    // Caps first (4 + 4 vertices), then one face of four per edge.
    EXPECT_FLOAT_EQ(prism.uv()[8].x, 0.0f);
    // One edge of length 1 divided by the UV unit of 0.1 gives 10, and the depth of 0.5 gives 5.
    // Vertex 20 opens the fourth side, so its U has run along three edges to 30.
    EXPECT_FLOAT_EQ(prism.uv()[9].x, 10.0f);
    EXPECT_FLOAT_EQ(prism.uv()[10].y, 5.0f);
    EXPECT_FLOAT_EQ(prism.uv()[20].x, 30.0f);
    EXPECT_EQ(prism.vertices()[20], Vec3(1, 0, 0));
    EXPECT_TRUE(testing::IsClosed(prism));
}

TEST(PerimeterCover, StraightAndRightAngledBands) {
    // The middle point lies on the straight line between its neighbours, so the band must pass a
    // joint without any bend there.
    const Mesh straight = ExtrudedOutlines<KernelVariant1>::PerimeterCover(
        std::vector<Vec3>{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, PosDir({}, {0, 0, 0.1f}), 0.02f, 1.0f);
    EXPECT_TRUE(testing::IsClosed(straight));
    const Mesh corner = ExtrudedOutlines<KernelVariant1>::PerimeterCover(
        std::vector<Vec3>{{0, 1, 0}, {0, 0, 0}, {1, 0, 0}}, PosDir({}, {0, 0, 0.1f}), 0.02f, 1.0f);
    EXPECT_TRUE(testing::IsClosed(corner));
    // The band lies on the outside of the corner, so one leg is longer by the thickness: 1.02 *
    // 0.02 + 1 * 0.02 = 0.0404, times the width of 0.1. A gap or an overlap at the corner would
    // miss this figure.
    EXPECT_NEAR(testing::Volume(corner), (1.02 * 0.02 + 1.0 * 0.02) * 0.1, 1e-6);
}

} // namespace
} // namespace tw
