/*
 * Checks how a MaterialController swaps a renderer between a solid and a see-through material
 * while the character's status is 1. The tests drive it only through the two status objects it
 * points to, then run frames and record when the shared material changes. The gaps between those
 * times are compared with the expected blink phases.
 */
#include "maze/play/MaterialController.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "maze/play/CharacterMainMovement.h"
#include "maze/play/GameStatusMonitor.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace tw {
namespace {

// The controller holds raw pointers to status and play, so a rig must stay where it was built and
// not be copied.
struct BlinkRig {
    BlinkRig() {
        auto dome = SceneObject::Create("Dome");
        renderer = dome->AddComponent<MeshRenderer>();
        renderer->SetSharedMaterial(body);
        blink = dome->AddComponent<MaterialController>();
        blink->MR = renderer;
        blink->OrigMat = body;
        blink->TransparentMat = glass;
        blink->SMo = &status;
        blink->GSMo = &play;
    }
    // Runs frames for the given seconds; the game times at which the look changed.
    std::vector<float> Run(float seconds) {
        // The look at the start is not counted as a switch, and times are only as fine as the 0.01
        // s frame, hence the 0.02 tolerances.
        std::vector<float> switches;
        const float end = world.time().time + seconds;
        auto shown = renderer->sharedMaterial();
        while (world.time().time < end) {
            world.RunFrame(0.01);
            if (renderer->sharedMaterial() != shown) {
                shown = renderer->sharedMaterial();
                switches.push_back(world.time().time);
            }
        }
        return switches;
    }

    World world;
    std::shared_ptr<Material> body = std::make_shared<Material>("Ghost");
    std::shared_ptr<Material> glass = std::make_shared<Material>("Transparent");
    MainCharStatusMonitor status;
    GameStatusMonitor play;
    Ref<MeshRenderer> renderer;
    Ref<MaterialController> blink;
};

TEST(MaterialController, FirstDownPeriodStartsLongerAndBlinksFaster) {
    BlinkRig r;
    for (const float firstPhase : {3.3f, 1.8f}) {
        SCOPED_TRACE(firstPhase);
        r.status.Status = 1;
        // Six switches take firstPhase plus about 0.64 s, so one extra second is enough to see
        // them.
        const auto s = r.Run(firstPhase + 1.0f);
        ASSERT_GE(s.size(), 6u);
        // Each switch waits a further 0.05 s delay.
        EXPECT_NEAR(s[1] - s[0], firstPhase + 0.05f, 0.02f);
        EXPECT_NEAR(s[2] - s[1], 0.05f, 0.02f);
        // The next see-through phases: 0.225 s and then three quarters of that, each plus 0.05 s.
        EXPECT_NEAR(s[3] - s[2], 0.225f + 0.05f, 0.02f);
        EXPECT_NEAR(s[5] - s[4], 0.225f * 0.75f + 0.05f, 0.02f);
        // Standing up again must restore the solid look; the same rig then starts its second down
        // period, whose first phase is 1.8 s.
        r.status.Status = 0;
        r.Run(0.1f);
        EXPECT_EQ(r.renderer->sharedMaterial(), r.body);
    }
}

TEST(MaterialController, GameOverFreezesTheLook) {
    BlinkRig r;
    r.status.Status = 1;
    r.Run(1.0f);
    ASSERT_EQ(r.renderer->sharedMaterial(), r.glass);
    r.play.Status = 2;
    // Five seconds outlast the 3.3 s first phase, so a controller still running would have
    // switched.
    EXPECT_TRUE(r.Run(5.0f).empty());
    EXPECT_EQ(r.renderer->sharedMaterial(), r.glass);
}

} // namespace
} // namespace tw
