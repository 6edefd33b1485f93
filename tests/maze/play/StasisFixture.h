#pragma once

// A world holding a stasis field on a stand-in ghost object, stepped frame by frame at 60 frames
// per second with the maze's physics step, as the ghost builds and drives it.

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "maze/play/IcosahedronControlCls.h"
#include "maze/play/PanelMovement.h"

#include <gtest/gtest.h>

namespace tw::testing {

inline constexpr double FrameSeconds = 1.0 / 60.0;

// Calls the field's frame step as the ghost's per-frame animation does.
class FieldDriver final : public ComponentOf<FieldDriver> {
public:
    void Update() override { Field->UpdateCall(); }
    IcosahedronControlCls* Field = nullptr;
};

class StasisField : public ::testing::Test {
protected:
    StasisField() {
        world.time().fixedDeltaTime = 0.02f;
        ghost = SceneObject::Create("GhostGO");
        ghost->SetPosition(GhostAt);
        Hum = ghost->AddComponent<AudioSource>();
        field.AS = Hum;
        field.Init();
        field.UpdateMovingPoins();
        field.CreateTriangles();
        field.CreatePentagons();
        field.MainGO->SetPosition(ghost->position());
        field.MainGO->SetParent(ghost.get(), true);
        ghost->AddComponent<FieldDriver>()->Field = &field;
    }

    void TearDown() override { EXPECT_EQ(world.errorCount(), 0) << "a callback threw; see the log"; }

    void Frame(int n = 1) {
        for (int k = 0; k < n; ++k) {
            world.RunFrame(FrameSeconds);
        }
    }
    float now() const { return world.time().time; }
    // The release as the ghost makes it.
    void Release() {
        field.MainGO->SetActive(true);
        field.ActivateIcos();
    }

    static constexpr Vec3 GhostAt{8.0f, 1.5f, 12.0f};
    World world;
    PhysicsWorld physics{world};
    IcosahedronControlCls field;
    Ref<SceneObject> ghost;
    Ref<AudioSource> Hum;
};

} // namespace tw::testing
