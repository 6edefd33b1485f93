/*
 * Shows a generated house and replaces it at each press of a button. The scene builder fills in
 * the generator's materials, and a control component on the same object runs the generator and
 * remembers which root objects it made, so that the next build can remove them. The text template
 * and the materials must be in place before the first build.
 */
#include "content/houses/HouseBench.h"

#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "houses/HouseCreator.h"
#include "houses/HouseTestBench.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace tw {

namespace {

// Rebuilds the bench's house: the objects of the previous build go first.
class HouseBenchControl final : public ComponentOf<HouseBenchControl> {
public:
    // The roots a build made are found by comparing the world's roots before and after Test19. If
    // there were four roots and the call adds two, built_ ends up with those two. On the first
    // call built_ is empty and nothing is destroyed.
    void Build() {
        for (const Ref<SceneObject>& object : built_) {
            SceneObject::Destroy(object);
        }
        built_.clear();
        // Taken after the destroy calls, so an old root that is still listed counts as existing
        // and is not recorded again as part of the new house.
        const std::vector<SceneObject*> before = World::Current().rootObjects();
        bench_->Test19();
        for (SceneObject* root : World::Current().rootObjects()) {
            if (std::find(before.begin(), before.end(), root) == before.end()) {
                built_.push_back(root->ref());
            }
        }
    }

    // Must be set before Build, which uses it without a check.
    Ref<C3HTestScr> bench_;

private:
    std::vector<Ref<SceneObject>> built_;
};

void RegisterTextTemplate(World& world) {
    world.resources().Register<SceneTemplate>("PFTextDebug", [] {
        auto text = SceneObject::Create("PFTextDebug");
        text->AddComponent<TextMesh>()->SetCharacterSize(0.05f);
        // The template's original is itself a root object, so it is kept inactive. It exists
        // before the first build's snapshot and so is never taken for part of a house and
        // destroyed.
        text->SetActive(false);
        auto made = std::make_shared<SceneTemplate>();
        made->Original = text;
        return made;
    });
}

void AddRebuildButton(const Ref<HouseBenchControl>& control) {
    auto canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    auto button = CreateUiElement(*canvas, "Test19", {1.0f, 0.0f}, {-24.0f, 24.0f}, {220.0f, 90.0f});
    button->AddComponent<Image>()->SetColor(Color::Hex(0xff8a1f));
    // The listener keeps its own copy of the reference, since the parameter is gone by the time
    // the button is pressed.
    button->AddComponent<Button>()->AddListener([control] { control->Build(); });
    auto label = SceneObject::Create("Label");
    label->SetParent(button.get(), false);
    auto labelRect = label->AddComponent<RectTransform>();
    // Anchors at opposite corners stretch the label with the button.
    labelRect->SetAnchorMin({0.0f, 0.0f});
    labelRect->SetAnchorMax({1.0f, 1.0f});
    label->AddComponent<Text>()->SetText("New house");
}

} // namespace

void BuildHouseBench(World& world) {
    RegisterTextTemplate(world);
    Resources& resources = world.resources();
    auto holder = SceneObject::Create("C3HTestScr");
    auto bench = holder->AddComponent<C3HTestScr>();
    bench->MatTest = resources.Load<Material>("Materials/Test_material");
    bench->MedMat = resources.Load<Material>("Materials/Mediterranian 2");
    bench->MatFloor = resources.Load<Material>("Materials/Concrete1");
    bench->RoofMat = resources.Load<Material>(
        "Materials/Architecture textures pack/Bricks red rough/Bricks red rough Mat");
    bench->GlassPictureMat = resources.Load<Material>("Materials/WindowMat1");
    bench->AccentMaterial = resources.Load<Material>("Materials/ColourAtlas");
    auto control = holder->AddComponent<HouseBenchControl>();
    control->bench_ = bench;
    // The camera, sun and canvas are made after this first build; later builds find them in the
    // snapshot and leave them alone.
    control->Build();
    AddRebuildButton(control);

    auto eye = SceneObject::Create("Main Camera");
    eye->AddComponent<Camera>()->SetFieldOfView(50.0f);
    eye->SetPosition({-5.0f, 12.0f, -12.0f});
    eye->LookAt({11.0f, 4.5f, 6.0f});
    auto sun = SceneObject::Create("Sun");
    sun->AddComponent<Light>();
    sun->SetEulerAngles({50.0f, -30.0f, 0.0f});
}

} // namespace tw
