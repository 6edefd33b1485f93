#pragma once

// The vector geometry library: one implementation for the three kernel variants, which differ only
// in the rules gathered in Variants.h. Its operations are static and split by topic; the first
// variant's users create a MiscFunctions object (kept in a field named MF) and call them through
// it, the others call MiscFunction2s:: and M3iscFunctions:: directly.
//
// Vec3 arithmetic is single precision with every product rounded before it is summed; a tolerance
// typed double is compared in double precision. Not-a-number flows through every comparison.
// Output arguments are written on every path, also after a false result.

#include "geometry/foundations/maths/Angles.h"
#include "geometry/foundations/maths/Directions.h"
#include "geometry/foundations/maths/LineIntersections.h"
#include "geometry/foundations/maths/Normals.h"
#include "geometry/foundations/maths/Perpendiculars.h"
#include "geometry/foundations/maths/Placing.h"
#include "geometry/foundations/maths/Planes.h"
#include "geometry/foundations/maths/PointInSolid.h"
#include "geometry/foundations/maths/Polygons.h"
#include "geometry/foundations/maths/SegmentPolygon.h"
#include "geometry/foundations/maths/Segments.h"
#include "geometry/foundations/maths/SolidOverlap.h"
#include "geometry/foundations/maths/Transforms.h"
#include "geometry/foundations/maths/TriangleLines.h"
#include "geometry/foundations/maths/Triangles.h"
#include "geometry/foundations/maths/Variants.h"

namespace tw {

template <class Variant>
class GeometryLibrary : public Angles<Variant>,
                        public Directions<Variant>,
                        public Normals<Variant>,
                        public Segments<Variant>,
                        public Perpendiculars<Variant>,
                        public LineIntersections<Variant>,
                        public Planes<Variant>,
                        public Transforms<Variant>,
                        public TriangleLines<Variant>,
                        public Placing<Variant>,
                        public Triangles<Variant>,
                        public Polygons<Variant>,
                        public SegmentPolygon<Variant>,
                        public PointInSolid<Variant>,
                        public SolidOverlap<Variant> {
public:
    using VariantRules = Variant;
};

} // namespace tw
