/*
 * Tests the life of scene objects and their components through a real World: callbacks, parenting,
 * search, destruction, cloning, time, scene loads and input. Most tests build a few objects, run
 * frames with World::RunFrame and then read what small helper components recorded. Recorder writes
 * its callbacks to a journal owned by the fixture, while the other helpers count or act inside
 * Update or FixedUpdate. Several tests shorten the fixed step to get more than one physics step in
 * a frame, or set the time scale to zero to get none.
 */
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tw {
namespace {

constexpr double Frame = 1.0 / 60.0;

// Records the callbacks it receives into a shared journal.
class Recorder : public ComponentOf<Recorder> {
public:
    // The journal is borrowed, not owned, and must outlive the component, which still writes to it
    // in OnDestroy.
    explicit Recorder(std::vector<std::string>* journal, std::string tag = "r")
        : journal_(journal), tag_(std::move(tag)) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void OnDisable() override { Note("OnDisable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    // The tag keeps several recorders apart in one journal: tag "a" writes "a.Update".
    void Note(const char* what) { journal_->push_back(tag_ + "." + what); }
    std::vector<std::string>* journal_;
    std::string tag_;
};

// Holds handles for the clone test.
class Holder : public ComponentOf<Holder> {
public:
    // The clone test points these at an object within the copied tree, one outside it, and a
    // component of the same type on a child. The list mixes such targets.
    Ref<SceneObject> inside;
    Ref<SceneObject> outside;
    Ref<Holder> sibling;
    std::vector<Ref<SceneObject>> list;
};

class Fixture : public ::testing::Test {
protected:
    Fixture() { world.log().SetEcho(false); }
    // An exception from a callback fails the test, unless the test expects it.
    void TearDown() override { EXPECT_EQ(world.errorCount(), expectedErrors) << "a callback threw"; }
    std::vector<std::string> journal; // outlives the world, whose teardown still writes to it
    World world;
    // TearDown compares this for equality, so a test that provokes exceptions must set the exact
    // number before it ends.
    int expectedErrors = 0;

    // Counts entries that match in full, tag included; an entry that was not recorded gives 0.
    int Count(const std::string& entry) const {
        return static_cast<int>(std::count(journal.begin(), journal.end(), entry));
    }
};

using SceneGraphTest = Fixture;

TEST_F(SceneGraphTest, AwakeRunsInsideAttachOrAtFirstActivation) {
    auto active = SceneObject::Create("active");
    active->AddComponent<Recorder>(&journal, "a");
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));

    journal.clear();
    auto inactive = SceneObject::Create("inactive");
    // Switched off before the component is attached, so attaching runs no callback, and Awake
    // waits for the activation below.
    inactive->SetActive(false);
    inactive->AddComponent<Recorder>(&journal, "i");
    EXPECT_TRUE(journal.empty());
    inactive->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"i.Awake", "i.OnEnable"}));

    journal.clear();
    // Start isn't part of attaching or activation; it waits for the next frame.
    world.RunFrame(Frame);
    EXPECT_EQ(Count("a.Start"), 1);
    EXPECT_EQ(Count("i.Start"), 1);
}

TEST_F(SceneGraphTest, ParentingKeepsWorldPoseAndScale) {
    auto parent = SceneObject::Create("parent");
    parent->SetPosition({1, 2, 3});
    parent->SetRotation(Quat::Euler(0, 90, 0));
    parent->SetLocalScale({2, 2, 2});
    auto child = SceneObject::Create("child");
    child->SetPosition({5, 0, 0});
    child->SetParent(parent.get());
    EXPECT_TRUE(child->position() == Vec3(5, 0, 0));
    // The parent is scaled by 2, so keeping a world scale of 1 means that the child's local scale
    // has to change when it is attached.
    EXPECT_TRUE(child->lossyScale() == Vec3::One());
    // World transforms are right at once after a move of the parent.
    parent->SetPosition({2, 2, 3});
    // The parent moved by 1 along world x. The child's offset from it stays the same whatever the
    // parent's rotation and scale, so 5 becomes 6.
    EXPECT_TRUE(child->position() == Vec3(6, 0, 0));
    // Accepting this would close a loop in the tree. The next line asks for index 1 where the only
    // child has index 0.
    EXPECT_THROW(parent->SetParent(child.get()), std::invalid_argument);
    EXPECT_THROW(parent->GetChild(1), std::out_of_range);
}

