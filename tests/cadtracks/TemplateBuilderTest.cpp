/*
 * Runs two template builders, one set per test, under a sequencer, and checks the frame of the
 * hand-over, the templates left behind and how their clones move. Each test first calls Build,
 * which fills the shared sequencer and control and runs enough frames to reach or just miss the
 * hand-over. The tests of motion then make clones from the finished templates and call
 * ActivateNextChild, because physics needs game time to run. From there they hold and release the
 * key and read hinge angles and positions.
 */
#include "cadtracks/CreateControl.h"
#include "cadtracks/PseudoPrefabCr.h"

#include "ballcourse/shell/FlapperScr.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/PhysicsMaterial.h"
#include "geometry/mesh/MeshOfSceneObject.h"
#include "tests/ballcourse/pieces/PieceFixture.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tw::test {
namespace {

// A sequencer with a template builder as its only child, built with game time frozen.
class TemplateBuilders : public PieceFixture {
protected:
    // Runs the given number of frames before returning, so the caller chooses how far the builder
    // has got: 23 frames leave the first set one short of its hand-over, 24 complete it.
    template <class Builder> Ref<Builder> Build(int frames) {
        RegisterStandardPhysicsMaterials(world.resources());
        sequencer = SceneObject::Create("CreateControl");
        auto child = SceneObject::Create("Templates");
        child->SetParent(sequencer.get(), false);
        // Switched off before the builder is added, so that building starts when the sequencer
        // turns this child on.
        child->SetActive(false);
        auto builder = child->AddComponent<Builder>();
        control = sequencer->AddComponent<CreateControl>();
        // A second, idle child keeps the sequence open after the hand-over.
        auto idle = SceneObject::Create("Idle");
        idle->SetParent(sequencer.get(), false);
        Frames(frames);
        return builder;
    }

    // Counts the root too, and reads each object's own flag rather than its state in the
    // hierarchy, so the parts of a switched-off template can still count as active.
    static int ActiveDescendants(const SceneObject& root) {
        int count = root.activeSelf() ? 1 : 0;
        for (const SceneObject* child : root.children()) {
            count += ActiveDescendants(*child);
        }
        return count;
    }
    // Also counts the root, so the two counts are equal exactly when no object in the subtree is
    // itself switched off.
    static int Descendants(const SceneObject& root) {
        int count = 1;
        for (const SceneObject* child : root.children()) {
            count += Descendants(*child);
        }
        return count;
    }

