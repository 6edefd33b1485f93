// The scene-3 builder run as the engine runs it: its schedule of build steps behind the loading
// text, and the course it leaves: its counts, its tracks and pipes ending on their targets, its
// roof connections on their edges, and finite meshes throughout.

#include "ballcourse/levels/LevelCreatorScrForScene3.h"
#include "engine/core/Log.h"
#include "engine/core/MeshFilter.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"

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

class Scene3Builder : public ::testing::Test, public FrameDriver {
protected:
    World world{QuietServices()};
    World& driven() override { return world; }
    PhysicsWorld physics{world};
    Ref<SceneObject> textObject;
    Ref<Text> text;
    Ref<LevelCreatorScrForScene3> builder;

    Scene3Builder() {
        textObject = SceneObject::Create("LoadingText");
        text = textObject->AddComponent<Text>();
        text->SetText("initial");
        auto holder = SceneObject::Create("LevelCreator");
        builder = holder->AddComponent<LevelCreatorScrForScene3>();
        builder->LoadingText = text;
    }

    int Roofs() const {
        int roofs = 0;
        for (const auto& filter : world.FindObjectsOfType<MeshFilter>()) {
            roofs += filter->object().name() == "CutMesh" ? 1 : 0;
        }
        return roofs;
    }
};

// The first frame builds nothing; steps 0 to 36 run in frames 2 to 38 behind the cycling text;
// frame 40 shows "DONE" and releases time; frame 50 hides the text and the builder.
TEST_F(Scene3Builder, BuildsOneStepAFrameThenReleasesTimeAndHides) {
    const char* cycle[] = {"LOADING.", "LOADING..", "LOADING..."};
    for (int frame = 1; frame <= 55; ++frame) {
        Frames(1);
        SCOPED_TRACE("frame " + std::to_string(frame));
        const int s = frame - 2;
        if (frame == 1) {
            EXPECT_EQ(text->text(), "initial");
            EXPECT_EQ(builder->Bldg[0], nullptr);
        } else if (s <= LevelCreatorScrForScene3::LastBuildStep) {
            EXPECT_EQ(text->text(), cycle[s % 3]);
        } else if (frame == 39) {
            EXPECT_EQ(text->text(), cycle[LevelCreatorScrForScene3::LastBuildStep % 3])
                << "frame 39 does nothing";
        } else if (frame < 50) {
            EXPECT_EQ(text->text(), "DONE");
        }
        if (frame < 40) {
            EXPECT_EQ(world.time().timeScale, 0.0f) << "time stays frozen while the course grows";
        } else {
            EXPECT_EQ(world.time().timeScale, 0.75f);
            EXPECT_EQ(world.time().fixedDeltaTime, 0.003f);
        }
        EXPECT_EQ(textObject->activeSelf(), frame < 50);
        EXPECT_EQ(builder->object().activeSelf(), frame < 50);
        if (frame == 2) {
            EXPECT_NE(builder->Bldg[5], nullptr) << "step 0 prepares the first six buildings";
            EXPECT_EQ(builder->Bldg[6], nullptr);
        }
        if (frame == 37 || frame == 38) {
            EXPECT_EQ(Roofs(), frame == 37 ? 11 : 12) << "the last step, in frame 38, builds Bldg11";
        }
    }
    EXPECT_EQ(builder->counter, 50) << "the counter stops with the builder";
}

