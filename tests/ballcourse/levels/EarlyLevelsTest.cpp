// The three early scripted levels run as the engine runs them: their schedules (which build while
// time runs, which freeze it, what "DONE" and the hide change), and the courses they leave: no
// error, no vertex that is not a number, every track ending on its target and every pipe built.

#include "ballcourse/levels/EarlyLevel1.h"
#include "ballcourse/levels/EarlyLevel2.h"
#include "ballcourse/levels/EarlyLevel3.h"
#include "ballcourse/levels/EarlyLevelSteps.h"
#include "content/Scenes.h"
#include "engine/core/Log.h"
#include "engine/core/MeshFilter.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"

#include "tests/ballcourse/levels/RoofChecks.h"
#include "tests/support/FrameDriver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace tw::test {
namespace {

// A world with one early level builder and its loading text.
template <class Builder> class EarlyLevel : public FrameDriver {
public:
    EarlyLevel() {
        RegisterScenes(world);
        world.time().fixedDeltaTime = SceneStep;
        textObject = SceneObject::Create("LoadingText");
        text = textObject->AddComponent<Text>();
        text->SetText("initial");
        builder = SceneObject::Create("LevelCreator")->AddComponent<Builder>();
        builder->LoadingText = text;
    }
    // The physics step the scene set, kept by the levels that build while time runs.
    static constexpr float SceneStep = 0.005f;

    World world{QuietServices()};
    World& driven() override { return world; }
    PhysicsWorld physics{world};
    Ref<SceneObject> textObject;
    Ref<Text> text;
    Ref<Builder> builder;
};

std::string Text(Vec3 v) {
    return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
}

// Every track whose samples do not run from its start pose to its end pose, with both poses.
template <class Path> std::string TrackEnds(const std::vector<std::shared_ptr<Path>>& tracks) {
    std::string faults;
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        const Path& track = *tracks[i];
        const PosDirRot& a = *track.SPosDirR;
        const PosDirRot& b = *track.EPosDirR;
        const bool reaches = !track.PathPDRs.empty() &&
                             Vec3::Distance(track.PathPDRs.front()->Position, a.Position) < 1e-3f &&
                             Vec3::Distance(track.PathPDRs.back()->Position, b.Position) < 1e-3f;
        if (!reaches) {
            faults += "track " + std::to_string(i) + " from " + Text(a.Position) + " heading " +
                      Text(a.Direction) + " to " + Text(b.Position) + " heading " + Text(b.Direction) +
                      " misses its end\n";
        }
    }
    return faults;
}

void ExpectWellFormed(World& world) {
    EXPECT_EQ(world.errorCount(), 0);
    std::string errors;
    for (const LogLine& line : world.log().lines()) {
        errors += line.level == LogLevel::Error ? line.text + "\n" : "";
    }
    EXPECT_EQ(errors, "");
    for (const auto& filter : world.FindObjectsOfType<MeshFilter>()) {
        for (const Vec3 v : filter->mesh()->vertices()) {
            ASSERT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z))
                << filter->object().name();
        }
    }
}

const char* const Cycle[] = {"LOADING.", "LOADING..", "LOADING..."};

// Level 1 builds while time runs: steps at c = 0 and every tenth frame from c = 9 behind the cycling
// text; three "DONE" steps stack three bumpers at the end and change no time setting; at c = 249
// the text goes and the builder stays active.
class EarlyLevel1 : public ::testing::Test, public EarlyLevel<TestScrForObjCreation> {};

