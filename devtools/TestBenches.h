#pragma once

// Scene components that exercise kernel operations in an otherwise empty scene: TestScr3 the CAD
// solid builder and strip meshes, TestScript the maze primitives, face-set subtraction and the
// prototype house. (The face-set subtraction tests wait for the kernel's subtraction to build.) Each runs one
// fixed test at start; every other test method is for a scene to call. Mesh objects are new scene objects
// with world-space vertices, scale 1.

#include "engine/core/Component.h"
#include "engine/render/Material.h"

#include <memory>

namespace tw {

class TestScr3 final : public ComponentOf<TestScr3> {
public:
    void Start() override;

    void Test007();
    void Test001();
    void Test003();
    void Test004();
    void Test005();
    void Test006();
    void Test002();
    void Test008() { ++CreateCount; }
    void ResetCreation() { CreateCount = 0; }

    std::shared_ptr<Material> Mat1;
    int CreateCount = 0;
};

class TestScript final : public ComponentOf<TestScript> {
public:
    void Start() override { Test9(); }
    void Update() override {}

    void Test9();
    void Test8();
    void Test7();
    void Test6();
    void HouseTest1();
    void E3DOTest1();
    void Test5();

    std::shared_ptr<Material> TestMat;
};

} // namespace tw
