/*
 * Finds where a sphere meets or nearly meets a collider, then thins the finds to those that
 * matter. CollectSphereCandidates takes the centre into the collider's frame, where a function for
 * each kind of shape looks for the nearest surface, and AddLocal or AddInside takes the result
 * back to the world. Candidates are only appended, so several colliders can share one list before
 * FilterSphereCandidates sorts it. A candidate's distance is the gap between the two surfaces,
 * negative where they overlap.
 */
#include "engine/physics/detail/SphereContacts.h"

#include <algorithm>
#include <cmath>

namespace tw::detail {

btVector3 ClosestPointOnTriangle(const btVector3& p, const btVector3& a, const btVector3& b,
                                 const btVector3& c) {
    // Voronoi regions of the corners, then of the edges, then the face.
    const btVector3 ab = b - a;
    const btVector3 ac = c - a;
    const btVector3 ap = p - a;
    const btScalar d1 = ab.dot(ap);
    const btScalar d2 = ac.dot(ap);
    // d1 and d2 measure p along the two sides from a; when neither is positive, nothing on the
    // triangle is nearer than a. The tests at b and c work the same way.
    if (d1 <= 0 && d2 <= 0) {
        return a;
    }
    const btVector3 bp = p - b;
    const btScalar d3 = ab.dot(bp);
    const btScalar d4 = ac.dot(bp);
    if (d3 >= 0 && d4 <= d3) {
        return b;
    }
    const btScalar vc = d1 * d4 - d3 * d2;
    // p lies outside side ab and between its ends. For a = (0, 0, 0), b = (2, 0, 0), c = (0, 2, 0)
    // and p = (1, -1, 0), d1 is 2, d3 is -2 and vc is -8, so the point lies 2 / 4 of the way
    // along, at (1, 0, 0).
    if (vc <= 0 && d1 >= 0 && d3 <= 0) {
        return a + ab * (d1 / (d1 - d3));
    }
    const btVector3 cp = p - c;
    const btScalar d5 = ab.dot(cp);
    const btScalar d6 = ac.dot(cp);
    if (d6 >= 0 && d5 <= d6) {
        return c;
    }
    const btScalar vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) {
        return a + ac * (d2 / (d2 - d6));
    }
    const btScalar va = d3 * d6 - d5 * d4;
    // The differences are p's measures along bc from b and along cb from c, got without another
    // dot product.
    if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0) {
        return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    }
    // What remains projects onto the face, with va, vb and vc as the weights of a, b and c. In the
    // same triangle p = (0.5, 0.5, 1) gives 8, 4 and 4, hence (0.5, 0.5, 0).
    const btScalar denom = 1 / (va + vb + vc);
    return a + ab * (vb * denom) + ac * (vc * denom);
}

