/*
 * Builds three red tilted platforms when the bench starts, then does one step of the path work per
 * Update, chosen by ProcessNo. The steps lean on each other's results: Proc1 hangs the second path
 * on the first, Proc3 copies both paths, and Proc8 turns the copies into scene objects, so their
 * order must stay. TestFucntion1 uses the same helpers but keeps its platforms and paths in
 * locals, which end with the call.
 */
#include "devtools/PlatformPathBench.h"

#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"

#include <array>

namespace tw {

namespace {

constexpr float WallHeight = 3.0f;
constexpr float EarlyWallHeight = 1.0f;
constexpr float PathWidth = 2.5f;
constexpr float WallThickness = 0.3f;
constexpr float BottomLevel = -3.0f;

// A 4 by 4 platform centred on centre, its floor tilted to the normal.
std::unique_ptr<PlatformScr> Platform(Vec3 centre, Vec3 normal) {
    // The outline itself is level, at the height of centre; only the normal carries the tilt.
    // Centre {14, 0, 0} gives corners from {12, 0, -2} round to {12, 0, 2}.
    const std::array<Vec3, 4> outline{
        {centre + Vec3(-2, 0, -2), centre + Vec3(2, 0, -2), centre + Vec3(2, 0, 2), centre + Vec3(-2, 0, 2)}};
    auto platform = std::make_unique<PlatformScr>();
    platform->SetPlatform(outline, centre, normal, BottomLevel);
    return platform;
}

void PaintRed(const PlatformScr& platform) {
    const auto red = World::Current().resources().Load<Material>("Materials/Red");
    for (const Ref<SceneObject>& face : platform.GOForMeshes) {
        // Empty entries and faces without a renderer keep their look and are passed over.
        if (face) {
            if (auto renderer = face->GetComponent<MeshRenderer>()) {
                renderer->SetSharedMaterial(red);
            }
        }
    }
}

constexpr Vec3 FirstCentre{0, 0, 0};
constexpr Vec3 SecondCentre{14, 0, 0};
// Midway in x between the other two, so the third platform's edge point {7, 0, 10} looks straight
// at {7, 0, 0}, the middle of the path that joins them from x = 2 to x = 12.
constexpr Vec3 ThirdCentre{7, 0, 12};

} // namespace

// A copy takes over the step number but none of the owned platforms and paths. TestFucntion2 fills
// those and sets the step back to 0.
TestScr::TestScr(const TestScr& other) : ComponentOf<TestScr>(other), ProcessNo(other.ProcessNo) {}

void TestScr::TestFucntion2() {
    O3dMF.emplace();
    ObsP1 = std::make_unique<ObstPathCls>();
    PlScr1 = Platform(FirstCentre, {-1, 1, 0});
    PlScr2 = Platform(SecondCentre, {0, 1, 1});
    PlScr3 = Platform(ThirdCentre, {0, 1, 0.5f});
    for (const auto* platform : {PlScr1.get(), PlScr2.get(), PlScr3.get()}) {
        PaintRed(*platform);
    }
    ObsP1->ConnectPlatformsNoCOnstraints(*PlScr2, SecondCentre + Vec3(-2, 0, 0), *PlScr1,
                                         FirstCentre + Vec3(2, 0, 0), WallHeight, PathWidth, WallThickness);
    ProcessNo = 0;
    // Empty placeholders until Proc3 replaces them.
    ObsP1A = std::make_unique<ObstPathCls>();
    ObsP2A = std::make_unique<ObstPathCls>();
}

void TestScr::TestFucntion1() {
    auto first = Platform(FirstCentre, {0.5f, 0.5f, 0});
    auto second = Platform(SecondCentre, {0, 0.5f, 0.5f});
    auto third = Platform(ThirdCentre, {0, 1, 0});
    for (const auto* platform : {first.get(), second.get(), third.get()}) {
        PaintRed(*platform);
    }
    ObstPathCls between;
    between.ConnectPlatformsNoCOnstraints(*first, FirstCentre + Vec3(2, 0, 0), *second,
                                          SecondCentre + Vec3(-2, 0, 0), EarlyWallHeight, PathWidth,
                                          WallThickness);
    ObstPathCls branch;
    branch.ConnectPlatformToPath(*third, ThirdCentre + Vec3(0, 0, -2), between, {7, 0, 0}, EarlyWallHeight,
                                 PathWidth, WallThickness);
}

void TestScr::Update() {
    // The step is read before the increment, so the first Update runs step 0. The count stops at
    // LastProcessNo, and by then the switch has long been idle.
    const std::int64_t step = ProcessNo;
    if (ProcessNo < LastProcessNo) {
        ++ProcessNo;
    }
    switch (step) {
    case 0:
        Proc1();
        break;
    case 1:
        Proc2();
        break;
    case 2:
        Proc3();
        break;
    case 3:
        Proc4();
        break;
    case 4:
        Proc5();
        break;
    case 5:
        Proc6();
        break;
    case 6:
        Proc7();
        break;
    case 7:
        Proc8();
        break;
    default:
        break;
    }
}

void TestScr::Proc1() {
    ObsP2 = std::make_unique<ObstPathCls>();
    ObsP2->ConnectPlatformToPath(*PlScr3, ThirdCentre + Vec3(0, 0, -2), *ObsP1, {7, 0, 0}, WallHeight,
                                 PathWidth, WallThickness);
}

void TestScr::Proc2() {
    if (ObsP1 && ObsP1->O3dWhole) {
        ObsP1->O3dWhole->DefineEdges();
    }
    if (ObsP2 && ObsP2->ClearPath) {
        ObsP2->ClearPath->DefineEdges();
    }
}

void TestScr::Proc3() {
    // Both sources are dereferenced unchecked, so Proc1 must have made ObsP2 by now.
    ObsP1A = ObsP1->IncompleteCopyForMeshes();
    ObsP2A = ObsP2->IncompleteCopyForMeshes();
}

void TestScr::Proc8() {
    ObsP1A->CreateGOs();
    ObsP2A->CreateGOs();
}

} // namespace tw
