// A ball rolling down unwelded, butted pieces must not feel their seams.

#include "PhysicsFixture.h"

#include <cmath>
#include <functional>

namespace tw::test {
namespace {

constexpr int Pieces = 40;
constexpr float PieceLength = 0.5f;
constexpr float Slope = 0.1f;
const Vec3 TrackStart{0.0f, 0.0f, 55.0f}; // 55 units out, where floats are coarser
const Vec3 Down = Vec3::Normalize({0.0f, -Slope, 1.0f});
const Vec3 Normal = Vec3::Normalize({0.0f, 1.0f, Slope});
const Vec3 Side{1.0f, 0.0f, 0.0f};

Vec3 Along(float s) {
    return TrackStart + Down * s;
}

struct RunStats {
    float maxLift = 0.0f;  // above the line the ball settled on, along the surface normal
    float maxSide = 0.0f;  // off that line sideways, either way
    float distance = 0.0f; // travelled along the slope after settling
    float speed = 0.0f;    // along the slope at the end
};

// The speed of a sphere that rolls without slipping from rest down a distance s of the slope,
// touching the surface at contactAngle from straight below its centre (two faces of a groove).
float RollingSpeed(float s, float contactAngle = 0.0f) {
    const float sine = Slope / std::sqrt(1.0f + Slope * Slope);
    const float cosine = std::cos(contactAngle);
    // A solid sphere's inertia is 0.4 m r², about a rolling radius of r cos(contactAngle).
    return std::sqrt(2.0f * 9.81f * sine * s / (1.0f + 0.4f / (cosine * cosine)));
}

class Rolling : public PhysicsFixture {
protected:
    // Lets the ball settle, then rolls it to the last piece and measures how it went.
    RunStats RollDown(Vec3 start) {
        auto ball = Ball(start, false);
        auto body = ball->GetComponent<Rigidbody>();
        Steps(100);
        const Vec3 settled = ball->position();
        RunStats run;
        for (int step = 0; step < 20000; ++step) {
            physics.Step(CourseStep);
            const Vec3 offset = ball->position() - settled;
            run.maxLift = std::max(run.maxLift, Vec3::Dot(offset, Normal));
            run.maxSide = std::max(run.maxSide, std::fabs(Vec3::Dot(offset, Side)));
            run.distance = Vec3::Dot(offset, Down);
            if (Vec3::Dot(ball->position() - TrackStart, Down) > Pieces * PieceLength - 0.3f) {
                break;
            }
        }
        run.speed = Vec3::Dot(body->velocity(), Down);
        return run;
    }

    void Slabs() {
        for (int i = 0; i < Pieces; ++i) {
            const Vec3 centre = Along(PieceLength * (i + 0.5f)) - Normal * 0.025f;
            StaticMesh(OrientedBox(centre, Side * 0.075f, Normal * 0.025f, Down * (PieceLength * 0.5f)));
        }
    }
};

TEST_F(Rolling, OverButtedSlabsAtSpeedOfARollingSphere) {
    Slabs();
    const RunStats run = RollDown(Along(0.2f) + Normal * BallRadius);
    EXPECT_LT(run.maxLift, 0.0005f);
    EXPECT_LT(run.maxSide, 0.0005f);
    EXPECT_GT(run.distance, 19.0f);
    EXPECT_NEAR(run.speed / RollingSpeed(run.distance), 1.0f, 0.01f);
}

TEST_F(Rolling, TheSpinLimitHoldsTheBallNear06UnitsPerSecond) {
    Slabs();
    auto ball = Ball(Along(0.2f) + Normal * BallRadius);
    Steps(3000);
    // 12 rad/s at radius 0.05: the ball may slide faster than that only as friction allows.
    const float speed = Vec3::Dot(ball->GetComponent<Rigidbody>()->velocity(), Down);
    EXPECT_NEAR(speed, 0.6f, 0.02f);
    EXPECT_LE(ball->GetComponent<Rigidbody>()->angularVelocity().magnitude(), 12.0f + 1e-4f);
}

TEST_F(Rolling, AlongAButtedWall) {
    Slabs();
    // Panels on the right, and a sideways pull that keeps the ball against them.
    for (int i = 0; i < Pieces; ++i) {
        const Vec3 centre = Along(PieceLength * (i + 0.5f)) + Side * 0.08f + Normal * 0.05f;
        StaticMesh(OrientedBox(centre, Side * 0.005f, Normal * 0.05f, Down * (PieceLength * 0.5f)));
    }
    physics.SetGravity({2.0f, -9.81f, 0.0f});
    const RunStats run = RollDown(Along(0.2f) + Normal * BallRadius + Side * (0.075f - BallRadius));
    EXPECT_LT(run.maxLift, 0.0005f);
    EXPECT_LT(run.maxSide, 0.0005f);
    EXPECT_GT(run.distance, 19.0f);
}

TEST_F(Rolling, InAVGroove) {
    const Vec3 right = Vec3::Normalize(Side + Normal);
    const Vec3 left = Vec3::Normalize(Normal - Side);
    for (int i = 0; i < Pieces; ++i) {
        const Vec3 a = Along(PieceLength * i);
        const Vec3 b = Along(PieceLength * (i + 1));
        const std::array<std::array<Vec3, 4>, 2> faces{
            {{a, a + right * 0.1f, b + right * 0.1f, b}, {a, b, b + left * 0.1f, a + left * 0.1f}}};
        StaticMesh(Quads(faces));
    }
    const RunStats run = RollDown(Along(0.2f) + Normal * (BallRadius * std::sqrt(2.0f)));
    EXPECT_LT(run.maxLift, 0.0005f);
    EXPECT_LT(run.maxSide, 0.0005f);
    EXPECT_GT(run.distance, 19.0f);
    EXPECT_NEAR(run.speed / RollingSpeed(run.distance, std::acos(-1.0f) / 4.0f), 1.0f, 0.01f);
}

TEST_F(Rolling, InsideAFacetedPipe) {
    constexpr int Facets = 16;
    constexpr float PipeRadius = 0.1f;
    const float pi = std::acos(-1.0f);
    auto ring = [&](float s, int k) {
        const float angle = -0.5f * pi + 2.0f * pi * static_cast<float>(k) / Facets;
        return Along(s) + Normal * (PipeRadius + PipeRadius * std::sin(angle)) +
               Side * (PipeRadius * std::cos(angle));
    };
    for (int i = 0; i < Pieces; ++i) {
        std::vector<std::array<Vec3, 4>> facets;
        const float s0 = PieceLength * i;
        const float s1 = PieceLength * (i + 1);
        for (int k = 0; k < Facets; ++k) {
            facets.push_back({ring(s0, k), ring(s0, k + 1), ring(s1, k + 1), ring(s1, k)});
        }
        StaticMesh(Quads(facets));
    }
    const float tilt = pi / Facets; // the bottom facets rise this much on either side
    const RunStats run = RollDown(Along(0.2f) + Normal * (BallRadius / std::cos(tilt)));
    EXPECT_LT(run.maxLift, 0.0005f);
    EXPECT_LT(run.maxSide, 0.0005f);
    EXPECT_GT(run.distance, 19.0f);
    EXPECT_NEAR(run.speed / RollingSpeed(run.distance, tilt), 1.0f, 0.01f);
}

} // namespace
} // namespace tw::test
