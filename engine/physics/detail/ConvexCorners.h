#pragma once

// Points whose convex hull holds a box or hull collider's shape, in some other frame: quick and
// conservative tests of where a convex shape lies, ahead of Bullet's exact ones.

#include <btBulletCollisionCommon.h>

#include <array>

namespace tw::detail {

// The most corners a shape may have for these tests; a larger hull has none.
inline constexpr int MaxCorners = 64;

struct ConvexCorners {
    const btVector3* points = nullptr;
    int count = 0; // 0: none known
    btVector3 low{0, 0, 0}, high{0, 0, 0};
};

// The corners of a box or hull taken into a frame by toFrame, with their bounds; they hold the
// shape without its margin (GJK's core): a hull's points, or a box's full extents, which hold its
// core a margin inside. None for other shapes, and where a corner is not finite. The points are
// written to storage.
ConvexCorners CornersOf(const btCollisionShape& shape, const btTransform& toFrame,
                        std::array<btVector3, MaxCorners>& storage);

// The most face planes a shape may have for these tests; a hull's faces past these go untested.
inline constexpr int MaxFaces = 128;

// Outward face planes of a box or hull in some frame: a point p lies normals[i].dot(p) - offsets[i]
// in front of face i, and the shape's core lies behind every face.
struct FacePlanes {
    std::array<btVector3, MaxFaces> normals;
    std::array<btScalar, MaxFaces> offsets;
    int count = 0;
};

// The faces of a box, or of a hull collider's shape (from its record, which its user pointer
// names), taken into a frame by toFrame. None for other shapes.
void FacePlanesOf(const btCollisionShape& shape, const btTransform& toFrame, FacePlanes& out);

// The most edge directions a shape may have for these tests; a hull with more has none.
inline constexpr int MaxEdges = 48;

// The directions of a box's or hull's edges in some frame, one for each set of parallel edges,
// not of unit length.
struct EdgeDirections {
    std::array<btVector3, MaxEdges> directions;
    int count = 0;
};

// The edge directions of a box, or of a hull collider's shape (from its record), turned into a
// frame by toFrame. None for other shapes.
void EdgeDirectionsOf(const btCollisionShape& shape, const btTransform& toFrame, EdgeDirections& out);

// Where a box or hull, taken into a box's frame by toBox, lies against that box about the frame's
// origin: with a corner inside the box's core (its half extents without margin) by more than slack,
// overlapping; with every corner beyond one face of the box of half extents reach by more than
// slack, apart; otherwise, or for other shapes, unknown.
enum class AgainstBox { Unknown, Overlapping, Apart };
AgainstBox PlaceAgainstBox(const btCollisionShape& shape, const btTransform& toBox, const btVector3& core,
                           const btVector3& reach, btScalar slack);

// The same from the other side, by the faces of a box or hull taken into a box's frame by toBox,
// for the box about the frame's origin of half extents core and margin boxMargin: apart where
// every corner of the box with its margin lies beyond one face by more than the shape's margin and
// slack; overlapping where a corner of the core lies behind every face by that much; otherwise, or
// for other shapes, unknown.
AgainstBox PlaceBoxAgainstFaces(const btCollisionShape& shape, const btTransform& toBox,
                                const btVector3& core, btScalar boxMargin, btScalar slack);

// Where a sphere about centre, in a box's frame, lies against the box about the frame's origin of
// half extents core and margin (its rounded corners): overlapping or apart where the centre lies
// nearer or farther from the core than the radius and margin by more than slack, otherwise unknown.
AgainstBox PlaceSphereAgainstBox(const btVector3& centre, btScalar radius, const btVector3& core,
                                 btScalar margin, btScalar slack);

} // namespace tw::detail
