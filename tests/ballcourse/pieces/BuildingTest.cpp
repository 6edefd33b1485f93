// Buildings: the storeys under a roof, the roof connections and their order along an edge, the
// low roof walls with an opening at every connection that a ball rolls through, and the
// materials of every style.

#include "PieceFixture.h"
#include "ballcourse/pieces/BuildingCreator.h"
#include "engine/render/MeshRenderer.h"

#include <cmath>

namespace tw::test {
namespace {

class Buildings : public PieceFixture {
protected:
    // A square footprint 2 across, clockwise seen from above, with a roof at `height`. It stands
    // at x 60, clear of the plane that cuts buildings where x + y < -5.
    std::vector<Vec3> square{{X, 0, 0}, {X, 0, 2}, {X + 2, 0, 2}, {X + 2, 0, 0}};
    static constexpr float X = 60.0f;

    std::shared_ptr<BuildingCreator> Building(float height, float slope, std::int32_t design, float bottom,
                                              bool walls = true, std::int32_t style = 1) {
        auto building = std::make_shared<BuildingCreator>();
        auto roof = MakePosDirRot();
        roof->Position = {X + 1, height, 1};
        roof->Direction = {1, 0, 0};
        building->PreDefine(square, roof, slope, nullptr, 0.0f, bottom, 0.2f, 0.4f, design, style,
                            std::nullopt, walls, false);
        return building;
    }

