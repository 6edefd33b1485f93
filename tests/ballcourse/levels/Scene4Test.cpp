// Scene 4's baked level: its schedule frame by frame, the finished town's counts, the connections
// on their roof edges and the planned tracks and pipes, and the layouts without a caller.

#include "ballcourse/levels/BakedSteps.h"
#include "ballcourse/levels/LevelCreatorScrForScene4.h"
#include "ballcourse/levels/Scene4Level.h"
#include "content/Scenes.h"
#include "engine/core/Application.h"
#include "engine/core/MeshFilter.h"
#include "engine/core/World.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/ballcourse/levels/RoofChecks.h"
#include "tests/ballcourse/pieces/PieceFixture.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/TrackPlans.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

namespace tw::test {
namespace {

class Scene4 : public ::testing::Test, public FrameDriver {
protected:
    Scene4() : world_(WorldServices{}), physics_(world_) {
        world_.log().SetEcho(false);
        RegisterScenes(world_);
        world_.LoadScene("Scene4");
    }

    LevelCreatorScrForScene4& builder() { return *world_.FindObjectOfType<LevelCreatorScrForScene4>(); }
    World& driven() override { return world_; }

    World world_;
    PhysicsWorld physics_;
};

TEST_F(Scene4, BuildsOneStepAFrameThenShowsDoneAndHides) {
    Frames(1);
    auto& level = builder();
    EXPECT_EQ(level.LoadingText->text(), "LOADING.");
    ASSERT_TRUE(level.Bldg[0]);
    EXPECT_FALSE(level.Bldg[1]);
    EXPECT_EQ(world_.time().timeScale, 0.0f);
    Frames(62);
    EXPECT_NE(level.LoadingText->text(), "DONE");
    EXPECT_EQ(world_.time().timeScale, 0.0f);
    Frames(1);
    EXPECT_EQ(level.LoadingText->text(), "DONE");
    EXPECT_EQ(world_.time().timeScale, 0.75f);
    EXPECT_FLOAT_EQ(world_.time().fixedDeltaTime, 0.003f);
    EXPECT_TRUE(level.LoadingText->object().activeSelf());
    Frames(1);
    EXPECT_FALSE(level.LoadingText->object().activeSelf());
    EXPECT_FALSE(level.object().activeSelf());
}

std::vector<const SceneObject*> Named(const World& world, const std::string& name) {
    std::vector<const SceneObject*> found;
    for (const SceneObject* object : world.AllObjects()) {
        if (object->name() == name) {
            found.push_back(object);
        }
    }
    return found;
}

// The chains stand before any building, each later frame builds the next building in field order,
// and only buildings with recorded connections get roof walls.
TEST_F(Scene4, ChainsFirstThenOneBuildingAFrameWithRoofWallsOnlyAroundConnections) {
    Frames(8);
    auto& level = builder();
    EXPECT_TRUE(level.JoinPath11 && level.BumperFallSpike32 && level.SyncSpikes30);
    EXPECT_TRUE(Named(world_, "CutMesh").empty()) << "no building before step 8";
    EXPECT_TRUE(level.ExtudedPathCls0->PathPDRs.empty());
    EXPECT_FALSE(level.PipeOPH3->PiP);

    std::vector<std::size_t> wallsOf(level.Bldg.size());
    for (std::size_t k = 0; k < level.Bldg.size(); ++k) {
        const std::size_t roofs = Named(world_, "CutMesh").size();
        const std::size_t walls = Named(world_, "Roof Wall").size();
        Frames(1);
        EXPECT_EQ(Named(world_, "CutMesh").size(), roofs + 1) << "step " << 8 + k << " builds Bldg" << k;
        wallsOf[k] = Named(world_, "Roof Wall").size() - walls;
    }
    for (const std::size_t k : {0u, 1u, 2u, 23u, 24u, 29u}) {
        EXPECT_EQ(wallsOf[k], 0u) << "Bldg" << k << " has no connection";
    }
    EXPECT_EQ(wallsOf[42], 2u) << "one wall between each pair of Bldg42's two openings";
    EXPECT_GT(wallsOf[31], 0u);

    // Bldg42's walls leave both openings free, also the one at the entry that nothing uses.
    const std::vector<const SceneObject*> all = Named(world_, "Roof Wall");
    for (const scene4::PlanPoint opening : {scene4::conn::InOnBldg42, scene4::conn::OutOnBldg42}) {
        float nearest = 1e9f;
        for (const SceneObject* wall : all) {
            for (const Vec3& v : MeshOf(*wall).vertices()) {
                nearest = std::min(nearest, Vec3::Distance({v.x, 0.0f, v.z}, opening.AtGround()));
            }
        }
        EXPECT_GT(nearest, 0.08f) << "opening at " << Str(opening.AtGround());
    }
    // No wall stands across any opening: each connection's wall is laid from the edge it lies on.
    for (std::size_t k = 0; k < level.Bldg.size(); ++k) {
        for (const RecordedConnection& found : RecordedConnections(*level.Bldg[k])) {
            EXPECT_FALSE(UnderARoofWall(world_, found.position)) << "Bldg" << k << " " << Str(found.position);
        }
    }
}

// A roof fixture's heading turns world +x clockwise onto its plan direction, in radians.
TEST_F(Scene4, RoofFixtureHeadingsAreRadiansClockwiseFromX) {
    Frames(1);
    auto& level = builder();
    const Vec3 at(27.5f, 0.0f, 20.5f); // over Bldg0's level roof
    const std::pair<Vec3, float> cases[] = {
        {{1.0f, 0.0f, 0.0f}, 0.0f},
        {{0.0f, 0.0f, -1.0f}, std::numbers::pi_v<float> / 2.0f},
        {{0.0f, 0.0f, 1.0f}, 3.0f * std::numbers::pi_v<float> / 2.0f},
    };
    for (const auto& [direction, heading] : cases) {
        const PosDirRotRef pose = RoofFixturePose(level, *level.Bldg[0], at, at + direction);
        EXPECT_NEAR(pose->RotationAngle, heading, 1e-4f) << Str(direction);
        EXPECT_NEAR(pose->Position.y, 14.01f, 1e-4f) << "on the roof, lifted 0.01";
    }
}

TEST_F(Scene4, TheFinishedTownHasItsPiecesAndEveryPlanReachesItsEnd) {
    auto& level = builder();
    Frames(65);
    int buildings = 0;
    for (const auto& building : level.Bldg) {
        buildings += building ? 1 : 0;
    }
    EXPECT_EQ(buildings, 43);
    EXPECT_EQ(world_.FindObjectsOfType<HingeJoint>().size(), 16u) << "one hinge per roof flapper";

    // Every walled track was planned and ends on its target pose.
    const std::pair<const char*, ExtudedPathCls*> tracks[] = {
        {"0", level.ExtudedPathCls0.get()},   {"15", level.ExtudedPathCls15.get()},
        {"8", level.ExtudedPathCls8.get()},   {"13", level.ExtudedPathCls13.get()},
        {"31", level.ExtudedPathCls31.get()}, {"29", level.ExtudedPathCls29.get()},
        {"40", level.ExtudedPathCls40.get()}, {"27", level.ExtudedPathCls27.get()},
    };
    for (const auto& [name, track] : tracks) {
        EXPECT_FALSE(track->PathPDRs.empty())
            << "track " << name << " has no plan from " << Str(track->SPosDirR->Position) << " along "
            << Str(track->SPosDirR->Direction) << " to " << Str(track->EPosDirR->Position) << " along "
            << Str(track->EPosDirR->Direction);
        if (track->PathPDRs.empty()) {
            continue;
        }
        EXPECT_TRUE(Near(track->PathPDRs.back()->Position, track->EPosDirR->Position, 0.01f))
            << "track " << name;
    }
    // Every pipe made its tube, planned: it starts and ends on its poses and leaves and arrives
    // along their directions.
    for (const PipeOPH* pipe : {level.PipeOPH3.get(), level.PipeOPH10.get(), level.PipeOPH5.get()}) {
        ASSERT_TRUE(pipe->PiP && pipe->PiP->PipePathGO);
        const std::vector<Vec3> rings = PipeRingCentres(*pipe->PiP);
        EXPECT_LT(Vec3::Distance(rings.front(), pipe->InPDR->Position), 1e-3f) << Str(pipe->InPDR->Position);
        EXPECT_LT(Vec3::Distance(rings.back(), pipe->OutPDR->Position), 1e-3f);
        EXPECT_LT(PipePlanMiss(*pipe->PiP), PlanTolerance);
    }

    // No vertex anywhere is not a number.
    for (const auto& filter : world_.FindObjectsOfType<MeshFilter>()) {
        if (!filter->mesh()) {
            continue;
        }
        for (const Vec3& v : filter->mesh()->vertices()) {
            ASSERT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z))
                << filter->object().name();
        }
    }
}

