#pragma once

// A flat slab of the ball course: a plan outline projected vertically onto a floor plane (level
// or tilted) is its top face, the outline at a fixed bottom height its bottom face, and vertical
// quads join them. It is a face-mesh solid with one scene object per face ("M0" the top, "M1" the
// bottom, "M2" onward the sides in outline order). Walled paths attach at the middle of the
// outline edge nearest to a point. Lengths are world units. The solid owns its face meshes; the
// scene objects belong to the scene.

#include "engine/core/Vec3.h"
#include "geometry/facesolids/FaceMeshSolid.h"
#include "geometry/foundations/maths/MiscFunctions.h"
#include "geometry/foundations/poses/PosDir.h"
#include "geometry/mesh/MeshCreationScripts.h"

#include <span>
#include <vector>

namespace tw {

class PlatformScr : public Obj3dCls {
public:
    PlatformScr() = default;

    // XZPtsArr: the plan outline (at least 3 points, either winding); the floor plane passes
    // through NormalPt with the upward normal NormalDirVar; BottomLevel is the bottom face's height.
    void SetPlatform(std::span<const Vec3> XZPtsArr, Vec3 NormalPt, Vec3 NormalDirVar, float BottomLevel);
    // Sets FloorNormalPD and the two in-plane axes: ZAxis level, XAxis down the steepest slope.
    void DefineFloorPlane(Vec3 NormalPt, Vec3 NormalDirVar);
    // The pose at the middle of the outline edge whose unbounded line lies nearest to Pt in plan;
    // its Direction is the edge's outward perpendicular lifted into the floor plane, as long in
    // plan as the edge. The zero pose without edges.
    PosDir NearestLineFromFloor(Vec3 Pt) const;

    // The geometry library of the platform itself, apart from the solid's own.
    MiscFunctions MF;
    MeshCreationScripts MCS;
    // Position: the given point; Direction: the given normal, not normalised.
    PosDir FloorNormalPD;
    PosDir ZAxis;
    PosDir XAxis;
    // The mean of the given outline points.
    Vec3 CenterOfXZPts;
    // The outline projected onto the floor plane.
    std::vector<Vec3> FlrV3s;

protected:
    // Where the vertical line through point meets the floor plane.
    Vec3 OnFloor(Vec3 point) const;
};

} // namespace tw
