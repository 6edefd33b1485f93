// The random level as the scene builds it: the frame in which play begins, the first obstacle,
// the checkpoints and camera markers the walk lays, where the walk turns and which way it leaves a
// box choice, the main path and a seed's one layout; and the buildings beside the main path.

#include "ballcourse/levels/RandomLevelCreator.h"
#include "ballcourse/pieces/BuildingCreator.h"
#include "ballcourse/pieces/ChoiceUnits.h"
#include "content/Scenes.h"
#include "engine/core/Log.h"
#include "engine/core/MeshFilter.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"

#include "tests/support/FrameDriver.h"
#include "tests/support/TrackPlans.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace tw::test {
namespace {

struct BuiltLevel {
    int releaseFrame = 0;
    std::int64_t nodes = 0;
    std::int32_t mainPathPoints = 0;
    std::vector<Vec3> mainPath;
    std::vector<std::int32_t> types;
    int checkPoints = 0;
    int markers = 0;
    int errors = 0;
    Vec3 firstEntry;
    Vec3 finish;
    Vec3 firstCheckPoint; // the first one the builder lays, not the scene's template
    std::shared_ptr<const ObsListRLC> list;
};

// One node as the walk built it, read in the frame that built it.
struct WalkStep {
    std::int64_t id = -1;
    std::int32_t typeBefore = -1; // -1 for the first node
    std::int32_t type = 0;
    bool turned = false; // the main path gained a point in front of this node
    Vec3 turnPoint;      // that point
    bool marked = false; // a camera-offset marker was made in front of it
    Vec3 markerAt;       // where
    Vec3 mainDir;        // the main direction the node was built along
    PosDirRot entry;     // the entry pose handed to it, after any turn
};

class RandomLevelScene : public FrameDriver {
public:
    explicit RandomLevelScene(std::uint64_t seed) : world(Services(seed)) {
        RegisterScenes(world);
        world.LoadScene("RandomLevel");
    }

    BuiltLevel Build() {
        BuiltLevel built;
        Frames(1);
        Ref<RandomLevelCreator> driver = world.FindObjectOfType<RandomLevelCreator>();
        for (int frame = 2; frame < 400 && driver->object().activeSelf(); ++frame) {
            EXPECT_EQ(world.time().timeScale, 0.0f) << "frame " << frame;
            Frames(1);
            built.releaseFrame = frame;
        }
        EXPECT_EQ(world.time().timeScale, RandomLevelCreator::ReleasedTimeScale);
        built.list = driver->Olist;
        const ObsListRLC& list = *driver->Olist;
        built.nodes = list.NoOfItems;
        built.mainPathPoints = list.NoOfMPV3;
        built.mainPath.assign(list.MainPathV3.begin(), list.MainPathV3.begin() + list.NoOfMPV3);
        for (std::int64_t id = list.FirstObsNo; id != -1; id = list.Node(id).OutConn.at(0).ObsNoConn) {
            built.types.push_back(list.Node(id).ObsType);
        }
        built.firstEntry = list.Node(list.FirstObsNo).InConn.at(0).RealPDR->Position;
        built.finish = driver->FinishCheckPoint->position();
        bool laid = false;
        for (SceneObject* object : world.AllObjects()) {
            if (object->name() == "CheckPoint") {
                ++built.checkPoints;
                if (!laid && object != driver->CheckPtGO.get()) {
                    built.firstCheckPoint = object->position();
                    laid = true;
                }
            }
            built.markers += object->name() == "CameraZone" ? 1 : 0;
        }
        built.errors = world.errorCount();
        return built;
    }

    // Runs the driver frame by frame until its obstacle walk has ended, before any building.
    std::vector<WalkStep> Walk() {
        Frames(1);
        const ObsListRLC& list = *world.FindObjectOfType<RandomLevelCreator>()->Olist;
        std::vector<WalkStep> steps;
        std::int64_t before = -1;
        std::int64_t next = list.FirstObsNo;
        for (int frame = 2; frame < 100 && next != -1; ++frame) {
            const std::int32_t points = list.NoOfMPV3;
            const SceneObject* marker = list.GoVForCam.get();
            Frames(1);
            if (!list.Node(next).IsAlreadyCreated) {
                continue;
            }
            WalkStep step{.id = next, .type = list.Node(next).ObsType, .mainDir = list.PathMainDir};
            step.entry = before == -1 ? *list.FirstPDR : *list.PassThisPDR;
            if (before != -1) {
                step.typeBefore = list.Node(before).ObsType;
                step.turned = list.NoOfMPV3 > points;
                step.turnPoint = list.MainPathV3.at(static_cast<std::size_t>(list.NoOfMPV3 - 1));
                step.marked = list.GoVForCam.get() != marker;
                step.markerAt = step.marked ? list.GoVForCam->position() : Vec3();
            }
            steps.push_back(step);
            before = next;
            next = list.Node(next).OutConn.at(0).ObsNoConn;
        }
        EXPECT_EQ(next, -1) << "the walk built the whole chain";
        return steps;
    }

