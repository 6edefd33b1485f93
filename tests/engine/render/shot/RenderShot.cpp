// render_shot OUT.png [--size WxH] [--scene materials|test|card|track] [--frames N]
//
// Draws a scene without a display and saves the picture. "materials" lays out every material that
// the content library registers on simple shapes; "test" is a small scene of lit, shadowed and
// see-through things with a line, world text and an interface; "card" shows the advert card over it.

#include "content/materials/MaterialLibrary.h"
#include "engine/core/Log.h"
#include "engine/core/MeshFilter.h"
#include "engine/core/Primitives.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/AdvertCard.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace tw {
namespace {

// Builds a scene in the current world, draws it off screen, prints the time per frame and saves
// the picture. The main function reads the options, makes the world and registers the materials
// before it builds a scene, because Shape loads its material by name from the current world.
// TestScene and TrackScene place solid things through Shape, the view and light through Eye, and
// the same interface through Interface. They return nothing: what they build stays in the world,
// which then goes to the renderer.
Ref<SceneObject> Shape(PrimitiveType type, const std::string& material, Vec3 position, Vec3 scale,
                       Vec3 euler = Vec3::Zero()) {
    auto o = SceneObject::Create(material);
    o->AddComponent<MeshFilter>(std::make_shared<Mesh>(MakePrimitiveMesh(type)));
    auto r = o->AddComponent<MeshRenderer>();
    r->SetSharedMaterial(World::Current().resources().Load<Material>(material));
    o->SetPosition(position);
    o->SetLocalScale(scale);
    o->SetEulerAngles(euler);
    return o;
}

// The position is set before LookAt, since the turn towards the target depends on where the camera
// stands. Shadows reach 14 units unless the caller says otherwise; the small track passes 3.
void Eye(Vec3 position, Vec3 target, float fov, float shadowDistance = 14.0f) {
    auto cam = SceneObject::Create("Main Camera");
    auto c = cam->AddComponent<Camera>();
    c->SetFieldOfView(fov);
    c->SetShadowDistance(shadowDistance);
    cam->SetPosition(position);
    cam->LookAt(target);
    auto sun = SceneObject::Create("Sun");
    sun->AddComponent<Light>();
    sun->SetEulerAngles({52.0f, -35.0f, 0.0f});
}

void Interface() {
    auto canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    for (int i = 0; i < 3; ++i) {
        // Offsets run from the top left corner, with negative y going down. The hearts start at x
        // = 20, 64 and 108, so icons 40 wide leave gaps of 4.
        auto heart = CreateUiElement(*canvas, "Life", {0.0f, 1.0f},
                                     {20.0f + 44.0f * static_cast<float>(i), -20.0f}, {40.0f, 40.0f});
        auto img = heart->AddComponent<Image>();
        img->SetIcon(Icon::Heart);
        img->SetColor(Color::Hex(0xff5a6e));
    }
    auto button = CreateUiElement(*canvas, "Continue", {0.5f, 0.0f}, {0.0f, 40.0f}, {300.0f, 84.0f});
    button->AddComponent<Image>()->SetColor(Color::Hex(0xffc53d));
    button->AddComponent<Button>();
    auto label = CreateUiElement(*button, "Label", {0.5f, 0.5f}, {0.0f, 0.0f}, {300.0f, 84.0f});
    auto t = label->AddComponent<Text>();
    t->SetText("CONTINUE 29");
    t->SetFontSize(34);
    auto sound = CreateUiElement(*canvas, "Sound", {1.0f, 1.0f}, {-20.0f, -20.0f}, {72.0f, 72.0f});
    auto face = sound->AddComponent<Image>();
    face->SetShape(ImageShape::Circle);
    face->SetColor(Color::Hex(0x3d7be0));
    auto icon = CreateUiElement(*sound, "Icon", {0.5f, 0.5f}, {0.0f, 0.0f}, {44.0f, 44.0f});
    icon->AddComponent<Image>()->SetIcon(Icon::SoundOn);
    auto banner = CreateUiElement(*canvas, "Level", {0.5f, 1.0f}, {0.0f, -24.0f}, {400.0f, 60.0f});
    auto bt = banner->AddComponent<Text>();
    bt->SetText("LEVEL 12");
    bt->SetFontSize(44);
}

void TestScene() {
    Eye({0.0f, 3.2f, -7.0f}, {0.0f, 0.6f, 0.0f}, 55.0f);
    Shape(PrimitiveType::Plane, "Materials/Beige", {0, 0, 0}, {1.2f, 1, 1.2f});
    Shape(PrimitiveType::Cube, "Materials/Wood1", {-2.2f, 0.5f, 0.5f}, {1, 1, 1}, {0, 25, 0});
    Shape(PrimitiveType::Cube, "Materials/BumperMat", {2.2f, 0.5f, 0.5f}, {1, 1, 1}, {0, -15, 0});
    Shape(PrimitiveType::Sphere, "Materials/Red", {0.0f, 1.6f, 0.0f}, {0.8f, 0.8f, 0.8f});
    Shape(PrimitiveType::Cube, "Materials/Clear Plastic", {0.0f, 0.6f, -1.6f}, {3.0f, 1.2f, 0.05f});
    Shape(PrimitiveType::Cylinder, "Materials/SpikeMat", {1.0f, 0.3f, 2.2f}, {0.4f, 0.3f, 0.4f});
    auto line = SceneObject::Create("Line");
    auto l = line->AddComponent<LineRenderer>();
    l->SetPositions({{-3.0f, 0.05f, -1.0f}, {-1.5f, 0.6f, -2.0f}, {0.0f, 0.1f, -2.5f}});
    // The width tapers from 0.2 at the first point to 0 at the last, so it is 0.1 half way.
    l->SetWidth(0.2f, 0.0f);
    l->SetColors(Color::Hex(0xff8a00), Color::Hex(0xffe000));
    auto label = SceneObject::Create("Label");
    auto tm = label->AddComponent<TextMesh>();
    tm->SetText("42");
    tm->SetFontSize(500);
    label->SetLocalScale({0.02f, 0.02f, 0.02f});
    label->SetPosition({-2.2f, 1.6f, 0.5f});
    // Reads the label's position, so it must follow SetPosition. The vector repeats the camera
    // position given to Eye: change both together, or the text no longer faces the view. Here the
    // direction is (-2.2, -1.6, 7.5), from the camera to the label.
    label->SetRotation(Quat::LookRotation(label->position() - Vec3{0.0f, 3.2f, -7.0f}));
    Interface();
}

// A short stretch of ball-course track at the game's own scale: floor slabs with low walls, a clear
// cover, a bumper, a flapper and spikes, the ball just above the floor and the follow camera.
void TrackScene() {
    const Vec3 ballAt{0.0f, 0.11f, 0.6f};
    // Looks at (0, 0.06, 0.95), a point 0.35 ahead of the ball, from 0.55 behind it, 0.34 above
    // and 0.25 to the side.
    Eye({0.25f, 0.45f, 0.05f}, ballAt + Vec3{0.0f, -0.05f, 0.35f}, 65.0f, 3.0f);
    // Each slab lies 0.3 further on and 0.03 lower than the one before, a slope of atan(0.03 /
    // 0.3), about 5.7 degrees. The pieces are pitched by that angle, so a change to either step
    // needs a new angle, or the floor breaks into stairs.
    for (int i = 0; i < 12; ++i) {
        const float z = static_cast<float>(i) * 0.3f;
        const float y = -static_cast<float>(i) * 0.03f;
        const char* floor = i % 4 == 3 ? "Materials/PathFloorMat2" : "Materials/Beige";
        Shape(PrimitiveType::Cube, floor, {0.0f, y, z}, {0.15f, 0.02f, 0.3f}, {5.7f, 0.0f, 0.0f});
        Shape(PrimitiveType::Cube, "Materials/PathWallMat", {0.095f, y + 0.03f, z}, {0.04f, 0.08f, 0.3f},
              {5.7f, 0.0f, 0.0f});
        // Slabs 1, 4, 7 and 10 get the clear cover in place of the left wall. It is thinner than
        // the wall, so its centre is at -0.08 and not -0.095: both inner faces then fall at x =
        // -0.075, the edge of the floor.
        if (i % 3 == 1) {
            Shape(PrimitiveType::Cube, "Materials/Clear Plastic", {-0.08f, y + 0.1f, z}, {0.01f, 0.2f, 0.3f},
                  {5.7f, 0.0f, 0.0f});
        } else {
            Shape(PrimitiveType::Cube, "Materials/PathWallMat", {-0.095f, y + 0.03f, z}, {0.04f, 0.08f, 0.3f},
                  {5.7f, 0.0f, 0.0f});
        }
    }
    Shape(PrimitiveType::Cube, "Materials/BumperMat", {0.0f, -0.07f, 1.2f}, {0.12f, 0.02f, 0.1f},
          {5.7f, 0, 0});
    Shape(PrimitiveType::Cube, "Materials/Wood1", {0.03f, -0.12f, 1.8f}, {0.12f, 0.03f, 0.02f}, {0, 30, 0});
    for (int k = 0; k < 5; ++k) {
        Shape(PrimitiveType::Cylinder, "Materials/SpikeMat",
              {-0.05f + 0.025f * static_cast<float>(k), -0.2f, 2.5f}, {0.015f, 0.02f, 0.015f});
    }
    Shape(PrimitiveType::Sphere, "Materials/Ball", ballAt, {0.1f, 0.1f, 0.1f}, {20.0f, 40.0f, 0.0f});
    Shape(PrimitiveType::Cube, "Materials/Floor materials pack/Material/Floor_3", {1.2f, -0.6f, 2.5f},
          {1.4f, 0.8f, 1.6f});
    // The block above spans x = 0.5 to 1.9, so this pane, 0.02 thick and centred at 0.49, lies
    // against its side towards the track.
    Shape(PrimitiveType::Cube, "Materials/WindowMat4", {0.49f, -0.6f, 2.5f}, {0.02f, 0.5f, 1.2f});
    Interface();
}

} // namespace
} // namespace tw

