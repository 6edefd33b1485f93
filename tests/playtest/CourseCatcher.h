#pragma once

// The moving-wall catchers of a ball course as the course search sees them: where the press must
// be released for the wall to throw the ball through its door, and where a ball through the door
// lands.

#include "engine/core/World.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tw::playtest::course {

// A moving-wall catcher (a fall shaft's or a steep ramp's) hangs its wall in a door 0.3 high;
// the press pulls the wall back by its travel, at most MaxCatcherTravel (a chamber catcher's wall
// travels further and is not one of these). Released, the wall comes back in about four frames
// and throws through the door a ball that it meets in front of its face: the release must come
// while the ball, in front of the opened wall, is between CatchBelow under the door's centre (on
// the wall's lip) and CatchAbove over it (measured on the real level: releases with the falling
// ball 0.02 to 0.25 above the centre go through, earlier and later ones miss). With the press held
// from a start, the frames the ball spends there are watched for up to CatchWatchFrames, and up
// to CatchReleases releases spread over them are tried.
constexpr float MaxCatcherTravel = 0.31f;
constexpr float CatchBelow = 0.07f;
constexpr float CatchAbove = 0.25f;
constexpr float CatchAcross = 0.075f;
constexpr float CatchClear = 0.025f;
constexpr std::int64_t CatchWatchFrames = 240;
constexpr std::size_t CatchReleases = 5;
// A ball thrown through the door drops into the out chute in front of it: between ChuteNear and
// ChuteFar ahead of the wall's face and ChuteHigh to ChuteLow under the door's centre. The level
// lays no checkpoint there, so the search counts that as one.
constexpr float ChuteNear = 0.05f;
constexpr float ChuteFar = 0.45f;
constexpr float ChuteHigh = 0.18f;
constexpr float ChuteLow = 0.6f;
constexpr float ChuteAcross = 0.1f;

// A moving-wall catcher as the search sees it: its wall rests with its front face at `door`, the
// door's centre, and the press pulls it back against `forward` by `travel`.
struct Catcher {
    SceneObject* wall = nullptr;
    Vec3 door;
    Vec3 forward;
    Vec3 across;
    float travel = 0.0f;

    // The ball's place measured from the door: along `forward`, across it, and up.
    Vec3 Local(Vec3 ball) const {
        const Vec3 d = ball - door;
        return {Vec3::Dot(d, forward), d.y, Vec3::Dot(d, across)};
    }
    // True while the ball is in front of the opened wall at a height where the returning wall
    // throws it through the door.
    bool InCatch(Vec3 ball) const {
        const Vec3 l = Local(ball);
        return l.x > CatchClear - travel && l.x < 0.0f && std::abs(l.z) < CatchAcross && l.y > -CatchBelow &&
               l.y < CatchAbove;
    }
    // True once the ball has dropped through the door into the out chute.
    bool InChute(Vec3 ball) const {
        const Vec3 l = Local(ball);
        return l.x > ChuteNear && l.x < ChuteFar && std::abs(l.z) < ChuteAcross && l.y < -ChuteHigh &&
               l.y > -ChuteLow;
    }
    Vec3 chute() const {
        return door + 0.5f * (ChuteNear + ChuteFar) * forward - 0.5f * (ChuteHigh + ChuteLow) * Vec3::Up();
    }
};

// The catchers of the scene: the pushed walls of short travel.
std::vector<Catcher> CatchersOf(const World& world);

} // namespace tw::playtest::course
