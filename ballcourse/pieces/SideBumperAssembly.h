#pragma once

// A box-shaped bumper body beside the track whose front plate kicks the ball sideways onto an exit
// path (optionally a short plain path, the base path). The ball rolls into a 0.15 square in front
// of the plate, where a short force field holds it against the plate until the press. Heights and
// lengths are world units. The scene owns the objects; the piece removes nothing.

#include "ballcourse/pieces/PlainPath.h"
#include "ballcourse/pieces/SingleObsCls.h"
#include "ballcourse/shell/BumperAnimation.h"
#include "ballcourse/shell/BumperScr1.h"
#include "engine/core/SceneObject.h"
#include "geometry/foundations/poses/AxisCls.h"
#include "geometry/mesh/MeshCreationScripts.h"

#include <memory>
#include <string>

namespace tw {

// Which way the plate kicks relative to the entry heading h.
enum class SideBumperEntry : int {
    KickLeft = 1,  // h turned +90 degrees about up; the base path has no right wall
    KickRight = 2, // h turned -90 degrees; no left wall
    KickBack = 3,  // against h
    KickAhead = 4, // along h (the top bumper of a ramp)
};

class SideBumperAssembly : public PieceOf<SideBumperAssembly> {
public:
    // Stores the parameters and derives the kick frame; builds nothing. InPDR becomes a new pose
    // with InPDRV's position, direction and roll. EntryRotModeV outside 1..4 leaves the frame zero.
    void PreDefineVariables(const PosDirRot& InPDRV, float BoHtV, float BodyWidthV, float TotalLengthV,
                            int EntryRotModeV, const std::string& BodyMatV, const std::string& BumperMatV,
                            float PPLengthV, bool hasBase, float bumperForce);
    // Builds the body, plate, collider, detector, base path and entry field; sets OutPDR.
    void Define();
    // The body, plate, box collider and detector at the origin, in the body frame (kick along -z).
    void CreateBumperMesh();

    float BoHt = 0.0f;
    float BodyWidth = 0.0f;
    float TotalLength = 0.0f;
    std::string BodyMat;
    std::string BumperMat;
    Ref<SceneObject> BodyGo;
    Ref<SceneObject> BumperAnimGo;
    Ref<SceneObject> ColliderGO;
    Ref<SceneObject> DetectorSphere;
    // Declared, not used.
    Vec3 BumperCenter;
    // XX the kick direction (horizontal), YY up.
    AxisCls AxisBumper;
    // Foot of the plate's face: the body's origin.
    Vec3 BumperLoc;
    float BumperForce = 0.0f;
    int EntryRotMode = 0;
    bool HasBase = false;
    Ref<BumperScr1> BumpScr;
    Ref<BumperAnimation> BA;
    std::shared_ptr<PlainPath> PP;
    bool PPHasRWall = true;
    bool PPHasLWall = true;
    float PPLength = 0.0f;
    Ref<SceneObject> EntryFF;
    MeshCreationScripts MCS;
};

} // namespace tw