// Every connection the town records (also those whose pose nothing uses) lies on the roof edge it
// was recorded on, within the edge's ends and on the roof plane, next to its point of the level
// data; the hand-off fields hold the poses of their own points.
TEST_F(Scene4, EveryConnectionLiesOnItsOwnRoofEdgeNextToItsPoint) {
    Frames(8);
    auto& level = builder();
    struct Point {
        std::size_t building;
        scene4::PlanPoint at;
    };
    namespace c = scene4::conn;
    const Point points[] = {
        {17, c::Out9OnBldg17},   {10, c::In2OnBldg10},   {11, c::Out12OnBldg11}, {28, c::OutOnBldg28},
        {10, c::In1OnBldg10},    {20, c::In4OnBldg20},   {31, c::OutOnBldg31},   {28, c::In16OnBldg28},
        {15, c::In14OnBldg15},   {30, c::Out33OnBldg30}, {31, c::In28OnBldg31},  {30, c::SpikeAOnBldg30},
        {30, c::SpikeBOnBldg30}, {42, c::InOnBldg42},    {41, c::Out41OnBldg41}, {31, c::In26OnBldg31},
        {42, c::OutOnBldg42},
    };
    std::size_t recorded = 0;
    for (std::size_t k = 0; k < level.Bldg.size(); ++k) {
        for (const RecordedConnection& found : RecordedConnections(*level.Bldg[k])) {
            ++recorded;
            EXPECT_LT(found.offItsEdge, 1e-3f) << "Bldg" << k << " " << Str(found.position);
            EXPECT_LT(found.offTheRoof, 1e-3f) << "Bldg" << k << " " << Str(found.position);
            float nearest = 1e9f;
            for (const Point& point : points) {
                if (point.building == k) {
                    nearest = std::min(
                        nearest, std::hypot(found.position.x - point.at.x, found.position.z - point.at.z));
                }
            }
            EXPECT_LT(nearest, 0.06f) << "Bldg" << k << " " << Str(found.position);
        }
    }
    EXPECT_EQ(recorded, std::size(points));

    const std::pair<scene4::PlanPoint, PosDirRotRef> fields[] = {
        {c::Out9OnBldg17, level.BldgOut9},   {c::In2OnBldg10, level.BldgIn2},
        {c::Out12OnBldg11, level.BldgOut12}, {c::In1OnBldg10, level.BldgIn1},
        {c::In4OnBldg20, level.BldgIn4},     {c::In16OnBldg28, level.BldgIn16},
        {c::In14OnBldg15, level.BldgIn14},   {c::Out33OnBldg30, level.BldgOut33},
        {c::In28OnBldg31, level.BldgIn28},   {c::Out41OnBldg41, level.BldgOut41},
        {c::In26OnBldg31, level.BldgIn26},
    };
    for (const auto& [point, pose] : fields) {
        const Vec3 plan(pose->Position.x, 0.0f, pose->Position.z);
        EXPECT_LT(Vec3::Distance(plan, point.AtGround()), 0.06f)
            << Str(point.AtGround()) << " -> " << Str(plan);
    }
}

