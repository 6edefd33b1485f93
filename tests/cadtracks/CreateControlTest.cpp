#include "cadtracks/CreateControl.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "tests/support/FrameDriver.h"

#include <gtest/gtest.h>

#include <vector>

namespace tw::test {
namespace {

// A builder that works for a few frames and then calls the sequencer back once. Every frame it
// runs in, it notes its own index and the turn the sequencer is on.
struct WorkerFrame {
    int worker = 0;
    int turn = 0;
    bool operator==(const WorkerFrame&) const = default;
};

class Worker final : public ComponentOf<Worker> {
public:
    void Update() override {
        ++frames;
        const Ref<CreateControl> control = object().parent()->GetComponent<CreateControl>();
        if (log != nullptr) {
            log->push_back({index, control->CurrChildActive});
        }
        if (frames == workFrames) {
            control->ActivateNextChild();
        }
    }
    int workFrames = 2;
    int frames = 0;
    int index = 0;
    std::vector<WorkerFrame>* log = nullptr;
};

class Sequencer : public ::testing::Test, public FrameDriver {
protected:
    World world;
    World& driven() override { return world; }
    void TearDown() override { EXPECT_EQ(world.errorCount(), 0); }

    // A sequencer with `count` workers, all active in the loaded scene, as a scene may author them.
    Ref<CreateControl> Make(int count) {
        sequencerObject = SceneObject::Create("CreateControl");
        for (int i = 0; i < count; ++i) {
            auto child = SceneObject::Create("Child");
            child->SetParent(sequencerObject.get(), false);
            workers.push_back(child->AddComponent<Worker>());
            workers.back()->index = i;
            workers.back()->log = &log;
        }
        loading = SceneObject::Create("LoadingText");
        auto control = sequencerObject->AddComponent<CreateControl>();
        control->LoadingText = loading->AddComponent<Text>();
        return control;
    }

    Ref<SceneObject> sequencerObject;
    Ref<SceneObject> loading;
    std::vector<Ref<Worker>> workers;
    std::vector<WorkerFrame> log;
};

TEST_F(Sequencer, RunsItsChildrenInTurnWithTimeFrozenAndReleasesAfterTheLast) {
    auto control = Make(3);
    world.time().timeScale = 1.0f;
    // Which children are active, frame by frame, until the release.
    std::vector<std::vector<bool>> active;
    std::vector<int> turns;
    while (control && active.size() < 20) {
        Frames(1);
        if (!control) {
            break;
        }
        EXPECT_EQ(world.time().timeScale, 0.0f);
        turns.push_back(control->CurrChildActive);
        active.push_back({workers[0]->object().activeSelf(), workers[1]->object().activeSelf(),
                          workers[2]->object().activeSelf()});
    }
    ASSERT_FALSE(turns.empty());
    EXPECT_EQ(turns.front(), 0);
    EXPECT_EQ(active.front(), (std::vector<bool>{true, false, false}));
    for (std::size_t i = 0; i < turns.size(); ++i) {
        // Child 0 stays active throughout; besides it only the child whose turn it is.
        EXPECT_TRUE(active[i][0]);
        for (int k = 1; k < 3; ++k) {
            EXPECT_EQ(active[i][static_cast<std::size_t>(k)], turns[i] == k)
                << "frame " << i << " child " << k;
        }
    }
    EXPECT_EQ(turns.back(), 2);
    // No builder steps before its turn or after it, although all were active in the loaded scene:
    // child 0 runs in every frame, each later child only in its own turn and then for exactly the
    // frames it works.
    std::vector<int> framesOf(3, 0);
    for (const WorkerFrame& frame : log) {
        ++framesOf[static_cast<std::size_t>(frame.worker)];
        if (frame.worker > 0) {
            EXPECT_EQ(frame.turn, frame.worker) << "child " << frame.worker << " stepped out of its turn";
        }
    }
    EXPECT_EQ(framesOf[1], 2);
    EXPECT_EQ(framesOf[2], 2);
    EXPECT_FALSE(sequencerObject) << "the sequencer and its builders are gone";
    EXPECT_FALSE(workers[1]);
    EXPECT_EQ(world.time().timeScale, 0.75f);
    EXPECT_FLOAT_EQ(world.time().fixedDeltaTime, 0.003f);
    EXPECT_FALSE(loading->activeSelf());
}

TEST_F(Sequencer, WithoutChildrenReleasesAtItsStart) {
    auto control = Make(0);
    Frames(1);
    EXPECT_FALSE(sequencerObject);
    EXPECT_EQ(world.time().timeScale, 0.75f);
    EXPECT_FLOAT_EQ(world.time().fixedDeltaTime, 0.003f);
    EXPECT_FALSE(loading->activeSelf());
}

TEST_F(Sequencer, WithOnlyTheTemplateBuilderReleasesWhenItCallsBack) {
    auto control = Make(1);
    Frames(1);
    EXPECT_EQ(world.time().timeScale, 0.0f);
    Frames(1);
    EXPECT_FALSE(sequencerObject);
    EXPECT_EQ(world.time().timeScale, 0.75f);
}

} // namespace
} // namespace tw::test