TEST_F(SceneGraphTest, SearchIsDepthFirstIncludesTheRootAndSkipsInactive) {
    auto root = SceneObject::Create("root");
    auto a = SceneObject::Create("a");
    auto a1 = SceneObject::Create("a1");
    auto b = SceneObject::Create("b");
    a->SetParent(root.get());
    a1->SetParent(a.get());
    b->SetParent(root.get());
    auto inA1 = a1->AddComponent<Holder>();
    auto inB = b->AddComponent<Holder>();
    // The holder on a1 comes before the one on b, although b is nearer the root: the search
    // finishes the branch of a first.
    EXPECT_TRUE(root->GetComponentInChildren<Holder>() == inA1);
    // Switching a off also hides a1 from the search, whose own flag was not touched.
    a->SetActive(false);
    EXPECT_TRUE(root->GetComponentInChildren<Holder>() == inB);
    EXPECT_TRUE(root->GetComponentInChildren<Holder>(true) == inA1);
    auto onRoot = root->AddComponent<Holder>();
    EXPECT_TRUE(root->GetComponentInChildren<Holder>() == onRoot);
    // Counts the holders on root and b; the one on a1 is still hidden.
    EXPECT_EQ(root->GetComponentsInChildren<Holder>().size(), 2u);
}

// A component that destroys its own parent from Update.
class ParentKiller : public ComponentOf<ParentKiller> {
public:
    // Destroy only marks the parent here. This component is its child and goes with it, yet
    // object() stays valid and the method runs to its end.
    void Update() override {
        SceneObject::Destroy(object().parent());
        SceneObject::Destroy(object().parent()); // a second destroy is harmless
        stillRan = true;
    }
    bool stillRan = false;
};

TEST_F(SceneGraphTest, DestroyingOnesOwnParentTakesEffectAtTheEndOfTheFrame) {
    auto parent = SceneObject::Create("parent");
    parent->AddComponent<Recorder>(&journal, "p");
    auto child = SceneObject::Create("child");
    child->SetParent(parent.get());
    auto killer = child->AddComponent<ParentKiller>();
    world.RunFrame(Frame);
    // Handles to the parent, the child and the child's component all turn empty once the frame is
    // over.
    EXPECT_FALSE(parent);
    EXPECT_FALSE(child);
    EXPECT_FALSE(killer);
    EXPECT_EQ(Count("p.OnDisable"), 1);
    EXPECT_EQ(Count("p.OnDestroy"), 1);
    EXPECT_EQ(world.objectCount(), 0u);
    // Reading through an empty handle throws instead of touching freed memory.
    EXPECT_THROW(static_cast<void>(killer->stillRan), std::logic_error);
    SceneObject::Destroy(parent); // empty handle: harmless
    world.RunFrame(Frame);
    EXPECT_EQ(world.errorCount(), 0);
}

// Destroys its targets, in order, from its first Update.
class Destroyer : public ComponentOf<Destroyer> {
public:
    void Update() override {
        for (Object* target : targets) {
            SceneObject::Destroy(target);
        }
        // The pointers are raw and dangle once the frame has removed their targets, so they must
        // not be kept for the next Update.
        targets.clear();
    }
    // The base type lets one list hold both components and scene objects.
    std::vector<Object*> targets;
};

