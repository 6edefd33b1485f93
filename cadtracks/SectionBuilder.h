#pragma once

// The section builders of the CAD-piece tracks: children of the build sequencer that each lay one
// section of a track, one numbered step per frame while game time is frozen, from a fixed step
// list: CAD slabs appended to a mesh group until a flush turns the group into one top-level object
// "MeshExtrudedPath" (one renderer, one non-convex mesh collider), and obstacles placed on the
// slabs' top surfaces (bumpers, flappers, spike rows, pipes) or cloned from the template builder
// (live, or baked into the group and destroyed). In the frame after its last step a builder hands
// over to the sequencer, which deactivates it in that call.
//
// One frame and one step interpreter serve every section; a section is its step list. The first
// set's sections (TestScr4, TestScr5) clone from PseudoPrefabCr, the second set's (L2Scr1 to
// L2Scr4) from PseudoPrefabCrL2. Everything a step creates is a root object of the scene and
// outlives the builder; the builder owns its CAD pieces, groups and obstacle builders.

#include "ballcourse/pieces/BumperOnBuilding.h"
#include "ballcourse/pieces/ConnectingUnits.h"
#include "ballcourse/pieces/Flapper.h"
#include "ballcourse/pieces/SpikeCls.h"
#include "cadtracks/CadPiece.h"
#include "cadtracks/CreateControl.h"
#include "cadtracks/PseudoPrefabCr.h"
#include "engine/core/Component.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace tw {

// ---- the step kinds of a section's step list ----
// A piece into the next E3 slot (slots count the piece steps), appended to the current group; a
// group start opens a new group first.
struct SectionPieceStep {
    bool NewGroup = false;
    CadPiece Piece;
};
// The current group becomes one scene object with material Material.
struct FlushStep {
    std::int32_t Material = 0;
};
// A bumper on piece Piece's top surface at Pt1, its up along the surface towards Pt1 + Toward.
struct BumperStep {
    std::int32_t Piece = 0;
    Vec3 Pt1;
    Vec3 Toward;
    float Length = 0.0f;
    float Width = 0.0f;
};
// A flapper hinged at Pt1 about piece Piece's surface normal, resting towards Pt1 + Toward.
struct FlapperStep {
    std::int32_t Piece = 0;
    Vec3 Pt1;
    Vec3 Toward;
    float MotS = 0.0f; // degrees per second
    float Lower = 0.0f;
    float Upper = 0.0f;
};
// A row of deadly spikes from SPt to EPt across Width.
struct SpikeRowStep {
    Vec3 SPt;
    Vec3 EPt;
    float Width = 0.0f;
};
// A pipe from an entry to the exit point E, leaving along -D. The entry is a point on the plan
// outline of piece EntryPiece, or (EntryPiece -1) a pose of EntryPoint and EntryDirection.
struct PipeStep {
    std::int32_t EntryPiece = -1;
    Vec3 EntryPoint;
    Vec3 EntryDirection;
    Vec3 E;
    Vec3 D;
};
// A clone of template Template at Pos, its x along XDir and its up along UpDir; the second set's
// clone call also sets a hinged template's motor velocity MotVelV. A baked clone's meshes join
// the current group and the clone is destroyed.
struct CloneStep {
    bool Baked = false;
    std::int32_t Template = 0;
    Vec3 Pos;
    Vec3 XDir;
    Vec3 UpDir;
    float MotVelV = 0.0f;
};
using SectionStep =
    std::variant<SectionPieceStep, FlushStep, BumperStep, FlapperStep, SpikeRowStep, PipeStep, CloneStep>;

// The step lists, as level data.
std::span<const SectionStep> TestScr4Steps();
std::span<const SectionStep> TestScr5Steps();
std::span<const SectionStep> L2Scr1Steps();
std::span<const SectionStep> L2Scr2Steps();
std::span<const SectionStep> L2Scr3Steps();
std::span<const SectionStep> L2Scr4Steps();

