/*
 * Detects deaths and puts the ball back. Start collects the components that the other methods use;
 * Ded takes the life, stops the ball and sets WasDed, and the next Update clears that flag by
 * teleporting. In between, the flag turns further Ded calls away. Update also counts presses made
 * at rest for the free rescue.
 */
#include "ballcourse/shell/MainBallScrForDeathDetection.h"

#include "ballcourse/shell/BallCourseLayers.h"
#include "ballcourse/shell/ExplosionParticleScr.h"
#include "ballcourse/shell/GameWorldScr.h"
#include "ballcourse/shell/MainBallCheckPointScr.h"
#include "ballcourse/shell/Press.h"
#include "ballcourse/shell/ScalableExplosion.h"
#include "ballcourse/shell/TargetAndMoveRoutine.h"
#include "engine/core/World.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"

namespace tw {

void MainBallScrForDeathDetection::Start() {
    if (ExplosionGO) {
        for (const auto& component : ExplosionGO->components()) {
            // ScalableExplosion is an interface outside the component classes, so it is found by a
            // cast over the components; EPScr2 keeps the component and scalableExplosion() casts
            // it again.
            if (dynamic_cast<ScalableExplosion*>(component.get()) != nullptr) {
                EPScr2 = Ref<Component>(component.get());
                break;
            }
        }
        if (!EPScr2) {
            EPScr = ExplosionGO->GetComponent<ExplosionParticleScr>();
        }
    }
    MBChP = object().GetComponent<MainBallCheckPointScr>();
    RB = object().GetComponent<Rigidbody>();
    GWScr = GWGO->GetComponent<GameWorldScr>();
    WasDed = false;
    // Gives deaths before the first checkpoint trigger a place to return to.
    MBChP->LastCheckPoint = GWScr->FirstCheckPointGO;
    if (MCam) {
        TaMR = MCam->object().GetComponent<TargetAndMoveRoutine>();
    }
}

ScalableExplosion* MainBallScrForDeathDetection::scalableExplosion() const {
    return dynamic_cast<ScalableExplosion*>(EPScr2.get());
}

void MainBallScrForDeathDetection::Update() {
    World& world = object().world();
    // Has to come before the fall test: a fallen ball still at its old height would die again in
    // the same frame.
    if (WasDed) {
        MBChP->TeleportToLastCheckPoint();
        WasDed = false;
    }
    // With the last checkpoint at height 4, the ball dies below -6.
    if (MBChP->LastCheckPoint && object().position().y < MBChP->LastCheckPoint->position().y - FallDepth) {
        Ded();
    }
    // A new press is counted in the frame after it was seen.
    if (!TapConsumed) {
        TapConsumed = true;
        ++NoOfTapsWithoutMove;
    }
    if (PressIsDown(world.input())) {
        ControlIsPressed = true;
        // One hold is one press, however many frames it lasts; only a release arms the next.
        if (ControlReleased) {
            ControlReleased = false;
            TapConsumed = false;
        }
    } else {
        ControlIsPressed = false;
        ControlReleased = true;
    }
    // Movement wipes the count, so the presses must all fall within one spell of rest.
    if (RB->velocity().magnitude() > RestSpeed) {
        NoOfTapsWithoutMove = 0;
    } else if (NoOfTapsWithoutMove >= RescuePresses) {
        // The rescue costs no life and leaves the velocity alone.
        MBChP->TeleportToLastCheckPoint();
        NoOfTapsWithoutMove = 0;
    }
}

void MainBallScrForDeathDetection::OnCollisionEnter(const Collision& collision) {
    if (collision.object().layer() == BallCourseLayers::Deadly) {
        Ded();
    }
}

void MainBallScrForDeathDetection::Ded() {
    if (WasDed) {
        return;
    }
    World& world = object().world();
    world.log().Info("DED");
    ++world.stats().deaths;
    // On a finished level this takes no life, but the explosion and the return still follow.
    GWScr->lifeCont()->RemoveLife();
    // The teleport keeps the velocity, so without this the ball would go on moving from its
    // checkpoint.
    RB->SetVelocity(Vec3::Zero());
    Explode();
    WasDed = true;
    if (TaMR) {
        TaMR->AddShake(DeathShake);
    }
}

void MainBallScrForDeathDetection::Explode() {
    const Vec3 at = object().position();
    if (ScalableExplosion* effect = scalableExplosion()) {
        float maxScale = object().world().random().Range(0.5f, 1.5f);
        effect->SetMaxScale(maxScale);
        ExplosionGO->SetPosition(at);
        effect->Activate(at, 0.1f);
    } else if (EPScr) {
        EPScr->object().SetPosition(at);
        EPScr->Activate(at);
    }
}

} // namespace tw
