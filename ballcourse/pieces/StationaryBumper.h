#pragma once

// The end of a track closed by a low wall with a circular seat, in which a bumper disc lies tilted
// from up by a given angle (degrees, negative tilts it toward the exit). On a press the ball
// resting on the disc is kicked along the disc normal. The scene owns the objects; the piece
// removes nothing.

#include "ballcourse/pieces/SingleObsCls.h"
#include "ballcourse/shell/BumperScr1.h"
#include "engine/core/SceneObject.h"
#include "geometry/foundations/poses/AxisCls.h"
#include "geometry/mesh/MeshCreationScripts.h"

#include <string>
#include <vector>

namespace tw {

class StationaryBumper : public PieceOf<StationaryBumper> {
public:
    // The 16 rim points of the disc in its local x-z plane, radius 0.075, at 11, 33, ... 341
    // degrees: 22-degree steps, leaving a 30-degree gap back to the first.
    static std::vector<Vec3> DiscOutline();

    // InPDR becomes SPDV itself. Width and WallThickness only place the exit; the wall has its
    // fixed sizes (0.15 wide, 0.08 high, 0.02 thick, floor 0.02).
    void Define(const PosDirRotRef& SPDV, float BumperNormalAngleFromUp, float Width, float WallThickness,
                const std::string& WallMat, const std::string& FloorMat, bool IsCOntrollableV);

    // The kernel's point rotation (degrees).
    Vec3 RotateV3AroundPointV3(Vec3 WPos, Vec3 RotPtWPos, Vec3 RotationAxisV3, float RotationInDeg) const;

    // Declared, not used.
    Ref<SceneObject> BumperGo;
    Vec3 BumperNormal;
    Vec3 JointRotAxis;

    Ref<SceneObject> GO;
    Ref<SceneObject> FloorGO;
    Ref<SceneObject> BumperGoInvisible;
    Ref<SceneObject> BumperGoAnimation;
    Ref<SceneObject> DetectorSphere;
    Ref<BumperScr1> BCS1;
    Vec3 BumperCenter;
    // YY the disc normal (the kick), XX the exit direction.
    AxisCls AxisBumper;
    MeshCreationScripts MCS;

private:
    Ref<SceneObject> Disc(const char* material);
};

} // namespace tw