TEST_F(SceneGraphTest, EachComponentHearsOnDestroyOnceWhateverTheOrderOfDestroys) {
    // A component destroyed first, then its object or the object's parent, in one frame.
    for (const bool viaParent : {false, true}) {
        journal.clear();
        auto parent = SceneObject::Create("parent");
        auto object = SceneObject::Create("object");
        object->SetParent(parent.get());
        auto recorder = object->AddComponent<Recorder>(&journal, "r");
        auto destroyer = SceneObject::Create("destroyer")->AddComponent<Destroyer>();
        // The component is marked first, then its owner or the owner's parent, so it is reached in
        // two ways in the same frame. It must still get one OnDisable and one OnDestroy.
        destroyer->targets = {recorder.get(), viaParent ? parent.get() : object.get()};
        world.RunFrame(Frame);
        EXPECT_FALSE(object);
        EXPECT_EQ(Count("r.OnDisable"), 1);
        EXPECT_EQ(Count("r.OnDestroy"), 1) << (viaParent ? "via the parent" : "via the object");
    }
}

TEST_F(SceneGraphTest, CloneIsDeepAndInnerHandlesPointAtTheCopies) {
    auto outsider = SceneObject::Create("outsider");
    auto root = SceneObject::Create("root");
    auto inner = SceneObject::Create("inner");
    auto hidden = SceneObject::Create("hidden");
    inner->SetParent(root.get());
    hidden->SetParent(root.get());
    hidden->SetActive(false);
    auto holder = root->AddComponent<Holder>();
    auto innerHolder = inner->AddComponent<Holder>();
    holder->inside = inner;
    holder->outside = outsider;
    holder->sibling = innerHolder;
    // The list covers a child, an outsider and the cloned root itself, so handles inside
    // containers are tested as well as plain fields.
    holder->list = {inner, outsider, root};
    root->SetPosition({4, 5, 6});

    auto copy = SceneObject::Instantiate(*root);
    ASSERT_TRUE(copy);
    EXPECT_TRUE(copy->position() == Vec3(4, 5, 6));
    ASSERT_EQ(copy->childCount(), 2u);
    // The copy keeps the order of the children and their own active flags: index 0 is the copy of
    // inner, index 1 the copy of hidden.
    EXPECT_FALSE(copy->GetChild(1).activeSelf());
    auto copyHolder = copy->GetComponent<Holder>();
    ASSERT_TRUE(copyHolder);
    EXPECT_TRUE(copyHolder->inside == copy->GetChild(0).ref());
    // The outsider isn't part of the copied tree, so both holders go on sharing it.
    EXPECT_TRUE(copyHolder->outside == outsider);
    EXPECT_TRUE(copyHolder->sibling == copy->GetChild(0).GetComponent<Holder>());
    EXPECT_TRUE(copyHolder->list[0] == copy->GetChild(0).ref());
    EXPECT_TRUE(copyHolder->list[1] == outsider);
    EXPECT_TRUE(copyHolder->list[2] == copy);
    // The original is untouched.
    EXPECT_TRUE(holder->inside == inner);
}

TEST_F(SceneGraphTest, DeactivationStopsCallsAtOnce) {
    auto a = SceneObject::Create("a");
    a->AddComponent<Recorder>(&journal, "a");
    world.RunFrame(Frame);
    journal.clear();
    a->SetActive(false);
    // OnDisable runs inside SetActive, before any further frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"a.OnDisable"}));
    world.RunFrame(Frame);
    EXPECT_EQ(Count("a.Update"), 0);
    a->SetActive(true);
    world.RunFrame(Frame);
    EXPECT_EQ(Count("a.Update"), 1);
    // Awake and Start ran before the journal was cleared. Switching the object on again must not
    // repeat them.
    EXPECT_EQ(Count("a.Awake"), 0);
    EXPECT_EQ(Count("a.Start"), 0);
}

// Creates a recorder on a new object from inside a physics step.
class Spawner : public ComponentOf<Spawner> {
public:
    explicit Spawner(std::vector<std::string>* journal) : journal_(journal) {}
    void FixedUpdate() override {
        // FixedUpdate runs several times a frame in this test, and the flag keeps it to one
        // recorder.
        if (!spawned_) {
            spawned_ = true;
            SceneObject::Create("spawned")->AddComponent<Recorder>(journal_, "s");
        }
    }

private:
    std::vector<std::string>* journal_;
    bool spawned_ = false;
};

