#pragma once

// A bumper driven by a separate ball detector: armed by the press (held until the ball reaches
// the detector; a release cancels it) or by the ball's arrival when not controllable, it kicks
// the detected object once with BumperForce as given (direction and size) and starts its
// animation part's stroke with the knock.

#include "ballcourse/shell/BumperBase.h"
#include "ballcourse/shell/MainBallDetectorScript.h"

namespace tw {

class BumperScr1 final : public ComponentOf<BumperScr1, BumperBase> {
public:
    // The velocity change per unit of BumperForce when not kicking as a force.
    static constexpr float VelocityPerForce = 0.001f;

    void Awake() override;
    void FixedUpdate() override;

    Ref<MainBallDetectorScript> MDS; // the detector that stands for its trigger
    bool UseForce = true;            // kick as a force, else as a velocity change

private:
    void ReadPress();
    bool ballDetected() const;
    void Kick();
};

} // namespace tw
