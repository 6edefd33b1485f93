#pragma once

// Bullet's narrowphase of a box or hull (alone, or a part of a body's compound) against a triangle
// mesh, with a cheaper test in front of each triangle's own. Bullet hands every triangle whose
// bounds overlap the convex shape's bounds to GJK, and the bounds of a turned part are loose: a
// turning drum by a large track mesh took about a hundred GJK runs a step, nearly all of them
// between shapes centimetres apart. A triangle that a separating plane shows to lie farther from
// the shape than any contact can reach is skipped; every other one goes to Bullet's own triangle
// test as before, in the same order, so the contacts are the same bit for bit. A pair that lasts
// from step to step keeps the tree's triangles about its shape, a little farther out, and asks the
// tree again only when the shape's box leaves that room.

#include "engine/physics/detail/ConvexCorners.h"

#include <btBulletCollisionCommon.h>

namespace tw::detail {

// Makes the dispatcher use this algorithm for boxes and hulls against triangle meshes, either way
// round, for contacts and for closest points. The dispatcher must step discretely (its default): there is no
// time of impact.
void UseConvexMeshAlgorithm(btCollisionDispatcher& dispatcher, btCollisionConfiguration& configuration);

// Which plane along an edge pair last showed a triangle beyond reach, kept with the triangle: the
// first to try again. New triangles start without one.
struct EdgePairHint {
    static constexpr int Unknown = -2; // not tried yet
    static constexpr int None = -1;    // no such plane showed it
    int pair = Unknown;
};

// Whether the triangle (in the same frame) lies farther than reach from the corners' hull: the
// corners all lie beyond reach on one side of the triangle's plane, of a plane square to a
// coordinate axis or of a plane along an edge of the shape and an edge of the triangle, or the
// triangle lies beyond reach in front of one of the shape's faces. False where that is not shown,
// and for a triangle without area or with a coordinate that is not a number. The planes along edge
// pairs, the costliest, start from the hint and update it; where the hint says that none of them
// showed the triangle beyond reach, they are tried again only when retry is set. Every plane only
// ever shows what is so, so the hint changes how many triangles go on to Bullet's own test, never
// what that test finds.
bool TriangleBeyond(const btVector3* triangle, const ConvexCorners& corners, const FacePlanes& faces,
                    const EdgeDirections& edges, btScalar reach, EdgePairHint& hint, bool retry);

} // namespace tw::detail
