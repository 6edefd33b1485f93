#pragma once

// A ball-course world for the shell's tests: the real World with a physics world, scripted
// adverts, the course's time scale and physics step, and a small course: the scene controller
// with its interface objects, both advert components, the ball with its three components on a
// floor slab, a first checkpoint, the follow camera and the explosion.

#include "ballcourse/shell/CoursePhysics.h"
#include "ballcourse/shell/ExplosionParticleScr.h"
#include "ballcourse/shell/GameWorldScr.h"
#include "ballcourse/shell/InterstitialScr.h"
#include "ballcourse/shell/MainBalPositionTracker.h"
#include "ballcourse/shell/MainBallCheckPointScr.h"
#include "ballcourse/shell/MainBallScrForDeathDetection.h"
#include "ballcourse/shell/RewardedAdScr.h"
#include "ballcourse/shell/TargetAndMoveRoutine.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include "tests/support/FrameDriver.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace tw::test {

inline constexpr float BallRadius = CoursePhysics::BallRadius;
inline constexpr float BallMass = CoursePhysics::BallMass;
inline constexpr float CourseStep = CoursePhysics::Step;
inline constexpr float CourseTimeScale = CoursePhysics::TimeScale;
// The services a test scripts and reads, kept beside the world that owns them.
struct ShellServices {
    ScriptedAdvertService* adverts = nullptr;
    RecordingApplication* application = nullptr;
    Log* log = nullptr;

    WorldServices Make() {
        WorldServices services;
        auto ads = std::make_unique<ScriptedAdvertService>();
        adverts = ads.get();
        services.adverts = std::move(ads);
        auto app = std::make_unique<RecordingApplication>();
        application = app.get();
        services.application = std::move(app);
        auto logger = std::make_unique<Log>();
        logger->SetEcho(false);
        log = logger.get();
        services.log = std::move(logger);
        services.random = std::make_unique<Random>(7);
        return services;
    }
};

// What the course's objects are, for the tests to reach.
struct Course {
    Ref<SceneObject> controllerObject;
    Ref<GameWorldScr> controller;
    Ref<SceneObject> ball;
    Ref<Rigidbody> ballBody;
    Ref<MainBallScrForDeathDetection> death;
    Ref<MainBallCheckPointScr> checkPoints;
    Ref<SceneObject> firstCheckPoint;
    Ref<TargetAndMoveRoutine> camera;
    Ref<ExplosionParticleScr> explosion;
    Ref<RewardedAdScr> rewarded;
    Ref<InterstitialScr> interstitial;
};

inline Ref<SceneObject> Panel(const char* name, SceneObject& canvas) {
    auto panel = SceneObject::Create(name);
    panel->SetParent(&canvas);
    panel->AddComponent<RectTransform>();
    return panel;
}

// A level floor slab whose top is at height top, centred under (x, z).
inline Ref<SceneObject> FloorSlab(float top, float x = 0.0f, float z = 0.0f, float half = 3.0f) {
    auto floor = SceneObject::Create("Floor");
    floor->SetPosition({x, top - 0.05f, z});
    floor->AddComponent<BoxCollider>()->SetSize({2.0f * half, 0.1f, 2.0f * half});
    return floor;
}

// A trigger box on a layer, of the given size.
inline Ref<SceneObject> TriggerBox(const char* name, Vec3 position, Vec3 size, int layer) {
    auto zone = SceneObject::Create(name);
    zone->SetLayer(layer);
    zone->SetPosition(position);
    auto box = zone->AddComponent<BoxCollider>();
    box->SetSize(size);
    box->SetIsTrigger(true);
    return zone;
}

// The ball of the ball course: radius 0.05, mass 2, drag 0 and 0.05, spin limit 12 rad/s.
inline Ref<SceneObject> CourseBall(Vec3 position) {
    auto ball = SceneObject::Create("MainBall");
    ball->SetLayer(8);
    ball->SetPosition(position);
    AddCourseBallPhysics(*ball);
    return ball;
}

