/*
 * Runs the level's construction as a sequence of stages spread over Update calls, all working on
 * the one plan that Start creates. UpdateCounter selects the early stages; after that the plan's
 * own state decides, first its walk stack and then AllBldgsCreated. Buildings have to wait for the
 * walk to end, because they are placed from its path points and recorded track pieces.
 */
#include "ballcourse/levels/RandomLevelCreator.h"

#include "engine/core/Quat.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace tw {

// Olist is left null, so Start must run on the copy before Update does.
RandomLevelCreator::RandomLevelCreator(const RandomLevelCreator& other)
    : ComponentOf<RandomLevelCreator>(other), CurrOType(other.CurrOType), UpdateCounter(other.UpdateCounter),
      NoOfObsBeforeFin(other.NoOfObsBeforeFin), LoadingText(other.LoadingText), CheckPtGO(other.CheckPtGO),
      FinishCheckPoint(other.FinishCheckPoint), CamOffsetGo(other.CamOffsetGo) {}

void RandomLevelCreator::Start() {
    World& world = object().world();
    Olist = std::make_shared<ObsListRLC>(PlanCapacity, world.random());
    Olist->CheckPtGO = CheckPtGO;
    Olist->CamOffsetGO = CamOffsetGo;
    UpdateCounter = 0;
    NoOfObsBeforeFin = world.random().Range(25, 40);
    world.time().timeScale = 0.0f;
    Olist->AllBldgsCreated = false;
}

void RandomLevelCreator::Update() {
    const std::int32_t c = UpdateCounter;
    UpdateCounter = c + 1;
    if (c == 0) {
        PrePlanning();
    }
    if (c == 1) {
        Olist->CreateFirstObstacle();
    }
    if (UpdateCounter < FirstWalkFrame) {
        return;
    }
    if (!Olist->ObsCrStack.empty()) {
        Olist->CreateObstaclesForUpdate();
        return;
    }
    Olist->CreateBuildingsForUpdate();
    // The call that finds no segment left sets the flag, and the same Update goes on to release
    // the level.
    if (!Olist->AllBldgsCreated) {
        return;
    }
    if (FinishCheckPoint) {
        FinishCheckPoint->SetPosition(Olist->FinishPt);
        // The finish gate stands across the track's last exit.
        const Vec3 heading = Olist->PDRVForFinishPt->Direction;
        const Vec3 flat(heading.x, 0.0f, heading.z);
        // A vertical exit has no heading in plan, so the gate then keeps its rotation.
        if (flat.magnitude() > 0.0f) {
            FinishCheckPoint->SetRotation(Quat::LookRotation(flat.normalized(), Vec3::Up()));
        }
    }
    Time& time = object().world().time();
    time.timeScale = ReleasedTimeScale;
    time.fixedDeltaTime = ReleasedPhysicsStep;
    if (LoadingText) {
        LoadingText->object().SetActive(false);
    }
    object().SetActive(false);
}

void RandomLevelCreator::PrePlanning() {
    Olist->AddFirstObstacle();
    // With 30 drawn, appending stops once the plan holds more than 30 items; the pass limit ends
    // the loop even if the count never gets there.
    for (std::int32_t pass = 0; pass < MaxPlanAppends; ++pass) {
        if (Olist->NoOfItems > NoOfObsBeforeFin) {
            break;
        }
        Olist->AddConnectionAtEnd();
    }
    Olist->AddFinishObject();
}

} // namespace tw
