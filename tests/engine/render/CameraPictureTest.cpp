// The camera's own projection against the drawn picture: a small ball appears where
// Camera::WorldToViewport puts it, in a landscape and in a portrait picture, and one that it puts
// past an edge is not drawn at all. Tests that judge what the player sees rely on this.

#include "engine/core/MeshFilter.h"
#include "engine/core/Primitives.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OffscreenRenderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tw {
namespace {

struct Picture {
    int width;
    int height;
};

// The ball's point in the picture as the camera reckons it, and the middle of its drawn pixels, in
// pixels from the top-left; `drawn` is 0 when no pixel shows it.
struct Seen {
    float expectedX, expectedY;
    float drawnX = 0.0f, drawnY = 0.0f;
    int drawn = 0;
    float viewportX, viewportY;
};

class CameraPicture : public ::testing::TestWithParam<Picture> {
protected:
    void SetUp() override {
        world.log().SetEcho(false);
        std::string error;
        offscreen = OffscreenRenderer::Create(GetParam().width, GetParam().height, error);
        ASSERT_NE(offscreen, nullptr) << error;
        eye = SceneObject::Create("eye");
        camera = eye->AddComponent<Camera>();
        // The ball course's narrow view, from above and behind, as its follow camera looks.
        camera->SetFieldOfView(35.0f);
        eye->SetPosition({-0.5f, 1.5f, -3.5f});
        eye->LookAt({0.0f, 0.0f, 0.0f});
        auto glow = std::make_shared<Material>("glow", Color::Black());
        glow->SetEmission(Color(1.0f, 0.0f, 0.0f));
        ball = SceneObject::Create("ball");
        ball->AddComponent<MeshFilter>(std::make_shared<Mesh>(MakePrimitiveMesh(PrimitiveType::Sphere)));
        ball->AddComponent<MeshRenderer>()->SetSharedMaterial(glow);
        ball->SetLocalScale(Vec3::One() * 0.2f);
    }

    Seen Look(Vec3 at) {
        const Picture& p = GetParam();
        ball->SetPosition(at);
        const Vec3 v =
            camera->WorldToViewport(at, static_cast<float>(p.width) / static_cast<float>(p.height));
        Seen seen{.expectedX = (v.x + 1.0f) * 0.5f * static_cast<float>(p.width),
                  .expectedY = (1.0f - v.y) * 0.5f * static_cast<float>(p.height),
                  .viewportX = v.x,
                  .viewportY = v.y};
        offscreen->Draw(world);
        const std::vector<std::uint8_t> pixels = offscreen->ReadPixels();
        double sx = 0.0;
        double sy = 0.0;
        for (int y = 0; y < p.height; ++y) {
            for (int x = 0; x < p.width; ++x) {
                const std::uint8_t* px = &pixels[(static_cast<std::size_t>(y) * p.width + x) * 4];
                if (px[0] > 128 && px[1] < 80 && px[2] < 80) {
                    sx += x + 0.5;
                    sy += y + 0.5;
                    ++seen.drawn;
                }
            }
        }
        if (seen.drawn > 0) {
            seen.drawnX = static_cast<float>(sx / seen.drawn);
            seen.drawnY = static_cast<float>(sy / seen.drawn);
        }
        return seen;
    }

    World world;
    std::unique_ptr<OffscreenRenderer> offscreen;
    Ref<SceneObject> eye;
    Ref<Camera> camera;
    Ref<SceneObject> ball;
};

TEST_P(CameraPicture, ABallIsDrawnWhereTheCameraProjectsIt) {
    // The middle; points near the landscape picture's sides, which lie past the narrower portrait
    // picture's; points near the portrait picture's top, which lies past the landscape one's; and
    // one past every edge.
    const Vec3 points[] = {{0.0f, 0.0f, 0.0f},  {1.9f, 0.0f, 0.0f}, {-1.8f, 0.1f, 0.2f}, {0.0f, 0.9f, 0.3f},
                           {0.1f, -1.1f, 0.0f}, {0.2f, 1.6f, 0.2f}, {3.6f, 0.2f, 0.5f}};
    int inside = 0;
    int outside = 0;
    for (const Vec3& at : points) {
        const Seen seen = Look(at);
        SCOPED_TRACE("ball at " + std::to_string(at.x) + ", " + std::to_string(at.y) + ", " +
                     std::to_string(at.z));
        if (std::abs(seen.viewportX) < 0.9f && std::abs(seen.viewportY) < 0.9f) {
            ++inside;
            ASSERT_GT(seen.drawn, 0);
            EXPECT_NEAR(seen.drawnX, seen.expectedX, 1.0f);
            EXPECT_NEAR(seen.drawnY, seen.expectedY, 1.0f);
        } else if (std::abs(seen.viewportX) > 1.2f || std::abs(seen.viewportY) > 1.2f) {
            ++outside;
            EXPECT_EQ(seen.drawn, 0);
        }
    }
    EXPECT_GE(inside, 4);
    EXPECT_GE(outside, 2);
}

TEST_P(CameraPicture, NothingBehindTheEyeIsInThePicture) {
    EXPECT_LE(camera->WorldToViewport({-1.0f, 3.0f, -7.0f}, 1.0f).z, 0.0f);
    EXPECT_EQ(Look({-1.0f, 3.0f, -7.0f}).drawn, 0);
}

INSTANTIATE_TEST_SUITE_P(Shapes, CameraPicture, ::testing::Values(Picture{320, 180}, Picture{180, 320}),
                         [](const auto& info) {
                             return info.param.width > info.param.height ? std::string("Landscape")
                                                                         : std::string("Portrait");
                         });

} // namespace
} // namespace tw
