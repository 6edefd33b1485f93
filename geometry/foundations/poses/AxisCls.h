#pragma once

// A local axis frame: forward XX (a unit vector along the given direction), up YY and side
// ZZ = XX x YY, made from a forward vector (no roll) or from a pose with roll. Straight up or down
// gives a fixed frame. For a non-vertical pose set by SetVariables, YY equals the pose's Up; for a
// vertical one the frame starts from (-1,0,0) pointing up (so YY = -Up) and from (1,0,0) pointing
// down. The same-direction test here is the componentwise one in every variant.

#include "engine/core/Vec3.h"
#include "geometry/foundations/poses/PosDirRot.h"

namespace tw {

class AxisCls {
public:
    AxisCls() = default;

    void Define(Vec3 ForwardXDir);
    void DefineByPosDirRot(const PosDirRot& PDR);
    void DefineByPosDi2rRot(const PosDi2rRot& PDR) { DefineByPosDirRot(PDR); }
    void DefineByP3osDirRot(const P3osDirRot& PDR) { DefineByPosDirRot(PDR); }

    static bool VectSameDir(Vec3 V1, Vec3 V2, double Tolerance);
    // WPos turned by RotationInDeg degrees about RotationAxisV3 through RotPtWPos.
    static Vec3 RotateV3AroundPointV3(Vec3 WPos, Vec3 RotPtWPos, Vec3 RotationAxisV3, float RotationInDeg);
    // WPos turned about RotPtWPos by the turn that takes FromDirection to ToDirection.
    static Vec3 RotateV3AroundPointV4(Vec3 WPos, Vec3 RotPtWPos, Vec3 FromDirection, Vec3 ToDirection);
    static float FindAngle(Vec3 PtOrigin, Vec3 Pt1, Vec3 Pt2, float Tolerance);
    static bool IsEq(float V1, float V2, float tolerance);

    Vec3 XX;
    Vec3 YY;
    Vec3 ZZ;
    Vec3 Position;
};

using AxisCl2s = AxisCls;
using A3xisCls = AxisCls;

} // namespace tw
