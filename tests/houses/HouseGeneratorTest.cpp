/*
 * Builds whole houses and checks them by counting vertices and measuring areas and volumes. The
 * mix of windows and doors is left open and only totals that hold for each seed are fixed, so unit
 * counts are worked back from the vertices found in the world. A house is built in a set order:
 * templates, storeys from the ground up, DetermineRoofs, then CreateGOs. The last test covers the
 * separate prototype, which walls up a plan and rounds its corners.
 */
#include "HouseFixture.h"

#include "tests/support/RootsNamed.h"

#include "engine/core/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "houses/HouseCreator.h"
#include "houses/HouseTestBench.h"
#include "houses/PrototypeHouse.h"

#include <cmath>
#include <map>

namespace tw {
namespace {

using HouseGenerator = test::HouseWorld;

// The plan area of a polygon with holes (its hole loops run the other way).
double PlanArea(const E3dgeVertsWithSS& polygon) {
    double sum = 0;
    for (int loop = 0; loop < polygon.NoOfSubGroups; ++loop) {
        const auto begin = static_cast<std::size_t>(polygon.SubGroupStarts[static_cast<std::size_t>(loop)]);
        // A loop ends where the next one starts, and the last loop ends with the vertex list.
        const std::size_t end =
            loop + 1 < polygon.NoOfSubGroups
                ? static_cast<std::size_t>(polygon.SubGroupStarts[static_cast<std::size_t>(loop + 1)])
                : polygon.Edges.size();
        for (std::size_t i = begin; i < end; ++i) {
            const Vec3 a = polygon.Edges[i];
            // Wraps to the start of this loop, not to vertex 0, so that a hole closes on itself.
            const Vec3 b = polygon.Edges[i + 1 < end ? i + 1 : begin];
            sum += 0.5 * (static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y);
        }
    }
    // The sign is dropped only after all loops are summed. Taken loop by loop, holes would add to
    // the area: a 10 by 10 plan with a 2 by 2 hole would give 104 instead of 96.
    return std::fabs(sum);
}

// The volume a closed mesh encloses: positive when its triangles face outward.
double SignedVolume(const Mesh& mesh) {
    // Adds up the signed tetrahedra between the origin and each triangle. For a closed mesh the
    // parts outside it cancel out, so the place of the origin does not matter.
    double volume = 0;
    const auto& v = mesh.vertices();
    const auto& t = mesh.triangles();
    for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
        volume += Vec3::Dot(v[t[i]], Vec3::Cross(v[t[i + 1]], v[t[i + 2]])) / 6.0;
    }
    return volume;
}

// The object must carry a MeshFilter with a mesh, as neither is checked. The reference is good
// only as long as something still holds that mesh.
const Mesh& MeshOf(const SceneObject* object) {
    return *object->GetComponent<MeshFilter>()->mesh();
}

class WorkedExample : public test::HouseWorld, public ::testing::WithParamInterface<unsigned> {};

TEST_P(WorkedExample, BuildsTwoStoreysWithTheirUnitsAndRoofs) {
    {
        const unsigned seed = GetParam();
        Seed(seed);
        // Four separate materials, because the checks below recognise slabs, glass and walls by
        // comparing material pointers.
        auto floor = std::make_shared<Material>("Floor");
        auto design = std::make_shared<Material>("Accent");
        auto glass = std::make_shared<Material>("Glass");
        auto walls = std::make_shared<Material>("Walls");
        auto bench = SceneObject::Create("Bench");
        auto scr = bench->AddComponent<C3HTestScr>();
        scr->MatFloor = floor;
        scr->AccentMaterial = design;
        scr->GlassPictureMat = glass;
        scr->MedMat = walls;
        const std::unique_ptr<H3ouseCreator> house = scr->Test19();

        int slabs = 0;
        for (SceneObject* object : test::RootsNamed(world, "Mesh3")) {
            // A storey slab is known by the floor material together with its thickness of 0.2.
            // There is one for each storey.
            if (object->GetComponent<MeshRenderer>()->sharedMaterial() == floor &&
                std::fabs(MeshOf(object).bounds().Size().y - 0.2f) < 1e-4f) {
                ++slabs;
            }
        }
        EXPECT_EQ(slabs, 2);

        // Units per storey, counted by the design and glass each template unit brings.
        const W3allUnit& door = house->WCr.Template(0);
        const W3allUnit& window = house->WCr.Template(1);
        // Vertex totals keyed by storey, 0 for the ground and 1 above. A storey that brings no
        // vertices reads as 0.
        std::map<int, int> designVerts;
        std::map<int, int> glassVerts;
        for (SceneObject* object : test::RootsNamed(world, "Mesh Design")) {
            const Mesh& mesh = MeshOf(object);
            // The lowest point of the mesh decides the storey: anything starting below 5 counts as
            // ground.
            const int storey = mesh.bounds().Min().y < 5.0f ? 0 : 1;
            const auto& material = object->GetComponent<MeshRenderer>()->sharedMaterial();
            (material == glass ? glassVerts : designVerts)[storey] += static_cast<int>(mesh.vertexCount());
        }
        std::map<int, int> wallVerts;
        for (SceneObject* object : test::RootsNamed(world, "Mesh3")) {
            if (object->GetComponent<MeshRenderer>()->sharedMaterial() == walls) {
                const Mesh& mesh = MeshOf(object);
                wallVerts[mesh.bounds().Min().y < 5.0f ? 0 : 1] += static_cast<int>(mesh.vertexCount());
            }
        }
        const W3allUnit& plain = house->WCr.Template(H3ouseCreator::RoofFollowingUnit);
        const int expectedUnits[] = {18, 8};
        for (int storey = 0; storey < 2; ++storey) {
            // Windows come first because glass tells them apart. Both windows and doors bring
            // design vertices, so the windows' share has to be taken off before the rest can be
            // divided into doors. The remainder checks make sure that no partial unit hides in
            // either total.
            const int windows = glassVerts[storey] / window.GlassVTU->VertCount;
            EXPECT_EQ(glassVerts[storey] % window.GlassVTU->VertCount, 0);
            const int doorVerts = designVerts[storey] - windows * window.DesignVTU->VertCount;
            EXPECT_EQ(doorVerts % door.DesignVTU->VertCount, 0);
            const int doors = doorVerts / door.DesignVTU->VertCount;
            EXPECT_EQ(windows + doors, expectedUnits[storey]) << "seed " << seed;
            // Each welded unit shares its start's front, back and top pairs; five facet edges on
            // each plan carry one roof-following infill unit.
            const int welds = expectedUnits[storey] - 4;
            // Ground: 18 units with 14 welds share 84 vertices. Upper storey: 8 units with 4 welds
            // share 24. The infill units are added in full.
            EXPECT_EQ(wallVerts[storey], windows * window.WallVTU->VertCount +
                                             doors * door.WallVTU->VertCount - 6 * welds +
                                             5 * plain.WallVTU->VertCount)
                << "storey " << storey;
        }

        // Three facets per storey; the ground storey's roof leaves out the 7 by 7 area above it.
        for (int storey = 0; storey < 2; ++storey) {
            const auto& facets = house->Floors[static_cast<std::size_t>(storey)]->RoofEV;
            ASSERT_EQ(facets.size(), 3u);
            double area = 0;
            for (const auto& facet : facets) {
                ASSERT_TRUE(facet.has_value());
                area += PlanArea(*facet);
                for (const Vec3& p : facet->Edges) {
                    // Plan corners may lie on the border of the upper storey but not inside it,
                    // hence the margin of 0.001 around 5 to 12 by 1 to 8.
                    if (storey == 0) {
                        EXPECT_FALSE(p.x > 5.001f && p.x < 11.999f && p.y > 1.001f && p.y < 7.999f);
                    }
                }
            }
            // The facets together must cover the ground plan less the upper storey, 200 - 49 =
            // 151, and above it the full 49.
            EXPECT_NEAR(area, storey == 0 ? 200.0 - 49.0 : 49.0, 1e-3);
        }
        // Three facets on each of two storeys, one object per facet.
        EXPECT_EQ(test::RootsNamed(world, "FloorGoTest").size(), 6u);
        // Slabs and roof slabs are closed and face outward: 200 and 49 by 0.2 for the slabs.
        for (SceneObject* roof : test::RootsNamed(world, "FloorGoTest")) {
            EXPECT_GT(SignedVolume(MeshOf(roof)), 0.0);
        }
        double slabVolume = 0;
        for (SceneObject* object : test::RootsNamed(world, "Mesh3")) {
            if (std::fabs(MeshOf(object).bounds().Size().y - 0.2f) < 1e-4f) {
                slabVolume += SignedVolume(MeshOf(object));
            }
        }
        // 249 * 0.2 = 49.8. A slab turned inside out would count as negative and pull the sum
        // down.
        EXPECT_NEAR(slabVolume, (200.0 + 49.0) * 0.2, 1e-2);
        for (SceneObject* object : world.rootObjects()) {
            if (const auto filter = object->GetComponent<MeshFilter>()) {
                EXPECT_TRUE(filter->mesh()->IsFinite()) << object->name();
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, WorkedExample, ::testing::Values(1u, 2u, 7u));

TEST_F(HouseGenerator, AFacetUnderTheNextStoreyIsLeftOutAndACornerWithoutRidgeGetsNoHip) {
    Seed(4);
    H3ouseCreator house({0, 0, 0}, 1);
    house.DefineTemplates(4, 3, 0.1f, 0.9f, 0.1f, 0.6f, 0.6f);
    const std::int32_t oneLoop[] = {0};
    // The ridge splits both side edges: two facets, the far one wholly under the upper storey.
    const Vec3 ground[] = {{0, 0, 0}, {0, 10, 0}, {10, 10, 0}, {10, 0, 0}};
    P3assVarForFloor ridge;
    // The ridge runs along x at half the depth and splits the 10 by 10 plan into two facets of 10
    // by 5.
    ridge.RoofPitchVerts = {{0, 5, 0}, {10, 5, 0}};
    ridge.RoofPitchHt = 2;
    house.AddFloors(0, ground, 1, oneLoop, {0.1f, 0.1f}, ridge);
    // Covers the ground plan from y = 4 onwards and overhangs it by 1 on the other three sides.
    // The far facet, y from 5 to 10, disappears, and the near one keeps y from 0 to 4.
    const Vec3 upper[] = {{-1, 4, 0}, {-1, 11, 0}, {11, 11, 0}, {11, 4, 0}};
    // This ridge lies outside its plan, beyond the first corner's reach.
    P3assVarForFloor aside;
    aside.RoofPitchVerts = {{-5, 7, 0}, {-8, 7, 0}};
    aside.RoofPitchHt = 1;
    house.AddFloors(1, upper, 1, oneLoop, {0.1f, 0.1f}, aside);
    // Called once both storeys are in, because the ground roof depends on the plan above it.
    house.DetermineRoofs();
    const auto& facets = house.Floors[0]->RoofEV;
    ASSERT_EQ(facets.size(), 2u);
    int covered = 0;
    for (const auto& facet : facets) {
        // A facet that is wholly covered keeps its place in the list but holds no value, so the
        // size stays 2.
        if (!facet) {
            ++covered;
        } else {
            // What is left of the near facet is 10 by 4.
            EXPECT_NEAR(PlanArea(*facet), 40.0, 1e-3);
        }
    }
    EXPECT_EQ(covered, 1);
    house.CreateGOs();
    // The covered facet gets no object, which leaves one for the ground storey besides those of
    // the upper roof.
    EXPECT_EQ(test::RootsNamed(world, "FloorGoTest").size(), 1u + house.Floors[1]->RoofEV.size());
}

TEST_F(HouseGenerator, WithoutStoreysNothingIsBuilt) {
    H3ouseCreator house({0, 0, 0}, 1);
    house.DetermineRoofs();
    house.CreateGOs();
    EXPECT_TRUE(world.rootObjects().empty());
}

TEST_F(HouseGenerator, ThePrototypeRoundsEveryCornerUnderTheSlopedRoof) {
    HouseCreator square;
    const Vec3 plan[] = {{10, 0, 10}, {20, 0, 10}, {20, 0, 20}, {10, 0, 20}};
    const Ref<SceneObject> walls = square.WallUpClosedArea(plan);
    // Each corner brings 22 nodes and 54 indexes, that is 18 triangles: 4 * 22 = 88 and 4 * 54 =
    // 216.
    EXPECT_EQ(square.WNodes.size(), 88u);
    EXPECT_EQ(square.WTris.size(), 216u);
    EXPECT_NEAR(square.WNodes[2].y, 9.75f, 1e-4f);
    EXPECT_NEAR(square.WNodes[3].y, 5.25f, 1e-4f);
    // The first corner's arc runs from (19.5, 0, 10) to (20, 0, 10.5), its middle 0.207 inside.
    EXPECT_NEAR(square.WNodes[4].x, 19.5f, 1e-4f);
    EXPECT_NEAR(square.WNodes[4].z, 10.0f, 1e-4f);
    EXPECT_NEAR(square.WNodes[20].x, 20.0f, 1e-4f);
    EXPECT_NEAR(square.WNodes[20].z, 10.5f, 1e-4f);
    // The arc takes every second node from 4 to 20, so its middle is node 12. The arc has radius
    // 0.5 about (19.5, 0, 10.5), which lies 0.707 from the corner, and 0.707 - 0.5 = 0.207.
    const Vec3 middle = square.WNodes[6 + 2 * 3];
    EXPECT_NEAR(Vec3::Distance(middle, {20, 0, 10}), 0.5f * (std::sqrt(2.0f) - 1.0f), 1e-3f);
    // Every wall faces out of the plan.
    const Mesh& mesh = *walls->GetComponent<MeshFilter>()->mesh();
    for (std::size_t t = 0; t < mesh.triangles().size(); t += 3) {
        const Vec3 a = mesh.vertices()[mesh.triangles()[t]];
        const Vec3 b = mesh.vertices()[mesh.triangles()[t + 1]];
        const Vec3 c = mesh.vertices()[mesh.triangles()[t + 2]];
        // Points from the middle of the plan to the triangle's centre. Its height is left out
        // below, so only the horizontal facing counts.
        const Vec3 outward = (a + b + c) / 3.0f - Vec3(15, 0, 15);
        EXPECT_GT(Vec3::Dot(Vec3::Cross(b - a, c - a), {outward.x, 0, outward.z}), 0.0f) << t;
    }

    // Ten right-angled corners need more than the first buffers hold: they grow.
    HouseCreator stairs;
    const Vec3 stepped[] = {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {8, 0, 10}, {8, 0, 8},
                            {6, 0, 8}, {6, 0, 6},  {4, 0, 6},   {4, 0, 4},  {0, 0, 4}};
    stairs.WallUpClosedArea(stepped);
    // The counts per corner are those of the square, although three of these ten corners turn
    // inward.
    EXPECT_EQ(stairs.WNodes.size(), 10u * 22u);
    EXPECT_EQ(stairs.WTris.size(), 10u * 54u);
}

} // namespace
} // namespace tw
