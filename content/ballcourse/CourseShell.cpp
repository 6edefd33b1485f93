/*
 * Builds the objects common to a ball course in one pass, then gives a level the helpers that
 * place its checkpoints, finish gates, camera zones and loading text. BuildCourseShell makes the
 * camera and the explosion before the ball, because the ball's death component refers to both. The
 * controller's object is the hub: the adverts, the ball and the finish gates refer to it, and the
 * controller refers back to the ball, the adverts and the confetti. AddFinish and AddLoadingText
 * read the record that BuildCourseShell fills, so they are called on the record it returns.
 */
#include "content/ballcourse/CourseShell.h"

#include "ballcourse/shell/AnimationScript.h"
#include "ballcourse/shell/BallCourseLayers.h"
#include "ballcourse/shell/CameraOffsetAdder.h"
#include "ballcourse/shell/CoursePhysics.h"
#include "ballcourse/shell/ExplosionParticleScr.h"
#include "ballcourse/shell/FinishScr.h"
#include "ballcourse/shell/InterstitialScr.h"
#include "ballcourse/shell/MainBalPositionTracker.h"
#include "ballcourse/shell/MainBallCheckPointScr.h"
#include "ballcourse/shell/MainBallScrForDeathDetection.h"
#include "ballcourse/shell/RewardedAdScr.h"
#include "content/ballcourse/CourseInterface.h"
#include "content/ballcourse/CourseLook.h"
#include "content/ballcourse/ShellBehaviours.h"
#include "content/materials/MaterialLibrary.h"
#include "content/sounds/Sounds.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <string>