TEST_F(SceneGraphTest, StartRunsBeforeTheFirstCallForObjectsMadeMidFrame) {
    // A frame of about 16.7 ms holds at least three steps of 5 ms, so the new object can get a
    // FixedUpdate in the very frame that makes it.
    world.time().fixedDeltaTime = 0.005f; // several steps a frame
    SceneObject::Create("spawner")->AddComponent<Spawner>(&journal);
    world.RunFrame(Frame);
    // Awake and OnEnable run inside AddComponent and are skipped; the first entry after them has
    // to be Start.
    auto first = std::find_if(journal.begin(), journal.end(), [](auto& e) {
        return e.rfind("s.", 0) == 0 && e != "s.Awake" && e != "s.OnEnable";
    });
    ASSERT_NE(first, journal.end());
    EXPECT_EQ(*first, "s.Start");
    EXPECT_EQ(Count("s.Start"), 1);
    EXPECT_GT(Count("s.FixedUpdate"), 0);
}

TEST_F(SceneGraphTest, TimeScaleZeroRunsFramesButStopsGameTimeAndPhysics) {
    world.time().fixedDeltaTime = 0.01f;
    SceneObject::Create("r")->AddComponent<Recorder>(&journal, "r");
    world.time().timeScale = 0.0f;
    // These frames last half a second in all. If that time were saved up, 50 steps of 0.01 s would
    // follow once the scale is back at 1.
    for (int i = 0; i < 30; ++i) {
        world.RunFrame(Frame);
    }
    EXPECT_EQ(Count("r.Update"), 30);
    EXPECT_EQ(Count("r.FixedUpdate"), 0);
    EXPECT_EQ(world.time().time, 0.0f);
    // No catch-up afterwards: one frame of 1/60 s at scale 1 runs one or two 0.01 s steps.
    world.time().timeScale = 1.0f;
    world.RunFrame(Frame);
    EXPECT_LE(Count("r.FixedUpdate"), 2);
    EXPECT_NEAR(world.time().time, Frame, 1e-6);
}

class Thrower : public ComponentOf<Thrower> {
public:
    void Update() override { throw std::runtime_error("boom"); }
};

TEST_F(SceneGraphTest, AnExceptionIsLoggedWithTheObjectsNameAndPlayGoesOn) {
    SceneObject::Create("bad one")->AddComponent<Thrower>();
    SceneObject::Create("good")->AddComponent<Recorder>(&journal, "g");
    world.RunFrame(Frame);
    world.RunFrame(Frame);
    // One error per frame: a component that throws is still updated in the next frame.
    EXPECT_EQ(world.errorCount(), 2);
    expectedErrors = 2;
    EXPECT_EQ(Count("g.Update"), 2);
    bool named = false;
    for (const auto& line : world.log().lines()) {
        named = named || line.text.find("bad one") != std::string::npos;
    }
    EXPECT_TRUE(named);
}

TEST_F(SceneGraphTest, SceneLoadResetsTimeAndCancelsDelayedRoutines) {
    int fired = 0;
    world.RegisterScene({"one", 0, [&](World&) {
                             auto o = SceneObject::Create("timer");
                             // Any component would do here; it is needed to call Invoke, which
                             // ties the routine to this object.
                             auto r = o->AddComponent<Holder>();
                             r->Invoke([&] { ++fired; }, 0.5f);
                         }});
    world.RegisterScene({"two", 1, [](World&) {
                             SceneObject::Create("other");
                         }});
    world.LoadScene("one");
    EXPECT_EQ(world.activeSceneBuildIndex(), 0);
    // Twenty frames are about 0.33 s, short of the 0.5 s delay.
    for (int i = 0; i < 20; ++i) {
        world.RunFrame(Frame);
    }
    EXPECT_EQ(fired, 0);
    world.LoadScene(0); // reload: the routine starts over
    // Forty frames are about 0.67 s, enough for the new routine to fire once. Had the old one
    // survived the reload, it would fire too and the count would be 2.
    for (int i = 0; i < 40; ++i) {
        world.RunFrame(Frame);
    }
    EXPECT_EQ(fired, 1);
    world.LoadScene("one");
    world.RunFrame(Frame);
    // The routine has been waiting for one frame when its scene goes away, so the count must stay
    // at 1.
    world.LoadScene("two");
    for (int i = 0; i < 40; ++i) {
        world.RunFrame(Frame);
    }
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(world.activeSceneName(), "two");
    EXPECT_TRUE(world.Find("other"));
    EXPECT_FALSE(world.Find("timer"));
    EXPECT_THROW(world.LoadScene("missing"), std::invalid_argument);
}

