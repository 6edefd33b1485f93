#pragma once

// Direction tests and the triangle normal. GetNormal is a plain cross product, not normalised: its
// length is twice the triangle's area, so every tolerance applied to it scales with the triangle.

#include "engine/core/Vec3.h"
#include "geometry/foundations/maths/Variants.h"

namespace tw {

template <class Variant> class Directions {
public:
    // (Pt1 - PtO) x (Pt2 - PtO).
    static Vec3 GetNormal(Vec3 PtO, Vec3 Pt1, Vec3 Pt2);
    // The variant's same-direction rule (see Variants.h).
    static bool VectSameDir(Vec3 V1, Vec3 V2, double Tolerance);
    // Pt1 -> Pt2 parallel, in either sense, to PtA -> PtB: each pair of cross-product terms agrees
    // within 1e-5 absolute, or exactly (so a long direction stays parallel to itself). A zero
    // direction is parallel to every direction.
    static bool IsParallel3d(Vec3 Pt1, Vec3 Pt2, Vec3 PtA, Vec3 PtB);
    // The angle is below pi/2 in single precision; (1,0,0) and (0,1,0) pass by rounding, and a
    // zero vector fails.
    static bool VectWithinSameDir(Vec3 V1, Vec3 V2);
    static bool VectWithinSameDirPerpIncluded(Vec3 V1, Vec3 V2, float Tolerance);
    static bool VectWithinSameDirPerpExcluded(Vec3 V1, Vec3 V2, float Tolerance);
    // Both x components first. Parallel when the cosine is beyond +-0.9999; Tolerance is not read.
    static bool IsParallelXY(float DX1, float DX2, float DY1, float DY2, float Tolerance);
    // (V3A . V3B) / |V3A|.
    static float GetV3BComponentWRTV3A(Vec3 V3A, Vec3 V3B);
    // The unit vector perpendicular to BaseV3 in the plane of both, on OfV3's side.
    static Vec3 GetPerpComponentBasedOnV3OfV3Norm(Vec3 BaseV3, Vec3 OfV3);
};

} // namespace tw
