// Flippers: the paddle's closed mesh, its placement by a pose, and a real hinge whose motor rests
// the paddle on one limit and swings it to the other on a press, knocking a ball away.

#include "ballcourse/pieces/Flapper.h"
#include "PieceFixture.h"
#include "engine/physics/HingeJoint.h"

#include <cmath>
#include <numbers>

namespace tw::test {
namespace {

using Flappers = PieceFixture;

TEST_F(Flappers, PaddleIsAClosedTaperedSlab) {
    const Mesh paddle = Flapper::PaddleMesh();
    // The counts fit a 22-corner outline: 22 top and 22 bottom vertices plus four for each of 22
    // side quads make 132, and 20 + 20 + 44 triangles make 252 indices.
    ASSERT_EQ(paddle.vertexCount(), 132u);
    ASSERT_EQ(paddle.triangles().size(), 252u);
    ASSERT_EQ(paddle.uv().size(), 132u);
    const auto& v = paddle.vertices();
    // The outline starts behind the hinge, runs along +z to the tip at index 11 and returns along
    // -z, so corner i mirrors corner 22 - i, as 5 and 17 do.
    EXPECT_TRUE(Near(v[0], {-0.02996257f, 0.1f, 0}, 1e-6f));
    EXPECT_TRUE(Near(v[5], {0.001496259f, 0.1f, 0.02992519f}, 1e-6f));
    EXPECT_TRUE(Near(v[6], {0.2004991f, 0.1f, 0.01997505f}, 1e-6f));
    EXPECT_TRUE(Near(v[11], {0.2195003f, 0.1f, 0}, 1e-6f));
    EXPECT_TRUE(Near(v[17], {0.001496259f, 0.1f, -0.02992519f}, 1e-6f));
    // Bottom vertex 22 + k lies under top vertex 21 - k; for k = 3 that is 18.
    EXPECT_TRUE(Near(v[22 + 3], {v[18].x, 0, v[18].z}, 1e-7f)) << "the bottom runs the outline backwards";
    const Bounds b = paddle.bounds();
    EXPECT_NEAR(b.Min().x, -0.02996257f, 1e-6f);
    EXPECT_NEAR(b.Max().x, 0.2195003f, 1e-6f);
    EXPECT_NEAR(b.Max().y, 0.1f, 1e-6f);
    EXPECT_NEAR(b.Min().y, 0.0f, 1e-6f);
    // The plan is two discs joined by their tangents: its area is about that of the hull.
    const float hullArea =
        0.1995f * (0.03f + 0.02f) + std::numbers::pi_v<float> * (0.03f * 0.03f + 0.02f * 0.02f) / 2;
    // The area is about 0.01202, so the volume is about 0.0012. The 3% tolerance leaves room for
    // the arcs being cut into chords, which lose a little area.
    EXPECT_NEAR(SignedVolume(paddle), hullArea * 0.1f, 0.03f * hullArea * 0.1f);
    // The first 60 indices are the 20 top triangles.
    for (std::size_t i = 0; i < 60; i += 3) {
        const Vec3 n = Vec3::Cross(v[paddle.triangles()[i + 1]] - v[paddle.triangles()[i]],
                                   v[paddle.triangles()[i + 2]] - v[paddle.triangles()[i]]);
        EXPECT_GT(n.y, 0.0f) << "top triangle " << i / 3;
    }
}

TEST_F(Flappers, PosePointsThePaddleAndItsHinge) {
    struct Case {
        Vec3 direction;
        float roll;
        Vec3 paddle;
        Vec3 hinge;
    };
    // Direction becomes the hinge axis, and the roll turns the paddle about it: a quarter turn
    // about +y carries +x to -z.
    const Case cases[] = {
        {{0, 1, 0}, 0.0f, {1, 0, 0}, {0, 1, 0}},
        {{0, 1, 0}, std::numbers::pi_v<float> / 2, {0, 0, -1}, {0, 1, 0}},
    };
    for (const Case& c : cases) {
        auto pose = MakePosDirRot();
        pose->Position = {1, 2, 3};
        pose->Direction = c.direction;
        pose->RotationAngle = c.roll;
        Flapper flapper;
        auto flipper = flapper.CrFlapperGO(pose, "Materials/Wood1", 1000, 2000, -20, 20);
        EXPECT_TRUE(Near(flipper->right(), c.paddle, 1e-5f)) << Str(flipper->right());
        EXPECT_TRUE(Near(flipper->up(), c.hinge, 1e-5f));
        EXPECT_EQ(flipper->position(), Vec3(1, 2, 3));
        EXPECT_EQ(flapper.HJ, flipper->GetComponent<HingeJoint>());
        EXPECT_TRUE(flapper.HJ->useLimits());
        EXPECT_TRUE(flapper.HJ->useMotor());
        EXPECT_EQ(flapper.HJ->motor().targetVelocity, 2000.0f);
        auto capsule = flipper->GetComponent<CapsuleCollider>();
        ASSERT_TRUE(capsule);
        // The centre must lie near x = 0.0948, so that 0.125 further on falls within about 0.001
        // of the mesh's tip at 0.2195.
        EXPECT_NEAR(capsule->center().x + 0.125f, 0.2198f, 1e-3f) << "the capsule reaches the tip";
    }
    Flapper flapper;
    // A null pose is accepted: the paddle stands at the origin with its hinge axis along +x.
    auto onEdge = flapper.CrFlapperGO(nullptr, "Materials/Wood1", 1000, 2000, -20, 20);
    EXPECT_TRUE(Near(onEdge->up(), {1, 0, 0}, 1e-5f));
    EXPECT_EQ(onEdge->position(), Vec3::Zero());
}

// The paddle's body keeps the engine's default spin limit of 7 rad/s, so a swing of 90 degrees
// takes about 0.22 s.
TEST_F(Flappers, PressSwingsThePaddleToItsOtherLimitAndKnocksTheBall) {
    auto floor = SceneObject::Create("Floor");
    floor->SetPosition({0, -0.05f, 0});
    // Centred at -0.05 and 0.1 thick, the floor has its top at y = 0, where the ball later rests.
    floor->AddComponent<BoxCollider>()->SetSize({3, 0.1f, 3});
    auto pose = MakePosDirRot();
    pose->Direction = {0, 1, 0};
    Flapper flapper;
    flapper.CrFlapperGO(pose, "Materials/Wood1", 1000, -2000, -45, 45);
    // The motor needs this time to bring the paddle to its rest limit; the negative speed rests it
    // on the lower one.
    GameSeconds(0.5f);
    EXPECT_NEAR(flapper.HJ->angle(), -45.0f, 2.0f);
    // Returns the game seconds from the press until the paddle is within 2 degrees of the upper
    // limit, or about 1 when it never gets there, which fails both callers' bounds. The key stays
    // down, so the caller must release it before another swing.
    const auto swing = [&] {
        PressKey();
        const float pressed = world.time().time;
        while (flapper.HJ->angle() < 43.0f && world.time().time < pressed + 1.0f) {
            Frames(1);
        }
        return world.time().time - pressed;
    };
    EXPECT_LT(swing(),
              90.0f / (Rigidbody::DefaultMaxAngularVelocity * 180.0f / std::numbers::pi_v<float>)+0.03f);
    GameSeconds(0.2f);
    EXPECT_NEAR(flapper.HJ->angle(), 45.0f, 2.0f) << "held at the upper limit while pressed";
    ReleaseKey();
    GameSeconds(0.5f);
    EXPECT_NEAR(flapper.HJ->angle(), -45.0f, 2.0f) << "back at rest after the release";

    // A ball resting in the paddle's sweep is driven away.
    auto ball = Ball({0.15f, BallRadius, 0});
    // The ball has to settle first, so that the distance measured at the end comes from the
    // paddle.
    GameSeconds(0.3f);
    const Vec3 rest = ball->position();
    EXPECT_LT(ball->GetComponent<Rigidbody>()->velocity().magnitude(), 0.05f);
    EXPECT_LT(swing(), 0.5f);
    GameSeconds(0.2f);
    EXPECT_GT(Vec3::Distance(ball->position(), rest), 0.1f) << "the paddle drove the ball away";
}

} // namespace
} // namespace tw::test
