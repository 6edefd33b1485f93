// The two CAD-track scenes as built: what each set leaves in the scene, and when its builders
// hand over.

#include "tests/content/cadtracks/CadTrackFixture.h"

#include "ballcourse/shell/BumperScr.h"
#include "ballcourse/shell/FlapperScr.h"
#include "cadtracks/CreateControl.h"
#include "cadtracks/PseudoPrefabCr.h"
#include "cadtracks/SectionBuilder.h"
#include "engine/core/MeshFilter.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <span>
#include <string>
#include <vector>

namespace tw::test {
namespace {

struct Census {
    int groups = 0;    // merged track meshes: non-convex mesh colliders
    int spikeRows = 0; // deadly meshes
    int flappers = 0;
    int slabBumpers = 0; // bumpers standing on their own, not carried by a clone
    int pipes = 0;
    int templates = 0;  // inactive "PF" roots
    int liveClones = 0; // active "PF" roots
    int nonFinite = 0;  // vertices that are not numbers
};

class CadTrackScenes : public CadTrackFixture {
protected:
    // Builds the scene, noting in which frame of each builder's turn it called back, the frame in
    // which the builder was activated being the turn's first.
    std::vector<int> BuildRecordingTurns(const std::string& scene) {
        Load(scene);
        Ref<CreateControl> control = world.FindObjectOfType<CreateControl>();
        std::vector<int> turnFrames;
        int turn = -1;
        int framesInTurn = 1;
        for (int frame = 0; frame < 400 && control; ++frame) {
            Frames(1);
            ++framesInTurn;
            const int now = control ? control->CurrChildActive : turn + 1;
            if (now != turn) {
                if (turn >= 0) {
                    turnFrames.push_back(framesInTurn);
                }
                turn = now;
                framesInTurn = 1;
            }
        }
        return turnFrames;
    }

