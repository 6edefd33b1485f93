// Trigger and collision callbacks: which pairs hear them, and what teleports, deactivation and
// layer changes send.

#include "PhysicsFixture.h"

#include <string>
#include <vector>

namespace tw::test {
namespace {

// Writes each callback it hears as "enter Name", "stay Name", "exit Name" or "hit Name".
class Recorder final : public ComponentOf<Recorder> {
public:
    std::vector<std::string>* log = nullptr;
    void OnTriggerEnter(Collider& other) override { Write("enter", other); }
    void OnTriggerStay(Collider& other) override { Write("stay", other); }
    void OnTriggerExit(Collider& other) override { Write("exit", other); }
    void OnCollisionEnter(const Collision& collision) override {
        Write("hit", *collision.collider);
        lastHit = collision;
    }
    Collision lastHit;

private:
    void Write(const char* what, const Collider& other) {
        log->push_back(object().name() + ": " + what + " " + other.object().name());
    }
};

class Events : public PhysicsFixture {
protected:
    std::vector<std::string> log;

    Ref<Recorder> Listen(SceneObject& object) {
        auto recorder = object.AddComponent<Recorder>();
        recorder->log = &log;
        return recorder;
    }

    // A 0.4 cube trigger at the origin on the given layer, without a body.
    Ref<SceneObject> Zone(int layer) {
        auto zone = SceneObject::Create("Zone");
        zone->SetLayer(layer);
        auto box = zone->AddComponent<BoxCollider>();
        box->SetSize({0.4f, 0.4f, 0.4f});
        box->SetIsTrigger(true);
        Listen(*zone);
        return zone;
    }

    // Steps once and returns what was heard.
    std::vector<std::string> Step() {
        log.clear();
        physics.Step(CourseStep);
        return std::exchange(log, {});
    }

