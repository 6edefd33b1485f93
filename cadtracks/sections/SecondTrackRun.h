#pragma once

// The second track's run below the trough: the second section's wedge and flights and the third
// section's groove, drum, catch and flip platform. It is drawn in its own coordinates, with the
// wedge under the trough's open end, and laid west of the ramp that takes the ball from the trough
// by RunOffset; the scene moves the run's checkpoint, camera zones and finish by the same offset.

#include "cadtracks/SectionBuilder.h"
#include "engine/core/Vec3.h"

#include <variant>
#include <vector>

namespace tw {

inline constexpr Vec3 SecondTrackRunOffset{-0.87f, -0.25f, 0.0f};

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
