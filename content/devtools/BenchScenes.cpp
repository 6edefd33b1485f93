/*
 * Each builder creates one object carrying a bench component, hands it a material where it takes
 * one, and finishes with a shared helper that adds the camera and sun framing that bench.
 */
#include "content/devtools/BenchScenes.h"

#include "devtools/PlatformPathBench.h"
#include "devtools/TestBenches.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"

namespace tw {

namespace {

void CameraAndSun(Vec3 eyeAt, Vec3 lookAt) {
    auto eye = SceneObject::Create("Main Camera");
    eye->AddComponent<Camera>()->SetFieldOfView(50.0f);
    eye->SetPosition(eyeAt);
    // Aims from where the eye stands, so the position has to be set first.
    eye->LookAt(lookAt);
    auto sun = SceneObject::Create("Sun");
    sun->AddComponent<Light>();
    sun->SetEulerAngles({50.0f, -30.0f, 0.0f});
}

} // namespace

void BuildTestScr3Bench(World& world) {
    auto bench = SceneObject::Create("TestScr3")->AddComponent<TestScr3>();
    // Assigned after the component is added, so code that runs inside AddComponent would not see
    // the material yet.
    bench->Mat1 = world.resources().Load<Material>("Materials/Beige");
    CameraAndSun({1.5f, 2.5f, -2.5f}, {1.5f, 0.0f, 0.5f});
}

void BuildTestScriptBench(World& world) {
    auto bench = SceneObject::Create("TestScript")->AddComponent<TestScript>();
    bench->TestMat = world.resources().Load<Material>("Materials/Maze/Atlas");
    CameraAndSun({7.0f, 6.0f, -5.0f}, {0.0f, 0.0f, 2.0f});
}

void BuildTestScrBench(World& /*world*/) {
    SceneObject::Create("TestScr")->AddComponent<TestScr>();
    CameraAndSun({7.0f, 16.0f, -14.0f}, {7.0f, -1.0f, 4.0f});
}

} // namespace tw
