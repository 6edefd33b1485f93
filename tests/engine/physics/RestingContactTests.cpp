// A body at rest keeps its contacts from step to step without new collision work; these show
// that it still answers at once when anything under it changes.

#include "tests/engine/physics/PhysicsFixture.h"

namespace tw::test {
namespace {

class RestingContactTest : public PhysicsFixture {
protected:
    struct Crate {
        Ref<SceneObject> floor;
        Ref<SceneObject> crate;
    };

    // A dynamic crate on layer 0 above its own small floor (top at height 0) at x. It may only
    // move up and down, like a moving wall on its rail.
    Crate CrateOnFloor(float x) {
        Crate made;
        made.floor = Floor(0.0f, x - 0.5f, x + 0.5f, -0.5f, 0.5f);
        made.crate = SceneObject::Create("Crate");
        made.crate->SetPosition({x, 0.06f, 0});
        made.crate->AddComponent<BoxCollider>()->SetSize({0.1f, 0.1f, 0.1f});
        auto body = made.crate->AddComponent<Rigidbody>();
        body->SetMass(1.0f);
        body->SetConstraints(RigidbodyConstraints::FreezeRotation | RigidbodyConstraints::FreezePositionX |
                             RigidbodyConstraints::FreezePositionZ);
        return made;
    }
};

TEST_F(RestingContactTest, ComesToRestOnItsFloor) {
    const Crate c = CrateOnFloor(0.0f);
    for (int i = 0; i < 6; ++i) {
        Steps(300);
        EXPECT_NEAR(c.crate->position().y, 0.05f, 0.001f) << "after " << (i + 1) * 300 << " steps";
    }
}

// The floor drops away beneath the crate, turns under it, or goes: each time the crate falls.
TEST_F(RestingContactTest, FallsWhenItsFloorChanges) {
    struct Case {
        const char* what;
        void (*change)(SceneObject& floor);
    };
    const Case cases[] = {
        {"the floor moves down",
         [](SceneObject& f) {
             f.SetPosition(f.position() + Vec3{0, -0.5f, 0});
         }},
        {"the floor slides away",
         [](SceneObject& f) {
             f.SetPosition(f.position() + Vec3{2, 0, 0});
         }},
        {"the floor goes inactive",
         [](SceneObject& f) {
             f.SetActive(false);
         }},
    };
    std::vector<Crate> crates;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        crates.push_back(CrateOnFloor(static_cast<float>(i) * 10.0f));
    }
    Steps(1500);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const float resting = crates[i].crate->position().y;
        cases[i].change(*crates[i].floor);
        Steps(300);
        EXPECT_LT(crates[i].crate->position().y, resting - 0.1f) << cases[i].what;
    }
}

} // namespace
} // namespace tw::test