    World world;

private:
    static WorldServices Services(std::uint64_t seed) {
        WorldServices services;
        services.random = std::make_unique<Random>(seed);
        services.log = std::make_unique<Log>();
        services.log->SetEcho(false);
        return services;
    }
    World& driven() override { return world; }
    PhysicsWorld physics{world};
};

TEST(RandomLevel, EachSeedBuildsItsChainReleasesInFrameNPlusNPlus10AndMarksEveryEntryAndTurn) {
    // Seeds 1 and 2 start with an angled bumper, 3, 7 and 11 with a side-bump ramp, 24 with a
    // bumper with stop.
    for (std::uint64_t seed : {1u, 2u, 3u, 7u, 11u, 24u}) {
        SCOPED_TRACE(seed);
        RandomLevelScene scene(seed);
        const BuiltLevel level = scene.Build();
        EXPECT_EQ(level.errors, 0);
        EXPECT_GE(level.nodes, 27);
        EXPECT_LE(level.nodes, 41);
        EXPECT_EQ(level.releaseFrame, level.nodes + level.mainPathPoints + 10);
        EXPECT_TRUE(level.firstEntry == Vec3(30.0f, 10.0f, 30.0f));
        ASSERT_FALSE(level.mainPath.empty());
        EXPECT_TRUE(level.mainPath.front() == Vec3(30.0f, 10.0f, 30.0f));
        EXPECT_TRUE(level.mainPath.back() == level.finish) << "the finish closes the main path";
        // The first checkpoint stands 0.08 along the first entry, 0.05 up; a side-bump ramp's entry
        // lies at the end of its turning track, 0.3 on, 0.3 aside towards +z and 0.06 down.
        const Vec3 firstCheckPoint = level.types.front() == RLCType::SideBumpRamp
                                         ? Vec3(30.3f, 9.99f, 30.38f)
                                         : Vec3(30.08f, 10.05f, 30.0f);
        EXPECT_LT(Vec3::Distance(level.firstCheckPoint, firstCheckPoint), 1e-4f);
        // One checkpoint per node but the spikes and the shafts, beside the shell's own first one.
        int marked = 0;
        for (std::int32_t type : level.types) {
            marked += type == RLCType::SyncSpikes || type == RLCType::FallCatcher ? 0 : 1;
        }
        EXPECT_EQ(level.checkPoints, marked + 1);
        // One marker per turn, beside the template: every main-path point but the start and the
        // finish is a turn.
        EXPECT_EQ(level.markers, level.mainPathPoints - 2 + 1);
    }
}

// Over many seeds, read node by node as the walk builds them: every node starts at the exit of the
// one before it, or a turn starting there leads to its entry; a turn has its marker at its start,
// never follows a bumper with stop or an angled bumper and never precedes spikes; and a box choice
// hands on the exit that keeps the main direction: its far end on some runs, its start end on
// others.
TEST(RandomLevel, OverManySeedsTheWalkTurnsOnlyWhereAllowedAndLeavesBoxChoicesAlongTheMainDirection) {
    int turns = 0;
    int farEnds = 0;
    int startEnds = 0;
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        SCOPED_TRACE(seed);
        RandomLevelScene scene(seed);
        const std::vector<WalkStep> steps = scene.Walk();
        ASSERT_EQ(scene.world.errorCount(), 0);
        const ObsListRLC& list = *scene.world.FindObjectOfType<RandomLevelCreator>()->Olist;
        for (std::size_t k = 1; k < steps.size(); ++k) {
            const WalkStep& step = steps[k];
            const PosDirRot& exit = *list.Node(steps[k - 1].id).OutConn.at(0).RealPDR;
            ASSERT_EQ(step.marked, step.turned) << "node " << k;
            if (step.turned) {
                ++turns;
                EXPECT_TRUE(step.typeBefore != RLCType::BumperWithStop &&
                            step.typeBefore != RLCType::AngledBumper)
                    << "a turn after type " << step.typeBefore << " at node " << k;
                EXPECT_NE(step.type, RLCType::SyncSpikes) << "a turn before spikes at node " << k;
                EXPECT_TRUE(step.turnPoint == exit.Position) << "node " << k;
                EXPECT_TRUE(step.markerAt == exit.Position) << "node " << k;
            } else {
                EXPECT_TRUE(step.entry.Position == exit.Position && step.entry.Direction == exit.Direction)
                    << "node " << k << " does not start at the exit before it";
            }
        }
        for (const WalkStep& step : steps) {
            if (step.type != RLCType::BoxSideChoice) {
                continue;
            }
            const auto& choice = static_cast<const BoxSideChoice&>(*list.Node(step.id).OPH);
            const PosDirRotRef& taken = list.Node(step.id).OutConn.at(0).RealPDR;
            ASSERT_TRUE(taken == choice.OutPDR || taken == choice.OutPDR2);
            const PosDirRotRef& left = taken == choice.OutPDR ? choice.OutPDR2 : choice.OutPDR;
            auto along = [&](const PosDirRot& exit) {
                return Vec3::Dot(Vec3(exit.Direction.x, 0.0f, exit.Direction.z).normalized(), step.mainDir);
            };
            EXPECT_GT(along(*taken), 0.99f) << "the box choice's exit taken leaves the main direction";
            EXPECT_LT(along(*left), -0.99f);
            ++(taken == choice.OutPDR ? farEnds : startEnds);
        }
    }
    EXPECT_GT(turns, 200) << "the walk turns";
    EXPECT_GT(farEnds, 100);
    EXPECT_GT(startEnds, 100);
}