// Reads the press in each physics step.
class PressCounter : public ComponentOf<PressCounter> {
public:
    void FixedUpdate() override {
        const Input& input = object().world().input();
        if (input.GetKeyDown("space")) {
            ++downSteps;
        }
        // The touch count is checked first because touch 0 need not exist in a step.
        if (input.touchCount() > 0 && input.GetTouch(0).phase == TouchPhase::Began) {
            ++beganSteps;
        }
        if (input.touchCount() > 0 && input.GetTouch(0).phase == TouchPhase::Ended) {
            ++endedSteps;
        }
    }
    int downSteps = 0;
    int beganSteps = 0;
    int endedSteps = 0;
};

TEST_F(SceneGraphTest, PressEdgesHoldForEveryStepOfTheFrameAndShortTapsAreKept) {
    world.time().fixedDeltaTime = 0.005f; // three or four steps a frame
    auto counter = SceneObject::Create("c")->AddComponent<PressCounter>();
    // Press and release are both queued before a single frame runs. The press gets this frame to
    // itself and the release moves to the next, so the tap isn't lost.
    world.input().Queue({InputEvent::Kind::KeyDown, "space"});
    world.input().Queue({InputEvent::Kind::KeyUp, "space"});
    world.input().Queue({InputEvent::Kind::TouchDown, "", 0, {10, 10}});
    world.input().Queue({InputEvent::Kind::TouchUp, "", 0, {10, 10}});
    world.RunFrame(Frame);
    const int stepsPerFrame = static_cast<int>(world.time().stepCount);
    // A press edge isn't used up by the first step that reads it: all steps of the frame must see
    // it.
    EXPECT_EQ(counter->downSteps, stepsPerFrame);
    EXPECT_EQ(counter->beganSteps, stepsPerFrame);
    world.RunFrame(Frame);
    EXPECT_GT(counter->endedSteps, 0);
    EXPECT_FALSE(world.input().GetKey("space"));
    // An ended touch stays listed for the frame that reports its end and is gone after the next
    // one.
    world.RunFrame(Frame);
    EXPECT_EQ(world.input().touchCount(), 0);

    // A frame without steps keeps its edges for the next step.
    world.time().timeScale = 0.0f;
    world.input().Queue({InputEvent::Kind::KeyDown, "space"});
    world.RunFrame(Frame);
    world.time().timeScale = 1.0f;
    const int before = counter->downSteps;
    world.RunFrame(Frame);
    // The press came in a frame without steps, so the step count grows only if the edge was kept
    // for this frame.
    EXPECT_GT(counter->downSteps, before);
}

// Reads the press in each frame.
class FramePressCounter : public ComponentOf<FramePressCounter> {
public:
    // Update runs once a frame, so these counters show for how many frames a state lasted, not for
    // how many steps.
    void Update() override {
        const Input& input = object().world().input();
        downFrames += input.GetKeyDown("space") ? 1 : 0;
        upFrames += input.GetKeyUp("space") ? 1 : 0;
        heldFrames += input.GetKey("space") ? 1 : 0;
        for (const Touch& touch : input.touches()) {
            beganFrames += touch.phase == TouchPhase::Began ? 1 : 0;
            endedFrames += touch.phase == TouchPhase::Ended ? 1 : 0;
        }
    }
    int downFrames = 0;
    int upFrames = 0;
    int heldFrames = 0;
    int beganFrames = 0;
    int endedFrames = 0;
};

