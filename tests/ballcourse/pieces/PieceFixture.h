#pragma once

// A ball-course world for the pieces' tests: the real World with a physics world at the course's
// time scale and physics step, the game's physics materials registered as the scenes register
// them, the ball of radius 0.05 and mass 2, and helpers that run frames and read meshes back.

#include "ballcourse/shell/CoursePhysics.h"
#include "engine/core/Input.h"
#include "engine/core/MeshFilter.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

#include "tests/support/FrameDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>

namespace tw::test {

inline constexpr float BallRadius = CoursePhysics::BallRadius;
inline constexpr float BallMass = CoursePhysics::BallMass;
inline std::string Str(Vec3 v) {
    std::ostringstream text;
    text << "(" << v.x << ", " << v.y << ", " << v.z << ")";
    return text.str();
}

inline ::testing::AssertionResult Near(Vec3 a, Vec3 b, float tolerance) {
    if (Vec3::Distance(a, b) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << Str(a) << " is not within " << tolerance << " of " << Str(b);
}

// The signed volume enclosed by a mesh's triangles: positive when they face outward.
inline float SignedVolume(const Mesh& mesh) {
    const auto& v = mesh.vertices();
    const auto& t = mesh.triangles();
    double volume = 0.0;
    for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
        const Vec3 a = v[t[i]];
        const Vec3 b = v[t[i + 1]];
        const Vec3 c = v[t[i + 2]];
        volume += static_cast<double>(Vec3::Dot(a, Vec3::Cross(b, c)));
    }
    return static_cast<float>(volume / 6.0);
}

inline const Mesh& MeshOf(const SceneObject& object) {
    return *object.GetComponent<MeshFilter>()->mesh();
}
inline const Mesh& MeshOf(const Ref<SceneObject>& object) {
    return MeshOf(*object);
}

// Counts the ball's solid contacts with the deadly layer.
class DeadlyContacts final : public ComponentOf<DeadlyContacts> {
public:
    void OnCollisionEnter(const Collision& collision) override {
        if (collision.object().layer() == 9) {
            ++count;
        }
    }
    int count = 0;
};

// The ball of the course, on layer 8, with the course's frozen physics values.
inline Ref<SceneObject> TestBall(Vec3 position) {
    auto ball = SceneObject::Create("MainBall");
    ball->SetLayer(8);
    ball->SetPosition(position);
    AddCourseBallPhysics(*ball);
    return ball;
}

// The physics materials a ball-course scene loads by path (also under "Materials/" for the bumper
// builders). Without them every collider would fall back to the default material and the tests
// would not prove what players meet.
inline void RegisterCourseResources(Resources& resources) {
    RegisterStandardPhysicsMaterials(resources);
}

class PieceFixture : public ::testing::Test, public FrameDriver {
protected:
    static WorldServices Services() {
        WorldServices services;
        services.random = std::make_unique<Random>(7);
        return services;
    }

    World world{Services()};
    World& driven() override { return world; }
    PhysicsWorld physics{world};

    PieceFixture() {
        RegisterCourseResources(world.resources());
        world.time().timeScale = CoursePhysics::TimeScale;
        world.time().fixedDeltaTime = CoursePhysics::Step;
    }

    Ref<SceneObject> Ball(Vec3 position) { return TestBall(position); }

    // The highest the ball gets within the given game seconds.
    float Apex(const Ref<SceneObject>& ball, float seconds) {
        float top = ball->position().y;
        const float end = world.time().time + seconds;
        while (world.time().time < end) {
            Frames(1);
            top = std::max(top, ball->position().y);
        }
        return top;
    }

    void TearDown() override { EXPECT_EQ(world.errorCount(), 0); }
};

} // namespace tw::test
