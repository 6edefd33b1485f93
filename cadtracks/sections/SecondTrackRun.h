#pragma once

// The second track's run below the terrace: the third section's ramp, the second section's wedge and
// flights and the third section's groove, drum, catch and flip platform. It is drawn in its own
// coordinates, with the ramp beside the trough's open end and the wedge west of it, and laid north
// of the trough by SecondTrackRampOffset (the ramp) and SecondTrackRunOffset (the rest, also west of
// the ramp); the scene moves the checkpoint, camera zones and finish by the same offsets.

#include "cadtracks/SectionBuilder.h"
#include "engine/core/Vec3.h"

#include <variant>
#include <vector>

namespace tw {

// The ramp that takes the ball from the terrace's north end, drawn beside the trough's open end and
// laid north and down by this offset; the run below it goes with it.
inline constexpr Vec3 SecondTrackRampOffset{0.0f, -0.15f, 1.30f};
// The run lies west of the ramp, and a little north: on the line of the ball that rests in the
// ramp's hollow against its north wall.
inline constexpr Vec3 SecondTrackRunOffset = Vec3(-0.87f, -0.25f, 0.15f) + SecondTrackRampOffset;

// Steps moved by `by`: their plans and profiles, bumper points and clone positions (the kinds the
// run holds).
inline std::vector<SectionStep> MovedSteps(std::vector<SectionStep> steps, Vec3 by) {
    const auto move = [by](std::vector<Vec3>& points) {
        for (Vec3& p : points) {
            p = p + by;
        }
    };
    for (SectionStep& step : steps) {
        if (auto* piece = std::get_if<SectionPieceStep>(&step)) {
            move(piece->Piece.Plan);
            move(piece->Piece.Bottom);
            move(piece->Piece.Top);
        } else if (auto* bumper = std::get_if<BumperStep>(&step)) {
            bumper->Pt1 = bumper->Pt1 + by;
        } else if (auto* clone = std::get_if<CloneStep>(&step)) {
            clone->Pos = clone->Pos + by;
        }
    }
    return steps;
}

} // namespace tw