namespace {

// Appends the contact of a point nearest to the centre, all in the collider's frame. fallback is
// the normal to use when the centre lies on the surface.
void AddLocal(const btVector3& centre, float radius, float maxDistance, const btVector3& nearest,
              const btVector3& fallback, const ColliderRecord& other, const btTransform& world, int feature,
              std::vector<SphereCandidate>& out) {
    btVector3 normal = centre - nearest;
    const btScalar length = normal.length();
    // With radius 0.5 and maxDistance 0.1, a centre 0.55 from the surface is kept at distance 0.05
    // and one 0.7 away is dropped.
    if (length - radius > maxDistance) {
        return;
    }
    normal = length > 1e-7f ? normal / length : fallback;
    SphereCandidate candidate;
    // The point is rotated and moved, the normal only rotated. The distance is used as measured in
    // the local frame, so world must not scale.
    candidate.point = world(nearest);
    candidate.normal = world.getBasis() * normal;
    candidate.distance = length - radius;
    // The candidate only points to the record, which must stay alive until filtering has read its
    // id.
    candidate.other = const_cast<ColliderRecord*>(&other);
    candidate.feature = feature;
    out.push_back(candidate);
}

// A contact from inside a convex shape: out through the face of the given outward normal.
void AddInside(const btVector3& centre, float radius, const btVector3& normal, btScalar depth,
               const ColliderRecord& other, const btTransform& world, int feature,
               std::vector<SphereCandidate>& out) {
    SphereCandidate candidate;
    candidate.point = world(centre + normal * depth);
    candidate.normal = world.getBasis() * normal;
    // The sphere must travel the depth to bring its centre to the surface, then its radius to
    // clear it: depth 0.2 and radius 0.5 give -0.7. Being negative, it needs no check against
    // maxDistance.
    candidate.distance = -depth - radius;
    candidate.other = const_cast<ColliderRecord*>(&other);
    candidate.feature = feature;
    out.push_back(candidate);
}

void BoxContact(const btVector3& centre, float radius, float maxDistance, const ColliderRecord& other,
                const btTransform& world, std::vector<SphereCandidate>& out) {
    const btVector3& h = other.shape.halfExtents;
    const btVector3 clamped(std::clamp(centre.x(), -h.x(), h.x()), std::clamp(centre.y(), -h.y(), h.y()),
                            std::clamp(centre.z(), -h.z(), h.z()));
    // Clamping leaves the centre unchanged only inside the box or on its surface, where there is
    // no offset to take a normal from.
    if (clamped != centre) {
        AddLocal(centre, radius, maxDistance, clamped, btVector3(0, 1, 0), other, world, 0, out);
        return;
    }
    // Inside: leave through the nearest face.
    int axis = 0;
    // For half extents (1, 2, 3) and a centre at (0.5, -1.8, 0) the depths are 0.5, 0.2 and 3, so
    // the way out is 0.2 along -y. Equal depths keep the earlier axis, and a coordinate of 0
    // leaves on the positive side.
    btScalar depth = h.x() - std::fabs(centre.x());
    for (int i = 1; i < 3; ++i) {
        const btScalar d = h[i] - std::fabs(centre[i]);
        if (d < depth) {
            depth = d;
            axis = i;
        }
    }
    btVector3 normal(0, 0, 0);
    normal[axis] = centre[axis] < 0 ? -1.0f : 1.0f;
    AddInside(centre, radius, normal, depth, other, world, 0, out);
}

void CapsuleContact(const btVector3& centre, float radius, float maxDistance, const ColliderRecord& other,
                    const btTransform& world, std::vector<SphereCandidate>& out) {
    // The nearest point of the capsule's inner segment reduces the rest to a sphere test about it.
    // With axis 1, halfHeight 1 and radius 0.5, a centre at (0, 3, 0) has onAxis (0, 1, 0) and
    // nearest (0, 1.5, 0).
    btVector3 onAxis(0, 0, 0);
    onAxis[other.shape.axis] =
        std::clamp(centre[other.shape.axis], -other.shape.halfHeight, other.shape.halfHeight);
    const btVector3 away = centre - onAxis;
    const btScalar length = away.length();
    btVector3 normal = length > 1e-7f ? away / length : btVector3(0, 1, 0);
    const btVector3 nearest = onAxis + normal * other.shape.radius;
    if (length < other.shape.radius) {
        AddInside(centre, radius, normal, other.shape.radius - length, other, world, 0, out);
        return;
    }
    AddLocal(centre, radius, maxDistance, nearest, normal, other, world, 0, out);
}

void SphereContact(const btVector3& centre, float radius, float maxDistance, const ColliderRecord& other,
                   const btTransform& world, std::vector<SphereCandidate>& out) {
    const btScalar length = centre.length();
    // Concentric spheres have no direction between them, so up is taken.
    const btVector3 normal = length > 1e-7f ? centre / length : btVector3(0, 1, 0);
    if (length < other.shape.radius) {
        AddInside(centre, radius, normal, other.shape.radius - length, other, world, 0, out);
        return;
    }
    AddLocal(centre, radius, maxDistance, normal * other.shape.radius, normal, other, world, 0, out);
}

void HullContact(const btVector3& centre, float radius, float maxDistance, const ColliderRecord& other,
                 const btTransform& world, std::vector<SphereCandidate>& out) {
    const auto& hull = other.shape.hull;
    int deepest = 0;
    btScalar height = -BT_LARGE_FLOAT;
    // Finds the face plane the centre is farthest in front of, or least behind. If even that
    // height is not positive the centre is inside, and this face is the shortest way out: heights
    // of -0.2 and -0.5 choose the first, with depth 0.2.
    for (std::size_t i = 0; i < hull.size(); ++i) {
        const btScalar h = hull[i].normal.dot(centre - hull[i].a);
        if (h > height) {
            height = h;
            deepest = static_cast<int>(i);
        }
    }
    if (height <= 0) {
        AddInside(centre, radius, hull[deepest].normal, -height, other, world, deepest, out);
        return;
    }
    // Outside a convex shape its nearest triangle point is its nearest point.
    int best = 0;
    btVector3 nearest(0, 0, 0);
    btScalar bestDistance = BT_LARGE_FLOAT;
    for (std::size_t i = 0; i < hull.size(); ++i) {
        const btVector3 p = ClosestPointOnTriangle(centre, hull[i].a, hull[i].b, hull[i].c);
        const btScalar d = (centre - p).length2();
        // The strict comparison keeps the lowest triangle index when the nearest point lies on a
        // shared edge or corner, so the feature does not waver.
        if (d < bestDistance) {
            bestDistance = d;
            nearest = p;
            best = static_cast<int>(i);
        }
    }
    AddLocal(centre, radius, maxDistance, nearest, hull[best].normal, other, world, best, out);
}

// Receives the triangles that Bullet's mesh query reports and makes each a candidate of its own.
// It holds references to the record, transform and list, so it must not outlive the call that made
// it.
class TriangleCollector final : public btTriangleCallback {
public:
    TriangleCollector(const btVector3& centre, float radius, float maxDistance, const ColliderRecord& other,
                      const btTransform& world, std::vector<SphereCandidate>& out)
        : centre_(centre), radius_(radius), maxDistance_(maxDistance), other_(other), world_(world),
          out_(out) {}