// The course it leaves: twelve buildings, fourteen walled tracks (three covered, with walls 0.3
// high), three pipes, every track ending on its target pose, every roof connection on an edge of
// its building's footprint and on its roof plane, and not one vertex that is not a number.
TEST_F(Scene3Builder, LeavesTheWholeCourseWellFormed) {
    Frames(40);
    for (const auto& filter : world.FindObjectsOfType<MeshFilter>()) {
        for (const Vec3 v : filter->mesh()->vertices()) {
            ASSERT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z))
                << filter->object().name();
        }
    }
    EXPECT_EQ(Roofs(), Scene3::BuildingCount);
    ASSERT_EQ(builder->Tracks.size(), 14u);
    ASSERT_EQ(builder->Pipes.size(), 3u);
    int covered = 0;
    for (const auto& track : builder->Tracks) {
        ASSERT_FALSE(track->PathPDRs.empty());
        EXPECT_LT(Vec3::Distance(track->PathPDRs.back()->Position, track->EPosDirR->Position), 1e-3f);
        EXPECT_LT(Vec3::Distance(track->PathPDRs.front()->Position, track->SPosDirR->Position), 1e-3f);
        EXPECT_LT(TrackPlanMiss(*track), PlanTolerance) << "the planned centre line ends on the target";
        if (track->CoverGO) {
            ++covered;
            EXPECT_FLOAT_EQ(track->WallHt, 0.3f);
        }
    }
    EXPECT_EQ(covered, 3);
    EXPECT_TRUE(builder->ExtudedPathCls44->CoverGO && builder->ExtudedPathCls42->CoverGO &&
                builder->ExtudedPathCls15->CoverGO);
    for (const auto& pipe : builder->Pipes) {
        ASSERT_NE(pipe->PiP, nullptr);
        const std::vector<Vec3> rings = PipeRingCentres(*pipe->PiP);
        ASSERT_GE(rings.size(), 3u);
        EXPECT_LT(Vec3::Distance(rings.front(), pipe->InPDR->Position), 1e-3f);
        EXPECT_LT(Vec3::Distance(rings.back(), pipe->OutPDR->Position), 1e-3f);
        EXPECT_LT(PipePlanMiss(*pipe->PiP), PlanTolerance) << "the pipe leaves and arrives along its poses";
    }

    struct Connection {
        const char* name;
        PosDirRotRef pose;
        int building;
    };
    const Connection connections[] = {{"BldgOut6", builder->BldgOut6, 4},
                                      {"BldgOut53", builder->BldgOut53, 11},
                                      {"BldgIn54", builder->BldgIn54, 11},
                                      {"BldgIn7", builder->BldgIn7, 4},
                                      {"BldgIn12", builder->BldgIn12, 11}};
    for (const Connection& c : connections) {
        const auto& building = *builder->Bldg[static_cast<std::size_t>(c.building)];
        const Vec3 at = c.pose->Position;
        EXPECT_NEAR(building.GetVertProjectionAtTop(at).y, at.y, 1e-3f) << c.name << " lies on its roof";
        const auto& outline = Scene3::Buildings[static_cast<std::size_t>(c.building)].Footprint;
        float nearest = 1e9f;
        for (std::size_t i = 0; i < outline.size(); ++i) {
            const Vec3 a = outline[i];
            const Vec3 b = outline[(i + 1) % outline.size()];
            const Vec3 flat(at.x, 0.0f, at.z);
            const float t = std::clamp(Vec3::Dot(flat - a, b - a) / Vec3::Dot(b - a, b - a), 0.0f, 1.0f);
            nearest = std::min(nearest, Vec3::Distance(flat, a + (b - a) * t));
        }
        EXPECT_LT(nearest, 0.005f) << c.name << " lies on an edge of its footprint";
    }
}

// The two checks above catch plans that miss, where the samples alone do not. A second arc cut
// short (as one above a half turn would be) leaves the track's plan ending beside its exit while
// its last sample still lies on it; a pipe whose S-bend is too tight for its turning radius finds
// no plan and runs straight across.
TEST_F(Scene3Builder, PlanChecksCatchAPlanThatMisses) {
    const auto pose = [](Vec3 at, Vec3 heading) {
        auto p = MakePosDirRot();
        p->Position = at;
        p->Direction = heading;
        return p;
    };
    ExtudedPathCls track;
    track.SetAllVariables(0.08f, 0.15f, pose({0, 0, 0}, {1, 0, 0}), pose({0.1f, 0, 1.0f}, {-1, 0, 0}), 0.04f,
                          "PathFloorMat2", "Clear Plastic", 0.03f, false, false, false, false);
    ASSERT_TRUE(track.AnalyzeAndSetPathV2());
    EXPECT_LT(TrackPlanMiss(track), PlanTolerance);
    track.PLCirc2.PathAngle -= 0.3f;
    EXPECT_LT(Vec3::Distance(track.PathPDRs.back()->Position, track.EPosDirR->Position), 1e-3f)
        << "the last sample lies on the exit all the same";
    EXPECT_GT(TrackPlanMiss(track), PlanTolerance);

    PipeOPH tight;
    tight.Define(pose({0, 0, 0}, {1, 0, 0}), pose({0.1f, 0, 0.1f}, {1, 0, 0}), 0.075f, 0.1f, true, true,
                 true);
    EXPECT_GT(PipePlanMiss(*tight.PiP), PlanTolerance);
    PipeOPH planned;
    planned.Define(pose({0, 0, 0}, {1, 0, 0}), pose({1.5f, 0.3f, 1.0f}, {0, 0, 1}), 0.075f, 0.1f, true, true,
                   true);
    EXPECT_LT(PipePlanMiss(*planned.PiP), PlanTolerance);
}

} // namespace
} // namespace tw::test
