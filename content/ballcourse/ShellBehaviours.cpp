#include "content/ballcourse/ShellBehaviours.h"

#include "ballcourse/shell/MainBallLoc.h"
#include "ballcourse/shell/Press.h"
#include "engine/core/World.h"

namespace tw {

void ControlHint::Update() {
    World& world = object().world();
    if (!pressed_ && PressIsDown(world.input())) {
        pressed_ = true;
        pressTime_ = world.time().time;
    }
    if (pressed_ && world.time().time > pressTime_ + ShowSeconds) {
        object().SetActive(false);
    }
}

void LoadingNotice::Update() {
    if (Controller && Controller->GoCHangeScene && !Controller->IsLastLevel &&
        PressIsDown(object().world().input())) {
        Show();
    }
}

void LoadingNotice::Show() {
    SetActiveIfSet(Notice, true);
}

void ListenerFollow::LateUpdate() {
    if (!MainBallLoc::MainBallGO) {
        return;
    }
    object().SetPosition(MainBallLoc::Loc);
    if (Camera) {
        object().SetRotation(Camera->rotation());
    }
}

} // namespace tw