    void processTriangle(btVector3* triangle, int /*partId*/, int triangleIndex) override {
        const btVector3 nearest = ClosestPointOnTriangle(centre_, triangle[0], triangle[1], triangle[2]);
        btVector3 face = (triangle[1] - triangle[0]).cross(triangle[2] - triangle[0]);
        const btScalar area = face.length();
        face = area > 0 ? face / area : btVector3(0, 1, 0);
        // Triangles are two-sided: the normal is turned to the side the centre is on. AddLocal
        // needs it only when the centre lies on the triangle itself.
        if (face.dot(centre_ - nearest) < 0) {
            face = -face;
        }
        AddLocal(centre_, radius_, maxDistance_, nearest, face, other_, world_, triangleIndex, out_);
    }

private:
    btVector3 centre_;
    float radius_;
    float maxDistance_;
    const ColliderRecord& other_;
    const btTransform& world_;
    std::vector<SphereCandidate>& out_;
};

} // namespace

void CollectSphereCandidates(const btVector3& centre, float radius, float maxDistance,
                             const ColliderRecord& other, const btTransform& otherWorld,
                             std::vector<SphereCandidate>& out) {
    const btVector3 local = otherWorld.invXform(centre);
    switch (other.shape.kind) {
    case BuiltShape::Kind::Empty:
        return;
    case BuiltShape::Kind::Box:
        BoxContact(local, radius, maxDistance, other, otherWorld, out);
        return;
    case BuiltShape::Kind::Sphere:
        SphereContact(local, radius, maxDistance, other, otherWorld, out);
        return;
    case BuiltShape::Kind::Capsule:
        CapsuleContact(local, radius, maxDistance, other, otherWorld, out);
        return;
    case BuiltShape::Kind::Hull:
        HullContact(local, radius, maxDistance, other, otherWorld, out);
        return;
    case BuiltShape::Kind::Mesh: {
        const btScalar reach = radius + maxDistance;
        const btVector3 extent(reach, reach, reach);
        // The query box is a cube about the sphere, so its corners can bring in triangles beyond
        // reach, which AddLocal then drops. The triangle's index becomes the candidate's feature.
        TriangleCollector collector(local, radius, maxDistance, other, otherWorld, out);
        static_cast<btConcaveShape*>(other.shape.shape.get())
            ->processAllTriangles(&collector, local - extent, local + extent);
        return;
    }
    }
}

void FilterSphereCandidates(std::vector<SphereCandidate>& candidates, std::vector<SphereCandidate>& kept) {
    // Deepest first, since a kept contact can hide only those after it. Ties go by collider id and
    // then feature, so the result does not hang on the order in which candidates were collected.
    std::sort(candidates.begin(), candidates.end(), [](const SphereCandidate& a, const SphereCandidate& b) {
        if (a.distance != b.distance) {
            return a.distance < b.distance;
        }
        if (a.other->id != b.other->id) {
            return a.other->id < b.other->id;
        }
        return a.feature < b.feature;
    });
    kept.clear();
    for (const SphereCandidate& candidate : candidates) {
        // A candidate is hidden when its point is not in front of a kept contact's plane by more
        // than SeamTolerance. With a kept floor contact at the origin and its normal up, a point
        // at (0.3, 0, 0) measures 0, while one on a wall at (0.5, 0.5, 0) measures 0.5 and stays
        // if that exceeds the tolerance.
        const bool hidden = std::any_of(kept.begin(), kept.end(), [&](const SphereCandidate& k) {
            return k.normal.dot(candidate.point - k.point) <= SeamTolerance;
        });
        if (!hidden) {
            kept.push_back(candidate);
        }
    }
}

} // namespace tw::detail
