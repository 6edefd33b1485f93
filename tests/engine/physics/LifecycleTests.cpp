// Bodies, colliders, triggers and hinges made, moved, regrouped, switched and destroyed while the
// world runs: every record stays consistent (run under the sanitizers, this finds dangling ones).

#include "PhysicsFixture.h"

#include <cstdint>

namespace tw::test {
namespace {

// Counts the callbacks its object hears, and checks what they carry.
class Counter final : public ComponentOf<Counter> {
public:
    // Points at the test's one shared tally. It has to be set as soon as the component is added,
    // since Hear increments through it without a null check.
    int* heard = nullptr;
    void OnTriggerEnter(Collider& other) override { Hear(other); }
    void OnTriggerExit(Collider& other) override { Hear(other); }
    void OnCollisionEnter(const Collision& collision) override { Hear(*collision.collider); }

private:
    // Reaches through the collider to its object and transform, so a stale collider or a position
    // of NaN or infinity shows up at the callback that delivered it.
    void Hear(const Collider& other) {
        EXPECT_TRUE(other.object().position().IsFinite());
        ++*heard;
    }
};

using Lifecycle = PhysicsFixture;

TEST_F(Lifecycle, ObjectsChangingWhileTheWorldRunsKeepThePhysicsWhole) {
    // A frame of 1/60 s spans five to six steps of 0.003 s, so the changes fall between runs of
    // several steps.
    world.time().fixedDeltaTime = CourseStep;
    Floor(0.0f, -3.0f, 3.0f, -3.0f, 3.0f);
    std::vector<Ref<SceneObject>> objects;
    int heard = 0;
    std::uint32_t seed = 12345;
    // A linear congruential generator on wrapping 32-bit arithmetic; the fixed seed repeats the
    // same run. The low 8 bits are dropped because they cycle quickly. The first draw makes the
    // seed 87628868, shifted to 342300, and % 10 gives 0: a ball. An added or removed draw changes
    // all that follow.
    auto next = [&](std::uint32_t range) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % range;
    };
    // x and z run from -2 to 1.96, inside the floor's 3 units, and y from 0.05 to 0.5, so the
    // lowest ball just touches the floor.
    auto position = [&] {
        const float x = static_cast<float>(next(100)) * 0.04f - 2.0f;
        const float z = static_cast<float>(next(100)) * 0.04f - 2.0f;
        return Vec3{x, 0.05f + static_cast<float>(next(10)) * 0.05f, z};
    };
    // Drops references whose object has been destroyed before choosing, and returns null on an
    // empty list, which also keeps next from dividing by zero.
    auto pick = [&]() -> SceneObject* {
        std::erase_if(objects, [](const Ref<SceneObject>& o) { return !o; });
        return objects.empty() ? nullptr : objects[next(static_cast<std::uint32_t>(objects.size()))].get();
    };
    for (int frame = 0; frame < 300; ++frame) {
        for (int change = 0; change < 3; ++change) {
            switch (next(10)) {
            case 0:
                objects.push_back(Ball(position()));
                objects.back()->AddComponent<Counter>()->heard = &heard;
                break;
            case 1: {
                auto zone = SceneObject::Create("Zone");
                // Both layers meet only layer 8, the balls' own, until a later change moves either
                // object to another layer.
                zone->SetLayer(next(2) == 0 ? 15 : 9);
                zone->SetPosition(position());
                auto box = zone->AddComponent<BoxCollider>();
                box->SetSize({0.3f, 0.3f, 0.3f});
                box->SetIsTrigger(true);
                zone->AddComponent<Counter>()->heard = &heard;
                objects.push_back(zone);
                break;
            }
            case 2: {
                auto flap = SceneObject::Create("Flap");
                flap->SetPosition(position());
                auto hull = flap->AddComponent<MeshCollider>();
                hull->SetConvex(true);
                // The mesh is in the flap's own space: x from 0 to 0.2, so the object's origin
                // lies at one end, not in the middle.
                hull->SetSharedMesh(
                    OrientedBox({0.1f, 0.05f, 0}, {0.1f, 0, 0}, {0, 0.03f, 0}, {0, 0, 0.015f}));
                auto hinge = flap->AddComponent<HingeJoint>();
                hinge->SetAxis({0, 1, 0});
                hinge->SetUseMotor(true);
                hinge->SetMotor({.targetVelocity = 500.0f, .force = 100.0f});
                objects.push_back(flap);
                break;
            }
            case 3:
                if (SceneObject* o = pick()) {
                    // The list keeps its dead reference until the next pick clears it.
                    SceneObject::Destroy(o);
                }
                break;
            case 4:
                if (SceneObject* o = pick()) {
                    o->SetActive(!o->activeSelf());
                }
                break;
            case 5: {
                SceneObject* child = pick();
                SceneObject* parent = pick();
                // Both picks can give the same object, and a parent already below the child would
                // close a loop in the hierarchy.
                if (child != nullptr && parent != nullptr && child != parent && !parent->IsChildOf(*child)) {
                    child->SetParent(next(3) == 0 ? nullptr : parent);
                }
                break;
            }
            case 6:
                if (SceneObject* o = pick()) {
                    o->SetLayer(static_cast<int>(next(20)));
                }
                break;
            case 7:
                if (SceneObject* o = pick()) {
                    if (auto body = o->GetComponent<Rigidbody>()) {
                        body->SetIsKinematic(!body->isKinematic());
                    }
                }
                break;
            case 8:
                if (SceneObject* o = pick()) {
                    o->SetPosition(position());
                    // One of 0.5, 0.75, 1 or 1.25, the same on each axis.
                    o->SetLocalScale(Vec3::One() * (0.5f + static_cast<float>(next(4)) * 0.25f));
                }
                break;
            default:
                if (SceneObject* o = pick()) {
                    if (auto body = o->GetComponent<Rigidbody>()) {
                        // Only the body goes; the object and its collider stay, so a later pick of
                        // the same object can switch the collider instead.
                        SceneObject::Destroy(body);
                    } else if (auto collider = o->GetComponent<Collider>()) {
                        collider->SetEnabled(!collider->enabled());
                    }
                }
                break;
            }
        }
        world.RunFrame(1.0 / 60.0);
    }
    EXPECT_EQ(world.errorCount(), 0);
    EXPECT_GT(heard, 20); // the run did meet things
    for (const auto& o : objects) {
        if (o) {
            EXPECT_TRUE(o->position().IsFinite()) << o->name();
        }
    }
}

} // namespace
} // namespace tw::test
