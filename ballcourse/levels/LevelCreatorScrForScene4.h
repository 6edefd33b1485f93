#pragma once

// The baked level builder of scene 4: a town of 43 buildings whose roofs carry the ball between
// three pipes, eight walled tracks, five short obstacle chains and 16 roof flappers. At start it
// freezes game time; then it performs one build step in each of the first 63 frames behind the
// cycling loading text, shows "DONE" and releases time in frame 64 and hides the text and itself
// in frame 65. The level data live in Scene4Level. Every object it builds belongs to the scene;
// the builder keeps the place-holders, pieces and poses that later steps reach again.
//
// Test1, Test1a, Test2 and Test3 are layouts that the schedule never reaches: each builds a small
// arrangement at once when called.

#include "ballcourse/levels/BakedLevelBuilder.h"
#include "ballcourse/pieces/BuildingCreator.h"
#include "ballcourse/pieces/ChoiceUnits.h"
#include "ballcourse/pieces/ConnectingUnits.h"
#include "ballcourse/pieces/ExtudedPathCls.h"
#include "ballcourse/pieces/JoinPath.h"
#include "ballcourse/pieces/TypedPlaceHolders.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace tw {

class LevelCreatorScrForScene4 final : public BakedLevelBuilderOf<LevelCreatorScrForScene4> {
public:
    // Rule A: the step index is the counter minus 1, so step 0 runs in the first frame.
    static constexpr std::int32_t StepOffset = 1;
    static constexpr std::int32_t DoneStep = 63;
    static constexpr std::int32_t HideStep = 64;

    // The loading text a step sets before its work.
    static LoadingDots DotsOfStep(std::int32_t step);

    // Building preparation: Bldg0; Bldg1-4; Bldg5-9; Bldg10-15; Bldg16-20; Bldg21-29; Bldg30-42.
    void A4();
    void B4();
    void C4();
    void D4();
    void E4();
    void F4();
    void Test4();
    // Roof connections, obstacle chains and the pipe and track objects.
    void Test4a();
    // One building each.
    void Test4b() { Bldg[0]->Define(); }
    void b1() { Bldg[1]->Define(); }
    void b2() { Bldg[2]->Define(); }
    void b3() { Bldg[3]->Define(); }
    void b4() { Bldg[4]->Define(); }
    void b5() { Bldg[5]->Define(); }
    void b6() { Bldg[6]->Define(); }
    void b7() { Bldg[7]->Define(); }
    void b8() { Bldg[8]->Define(); }
    void b9() { Bldg[9]->Define(); }
    void b10() { Bldg[10]->Define(); }
    void Test4c() { Bldg[11]->Define(); }
    void c12() { Bldg[12]->Define(); }
    void c13() { Bldg[13]->Define(); }
    void c14() { Bldg[14]->Define(); }
    void c15() { Bldg[15]->Define(); }
    void c16() { Bldg[16]->Define(); }
    void c17() { Bldg[17]->Define(); }
    void c18() { Bldg[18]->Define(); }
    void c19() { Bldg[19]->Define(); }
    void c20() { Bldg[20]->Define(); }
    void Test4d() { Bldg[21]->Define(); }
    void d22() { Bldg[22]->Define(); }
    void d23() { Bldg[23]->Define(); }
    void d24() { Bldg[24]->Define(); }
    void d25() { Bldg[25]->Define(); }
    void d26() { Bldg[26]->Define(); }
    void d27() { Bldg[27]->Define(); }
    void d28() { Bldg[28]->Define(); }
    void d29() { Bldg[29]->Define(); }
    void d30() { Bldg[30]->Define(); }
    void Test4e() { Bldg[31]->Define(); }
    void e32() { Bldg[32]->Define(); }
    void e33() { Bldg[33]->Define(); }
    void e34() { Bldg[34]->Define(); }
    void e35() { Bldg[35]->Define(); }
    void e36() { Bldg[36]->Define(); }
    void e37() { Bldg[37]->Define(); }
    void e38() { Bldg[38]->Define(); }
    void e39() { Bldg[39]->Define(); }
    void e40() { Bldg[40]->Define(); }
    void e41() { Bldg[41]->Define(); }
    void e42() { Bldg[42]->Define(); }
    // The 16 roof flappers.
    void Test4f();
    // One pipe or track each.
    void t4a();
    void t4b();
    void t4c();
    void t4d();
    void t4e();
    void t4f();
    void t4g();
    void t4h();
    void t4i();
    void t4j();
    void t4k();

    // The layouts without a caller.
    void Test1();
    void Test1a();
    void Test2();
    void Test3();

    // Bldg[k] is building k.
    std::array<std::shared_ptr<BuildingCreator>, 43> Bldg;

    // Hand-off objects, made at step 7 and used by the pipe and track steps.
    PosDirRotRef BldgOut9;
    PosDirRotRef BldgIn2;
    std::shared_ptr<PipeOPH> PipeOPH3;
    PosDirRotRef BldgOut12;
    std::shared_ptr<PipeOPH> PipeOPH10;
    std::shared_ptr<JoinPath> JoinPath11;
    std::shared_ptr<JumpChoice> JumpChoice6;
    std::shared_ptr<ExtudedPathCls> ExtudedPathCls0;
    PosDirRotRef BldgIn1;
    std::shared_ptr<PipeOPH> PipeOPH5;
    PosDirRotRef BldgIn4;
    std::shared_ptr<BumperFallSpike> BumperFallSpike19;
    std::shared_ptr<ExtudedPathCls> ExtudedPathCls15;
    std::shared_ptr<ExtudedPathCls> ExtudedPathCls8;
    PosDirRotRef BldgIn16;
    std::shared_ptr<BoxEndChoice> BoxEndChoice23;
    std::shared_ptr<ExtudedPathCls> ExtudedPathCls13;
    PosDirRotRef BldgIn14;
    PosDirRotRef BldgOut33;
    std::shared_ptr<BumpersWithStopOPS> BumpersWithStopOPS39;
    std::shared_ptr<ExtudedPathCls> ExtudedPathCls31;
    std::shared_ptr<SyncSpikes> SyncSpikes30;
    std::shared_ptr<ExtudedPathCls> ExtudedPathCls29;
    PosDirRotRef BldgIn28;
    PosDirRotRef BldgOut41;
    std::shared_ptr<BumperFallSpike> BumperFallSpike32;
    std::shared_ptr<ExtudedPathCls> ExtudedPathCls40;
    std::shared_ptr<ExtudedPathCls> ExtudedPathCls27;
    PosDirRotRef BldgIn26;

protected:
    BakedSchedule MakeSchedule() override;

private:
    void PrepareBuilding(std::size_t k);
    PosDirRotRef Connection(std::size_t building, Vec3 point, bool OutConnInstead);
    static void Track(ExtudedPathCls& track, const PosDirRotRef& start, const PosDirRotRef& end,
                      float TurningRadiusInsideAllowanceV, bool withCover);

    // Pieces and units no field names, kept alive with the level.
    std::vector<std::shared_ptr<void>> keep_;
};

} // namespace tw