    Census Count() const {
        Census c;
        for (SceneObject* object : world.AllObjects()) {
            const std::string& name = object->name();
            if (object->parent() == nullptr && name.rfind("PF", 0) == 0) {
                (object->activeSelf() ? c.liveClones : c.templates) += 1;
            }
            if (!object->activeInHierarchy()) {
                continue;
            }
            if (const auto filter = object->GetComponent<MeshFilter>(); filter && filter->mesh()) {
                for (Vec3 v : filter->mesh()->vertices()) {
                    c.nonFinite += std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z) ? 0 : 1;
                }
            }
            if (name == "MeshExtrudedPath" && object->parent() == nullptr) {
                const auto collider = object->GetComponent<MeshCollider>();
                if (object->layer() == 9) {
                    ++c.spikeRows;
                } else if (collider && !collider->convex()) {
                    ++c.groups;
                }
            }
            c.flappers += name == "Flipper" ? 1 : 0;
            c.pipes += name == "ExtrudedAlongPath" ? 1 : 0;
            if (object->GetComponent<BumperScr>() && object->parent() == nullptr) {
                ++c.slabBumpers;
            }
        }
        return c;
    }
};

TEST_F(CadTrackScenes, TheFirstSetLeavesItsTrackAndNoBuilder) {
    const std::vector<int> turns = BuildRecordingTurns("CadTrack1");
    // The template builder's 23 steps and its hand-over, then TestScr4 and TestScr5.
    EXPECT_EQ(turns, (std::vector<int>{24, 93, 24}));
    EXPECT_EQ(world.time().timeScale, 0.75f);

    const Census c = Count();
    EXPECT_EQ(c.groups, 6);
    EXPECT_EQ(c.spikeRows, 4);
    EXPECT_EQ(c.flappers, 3);
    EXPECT_EQ(c.slabBumpers, 7);
    EXPECT_EQ(c.pipes, 2);
    EXPECT_EQ(c.templates, 3);
    EXPECT_EQ(c.liveClones, 1) << "the rotor; the baked balustrades are gone";
    EXPECT_EQ(c.nonFinite, 0);
    EXPECT_FALSE(world.FindObjectOfType<CreateControl>());
    EXPECT_FALSE(world.FindObjectOfType<PseudoPrefabCr>());
    EXPECT_FALSE(world.FindObjectOfType<TestScr4>());
    EXPECT_FALSE(world.FindObjectOfType<TestScr5>());

    // The rotor stands on its motorised hinge, its axis along world x.
    Ref<HingeJoint> rotor;
    for (const auto& hinge : world.FindObjectsOfType<HingeJoint>()) {
        if (hinge->object().name().rfind("PF2", 0) == 0) {
            rotor = hinge;
        }
    }
    ASSERT_TRUE(rotor);
    EXPECT_TRUE(rotor->useMotor());
    EXPECT_FLOAT_EQ(rotor->motor().targetVelocity, 45.0f);
    EXPECT_NEAR(std::abs(rotor->object().up().x), 1.0f, 1e-5f);
}

// The drum of each track, once time runs: it turns on its motor at its target rate, about its
// own axis and without drifting, also while the ball rolls past it.
class CadTrackDrums : public CadTrackFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(CadTrackDrums, TurnAtTheirMotorsRateWithoutDrifting) {
    Load(GetParam());
    BuildTrack();
    Ref<HingeJoint> drum;
    for (const auto& hinge : world.FindObjectsOfType<HingeJoint>()) {
        const std::string& name = hinge->object().name();
        if (name.rfind("PF2", 0) == 0 || name.rfind("PF4", 0) == 0) {
            drum = hinge;
        }
    }
    ASSERT_TRUE(drum);
    Tap();
    GameSeconds(0.5f);
    const Vec3 at = drum->object().position();
    const Vec3 axis = drum->object().up();
    for (int second = 0; second < 3; ++second) {
        const float before = drum->angle();
        GameSeconds(1.0f);
        float turned = drum->angle() - before;
        turned -= 360.0f * std::round(turned / 360.0f);
        EXPECT_NEAR(turned, drum->motor().targetVelocity, 1.5f) << "degrees in game second " << second;
    }
    EXPECT_LT(Vec3::Distance(drum->object().position(), at), 1e-4f);
    EXPECT_GT(Vec3::Dot(drum->object().up(), axis), 0.99999f);
}

INSTANTIATE_TEST_SUITE_P(BothTracks, CadTrackDrums, ::testing::Values("CadTrack1", "CadTrack2"));

// A ball put on the second track's drum, on the panel that faces most nearly up, is kicked off it
// by that panel's bumper on the press.
TEST_F(CadTrackScenes, ThePressFiresTheDrumsPanelBumpersAndKicksABallOffIt) {
    Load("CadTrack2");
    BuildTrack();
    Tap();
    GameSeconds(0.5f);
    Ref<SceneObject> drum;
    for (const auto& hinge : world.FindObjectsOfType<HingeJoint>()) {
        if (hinge->object().name().rfind("PF4", 0) == 0) {
            drum = world.Find(hinge->object().name());
        }
    }
    ASSERT_TRUE(drum);
    const auto onDrum = [&drum](const SceneObject& object) {
        for (const SceneObject* o = &object; o != nullptr; o = o->parent()) {
            if (o == drum.get()) {
                return true;
            }
        }
        return false;
    };
    Ref<BumperScr> pad;
    int pads = 0;
    for (const auto& bumper : world.FindObjectsOfType<BumperScr>()) {
        if (!onDrum(bumper->object())) {
            continue;
        }
        ++pads;
        if (!pad || bumper->object().up().y > pad->object().up().y) {
            pad = bumper;
        }
    }
    ASSERT_EQ(pads, 3) << "one on each panel";
    const Vec3 out = pad->object().up();
    ASSERT_GT(out.y, 0.5f);
    const Ref<Rigidbody> ball = Ball()->GetComponent<Rigidbody>();
    Ball()->SetPosition(pad->object().position() + out * 0.08f);
    ball->SetVelocity(Vec3::Zero());
    ball->SetAngularVelocity(Vec3::Zero());
    Frames(6);
    EXPECT_LT(Vec3::Dot(ball->velocity(), out), 1.0f) << "resting on the panel before the press";
    PressKey();
    Frames(4);
    ReleaseKey();
    EXPECT_GT(Vec3::Dot(ball->velocity(), out), 1.5f) << "units a second off the panel";
}

// Notes how deep the object's colliders have come to touch anything.
class Touches final : public ComponentOf<Touches> {
public:
    void OnCollisionEnter(const Collision& collision) override {
        ++count;
        for (const ContactPoint& contact : collision.contacts) {
            deepest = std::min(deepest, contact.separation);
        }
    }
    int count = 0;
    float deepest = 0.0f;
};

// The second track's flip platform by the finish and the one on the post in its fourth section
// swing to their rest when time starts, to their other limit on the press and back after it, and
// touch nothing but their hinges: the first once lay with its end on the blocks' wall and its pin
// inside it, and the wall held it up off its hinge and kept it from swinging; the second once hung
// inside the post, which pushed it 0.13 off its hinge.
class SecondTrackFlipPlatforms : public CadTrackFixture,
                                 public ::testing::WithParamInterface<std::span<const SectionStep> (*)()> {};

TEST_P(SecondTrackFlipPlatforms, SwingOnTheirHingesClearOfTheTrack) {
    Load("CadTrack2");
    const CloneStep* placed = nullptr;
    for (const SectionStep& step : GetParam()()) {
        if (const auto* clone = std::get_if<CloneStep>(&step); clone && clone->Template == 0) {
            placed = clone;
        }
    }
    ASSERT_TRUE(placed);
    Ref<HingeJoint> flip;
    for (int frame = 0; frame < 400 && (frame < 2 || world.time().timeScale == 0.0f); ++frame) {
        for (const auto& hinge : world.FindObjectsOfType<HingeJoint>()) {
            if (!flip && hinge->object().GetComponent<FlapperScr>() &&
                Vec3::Distance(hinge->object().position(), placed->Pos) < 1e-4f) {
                flip = hinge;
                flip->object().AddComponent<Touches>();
            }
        }
        Frames(1);
    }
    ASSERT_TRUE(flip);
    const float rest = placed->MotVelV > 0.0f ? 90.0f : 0.0f;
    const Ref<Touches> touches = flip->object().GetComponent<Touches>();
    Tap();
    GameSeconds(1.0f);
    EXPECT_NEAR(flip->angle(), rest, 1.0f) << "at rest";
    PressKey();
    GameSeconds(0.5f);
    EXPECT_NEAR(flip->angle(), 90.0f - rest, 3.0f) << "while the press is held";
    ReleaseKey();
    GameSeconds(0.5f);
    EXPECT_NEAR(flip->angle(), rest, 1.0f) << "at rest again";
    EXPECT_LT(Vec3::Distance(flip->object().position(), placed->Pos), 1e-4f) << "on its hinge";
    EXPECT_EQ(touches->count, 0) << "the deepest touch " << touches->deepest;
}

INSTANTIATE_TEST_SUITE_P(ByTheFinishAndOnThePost, SecondTrackFlipPlatforms,
                         ::testing::Values(&L2Scr3Steps, &L2Scr4Steps),
                         [](const auto& info) { return std::string(info.index == 0 ? "L2Scr3" : "L2Scr4"); });

TEST_F(CadTrackScenes, TheSecondSetLeavesItsTrackAndNoBuilder) {
    const std::vector<int> turns = BuildRecordingTurns("CadTrack2");
    // The template builder's 19 steps and its hand-over, then L2Scr1 to L2Scr4.
    EXPECT_EQ(turns, (std::vector<int>{20, 26, 16, 22, 28}));
    const Census c = Count();
    EXPECT_EQ(c.groups, 5 + 1 + 2 + 3);
    EXPECT_EQ(c.spikeRows, 1);
    EXPECT_EQ(c.templates, 4);
    // Two flip platforms by the spikes, the drum and a flip platform west, one on the post.
    EXPECT_EQ(c.liveClones, 5);
    EXPECT_EQ(c.nonFinite, 0);
    EXPECT_FALSE(world.FindObjectOfType<PseudoPrefabCrL2>());

    // The drum turns against its template's sense; the platforms swing oppositely on the press.
    std::vector<Ref<HingeJoint>> flips;
    Ref<HingeJoint> drum;
    for (const auto& hinge : world.FindObjectsOfType<HingeJoint>()) {
        if (hinge->object().GetComponent<FlapperScr>() && hinge->object().position().x > 45.0f &&
            hinge->object().position().z < 24.0f) {
            flips.push_back(hinge);
        }
        if (hinge->object().name().rfind("PF4", 0) == 0) {
            drum = hinge;
        }
    }
    ASSERT_EQ(flips.size(), 2u);
    ASSERT_TRUE(drum);
    EXPECT_FLOAT_EQ(drum->motor().targetVelocity, -45.0f);
    Tap();
    GameSeconds(1.0f);
    EXPECT_NEAR(flips[0]->angle() + flips[1]->angle(), 90.0f, 3.0f);
    EXPECT_NEAR(std::abs(flips[0]->angle() - flips[1]->angle()), 90.0f, 3.0f);
    const float before = flips[0]->angle();
    PressKey();
    GameSeconds(0.5f);
    EXPECT_NEAR(flips[0]->angle(), 90.0f - before, 3.0f) << "held, each platform swings to its other limit";
    ReleaseKey();
}

} // namespace
} // namespace tw::test
