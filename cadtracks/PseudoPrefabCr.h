#pragma once

// The template builders of the CAD-piece tracks: child 0 of the build sequencer. One step per frame
// while game time is frozen, a builder assembles a few reusable track assemblies (templates) out
// of CAD pieces, a bumper and hinge joints, each gathered under an inactive root object "PF1",
// "PF2", ... at the world origin; then it hands over to the sequencer once and, staying active,
// answers InstantiatePFGO: an active clone of a template anywhere in the track, live or to be baked.
//
// PseudoPrefabCr serves the first set (a bumper panel, a rotor carrying three panels, a profile
// frame), PseudoPrefabCrL2 the second (a flip platform, a block, the bumper panel, a rotor); the
// L2 builder labels its templates and its clone call sets the motor of the hinged ones. Templates
// are root objects of the scene and outlive the builder; the builder owns its CAD pieces.

#include "ballcourse/pieces/BumperOnBuilding.h"
#include "cadtracks/CadPiece.h"
#include "cadtracks/CreateControl.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace tw {

// ---- the step kinds of a template schedule ----
// A piece into the next E3 slot, its object appended to the template being assembled; the first
// piece of a template opens it.
struct TemplatePieceStep {
    bool OpensTemplate = false;
    CadPiece Piece;
};
// A bumper (0.08 by 0.35, force 2000) on the top surface of slot Slot at Pt1, its up along +x.
struct TemplateBumperStep {
    std::int32_t Slot = 0;
    Vec3 Pt1;
};
enum class TemplateHinge { None, Rotor, FlipPlatform };
// Gathers the assembled objects under a new inactive root, with an optional hinge on it.
struct GatherStep {
    const char* Label = "-";
    TemplateHinge Hinge = TemplateHinge::None;
};
// A clone of template Source into the template just gathered, at Radius from the vertical axis
// through the origin at AngleDeg, its x axis along +y and its up axis radially outwards.
struct RotorCloneStep {
    std::int32_t Source = 0;
    float AngleDeg = 0.0f;
    float Radius = 0.0f;
};
using TemplateStep = std::variant<TemplatePieceStep, TemplateBumperStep, GatherStep, RotorCloneStep>;

// The schedules, as level data.
std::span<const TemplateStep> PseudoPrefabCrSchedule();
std::span<const TemplateStep> PseudoPrefabCrL2Schedule();

// The frame both template builders share.
class PseudoPrefabBuilder : public Component, public CadPieceFields {
public:
    static constexpr float RotorMotorForce = 400.0f;
    static constexpr float RotorMotorVelocity = 45.0f;  // degrees per second
    static constexpr float FlipMotorVelocity = 2000.0f; // degrees per second
    static constexpr float BumperLength = 0.08f;
    static constexpr float BumperWidth = 0.35f;
    static constexpr float BumperForce = 2000.0f;

    std::vector<std::shared_ptr<Material>> Mat;
    std::vector<E3DOCad> E3;
    Ref<SceneObject> GO;
    Ref<MeshRenderer> MR;
    std::optional<BumperOnBuilding> BOBV;
    PosDirRot PDRV;
    Ref<MeshCollider> MeshCV;
    std::vector<Ref<SceneObject>> GOsToBeChild;
    std::int32_t NoOfGosToBeChild = 0;
    Ref<CreateControl> CrCont;
    Ref<HingeJoint> HJ;
    bool CreationFinished = false;
    std::vector<Ref<SceneObject>> PFGOs;
    std::int32_t NoOfPFGOs = 0;

    void Start() override;
    void Update() override;
    // Activates GOV, then each of its children in order, depth first.
    static void ActivateGo(SceneObject& GOV);
    // No caller in the game.
    void ResetCreation() { CreateCount = 0; }

protected:
    PseudoPrefabBuilder() = default;
    PseudoPrefabBuilder(const PseudoPrefabBuilder&) = default;

    virtual std::span<const TemplateStep> Schedule() const = 0;
    // The clone of the first three steps of InstantiatePFGO: at Pos, active in every descendant,
    // turned up onto UpDir and x towards XDir, a hinge keeping the anchor where the clone stands.
    Ref<SceneObject> PlacedClone(std::int32_t GONo, Vec3 Pos, Vec3 XDir, Vec3 UpDir);
    virtual Ref<SceneObject> RotorClone(std::int32_t Source, Vec3 Pos, Vec3 XDir, Vec3 UpDir) = 0;
    virtual void LabelTemplate(std::int32_t /*index*/, const char* /*label*/) {}

private:
    void Run(const TemplatePieceStep& step, std::size_t slot);
    void Run(const TemplateBumperStep& step, std::size_t slot);
    void Run(const GatherStep& step, std::size_t slot);
    void Run(const RotorCloneStep& step, std::size_t slot);
    void Assemble(const Ref<SceneObject>& part);
    void AddHinge(SceneObject& root, TemplateHinge kind);
};

class PseudoPrefabCr final : public ComponentOf<PseudoPrefabCr, PseudoPrefabBuilder> {
public:
    Ref<SceneObject> InstantiatePFGO(std::int32_t GONo, Vec3 Pos, Vec3 XDir, Vec3 UpDir);

protected:
    std::span<const TemplateStep> Schedule() const override { return PseudoPrefabCrSchedule(); }
    Ref<SceneObject> RotorClone(std::int32_t Source, Vec3 Pos, Vec3 XDir, Vec3 UpDir) override {
        return InstantiatePFGO(Source, Pos, XDir, UpDir);
    }
};

class PseudoPrefabCrL2 final : public ComponentOf<PseudoPrefabCrL2, PseudoPrefabBuilder> {
public:
    std::vector<std::string> PFName;
    // Scratch copy of a hinge motor.
    JointMotor Motor;

    void Start() override;
    // As the first set's; the clone of a template labelled "RotateJump" or "FlipPlatform" also
    // gets its hinge motor's force and target velocity, its other motor settings kept.
    Ref<SceneObject> InstantiatePFGO(std::int32_t GONo, Vec3 Pos, Vec3 XDir, Vec3 UpDir, float MotForceV,
                                     float MotVelV);

protected:
    std::span<const TemplateStep> Schedule() const override { return PseudoPrefabCrL2Schedule(); }
    Ref<SceneObject> RotorClone(std::int32_t Source, Vec3 Pos, Vec3 XDir, Vec3 UpDir) override {
        // The motor values have no effect on the panel, which has no hinge.
        return InstantiatePFGO(Source, Pos, XDir, UpDir, RotorMotorForce, FlipMotorVelocity);
    }
    void LabelTemplate(std::int32_t index, const char* label) override;
};

} // namespace tw
