// Nothing tunnels, moving bodies push and carry the ball, and a one-step force kicks it.

#include "PhysicsFixture.h"

#include <cmath>

namespace tw::test {
namespace {

using Impact = PhysicsFixture;

// At 12 units/s a ball covers 0.036 in a 0.003 step, more than three times the panel's full
// thickness of 0.01, so a test of end positions alone could miss the panel. The same box is tried
// as a triangle mesh and as a convex hull, at five slants and four arrival phases.
TEST_F(Impact, BallAtTwelveUnitsPerSecondNeverPassesAThinPanel) {
    physics.SetGravity(Vec3::Zero());
    const float pi = std::acos(-1.0f);
    constexpr float HalfThickness = 0.005f;
    int cases = 0;
    for (bool convex : {false, true}) {
        auto panel =
            StaticMesh(OrientedBox(Vec3::Zero(), {1, 0, 0}, {0, 1, 0}, {0, 0, HalfThickness}), 0, convex);
        for (float degrees : {0.0f, 20.0f, 45.0f, 60.0f, 75.0f}) {
            for (float phase : {0.0f, 0.3f, 0.55f, 0.8f}) {
                const float angle = degrees * pi / 180.0f;
                const Vec3 heading{std::sin(angle), 0.0f, std::cos(angle)};
                // Start a few steps' approach away, at a different fraction of a step each time.
                const float gap = 0.036f * std::cos(angle) * (3.0f + phase);
                // The division by the cosine turns a distance along the panel's normal into one
                // along the heading. The ball's surface thus starts exactly gap short of the near
                // face and, unhindered, reaches it after 3 + phase steps at each slant: at phase
                // 0.3, contact falls three tenths of the way through the fourth step.
                auto ball =
                    Ball(Vec3{0, 0.1f, 0} - heading * ((gap + BallRadius + HalfThickness) / std::cos(angle)));
                ball->GetComponent<Rigidbody>()->SetVelocity(heading * 12.0f);
                float deepest = 0.0f;
                for (int step = 0; step < 40; ++step) {
                    physics.Step(CourseStep);
                    // The near face lies at z = -HalfThickness and the ball's foremost point at z
                    // + BallRadius, so the sum is how far the ball has sunk in. It is negative
                    // during the approach, which the starting value of zero leaves out.
                    deepest = std::max(deepest, ball->position().z + BallRadius + HalfThickness);
                }
                EXPECT_LT(deepest, 0.002f)
                    << (convex ? "hull" : "mesh") << " at " << degrees << " degrees, phase " << phase;
                EXPECT_LT(ball->position().z, 0.0f);
                SceneObject::Destroy(ball);
                world.RunFrame(0.0); // lets the destruction happen
                ++cases;
            }
        }
        SceneObject::Destroy(panel);
        // The panel has to be gone before the next pass, or the mesh would still stand where the
        // hull is to be tested alone.
        world.RunFrame(0.0);
    }
    EXPECT_EQ(cases, 40);
}

// A step of 0.025 every 0.003 s is a speed of 8.3 units/s. The wall's front starts at -0.28 and
// the ball's back at -0.05, so they meet in about the tenth step; from then on the ball must keep
// ahead of the face.
TEST_F(Impact, AWallMovingAStepOf0025PushesTheBall) {
    Floor(0.0f);
    auto ball = Ball({0, BallRadius, 0});
    auto wall = SceneObject::Create("Wall");
    wall->SetLayer(12);
    wall->SetPosition({0, 0.06f, -0.3f});
    auto collider = wall->AddComponent<MeshCollider>();
    collider->SetConvex(true);
    collider->SetSharedMesh(OrientedBox(Vec3::Zero(), {0.1f, 0, 0}, {0, 0.05f, 0}, {0, 0, 0.02f}));
    auto body = wall->AddComponent<Rigidbody>();
    body->SetUseGravity(false);
    body->SetConstraints(RigidbodyConstraints::FreezeRotation | RigidbodyConstraints::FreezePositionY);
    Steps(50);
    const Vec3 perStep{0, 0, 0.025f};
    for (int step = 0; step < 80; ++step) {
        // Set anew before each step, since pushing the ball takes speed from the wall.
        body->SetVelocity(perStep / CourseStep);
        physics.Step(CourseStep);
        const float front = wall->position().z + 0.02f;
        EXPECT_GT(ball->position().z - BallRadius, front - 0.002f) << "step " << step;
    }
    EXPECT_GT(wall->position().z, 1.5f);
    EXPECT_GT(ball->position().z, wall->position().z);
}

// One rigid body carries two child colliders on different layers, and the place where it stops
// tells which of them met the end stop: the floor's edge, 0.15 from the centre, would halt the box
// at 0.30, the sphere at 0.40.
TEST_F(Impact, EachPartOfABodyMeetsByItsOwnLayer) {
    physics.SetGravity(Vec3::Zero());
    // A sliding box: a wide floor on layer 0 and a small stopper sphere on layer 10 at its centre.
    auto box = SceneObject::Create("Box");
    auto floor = SceneObject::Create("BoxFloor");
    floor->SetParent(box.get());
    floor->AddComponent<BoxCollider>()->SetSize({0.3f, 0.02f, 0.3f});
    auto stopper = SceneObject::Create("BoxStopper");
    stopper->SetLayer(10);
    stopper->SetParent(box.get());
    stopper->SetLocalScale({0.1f, 0.1f, 0.1f});
    stopper->AddComponent<SphereCollider>();
    auto body = box->AddComponent<Rigidbody>();
    body->SetConstraints(RigidbodyConstraints::FreezeRotation | RigidbodyConstraints::FreezePositionY);
    // The end stop on layer 11 meets the stopper sphere only; the floor passes over it.
    auto end = SceneObject::Create("EndStop");
    end->SetLayer(11);
    end->SetPosition({0.5f, 0, 0});
    end->AddComponent<BoxCollider>()->SetSize({0.1f, 0.1f, 0.15f});
    for (int step = 0; step < 300; ++step) {
        // Adds to the present velocity, so whatever the contact takes away stays lost. Unhindered,
        // the box would pass 0.40 after about 115 steps and be near 2.7 at the end.
        body->SetVelocity(body->velocity() + Vec3{0.02f, 0, 0});
        physics.Step(CourseStep);
    }
    // Stopped with the sphere (radius 0.05) against the end stop's face at 0.45.
    EXPECT_NEAR(box->position().x, 0.45f - 0.05f, 0.003f);
}

TEST_F(Impact, AKinematicBodyMovedByMovePositionSweepsThereAndPushes) {
    Floor(0.0f);
    auto ball = Ball({0, BallRadius, 0});
    auto pusher = SceneObject::Create("Pusher");
    pusher->SetPosition({0, 0.05f, -0.2f});
    pusher->AddComponent<BoxCollider>()->SetSize({0.3f, 0.08f, 0.04f});
    auto body = pusher->AddComponent<Rigidbody>();
    body->SetIsKinematic(true);
    Steps(20);
    for (int step = 1; step <= 60; ++step) {
        // The target is worked out from the step number, so rounding does not build up, and the
        // pose must arrive within the very step that follows.
        body->MovePosition({0, 0.05f, -0.2f + 0.01f * step});
        body->MoveRotation(Quat::Identity());
        physics.Step(CourseStep);
        ASSERT_NEAR(pusher->position().z, -0.2f + 0.01f * step, 1e-5f);
        // The pusher's front is 0.02 ahead of its centre and starts 0.13 behind the ball, so this
        // check starts to bite after 13 steps.
        ASSERT_GT(ball->position().z - BallRadius, pusher->position().z + 0.02f - 0.002f) << "step " << step;
    }
    // No velocity was ever set on this body: the 3.33 units/s has to come from the moves
    // themselves.
    EXPECT_NEAR(body->velocity().z, 0.01f / CourseStep, 0.01f);
    EXPECT_GT(ball->position().z, 0.4f);
}

// Kicks its object's body once, from its first FixedUpdate.
class Kicker final : public ComponentOf<Kicker> {
public:
    Vec3 force;
    void FixedUpdate() override {
        // FixedUpdate runs again in later steps; without the flag each of them would add another
        // kick.
        if (!kicked_) {
            object().GetComponent<Rigidbody>()->AddForce(force);
            kicked_ = true;
        }
    }

private:
    bool kicked_ = false;
};

TEST_F(Impact, AForceOf2000ForOneStepLiftsTheRestingBallBy046AtAnyTimeScale) {
    for (float timeScale : {1.0f, 0.75f, 0.25f}) {
        // A world of its own for each run, driven frame by frame as the game drives it.
        World course;
        PhysicsWorld coursePhysics(course);
        // The expected height below is worked out with CourseStep, so the world must step by the
        // same amount.
        course.time().fixedDeltaTime = CourseStep;
        course.time().timeScale = timeScale;
        Floor(0.0f);
        auto ball = Ball({0, BallRadius, 0});
        auto body = ball->GetComponent<Rigidbody>();
        for (int frame = 0; frame < 60; ++frame) {
            course.RunFrame(1.0 / 60.0);
        }
        const float rest = ball->position().y;
        EXPECT_LT(body->velocity().magnitude(), 0.01f); // the ball never sleeps, yet rests still
        ball->AddComponent<Kicker>()->force = {0, 2000.0f, 0};
        float apex = rest;
        // At a quarter of the time scale 240 frames make one second of simulated time, enough for
        // the flight of about 2 x 2.97 / 9.81 = 0.61 s and for coming to rest.
        for (int frame = 0; frame < 240; ++frame) {
            course.RunFrame(1.0 / 60.0);
            // The height is read once a frame, five or six steps apart at full scale. The reading
            // nearest the peak is then within 9 ms of it and at most 9.81 x 0.009² / 2 = 0.0004
            // low, inside the tolerance of 0.001.
            apex = std::max(apex, ball->position().y);
        }
        // 2000 x 0.003 / 2 = 3 units/s up, less the step's own gravity: 2.97. Stepped, that rises
        // 2.97² / (2 x 9.81) + 2.97 x 0.003 / 2 = 0.454 (3² / (2 x 9.81) = 0.459 without steps).
        const float up = 3.0f - 9.81f * CourseStep;
        EXPECT_NEAR(apex - rest, up * up / (2.0f * 9.81f) + up * CourseStep / 2.0f, 0.001f)
            << "time scale " << timeScale;
        // It came down and rests again: the force lasted one step only.
        EXPECT_NEAR(ball->position().y, rest, 0.001f);
        EXPECT_EQ(course.errorCount(), 0);
    }
}

// The ball is moved only by the box's floor and walls, which are separate triangle meshes on one
// moving body. It has 0.06 - 0.05 = 0.01 of play to each side.
TEST_F(Impact, ABoxWithLockedAxesCarriesTheBallInside) {
    Floor(0.0f);
    auto box = SceneObject::Create("Box");
    box->SetPosition({0, 0.03f, 0});
    // Floor and four walls, each its own child and collider: 0.12 inside.
    struct Part {
        Vec3 centre, half;
    };
    for (const Part& part :
         {Part{{0, 0, 0}, {0.08f, 0.01f, 0.08f}}, Part{{0.07f, 0.05f, 0}, {0.01f, 0.04f, 0.08f}},
          Part{{-0.07f, 0.05f, 0}, {0.01f, 0.04f, 0.08f}}, Part{{0, 0.05f, 0.07f}, {0.06f, 0.04f, 0.01f}},
          Part{{0, 0.05f, -0.07f}, {0.06f, 0.04f, 0.01f}}}) {
        auto child = SceneObject::Create("Part");
        child->SetParent(box.get());
        child->SetLocalPosition(part.centre);
        child->AddComponent<MeshCollider>()->SetSharedMesh(
            OrientedBox(Vec3::Zero(), {part.half.x, 0, 0}, {0, part.half.y, 0}, {0, 0, part.half.z}));
    }
    auto body = box->AddComponent<Rigidbody>();
    body->SetUseGravity(false);
    body->SetConstraints(RigidbodyConstraints::FreezeRotation | RigidbodyConstraints::FreezePositionY);
    // Starts 0.001 above the box's floor, whose top is 0.01 over the box's origin, so that the
    // ball settles on it instead of starting in overlap.
    auto ball = Ball({0, 0.03f + 0.01f + BallRadius + 0.001f, 0});
    Steps(100);
    for (int step = 0; step < 600; ++step) {
        // Renewed each step, because the ball pressing on the walls and rubbing on the floor would
        // slow the box.
        body->SetVelocity({0.8f, 0, 0.3f});
        physics.Step(CourseStep);
        const Vec3 inside = ball->position() - box->position();
        // The position is taken relative to the moving box, and the check runs every step so that
        // a brief slip through a wall is caught too. The limit is the 0.01 of play plus 0.002 for
        // contact give.
        ASSERT_LT(std::fabs(inside.x), 0.06f - BallRadius + 0.002f) << "step " << step;
        ASSERT_LT(std::fabs(inside.z), 0.06f - BallRadius + 0.002f) << "step " << step;
        ASSERT_NEAR(inside.y, 0.01f + BallRadius, 0.002f) << "step " << step;
    }
    EXPECT_NEAR(box->position().x, 0.8f * 600 * CourseStep, 0.01f);
    // The ball's weight rests on the box throughout, with gravity off for the box itself, so the
    // frozen axis alone keeps it from sinking.
    EXPECT_NEAR(box->position().y, 0.03f, 1e-6f);
    EXPECT_NEAR(ball->GetComponent<Rigidbody>()->velocity().x, 0.8f, 0.1f);
}

} // namespace
} // namespace tw::test