namespace tw {

namespace {

constexpr int ExplosionParticles = 14;

std::shared_ptr<const AudioClip> Clip(World& world, std::string_view path) {
    return world.resources().Load<AudioClip>(std::string(path));
}

// Adds a new source on each call, so one object can carry several: the controller's object gets
// both the finish sound and the music this way. The returned reference lets the caller go on to
// set loop or blend.
Ref<AudioSource> Sound(World& world, SceneObject& holder, std::string_view path, float volume) {
    auto source = holder.AddComponent<AudioSource>();
    source->SetClip(Clip(world, path));
    source->SetVolume(volume);
    return source;
}

Ref<SceneObject> Sun() {
    auto sun = SceneObject::Create("Sun");
    sun->AddComponent<Light>();
    sun->SetEulerAngles({52.0f, -35.0f, 0.0f});
    return sun;
}

// The follow camera, authored where it will settle behind the start: this is the loading view,
// since the camera moves only in physics steps.
Ref<SceneObject> FollowCamera(Vec3 start) {
    auto eye = SceneObject::Create("Main Camera");
    auto camera = eye->AddComponent<Camera>();
    camera->SetFieldOfView(CourseFieldOfView);
    camera->SetNearClipPlane(0.05f);
    eye->SetPosition(start + TargetAndMoveRoutine::FollowOffset);
    eye->LookAt(start);
    eye->AddComponent<TargetAndMoveRoutine>()->AdditionalRotationSpeed = CourseAdditionalRotationSpeed;
    return eye;
}

// The death explosion: dark and red puffs that the explosion component scatters, and its bang.
Ref<SceneObject> Explosion(World& world) {
    auto blast = SceneObject::Create("Explosion");
    for (int i = 0; i < ExplosionParticles; ++i) {
        auto puff = SceneObject::Create("ExplosionParticle");
        puff->SetParent(blast.get());
        // With 14 puffs, numbers 0, 3, 6, 9 and 12 take the danger look and the other nine the
        // smoke.
        Show(*puff, Primitive(PrimitiveType::Sphere), i % 3 == 0 ? DangerLook(*puff) : SmokeLook());
    }
    auto effect = blast->AddComponent<ExplosionParticleScr>();
    auto bang = Sound(world, *blast, sounds::Explosion, 0.9f);
    bang->SetSpatialBlend(0.5f);
    effect->ASource = bang;
    return blast;
}

// Confetti over the finish, shown when the ball gets there.
Ref<SceneObject> FinishParticles() {
    auto confetti = SceneObject::Create("FinishParticles");
    constexpr int Pieces = 18;
    for (int i = 0; i < Pieces; ++i) {
        auto piece = SceneObject::Create("Confetti");
        piece->SetParent(confetti.get());
        // Spreads the pieces evenly round a circle, 20 degrees apart. The remainders by 3 and 4
        // vary radius and height out of step: piece 7 stands at 140 degrees, radius 0.17 and
        // height 0.38.
        const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(Pieces);
        const float r = 0.12f + 0.05f * static_cast<float>(i % 3);
        piece->SetLocalPosition({r * std::cos(a), 0.2f + 0.06f * static_cast<float>(i % 4), r * std::sin(a)});
        piece->SetLocalScale({0.03f, 0.03f, 0.008f});
        Show(*piece, Primitive(PrimitiveType::Cube), ConfettiLook(i));
        auto spin = piece->AddComponent<AnimationScript>();
        spin->isAnimated = true;
        spin->isRotating = true;
        spin->rotationAngle = {90.0f + 20.0f * static_cast<float>(i % 5), 60.0f, 30.0f};
        spin->rotationSpeed = 2.0f;
        spin->isFloating = true;
        spin->floatSpeed = 0.0015f;
        spin->floatRate = 0.5f + 0.1f * static_cast<float>(i % 3);
    }
    confetti->SetActive(false);
    return confetti;
}

Ref<SceneObject> Ball(Vec3 start, const Ref<SceneObject>& controllerObject, const Ref<SceneObject>& explosion,
                      const Ref<SceneObject>& eye) {
    auto ball = SceneObject::Create("MainBall");
    ball->SetLayer(BallCourseLayers::Ball);
    ball->SetPosition(start);
    AddCourseBallPhysics(*ball);
    // Physics moves the ball in fixed steps; interpolation draws it between them, so it does not
    // jerk when frames and steps fall out of time.
    ball->GetComponent<Rigidbody>()->SetInterpolation(RigidbodyInterpolation::Interpolate);
    // The look is a child, so that the collider keeps its own radius; it turns with the ball, so
    // its spin shows.
    auto look = SceneObject::Create("BallLook");
    look->SetParent(ball.get(), false);
    // The sphere primitive is one unit across, so twice the radius as scale gives the ball's
    // diameter.
    look->SetLocalScale(Vec3::One() * (2.0f * CoursePhysics::BallRadius));
    Show(*look, Primitive(PrimitiveType::Sphere), BallLook(*look));
    ball->AddComponent<MainBallCheckPointScr>();
    ball->AddComponent<MainBalPositionTracker>();
    auto death = ball->AddComponent<MainBallScrForDeathDetection>();
    death->GWGO = controllerObject;
    death->ExplosionGO = explosion;
    death->MCam = eye->GetComponent<Camera>();
    return ball;
}

} // namespace

CourseShell BuildCourseShell(World& world, const CourseShellSetup& setup) {
    // Both settings belong to the whole world and not to the shell's objects, so anything else
    // that runs in this world is stepped at the same rate.
    world.time().fixedDeltaTime = CoursePhysics::Step;
    world.time().timeScale = CoursePhysics::TimeScale;

    CourseShell shell;
    shell.levelName = setup.levelName;
    Sun();
    shell.cameraObject = FollowCamera(setup.start);
    shell.camera = shell.cameraObject->GetComponent<TargetAndMoveRoutine>();
    shell.firstCheckPoint = shell.AddCheckPoint(setup.start);
    auto explosion = Explosion(world);

    // The controller's fields are set while its object is inactive, so that the components that
    // look it up when they are created (the adverts, the ball) find them complete.
    shell.controllerObject = SceneObject::Create("GameWorld");
    shell.controllerObject->SetActive(false);
    shell.controller = shell.controllerObject->AddComponent<GameWorldScr>();
    GameWorldScr& gw = *shell.controller;
    gw.GameCredits = setup.gameCredits;
    gw.NextScene = setup.nextScene;
    gw.IsLastLevel = setup.isLastLevel;
    gw.FirstCheckPointGO = shell.firstCheckPoint;
    gw.FinishPrticle = FinishParticles();
    gw.ASFinish = Sound(world, *shell.controllerObject, sounds::Finish, 0.9f);
    gw.Music = Sound(world, *shell.controllerObject, sounds::BallCourseMusic, 0.45f);
    gw.Music->SetLoop(true);
    // Set while the object is inactive, so the music starts when the object is activated at the
    // end, with its clip and loop already in place.
    gw.Music->SetPlayOnAwake(true);
    shell.canvas = BuildCourseInterface(shell.controller, setup);

    auto rewarded = SceneObject::Create("RewardedAd");
    rewarded->SetActive(false);
    rewarded->AddComponent<RewardedAdScr>()->GWO = shell.controllerObject;
    gw.AdGO = rewarded;
    auto interstitial = SceneObject::Create("Interstitial");
    interstitial->SetActive(false);
    interstitial->AddComponent<InterstitialScr>()->GWO = shell.controllerObject;
    gw.InterstitialGO = interstitial;

    shell.ball = Ball(setup.start, shell.controllerObject, explosion, shell.cameraObject);
    gw.MainBall = shell.ball;

    auto ears = SceneObject::Create("Listener");
    // ListenerFollow leaves the listener alone until there is a ball to follow, so this position
    // holds until then.
    ears->SetPosition(setup.start);
    ears->AddComponent<AudioListener>();
    ears->AddComponent<ListenerFollow>()->Camera = shell.cameraObject;

    // The controller is activated first, by now holding the ball and both adverts; the adverts,
    // which refer to its object, follow.
    shell.controllerObject->SetActive(true);
    rewarded->SetActive(true);
    interstitial->SetActive(true);
    return shell;
}

Ref<SceneObject> CourseShell::AddCheckPoint(Vec3 at) const {
    auto point = SceneObject::Create("CheckPoint");
    point->SetLayer(BallCourseLayers::CheckPoints);
    point->SetPosition(at);
    auto box = point->AddComponent<BoxCollider>();
    box->SetSize(Vec3::One() * CheckPointSize);
    box->SetIsTrigger(true);
    // A glowing ring on the floor under the ball's centre.
    auto ring = SceneObject::Create("CheckPointMark");
    ring->SetParent(point.get(), false);
    // The checkpoint's centre is a resting ball's centre, so the floor lies one radius below it.
    // With a radius of 0.05 the ring sits at -0.046, which is 0.004 above the floor.
    ring->SetLocalPosition({0.0f, 0.004f - CoursePhysics::BallRadius, 0.0f});
    ring->SetLocalScale({CheckPointSize, 0.004f, CheckPointSize});
    Show(*ring, Primitive(PrimitiveType::Cylinder), CheckPointLook());
    return point;
}

Ref<SceneObject> CourseShell::AddFinish(Vec3 floor, Vec3 heading) const {
    // Dropping the vertical part keeps the gate upright on a slope: a heading of (1, -0.4, 0)
    // becomes (1, 0, 0). The heading must have some horizontal part, or no direction is left to
    // normalise.
    const Vec3 h = Vec3(heading.x, 0.0f, heading.z).normalized();
    auto finish = SceneObject::Create("Finish");
    // The trigger box is centred on the object, so raising the object by half the height stands
    // the box's lower edge on the floor.
    finish->SetPosition(floor + Vec3(0.0f, FinishHeight * 0.5f, 0.0f));
    finish->SetRotation(Quat::LookRotation(h, Vec3::Up()));
    auto box = finish->AddComponent<BoxCollider>();
    // LookRotation turns local z along the track, which makes 0.06 the trigger's depth in the
    // direction of travel.
    box->SetSize({FinishWidth, FinishHeight, 0.06f});
    box->SetIsTrigger(true);
    auto script = finish->AddComponent<FinishScr>();
    script->GWGO = controllerObject;
    script->LevelName = levelName;
    BuildFinishGate(*finish);
    // There is one confetti group for the course, so if a level adds several finishes, the last
    // one added decides where it appears.
    if (controller && controller->FinishPrticle) {
        controller->FinishPrticle->SetPosition(floor);
    }
    return finish;
}

Ref<Text> CourseShell::AddLoadingText(std::string initial) const {
    auto label = CreateUiElement(*canvas, "LoadingText", {0.5f, 0.86f}, {}, {320.0f, 44.0f});
    auto text = label->AddComponent<Text>();
    text->SetText(std::move(initial));
    text->SetFontSize(26);
    text->SetBold(true);
    text->SetShadow(true);
    text->SetColor(Color::Hex(palette::Cream));
    text->SetAlignment(TextAnchor::MiddleCenter);
    return text;
}

// The zone is not rotated, so its size runs along the world axes, and it gets no mesh to draw.
Ref<SceneObject> CourseShell::AddCameraZone(Vec3 centre, Vec3 size, Vec3 offset) const {
    auto zone = SceneObject::Create("CameraZone");
    zone->SetPosition(centre);
    auto box = zone->AddComponent<BoxCollider>();
    box->SetSize(size);
    box->SetIsTrigger(true);
    zone->AddComponent<CameraOffsetAdder>()->PosOffset = offset;
    return zone;
}

} // namespace tw
