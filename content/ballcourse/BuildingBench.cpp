#include "content/ballcourse/BuildingBench.h"

#include "ballcourse/pieces/BuildingCreator.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"

#include <memory>
#include <vector>

namespace tw {

namespace {

constexpr int Designs = 8;
constexpr float Spacing = 4.0f;
// Clear of the plane that cuts buildings where x + y < -5.
constexpr float FirstX = 20.0f;
constexpr float RoofHeight = 6.0f;
constexpr float Bottom = 0.0f;

} // namespace

void BuildBuildingBench(World& world) {
    // Which design stands in the middle of the view: set "BuildingBenchView" to 0..7 to look at one
    // closely; any other value shows the whole row.
    const int view = world.settings().GetInt("BuildingBenchView", -1);
    for (int design = 0; design < Designs; ++design) {
        const float x = FirstX + Spacing * static_cast<float>(design);
        // An L-shaped footprint, clockwise seen from above.
        std::vector<Vec3> footprint{{x, 0, 0},           {x, 0, 3},           {x + 1.4f, 0, 3},
                                    {x + 1.4f, 0, 1.4f}, {x + 2.6f, 0, 1.4f}, {x + 2.6f, 0, 0}};
        auto roof = MakePosDirRot();
        roof->Position = {x + 1.3f, RoofHeight, 1.5f};
        roof->Direction = {0, 0, 1};
        auto building = std::make_shared<BuildingCreator>();
        building->PreDefine(footprint, roof, 0.1f, nullptr, 0.0f, Bottom, 0.2f, 0.4f, design,
                            design == 0 ? 8 : design, std::nullopt, true, false);
        building->AddInConnection({x + 0.7f, 0, -0.3f}, false);
        building->AddInConnection({x + 2.9f, 0, 0.7f}, true);
        building->Define();
    }
    auto eye = SceneObject::Create("Main Camera");
    auto camera = eye->AddComponent<Camera>();
    camera->SetFieldOfView(40.0f);
    camera->SetFarClipPlane(200.0f);
    if (view >= 0 && view < Designs) {
        const float x = FirstX + Spacing * static_cast<float>(view) + 1.3f;
        eye->SetPosition({x - 4.0f, RoofHeight + 3.5f, -6.0f});
        eye->LookAt({x, RoofHeight - 2.5f, 1.5f});
    } else {
        eye->SetPosition({FirstX + 15.0f, RoofHeight + 14.0f, -24.0f});
        eye->LookAt({FirstX + 15.0f, 3.0f, 2.0f});
    }
    auto sun = SceneObject::Create("Sun");
    sun->AddComponent<Light>();
    sun->SetEulerAngles({50.0f, -30.0f, 0.0f});
}

} // namespace tw
