#pragma once

// The baked level builders of the fifth and sixth ball-course scenes, which build one and the same
// track: 22 buildings whose roofs carry the ball, four obstacle chains, two box side forks, three
// pipes, one walled track, six roof flappers and four roof bumpers (tables in Scene56Layout.h).
// Scene56Track is that track's one implementation; each builder owns one and runs its steps on
// the frame's schedule (counter rule B): the sub-steps at c = 5 to 49, the track at 59, one
// building every 10 frames from 69 to 279, the roof fixtures at 289 and 299, "DONE" at 309 and
// the hide at 349. Everything built belongs to the scene; the track keeps references to the
// pieces that later steps or their behaviours use.

#include "ballcourse/levels/BakedLevelBuilder.h"
#include "ballcourse/levels/BakedSteps.h"
#include "ballcourse/levels/Scene56Layout.h"

#include <array>
#include <memory>
#include <vector>

namespace tw {

class Scene56Track {
public:
    static constexpr std::int32_t FirstBuildingAt = 69;
    static constexpr std::int32_t BuildingEvery = 10;
    static constexpr std::int32_t DoneAt = 309;
    static constexpr std::int32_t HideAt = 349;

    // The schedule of the level, working on `builder`'s working values.
    BakedSchedule Schedule(BakedLevelBuilder& builder);

    // The sub-steps, in the order the schedule runs them.
    void Test4(); // does nothing
    void Test4a(BakedLevelBuilder& builder);
    void Test4b(BakedLevelBuilder& builder);
    void Test4c(BakedLevelBuilder& builder);
    void Test4d(BakedLevelBuilder& builder);
    void Test4e();
    void Test4f();
    void TG();
    void TH();
    void TI(); // builds the walled track, as the schedule does at c = 59
    // Define of building k; TJ to TAE are the same for Bldg0 to Bldg21.
    void DefineBuilding(std::int32_t k);
    void TJ() { DefineBuilding(0); }
    void TK() { DefineBuilding(1); }
    void TL() { DefineBuilding(2); }
    void TM() { DefineBuilding(3); }
    void TN() { DefineBuilding(4); }
    void TO() { DefineBuilding(5); }
    void TP() { DefineBuilding(6); }
    void TQ() { DefineBuilding(7); }
    void TR() { DefineBuilding(8); }
    void TS() { DefineBuilding(9); }
    void TT() { DefineBuilding(10); }
    void TU() { DefineBuilding(11); }
    void TV() { DefineBuilding(12); }
    void TW() { DefineBuilding(13); }
    void TX() { DefineBuilding(14); }
    void TY() { DefineBuilding(15); }
    void TZ() { DefineBuilding(16); }
    void TAA() { DefineBuilding(17); }
    void TAB() { DefineBuilding(18); }
    void TAC() { DefineBuilding(19); }
    void TAD() { DefineBuilding(20); }
    void TAE() { DefineBuilding(21); }
    void TAF(BakedLevelBuilder& builder);
    void TAG(BakedLevelBuilder& builder);

    std::array<std::shared_ptr<BuildingCreator>, Scene56::BuildingCount> Bldg;
    std::shared_ptr<BoxSideChoice> BoxSideChoice17;
    std::shared_ptr<PipeOPH> PipeOPH16;
    PosDirRotRef BldgIn15;
    std::shared_ptr<BoxSideChoice> BoxSideChoice9;
    std::shared_ptr<PipeOPH> PipeOPH10;
    PosDirRotRef BldgIn11;
    std::shared_ptr<PipeOPH> PipeOPH8;
    PosDirRotRef BldgIn24;
    std::shared_ptr<BumperFallSpike> BumperFallSpike23;
    std::shared_ptr<ExtudedPathCls> ExtudedPathCls21;
    PosDirRotRef BldgIn22;

    // Chain A, whose stationary bumper ends the route, and the pose of Bldg0's exit.
    PosDirRotRef Bldg0Exit;
    std::shared_ptr<BumperV2OPS> ChainAEnd;
    std::vector<std::shared_ptr<Flapper>> Flappers;
    std::vector<std::shared_ptr<BumperOnBuilding>> Bumpers;

private:
    // Pieces that no field names but whose behaviours or exits stay in use.
    std::vector<std::shared_ptr<void>> keep_;
    void Prepare(BakedLevelBuilder& builder, std::int32_t k);
};

class LevelCreatorScrForScene5 final : public BakedLevelBuilderOf<LevelCreatorScrForScene5> {
public:
    Scene56Track Track;

protected:
    BakedSchedule MakeSchedule() override { return Track.Schedule(*this); }
};

class LevelCreatorScrForScene6 final : public BakedLevelBuilderOf<LevelCreatorScrForScene6> {
public:
    Scene56Track Track;

protected:
    BakedSchedule MakeSchedule() override { return Track.Schedule(*this); }
};

} // namespace tw