TEST_F(SceneGraphTest, FramesSeeATapOnceAlsoWhileTimeStands) {
    for (const float timeScale : {1.0f, 0.0f}) {
        world.time().timeScale = timeScale;
        auto counter = SceneObject::Create("c")->AddComponent<FramePressCounter>();
        world.input().Queue({InputEvent::Kind::KeyDown, "space"});
        world.input().Queue({InputEvent::Kind::KeyUp, "space"});
        world.input().Queue({InputEvent::Kind::TouchDown, "", 0, {10, 10}});
        world.input().Queue({InputEvent::Kind::TouchUp, "", 0, {10, 10}});
        // Two frames are enough for the press and the release; the others would show an edge that
        // is reported again.
        for (int i = 0; i < 5; ++i) {
            world.RunFrame(Frame);
        }
        EXPECT_EQ(counter->downFrames, 1) << "time scale " << timeScale;
        EXPECT_EQ(counter->upFrames, 1) << "time scale " << timeScale;
        // The key counts as held in the frame of the press and no longer in the frame of the
        // release.
        EXPECT_EQ(counter->heldFrames, 1) << "time scale " << timeScale;
        EXPECT_EQ(counter->beganFrames, 1) << "time scale " << timeScale;
        EXPECT_EQ(counter->endedFrames, 1) << "time scale " << timeScale;
        // Removes this round's object, so the next time scale is tested with a fresh counter.
        SceneObject::Destroy(counter->objectRef());
    }
}

TEST_F(SceneGraphTest, ThePressThatLoadsASceneIsNotTheNewScenesFirstPress) {
    // Filled in by the scene builder during LoadScene, so it is empty until then.
    Ref<PressCounter> counter;
    world.RegisterScene({"frozen", 0, [&](World& w) {
                             w.time().timeScale = 0.0f; // a level builder freezes time
                             counter = SceneObject::Create("c")->AddComponent<PressCounter>();
                         }});
    world.time().fixedDeltaTime = 0.005f;
    world.input().Queue({InputEvent::Kind::KeyDown, "space"});
    world.input().Queue({InputEvent::Kind::TouchDown, "", 0, {10, 10}});
    world.time().timeScale = 0.0f; // the press comes in a frame without steps
    world.RunFrame(Frame);
    // The edge is still being kept for the next physics step at this point. The load has to
    // discard it, or the first step of the new scene would take it for a press of its own.
    world.LoadScene("frozen");
    world.RunFrame(Frame);
    world.time().timeScale = 1.0f;
    world.RunFrame(Frame);
    ASSERT_TRUE(counter);
    // Steps ran in the last frame, so a count of 0 means that the old press was dropped rather
    // than still waiting.
    EXPECT_EQ(counter->downSteps, 0);
    EXPECT_EQ(counter->beganSteps, 0);
}

TEST_F(SceneGraphTest, FrameCallbacksSeeATapEndWhileTimeStands) {
    world.time().timeScale = 0.0f;
    world.input().Queue({InputEvent::Kind::TouchDown, "", 0, {5, 5}});
    world.RunFrame(Frame);
    // The input state stays readable after RunFrame returns, until the next frame replaces it.
    EXPECT_EQ(world.input().GetTouch(0).phase, TouchPhase::Began);
    world.input().Queue({InputEvent::Kind::TouchUp, "", 0, {5, 5}});
    world.RunFrame(Frame);
    // No physics step runs at time scale zero, so the touch has to move from Began to Ended and
    // then vanish by frames alone.
    EXPECT_EQ(world.input().GetTouch(0).phase, TouchPhase::Ended);
    world.RunFrame(Frame);
    EXPECT_EQ(world.input().touchCount(), 0);
}

} // namespace
} // namespace tw
