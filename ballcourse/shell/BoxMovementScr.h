#pragma once

// The sliding box of a box jump, a rigid body on the line from S to E. Mode 1 drives it towards E
// while the press is down and back to S when it is up, stopping at the ends. Mode 2 shuttles it
// between the ends, and a press while the ball sits on its bumper reverses it. With
// acceleration the drive adds MovementDir to the velocity each step, pausing at VelocityLimit
// while it moves the right way; without, it sets the velocity. A box that does not move
// horizontally has its height frozen whenever it is stopped.

#include "ballcourse/shell/BumperScr.h"
#include "ballcourse/shell/StraightLineMover.h"
#include "engine/physics/Rigidbody.h"

namespace tw {

class BoxMovementScr final : public ComponentOf<BoxMovementScr, StraightLineMover> {
public:
    enum Mode : int { PressDriven = 1, Shuttle = 2 };
    // Values of LatestControl.
    enum Turn : int { NoTurnYet = -1, TurnedAtEnd = 1, TurnedAtStart = 2 };
    static constexpr float NoVelocityLimit = -1.0f;
    // The shuttle turns this close to an end.
    static constexpr float ShuttleEndReach = 0.01f;

    void DefineMovement(Vec3 SPos, Vec3 EPos, float VelocityV, bool AcceleratedMovementV, bool IsHorizontal,
                        float VelocityLimitV, int MovementModeV);

    void Start() override;
    void FixedUpdate() override;

    bool AccelleratedMovement = false;
    bool MovementIsHorizontal = false;
    float VelocityLimit = NoVelocityLimit;
    RigidbodyConstraints OrigConstraints = RigidbodyConstraints::None;
    Ref<Rigidbody> MainBallRBRef; // not used
    int MovementMode = PressDriven;
    int LatestControl = NoTurnYet;
    bool CPWasUsed = false;
    bool CPWU = false;           // not used
    Ref<BumperScr> BumperScrRef; // the bumper on the box (mode 2)

private:
    void PressDrivenStep();
    void ShuttleStep();
    // Velocity 0; the height frozen unless the box moves horizontally.
    void Stop();
    void ReleaseConstraints();
    // Drives along D; limitApplies says whether VelocityLimit holds the acceleration back.
    void Drive(Vec3 D, bool limitApplies);
};

} // namespace tw