TEST(RandomLevel, OneSeedOneLayout) {
    // One world at a time: the pieces draw from the running world's generator.
    auto build = [] {
        RandomLevelScene scene(5);
        return scene.Build();
    };
    const BuiltLevel a = build();
    const BuiltLevel b = build();
    EXPECT_EQ(a.types, b.types);
    ASSERT_EQ(a.mainPath.size(), b.mainPath.size());
    for (std::size_t k = 0; k < a.mainPath.size(); ++k) {
        EXPECT_TRUE(a.mainPath[k] == b.mainPath[k]);
    }
    EXPECT_EQ(a.finish.x, b.finish.x);
}

// Over several seeds, every walled track the walk lays (at its turns and into the side-bump ramps
// and box choices) has a plan that ends on its target, and no mesh holds a vertex that is not a
// number.
TEST(RandomLevel, EveryTrackPlanEndsOnItsTargetAndEveryVertexIsANumber) {
    std::size_t tracks = 0;
    for (std::uint64_t seed : {1u, 2u, 3u, 7u, 11u, 24u}) {
        SCOPED_TRACE(seed);
        RandomLevelScene scene(seed);
        const ObsListRLC& list = *scene.Build().list;
        for (const auto& track : list.Tracks) {
            ASSERT_FALSE(track->PathPDRs.empty());
            EXPECT_LT(Vec3::Distance(track->PathPDRs.back()->Position, track->EPosDirR->Position), 1e-3f);
            EXPECT_LT(TrackPlanMiss(*track), PlanTolerance) << "track " << &track - list.Tracks.data();
        }
        tracks += list.Tracks.size();
        for (const auto& filter : scene.world.FindObjectsOfType<MeshFilter>()) {
            for (const Vec3 v : filter->mesh()->vertices()) {
                ASSERT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z))
                    << filter->object().name();
            }
        }
    }
    EXPECT_GT(tracks, 12u) << "the seeds lay turns and turning tracks";
}

// A main path whose first segment runs along z: its building takes the form without a segment
// before it, rather than reading a point before the start.
TEST(RandomLevel, AFirstSegmentAlongZGetsItsBuildingWithoutAPointBeforeTheStart) {
    RandomLevelScene scene(3);
    Random random(3);
    ObsListRLC list(200, random);
    list.AllBldgsCreated = false;
    const Vec3 P(30.0f, 10.0f, 30.0f);
    const Vec3 Q(30.5f, 9.0f, 26.0f);
    list.MainPathV3[0] = P;
    list.MainPathV3[1] = Q;
    list.NoOfMPV3 = 2;
    ASSERT_NO_THROW(list.CreateBuildingsForUpdate());
    ASSERT_TRUE(list.Bldg0);
    const std::vector<Vec3>& footprint = *list.Bldg0Footprint;
    EXPECT_TRUE(footprint[0] == Vec3(Q.x + 2.0f, Q.y, Q.z - 1.5f)) << "no point follows: end offset -1.5";
    EXPECT_TRUE(footprint[1] == Vec3(P.x + 1.5f, P.y, P.z - 1.0f));
    EXPECT_FLOAT_EQ(list.Bldg0->TopSlope, 0.1f);
    EXPECT_FLOAT_EQ(list.Bldg0->BottomLevel, Q.y - 7.0f);
    EXPECT_FALSE(list.AllBldgsCreated);
    list.CreateBuildingsForUpdate();
    EXPECT_TRUE(list.AllBldgsCreated);
    EXPECT_EQ(scene.world.errorCount(), 0);
}