    int Count(const std::vector<std::string>& heard, const std::string& line) {
        return static_cast<int>(std::count(heard.begin(), heard.end(), line));
    }
};

using Lines = std::vector<std::string>;

TEST_F(Events, ABallPassingThroughATriggerEntersStaysEveryStepAndExits) {
    physics.SetGravity(Vec3::Zero());
    Zone(15);
    auto ball = Ball({-0.4f, 0, 0});
    Listen(*ball);
    ball->GetComponent<Rigidbody>()->SetVelocity({2.0f, 0, 0});
    Lines all;
    int stepsInside = 0;
    for (int step = 0; step < 200; ++step) {
        const Lines heard = Step();
        stepsInside += Count(heard, "Zone: stay Ball");
        EXPECT_EQ(Count(heard, "Zone: stay Ball"), Count(heard, "Ball: stay Zone"));
        all.insert(all.end(), heard.begin(), heard.end());
    }
    EXPECT_EQ(Count(all, "Zone: enter Ball"), 1);
    EXPECT_EQ(Count(all, "Ball: enter Zone"), 1);
    EXPECT_EQ(Count(all, "Zone: exit Ball"), 1);
    EXPECT_EQ(Count(all, "Ball: exit Zone"), 1);
    // 0.5 of overlap along the way (0.4 of zone and 0.1 of ball) at 2 units/s is 0.25 s.
    EXPECT_NEAR(stepsInside, 0.25f / CourseStep, 3);
}

TEST_F(Events, APanelSweptThroughATurnedOffCentreTriggerBoxEntersAndExitsWhereItsEdgesCross) {
    // In the zone's own frame the trigger spans x -0.1 to 0.3; the panel, 0.2 by 0.04 turned 45
    // degrees about z, reaches 0.0849 either side of its centre along x. Swept along the zone's x
    // in steps of 0.01, it first overlaps at -0.18 and last at 0.38, each 5 mm clear of the edge.
    physics.SetGravity(Vec3::Zero());
    const Quat turn = Quat::Euler(0, 30, 0);
    const Vec3 origin{1, 0.5f, -2};
    struct Case {
        const char* name;
        bool hull;
    };
    for (const Case& c : {Case{"box", false}, Case{"hull", true}}) {
        SCOPED_TRACE(c.name);
        auto zone = Zone(15);
        zone->SetPosition(origin);
        zone->SetRotation(turn);
        zone->GetComponent<BoxCollider>()->SetCenter({0.1f, 0, 0});
        auto panel = SceneObject::Create("Panel");
        panel->SetLayer(BallLayer);
        panel->SetRotation(turn * Quat::Euler(0, 0, 45));
        if (c.hull) {
            auto mesh = panel->AddComponent<MeshCollider>();
            mesh->SetConvex(true);
            mesh->SetSharedMesh(OrientedBox(Vec3::Zero(), {0.1f, 0, 0}, {0, 0.02f, 0}, {0, 0, 0.05f}));
        } else {
            panel->AddComponent<BoxCollider>()->SetSize({0.2f, 0.04f, 0.1f});
        }
        panel->AddComponent<Rigidbody>()->SetIsKinematic(true);
        std::vector<int> enters, exits;
        int stays = 0;
        for (int i = -40; i <= 50; ++i) {
            panel->SetPosition(origin + turn * Vec3(0.01f * static_cast<float>(i), 0, 0));
            const Lines heard = Step();
            if (Count(heard, "Zone: enter Panel") == 1) {
                enters.push_back(i);
            }
            if (Count(heard, "Zone: exit Panel") == 1) {
                exits.push_back(i);
            }
            stays += Count(heard, "Zone: stay Panel");
        }
        EXPECT_EQ(enters, std::vector<int>{-18});
        EXPECT_EQ(exits, std::vector<int>{39});
        EXPECT_EQ(stays, 38 - -18 + 1);
        SceneObject::Destroy(zone);
        SceneObject::Destroy(panel);
        world.RunFrame(0.0);
        log.clear();
    }
}

TEST_F(Events, OnlyPairsOfMeetingLayersWithABodyOnOneSideHearAnything) {
    struct Case {
        int zoneLayer;
        int otherLayer;
        bool withBody;
        bool heard;
    };
    for (const Case& c : {Case{15, 8, true, true}, Case{15, 10, true, false}, Case{9, 8, true, true},
                          Case{16, 17, true, true}, Case{16, 18, true, true}, Case{17, 19, true, true},
                          Case{16, 0, true, false}, Case{0, 0, false, false}}) {
        auto zone = Zone(c.zoneLayer);
        auto other = SceneObject::Create("Other");
        other->SetLayer(c.otherLayer);
        other->AddComponent<SphereCollider>()->SetRadius(0.1f);
        if (c.withBody) {
            other->AddComponent<Rigidbody>()->SetIsKinematic(true);
        }
        const Lines heard = Step();
        EXPECT_EQ(Count(heard, "Zone: enter Other"), c.heard ? 1 : 0) << c.zoneLayer << "-" << c.otherLayer;
        SceneObject::Destroy(zone);
        SceneObject::Destroy(other);
        world.RunFrame(0.0);
        log.clear();
    }
}

TEST_F(Events, TeleportDeactivationAndLayerChangeEndTheOverlap) {
    physics.SetGravity(Vec3::Zero());
    auto zone = Zone(15);
    auto ball = Ball({0, 0, 0});
    Listen(*ball);
    EXPECT_EQ(Count(Step(), "Zone: enter Ball"), 1);
    EXPECT_EQ(Count(Step(), "Zone: stay Ball"), 1);

    // Teleported inside the same trigger: it leaves and enters afresh.
    ball->SetPosition({0.05f, 0, 0});
    Lines heard = Step();
    EXPECT_EQ(Count(heard, "Zone: exit Ball"), 1);
    EXPECT_EQ(Count(heard, "Zone: enter Ball"), 1);
    // Teleported away: it leaves.
    ball->SetPosition({3, 0, 0});
    heard = Step();
    EXPECT_EQ(Count(heard, "Zone: exit Ball"), 1);
    EXPECT_EQ(Count(heard, "Zone: enter Ball"), 0);
    ball->SetPosition({0, 0, 0});
    EXPECT_EQ(Count(Step(), "Zone: enter Ball"), 1);

    // Deactivated: the trigger hears the exit at once; back again: a fresh entry.
    log.clear();
    ball->SetActive(false);
    EXPECT_EQ(Count(log, "Zone: exit Ball"), 1);
    EXPECT_TRUE(Step().empty());
    ball->SetActive(true);
    EXPECT_EQ(Count(Step(), "Zone: enter Ball"), 1);

    // A layer that does not meet 15 ends the overlap; the ball's own layer brings it back.
    ball->SetLayer(0);
    heard = Step();
    EXPECT_EQ(Count(heard, "Zone: exit Ball"), 1);
    EXPECT_EQ(Count(heard, "Zone: stay Ball"), 0);
    ball->SetLayer(BallLayer);
    EXPECT_EQ(Count(Step(), "Zone: enter Ball"), 1);

    // Destroyed: the exit comes with the destruction at the end of the frame.
    log.clear();
    SceneObject::Destroy(ball);
    world.RunFrame(0.0);
    EXPECT_EQ(Count(log, "Zone: exit Ball"), 1);
}

// Hears only Start and trigger entries (no per-step callback of its own).
class StartThenEnter final : public ComponentOf<StartThenEnter> {
public:
    std::vector<std::string>* log = nullptr;
    void Start() override { log->push_back("start"); }
    void OnTriggerEnter(Collider& /*other*/) override { log->push_back("enter"); }
};

// Puts a trigger zone about the origin from inside its first physics step.
class ZoneMaker final : public ComponentOf<ZoneMaker> {
public:
    std::vector<std::string>* log = nullptr;
    void FixedUpdate() override {
        if (std::exchange(made_, true)) {
            return;
        }
        auto zone = SceneObject::Create("Zone");
        zone->AddComponent<BoxCollider>()->SetSize({0.4f, 0.4f, 0.4f});
        zone->GetComponent<BoxCollider>()->SetIsTrigger(true);
        zone->AddComponent<StartThenEnter>()->log = log;
    }

private:
    bool made_ = false;
};

TEST_F(Events, AListenerMadeDuringAStepStartsBeforeItHearsAContact) {
    physics.SetGravity(Vec3::Zero());
    world.time().fixedDeltaTime = CourseStep;
    Ball({0, 0, 0});
    SceneObject::Create("maker")->AddComponent<ZoneMaker>()->log = &log;
    world.RunFrame(1.0 / 60.0);
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), "start");
    EXPECT_EQ(Count(log, "enter"), 1);
}

