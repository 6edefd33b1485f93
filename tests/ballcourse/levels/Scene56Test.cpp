// The track of scenes 5 and 6: its level data (footprints, connections, fixtures), the frames in
// which it is built and released, what it holds, where chain A starts and the finish stands, the
// roof bumpers' kick, and that both scenes build the same objects in the same places.

#include "ballcourse/levels/LevelCreatorScrForScene5.h"
#include "ballcourse/shell/BumperScr.h"
#include "ballcourse/shell/MainBallCheckPointScr.h"
#include "ballcourse/shell/MainBallScrForDeathDetection.h"
#include "content/Scenes.h"
#include "content/ballcourse/CourseLook.h"
#include "engine/core/Log.h"
#include "engine/core/MeshFilter.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

#include "tests/ballcourse/levels/RoofChecks.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/TrackPlans.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace tw::test {
namespace {

using Scene56::PlanPoint;

TEST(Scene56Layout, FootprintsRunClockwiseAndConnectionsAndFixturesLieOnTheirRoofs) {
    const std::vector<std::size_t> corners = {6,  6,  6, 17, 9, 12, 4, 13, 9, 8, 6,
                                              10, 18, 3, 6,  4, 4,  7, 8,  4, 8, 4};
    const auto& rows = Scene56::Buildings();
    for (std::size_t k = 0; k < rows.size(); ++k) {
        EXPECT_EQ(rows[k].Footprint.size(), corners[k]) << "Bldg" << k;
        EXPECT_LT(TwicePlanArea(rows[k].Footprint), 0.0f) << "Bldg" << k << " runs clockwise seen from above";
    }
    struct Connection {
        std::size_t building;
        Vec3 point;
    };
    const std::vector<Connection> connections = {
        {0, Scene56::Bldg0In},    {0, Scene56::Bldg0Out},   {14, Scene56::Bldg14OutUnused},
        {14, Scene56::Bldg14Out}, {20, Scene56::Bldg20In},  {12, Scene56::Bldg12In},
        {17, Scene56::Bldg17In},  {17, Scene56::Bldg17Out}, {14, Scene56::Bldg14In}};
    for (const Connection& c : connections) {
        EXPECT_LT(PlanDistanceToOutline(rows[c.building].Footprint, c.point), 0.005f) << "Bldg" << c.building;
    }
    std::vector<Scene56::FlapperRow> flappers(Scene56::FirstFlappers.begin(), Scene56::FirstFlappers.end());
    flappers.push_back(Scene56::LastFlapper);
    for (const Scene56::FlapperRow& f : flappers) {
        const std::span<const PlanPoint> roof = rows[static_cast<std::size_t>(f.Building)].Footprint;
        EXPECT_TRUE(OverOutline(roof, f.SPt)) << "the hinge of a flapper on Bldg" << f.Building;
        EXPECT_TRUE(OverOutline(roof, PaddleTip(f.SPt, f.EPt)))
            << "the tip of a flapper on Bldg" << f.Building;
    }
    for (const Scene56::BumperRow& b : Scene56::RoofBumpers) {
        EXPECT_TRUE(OverOutline(rows[static_cast<std::size_t>(b.Building)].Footprint, b.SPt))
            << "Bldg" << b.Building;
    }
}

class Scene56Run : public FrameDriver {
public:
    explicit Scene56Run(const std::string& scene) : world(Services()) {
        RegisterScenes(world);
        world.LoadScene(scene);
    }
    // Every object's name and place, in scene order.
    std::vector<std::pair<std::string, Vec3>> Objects() const {
        std::vector<std::pair<std::string, Vec3>> all;
        for (SceneObject* object : world.AllObjects()) {
            all.emplace_back(object->name(), object->position());
        }
        return all;
    }
    World world;

private:
    static WorldServices Services() {
        WorldServices services;
        services.random = std::make_unique<Random>(1);
        services.log = std::make_unique<Log>();
        services.log->SetEcho(false);
        return services;
    }
    World& driven() override { return world; }
    PhysicsWorld physics{world};
};

class Scene56Released : public ::testing::TestWithParam<const char*> {};

TEST_P(Scene56Released, BuildsFrozenShowsDoneInFrame310AndHidesInFrame350) {
    Scene56Run run(GetParam());
    Ref<BakedLevelBuilder> builder = run.world.FindObjectOfType<BakedLevelBuilder>();
    ASSERT_TRUE(builder);
    Ref<Text> text = builder->LoadingText;
    const std::string sceneText = text->text();
    run.Frames(39);
    EXPECT_EQ(text->text(), sceneText) << "the text stays until c 39";
    run.Frames(270);
    EXPECT_EQ(run.world.time().timeScale, 0.0f) << "frame 309";
    EXPECT_EQ(text->text(), "LOADING...");
    run.Frames(1);
    EXPECT_EQ(text->text(), "DONE") << "frame 310";
    EXPECT_EQ(run.world.time().timeScale, BakedLevelBuilder::ReleasedTimeScale);
    run.Frames(39);
    EXPECT_TRUE(text->object().activeInHierarchy()) << "frame 349";
    run.Frames(1);
    EXPECT_FALSE(text->object().activeInHierarchy()) << "frame 350";
    EXPECT_FALSE(builder->object().activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Scenes, Scene56Released, ::testing::Values("Scene5", "Scene6"),
                         [](const auto& info) { return std::string(info.param); });

TEST(Scene56, HoldsItsBuildingsTrackPipesAndFixturesAndChainAStartsAtBldg0sLowCorner) {
    Scene56Run run("Scene5");
    Ref<LevelCreatorScrForScene5> builder = run.world.FindObjectOfType<LevelCreatorScrForScene5>();
    // Each building makes one roof body, and from c = 60 to 289 only buildings are made.
    const auto roofBodies = [&run] {
        int count = 0;
        for (SceneObject* object : run.world.AllObjects()) {
            count += object->name() == "CutMesh" ? 1 : 0;
        }
        return count;
    };
    run.Frames(61);
    const int before = roofBodies();
    run.Frames(228);
    EXPECT_EQ(roofBodies() - before, 22);
    run.Frames(11);
    const Scene56Track& track = builder->Track;
    // Every pipe made its tube, planned: it starts and ends on its poses and leaves and arrives
    // along their directions.
    for (const auto& pipe : {track.PipeOPH16, track.PipeOPH10, track.PipeOPH8}) {
        ASSERT_TRUE(pipe && pipe->PiP && pipe->PiP->PipePathGO) << "every pipe is built";
        const std::vector<Vec3> rings = PipeRingCentres(*pipe->PiP);
        EXPECT_LT(Vec3::Distance(rings.front(), pipe->InPDR->Position), 1e-3f)
            << "pipe start " << pipe->InPDR->Position.x << ", " << pipe->InPDR->Position.y << ", "
            << pipe->InPDR->Position.z;
        EXPECT_LT(Vec3::Distance(rings.back(), pipe->OutPDR->Position), 1e-3f);
        EXPECT_LT(PipePlanMiss(*pipe->PiP), PlanTolerance);
    }
    // The one linking track was planned from chain D's last exit to its entry on Bldg14.
    const ExtudedPathCls& walled = *track.ExtudedPathCls21;
    EXPECT_TRUE(walled.O3dFloor) << "the one linking track is built";
    ASSERT_FALSE(walled.PathPDRs.empty());
    EXPECT_LT(Vec3::Distance(walled.PathPDRs.front()->Position, track.BumperFallSpike23->OutPDR->Position),
              0.01f);
    EXPECT_LT(Vec3::Distance(walled.PathPDRs.back()->Position, track.BldgIn22->Position), 0.01f);
    // Every connection the buildings recorded (also those whose pose nothing uses) lies on the roof
    // edge it was recorded on, within the edge's ends and on the roof plane.
    std::size_t recorded = 0;
    for (std::size_t k = 0; k < track.Bldg.size(); ++k) {
        for (const RecordedConnection& found : RecordedConnections(*track.Bldg[k])) {
            ++recorded;
            EXPECT_LT(found.offItsEdge, 1e-3f) << "Bldg" << k;
            EXPECT_LT(found.offTheRoof, 1e-3f) << "Bldg" << k;
        }
    }
    EXPECT_EQ(recorded, 9u);
    int flippers = 0;
    for (SceneObject* object : run.world.AllObjects()) {
        flippers += object->name() == "Flipper" ? 1 : 0;
    }
    EXPECT_EQ(flippers, 6);
    EXPECT_EQ(track.Bumpers.size(), 4u);

    const Vec3 exit = track.Bldg0Exit->Position;
    EXPECT_NEAR(exit.x, 54.364f, 0.001f);
    EXPECT_NEAR(exit.y, 3.891f, 0.001f);
    EXPECT_NEAR(exit.z, 29.320f, 0.001f);

    // The route ends where chain A ends: the finish gate stands over its stationary bumper.
    SceneObject* finish = nullptr;
    for (SceneObject* object : run.world.AllObjects()) {
        finish = object->name() == "Finish" ? object : finish;
    }
    ASSERT_NE(finish, nullptr);
    const Vec3 centre = track.ChainAEnd->SB->BumperCenter;
    const Vec3 gate = finish->position();
    EXPECT_LT(std::hypot(gate.x - centre.x, gate.z - centre.z), 0.01f);
    EXPECT_NEAR(gate.y - 0.5f * FinishHeight, centre.y, 0.01f);

    // Each bumper pushes along its roof's upward unit normal: the kick goes along the plate's own
    // up, and the force it is given points the same way.
    for (std::size_t i = 0; i < track.Bumpers.size(); ++i) {
        const BumperScr& bumper = *track.Bumpers[i]->BScr;
        const Vec3 normal = track.Bldg[static_cast<std::size_t>(Scene56::RoofBumpers[i].Building)]
                                ->PDT.Direction.normalized();
        EXPECT_GT(normal.y, 0.8f);
        EXPECT_NEAR(Vec3::Dot(bumper.object().up(), normal), 1.0f, 1e-4f) << "bumper " << i;
        EXPECT_NEAR(Vec3::Dot(bumper.BumperForce.normalized(), normal), 1.0f, 1e-5f) << "bumper " << i;
    }

    int vertices = 0;
    bool finite = true;
    for (const Ref<MeshFilter>& filter : run.world.FindObjectsOfType<MeshFilter>()) {
        if (!filter->mesh()) {
            continue;
        }
        for (const Vec3& v : filter->mesh()->vertices()) {
            finite = finite && std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
            ++vertices;
        }
    }
    EXPECT_GT(vertices, 0);
    EXPECT_TRUE(finite) << "no vertex is not-a-number";
    EXPECT_EQ(run.world.errorCount(), 0);
}

TEST(Scene56, EveryRoofBumpersPadLiesOverARoofAtItsOwnHeight) {
    Scene56Run run("Scene5");
    Ref<LevelCreatorScrForScene5> builder = run.world.FindObjectOfType<LevelCreatorScrForScene5>();
    run.Frames(300);
    const Scene56Track& track = builder->Track;
    ASSERT_EQ(track.Bumpers.size(), Scene56::RoofBumpers.size());
    const auto& rows = Scene56::Buildings();
    // The roof plane's height over a plan point, from the building's roof pose.
    const auto roofHeight = [&track](std::size_t k, Vec3 at) {
        const Vec3 n = track.Bldg[k]->PDT.Direction.normalized();
        const Vec3 p = track.Bldg[k]->PDT.Position;
        return p.y - (n.x * (at.x - p.x) + n.z * (at.z - p.z)) / n.y;
    };
    // Every corner of the pad as drawn, at rest, stands over a roof whose surface runs through the
    // pad there (its top stands 0.01 proud of its roof, its bottom 0.03 under it): its own, or a
    // neighbour's that meets its own at the same height. A corner over the air or over a lower roof
    // fails, and so does a corner past a step between roofs.
    constexpr float Proud = 0.02f;
    constexpr float Sunk = 0.04f;
    for (std::size_t i = 0; i < track.Bumpers.size(); ++i) {
        const std::size_t building = static_cast<std::size_t>(Scene56::RoofBumpers[i].Building);
        const SceneObject& pad = *track.Bumpers[i]->BumperForAnimation;
        const auto filter = pad.GetComponent<MeshFilter>();
        ASSERT_TRUE(filter && filter->mesh()) << "bumper " << i;
        int unsupported = 0;
        float farthest = 0.0f; // past its own roof's outline
        for (const Vec3& v : filter->mesh()->vertices()) {
            const Vec3 at = pad.TransformPoint(v);
            if (!OverOutline(rows[building].Footprint, at)) {
                farthest = std::max(farthest, PlanDistanceToOutline(rows[building].Footprint, at));
            }
            bool supported = false;
            for (std::size_t k = 0; k < rows.size(); ++k) {
                const float below = at.y - roofHeight(k, at);
                supported =
                    supported || (OverOutline(rows[k].Footprint, at) && below > -Sunk && below < Proud);
            }
            unsupported += supported ? 0 : 1;
        }
        EXPECT_EQ(unsupported, 0) << "bumper " << i << " on Bldg" << building << " reaches " << farthest
                                  << " past its roof's edge";
    }
}

TEST(Scene56, ABallThatMissesBldg10sKickRestsByItsBumperAndThreePressesPutItBackOnBldg12) {
    Scene56Run run("Scene5");
    Ref<LevelCreatorScrForScene5> builder = run.world.FindObjectOfType<LevelCreatorScrForScene5>();
    run.Frames(350);
    const Scene56Track& track = builder->Track;
    Ref<MainBallCheckPointScr> ball = run.world.FindObjectOfType<MainBallCheckPointScr>();
    ASSERT_TRUE(ball);
    // The ball arrives as the route brings it (taken from a played route): off Bldg12 into Bldg5's
    // bar on Bldg10, then rolling west along the bar and across the bumper, with the spin it
    // brings from the turn. No press comes.
    for (SceneObject* object : run.world.AllObjects()) {
        if (object->name() == "CheckPoint" &&
            OverOutline(Scene56::Buildings()[12].Footprint, object->position())) {
            ball->LastCheckPoint = object->ref();
        }
    }
    ASSERT_TRUE(ball->LastCheckPoint);
    const Vec3 checkPoint = ball->LastCheckPoint->position();
    Ref<Rigidbody> body = ball->object().GetComponent<Rigidbody>();
    ball->object().SetPosition({58.15519f, 6.32203f, 34.13f});
    body->SetVelocity({-1.43825f, -0.2876f, 0.0f});
    body->SetAngularVelocity({5.41859f, 3.86997f, -3.15306f});
    run.Frames(300);
    const Vec3 bumper = track.Bumpers[1]->BumperGO->position();
    const Vec3 stopped = ball->object().position();
    EXPECT_LT(Vec3::Distance(stopped, bumper), 0.35f) << "the ball stops beside the bumper";
    // It stays put, so that the stuck-ball rescue can take it.
    run.Frames(600);
    EXPECT_LT(Vec3::Distance(ball->object().position(), stopped), 0.005f);
    for (int press = 0; press < MainBallScrForDeathDetection::RescuePresses; ++press) {
        run.PressKey();
        run.Frames(6);
        run.ReleaseKey();
        run.Frames(20);
    }
    EXPECT_LT(Vec3::Distance(ball->object().position(), checkPoint), 0.4f) << "put back on Bldg12";
    EXPECT_EQ(run.world.stats().deaths, 0);
}

TEST(Scene56, BothScenesBuildTheSameObjectsInTheSamePlaces) {
    // Compared in the frame of "DONE", before the balls move; one world at a time.
    const auto built = [](const std::string& scene) {
        Scene56Run run(scene);
        run.Frames(310);
        return run.Objects();
    };
    const auto a = built("Scene5");
    const auto b = built("Scene6");
    ASSERT_EQ(a.size(), b.size());
    ASSERT_GT(a.size(), 500u);
    int differ = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        differ += a[i].first == b[i].first && (a[i].second - b[i].second).magnitude() < 1e-6f ? 0 : 1;
    }
    EXPECT_EQ(differ, 0);
}

} // namespace
} // namespace tw::test
