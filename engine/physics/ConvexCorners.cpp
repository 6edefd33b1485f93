/*
 * Gives the corners, face planes and edge directions of boxes and hulls in another frame, and
 * makes cheap tests of a shape against a box centred on its frame's origin. VisitCorners feeds
 * both CornersOf and PlaceAgainstBox, while PlaceBoxAgainstFaces works from the planes of
 * FacePlanesOf. The three Place functions answer Overlapping or Apart only when the result holds
 * by more than slack; everything closer, or not finite, is Unknown. Transforms must be rigid,
 * since normals are turned by the basis alone and taken to stay unit length.
 */
#include "engine/physics/detail/ConvexCorners.h"

#include "engine/physics/detail/PhysicsRecords.h"

#include <algorithm>
#include <cmath>

namespace tw::detail {

namespace {

// Calls visit on each corner of a box or hull, in the shape's own frame, until it returns true.
// Returns how many corners it visited, or 0 for a shape without corners here.
template <class Visit> int VisitCorners(const btCollisionShape& shape, Visit&& visit) {
    if (shape.getShapeType() == BOX_SHAPE_PROXYTYPE) {
        const btVector3 half = static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin();
        // The low three bits of i choose the signs: i = 5 is binary 101 and gives +x, -y, +z.
        for (int i = 0; i < 8; ++i) {
            if (visit(btVector3((i & 1) != 0 ? half.x() : -half.x(), (i & 2) != 0 ? half.y() : -half.y(),
                                (i & 4) != 0 ? half.z() : -half.z()))) {
                return i + 1;
            }
        }
        return 8;
    }
    if (shape.getShapeType() == CONVEX_HULL_SHAPE_PROXYTYPE) {
        const auto& hull = static_cast<const btConvexHullShape&>(shape);
        // Callers' arrays hold MaxCorners points. A larger hull reports no corners rather than
        // some of them, because bounds taken from a part could leave out the rest of the hull.
        if (hull.getNumPoints() > MaxCorners) {
            return 0;
        }
        for (int i = 0; i < hull.getNumPoints(); ++i) {
            if (visit(hull.getScaledPoint(i))) {
                return i + 1;
            }
        }
        return hull.getNumPoints();
    }
    return 0;
}

} // namespace

ConvexCorners CornersOf(const btCollisionShape& shape, const btTransform& toFrame,
                        std::array<btVector3, MaxCorners>& storage) {
    ConvexCorners corners;
    // Borrowed from the caller, so storage must outlive the returned corners.
    corners.points = storage.data();
    btScalar sum = 0.0f; // not finite if any coordinate is not
    // During the visit count is the write index; afterwards it takes the returned total, which is
    // the same number because this callback never stops the visit early.
    corners.count = VisitCorners(shape, [&](const btVector3& local) {
        const btVector3 p = toFrame(local);
        storage[corners.count++] = p;
        sum += p.x() + p.y() + p.z();
        return false;
    });
    // Infinities of opposite sign add up to not-a-number, so they cannot cancel out and slip
    // through this check.
    if (corners.count == 0 || !std::isfinite(sum)) {
        return {};
    }
    corners.low = storage[0];
    corners.high = storage[0];
    for (int i = 1; i < corners.count; ++i) {
        corners.low.setMin(storage[i]);
        corners.high.setMax(storage[i]);
    }
    return corners;
}

void FacePlanesOf(const btCollisionShape& shape, const btTransform& toFrame, FacePlanes& out) {
    out.count = 0;
    auto add = [&](const btVector3& localNormal, const btVector3& localPoint) {
        const btVector3 normal = toFrame.getBasis() * localNormal;
        out.normals[out.count] = normal;
        // With this offset, normal.dot(x) - offset is the signed distance of x in front of the
        // face. For an unmoved box with half extent 2 along x, the -x face has normal (-1, 0, 0),
        // point (-2, 0, 0) and offset 2.
        out.offsets[out.count] = normal.dot(toFrame(localPoint));
        ++out.count;
    };
    if (shape.getShapeType() == BOX_SHAPE_PROXYTYPE) {
        const btVector3 half = static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin();
        for (int axis = 0; axis < 3; ++axis) {
            btVector3 normal(0, 0, 0);
            normal[axis] = 1.0f;
            add(normal, normal * half[axis]);
            add(-normal, -normal * half[axis]);
        }
        return;
    }
    const auto* record = static_cast<const ColliderRecord*>(shape.getUserPointer());
    // The stored faces describe the record's own hull, so they are used only if that hull is this
    // very shape. Otherwise count stays 0.
    if (shape.getShapeType() != CONVEX_HULL_SHAPE_PROXYTYPE || record == nullptr ||
        record->shape.kind != BuiltShape::Kind::Hull || record->shape.shape.get() != &shape) {
        return;
    }
    for (const HullFace& face : record->shape.hullFaces) {
        if (out.count == MaxFaces) {
            return;
        }
        add(face.normal, face.point);
    }
}

void EdgeDirectionsOf(const btCollisionShape& shape, const btTransform& toFrame, EdgeDirections& out) {
    out.count = 0;
    if (shape.getShapeType() == BOX_SHAPE_PROXYTYPE) {
        for (int axis = 0; axis < 3; ++axis) {
            // Parallel edges share a direction, so the three basis columns stand for all twelve
            // edges of a box.
            out.directions[out.count++] = toFrame.getBasis().getColumn(axis);
        }
        return;
    }
    const auto* record = static_cast<const ColliderRecord*>(shape.getUserPointer());
    if (shape.getShapeType() != CONVEX_HULL_SHAPE_PROXYTYPE || record == nullptr ||
        record->shape.kind != BuiltShape::Kind::Hull || record->shape.shape.get() != &shape ||
        record->shape.hullEdges.size() > static_cast<std::size_t>(MaxEdges)) {
        return;
    }
    for (const btVector3& edge : record->shape.hullEdges) {
        out.directions[out.count++] = toFrame.getBasis() * edge;
    }
}

AgainstBox PlaceAgainstBox(const btCollisionShape& shape, const btTransform& toBox, const btVector3& core,
                           const btVector3& reach, btScalar slack) {
    // Slack shrinks the box used to prove overlap and grows the one used to prove a gap, so
    // rounding can only turn an answer into Unknown.
    const btVector3 inner = core - btVector3(slack, slack, slack);
    const btVector3 outer = reach + btVector3(slack, slack, slack);
    btVector3 low(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT);
    btVector3 high = -low;
    bool inside = false;
    bool finite = true;
    const int count = VisitCorners(shape, [&](const btVector3& local) {
        const btVector3 p = toBox(local);
        // A corner that is not-a-number fails these comparisons and never counts as inside.
        // Returning inside ends the visit at the first corner that is.
        inside = std::fabs(p.x()) < inner.x() && std::fabs(p.y()) < inner.y() && std::fabs(p.z()) < inner.z();
        finite = finite && std::isfinite(p.x() + p.y() + p.z());
        low.setMin(p);
        high.setMax(p);
        return inside;
    });
    // This must come before the bounds are used, since an early stop leaves low and high covering
    // only the corners seen so far.
    if (inside) {
        return AgainstBox::Overlapping;
    }
    if (count == 0 || !finite) {
        return AgainstBox::Unknown;
    }
    for (int axis = 0; axis < 3; ++axis) {
        // A gap along one axis is enough: with outer.x 1, corners spanning 1.2 to 2 in x are apart
        // whatever their y and z.
        if (low[axis] > outer[axis] || high[axis] < -outer[axis]) {
            return AgainstBox::Apart;
        }
    }
    return AgainstBox::Unknown;
}

AgainstBox PlaceBoxAgainstFaces(const btCollisionShape& shape, const btTransform& toBox,
                                const btVector3& core, btScalar boxMargin, btScalar slack) {
    FacePlanes faces;
    FacePlanesOf(shape, toBox, faces);
    const btScalar limit = shape.getMargin() + slack;
    const btVector3 full = core + btVector3(boxMargin, boxMargin, boxMargin);
    auto corner = [](const btVector3& half, int i) {
        return btVector3((i & 1) != 0 ? half.x() : -half.x(), (i & 2) != 0 ? half.y() : -half.y(),
                         (i & 4) != 0 ? half.z() : -half.z());
    };
    for (int f = 0; f < faces.count; ++f) {
        // The box is convex, so if all eight corners, margin included, lie beyond one face, the
        // whole box does. With offset 1 and limit 0.05, each corner's dot product must exceed
        // 1.05.
        bool beyond = true;
        for (int i = 0; i < 8 && beyond; ++i) {
            beyond = faces.normals[f].dot(corner(full, i)) - faces.offsets[f] > limit;
        }
        if (beyond) {
            return AgainstBox::Apart;
        }
    }
    // Without faces, behind would stay true and any box would count as overlapping, hence the
    // check on count. Here the corners are the core's, without the box margin, and one that lies
    // behind every face by more than limit is enough.
    for (int i = 0; i < 8 && faces.count > 0; ++i) {
        const btVector3 p = corner(core, i);
        bool behind = true;
        for (int f = 0; f < faces.count && behind; ++f) {
            behind = faces.normals[f].dot(p) - faces.offsets[f] < -limit;
        }
        if (behind) {
            return AgainstBox::Overlapping;
        }
    }
    return AgainstBox::Unknown;
}

AgainstBox PlaceSphereAgainstBox(const btVector3& centre, btScalar radius, const btVector3& core,
                                 btScalar margin, btScalar slack) {
    btVector3 outside(0, 0, 0);
    for (int axis = 0; axis < 3; ++axis) {
        // How far the centre lies outside the core on this axis, or 0 within it. Centre (4, 5, 0)
        // and core (1, 1, 1) give (3, 4, 0), a distance of 5. The difference must stay the first
        // argument: std::max then passes not-a-number on instead of replacing it with 0, and both
        // comparisons below fail.
        outside[axis] = std::max(std::fabs(centre[axis]) - core[axis], btScalar(0));
    }
    // Written as comparisons that fail for not-a-number.
    const btScalar distance = outside.length();
    if (distance < radius + margin - slack) {
        return AgainstBox::Overlapping;
    }
    if (distance > radius + margin + slack) {
        return AgainstBox::Apart;
    }
    return AgainstBox::Unknown;
}

} // namespace tw::detail