// Walks its object along +x by a fixed distance every physics step, as the maze's actors move.
class Walker final : public ComponentOf<Walker> {
public:
    float perStep = 0.0f;
    void FixedUpdate() override { object().SetPosition(object().position() + Vec3{perStep, 0, 0}); }
};

TEST_F(Events, AKinematicDetectorWalkedThroughTheGhostsTriggerAtTheMazeStep) {
    world.time().fixedDeltaTime = 0.02f;
    auto ghost = Zone(16);
    auto enemy = SceneObject::Create("Enemy");
    enemy->SetLayer(17);
    enemy->SetPosition({-1.0f, 0, 0});
    enemy->AddComponent<BoxCollider>()->SetSize({0.2f, 0.2f, 0.2f});
    enemy->AddComponent<Rigidbody>()->SetIsKinematic(true);
    enemy->AddComponent<Walker>()->perStep = 0.05f;
    for (int frame = 0; frame < 120; ++frame) {
        world.RunFrame(1.0 / 60.0);
    }
    EXPECT_EQ(Count(log, "Zone: enter Enemy"), 1);
    EXPECT_EQ(Count(log, "Zone: exit Enemy"), 1);
    // Inside while its centre is within 0.3 of the zone's: 0.6 at 0.05 a step.
    EXPECT_NEAR(Count(log, "Zone: stay Enemy"), 12, 1);
    EXPECT_EQ(world.errorCount(), 0);
}

