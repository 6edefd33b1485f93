/*
 * Plays a section's step list, one step per Update call, with the overload of Run chosen by the
 * step's type. Piece steps and baked clones gather vertices in MCrVTU, and a flush makes a scene
 * object from them. Bumper, flapper and some pipe steps take their pose from pieces already built
 * into E3. List order therefore matters: a group must be opened before anything is appended or
 * flushed, and a piece must be built before a step names it.
 */
#include "cadtracks/SectionBuilder.h"

#include "engine/core/MeshFilter.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsMaterial.h"
#include "geometry/mesh/MeshOfSceneObject.h"

#include <stdexcept>
#include <type_traits>

namespace tw {

namespace {
// A list with more piece steps than this makes E3.at throw.
constexpr std::size_t PieceSlots = 1000;
constexpr std::int32_t GroupCapacity = 1000;
constexpr std::int32_t UnusedAccumulatorCapacity = 500;
constexpr const char* GroupPhysicsMaterial = "PhysicsMaterials/Low Bounce Very Smooth";
constexpr const char* FlapperMaterial = "Materials/Wood1";

// In the list piece, flush, piece, the second piece has index 2 but slot 1, since only one piece
// comes before it.
std::size_t PieceSlotOf(std::span<const SectionStep> before) {
    std::size_t pieces = 0;
    for (const SectionStep& step : before) {
        pieces += std::holds_alternative<SectionPieceStep>(step) ? 1 : 0;
    }
    return pieces;
}

// The search of the sequencer and the template builder: active objects of the parent's subtree.
template <class T> Ref<T> FindNearBuilder(const SceneObject& builder) {
    // Siblings are reachable only through the parent; a builder without one searches its own
    // subtree.
    const SceneObject* parent = builder.parent();
    return parent != nullptr ? parent->GetComponentInChildren<T>() : builder.GetComponentInChildren<T>();
}
} // namespace

template <class Templates> void SectionBuilder<Templates>::Start() {
    CreateCount = 0;
    E3.assign(PieceSlots, E3DOCad());
    if constexpr (std::is_same_v<Templates, PseudoPrefabCrL2>) {
        PFName.assign(PieceSlots, std::string());
    }
    CrCont = FindNearBuilder<CreateControl>(object());
    EPlaneVTU.emplace(UnusedAccumulatorCapacity);
    // Steps are counted in Update calls, not seconds, so building goes on at time scale zero.
    object().world().time().timeScale = 0.0f;
    // May come back null; only clone steps use it, and they check.
    PPCr = FindNearBuilder<Templates>(object());
}

template <class Templates> void SectionBuilder<Templates>::Update() {
    const std::int32_t n = CreateCount;
    // Advanced before the step runs, so a step that throws is not tried again on the next call.
    CreateCount = n + 1;
    const std::span<const SectionStep> steps = Steps();
    // With three steps, n = 0 to 2 build and n = 3 hands over; an empty list hands over on the
    // first call.
    if (n > LastStep()) {
        // The sequencer deactivates this builder inside the call, so it is made once.
        CrCont->ActivateNextChild();
        return;
    }
    const auto index = static_cast<std::size_t>(n);
    const std::size_t slot = PieceSlotOf(steps.first(index));
    // A new step kind in SectionStep needs its own Run overload, or this does not compile.
    std::visit([this, slot](const auto& step) { Run(step, slot); }, steps[index]);
}

template <class Templates>
std::shared_ptr<Material> SectionBuilder<Templates>::MaterialAt(std::int32_t index) const {
    return Mat.at(static_cast<std::size_t>(index));
}

template <class Templates>
void SectionBuilder<Templates>::Run(const SectionPieceStep& step, std::size_t slot) {
    if (step.NewGroup) {
        // Drops whatever the previous group held; a flush does not replace the accumulator itself.
        MCrVTU.emplace(GroupCapacity);
    }
    BuildPiece(E3.at(slot), step.Piece);
    // Throws if no group has been opened yet.
    AppendPieceMesh(MCrVTU.value(), MeshVar);
}

template <class Templates> void SectionBuilder<Templates>::Run(const FlushStep& step, std::size_t /*slot*/) {
    GO = SceneObject::Create("MeshExtrudedPath");
    GO->SetLocalScale(Vec3::One());
    GO->AddComponent<MeshFilter>(std::make_shared<Mesh>(MCrVTU.value().CrMesh()));
    MR = GO->AddComponent<MeshRenderer>();
    MR->SetSharedMaterial(MaterialAt(step.Material));
    MeshCV = GO->AddComponent<MeshCollider>();
    MeshCV->SetSharedMaterial(object().world().resources().Load<PhysicsMaterial>(GroupPhysicsMaterial));
}

template <class Templates> void SectionBuilder<Templates>::Run(const BumperStep& step, std::size_t /*slot*/) {
    // Toward is an offset, not a point: Pt1 (1, 0, 2) with Toward (0, 0, 1) aims at (1, 0, 3).
    PDRV = E3.at(static_cast<std::size_t>(step.Piece))
               .ProjPlanToSectForLine(step.Pt1, step.Pt1 + step.Toward, true);
    // The lift has to come before Define, which is given the finished pose.
    PDRV.Position = PDRV.Position + PDRV.Direction * BumperLift;
    BOBV.emplace();
    BOBV->Define(PDRV, step.Length, step.Width, BumperForce, true, false);
}

template <class Templates>
void SectionBuilder<Templates>::Run(const FlapperStep& step, std::size_t /*slot*/) {
    PDRV = E3.at(static_cast<std::size_t>(step.Piece))
               .ProjPlanToSectForFlapper(step.Pt1, step.Pt1 + step.Toward, true);
    FlapperV.emplace();
    // The flapper gets its own copy of the pose, because later steps overwrite PDRV.
    GO = FlapperV->CrFlapperGO(std::make_shared<PosDirRot>(PDRV), FlapperMaterial, FlapperMotorForce,
                               step.MotS, step.Lower, step.Upper);
}

template <class Templates>
void SectionBuilder<Templates>::Run(const SpikeRowStep& step, std::size_t /*slot*/) {
    SA.emplace();
    // The material index is fixed, so a section with spikes needs at least three entries in Mat.
    SA->CreateSA(step.SPt, step.EPt, step.Width, Vec2(0, 0), Vec2(0, 0), MaterialAt(SpikeMaterial),
                 SpikeSides, SpikeRadius, SpikeHeight);
}

template <class Templates> void SectionBuilder<Templates>::Run(const PipeStep& step, std::size_t /*slot*/) {
    PDRV1 = MakePosDirRot();
    // Piece 0 is a valid entry; only a negative number selects the explicit pose.
    if (step.EntryPiece >= 0) {
        *PDRV1 = E3.at(static_cast<std::size_t>(step.EntryPiece)).GetPDRForPipeOPH(step.EntryPoint);
    } else {
        PDRV1->Position = step.EntryPoint;
        PDRV1->Direction = step.EntryDirection;
    }
    PDRV2 = MakePosDirRot();
    PDRV2->Position = step.E;
    PDRV2->Direction = step.D * -1.0f;
    // Both ends horizontal: the place-holder raises them to the pipe's centre line. The direction
    // vectors keep their lengths, which scale the entry field.
    PipeOPHV = std::make_shared<PipeOPH>();
    PipeOPHV->Define(PDRV1, PDRV2, PipeRadius, PipeTurningRadius, true, true, true);
}

template <class Templates> void SectionBuilder<Templates>::Run(const CloneStep& step, std::size_t /*slot*/) {
    if (!PPCr) {
        throw std::logic_error("no template builder to clone from");
    }
    Ref<SceneObject> clone;
    // The two builders' clone calls differ in their parameters, so the choice must be made at
    // compile time.
    if constexpr (std::is_same_v<Templates, PseudoPrefabCrL2>) {
        clone = PPCr->InstantiatePFGO(step.Template, step.Pos, step.XDir, step.UpDir, ClonedMotorForce,
                                      step.MotVelV);
    } else {
        clone = PPCr->InstantiatePFGO(step.Template, step.Pos, step.XDir, step.UpDir);
    }
    if (!step.Baked) {
        return;
    }
    // The world-space vertices are taken before the clone goes; its joints and behaviours go with it.
    GO = clone;
    VTUVV = MeshOfSceneObject::GetMeshOfGO(*GO);
    // Needs an open group, and a later flush before the next group start, or the baked geometry is
    // lost.
    MCrVTU.value().AddMeshViaVTU(*VTUVV);
    SceneObject::Destroy(GO);
}

// The member templates are defined only in this file, so another template builder type needs its
// own instantiation here.
template class SectionBuilder<PseudoPrefabCr>;
template class SectionBuilder<PseudoPrefabCrL2>;

} // namespace tw
