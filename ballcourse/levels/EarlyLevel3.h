#pragma once

// TestScrForObjCreation3, an early scripted ball-course level: a start ramp built when the
// component starts, then two buildings with connections on their roofs, obstacle chains, walled
// tracks and pipes. Like the baked builders it freezes game time and builds behind the loading
// text, on its own schedule (counter rule B): a build step at c = 0 and at every odd c from 1 to
// 27, "DONE" with time released at c = 29, and the text and the builder deactivated at c = 89.
// The footprints, connection points and the explicit poses after step 1 are the level data of
// EarlyLevel3.cpp. The class also holds five cut experiments that nothing calls. Everything it
// builds belongs to the scene; the builder keeps references.

#include "ballcourse/levels/BakedLevelBuilder.h"
#include "ballcourse/levels/BakedSteps.h"
#include "ballcourse/pieces/JoinBox.h"
#include "geometry/mesh/MeshCreationScripts.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace tw {

class TestScrForObjCreation3 final : public BakedLevelBuilderOf<TestScrForObjCreation3> {
public:
    static constexpr std::int32_t LastStep = 27;
    static constexpr std::int32_t DoneAt = 29;
    static constexpr std::int32_t HideAt = 89;
    // Where the start ramp's side bumper stands and which way its entry heads.
    static constexpr Vec3 StartAt{10.0f, 10.0f, 10.0f};
    static constexpr Vec3 StartHeading{-1.0f, 0.0f, 0.0f};

    // Performs build step c (0 or an odd c from 1 to 27).
    void BuildStep(std::int32_t c);

    // The cut experiments: each builds its result at once; nothing in the game calls them.
    void Test1();
    void Test2();
    void Test3();
    void Test4();
    void Test5();

    MeshCreationScripts MCS;
    std::shared_ptr<PlainPathOPH> StartPP; // not used
    std::shared_ptr<SideBumpRamp> StartSBR;
    std::shared_ptr<BumpersWithStopOPS> BV1; // not used
    std::shared_ptr<BuildingCreator> BCr;
    PosDirRotRef PDR;
    std::shared_ptr<SyncSpikes> P1ASS;
    std::shared_ptr<JoinBox> JB1;
    std::shared_ptr<JumpChoice> P1JCh;
    std::shared_ptr<BumperOPS> P1BBump;
    std::shared_ptr<FallMVCatch> P1B1FMC;
    std::shared_ptr<PlainPathOPH> Out1FrP1B1FMC;
    std::shared_ptr<JumpChoice> P1BJCh;
    std::shared_ptr<JumpChoice> P1BJCh2;
    std::shared_ptr<PlainPathOPH> Out1FromB1PP;
    std::shared_ptr<PlainPathOPH> Out1FromB1PP2;
    std::shared_ptr<SyncSpikes> P1B2BSS;
    std::shared_ptr<PlainPathOPH> ToBuilding2PP1;
    PosDirRotRef B2Conn1;
    PosDirRotRef B2Conn2;
    std::shared_ptr<SyncSpikes> SSPPFromB1FS2;
    PosDirRotRef Bldg1In2;
    std::shared_ptr<BumperFallSpike> BFPFromBuilding2B;
    std::shared_ptr<JoinPath> JPMaze1;
    std::shared_ptr<PlainPathOPH> M2PP;
    std::shared_ptr<BoxSideChoice> M2BSC;
    std::shared_ptr<PlainPathOPH> PPTolast;
    std::shared_ptr<JumpChoice> JCLast;
    std::shared_ptr<BumperOPS> BOPSEND;

    // The second building, which no later step reads, and the pieces held only so that their
    // behaviours stay alive with the level.
    std::shared_ptr<BuildingCreator> SecondBuilding;
    std::vector<std::shared_ptr<void>> KeptUnits;
    // Every walled track and pipe, in build order.
    std::vector<std::shared_ptr<ExtudedPathCls>> Tracks;
    std::vector<std::shared_ptr<PipeOPH>> Pipes;

protected:
    BakedSchedule MakeSchedule() override;
    void StartWork() override;
    bool HasGroundPlane() const override { return false; }

private:
    void Step0();
    void Step1();
    void Step3();
    void Step5();
    void Step7();
    void Step9();
    void Step11();
    void Step13();
    void Step15();
    void Step17();
    void Step19();
    void Step21();
    void Step23();
    void Step25();
    void Step27();

    template <class Unit> std::shared_ptr<Unit> Keep(std::shared_ptr<Unit> unit);
    void Track(const PosDirRotRef& from, const PosDirRotRef& to, float WallHtVar, float allowance);
    void LevelPipe(const PosDirRotRef& from, const PosDirRotRef& to, float TurningRadiusV);
    std::shared_ptr<BumperOPS> Jump(const PosDirRotRef& entry, float drop, std::int64_t DLevel);
    std::shared_ptr<PlainPathOPH> ShortPath(const PosDirRotRef& entry);
    std::shared_ptr<BuildingCreator> Building(std::span<const Vec3> footprint, Vec3 roofAt, Vec3 roofHeading);
};

} // namespace tw