// The frame. Templates is the set's template builder type.
template <class Templates> class SectionBuilder : public Component, public CadPieceFields {
public:
    static constexpr float BumperForce = 2000.0f;
    static constexpr float BumperLift = 0.001f; // off the surface, along its normal
    static constexpr float FlapperMotorForce = 1000.0f;
    static constexpr float PipeRadius = 0.075f;
    static constexpr float PipeTurningRadius = 0.1f;
    static constexpr float ClonedMotorForce = 400.0f;
    static constexpr std::int32_t SpikeSides = 8;
    static constexpr float SpikeRadius = 0.05f;
    static constexpr float SpikeHeight = 0.1f;
    static constexpr std::int32_t SpikeMaterial = 2;

    // Set in the scene: 0 the mesh groups, 2 the spike rows (one flush of TestScr4 uses 3).
    std::vector<std::shared_ptr<Material>> Mat;
    std::vector<E3DOCad> E3;
    // Made at start in the second set; read by no step.
    std::vector<std::string> PFName;
    Ref<SceneObject> GO;
    Ref<MeshRenderer> MR;
    E3doCadStichEdge ECASE;
    std::optional<V3ertTrisUVComb> EPlaneVTU;
    std::optional<V3ertTrisUVComb> VTUVV;
    std::vector<P3osDirRot> PDRAV;
    std::optional<V3ertTrisUVComb> MCrVTU;
    std::optional<Flapper> FlapperV;
    std::optional<BumperOnBuilding> BOBV;
    std::shared_ptr<PipeOPH> PipeOPHV; // place-holders are not copyable; as the other builders hold them
    PosDirRot PDRV;
    PosDirRotRef PDRV1;
    PosDirRotRef PDRV2;
    Ref<MeshCollider> MeshCV;
    std::vector<Ref<SceneObject>> GOsToBeChild;
    std::int32_t NoOfGosToBeChild = 0;
    std::optional<SpikeArray> SA;
    Ref<CreateControl> CrCont;
    Ref<Text> LoadingText;
    Ref<Templates> PPCr;

    void Start() override;
    void Update() override;
    // No caller in the game.
    void ResetCreation() { CreateCount = 0; }
    // The number of the builder's last step.
    std::int32_t LastStep() const { return static_cast<std::int32_t>(Steps().size()) - 1; }

protected:
    SectionBuilder() = default;
    SectionBuilder(const SectionBuilder&) = default;
    virtual std::span<const SectionStep> Steps() const = 0;

private:
    void Run(const SectionPieceStep& step, std::size_t slot);
    void Run(const FlushStep& step, std::size_t slot);
    void Run(const BumperStep& step, std::size_t slot);
    void Run(const FlapperStep& step, std::size_t slot);
    void Run(const SpikeRowStep& step, std::size_t slot);
    void Run(const PipeStep& step, std::size_t slot);
    void Run(const CloneStep& step, std::size_t slot);
    std::shared_ptr<Material> MaterialAt(std::int32_t index) const;
};

extern template class SectionBuilder<PseudoPrefabCr>;
extern template class SectionBuilder<PseudoPrefabCrL2>;

// The first set: its main section and its second section.
class TestScr4 final : public ComponentOf<TestScr4, SectionBuilder<PseudoPrefabCr>> {
protected:
    std::span<const SectionStep> Steps() const override { return TestScr4Steps(); }
};
class TestScr5 final : public ComponentOf<TestScr5, SectionBuilder<PseudoPrefabCr>> {
protected:
    std::span<const SectionStep> Steps() const override { return TestScr5Steps(); }
};
// The second set's sections.
class L2Scr1 final : public ComponentOf<L2Scr1, SectionBuilder<PseudoPrefabCrL2>> {
protected:
    std::span<const SectionStep> Steps() const override { return L2Scr1Steps(); }
};
class L2Scr2 final : public ComponentOf<L2Scr2, SectionBuilder<PseudoPrefabCrL2>> {
protected:
    std::span<const SectionStep> Steps() const override { return L2Scr2Steps(); }
};
class L2Scr3 final : public ComponentOf<L2Scr3, SectionBuilder<PseudoPrefabCrL2>> {
protected:
    std::span<const SectionStep> Steps() const override { return L2Scr3Steps(); }
};
class L2Scr4 final : public ComponentOf<L2Scr4, SectionBuilder<PseudoPrefabCrL2>> {
protected:
    std::span<const SectionStep> Steps() const override { return L2Scr4Steps(); }
};

} // namespace tw