// Builds the course in the current world. The first checkpoint stands at the origin on a floor
// whose top is at height 0; the ball starts resting on it.
inline Course BuildCourse(int gameCredits = 2) {
    Course c;
    FloorSlab(0.0f);

    auto canvasObject = SceneObject::Create("Canvas");
    auto canvas = canvasObject->AddComponent<Canvas>();
    auto lifeTemplate = SceneObject::Create("LifeTemplate");
    lifeTemplate->AddComponent<RectTransform>();
    lifeTemplate->SetActive(false);

    c.firstCheckPoint = TriggerBox("CheckPoint", {0.0f, BallRadius, 0.0f}, {0.15f, 0.15f, 0.15f}, 15);

    auto cameraObject = SceneObject::Create("Camera");
    cameraObject->SetPosition({-0.5f, 1.5f, -3.5f});
    auto camera = cameraObject->AddComponent<Camera>();
    c.camera = cameraObject->AddComponent<TargetAndMoveRoutine>();

    auto explosionObject = SceneObject::Create("Explosion");
    for (int i = 0; i < 5; ++i) {
        SceneObject::Create("Particle")->SetParent(explosionObject.get());
    }
    c.explosion = explosionObject->AddComponent<ExplosionParticleScr>();

    // Fields are set while the controller's object is inactive, as a scene does, so that the
    // components' creation sees them.
    c.controllerObject = SceneObject::Create("GameWorld");
    c.controllerObject->SetActive(false);
    c.controller = c.controllerObject->AddComponent<GameWorldScr>();
    GameWorldScr& gw = *c.controller;
    gw.LivesTemplate = lifeTemplate;
    gw.CanvasRef = canvas;
    gw.ContinueButton = Panel("Continue", *canvasObject);
    gw.ContinueCountDown = Panel("CountDown", *gw.ContinueButton)->AddComponent<Text>();
    gw.MoreGamesGO = Panel("MoreGames", *canvasObject);
    gw.FinishPrticle = SceneObject::Create("FinishParticles");
    gw.FinishKwento = Panel("FinishText", *canvasObject);
    gw.RateButton = Panel("Rate", *canvasObject);
    gw.SoundButtonRed = Panel("SoundOn", *canvasObject)->AddComponent<Button>();
    gw.SoundButtonGrey = Panel("SoundOff", *canvasObject)->AddComponent<Button>();
    gw.FirstCheckPointGO = c.firstCheckPoint;
    gw.GameCredits = gameCredits;
    gw.NextScene = "Next";

    auto adObject = SceneObject::Create("RewardedAd");
    adObject->SetActive(false);
    c.rewarded = adObject->AddComponent<RewardedAdScr>();
    c.rewarded->GWO = c.controllerObject;
    gw.AdGO = adObject;
    auto interstitialObject = SceneObject::Create("Interstitial");
    interstitialObject->SetActive(false);
    c.interstitial = interstitialObject->AddComponent<InterstitialScr>();
    c.interstitial->GWO = c.controllerObject;
    gw.InterstitialGO = interstitialObject;

    c.ball = CourseBall({0.0f, BallRadius, 0.0f});
    c.ballBody = c.ball->GetComponent<Rigidbody>();
    c.checkPoints = c.ball->AddComponent<MainBallCheckPointScr>();
    c.ball->AddComponent<MainBalPositionTracker>();
    c.death = c.ball->AddComponent<MainBallScrForDeathDetection>();
    c.death->GWGO = c.controllerObject;
    c.death->ExplosionGO = explosionObject;
    c.death->MCam = camera;
    gw.MainBall = c.ball;

    c.controllerObject->SetActive(true);
    adObject->SetActive(true);
    interstitialObject->SetActive(true);
    return c;
}

class ShellFixture : public ::testing::Test, public FrameDriver {
protected:
    ShellServices services;
    World world{services.Make()};
    World& driven() override { return world; }
    PhysicsWorld physics{world};

    ShellFixture() {
        world.time().timeScale = CourseTimeScale;
        world.time().fixedDeltaTime = CourseStep;
        world.resources().Register<AudioClip>("Sounds/Bumper10", [] {
            return std::make_shared<AudioClip>("Bumper10", 22050, std::vector<float>(2205, 0.1f));
        });
    }

    // A press held for one frame, then released, then one frame without it.
    void Tap() {
        PressKey();
        Frames(1);
        ReleaseKey();
        Frames(1);
    }

    int StoredLives() const { return const_cast<World&>(world).settings().GetInt("GameCredits", -100); }

    void TearDown() override { EXPECT_EQ(world.errorCount(), 0); }
};

} // namespace tw::test