int main(int argc, char** argv) {
    using namespace tw;
    if (argc < 2) {
        std::fprintf(
            stderr,
            "usage: render_shot OUT.png [--size WxH] [--scene materials|test|card|track] [--frames N]\n");
        return 2;
    }
    std::string out = argv[1];
    int width = 1280;
    int height = 720;
    int frames = 1;
    std::string scene = "test";
    // Options come in pairs of name and value. An unknown name is skipped with its value, and a
    // last name without a value is ignored.
    for (int i = 2; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--size") == 0) {
            std::sscanf(argv[i + 1], "%dx%d", &width, &height);
        } else if (std::strcmp(argv[i], "--scene") == 0) {
            scene = argv[i + 1];
        } else if (std::strcmp(argv[i], "--frames") == 0) {
            frames = std::atoi(argv[i + 1]);
        }
    }
    // The interface lays out for the picture's size before the first frame runs.
    Screen::SetSize(width, height);
    WorldServices services;
    services.adverts = std::make_unique<AdvertCard>();
    World world(std::move(services));
    world.log().SetEcho(false);
    RegisterMaterials(world.resources());
    // Any other name, "card" included, gets the test scene.
    if (scene == "materials") {
        BuildMaterialShowcase(world);
    } else if (scene == "track") {
        TrackScene();
    } else {
        TestScene();
    }
    // Declared outside the block so that the advert is still held while the renderer draws.
    std::shared_ptr<RewardedAd> advert;
    if (scene == "card") {
        // The local advert card over the test scene, half way through its countdown.
        advert = world.adverts().CreateRewarded("card");
        advert->LoadAd({});
        world.RunFrame(1.0 / 60.0);
        advert->Show();
        // Sixteen steps of 0.1 s put 1.6 s on the card.
        for (int i = 0; i < 16; ++i) {
            world.RunFrame(0.1);
        }
    }
    std::string error;
    auto offscreen = OffscreenRenderer::Create(width, height, error);
    if (!offscreen) {
        std::fprintf(stderr, "render_shot: %s\n", error.c_str());
        return 1;
    }
    // The first frame compiles the driver's shader variants and makes the textures: not timed.
    offscreen->Draw(world);
    // Finish stands on both sides of the timed loop, so that work left from the untimed draw is
    // not counted and the work of the timed draws is.
    offscreen->Finish();
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) {
        offscreen->Draw(world);
    }
    offscreen->Finish();
    // The mean over the loop: 50 frames in 100 ms print as 2.00.
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / frames;
    const auto& s = offscreen->renderer().stats();
    std::printf("%s: %.2f ms a frame, %d draw calls, %d of %d objects visible, %lld triangles\n",
                offscreen->renderer().driverName().c_str(), ms, s.drawCalls, s.visibleObjects, s.objects,
                static_cast<long long>(s.triangles));
    // Saving comes after the clock has stopped, so writing the file does not count towards the
    // frame time.
    if (!offscreen->SavePng(out, error)) {
        std::fprintf(stderr, "render_shot: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
