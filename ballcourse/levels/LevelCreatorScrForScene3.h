#pragma once

// The baked level builder of the third ball-course scene. At start it freezes game time; from the
// second frame on it performs one of 37 build steps a frame behind the cycling loading text: it
// prepares twelve buildings, lays eight obstacle chains, defines the buildings, and joins the
// chains' exits and the roofs of Bldg4 and Bldg11 with fourteen walled tracks and three pipes.
// Then it shows "DONE", releases time at scale 0.75 with a 0.003 s physics step, and ten frames
// later hides the loading text and deactivates itself. The numbers are the tables of
// Scene3Layout.h. Everything it builds belongs to the scene; the builder only keeps references.

#include "ballcourse/levels/BakedLevelBuilder.h"
#include "ballcourse/levels/BakedSteps.h"
#include "ballcourse/levels/Scene3Layout.h"
#include "geometry/mesh/MeshCreationScripts.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace tw {

class LevelCreatorScrForScene3 final : public BakedLevelBuilderOf<LevelCreatorScrForScene3> {
public:
    // Counter rule A: step index = counter - StepOffset, so the first frame (index -1) does nothing.
    static constexpr std::int32_t StepOffset = 2;
    static constexpr std::int32_t LastBuildStep = 36;
    static constexpr std::int32_t DoneStep = 38;
    static constexpr std::int32_t HideStep = 48;

    // Performs build step s (0 to 36).
    void BuildStep(std::int32_t s);

    // Declared for the level's tools; the builder does not use them.
    MeshCreationScripts MCS;
    std::shared_ptr<PlainPathOPH> StartPP;
    std::shared_ptr<SideBumpRamp> StartSBR;
    std::shared_ptr<BumpersWithStopOPS> BV1;
    std::shared_ptr<BuildingCreator> BCr;

    std::array<std::shared_ptr<BuildingCreator>, Scene3::BuildingCount> Bldg;

    // Declared for the level's tools; the builder does not use them.
    float SlopeV = 0.0f;
    PosDirRotRef PDR;

    std::shared_ptr<BoxEndChoice> BoxEndChoice37;
    std::shared_ptr<JumpChoice> JumpChoice55;
    std::shared_ptr<ExtudedPathCls> ExtudedPathCls4;
    std::shared_ptr<ExtudedPathCls> ExtudedPathCls51;
    std::shared_ptr<ExtudedPathCls> ExtudedPathCls32;
    std::shared_ptr<PipeOPH> PipeOPH28;
    std::shared_ptr<PipeOPH> PipeOPH23;
    std::shared_ptr<ExtudedPathCls> ExtudedPathCls56;
    PosDirRotRef BldgOut6;
    std::shared_ptr<BumperFallSpike> BumperFallSpike5;
    PosDirRotRef BldgOut53;
    std::shared_ptr<BumperFallSpike> BumperFallSpike52;
    std::shared_ptr<BumperFallSpike> BumperFallSpike35;
    std::shared_ptr<BumpersWithStopOPS> BumpersWithStopOPS34;
    std::shared_ptr<PlainPathOPH> PlainPathOPH26;
    std::shared_ptr<FallMVCatch> FallMVCatch36;
    std::shared_ptr<SyncSpikes> SyncSpikes49;
    std::shared_ptr<JoinPath> JoinPath24;
    std::shared_ptr<ExtudedPathCls> ExtudedPathCls50;
    PosDirRotRef BldgIn54;
    std::shared_ptr<ExtudedPathCls> ExtudedPathCls47;
    std::shared_ptr<BumperFallSpike> BumperFallSpike48;
    std::shared_ptr<ExtudedPathCls> ExtudedPathCls45;
    std::shared_ptr<SideBumpRamp> SideBumpRamp46;
    std::shared_ptr<ExtudedPathCls> ExtudedPathCls44;
    std::shared_ptr<BoxSideChoice> BoxSideChoice20;
    std::shared_ptr<JoinPath> JoinPath29;
    std::shared_ptr<SideBumpRamp> SideBumpRamp43;
    std::shared_ptr<ExtudedPathCls> ExtudedPathCls42;
    std::shared_ptr<BumpersWithStopOPS> BumpersWithStopOPS41;
    std::shared_ptr<ExtudedPathCls> ExtudedPathCls27;
    std::shared_ptr<PlainPathOPH> PlainPathOPH18;
    std::shared_ptr<ExtudedPathCls> ExtudedPathCls19;
    std::shared_ptr<FallMVCatch> FallMVCatch21;
    std::shared_ptr<ExtudedPathCls> ExtudedPathCls15;
    std::shared_ptr<SideBumpRamp> SideBumpRamp17;
    std::shared_ptr<PlainPathOPH> PlainPathOPH14;
    std::shared_ptr<ExtudedPathCls> ExtudedPathCls9;
    std::shared_ptr<JumpChoice> JumpChoice13;
    std::shared_ptr<BumperFallSpike> BumperFallSpike10;
    std::shared_ptr<ExtudedPathCls> ExtudedPathCls8;
    PosDirRotRef BldgIn7;
    std::shared_ptr<PipeOPH> PipeOPH11;
    PosDirRotRef BldgIn12;

    // Pieces that no step reads again but whose behaviours must stay alive with the level.
    std::vector<std::shared_ptr<void>> KeptUnits;

    // The stationary bumper that ends chain A: the finish stands at its entry.
    std::shared_ptr<BumperV2OPS> LastBumper;
    // Chain D's side bumper ramp, where the ball starts.
    std::shared_ptr<SideBumpRamp> StartRamp;
    // Every track and pipe in build order; each also sits in its named field.
    std::vector<std::shared_ptr<ExtudedPathCls>> Tracks;
    std::vector<std::shared_ptr<PipeOPH>> Pipes;

protected:
    BakedSchedule MakeSchedule() override;
    bool HasGroundPlane() const override { return false; }

private:
    PosDirRotRef Connection(const Scene3::ConnectionRow& row);
    PosDirRotRef PoseOf(Scene3::Pose pose) const;
    PosDirRotRef Explicit(const Scene3::ExplicitPose& row) const;
    void BuildLink(const Scene3::LinkRow& row);

    void ChainA();
    void ChainB();
    void ChainC();
    void ChainD();
    void ChainE();
    void StepSeven();
    void StepEight();

    // The chain links with this level's arguments; each is kept alive with the level.
    template <class Unit> std::shared_ptr<Unit> Keep(std::shared_ptr<Unit> unit);
    std::shared_ptr<BumperFallSpike> FallOntoSpikes(const PosDirRotRef& entry);
    std::shared_ptr<BumperOPS> Jump(const PosDirRotRef& entry);
    std::shared_ptr<BumpersWithStopOPS> JumpWithStop(const PosDirRotRef& entry);
    std::shared_ptr<SyncSpikes> Spikes(const std::shared_ptr<ObstaclePlaceHolder>& from);
    std::shared_ptr<PlainPathOPH> Path(const PosDirRotRef& entry);
    std::shared_ptr<JumpChoice> Fork(const PosDirRotRef& entry);
    std::shared_ptr<FallMVCatch> Shaft(const PosDirRotRef& entry);
    std::shared_ptr<JoinPath> Join(const PosDirRotRef& entry);
    std::shared_ptr<SideBumpRamp> TopBumperRamp(const PosDirRotRef& entry);
};

} // namespace tw