    std::vector<SceneObject*> Named(const std::string& prefix) const {
        std::vector<SceneObject*> found;
        for (SceneObject* object : world.AllObjects()) {
            if (object->name().rfind(prefix, 0) == 0) {
                found.push_back(object);
            }
        }
        return found;
    }
};

TEST_F(Buildings, StoreysFillTheHeightUnderTheRoofDownToTheBottom) {
    struct Case {
        float roofLowest; // the roof slab's lowest vertex
        float bottom;
        int floors;
        float topSlabBottom;
        float lowestSlabBottom;
        float glassBottom;
    };
    const Case cases[] = {
        {5.0f, -7.3f, 15, 4.2f, -7.0f, -7.3f},
        {5.3f, 0.0f, 6, 4.5f, 0.5f, 0.0f},
        {5.0f, BuildingCreator::UnsetBottomLevel, 68, 4.2f, -49.4f, -50.0f},
    };
    for (const Case& c : cases) {
        for (SceneObject* object : world.AllObjects()) {
            SceneObject::Destroy(object);
        }
        Frames(1);
        // A flat roof slab 0.2 thick: its top lies 0.2 above its lowest vertex.
        auto building = Building(c.roofLowest + 0.2f, 0.0f, BuildingDesign::CornerColumns, c.bottom);
        EXPECT_FLOAT_EQ(building->FloorHt, 0.8f);
        ASSERT_EQ(building->NOOfFloors, c.floors) << c.roofLowest << " over " << c.bottom;
        building->Define();
        const auto floors = Named("LFloorGO ");
        ASSERT_EQ(floors.size(), static_cast<std::size_t>(c.floors));
        const Bounds top = MeshOf(*world.Find("LFloorGO 0")).bounds();
        EXPECT_NEAR(top.Min().y, c.topSlabBottom, 1e-4f);
        EXPECT_NEAR(top.Max().y, c.topSlabBottom + 0.4f, 1e-4f);
        const Bounds lowest = MeshOf(*world.Find("LFloorGO " + std::to_string(c.floors - 1))).bounds();
        EXPECT_NEAR(lowest.Min().y, c.lowestSlabBottom, 1e-4f);
        EXPECT_NEAR(MeshOf(*world.Find("WindowsMesh")).bounds().Min().y, c.glassBottom, 1e-4f);
        EXPECT_EQ(Named("Column ").size(), 4u) << "design 1 has a column at every corner";
    }
}

TEST_F(Buildings, AConnectionLiesOnTheNearestEdgeHeadingIntoTheBuilding) {
    auto building = Building(3.0f, 0.0f, BuildingDesign::CornerColumns, 0.0f);
    auto entry = building->AddInConnection({X + 1, 0, -0.5f}, false);
    EXPECT_TRUE(Near(entry->Position, {X + 1, 3, 0}, 1e-5f)) << Str(entry->Position);
    EXPECT_TRUE(Near(entry->Direction, {0, 0, 2}, 1e-5f)) << Str(entry->Direction);
    EXPECT_TRUE(Near(entry->Up, {0, 1, 0}, 1e-5f));
    EXPECT_EQ(building->Conns.LinkNos[static_cast<std::size_t>(building->Conns.FirstEntry)], 3);
    auto exit = building->AddInConnection({X + 1, 0, -0.5f}, true);
    EXPECT_TRUE(Near(exit->Direction, -entry->Direction, 1e-6f));
    EXPECT_EQ(exit->RotationAngle, -entry->RotationAngle);
}

// Two connections on one edge, made against the footprint's direction: the walls follow the
// footprint, so the connections must be kept in that order along their edge.
TEST_F(Buildings, ConnectionsOnOneEdgeAreKeptInTheFootprintsDirection) {
    auto building = Building(3.0f, 0.0f, BuildingDesign::CornerColumns, 0.0f);
    // Edge 0 runs from (0, 0) to (0, 2): the point at z 1.5 comes after the one at z 0.5.
    building->AddInConnection({X - 0.3f, 0, 1.5f}, false);
    building->AddInConnection({X - 0.3f, 0, 0.5f}, false);
    const auto& conns = building->Conns;
    const auto first = static_cast<std::size_t>(conns.FirstEntry);
    const auto second = static_cast<std::size_t>(conns.Child[first]);
    EXPECT_NEAR(conns.PDRs[first].Position.z, 0.5f, 1e-5f);
    EXPECT_NEAR(conns.PDRs[second].Position.z, 1.5f, 1e-5f);
}

// Rolls a ball across the roof edge at (x, z) along `heading` and says whether it got past the
// edge line.
class RoofWalls : public Buildings {
protected:
    bool BallCrosses(Vec3 edgePoint, Vec3 heading) {
        auto ball = Ball(edgePoint - heading * 0.3f + Vec3(0, BallRadius + 0.001f, 0));
        auto body = ball->GetComponent<Rigidbody>();
        body->SetVelocity(heading * 0.8f);
        GameSeconds(1.2f);
        const bool crossed = Vec3::Dot(ball->position() - edgePoint, heading) > 0.0f;
        SceneObject::Destroy(ball);
        Frames(1);
        return crossed;
    }
};

TEST_F(RoofWalls, TwoConnectionsOnOneEdgeLeaveTwoOpeningsTheBallPasses) {
    auto building = Building(3.0f, 0.0f, BuildingDesign::Plain, 0.0f);
    building->AddInConnection({X - 0.3f, 0, 1.5f}, true);
    building->AddInConnection({X - 0.3f, 0, 0.5f}, false);
    building->Define();
    const auto walls = Named("Roof Wall");
    ASSERT_EQ(walls.size(), 2u);

    // No wall vertex lies inside either opening, and the walls reach every corner.
    for (SceneObject* wall : walls) {
        for (const Vec3& v : MeshOf(*wall).vertices()) {
            if (std::fabs(v.x - X) < 1e-4f) {
                EXPECT_FALSE(std::fabs(v.z - 0.5f) < 0.094f || std::fabs(v.z - 1.5f) < 0.094f) << Str(v);
            }
        }
    }
    const Vec3 outward{-1, 0, 0};
    EXPECT_TRUE(BallCrosses({X, 3, 0.5f}, outward)) << "through the entry's opening";
    EXPECT_TRUE(BallCrosses({X, 3, 1.5f}, outward)) << "through the exit's opening";
    EXPECT_FALSE(BallCrosses({X, 3, 1.0f}, outward)) << "the wall between them holds";
    EXPECT_FALSE(BallCrosses({X + 2, 3, 1.0f}, {1, 0, 0})) << "the far side is walled all along";
}

TEST_F(RoofWalls, ASingleConnectionGetsOneWallRoundEveryCorner) {
    auto building = Building(3.0f, 0.0f, BuildingDesign::Plain, 0.0f);
    building->AddInConnection({X + 1, 0, -0.3f}, false);
    building->Define();
    const auto walls = Named("Roof Wall");
    ASSERT_EQ(walls.size(), 1u);
    const Bounds b = MeshOf(*walls[0]).bounds();
    EXPECT_NEAR(b.Min().x, X, 1e-4f);
    EXPECT_NEAR(b.Max().x, X + 2, 1e-4f);
    EXPECT_NEAR(b.Min().z, 0.0f, 1e-4f);
    EXPECT_NEAR(b.Max().z, 2.0f, 1e-4f);
    EXPECT_TRUE(BallCrosses({X + 1, 3, 0}, {0, 0, -1})) << "the opening stays open";
    EXPECT_FALSE(BallCrosses({X + 1, 3, 2}, {0, 0, 1}));
    EXPECT_FALSE(BallCrosses({X, 3, 1}, {-1, 0, 0}));
}

TEST_F(Buildings, WithoutConnectionsThereAreNoRoofWallsAndARoofBlockIsOnlyItsSlab) {
    Building(3.0f, 0.1f, BuildingDesign::Plain, 0.0f)->Define();
    EXPECT_TRUE(Named("Roof Wall").empty());
    EXPECT_EQ(Named("WindowsMesh").size(), 1u);
    const std::size_t before = world.AllObjects().size();
    auto block = Building(6.0f, 0.0f, BuildingDesign::RoofBlock, 0.0f);
    block->AddInConnection({X + 1, 0, -0.3f}, false);
    block->Define();
    ASSERT_EQ(world.AllObjects().size(), before + 1);
    const Bounds slab = MeshOf(*Named("CutMesh").back()).bounds();
    EXPECT_NEAR(slab.Max().y - slab.Min().y, 0.1f, 1e-4f);
    EXPECT_EQ(block->NOOfFloors, 0);
}

// A style outside 1..7 names its columns' material "Materials/" and an unset name; the columns
// take the floor slabs' material instead.
TEST_F(Buildings, ColumnsOfAnUnknownStyleTakeTheFloorSlabMaterial) {
    world.resources().Register<Material>("Materials/Concrete1",
                                         [] { return std::make_shared<Material>("Concrete1"); });
    auto building = Building(3.0f, 0.0f, BuildingDesign::CornerColumns, 0.0f, false, 9);
    EXPECT_EQ(world.resources().missingPaths().count("Materials/"), 0u);
    ASSERT_TRUE(building->ColMatMat);
    EXPECT_EQ(building->ColMatMat, building->MatLF);
    building->Define();
    EXPECT_EQ(world.Find("Column 0")->GetComponent<MeshRenderer>()->sharedMaterial()->name(), "Concrete1");
}

} // namespace
} // namespace tw::test
