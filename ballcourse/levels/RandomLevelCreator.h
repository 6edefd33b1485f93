#pragma once

// The random level's driver: at start it freezes game time and draws the chain length; in its
// first frame it plans the whole chain, in its second builds the first obstacle, from its 11th
// one obstacle per frame, then one building per frame; in the frame after the last building it
// moves the finish to the end of the track, releases game time (scale 0.75, physics step
// 0.003 s), hides the loading text and deactivates itself. It never writes the loading text.
// The scene sets the templates and the finish; the driver owns its plan.

#include "ballcourse/levels/ObsListRLC.h"
#include "ballcourse/shell/CoursePhysics.h"
#include "engine/core/Component.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <memory>

namespace tw {

class RandomLevelCreator final : public ComponentOf<RandomLevelCreator> {
public:
    static constexpr std::int64_t PlanCapacity = 200;
    static constexpr std::int32_t MaxPlanAppends = 3000;
    // The driver builds nothing before this frame count.
    static constexpr std::int32_t FirstWalkFrame = 11;
    static constexpr float ReleasedTimeScale = CoursePhysics::TimeScale;
    static constexpr float ReleasedPhysicsStep = CoursePhysics::Step;

    RandomLevelCreator() = default;
    // The plan is not copied: a copy plans anew at its start.
    RandomLevelCreator(const RandomLevelCreator& other);

    void Start() override;
    void Update() override;
    void PrePlanning();
    // No caller in the game.
    void Resett() { CurrOType = -1; }

    std::int32_t CurrOType = 0;
    std::shared_ptr<ObsListRLC> Olist;
    std::int32_t UpdateCounter = 0;
    std::int32_t NoOfObsBeforeFin = 0;
    // Set in the scene.
    Ref<Text> LoadingText;
    Ref<SceneObject> CheckPtGO;
    Ref<SceneObject> FinishCheckPoint;
    Ref<SceneObject> CamOffsetGo;
};

} // namespace tw