    Ref<SceneObject> sequencer;
    Ref<CreateControl> control;
};

TEST_F(TemplateBuilders, FirstSetHandsOverOnceAfterItsThreeTemplates) {
    auto builder = Build<PseudoPrefabCr>(23);
    EXPECT_FALSE(builder->CreationFinished) << "steps 0 to 22 take the first 23 frames";
    EXPECT_EQ(control->CurrChildActive, 0);
    Frames(1);
    EXPECT_TRUE(builder->CreationFinished);
    EXPECT_EQ(control->CurrChildActive, 1);
    // Extra frames with the builder still active: a second callback would move the index past 1.
    Frames(5);
    EXPECT_EQ(control->CurrChildActive, 1) << "the builder stays active but calls back once";
    EXPECT_TRUE(builder->object().activeSelf());

    ASSERT_EQ(builder->NoOfPFGOs, 3);
    const char* names[] = {"PF1", "PF2", "PF3"};
    for (int i = 0; i < 3; ++i) {
        const SceneObject& pf = *builder->PFGOs[static_cast<std::size_t>(i)];
        EXPECT_EQ(pf.name(), names[i]);
        EXPECT_FALSE(pf.activeSelf());
        EXPECT_EQ(pf.parent(), nullptr) << "templates are root objects";
    }
    // The bumper panel: six pieces and the bumper; the rotor: three panels 120 degrees apart.
    EXPECT_EQ(builder->PFGOs[0]->childCount(), 7u);
    const SceneObject& rotor = *builder->PFGOs[1];
    ASSERT_EQ(rotor.childCount(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const SceneObject& panel = rotor.GetChild(i);
        EXPECT_TRUE(panel.activeSelf());
        EXPECT_EQ(ActiveDescendants(panel), Descendants(panel));
        // The positions serve as directions from the world's origin, so the angles mean something
        // only while the rotor template stands there.
        const Vec3 a = panel.position();
        // The index wraps, giving the pairs 0-1, 1-2 and 2-0. Three angles of 120 degrees add up
        // to 360, which also puts the panels in one plane.
        const Vec3 b = rotor.GetChild((i + 1) % 3).position();
        const float angle = std::acos(Vec3::Dot(a.normalized(), b.normalized())) * 180.0f / 3.14159265f;
        EXPECT_NEAR(angle, 120.0f, 0.01f);
        EXPECT_NEAR(Vec3::Dot(panel.up(), a.normalized()), 1.0f, 1e-4f) << "each panel faces outwards";
    }
    const auto hinge = rotor.GetComponent<HingeJoint>();
    ASSERT_TRUE(hinge);
    EXPECT_FLOAT_EQ(hinge->motor().force, 400.0f);
    EXPECT_FLOAT_EQ(hinge->motor().targetVelocity, 45.0f);
    EXPECT_EQ(builder->PFGOs[2]->childCount(), 10u);
}

TEST_F(TemplateBuilders, SecondSetLabelsItsFourTemplatesAndSetsTheMotorsOfHingedClones) {
    auto builder = Build<PseudoPrefabCrL2>(20);
    // The count starts at 0, so the twentieth frame is the one with n = 19.
    EXPECT_TRUE(builder->CreationFinished) << "the hand-over runs at n = 19";
    EXPECT_EQ(control->CurrChildActive, 1);
    ASSERT_EQ(builder->NoOfPFGOs, 4);
    EXPECT_EQ(builder->PFName[0], "FlipPlatform");
    EXPECT_EQ(builder->PFName[1], "-");
    EXPECT_EQ(builder->PFName[2], "-");
    EXPECT_EQ(builder->PFName[3], "RotateJump");
    EXPECT_EQ(builder->PFGOs[3]->childCount(), 3u);

    // The last argument replaces the template's motor velocity of 2000 in the clone.
    const Ref<SceneObject> flip =
        builder->InstantiatePFGO(0, Vec3(0, 1, 0), Vec3(0, 1, 0), Vec3(0, 0, 1), 400, -2000);
    EXPECT_FLOAT_EQ(flip->GetComponent<HingeJoint>()->motor().targetVelocity, -2000.0f);
    EXPECT_FLOAT_EQ(builder->PFGOs[0]->GetComponent<HingeJoint>()->motor().targetVelocity, 2000.0f)
        << "cloning leaves the template as it was";
    const Ref<SceneObject> block =
        builder->InstantiatePFGO(1, Vec3(2, 0, 0), Vec3(1, 0, 0), Vec3(0, 1, 0), 400, 7);
    EXPECT_FALSE(block->GetComponent<HingeJoint>()) << "the block has no motor to set";
}

TEST_F(TemplateBuilders, FlipPlatformsRestAtTheLimitTheirMotorPicksAndSwingOnThePress) {
    auto builder = Build<PseudoPrefabCrL2>(20);
    // Both clones are made before the hand-over, while the builder still exists. They differ in
    // the motor's sign, and stand one unit apart, more than a flap's reach of about 0.31.
    const Ref<SceneObject> up =
        builder->InstantiatePFGO(0, Vec3(0, 1, 0), Vec3(0, 1, 0), Vec3(0, 0, 1), 400, -2000);
    const Ref<SceneObject> down =
        builder->InstantiatePFGO(0, Vec3(1, 1, 0), Vec3(0, 1, 0), Vec3(0, 0, 1), 400, 2000);
    // The idle child hands over: game time is released and the builders go.
    control->ActivateNextChild();
    GameSeconds(1.0f);
    const auto angle = [](const Ref<SceneObject>& o) {
        return o->GetComponent<HingeJoint>()->angle();
    };
    EXPECT_NEAR(angle(up), 0.0f, 2.0f);
    EXPECT_NEAR(angle(down), 90.0f, 2.0f);
    // Placed as the second track's first section places them (x up, hinge along +z about y = 1):
    // the flap at angle 0 hangs straight down; the one at its 90-degree limit lies flat to the
    // east of the hinge, its outline in the hinge's plane and its slab on top.
    EXPECT_EQ(down->GetComponent<HingeJoint>()->axis(), Vec3::Up()) << "the template's own up axis";
    const auto bounds = [](const Ref<SceneObject>& platform) {
        const V3ertTrisUVComb flap = MeshOfSceneObject::GetMeshOfGO(platform->GetChild(0));
        // Starts inside out so that the first vertex sets both corners; a mesh without vertices
        // would keep these values and fail the checks below.
        Vec3 low(1e9f, 1e9f, 1e9f);
        Vec3 high(-1e9f, -1e9f, -1e9f);
        for (std::int32_t i = 0; i < flap.VertCount; ++i) {
            const Vec3 v = flap.TVert[static_cast<std::size_t>(i)];
            low = Vec3(std::min(low.x, v.x), std::min(low.y, v.y), std::min(low.z, v.z));
            high = Vec3(std::max(high.x, v.x), std::max(high.y, v.y), std::max(high.z, v.z));
        }
        return std::pair{low, high};
    };
    const auto [flatLow, flatHigh] = bounds(down);
    // The slab is 0.02 thick and starts 0.009 from the hinge, reaching 0.3 further: x runs from
    // 1.009 to 1.309. Hanging, the same distances are taken down from y = 1, giving 0.991 to
    // 0.691.
    EXPECT_NEAR(flatLow.y, 1.0f, 0.005f);
    EXPECT_NEAR(flatHigh.y, 1.02f, 0.005f);
    EXPECT_NEAR(flatLow.x, 1.009f, 0.005f) << "east of the hinge at x = 1";
    EXPECT_NEAR(flatHigh.x, 1.309f, 0.005f);
    const auto [hangingLow, hangingHigh] = bounds(up);
    EXPECT_NEAR(hangingHigh.y, 1.0f - 0.009f, 0.005f) << "below the hinge";
    EXPECT_NEAR(hangingLow.y, 1.0f - 0.309f, 0.005f);
    // The key stays down through the half second, since the release sends both flaps back to their
    // resting limits.
    PressKey();
    GameSeconds(0.5f);
    EXPECT_NEAR(angle(up), 90.0f, 2.0f);
    EXPECT_NEAR(angle(down), 0.0f, 2.0f);
    ReleaseKey();
    GameSeconds(0.5f);
    EXPECT_NEAR(angle(up), 0.0f, 2.0f);
    EXPECT_NEAR(angle(down), 90.0f, 2.0f);
}

TEST_F(TemplateBuilders, ARotorCloneTurnsAtItsMotorsRateWithoutDrifting) {
    auto builder = Build<PseudoPrefabCr>(24);
    // As the first track places it: its axis along world x.
    const Ref<SceneObject> rotor = builder->InstantiatePFGO(1, Vec3(0, 1, 0), Vec3(0, 0, -1), Vec3(1, 0, 0));
    control->ActivateNextChild();
    // Lets the motor bring the rotor up to speed before the measurement.
    GameSeconds(0.5f);
    // Its panels' bumpers fire on the press, and the rotor turns on through their strokes.
    PressKey();
    Frames(2);
    ReleaseKey();
    const auto hinge = rotor->GetComponent<HingeJoint>();
    // Read right after the release, so that the measured second includes the bumpers' strokes.
    const float before = hinge->angle();
    const std::vector<Vec3> panels{rotor->GetChild(0).position(), rotor->GetChild(1).position()};
    GameSeconds(1.0f);
    EXPECT_NEAR(hinge->angle() - before, 45.0f, 1.0f) << "degrees per game second";
    EXPECT_TRUE(Near(rotor->position(), Vec3(0, 1, 0), 1e-4f));
    for (std::size_t i = 0; i < panels.size(); ++i) {
        const Vec3 now = rotor->GetChild(i).position();
        EXPECT_NEAR(now.x, panels[i].x, 1e-4f) << "panels turn about x";
        // The point (now.x, 1, 0) is the panel's foot on the axis, so this compares the panel's
        // radius before and after the turn.
        EXPECT_NEAR(Vec3::Distance(now, Vec3(now.x, 1, 0)),
                    Vec3::Distance(panels[i], Vec3(panels[i].x, 1, 0)), 1e-4f);
    }
}

} // namespace
} // namespace tw::test
