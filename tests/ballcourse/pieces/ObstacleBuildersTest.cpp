// The shared obstacle objects: bumper pads and their fixed slab, the jump box, the force field and
// the bumper placed on a pose, kicking and pushing a real ball.

#include "PieceFixture.h"
#include "ballcourse/pieces/BumperOnBuilding.h"
#include "ballcourse/pieces/ProjectSpecificFunctions.h"
#include "ballcourse/shell/BumperAnimation.h"
#include "ballcourse/shell/BumperScr.h"
#include "ballcourse/shell/ForceFieldScr.h"
#include "engine/render/MeshRenderer.h"

#include <cmath>

namespace tw::test {
namespace {

using ObstacleBuilders = PieceFixture;

// The six faces are checked one by one, so a failure names the side that moved and the others are
// still reported.
void ExpectBox(const Bounds& b, Vec3 min, Vec3 max) {
    EXPECT_NEAR(b.Min().x, min.x, 1e-5f);
    EXPECT_NEAR(b.Min().y, min.y, 1e-5f);
    EXPECT_NEAR(b.Min().z, min.z, 1e-5f);
    EXPECT_NEAR(b.Max().x, max.x, 1e-5f);
    EXPECT_NEAR(b.Max().y, max.y, 1e-5f);
    EXPECT_NEAR(b.Max().z, max.z, 1e-5f);
}

TEST_F(ObstacleBuilders, PadsAndSlabHaveTheirSizesAndKickZone) {
    ProjectSpecificFunctions psf;
    auto pad = psf.CreateBumper(0.3f, 0.15f, "-");
    // The pad's origin lies in its top face, with length along x and width along z, so placing the
    // object places the surface the ball touches.
    ExpectBox(MeshOf(pad).bounds(), {-0.15f, -0.04f, -0.075f}, {0.15f, 0.0f, 0.075f});
    // A positive volume shows that the triangles face outward; bounds alone would not notice an
    // inverted mesh.
    EXPECT_GT(SignedVolume(MeshOf(pad)), 0.0f);
    auto trigger = pad->GetComponent<BoxCollider>();
    ASSERT_TRUE(trigger);
    EXPECT_TRUE(trigger->isTrigger());
    EXPECT_EQ(trigger->size(), Vec3(0.3f, 0.05f, 0.15f));
    // The zone covers y from -0.015 to 0.035, so it stands above the pad's surface and meets a
    // ball before the ball sinks in.
    EXPECT_EQ(trigger->center(), Vec3(0.0f, 0.01f, 0.0f));
    EXPECT_TRUE(pad->GetComponent<MeshRenderer>());
    EXPECT_TRUE(pad->GetComponent<BumperScr>());

    Ref<SceneObject> visible;
    // This version splits the pad: the returned object has the kick script but no renderer, and
    // the visible one comes back through the reference argument. They are tied by BA alone, not by
    // parenting, so whoever places one must also place or attach the other.
    auto hidden = psf.CreateBumperVersion2(0.3f, 0.15f, visible, "-");
    EXPECT_FALSE(hidden->GetComponent<MeshRenderer>());
    ASSERT_TRUE(visible);
    EXPECT_EQ(visible->name(), "BumperGOForAnimation");
    EXPECT_TRUE(visible->GetComponent<MeshRenderer>());
    EXPECT_EQ(hidden->GetComponent<BumperScr>()->BA, visible->GetComponent<BumperAnimation>());
    EXPECT_EQ(visible->parent(), nullptr);

    auto slab = psf.BumperNonMovableVolliderAt000(0.3f, 0.15f);
    // The slab shares the pad's top plane at y = 0 but goes 0.01 deeper. It is the solid part,
    // where the pad's box is a trigger.
    ExpectBox(MeshOf(slab).bounds(), {-0.15f, -0.05f, -0.075f}, {0.15f, 0.0f, 0.075f});
    auto solid = slab->GetComponent<MeshCollider>();
    ASSERT_TRUE(solid);
    EXPECT_TRUE(solid->convex());
    EXPECT_FALSE(solid->isTrigger());
    EXPECT_FALSE(slab->GetComponent<MeshRenderer>());
}

TEST_F(ObstacleBuilders, JumpBoxBuildsTheClosedSidesAndAFloor) {
    ProjectSpecificFunctions psf;
    const float L = 0.6f, W = 0.12f, H = 0.1f, T = 0.01f;
    // A true flag leaves that side open, so four of them leave the floor as the single child.
    auto open = psf.CrGOBoxForJump(L, W, H, {true, true, true, true}, T, false);
    ASSERT_EQ(open->childCount(), 1u);
    ExpectBox(MeshOf(open->GetChild(0)).bounds(), {-0.3f, -0.08f, -0.06f}, {0.3f, -0.06f, 0.06f});
    EXPECT_TRUE(open->GetChild(0).GetComponent<BoxCollider>());

    auto closed = psf.CrGOBoxForJump(L, W, H, {false, false, false, false}, T, false);
    // Four walls come first and the floor follows, so the floor's index depends on how many sides
    // are closed.
    ASSERT_EQ(closed->childCount(), 5u);
    // Thickness is added outside the inner space: the inner face stays at W / 2 = 0.06 and the
    // outer one is at 0.07. The walls start at -0.08, level with the floor's underside.
    ExpectBox(MeshOf(closed->GetChild(0)).bounds(), {-0.31f, -0.08f, 0.06f}, {0.31f, H, 0.07f});
    ExpectBox(MeshOf(closed->GetChild(1)).bounds(), {-0.31f, -0.08f, -0.07f}, {-0.3f, H, 0.07f});
    ExpectBox(MeshOf(closed->GetChild(2)).bounds(), {-0.31f, -0.08f, -0.07f}, {0.31f, H, -0.06f});
    for (std::size_t i = 0; i < 4; ++i) {
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test that allows any suffix.
        EXPECT_EQ(closed->GetChild(i).name().rfind("JumpBox" + std::to_string(i), 0), 0u);
        EXPECT_GT(SignedVolume(MeshOf(closed->GetChild(i))), 0.0f) << "wall " << i;
        EXPECT_TRUE(closed->GetChild(i).GetComponent<MeshCollider>()->convex());
    }

    // Plain end walls are exactly W wide.
    auto flat = psf.CrGOBoxForJump(L, W, H, {true, false, true, false}, T, true);
    ASSERT_EQ(flat->childCount(), 3u);
    ExpectBox(MeshOf(flat->GetChild(0)).bounds(), {-0.31f, -0.08f, -0.06f}, {-0.3f, H, 0.06f});
    ExpectBox(MeshOf(flat->GetChild(1)).bounds(), {0.3f, -0.08f, -0.06f}, {0.31f, H, 0.06f});
    // A full box has the volume 0.01 * 0.12 * 0.18 = 0.000216; cut corners would give a different
    // figure.
    EXPECT_NEAR(SignedVolume(MeshOf(flat->GetChild(1))), T * W * (H + 0.08f), 1e-6f);
}

TEST_F(ObstacleBuilders, ForceFieldIsAnInvisibleDeadlyLayerTriggerThatPushesTheBall) {
    auto field = ForceFieldCreator().FFCylindricalGo({0, BallRadius, 0}, {0, BallRadius, 1}, 0.1f, 2.0f);
    EXPECT_EQ(field->position(), Vec3(0, BallRadius, 0.5f));
    EXPECT_EQ(field->layer(), 9);
    EXPECT_FALSE(field->GetComponent<MeshRenderer>()->enabled());
    // The length lies on local y, turned to face +z. Its scale of 0.5 is half the distance of 1
    // between the two points, and the object sits at their midpoint.
    EXPECT_EQ(field->localScale(), Vec3(0.1f, 0.5f, 0.1f));
    EXPECT_EQ(field->up(), Vec3(0, 0, 1));
    auto collider = field->GetComponent<CapsuleCollider>();
    ASSERT_TRUE(collider);
    EXPECT_TRUE(collider->isTrigger());

    // A ball at rest on a floor inside the field is carried along it, and stays alive.
    auto floor = SceneObject::Create("Floor");
    floor->SetPosition({0, -0.05f, 0});
    floor->AddComponent<BoxCollider>()->SetSize({2, 0.1f, 4});
    auto ball = Ball({0, BallRadius, 0.1f});
    GameSeconds(1.0f);
    // The ball is given no velocity and the floor is level, so moving from 0.1 past 0.3 must come
    // from the field.
    EXPECT_GT(ball->position().z, 0.3f);
    EXPECT_NEAR(ball->position().x, 0.0f, 1e-3f);
}

TEST_F(ObstacleBuilders, BumperOnAPoseKicksAlongItsDirection) {
    // Upright: the pad lies flat, its length along world x, and one press lifts a resting ball
    // by about 0.46.
    PosDirRot up;
    up.Position = {0, 0, 0};
    up.Direction = {0, 1, 0};
    BumperOnBuilding bumper;
    bumper.Define(up, 0.3f, 0.3f, 2000.0f, true, false);
    EXPECT_EQ(bumper.BumperForAnimation->parent(), bumper.BumperGO.get());
    EXPECT_EQ(bumper.BumperGO->up(), Vec3(0, 1, 0));
    EXPECT_EQ(bumper.BumperGO->right(), Vec3(1, 0, 0));
    EXPECT_TRUE(bumper.BScr->IsControlable);
    // The slab's top at y = 0 gives the ball something solid to rest on, since a trigger does not
    // hold bodies up.
    ProjectSpecificFunctions().BumperNonMovableVolliderAt000(0.3f, 0.3f);
    auto ball = Ball({0, BallRadius, 0});
    GameSeconds(0.5f);
    PressKey();
    // Subtracting the radius turns the height of the ball's centre into the lift above its rest
    // position.
    EXPECT_NEAR(Apex(ball, 0.8f) - BallRadius, 0.46f, 0.02f);
    // Apex starts from the ball's present height, so this also requires that the ball has landed
    // within the first 0.8 seconds. The key is still down here.
    EXPECT_LT(Apex(ball, 1.0f) - BallRadius, 0.01f) << "holding the press gives one kick";

    // Facing +x: the surface faces +x and the length runs along world -y.
    PosDirRot side;
    side.Position = {5, 0, 0};
    side.Direction = {1, 0, 0};
    BumperOnBuilding wall;
    wall.Define(side, 0.3f, 0.3f, 2000.0f, true, false);
    // This is the upright pose turned by a quarter about z, which takes up from +y to +x and right
    // from +x to -y.
    EXPECT_EQ(wall.BumperGO->up(), Vec3(1, 0, 0));
    EXPECT_EQ(wall.BumperGO->right(), Vec3(0, -1, 0));
    EXPECT_EQ(wall.BumperGO->position(), Vec3(5, 0, 0));
}

} // namespace
} // namespace tw::test
