// The controller's work on the actors of a level: building the ghost, its gems and the enemies,
// and the few places where the rules reach into them.

#include "maze/play/GameWorld.h"

#include "engine/core/MeshFilter.h"
#include "engine/core/Primitives.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "maze/play/EnemyCls.h"
#include "maze/play/ExplosionParticleSc2r.h"
#include "maze/play/GhostCls.h"
#include "maze/play/IcosahedronControlCls.h"
#include "maze/play/MainBallLo2c.h"
#include "maze/play/RiseAndShrinkAnimation.h"
#include "maze/play/TargetAndMoveRoutin2e.h"

#include <array>

namespace tw {

namespace {
// Enemy k exists from this level on; creation stops at the first that fails.
constexpr std::array<int, 4> EnemyFromLevel{1, 4, 10, 15};
// Both the gem detector and the stasis detector use this height. The dome's equator and
// LocalCenter also lie 0.5 above the ghost's feet, so the two detectors sit at mid-body.
constexpr float DetectorHeight = 0.5f;
constexpr float GemHeight = 0.6f;
constexpr float GemTilt = -70.0f;
constexpr float GemSphereScale = 0.4f;
constexpr float HitShake = 20.0f;
constexpr float HitExplosionScale = 0.1f;
const Vec3 CameraAwayOffset{50.0f, 50.0f, 50.0f};
} // namespace

// The order matters. The materials and BlinkAS are read inside CreateTop, CreateBottom and
// CreateEye, and the field sounds inside CreateStasisF, so each is assigned before the call that
// uses it. CreateBottom also needs the equator points that CreateTop stores.
void GameWorld::CreateAGC() {
    GC = std::make_unique<GhostCls>(*CUI, *MazeC->MNC);
    const Vec3 detectorAt = GC->GhostGO->position() + Vec3::Up() * DetectorHeight;
    MainCharDetectorGO->SetPosition(detectorAt);
    MainCharDetectorGO->SetParent(GC->GhostGO.get());
    MainCharDetectorGO->GetComponent<MainCharDetectorCls>()->GWRef = Ref<GameWorld>(this);
    GC->BlinkAS = BlinkAS;
    GC->MatForGhost = MatForGhost;
    GC->EyeWhiteMat = EyeWhiteMat;
    GC->TransparenMat = TransparentMaterial;
    GC->StasisMat = StasisMat;
    GC->StasisMat2 = StasisMat2;
    GC->CreateTop();
    GC->CreateBottom();
    GC->CreateEye();
    GC->ASStasisField = ASStasisField;
    GC->ASPanel = ASPanel;
    GC->ASPop = ASPop;
    GC->CreateStasisF();
    StasisDetectorGO->SetPosition(GC->GhostGO->position() + Vec3::Up() * DetectorHeight);
    // IcoC and its MainGO exist only once CreateStasisF has run, which is why this detector is
    // attached here and not beside the first one.
    StasisDetectorGO->SetParent(GC->IcoC->MainGO.get());
    // MatCont is made by CreateTop and MatCont2 by CreateBottom, so neither can be given its
    // transparent material earlier.
    GC->MatCont->TransparentMat = TransparentMaterial;
    GC->MatCont2->TransparentMat = TransparentMaterial;
    GC->CMM->ForceMoveToFirstMn();
    CreateGems();
    // These are static members, so they hold one ghost at a time and a later CreateAGC overwrites
    // them. GO is the skirt's object and is set only by CreateBottom.
    MainBallLo2c::MainBallGO = GC->GO;
    MainBallLo2c::CMovementRef = GC->CMM;
}

// A gem's number is its position in the live-node list, not a node id or a running count. With
// five live nodes and diamonds at positions 1, 3 and 4, three gems get the numbers 1, 3 and 4, and
// GemWasRemoved has five entries so that each number is a valid index.
void GameWorld::CreateGems() {
    const MNodeColl& graph = *MazeC->MNC;
    NoOfGemsCreated = 0;
    // One mesh for every hidden sphere: it only sizes the collider.
    const auto sphereMesh = std::make_shared<Mesh>(MakePrimitiveMesh(PrimitiveType::Sphere));
    // Position 0 of the live-node list is the ghost's start node: no gem there.
    for (std::int64_t i = 1; i < graph.NoOfItems; ++i) {
        const MNode& node = graph.Node(graph.ItemVal[static_cast<std::size_t>(i)]);
        if (!node.CreateDiamond) {
            continue;
        }
        ++NoOfGemsCreated;
        const Vec3 at = node.PathPos + Vec3::Up() * GemHeight;
        Ref<SceneObject> gem = SceneObject::Instantiate(*GemPF);
        gem->SetActive(true);
        gem->SetPositionAndRotation(at, Quat::Identity());
        // The tilt must follow SetPositionAndRotation, whose identity rotation would otherwise
        // wipe it out.
        gem->SetLocalEulerAngles({GemTilt, 0.0f, 0.0f});
        auto rise = gem->AddComponent<RiseAndShrinkAnimation>();
        rise->ObjNo = static_cast<int>(i);
        rise->AS = ASDiamond;
        // The invisible sphere is what the ghost's detector touches.
        Ref<SceneObject> sphere = SceneObject::Create("Sphere");
        sphere->AddComponent<MeshFilter>(sphereMesh);
        sphere->AddComponent<MeshRenderer>()->SetEnabled(false);
        AddPrimitiveCollider(*sphere, PrimitiveType::Sphere);
        sphere->SetLocalScale(Vec3::One() * GemSphereScale);
        sphere->SetPosition(at);
        // CollectGem receives this sphere and reaches the gem through its parent, so the sphere
        // has to stay a direct child of the object that carries RiseAndShrinkAnimation.
        sphere->SetParent(gem.get());
        sphere->SetLayer(GemLayer);
        sphere->AddComponent<Rigidbody>()->SetIsKinematic(true);
    }
    NoOfGemsRemaining = NoOfGemsCreated;
    GemWasRemoved.assign(static_cast<std::size_t>(graph.NoOfItems), false);
}

// Needs the ghost first, because each enemy takes TMN from the ghost's movement. One index k
// selects the material, explosion object, target number and corner node. At level 12 the enemies
// 0, 1 and 2 are made, and the loop ends at 3 because 12 is below 15.
void GameWorld::CreateEnemy() {
    for (std::size_t k = 0; k < En.size() && CurrLevel >= EnemyFromLevel[k]; ++k) {
        auto enemy = std::make_unique<EnemyCls>();
        enemy->BWMat = EnemyMat[k];
        enemy->EnemyEyesMat = EnemyEyeMat;
        enemy->TransparentMat = TransparentMaterial;
        enemy->ExplosionScr = EnemyExplosionGO[k]->GetComponent<ExplosionParticleSc2r>();
        enemy->CreatGo(EnemyBlinkSound);
        CharacterEnemyMovement& move = *enemy->CharMovRef;
        move.TMN = GC->CMM->TMN;
        move.TargetMNNo = static_cast<int>(k);
        move.MNC = &*MazeC->MNC;
        move.CorenerMNNo = MazeC->MNC->CornerMns[k];
        // Comes after MNC and the corner node number are set, so that the movement has its graph
        // and corner before it is placed.
        move.ForceMoveToFirstMn();
        En[k] = std::move(enemy);
        // Set only once En[k] owns the enemy. The other methods test this flag before they
        // dereference En[k].
        EnIsExisting[k] = true;
    }
}

// Must run before ExplodeGhost and SendCameraAway, which use EPS and TAMR without a null check.
void GameWorld::FindEffects() {
    EPS = ExplosionGO->GetComponent<ExplosionParticleSc2r>();
    TAMR = MainCam->GetComponent<TargetAndMoveRoutin2e>();
}

// The controllers get a plain pointer, so the object GSMo owns must live as long as they use it;
// replacing it means calling this again.
void GameWorld::GiveStatusToGhost() {
    GC->MatCont->GSMo = GSMo.get();
    GC->MatCont2->GSMo = GSMo.get();
}

// Does nothing before the ghost is built, unlike the ghost methods below, which dereference GC
// unchecked.
void GameWorld::SetGhostStatus(int status) {
    if (GC) {
        GC->SMo->Status = status;
    }
}

bool GameWorld::GhostIsDown() const {
    return GC->SMo->Status == 1;
}

bool GameWorld::FieldIsGrowing() const {
    return GC->IcoC->Mode == 1;
}

void GameWorld::ReleaseStasisField() {
    GC->ActivateStasisField();
}

void GameWorld::AnimateGhost() {
    GC->AnimateCalls();
}

void GameWorld::ExplodeGhost() {
    EPS->Activate(GC->GhostGO->position(), HitExplosionScale);
    TAMR->AddShake(HitShake);
}

void GameWorld::SetEnemyModes(int mode) {
    for (std::size_t k = 0; k < En.size(); ++k) {
        if (EnIsExisting[k]) {
            En[k]->CharMovRef->MovementMode = mode;
        }
    }
}

// Enemy 0 speaks for all: it is the first one created, so without it there are no others, and once
// it has the late speed the rest were set in the same pass. Repeated calls therefore change
// nothing.
void GameWorld::SpeedUpEnemies() {
    if (!EnIsExisting[0] || En[0]->CharMovRef->Speed >= LateEnemySpeed) {
        return;
    }
    for (std::size_t k = 0; k < En.size(); ++k) {
        if (EnIsExisting[k]) {
            En[k]->CharMovRef->Speed = LateEnemySpeed;
        }
    }
}

// The target is worked out once from where the ghost stands now and does not follow it afterwards:
// a ghost at (2, 0, 3) gives (52, 50, 53).
void GameWorld::SendCameraAway() {
    TAMR->OverrideTarget = true;
    TAMR->TargetForOverride = GC->GhostGO->position() + CameraAwayOffset;
    TAMR->CamMovementAddVelocity = Vec3{};
}

// Compares both node numbers of the ghost with both of each enemy, so one common node is enough. A
// ghost with 4 and 5 matches an enemy with 5 and 6, even if they are still apart.
bool GameWorld::EnemySharesNodeWithGhost() const {
    const std::int64_t s = GC->CMM->SMN;
    const std::int64_t e = GC->CMM->EMN;
    for (std::size_t k = 0; k < En.size(); ++k) {
        if (!EnIsExisting[k]) {
            continue;
        }
        const CharacterEnemyMovement& move = *En[k]->CharMovRef;
        if (s == move.SMN || s == move.EMN || e == move.SMN || e == move.EMN) {
            return true;
        }
    }
    return false;
}

// A sphere without a parent, or whose parent has no RiseAndShrinkAnimation, is ignored and the gem
// count stays as it is.
void GameWorld::CollectGem(SceneObject& gemSphere) {
    SceneObject* gem = gemSphere.parent();
    if (gem == nullptr) {
        return;
    }
    if (auto rise = gem->GetComponent<RiseAndShrinkAnimation>()) {
        rise->IsConsumed = true;
        RemoveAGem(rise->ObjNo);
    }
}

} // namespace tw