// The level data keep the counts of the town: the corners of every footprint, all clockwise seen
// from above, and every flapper's hinge and tip over the roof it stands on.
TEST(Scene4Level, FootprintsKeepTheirCornersAndFlappersLieOverTheirRoofs) {
    const std::size_t corners[] = {5, 4, 7, 10, 6, 13, 5,  8, 6, 10, 19, 4, 6, 6, 4, 4, 7, 4, 6,  12, 25, 8,
                                   8, 4, 4, 4,  9, 8,  10, 5, 8, 14, 13, 3, 3, 3, 7, 7, 4, 7, 14, 9,  4};
    static_assert(std::size(corners) == scene4::BuildingCount);
    const auto outline = [](std::size_t k) {
        std::vector<Vec3> points;
        for (const scene4::PlanPoint& p : scene4::Buildings()[k].corners) {
            points.push_back(p.AtGround());
        }
        return points;
    };
    for (std::size_t k = 0; k < scene4::BuildingCount; ++k) {
        const std::vector<Vec3> plan = outline(k);
        EXPECT_EQ(plan.size(), corners[k]) << "Bldg" << k;
        EXPECT_LT(TwicePlanArea(plan), 0.0f) << "Bldg" << k << " runs clockwise seen from above";
    }
    for (std::size_t i = 0; i < scene4::FlapperCount; ++i) {
        const scene4::FlapperRow& row = scene4::Flappers()[i];
        const Vec3 hinge = row.start.AtGround();
        EXPECT_TRUE(OverOutline(outline(row.building), hinge)) << "flapper " << i + 1;
        EXPECT_TRUE(OverOutline(outline(row.building), PaddleTip(hinge, row.end.AtGround())))
            << "flapper " << i + 1;
    }
}

