#pragma once

// Points and segments against planes. A plane is a PosDir: a point of the plane and its normal of
// any length. Output points are written on every path, also after a false result.

#include "engine/core/Vec3.h"
#include "geometry/foundations/maths/Variants.h"
#include "geometry/foundations/poses/PosDir.h"

#include <span>
#include <vector>

namespace tw {

template <class Variant> class Planes {
public:
    // |(Pt - Position) . unit normal| <= Tolerance.
    static bool PointIsOnPlane(Vec3 Pt, const PosDir& PlaneNormalPD, float Tolerance);
    static bool LineisParallelToPlane(Vec3 P1, Vec3 P2, const PosDir& NormalPD);
    // IntPt is where the line P1-P2 meets the plane; true when that lies on the segment, ends
    // included. A segment parallel to the plane gives true with IntPt = P1, on the plane or off
    // it: callers rely on getting P1.
    static bool LineSegmentPlaneInt(Vec3 P1, Vec3 P2, const PosDir& NormalPD, Vec3& IntPt);
    // The same, but a parallel segment gives false (still with IntPt = P1).
    static bool LineSegmentPlaneIntIgnoreParallelLines(Vec3 P1, Vec3 P2, const PosDir& NormalPD, Vec3& IntPt);
    // V3 moved along ProjDir onto the plane; unchanged when ProjDir is parallel to it or zero.
    static Vec3 ProjectV3OnPlane(Vec3 V3, Vec3 ProjDir, Vec3 PlPt, Vec3 PlNorm);
    static std::vector<Vec3> ProjectV3sOnPlane(std::span<const Vec3> V3s, Vec3 ProjDir, Vec3 PlPt,
                                               Vec3 PlNorm);
    // PtV lies between the two planes (the product of its sides below Tolerance).
    static bool IsInBetweenPlanes(Vec3 PtV, const PosDir& CuttingPlane1, const PosDir& CuttingPlane2,
                                  float Tolerance);
    static bool IsInBetweenPlanesOnPlaneInclusive(Vec3 PtV, const PosDir& CuttingPlane1,
                                                  const PosDir& CuttingPlane2, float Tolerance);
    // 1 when the line runs to the side the plane's normal points to, else -1.
    static int LineIsInFrontOfPlane(Vec3 Pt1, Vec3 Pt2, Vec3 LineNormal, const PosDir& PlanePD);
    // Whether the segment crosses the plane through the origin with normal Norm inside the sector
    // that turns from -PlRays[0] to PlRays[1] about Norm.
    static bool LineCross2DirPlane(Vec3 Pt1, Vec3 Pt2, std::span<const Vec3> PlRays, Vec3 Norm);
    // 1 one plane, same facing; -1 one plane, opposite facings; 2 and -2 parallel distinct
    // planes; 0 not parallel.
    static int PlanePlaneCompare(const PosDir& P1, const PosDir& P2, float Tol);

private:
    static Vec3 FrameAxis(Vec3 direction);
    static bool SegmentPlane(Vec3 P1, Vec3 P2, const PosDir& plane, Vec3& IntPt, bool parallelResult);
    static float BetweenProduct(Vec3 PtV, const PosDir& CuttingPlane1, const PosDir& CuttingPlane2);
};

} // namespace tw
