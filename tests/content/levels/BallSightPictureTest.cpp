// The ball sight against the drawn picture: where BallSight says the player sees the ball, the
// picture shows some of it, and where it says a mesh hides it, the picture shows at most a sliver,
// in a landscape and a portrait window. The ball's pixels are those that change when only the
// ball's colour does (its shadow stays as it was).

#include "ballcourse/shell/CameraOffsetAdder.h"
#include "engine/physics/Collider.h"
#include "tests/support/BallSight.h"
#include "tests/support/RoutePresses.h"
#include "tests/support/SceneFixture.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/OffscreenRenderer.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace tw::test {
namespace {

class BallSightPicture : public SceneFixture, public ::testing::WithParamInterface<PictureShape> {
protected:
    // Pixels that differ between the picture as drawn and one with the ball in a glaring colour.
    int BallPixels(OffscreenRenderer& picture) {
        const Ref<SceneObject> looks = world.Find("BallLook");
        const auto renderer = looks->GetComponent<MeshRenderer>();
        const auto own = renderer->sharedMaterial();
        picture.Draw(world);
        const std::vector<std::uint8_t> drawn = picture.ReadPixels();
        auto glare = std::make_shared<Material>("Glare", Color::Black());
        glare->SetEmission(Color(1.0f, 0.0f, 1.0f));
        renderer->SetSharedMaterial(glare);
        picture.Draw(world);
        renderer->SetSharedMaterial(own);
        const std::vector<std::uint8_t> marked = picture.ReadPixels();
        int count = 0;
        for (std::size_t i = 0; i + 3 < drawn.size(); i += 4) {
            const int d = std::abs(drawn[i] - marked[i]) + std::abs(drawn[i + 1] - marked[i + 1]) +
                          std::abs(drawn[i + 2] - marked[i + 2]);
            count += d > 60 ? 1 : 0;
        }
        return count;
    }
};

TEST_P(BallSightPicture, WhatTheSightSeesIsDrawnAndWhatItHidesIsNot) {
    const PictureShape& shape = GetParam();
    const ScopedScreenSize screen(shape);
    std::string error;
    const auto picture = OffscreenRenderer::Create(shape.width, shape.height, error);
    ASSERT_NE(picture, nullptr) << error;
    picture->renderer().SetPoseProvider([this](const SceneObject& o) { return physics.DrawPose(o); });
    // Scene 3's route from the second catcher to behind the brick tower and out again, with a
    // camera zone that looks down from above in place of the one that looks under chain H's U-turn,
    // and the shell's own offset behind the ball before it, so that the U-turn's floor hides the
    // ball as it drops through chain G's fall shaft.
    const auto presses = RoutePresses(std::string(TW_ROUTES_DIR) + "/Scene3.jsonl");
    Load("Scene3");
    constexpr Vec3 UnderChainHZone{23.0f, 6.66f, 6.59f};
    constexpr Vec3 PastChainBsFirstBumperZone{14.66f, 8.5f, 5.21f};
    for (const auto& zone : world.FindObjectsOfType<CameraOffsetAdder>()) {
        if ((zone->object().position() - UnderChainHZone).magnitude() < 0.01f) {
            zone->object().SetPosition({23.45f, 6.4f, 6.6f});
            zone->object().GetComponent<BoxCollider>()->SetSize({0.5f, 0.6f, 0.4f});
            zone->PosOffset = {0.0f, 2.0f, 1.8f};
        } else if ((zone->object().position() - PastChainBsFirstBumperZone).magnitude() < 0.01f) {
            zone->PosOffset = {0.0f, 0.0f, 0.0f};
        }
    }
    const BallSight sight(world);
    constexpr int First = 2490;
    constexpr int Last = 2600;
    constexpr int Every = 5;
    constexpr int MostOfASliver = 60; // pixels
    int seen = 0;
    int behind = 0;
    for (int frame = 0; frame <= Last; ++frame) {
        if (const auto press = presses.find(frame); press != presses.end()) {
            press->second ? PressKey() : ReleaseKey();
        }
        Frames(1);
        if (frame < First || frame % Every != 0) {
            continue;
        }
        const Unseen why = sight.Why();
        const int pixels = BallPixels(*picture);
        SCOPED_TRACE("frame " + std::to_string(frame) + ", " + UnseenName(why));
        // The whole ball covers 300 to 700 pixels here.
        if (why == Unseen::Seen) {
            ++seen;
            EXPECT_GE(pixels, MostOfASliver / 8);
        } else if (why == Unseen::Behind) {
            ++behind;
            EXPECT_LE(pixels, MostOfASliver);
        }
    }
    // The stretch holds both verdicts.
    EXPECT_GT(seen, 3);
    EXPECT_GT(behind, 3);
}

INSTANTIATE_TEST_SUITE_P(Shapes, BallSightPicture, ::testing::Values(Landscape, Portrait),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tw::test
