#include "engine/physics/detail/ConvexCorners.h"

#include <cmath>

namespace tw::detail {

namespace {

bool Finite(const btVector3& v) {
    return std::isfinite(v.x()) && std::isfinite(v.y()) && std::isfinite(v.z());
}

} // namespace

ConvexCorners CornersOf(const btCollisionShape& shape, const btTransform& toFrame,
                        std::array<btVector3, MaxCorners>& storage) {
    ConvexCorners corners;
    corners.points = storage.data();
    if (shape.getShapeType() == BOX_SHAPE_PROXYTYPE) {
        const btVector3 half = static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin();
        for (int i = 0; i < 8; ++i) {
            storage[i] =
                toFrame(btVector3((i & 1) != 0 ? half.x() : -half.x(), (i & 2) != 0 ? half.y() : -half.y(),
                                  (i & 4) != 0 ? half.z() : -half.z()));
        }
        corners.count = 8;
    } else if (shape.getShapeType() == CONVEX_HULL_SHAPE_PROXYTYPE) {
        const auto& hull = static_cast<const btConvexHullShape&>(shape);
        if (hull.getNumPoints() > MaxCorners) {
            return {};
        }
        for (int i = 0; i < hull.getNumPoints(); ++i) {
            storage[i] = toFrame(hull.getScaledPoint(i));
        }
        corners.count = hull.getNumPoints();
    }
    if (corners.count == 0) {
        return {};
    }
    corners.low = storage[0];
    corners.high = storage[0];
    for (int i = 0; i < corners.count; ++i) {
        if (!Finite(storage[i])) {
            return {};
        }
        corners.low.setMin(storage[i]);
        corners.high.setMax(storage[i]);
    }
    return corners;
}

bool CornerInsideBox(const ConvexCorners& corners, const btVector3& halfExtents, btScalar slack) {
    const btVector3 limit = halfExtents - btVector3(slack, slack, slack);
    for (int i = 0; i < corners.count; ++i) {
        const btVector3& p = corners.points[i];
        if (std::fabs(p.x()) < limit.x() && std::fabs(p.y()) < limit.y() && std::fabs(p.z()) < limit.z()) {
            return true;
        }
    }
    return false;
}

} // namespace tw::detail
