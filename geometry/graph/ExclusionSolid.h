#pragma once

// What the triangulator asks of an exclusion solid: the two point-in-solid tests of the geometry
// library. The face-mesh solids implement it; the triangulator reads nothing else of them, and
// holds them through this interface so that it needs nothing from the layers above it.

#include "engine/core/Vec3.h"

namespace tw {

class ExclusionSolid {
public:
    virtual ~ExclusionSolid() = default;
    // True when Pt lies inside the closed solid; a point on its surface (within 1e-5) counts only
    // when IncludeSurface is set.
    virtual bool PtIsInside3dObjExcludeSurface(Vec3 Pt, bool IncludeSurface) const = 0;
    // True when Pt lies inside. On the surface it sets IsAlongSurface and is true only when
    // AlongSurfaceIsInside is set or the face normal there points along NormalOfPoint (which also
    // sets AlongSurfaceAndSameNormal).
    virtual bool PtIsInside3dObjVer2(Vec3 Pt, Vec3 NormalOfPoint, bool& AlongSurfaceAndSameNormal,
                                     bool& IsAlongSurface, bool AlongSurfaceIsInside) const = 0;
};

} // namespace tw
