#pragma once

// TestScrForObjCreation, the earliest scripted ball-course level: place-holders chained by their
// exits and joined by solid-walled tracks, with forks into upper and lower routes, return routes,
// five sliding boxes whose reserved exits feed several routes at once, two up-down jumps used as
// elevators and clear glass plates beside three bumpers with stop.
//
// Unlike the baked levels it does not freeze game time: at start it sets the time scale 0.75 and
// the physics step 0.003 s, so the course grows while the ball rolls; its 17 build steps run 10
// frames apart (counter rule B); "DONE" (three times, each with a stationary bumper at the end)
// changes no time setting; and at the end only the loading text is hidden: the builder stays
// active. The offsets after step 9 are the level data of EarlyLevel1.cpp. Everything it builds
// belongs to the scene; the builder keeps references.

#include "ballcourse/levels/BakedLevelBuilder.h"
#include "ballcourse/levels/BakedSteps.h"
#include "geometry/foundations/poses/AxisCls.h"
#include "geometry/mesh/MeshCreationScripts.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace tw {

class TestScrForObjCreation final : public BakedLevelBuilderOf<TestScrForObjCreation> {
public:
    // Build steps run at c = 0 and c = 10 i - 1 for i = 1 to 16.
    static constexpr std::int32_t StepSpacing = 10;
    static constexpr std::int32_t LastStep = 159;
    // Each of these adds a stationary bumper after PPEnd2 and shows "DONE".
    static constexpr std::int32_t DoneSteps[] = {169, 179, 189};
    static constexpr std::int32_t HideAt = 249;
    // Where the follow camera first looks, before the ball's tracker writes its place.
    static constexpr Vec3 FirstBallLoc{1.2f, 1.3f, 1.2f};

    // Performs build step c (0, 9, 19, ..., 159).
    void BuildStep(std::int32_t c);

    MeshCreationScripts MCS; // utility object; the steps do not use it
    float SlopeV = 0.0f;
    std::shared_ptr<PlainPathOPH> StartPP;
    std::shared_ptr<FallSpike> FS;
    std::shared_ptr<PlainPathOPH> PP3;
    std::shared_ptr<BumperV2OPS> BV3;
    std::shared_ptr<WallMoveCatchV2OPS> WMCV2;
    float SlopeV2 = 0.0f;
    std::shared_ptr<BumperOPS> BOPS;
    std::shared_ptr<PlainPathOPH> PPGoingBack1;
    std::shared_ptr<PlainPathOPH> PPChoiceUpper2;
    std::shared_ptr<PlainPathOPH> PPChoiceLower1;
    std::shared_ptr<BumpersWithStopOPS> BWSReturnRoute1;
    AxisCls AxV;
    std::shared_ptr<PlainPathOPH> PPEndOfReturnPath2;
    std::shared_ptr<PlainPathOPH> PPOutOfReturnHB;
    std::shared_ptr<PlainPathOPH> PPToElevatorReturn2;
    std::shared_ptr<FallSpike> FSCorrectPath;
    std::shared_ptr<PlainPathOPH> PPChoiceUpperCP;
    std::shared_ptr<PlainPathOPH> PPChoiceLower1CP;
    std::shared_ptr<FallSpike> FSCorrectPath2;
    std::shared_ptr<FallSpike> FSCorrectPath3;
    std::shared_ptr<WallMoveCatchV2OPS> M2WMCV1;
    std::shared_ptr<PlainPathOPH> M2PP1;
    std::shared_ptr<BumperV2OPS> M2BV2A;
    std::shared_ptr<HorizontalBoxNoWall> M2HB;
    std::shared_ptr<SyncSpikes> M2SSFromEndBox;
    std::shared_ptr<FallSpike> M2FSFromMW;
    std::shared_ptr<PlainPathOPH> PPM2BoxOut;
    std::shared_ptr<PlainPathOPH> PPM2BoxIn;
    std::shared_ptr<PlainPathOPH> M2PPFromBosRet;
    std::shared_ptr<PlainPathOPH> M2PPRet1;
    std::shared_ptr<UpDownAimJumpOPS> M2Elevator;
    std::shared_ptr<PlainPathOPH> M2PPRetFromMW;
    std::shared_ptr<PlainPathOPH> PPEnd1;
    std::shared_ptr<PlainPathOPH> PPEnd2;
    std::shared_ptr<ObstPathCls> OPEnd2;

    // Pieces no later step reads, kept alive with the level for their behaviours.
    std::vector<std::shared_ptr<void>> KeptUnits;
    // The three stationary bumpers that the "DONE" steps stack at PPEnd2's exit.
    std::vector<std::shared_ptr<BumperV2OPS>> EndBumpers;
    // Every solid-walled track in build order (OPEnd2 last).
    std::vector<std::shared_ptr<ObstPathCls>> Tracks;

protected:
    BakedSchedule MakeSchedule() override;
    void StartClock(Time& time) const override;
    bool HasGroundPlane() const override { return false; }

private:
    void Step0();
    void Step9();
    void Step19();
    void Step29();
    void Step39();
    void Step49();
    void Step59();
    void Step69();
    void Step79();
    void Step89();
    void Step99();
    void Step109();
    void Step119();
    void Step129();
    void Step139();
    void Step149();
    void Step159();
    void EndBumper();

    template <class Unit> std::shared_ptr<Unit> Keep(std::shared_ptr<Unit> unit);
    // The level's bumper jump: the defaults of this level with the stated changes.
    std::shared_ptr<BumperOPS> Jump(const PosDirRotRef& entry, BumperJumpSet set);
    BumperJumpSet JumpDefaults() const;
    std::shared_ptr<PlainPathOPH> Path(const PlainPathPlan& plan);
    std::shared_ptr<FallSpike> Spikes(const std::shared_ptr<ObstaclePlaceHolder>& after, bool ShorterSpikes,
                                      std::int64_t DLevel = 1);
    void Track(const PosDirRotRef& from, const PosDirRotRef& to, const char* MaterialStr);
};

} // namespace tw
