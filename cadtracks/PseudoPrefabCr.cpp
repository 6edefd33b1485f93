/*
 * Builds a track's templates one schedule step per Update, then tells the CreateControl sequencer
 * to go on. Piece and bumper steps collect parts through Assemble; a gather step parents them to a
 * new inactive root kept in PFGOs, and a rotor clone step adds a copy of an earlier template to
 * the newest one. The steps share these fields, so their order in the schedule matters.
 * InstantiatePFGO hands out placed, activated copies, numbered from 0 in gathering order.
 */
#include "cadtracks/PseudoPrefabCr.h"

#include "ballcourse/shell/FlapperScr.h"
#include "engine/core/MeshFilter.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "geometry/foundations/maths/M3iscFunctions.h"
#include "geometry/foundations/scene/ClassForInstantiate.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace tw {

namespace {
// The tables get their full size up front and are reached with at(), so a schedule that needs more
// slots throws instead of writing past the end.
constexpr std::size_t PieceSlots = 1000;
constexpr std::size_t AssemblySlots = 100;
constexpr std::size_t TemplateSlots = 50;
constexpr const char* PiecePhysicsMaterial = "PhysicsMaterials/Low Bounce Very Smooth";

// Piece slots count the piece steps: the slot of a step is the number of piece steps before it.
std::size_t PieceSlotOf(std::span<const TemplateStep> before) {
    std::size_t pieces = 0;
    for (const TemplateStep& step : before) {
        // Slots run on across templates: in the schedule piece, piece, gather, piece the last step
        // gets slot 2, and the earlier solids stay available to bumper steps.
        pieces += std::holds_alternative<TemplatePieceStep>(step) ? 1 : 0;
    }
    return pieces;
}
} // namespace

void PseudoPrefabBuilder::Start() {
    CreateCount = 0;
    E3.assign(PieceSlots, E3DOCad());
    CrCont = object().parent() != nullptr ? object().parent()->GetComponentInChildren<CreateControl>()
                                          : object().GetComponentInChildren<CreateControl>();
    CreationFinished = false;
    PFGOs.assign(TemplateSlots, Ref<SceneObject>());
    NoOfPFGOs = 0;
}

void PseudoPrefabBuilder::Update() {
    const std::int32_t n = CreateCount;
    // The count moves on before the step runs, so a step that throws is not repeated by the next
    // Update. With 3 steps, counts 0 to 2 run them and 3 hands over.
    CreateCount = n + 1;
    const std::span<const TemplateStep> schedule = Schedule();
    if (n >= 0 && static_cast<std::size_t>(n) < schedule.size()) {
        const auto index = static_cast<std::size_t>(n);
        const std::size_t slot = PieceSlotOf(schedule.first(index));
        std::visit([this, slot](const auto& step) { Run(step, slot); }, schedule[index]);
        return;
    }
    // The builder stays active for the whole build; the flag makes the hand-over happen once.
    if (!CreationFinished) {
        CreationFinished = true;
        if (CrCont) {
            CrCont->ActivateNextChild();
        }
    }
}

// Goes through the whole tree, parent before child, so that no descendant keeps an inactive state
// of its own.
void PseudoPrefabBuilder::ActivateGo(SceneObject& GOV) {
    GOV.SetActive(true);
    for (std::size_t i = 0; i < GOV.childCount(); ++i) {
        ActivateGo(GOV.GetChild(i));
    }
}

void PseudoPrefabBuilder::Run(const TemplatePieceStep& step, std::size_t slot) {
    if (step.OpensTemplate) {
        GOsToBeChild.assign(AssemblySlots, Ref<SceneObject>());
        NoOfGosToBeChild = 0;
    }
    BuildPiece(E3.at(slot), step.Piece);
    GO = SceneObject::Create("MeshExtrudedPath");
    GO->SetLocalScale(Vec3::One());
    // A copy, because the next piece overwrites MeshVar.
    GO->AddComponent<MeshFilter>(std::make_shared<Mesh>(MeshVar));
    MR = GO->AddComponent<MeshRenderer>();
    MR->SetSharedMaterial(Mat.empty() ? nullptr : Mat[0]);
    MeshCV = GO->AddComponent<MeshCollider>();
    MeshCV->SetSharedMaterial(object().world().resources().Load<PhysicsMaterial>(PiecePhysicsMaterial));
    MeshCV->SetConvex(true);
    Assemble(GO);
}

void PseudoPrefabBuilder::Assemble(const Ref<SceneObject>& part) {
    GOsToBeChild.at(static_cast<std::size_t>(NoOfGosToBeChild)) = part;
    ++NoOfGosToBeChild;
}

void PseudoPrefabBuilder::Run(const TemplateBumperStep& step, std::size_t /*slot*/) {
    // The named slot must already hold its piece, since the bumper's place comes from asking that
    // solid about the line through Pt1 along +x.
    PDRV = E3.at(static_cast<std::size_t>(step.Slot))
               .ProjPlanToSectForLine(step.Pt1, step.Pt1 + Vec3(1, 0, 0), true);
    PDRV.Position = PDRV.Position + PDRV.Direction * 0.001f;
    BOBV.emplace();
    BOBV->Define(PDRV, BumperLength, BumperWidth, BumperForce, true, false);
    Assemble(BOBV->BumperGO);
}