TEST_F(Events, AGrowingTriggerMeetsWhatItNowCovers) {
    // The stasis field: a trigger that grows with its parent's scale, and an enemy's detector.
    auto shell = SceneObject::Create("Shell");
    shell->SetLocalScale({0.05f, 0.05f, 0.05f});
    auto field = SceneObject::Create("Field");
    field->SetLayer(19);
    field->SetParent(shell.get(), false);
    auto sphere = field->AddComponent<SphereCollider>();
    sphere->SetIsTrigger(true);
    Listen(*field);
    auto enemy = SceneObject::Create("Enemy");
    enemy->SetLayer(17);
    enemy->SetPosition({0.4f, 0, 0});
    enemy->AddComponent<BoxCollider>()->SetSize({0.1f, 0.1f, 0.1f});
    enemy->AddComponent<Rigidbody>()->SetIsKinematic(true);
    EXPECT_TRUE(Step().empty());
    shell->SetLocalScale({1, 1, 1});
    EXPECT_EQ(Count(Step(), "Field: enter Enemy"), 1);
    shell->SetLocalScale({0.05f, 0.05f, 0.05f});
    EXPECT_EQ(Count(Step(), "Field: exit Enemy"), 1);
}

TEST_F(Events, CollisionEnterOnRealTouchOnly) {
    // Two floor strips with a gap under the ball, and a deadly block in the gap.
    Floor(0.0f, -1.0f, -0.02f);
    Floor(0.0f, 0.02f, 1.0f);
    auto ball = Ball({0, 0.3f, 0});
    Listen(*ball);
    auto spike = SceneObject::Create("Spike");
    spike->SetLayer(9);
    auto box = spike->AddComponent<BoxCollider>();
    box->SetSize({0.03f, 0.05f, 0.1f});
    auto body = spike->AddComponent<Rigidbody>();
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    Listen(*spike);
    // Resting on the strips the ball's lowest point is 0.0042 below their top; the block's top
    // lies 0.003 under that, within reach of a speculative contact but not touching.
    const float restBottom = std::sqrt(BallRadius * BallRadius - 0.02f * 0.02f) - BallRadius;
    spike->SetPosition({0, restBottom - 0.003f - 0.025f, 0});

    Lines all;
    for (int step = 0; step < 400; ++step) {
        const Lines heard = Step();
        all.insert(all.end(), heard.begin(), heard.end());
    }
    EXPECT_EQ(Count(all, "Ball: hit Mesh"), 2); // landing on both strips, once each
    EXPECT_EQ(Count(all, "Ball: hit Spike"), 0);
    EXPECT_EQ(Count(all, "Spike: hit Ball"), 0);
    const Collision landing = ball->GetComponent<Recorder>()->lastHit;
    EXPECT_LT(landing.relativeVelocity.y, -1.5f); // it fell 0.25: 2.2 units/s
    ASSERT_FALSE(landing.contacts.empty());
    EXPECT_GT(landing.contacts[0].normal.y, 0.3f);

    // The block rises into the resting ball by its pose, as a spike does each frame.
    all.clear();
    for (int step = 0; step < 20; ++step) {
        spike->SetPosition(spike->position() + Vec3{0, 0.002f, 0});
        const Lines heard = Step();
        all.insert(all.end(), heard.begin(), heard.end());
    }
    EXPECT_EQ(Count(all, "Ball: hit Spike"), 1);
    EXPECT_EQ(Count(all, "Spike: hit Ball"), 1);
    EXPECT_GT(ball->position().y, 0.02f); // and lifted it
}

} // namespace
} // namespace tw::test