TEST_F(EarlyLevel1, BuildsWhileTimeRunsAndStaysActive) {
    for (int frame = 1; frame <= 260; ++frame) {
        Frames(1);
        SCOPED_TRACE("frame " + std::to_string(frame));
        const int c = frame - 1;
        EXPECT_EQ(world.time().timeScale, 0.75f);
        EXPECT_EQ(world.time().fixedDeltaTime, 0.003f);
        if (c == 0) {
            EXPECT_EQ(text->text(), "LOADING.");
            EXPECT_NE(builder->StartPP, nullptr);
        } else if (c < 9) {
            EXPECT_EQ(builder->SlopeV2, 0.0f) << "c = 1 to 8 build nothing";
        } else if (c <= 159 && (c + 1) % 10 == 0) {
            EXPECT_EQ(text->text(), Cycle[((c + 1) / 10) % 3]);
        } else if (c >= 169 && c < 249) {
            EXPECT_EQ(text->text(), "DONE");
        }
        if (c == 168 || c == 169 || c == 189) {
            EXPECT_EQ(builder->EndBumpers.size(), c == 168 ? 0u : c == 169 ? 1u : 3u);
        }
        EXPECT_EQ(textObject->activeSelf(), c < 249);
        EXPECT_TRUE(builder->object().activeSelf());
    }
    ASSERT_EQ(builder->EndBumpers.size(), 3u);
    for (const auto& bumper : builder->EndBumpers) {
        EXPECT_EQ(bumper->InPDR->Position, builder->PPEnd2->OutPDR->Position)
            << "all three stand at one pose";
    }
    ExpectWellFormed(world);
    // Step 49 moved BOPS's entry pose object after the track of step 9 was built to it; the track
    // stays where it was built. Every other track ends on its end pose.
    const std::shared_ptr<ObstPathCls> intoBOPS = builder->Tracks.at(2);
    EXPECT_LT(Vec3::Distance(intoBOPS->PathPDRs.back()->Position,
                             builder->FS->OutPDR->Position + Vec3(0.3f, -0.1f, 0.0f)),
              1e-3f);
    EXPECT_GT(Vec3::Distance(intoBOPS->EPosDirR->Position, intoBOPS->PathPDRs.back()->Position), 0.1f);
    auto others = builder->Tracks;
    others.erase(others.begin() + 2);
    EXPECT_EQ(TrackEnds(others), "");
}

// The three clear plates stand beside their bumpers with stop, their 0.3 side along the stated
// horizontal axis: the first return route's frame forward (step 29), across the spike run before
// the fifth box (step 119) and the fourth box's exit frame forward (step 129). The heading comes
// in radians and the engine's turn takes degrees, so a unit slip shows here as a skewed plate.
TEST_F(EarlyLevel1, GlassPlatesLieAlongTheirAxes) {
    Frames(160);
    std::vector<SceneObject*> plates;
    for (SceneObject* object : world.AllObjects()) {
        if (object->name() == "Cube" && object->localScale() == Vec3(0.3f, 1.0f, 0.02f)) {
            plates.push_back(object);
        }
    }
    ASSERT_EQ(plates.size(), 3u);
    const Vec3 axes[] = {FrameOf(*builder->PPGoingBack1->OutPDR).XX, builder->AxV.ZZ,
                         FrameOf(*builder->M2HB->OutPDR).XX};
    for (std::size_t i = 0; i < plates.size(); ++i) {
        SCOPED_TRACE("plate " + std::to_string(i));
        EXPECT_LT(Vec3::Distance(plates[i]->right(), axes[i]), 1e-3f)
            << Text(plates[i]->right()) << " against " << Text(axes[i]);
        EXPECT_NEAR(plates[i]->up().y, 1.0f, 1e-4f);
        const auto renderer = plates[i]->GetComponent<MeshRenderer>();
        ASSERT_TRUE(renderer);
        EXPECT_EQ(renderer->sharedMaterial(), world.resources().Load<Material>("Materials/Clear Plastic"));
    }
}

// Step 9's sliding box reserves the bumper's exit first, low, 2.5 box lengths along and on the
// side away from the box's side axis, then the wall catcher's, high, 3.5 lengths along and on that
// side; defining the catcher moves its reserved pose 0.07 further along its heading and, as the
// raised catcher does with the pose it is handed, lifts it by half its 0.3 door plus 0.25.
TEST_F(EarlyLevel1, FirstBoxPlacesItsChildrenByDiscLocAndSide) {
    Frames(10);
    const auto box = std::dynamic_pointer_cast<HorizontalBoxNoWall>(builder->BV3->FromOPHRef);
    ASSERT_TRUE(box);
    EXPECT_EQ(builder->WMCV2->FromOPHRef, box);
    EXPECT_EQ(builder->BV3->ConnectionNo, 0);
    EXPECT_EQ(builder->WMCV2->ConnectionNo, 1);
    const Vec3 heading = box->PD.Direction.normalized();
    AxisCls frame;
    frame.Define(heading);
    struct Expected {
        int index;
        float along; // box lengths of 0.15
        float side;  // along the frame's ZZ
        float above; // over the box's bottom level, less the climb along the box
    };
    const Expected cases[] = {{0, 2.5f, -0.075f, -0.2f}, {1, 3.5f, 0.075f + 0.07f, 0.25f + 0.4f}};
    for (const Expected& e : cases) {
        SCOPED_TRACE("exit " + std::to_string(e.index));
        const PosDirRot& exit = *box->ExitPrefs.PDRs.at(static_cast<std::size_t>(e.index));
        const Vec3 d = exit.Position - box->PD.Position;
        const float g = e.along * 0.15f;
        EXPECT_NEAR(Vec3::Dot(Vec3(d.x, 0.0f, d.z), Vec3(heading.x, 0.0f, heading.z).normalized()),
                    g * Vec3(heading.x, 0.0f, heading.z).magnitude(), 2e-3f);
        EXPECT_NEAR(Vec3::Dot(d, frame.ZZ), e.side, 2e-3f);
        EXPECT_NEAR(exit.Position.y, box->BottomLV + g * heading.y + e.above, 2e-3f);
    }
}

