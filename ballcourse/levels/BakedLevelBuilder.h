#pragma once

// The frame of the baked level builders: a scene component that freezes game time at start, then
// runs one entry of its schedule in chosen frames, cycles the loading text while it works, shows
// "DONE" and releases game time (scale 0.75, physics step 0.003 s) when the track is complete,
// and a few frames later hides the loading text and deactivates its own scene object. Frames are
// counted by one of two counter rules. Everything a builder creates belongs to the scene and stays
// when the builder deactivates; the builder only keeps references.
//
// A level derives from BakedLevelBuilderOf<Level> and returns its schedule from MakeSchedule().
// AAScene6LevelCreator is the frame with nothing to build.

#include "ballcourse/shell/CoursePhysics.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "geometry/foundations/maths/MiscFunctions.h"
#include "geometry/foundations/poses/PosDir.h"
#include "geometry/foundations/poses/PosDirRot.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace tw {

// How a frame's counter value becomes the index that the schedule is looked up with.
enum class CounterRule {
    // counter += 1 (held at MaxCounter); the index is the new counter minus the offset.
    A,
    // The old counter c is taken and counter becomes c + 1; from MaxCounter + 1 on the counter
    // stays at MaxCounter and nothing happens; otherwise the frame acts on c.
    B,
};

// The loading text a schedule entry sets: "LOADING.", "LOADING..", "LOADING...".
enum class LoadingDots : std::int32_t { None = 0, One = 1, Two = 2, Three = 3 };

// The text of a step that cycles with its number s: one point when s mod 3 is 0, two when 1,
// three when 2.
LoadingDots DotsCycling(std::int32_t s);
const char* LoadingTextOf(LoadingDots dots);

// What an entry does besides its work.
enum class ScheduleEnd {
    None,
    Done,     // "DONE", then game time released at scale 0.75 with the 0.003 s physics step
    DoneText, // "DONE" alone: the early levels whose time already runs change no time setting
    Hide,     // the loading text's object and then the builder's own object deactivated
    HideText, // the loading text's object alone: the builder stays active
};

struct ScheduleEntry {
    std::int32_t At = 0; // the step index (rule A) or counter value (rule B) it runs in
    LoadingDots Text = LoadingDots::None;
    std::function<void()> Work;
    ScheduleEnd End = ScheduleEnd::None;
};

struct BakedSchedule {
    CounterRule Rule = CounterRule::B;
    std::int32_t Offset = 0;            // rule A only
    bool TextBeforeWork = false;        // scenes 3 and 4 set the text first, scenes 5 and 6 after
    std::vector<ScheduleEntry> Entries; // sorted by At, one entry per index at most
};

class BakedLevelBuilder : public Component {
public:
    static constexpr std::int32_t MaxCounter = 1500;
    static constexpr float ReleasedTimeScale = CoursePhysics::TimeScale;
    static constexpr float ReleasedPhysicsStep = CoursePhysics::Step;
    static constexpr const char* DoneText = "DONE";

    void Start() override;
    void Update() override;

    // The entry that runs in this frame, or none; advances the counter by the level's rule.
    const ScheduleEntry* AdvanceCounter();

    // Frame counter of the schedule; 0 at start, at most MaxCounter.
    std::int32_t counter = 0;
    // Set in the scene.
    Ref<Text> LoadingText;
    MiscFunctions MF;
    // Working poses: the roof pose of the building being prepared, later a roof fixture's pose.
    PosDirRotRef PDRV;
    PosDirRotRef OutPDRV;
    // The ground plane handed to the next building (not made by scene 3's builder).
    std::optional<PosDir> PDV;
    // The footprint of the building being prepared: a new array for each building, which the
    // building keeps (it holds a pointer to it), so the builder keeps every one alive.
    std::shared_ptr<std::vector<Vec3>> V3B;
    std::vector<std::shared_ptr<std::vector<Vec3>>> Footprints;
    // Working point: a connection point in plan, later a roof fixture's horizontal heading.
    Vec3 V3V;

protected:
    BakedLevelBuilder() = default;
    BakedLevelBuilder(const BakedLevelBuilder&) = default;

    virtual BakedSchedule MakeSchedule() = 0;
    // Game time at start: the baked levels freeze it; the early scripted levels 1 and 2 set it
    // running and build while the ball rolls.
    virtual void StartClock(Time& time) const { time.timeScale = 0.0f; }
    // A builder's own work at start, after the shared working state is made.
    virtual void StartWork() {}
    // Scene 3's builder makes no ground plane.
    virtual bool HasGroundPlane() const { return true; }

private:
    void Run(const ScheduleEntry& entry);
    void SetText(LoadingDots dots);

    BakedSchedule schedule_;
};

template <class Derived> using BakedLevelBuilderOf = ComponentOf<Derived, BakedLevelBuilder>;

// Runs the frame and builds nothing: game time stays frozen for 309 frames, is released at c 309
// and the text hidden at c 349 (rule B).
class AAScene6LevelCreator final : public BakedLevelBuilderOf<AAScene6LevelCreator> {
public:
    static constexpr std::int32_t DoneAt = 309;
    static constexpr std::int32_t HideAt = 349;

protected:
    BakedSchedule MakeSchedule() override;
};

} // namespace tw
