#pragma once

// Scene components that exercise kernel operations in an otherwise empty scene: TestScr3 the CAD
// solid builder and strip meshes, TestScript the maze primitives, face-set subtraction and the
// prototype house. Each runs one fixed test at start; every other test method is for a scene to call.
// Mesh objects are new scene objects with world-space vertices, scale 1.

#include "engine/core/Component.h"
#include "engine/render/Material.h"

#include <memory>

namespace tw {

class IcosahedronControlCls;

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
    // A unit block with two bars taken out of it, shown with a mesh collider, and an oblong prism.
    void E3dOSubtractTest();
    // A 5 x 7 x 2 block minus an oblong prism.
    void Test2();
    // An oblong prism minus a second one, and a larger prism minus the same second one.
    void Test3();
    // As Test3 with other prism sizes.
    void Test4();
    void Test5();

    // Not used by any test.
    std::shared_ptr<IcosahedronControlCls> IcoC;
    std::shared_ptr<Material> TestMat;
};

} // namespace tw