// Level 2 sets time running at start, builds the whole course in its first frame and keeps the
// scene's physics step until "DONE" at c = 189; at c = 249 the text and the builder go.
class EarlyLevel2 : public ::testing::Test, public EarlyLevel<TestScrForObjCreation2> {};

TEST_F(EarlyLevel2, BuildsInTheFirstFrameAndClosesOnItsStart) {
    for (int frame = 1; frame <= 251; ++frame) {
        Frames(1);
        SCOPED_TRACE("frame " + std::to_string(frame));
        const int c = frame - 1;
        EXPECT_EQ(world.time().timeScale, 0.75f);
        EXPECT_EQ(world.time().fixedDeltaTime, c < 189 ? SceneStep : 0.003f);
        EXPECT_EQ(text->text(), c < 189 ? "initial" : "DONE");
        EXPECT_EQ(builder->object().activeSelf(), c < 249);
        EXPECT_EQ(textObject->activeSelf(), c < 249);
        if (c == 0) {
            EXPECT_EQ(builder->Tracks.size(), 9u);
            EXPECT_EQ(builder->Pipes.size(), 4u);
        }
    }
    ExpectWellFormed(world);
    EXPECT_EQ(TrackEnds(builder->Tracks), "");
    for (const auto& pipe : builder->Pipes) {
        EXPECT_NE(pipe->PiP, nullptr);
    }
    // The pipe from the last join ends at the start path's entry.
    EXPECT_LT(Vec3::Distance(builder->Pipes[1]->OutPDR->Position,
                             builder->StartPP->InPDR->Position + Vec3(0.0f, 0.055f, 0.0f)),
              1e-4f);
}

// Level 3 freezes time, builds its start ramp at start and then a step at c = 0 and every odd c to
// 27; "DONE" at c = 29 releases time, and at c = 89 the text and the builder go.
class EarlyLevel3 : public ::testing::Test, public EarlyLevel<TestScrForObjCreation3> {};

TEST_F(EarlyLevel3, BuildsBehindFrozenTimeOnItsOwnSchedule) {
    int step = 0;
    for (int frame = 1; frame <= 91; ++frame) {
        const std::size_t units = builder->KeptUnits.size();
        Frames(1);
        SCOPED_TRACE("frame " + std::to_string(frame));
        const int c = frame - 1;
        if (frame == 1) {
            EXPECT_NE(builder->StartSBR, nullptr) << "the start ramp is built at start";
        }
        const bool builds = c == 0 || (c % 2 == 1 && c <= 27);
        if (builds) {
            EXPECT_EQ(text->text(), Cycle[step % 3]);
            ++step;
        } else if (c < 29) {
            EXPECT_EQ(builder->KeptUnits.size(), units) << "even c build nothing";
        }
        EXPECT_EQ(world.time().timeScale, c < 29 ? 0.0f : 0.75f);
        if (c >= 29) {
            EXPECT_EQ(world.time().fixedDeltaTime, 0.003f);
        }
        if (c >= 29 && c < 89) {
            EXPECT_EQ(text->text(), "DONE");
        }
        EXPECT_EQ(builder->object().activeSelf(), c < 89);
    }
    EXPECT_EQ(step, 15);
    ExpectWellFormed(world);
    EXPECT_EQ(TrackEnds(builder->Tracks), "");
    EXPECT_EQ(builder->Pipes.size(), 5u);
    for (const auto& pipe : builder->Pipes) {
        EXPECT_NE(pipe->PiP, nullptr);
    }
    // The first building takes two entries and an exit, the second one of each, every one on the
    // roof edge it was recorded on.
    const std::pair<const BuildingCreator*, std::size_t> buildings[] = {{builder->BCr.get(), 3},
                                                                        {builder->SecondBuilding.get(), 2}};
    for (const auto& [building, count] : buildings) {
        const std::vector<RecordedConnection> found = RecordedConnections(*building);
        EXPECT_EQ(found.size(), count);
        for (const RecordedConnection& connection : found) {
            EXPECT_LT(connection.offItsEdge, 1e-3f);
            EXPECT_LT(connection.offTheRoof, 1e-3f);
            EXPECT_FALSE(UnderARoofWall(world, connection.position)) << "its opening stays free";
        }
    }
}

} // namespace
} // namespace tw::test
