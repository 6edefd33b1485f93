/*
 * Exercises the helpers that clone, pool, place and destroy scene objects, using a live World.
 * Templates are built first, then copied through GenCollectionCls or ClassForInstantiate and moved
 * with MoveTiltRot or MoveRotXUp, and the resulting transforms are compared with the requested
 * axes and positions. Destruction shows only after the world has run a frame, and the hinge test
 * steps a PhysicsWorld to see whether a placed clone stays put.
 */
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/PhysicsWorld.h"
#include "geometry/foundations/maths/M3iscFunctions.h"
#include "geometry/foundations/maths/MiscFunctions.h"
#include "geometry/foundations/scene/ClassForDestroyMonoB.h"
#include "geometry/foundations/scene/ClassForInstantiate.h"
#include "geometry/foundations/scene/GenCollectionCls.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace tw {
namespace {

constexpr double Frame = 1.0 / 60.0;

class SceneHelpers : public ::testing::Test {
protected:
    // The test framework builds a new fixture for each test, so objects and pool state do not
    // carry over from one test to the next.
    SceneHelpers() { world.log().SetEcho(false); }
    World world;
};

float AngleBetween(Vec3 a, Vec3 b) {
    // The result is in degrees, so the limits the tests compare it with are degrees too.
    return Vec3::Angle(a, b);
}

TEST_F(SceneHelpers, ObjectPoolHandsOutSlotsInPoolOrder) {
    auto prototype = SceneObject::Create("template");
    prototype->AddComponent<GenObjScr>();
    prototype->SetRotation(Quat::Euler(0, 30, 0));
    GenCollectionCls pool(3, *prototype);
    ASSERT_EQ(pool.GO.size(), 3u);
    for (const auto& copy : pool.GO) {
        EXPECT_FALSE(copy->activeSelf());
        EXPECT_EQ(copy->position(), Vec3::Zero());
        EXPECT_EQ(copy->rotation(), prototype->rotation());
    }
    // Free slots behave as a stack that starts with the highest index on top: 2 goes out first,
    // then 1. Freeing 2 and then 1 puts 1 back on top, so the next three requests give 1, 2 and 0,
    // and a fourth throws because the pool does not grow.
    EXPECT_EQ(pool.CreateNewAtGen({1, 2, 3}), 2);
    EXPECT_TRUE(pool.GO[2]->activeSelf());
    EXPECT_EQ(pool.GO[2]->position(), (Vec3{1, 2, 3}));
    EXPECT_EQ(pool.GOScr->ObjNo, 2);
    EXPECT_EQ(pool.CreateNewAtGen({}), 1);
    pool.RemoveAtGen(2);
    EXPECT_FALSE(pool.GO[2]->activeSelf());
    // Iteration indexes the live objects, not the slots: with slot 2 freed, entry 0 is the object
    // in slot 1.
    EXPECT_EQ(pool.GetObjectForIteration(0), pool.GO[1]);
    pool.SetScaleAtGen(1, {2, 2, 2});
    pool.RemoveAtGen(1);
    EXPECT_EQ(pool.CreateNewAtGen({}), 1);
    // Reusing a slot does not reset its scale, so a caller that needs another size must set it
    // again.
    EXPECT_EQ(pool.GO[1]->localScale(), (Vec3{2, 2, 2}));
    EXPECT_EQ(pool.CreateNewAtGen({}), 2);
    EXPECT_EQ(pool.CreateNewAtGen({}), 0);
    EXPECT_THROW(pool.CreateNewAtGen({}), std::out_of_range);
    EXPECT_THROW(pool.RemoveAtGen(-1), std::out_of_range);

    GenCollectionCls none(0, *prototype);
    EXPECT_TRUE(none.GO.empty());
}

TEST_F(SceneHelpers, CloneDestroyAndActivate) {
    auto prototype = SceneObject::Create("template");
    prototype->SetRotation(Quat::Euler(10, 20, 30));
    ClassForInstantiate instantiate;
    // InstantianteF drops the template's rotation, unlike the pool above, whose copies keep it.
    const Ref<SceneObject> clone = instantiate.InstantianteF(*prototype, {4, 5, 6});
    EXPECT_EQ(clone->position(), (Vec3{4, 5, 6}));
    EXPECT_EQ(clone->rotation(), Quat::Identity());

    ClassForDestroyMonoB destroy;
    destroy.SetThisActiveFalse(clone);
    EXPECT_FALSE(clone->activeSelf());
    destroy.SetThisActiveTrue(clone);
    EXPECT_TRUE(clone->activeSelf());
    destroy.DestroyThis(clone);
    world.RunFrame(Frame);
    EXPECT_FALSE(clone);
    // Destroying an object that is already gone must do nothing; an exception here would fail the
    // test.
    destroy.DestroyThis(clone);
}

TEST_F(SceneHelpers, MoveTiltRotLeavesLocalYAlongTheDirection) {
    MiscFunctions MF;
    std::mt19937 random(3);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    // The directions are not unit length, so the tilt has to depend on heading alone.
    std::vector<Vec3> directions = {{-1, 0, 0}, {-1, 0.5f, 0}, {1, 1, 0}, {0, 0, 1}, {0.3f, -0.8f, 0.2f}};
    for (int k = 0; k < 50; ++k) {
        directions.push_back({unit(random), unit(random), unit(random)});
    }
    for (Vec3 d : directions) {
        auto bumper = SceneObject::Create("bumper");
        PosDirRot pose;
        pose.Position = {1, 2, 3};
        pose.Direction = d;
        pose.RotationAngle = 0.7f;
        MF.MoveTiltRot(*bumper, pose);
        EXPECT_LT(AngleBetween(bumper->up(), d), 0.05f) << d.x << " " << d.y << " " << d.z;
        EXPECT_EQ(bumper->position(), (Vec3{1, 2, 3}));
    }
    // Without roll the local z axis stays horizontal.
    auto level = SceneObject::Create("level");
    PosDirRot pose;
    pose.Direction = {-1, 0.5f, 0};
    MF.MoveTiltRot(*level, pose);
    EXPECT_NEAR(level->forward().y, 0.0f, 1e-6f);
    // Straight up: only the roll about up remains.
    auto upright = SceneObject::Create("upright");
    pose.Direction = {0, 1, 0};
    pose.RotationAngle = 3.1415927f / 2;
    MF.MoveTiltRot(*upright, pose);
    EXPECT_LT(AngleBetween(upright->right(), {0, 0, -1}), 0.01f);
}

TEST_F(SceneHelpers, MoveRotXUpGivesTheRequestedAxes) {
    auto object = SceneObject::Create("object");
    object->SetPosition({1, 1, 1});
    object->SetRotation(Quat::Euler(40, 50, 60));
    // The first vector is a shift added to the current position, (1, 1, 1) + (0, 2, 0) = (1, 3,
    // 1), while the two axes replace the old rotation outright.
    M3iscFunctions::MoveRotXUp(*object, {0, 2, 0}, {0, 0, -1}, {1, 0, 0});
    EXPECT_LT(AngleBetween(object->right(), {0, 0, -1}), 1e-3f);
    EXPECT_LT(AngleBetween(object->up(), {1, 0, 0}), 1e-3f);
    EXPECT_EQ(object->position(), (Vec3{1, 3, 1}));

    M3iscFunctions::MoveRotXUp(*object, {}, {0, 0, 1}, {0, 1, 0});
    EXPECT_LT(AngleBetween(object->right(), {0, 0, 1}), 1e-3f);
    // A yaw of 90 degrees takes +x to -z, so pointing local x along +z needs 270.
    EXPECT_NEAR(object->eulerAngles().y, 270.0f, 1e-3f);
}

TEST_F(SceneHelpers, AHingedCloneStaysWhereMoveRotXUpPutsIt) {
    PhysicsWorld physics(world);
    auto prototype = SceneObject::Create("flapper template");
    prototype->AddComponent<SphereCollider>()->SetRadius(0.05f);
    prototype->AddComponent<HingeJoint>()->SetAxis({0, 0, 1});
    ClassForInstantiate instantiate;
    const Ref<SceneObject> clone = instantiate.InstantianteF(*prototype, {3, 1, -2});
    M3iscFunctions::MoveRotXUp(*clone, {}, {0, 0, -1}, {1, 0, 0});
    const Ref<HingeJoint> hinge = clone->GetComponent<HingeJoint>();
    // The clone's hinge must end up with a fixed connected anchor, without altering the template's
    // own setting. An anchor left at another place would drag the clone away during the 120 steps,
    // which cover two seconds.
    EXPECT_FALSE(hinge->autoConfigureConnectedAnchor());
    EXPECT_TRUE(prototype->GetComponent<HingeJoint>()->autoConfigureConnectedAnchor());
    for (int step = 0; step < 120; ++step) {
        physics.Step(static_cast<float>(Frame));
    }
    EXPECT_LT(Vec3::Distance(clone->position(), {3, 1, -2}), 1e-3f);
}

TEST_F(SceneHelpers, InstantiateAtRuntimeClonesEveryChildTwice) {
    auto prototype = SceneObject::Create("template");
    auto child = SceneObject::Create("child");
    child->SetParent(prototype.get());
    child->SetLocalPosition({1, 0, 0});
    prototype->SetPosition({5, 0, 0});
    auto holder = SceneObject::Create("holder");
    ClassForInstantiate instantiate;
    M3iscFunctions::InstantiateAtRuntime(*prototype, holder, instantiate);
    ASSERT_EQ(holder->childCount(), 1u);
    SceneObject& clone = holder->GetChild(0);
    EXPECT_EQ(clone.position(), Vec3::Zero());
    // The template's one child appears twice: once inside the cloned hierarchy, keeping its local
    // offset (1, 0, 0), and once as a separate clone placed at the origin and parented to the new
    // object. Code that walks the children by index must expect both.
    ASSERT_EQ(clone.childCount(), 2u);
    EXPECT_EQ(clone.GetChild(0).position(), (Vec3{1, 0, 0}));
    EXPECT_EQ(clone.GetChild(1).position(), Vec3::Zero());
}

} // namespace
} // namespace tw
