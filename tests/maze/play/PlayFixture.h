#pragma once

// A real world holding a generated maze level and the player's ghost on it, stepped one physics
// step at a time.

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "maze/generation/MazeCreatorCls.h"
#include "maze/play/CharacterMainMovement.h"
#include "maze/play/ControlClass.h"

#include <gtest/gtest.h>

#include <memory>

namespace tw::testing {

struct GhostOnMaze {
    explicit GhostOnMaze(int level) {
        creator.Initialize(level);
        ghost = SceneObject::Create("Ghost");
        move = ghost->AddComponent<CharacterMainMovement>();
        move->Initialize(*creator.MNC);
        move->CUI = &control;
        move->ForceMoveToFirstMn();
    }

    const MNodeColl& graph() const { return *creator.MNC; }
    Vec3 pos() const { return ghost->position(); }

    // A move command as the input object issues it.
    void Command(int dir) {
        control.CDir = dir;
        ++control.ActionNo;
    }
    void Step(int n = 1) {
        for (int k = 0; k < n; ++k) {
            world.RunFrame(world.time().fixedDeltaTime);
        }
    }
    // Steps until the ghost rests, at most limit steps; the number of steps taken.
    int StepUntilRest(int limit) {
        int k = 0;
        Step();
        while (move->CurrDir != -1 && k < limit) {
            Step();
            ++k;
        }
        return k;
    }

    World world;
    MazeCreatorCls creator;
    ControlClass control;
    Ref<SceneObject> ghost;
    Ref<CharacterMainMovement> move;
};

} // namespace tw::testing