// A z segment shorter than 5 before a turn towards +x gets no building; one of 5 does.
TEST(RandomLevel, AShortZSegmentBeforeATurnTowardsPlusXIsLeftEmpty) {
    for (float length : {4.9f, 5.0f}) {
        RandomLevelScene scene(4);
        Random random(4);
        ObsListRLC list(200, random);
        list.MainPathV3[0] = Vec3(30.0f, 10.0f, 30.0f);
        list.MainPathV3[1] = Vec3(36.0f, 9.0f, 30.0f);
        list.MainPathV3[2] = Vec3(36.0f, 8.5f, 30.0f - length);
        list.MainPathV3[3] = Vec3(40.0f, 8.0f, 30.0f - length);
        list.NoOfMPV3 = 4;
        list.BCCUrrPt = 1;
        list.CreateBuildingsForUpdate();
        EXPECT_EQ(list.Bldg0 != nullptr, length >= 5.0f) << length;
        if (list.Bldg0) {
            EXPECT_FLOAT_EQ((*list.Bldg0Footprint)[0].z, 30.0f - length + 3.0f) << "end offset 3";
        }
    }
}

// A building beside a run along +x keeps 0.8 from the path's line, 0.685 from the walls of a track
// on it. A piece of its own run that reaches 0.5 aside moves it by the 0.185 it lacks; the same
// piece on another run (another height, say) moves nothing.
TEST(RandomLevel, ABuildingMovesOnlyAsFarAsItsOwnRunsPiecesNeed) {
    for (const std::int32_t run : {1, 2}) {
        SCOPED_TRACE(run);
        RandomLevelScene scene(6);
        Random random(6);
        ObsListRLC list(200, random);
        list.AllBldgsCreated = false;
        list.MainPathV3[0] = Vec3(30.0f, 10.0f, 30.0f);
        list.MainPathV3[1] = Vec3(36.0f, 9.0f, 30.0f);
        list.NoOfMPV3 = 2;
        list.RunPieces.at(static_cast<std::size_t>(run)).push_back({33.0f, 33.3f, 29.8f, 30.5f});
        list.CreateBuildingsForUpdate();
        ASSERT_TRUE(list.Bldg0);
        EXPECT_NEAR((*list.Bldg0Footprint)[0].z, run == 1 ? 31.185f : 31.0f, 1e-5f);
        EXPECT_NEAR((*list.Bldg0Footprint)[1].z, run == 1 ? 31.185f : 31.0f, 1e-5f);
    }
}

// The track wanders off the main path's line, towards the buildings too (a side-bump ramp carries
// it 0.375 aside); the buildings beside it move away as far as its own pieces need, so that no
// column stands in the track. Seed 25 starts with a side-bump ramp whose catcher's chute ran into
// a column 0.4 outside its building, and the ball stopped there; on seed 35 a box choice stands
// beside a segment that runs 3.3 aside over its length.
TEST(RandomLevel, NoBuildingColumnStandsInTheTrack) {
    for (std::uint64_t seed : {25u, 35u, 2u}) {
        SCOPED_TRACE(seed);
        RandomLevelScene scene(seed);
        scene.Build();
        Ref<RandomLevelCreator> driver;
        std::vector<Vec3> track;
        for (SceneObject* object : scene.world.AllObjects()) {
            if (const auto creator = object->GetComponent<RandomLevelCreator>()) {
                driver = creator;
            }
        }
        ASSERT_TRUE(driver);
        const ObsListRLC& list = *driver->Olist;
        for (std::int64_t id = list.FirstObsNo; id != -1; id = list.Node(id).OutConn.at(0).ObsNoConn) {
            for (const auto& pose :
                 {list.Node(id).InConn.at(0).RealPDR, list.Node(id).OutConn.at(0).RealPDR}) {
                track.push_back(pose->Position + Vec3(0.0f, 0.05f, 0.0f));
            }
        }
        for (SceneObject* object : scene.world.AllObjects()) {
            const std::string& name = object->name();
            if (name.rfind("Column ", 0) != 0 && name.rfind("FloorGO. i:", 0) != 0 &&
                name.rfind("Col to To ", 0) != 0) {
                continue;
            }
            const Bounds box = object->GetComponent<MeshFilter>()->mesh()->bounds();
            for (const Vec3 p : track) {
                // The lane's half-width and wall beside the pose, and the ball above it.
                constexpr float Lane = 0.115f;
                const bool inside = p.x > box.Min().x - Lane && p.x < box.Max().x + Lane &&
                                    p.y > box.Min().y && p.y < box.Max().y && p.z > box.Min().z - Lane &&
                                    p.z < box.Max().z + Lane;
                EXPECT_FALSE(inside) << name << " at the track pose (" << p.x << ", " << p.y << ", " << p.z
                                     << ")";
            }
        }
    }
}

} // namespace
} // namespace tw::test