void PseudoPrefabBuilder::Run(const GatherStep& step, std::size_t /*slot*/) {
    const std::int32_t index = NoOfPFGOs;
    // The name counts from 1 but the index from 0: template 0 is called PF1.
    Ref<SceneObject> root = SceneObject::Create("PF" + std::to_string(index + 1));
    PFGOs.at(static_cast<std::size_t>(index)) = root;
    ++NoOfPFGOs;
    LabelTemplate(index, step.Label);
    for (std::int32_t i = 0; i < NoOfGosToBeChild; ++i) {
        GOsToBeChild.at(static_cast<std::size_t>(i))->SetParent(root.get(), true);
    }
    // Assembly starts from slot 0 again even if no piece opens the next template.
    NoOfGosToBeChild = 0;
    // Switched off before AddHinge runs, which counts on adding the flapper to an inactive object.
    root->SetActive(false);
    if (step.Hinge != TemplateHinge::None) {
        AddHinge(*root, step.Hinge);
    }
}

void PseudoPrefabBuilder::AddHinge(SceneObject& root, TemplateHinge kind) {
    HJ = root.AddComponent<HingeJoint>();
    HJ->SetAnchor(Vec3::Zero());
    // The template's up axis, for rotors and flip platforms alike: a positive target velocity
    // turns the template's +x towards its -z.
    HJ->SetAxis(Vec3::Up());
    root.SetPosition(Vec3::Zero());
    HJ->SetUseMotor(true);
    JointMotor motor = HJ->motor();
    motor.force = RotorMotorForce;
    // A rotor turns without limits; a flip platform is held between 0 and 90 degrees and gets a
    // flapper.
    if (kind == TemplateHinge::Rotor) {
        motor.targetVelocity = RotorMotorVelocity;
        HJ->SetMotor(motor);
        return;
    }
    motor.targetVelocity = FlipMotorVelocity;
    JointLimits limits = HJ->limits();
    limits.min = 0.0f;
    limits.max = 90.0f;
    HJ->SetLimits(limits);
    HJ->SetUseLimits(true);
    HJ->SetMotor(motor);
    // The template is inactive, so its own flapper behaviour never runs; a clone's reads the motor
    // that the clone call wrote as its resting velocity.
    root.AddComponent<FlapperScr>();
}

void PseudoPrefabBuilder::Run(const RotorCloneStep& step, std::size_t /*slot*/) {
    const float a = step.AngleDeg * std::numbers::pi_v<float> / 180.0f;
    const Vec3 radial(std::cos(a), 0.0f, std::sin(a));
    GO = RotorClone(step.Source, radial * step.Radius, Vec3::Up(), radial);
    // The clone joins the newest template, so a gather step must come first. AngleDeg 90 with
    // Radius 2 gives the offset (0, 0, 2), up to rounding.
    GO->SetParent(PFGOs.at(static_cast<std::size_t>(NoOfPFGOs - 1)).get(), true);
}

Ref<SceneObject> PseudoPrefabBuilder::PlacedClone(std::int32_t GONo, Vec3 Pos, Vec3 XDir, Vec3 UpDir) {
    const Ref<SceneObject>& source = PFGOs.at(static_cast<std::size_t>(GONo));
    // Start fills PFGOs with 50 empty references, so at() lets an ungathered number such as 49
    // through and this check has to catch it.
    if (!source) {
        throw std::out_of_range("template " + std::to_string(GONo) + " has not been gathered");
    }
    Ref<SceneObject> clone = ClassForInstantiate().InstantianteF(*source, Pos);
    ActivateGo(*clone);
    M3iscFunctions::MoveRotXUp(*clone, Vec3::Zero(), XDir, UpDir);
    return clone;
}

Ref<SceneObject> PseudoPrefabCr::InstantiatePFGO(std::int32_t GONo, Vec3 Pos, Vec3 XDir, Vec3 UpDir) {
    return PlacedClone(GONo, Pos, XDir, UpDir);
}

void PseudoPrefabCrL2::Start() {
    PseudoPrefabBuilder::Start();
    PFName.assign(1000, std::string());
}

void PseudoPrefabCrL2::LabelTemplate(std::int32_t index, const char* label) {
    PFName.at(static_cast<std::size_t>(index)) = label;
}

Ref<SceneObject> PseudoPrefabCrL2::InstantiatePFGO(std::int32_t GONo, Vec3 Pos, Vec3 XDir, Vec3 UpDir,
                                                   float MotForceV, float MotVelV) {
    Ref<SceneObject> clone = PlacedClone(GONo, Pos, XDir, UpDir);
    const std::string& label = PFName.at(static_cast<std::size_t>(GONo));
    // Only these two labels use MotForceV and MotVelV; for others both are ignored. Their
    // templates must have been gathered with a hinge, because the next lines need its joint.
    if (label == "RotateJump" || label == "FlipPlatform") {
        // Fetched from the clone, so the template keeps the motor set in AddHinge.
        HJ = clone->GetComponent<HingeJoint>();
        Motor = HJ->motor();
        Motor.force = MotForceV;
        Motor.targetVelocity = MotVelV;
        HJ->SetMotor(Motor);
    }
    return clone;
}

} // namespace tw
