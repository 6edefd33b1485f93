/*
 * Plays a level's build schedule one update at a time. Start fetches and sorts the schedule;
 * Update then moves the counter and, when an entry matches the resulting index, runs its work,
 * text and ending. Progress follows counted updates, not game time, so a schedule advances while
 * the time scale is zero.
 */
#include "ballcourse/levels/BakedLevelBuilder.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

#include <algorithm>

namespace tw {

LoadingDots DotsCycling(std::int32_t s) {
    // Adding 3 keeps negative steps in range, since % takes the sign of its left side: -1 gives 2,
    // three points; 4 gives 1, two points.
    switch (((s % 3) + 3) % 3) {
    case 0:
        return LoadingDots::One;
    case 1:
        return LoadingDots::Two;
    default:
        return LoadingDots::Three;
    }
}

const char* LoadingTextOf(LoadingDots dots) {
    switch (dots) {
    case LoadingDots::One:
        return "LOADING.";
    case LoadingDots::Two:
        return "LOADING..";
    case LoadingDots::Three:
        return "LOADING...";
    case LoadingDots::None:
        break;
    }
    return "";
}

void BakedLevelBuilder::Start() {
    StartClock(object().world().time());
    MF = MiscFunctions();
    counter = 0;
    PDRV = MakePosDirRot();
    OutPDRV = MakePosDirRot();
    if (HasGroundPlane()) {
        PDV = PosDir(Vec3(), Vec3());
    }
    schedule_ = MakeSchedule();
    // AdvanceCounter searches by bisection, so the entries must be in order of At, however
    // MakeSchedule lists them.
    std::sort(schedule_.Entries.begin(), schedule_.Entries.end(),
              [](const ScheduleEntry& a, const ScheduleEntry& b) { return a.At < b.At; });
    StartWork();
}

const ScheduleEntry* BakedLevelBuilder::AdvanceCounter() {
    std::int32_t index = 0;
    if (schedule_.Rule == CounterRule::A) {
        counter = std::min(counter + 1, MaxCounter);
        // With an offset of 10, index 0 comes in the tenth update; the indices before it are
        // negative.
        index = counter - schedule_.Offset;
    } else {
        // c starts at 0, so an entry at 309 runs in the 310th update. The last value acted on is
        // 1499: at c 1500 the counter is put back and the frame is idle.
        const std::int32_t c = counter;
        counter = c + 1;
        if (counter > MaxCounter) {
            counter = MaxCounter;
            return nullptr;
        }
        index = c;
    }
    const auto found = std::lower_bound(schedule_.Entries.begin(), schedule_.Entries.end(), index,
                                        [](const ScheduleEntry& e, std::int32_t at) { return e.At < at; });
    // The search stops at the first entry not before the index, which may belong to a later frame.
    if (found == schedule_.Entries.end() || found->At != index) {
        return nullptr;
    }
    return &*found;
}

void BakedLevelBuilder::Update() {
    if (const ScheduleEntry* entry = AdvanceCounter()) {
        Run(*entry);
    }
}

void BakedLevelBuilder::Run(const ScheduleEntry& entry) {
    if (schedule_.TextBeforeWork) {
        SetText(entry.Text);
    }
    if (entry.Work) {
        entry.Work();
    }
    if (!schedule_.TextBeforeWork) {
        SetText(entry.Text);
    }
    // Comes after both the text and the work, so that DONE replaces a loading text set by the same
    // entry.
    switch (entry.End) {
    case ScheduleEnd::DoneText:
        if (LoadingText) {
            LoadingText->SetText(DoneText);
        }
        break;
    case ScheduleEnd::Done: {
        if (LoadingText) {
            LoadingText->SetText(DoneText);
        }
        Time& time = object().world().time();
        time.timeScale = ReleasedTimeScale;
        time.fixedDeltaTime = ReleasedPhysicsStep;
        break;
    }
    case ScheduleEnd::HideText:
        if (LoadingText) {
            LoadingText->object().SetActive(false);
        }
        break;
    case ScheduleEnd::Hide:
        if (LoadingText) {
            LoadingText->object().SetActive(false);
        }
        object().SetActive(false);
        break;
    case ScheduleEnd::None:
        break;
    }
}

void BakedLevelBuilder::SetText(LoadingDots dots) {
    if (dots != LoadingDots::None && LoadingText) {
        LoadingText->SetText(LoadingTextOf(dots));
    }
}

BakedSchedule AAScene6LevelCreator::MakeSchedule() {
    return {.Rule = CounterRule::B,
            .Offset = 0,
            .TextBeforeWork = false,
            .Entries = {{.At = DoneAt, .End = ScheduleEnd::Done}, {.At = HideAt, .End = ScheduleEnd::Hide}}};
}

} // namespace tw
