#pragma once

// The motion of one hexagon panel of the stasis field: spinning in its slot, easing back into it,
// or flying away. The shell steps it once a frame (UpdateCall); it has no engine callbacks of its
// own. Moves run along MovementAxis in the shell's frame and turns about MAxis in the panel's own
// frame, so the motion follows the shell as it turns and shrinks. Degrees and game seconds.

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec3.h"

namespace tw {

class PanelMovement : public ComponentOf<PanelMovement> {
public:
    enum PanelMode : int { AtRest = 0, Spinning = 1, Returning = 2, FlyingAway = 3 };

    // Spin rate after a reset, degrees per second: four turns a second.
    static constexpr float ResetSpinRate = 1440.0f;
    // A return ends, snapping into the slot, once the panel is this close to it.
    static constexpr float SnapDistance = 0.1f;
    // A flying panel stops this far out.
    static constexpr float FlyStopDistance = 100.0f;

    // The same as Reset; the shell calls it once at the build.
    void Initialize() { Reset(); }
    // Back to rest: in the slot, at the rest rotation, not moving.
    void Reset();
    // Moves the panel DistV along MovementAxis and counts it in MoveAlongAxisDistMonitor.
    void MovePanelAlongAxis(float DistV);
    // Starts the return, first snapping the rotation to the rest rotation.
    void StartPopInAnimation();
    void StartShatter() { Mode = FlyingAway; }
    // One frame of the current mode.
    void UpdateCall();
    // The panel's world rotation as Euler angles. No caller in the game.
    Vec3 GetGORot() const;

    // Spin axis in the panel's own frame.
    Vec3 MAxis;
    float Speed = 0.2f; // not read
    float RotSPeed = ResetSpinRate;
    int Mode = AtRest;
    float Dist = 0.0f; // not read
    // The panel's outward direction in the shell's frame.
    Vec3 MovementAxis;
    // Rest rotation relative to the shell's root, Euler angles in degrees.
    Vec3 OriginalRotation;
    // How far the panel stands out along its axis: every move since the last reset.
    float MoveAlongAxisDistMonitor = 0.0f;
    // Spin angle since the last reset, degrees, kept below 360.
    float RotMonitor = 0.0f;
    Vec3 ShatterDir; // not used
    // This frame's step: degrees while spinning, distance while returning or flying.
    float FloatV = 0.0f;
    // The click when a return completes; may be empty.
    Ref<AudioSource> ASPanel;
};

} // namespace tw
