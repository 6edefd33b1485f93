#pragma once

// TestScrForObjCreation2, the second early scripted ball-course level: a start run built when the
// component starts, then in its first frame the whole rest of the course, a network of
// place-holders joined by walled tracks and pipes with two jump forks, three path joins, a sliding
// box with three reserved exits and a box side fork; the last pipe carries the ball from the last
// join back into the start path.
//
// It does not freeze game time: it sets the time scale 0.75 at start and builds while the game
// runs, with the scene's physics step until c = 189 shows "DONE" (time scale 0.75, step 0.003 s);
// at c = 249 it hides the loading text and deactivates itself (counter rule B). The position
// offsets after item 12 of the course are the level data of EarlyLevel2.cpp. Everything built
// belongs to the scene; the builder keeps the start run's units and every other unit alive.

#include "ballcourse/levels/BakedLevelBuilder.h"
#include "ballcourse/levels/BakedSteps.h"
#include "geometry/mesh/MeshCreationScripts.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace tw {

class TestScrForObjCreation2 final : public BakedLevelBuilderOf<TestScrForObjCreation2> {
public:
    static constexpr std::int32_t CourseAt = 0;
    static constexpr std::int32_t DoneAt = 189;
    static constexpr std::int32_t HideAt = 249;

    // The whole course after the start run, in one call.
    void BuildCourse();

    MeshCreationScripts MCS; // utility object; the build does not use it
    std::shared_ptr<PlainPathOPH> StartPP;
    std::shared_ptr<SideBumpRamp> StartSBR;
    std::shared_ptr<BumpersWithStopOPS> BV1;

    // Pieces held only so that their behaviours stay alive with the level.
    std::vector<std::shared_ptr<void>> KeptUnits;
    // Every walled track and pipe, in build order.
    std::vector<std::shared_ptr<ExtudedPathCls>> Tracks;
    std::vector<std::shared_ptr<PipeOPH>> Pipes;

protected:
    BakedSchedule MakeSchedule() override;
    void StartClock(Time& time) const override;
    void StartWork() override;
    bool HasGroundPlane() const override { return false; }

private:
    template <class Unit> std::shared_ptr<Unit> Keep(std::shared_ptr<Unit> unit);
    void Track(const PosDirRotRef& from, const PosDirRotRef& to, float WallHtVar, float allowance);
    void LevelPipe(const PosDirRotRef& from, const PosDirRotRef& to, float TurningRadiusV);
};

} // namespace tw