TEST(Scene4LoadingText, CyclesWithTheStepsAndPausesWhereTheScheduleSays) {
    using D = LoadingDots;
    const std::pair<int, LoadingDots> cases[] = {
        {0, D::One},    {1, D::None},   {2, D::Two},   {6, D::One},   {8, D::Two},  {10, D::Three},
        {12, D::One},   {42, D::One},   {43, D::None}, {44, D::None}, {45, D::Two}, {46, D::None},
        {47, D::Three}, {49, D::One},   {50, D::None}, {51, D::Two},  {52, D::Two}, {53, D::Three},
        {54, D::One},   {62, D::Three}, {63, D::None}, {64, D::None},
    };
    for (const auto& [step, dots] : cases) {
        EXPECT_EQ(LevelCreatorScrForScene4::DotsOfStep(step), dots) << "step " << step;
    }
}

// The layouts without a caller, each built twice in a fresh world.
class Scene4Layouts : public ::testing::Test, public FrameDriver {
protected:
    Scene4Layouts() : world_(WorldServices{}), physics_(world_) {
        world_.log().SetEcho(false);
        RegisterScenes(world_);
        level_ = SceneObject::Create("Layouts")->AddComponent<LevelCreatorScrForScene4>();
    }
    std::size_t Flippers() const {
        std::size_t count = 0;
        for (const SceneObject* object : world_.AllObjects()) {
            count += object->name() == "Flipper" ? 1 : 0;
        }
        return count;
    }

    World& driven() override { return world_; }

    World world_;
    PhysicsWorld physics_;
    Ref<LevelCreatorScrForScene4> level_;
};

TEST_F(Scene4Layouts, TheTwoFlipperBodiesShareTheirOutlineAndHeight) {
    level_->Test1();
    level_->Test1a();
    const auto bodies = world_.FindObjectsOfType<MeshFilter>();
    ASSERT_EQ(bodies.size(), 2u);
    const Bounds fixed = bodies[0]->mesh()->bounds();
    const Bounds cut = bodies[1]->mesh()->bounds();
    EXPECT_TRUE(Near(fixed.Min(), cut.Min(), 1e-4f));
    EXPECT_TRUE(Near(fixed.Max(), cut.Max(), 1e-4f));
    EXPECT_NEAR(cut.Max().y - cut.Min().y, 0.1f, 1e-5f);
    EXPECT_GT(SignedVolume(*bodies[1]->mesh()), 0.0f);
    level_->Test1();
    EXPECT_EQ(Flippers(), 3u) << "a second call builds a second body";
}

TEST_F(Scene4Layouts, SlabsTrackPipeAndFlappersBuildWithoutAnError) {
    level_->Test2();
    EXPECT_EQ(world_.FindObjectsOfType<HingeJoint>().size(), 1u);
    level_->Test3();
    EXPECT_EQ(world_.FindObjectsOfType<HingeJoint>().size(), 6u);
    EXPECT_EQ(world_.log().errorCount(), 0);
    // The walled track is swept only when its plan reaches its end: floor, two walls and cover.
    EXPECT_EQ(Named(world_, "MeshExtrudedPath").size(), 4u);
    EXPECT_EQ(Named(world_, "ExtrudedAlongPath").size(), 1u) << "the pipe's tube";
    for (const auto& filter : world_.FindObjectsOfType<MeshFilter>()) {
        for (const Vec3& v : filter->mesh()->vertices()) {
            ASSERT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z))
                << filter->object().name();
        }
    }
}

// Played, the layouts' flappers rest on a limit and swing to the other on the press. The first
// one (the fixed flapper beside three slabs) is left out: its pose and the second slab's footprint
// are both given, and the slab holds its paddle 6 degrees past its lower limit and lets it swing
// only 7 degrees; without that slab it swings from -15 to 40 degrees.
TEST_F(Scene4Layouts, RunWithTheirRoofFlappersSwingingFromLimitToLimitOnThePress) {
    level_->Test2();
    level_->Test3();
    const auto all = world_.FindObjectsOfType<HingeJoint>();
    ASSERT_EQ(all.size(), 6u);
    const std::vector<Ref<HingeJoint>> hinges(all.begin() + 1, all.end());
    const auto onLimit = [&](bool upper, const char* when) {
        for (std::size_t i = 0; i < hinges.size(); ++i) {
            const JointLimits limits = hinges[i]->limits();
            EXPECT_NEAR(hinges[i]->angle(), upper ? limits.max : limits.min, 1.0f)
                << "flapper " << i << ", " << when;
        }
    };
    GameSeconds(1.5f);
    onLimit(false, "at rest");
    PressKey();
    GameSeconds(1.0f);
    onLimit(true, "pressed");
    ReleaseKey();
    GameSeconds(1.0f);
    onLimit(false, "released");
    EXPECT_EQ(world_.log().errorCount(), 0);
}

} // namespace
} // namespace tw::test
