#pragma once

// The box jump: a small open box on a rigid body with a press-driven bumper in its floor. The ball
// rests in it and the bumper throws it out. It is the moving part of the sliding boxes and of the
// moving aimed jump. Lengths are world units, LocRot Euler degrees. The scene objects stay until
// DeleteGOs.

#include "ballcourse/pieces/ProjectSpecificFunctions.h"
#include "ballcourse/pieces/SingleObsCls.h"
#include "ballcourse/shell/BumperScr.h"
#include "engine/physics/Rigidbody.h"
#include "geometry/foundations/poses/PosDir.h"

#include <array>
#include <string>

namespace tw {

class BoxJump : public PieceOf<BoxJump> {
public:
    BoxJump();
    BoxJump(const BoxJump&) = default;

    // Builds the box centred at PD.Position, tilted by LocRot and then turned so that its length
    // axis follows PD.Direction. Attchement may be empty; LockRotation has no effect (the rotation
    // is always frozen).
    void DefineBoxJ(const PosDir& PD, float Length, float Width, float Height,
                    const std::array<bool, 4>& SidesOpen, Vec3 LocRot, float Thickness,
                    const Ref<SceneObject>& Attchement, float ForceValue, bool LockRotation,
                    bool ActivateOnRelease, bool Flat1and3, const std::string& BumperPhysicsMat);
    void DeleteGOs() override;

    Ref<SceneObject> BoxGO;
    Ref<SceneObject> BumperGO;
    Ref<SceneObject> BumperNonMovableVollider;
    Ref<SceneObject> StopperGO;
    // The ball's place in the box, 0.12 above its centre.
    Ref<SceneObject> BallCenterPt;
    Ref<SceneObject> BumperForAnimation;
    ProjectSpecificFunctions PSF;
    Ref<BumperScr> BScr;
    Ref<Rigidbody> rb;
};

} // namespace tw
