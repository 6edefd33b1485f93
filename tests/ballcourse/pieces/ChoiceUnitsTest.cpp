// The choice and wrapper units: their layouts, and the real ball taken to each exit by some press
// timing (or by none) at several headings.

#include "BallRun.h"
#include "ballcourse/pieces/ChoiceUnits.h"
#include "ballcourse/pieces/SlidingBoxUnits.h"
#include "ballcourse/pieces/UnitHelpers.h"

namespace tw::test {
namespace {

const Vec3 Headings[] = {Vec3(1, 0, 0), Vec3(-1, 0, 0), Vec3(0, 0, 1), Vec3(1, 0, 1).normalized()};

PosDirRotRef Entry(Vec3 at, Vec3 heading) {
    return units::NewPose(at, heading);
}

// The ball at rest just inside an entry, on the floor.
Vec3 OnEntry(Vec3 at, Vec3 heading, float along = 0.05f) {
    return at + along * heading + Vec3(0, BallRadius + 0.01f, 0);
}

UnitLayout JumpChoiceAt(Vec3 heading) {
    JumpChoice unit;
    unit.Define(Entry({0, 1, 0}, heading), UnsetFloatSmall, -0.3f, true, PlainPathOPH::Straight);
    return {OnEntry({0, 1, 0}, heading), {unit.OutPDR->Position, unit.OutPDR2->Position}};
}

TEST(JumpChoiceRun, Explore) {
    for (const Vec3 h : Headings) {
        const auto build = [h] { return JumpChoiceAt(h); };
        const RunOutcome none = PlayOnce(build, {}, 600);
        std::cout << Str(h) << " none: exit " << none.exit << " died " << none.died << " frames " << none.frames
                  << "\n";
        std::cout << "  upper: " << FrameList(WinningPresses(build, 0, 0, 60, 2, 6, 600)) << "\n";
    }
}

UnitLayout BumperFallSpikeAt(Vec3 heading) {
    BumperFallSpikeOPH unit;
    unit.Define(Entry({0, 1, 0}, heading), 0.0f);
    return {OnEntry({0, 1, 0}, heading), {unit.OutPDR->Position}};
}

TEST(BumperFallSpikeRun, Explore) {
    for (const Vec3 h : Headings) {
        const auto build = [h] { return BumperFallSpikeAt(h); };
        const RunOutcome none = PlayOnce(build, {}, 900);
        std::cout << Str(h) << " none: exit " << none.exit << " died " << none.died << " frames " << none.frames
                  << "\n";
        std::cout << "  win: " << FrameList(WinningPresses(build, 0, 0, 150, 3, 6, 900)) << "\n";
    }
}

UnitLayout BoxSideChoiceAt(Vec3 heading) {
    BoxSideChoice unit;
    unit.Define(Entry({0, 1, 0}, heading));
    return {OnEntry({0, 1, 0}, heading), {unit.OutPDR->Position, unit.OutPDR2->Position}};
}

TEST(BoxSideChoiceRun, Explore) {
    for (const Vec3 h : {Headings[0]}) {
        const auto build = [h] { return BoxSideChoiceAt(h); };
        const RunOutcome none = PlayOnce(build, {}, 2000);
        std::cout << Str(h) << " none: exit " << none.exit << " died " << none.died << " frames " << none.frames
                  << "\n";
        for (int first = 80; first < 700; first += 1) {
            const RunOutcome o = PlayOnce(build, {first, 6, {}}, 2500);
            if (o.exit >= 0) std::cout << first << ":" << o.exit << " ";
        }
        std::cout << "\n";
    }
}

struct EndChoiceLayout {
    UnitLayout layout;
};

UnitLayout BoxEndChoiceAt(Vec3 heading) {
    BoxEndChoice unit;
    const Vec3 at(0, 1, 0);
    unit.Define(Entry(at, heading), true, true, true);
    return {OnEntry(at, heading, 0.02f), {unit.OutPDR->Position, unit.OutPDR2->Position, unit.OutPDR3->Position}};
}

TEST(BoxEndChoiceRun, Explore) {
    for (const Vec3 h : {Headings[0]}) {
        const auto build = [h] { return BoxEndChoiceAt(h); };
        const UnitLayout l = build();
        std::cout << Str(l.exits[0]) << Str(l.exits[1]) << Str(l.exits[2]) << "\n";
        const RunOutcome none = PlayOnce(build, {}, 2000);
        std::cout << Str(h) << " none: exit " << none.exit << " died " << none.died << " frames " << none.frames
                  << "\n";
        for (int first = 0; first < 400; first += 3) {
            const RunOutcome o = PlayOnce(build, {first, 6, {}}, 2000);
            std::cout << first << ":" << o.exit << (o.died ? "d " : " ");
        }
        std::cout << "\n";
    }
}

} // namespace
} // namespace tw::test
