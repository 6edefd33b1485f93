/*
 * Checks the timing of an enemy's knock-out: its status, detector layer and blinking material from
 * InitiateDED until it is back in play. The rig builds one enemy with two distinct materials and
 * runs short frames, recording when the shown material changes. The tests compare those game times
 * with the expected phases.
 */
#include "maze/play/EnemyCls.h"

#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"

#include <gtest/gtest.h>

#include <vector>

namespace tw {
namespace {

struct KnockOutRig {
    KnockOutRig() {
        Ref<SceneObject> effect = SceneObject::Create("EnemyExplosion");
        SceneObject::Create("Particle")->SetParent(effect.get());
        enemy.ExplosionScr = effect->AddComponent<ExplosionParticleSc2r>();
        enemy.BWMat = body;
        enemy.TransparentMat = glass;
        // The materials are set first, because the base mesh gets BWMat when the figure is built.
        enemy.CreatGo({});
        base = enemy.MainGo->FindChild("MeshPO")->GetComponent<MeshRenderer>();
        head = enemy.MainGo->FindChild("TopHead")->GetComponent<MeshRenderer>();
        Run(1.0f);
    }
    // Runs frames of 1/100 s for the given seconds; the game times at which the base's look changed.
    std::vector<float> Run(float seconds) {
        std::vector<float> switches;
        const float end = world.time().time + seconds;
        auto shown = base->sharedMaterial();
        while (world.time().time < end) {
            world.RunFrame(0.01);
            // Head and base must switch in the same frame, so recording the base is enough for
            // both.
            EXPECT_EQ(head->sharedMaterial(), base->sharedMaterial());
            if (base->sharedMaterial() != shown) {
                shown = base->sharedMaterial();
                // A switch is noticed after its frame, up to 0.01 s late, which the 0.02
                // tolerances in the tests allow for.
                switches.push_back(world.time().time);
            }
        }
        return switches;
    }

    World world;
    std::shared_ptr<Material> body = std::make_shared<Material>("Enemy");
    std::shared_ptr<Material> glass = std::make_shared<Material>("Transparent");
    EnemyCls enemy;
    Ref<MeshRenderer> base;
    Ref<MeshRenderer> head;
};

TEST(EnemyKnockOut, LastsSevenSecondsOutOfPlayBlinkingEverFaster) {
    KnockOutRig r;
    EnemyMonoControlCls& ko = *r.enemy.EMCC;
    const float start = r.world.time().time;
    ko.InitiateDED();
    EXPECT_EQ(ko.Status, 1);
    EXPECT_EQ(r.enemy.DetectorGO->layer(), 0);
    EXPECT_EQ(r.enemy.ExplosionScr->scalev, 0.1f);

    const std::vector<float> s = r.Run(6.9f);
    ASSERT_GE(s.size(), 8u);
    EXPECT_NEAR(s[0] - start, 0.0f, 0.02f);
    // See-through for 3.35 s, then 0.05 s of the normal look between ever shorter phases.
    EXPECT_NEAR(s[1] - s[0], 3.35f, 0.02f);
    EXPECT_NEAR(s[2] - s[1], 0.05f, 0.02f);
    // Even entries start a see-through phase and odd ones the normal look, so s[2] to s[3] is the
    // second see-through phase.
    EXPECT_NEAR(s[3] - s[2], 0.275f, 0.02f);
    EXPECT_NEAR(s[5] - s[4], 0.219f, 0.02f);
    EXPECT_NEAR(s[7] - s[6], 0.177f, 0.02f);
    EXPECT_EQ(ko.Status, 1);
    EXPECT_EQ(r.enemy.DetectorGO->layer(), 0);

    // 6.9 + 0.2 = 7.1 s, just past the end of the knock-out.
    r.Run(0.2f);
    EXPECT_EQ(ko.Status, 0);
    EXPECT_EQ(r.enemy.DetectorGO->layer(), 17);
    EXPECT_EQ(r.base->sharedMaterial(), r.body);
}

TEST(EnemyKnockOut, ASecondTouchRestartsTheSevenSeconds) {
    KnockOutRig r;
    EnemyMonoControlCls& ko = *r.enemy.EMCC;
    ko.InitiateDED();
    r.Run(5.0f);
    ko.InitiateDED();
    // Now 11.5 s after the first touch but 6.5 s after the second; the first countdown alone would
    // have ended at 7 s.
    r.Run(6.5f);
    EXPECT_EQ(ko.Status, 1);
    r.Run(0.7f);
    EXPECT_EQ(ko.Status, 0);
    EXPECT_EQ(r.enemy.DetectorGO->layer(), 17);
}

} // namespace
} // namespace tw
