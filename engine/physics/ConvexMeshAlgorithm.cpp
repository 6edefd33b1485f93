#include "engine/physics/detail/ConvexMeshAlgorithm.h"

#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btConvexConcaveCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <LinearMath/btPoolAllocator.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <new>
#include <optional>
#include <vector>

namespace tw::detail {

namespace {

// Room for rounding, in the cull's own sums and in GJK's: shapes this much nearer than the reach
// are still handed on. Coordinates of a few hundred units round at about 1e-5.
constexpr btScalar RoundingSlack = 1e-3f;

// A triangle as the mesh's tree reports it.
struct FoundTriangle {
    std::array<btVector3, 3> points;
    int part = 0;
    int index = 0;
    EdgePairHint hint; // kept with the pair's triangles from step to step
};

// Collects the triangles that a mesh reports.
class TriangleList final : public btTriangleCallback, public std::vector<FoundTriangle> {
public:
    void processTriangle(btVector3* triangle, int partId, int triangleIndex) override {
        push_back({{triangle[0], triangle[1], triangle[2]}, partId, triangleIndex});
    }
};

// One list for every pair in turn, so that it keeps its room.
TriangleList& FoundTriangles() {
    thread_local TriangleList list;
    return list;
}

// How often a kept triangle that no plane along an edge pair showed beyond reach is tried that
// way again, in steps.
constexpr int EdgePairRetrySteps = 8;

// How far beyond the shape's box a pair's kept triangles reach: a shape at rest or moving a little
// each step finds its triangles in the kept list for many steps before the tree is asked again.
constexpr btScalar KeptReach = 0.02f;

bool Finite(const btVector3& v) {
    return std::isfinite(v.x() + v.y() + v.z());
}

// The triangles of a mesh within a box, in the tree's order, for a pair that lasts from step to
// step. Any triangle that meets a box inside it meets this box too, so the kept list, in the same
// order, holds every triangle that the tree would report for the smaller box; those that do not
// meet the smaller box are the ones Bullet's triangle test drops first thing.
struct KeptTriangles {
    const btCollisionObject* object = nullptr;
    const btCollisionShape* shape = nullptr;
    int revision = -1;
    btVector3 low{0, 0, 0}, high{0, 0, 0};
    TriangleList triangles;

    bool Hold(const btCollisionObject& meshObject, const btCollisionShape& meshShape, const btVector3& min,
              const btVector3& max) const {
        return object == &meshObject && shape == &meshShape &&
               revision == meshObject.getUpdateRevisionInternal() && low.x() <= min.x() &&
               low.y() <= min.y() && low.z() <= min.z() && max.x() <= high.x() && max.y() <= high.y() &&
               max.z() <= high.z();
    }
};

// Convex against a triangle mesh through Bullet's triangle callback, with the cull in front of
// it. It makes its manifold where and when Bullet's does, so manifolds keep their order.
ATTRIBUTE_ALIGNED16(class) ConvexMeshAlgorithm final : public btActivatingCollisionAlgorithm {
public:
    BT_DECLARE_ALIGNED_ALLOCATOR();

    // keep: whether the pair lasts from step to step, so that keeping its triangles pays.
    ConvexMeshAlgorithm(const btCollisionAlgorithmConstructionInfo& ci, const btCollisionObjectWrapper* body0,
                        const btCollisionObjectWrapper* body1, bool swapped, bool keep)
        : btActivatingCollisionAlgorithm(ci, body0, body1),
          triangles_(ci.m_dispatcher1, body0, body1, swapped), swapped_(swapped), keep_(keep) {}

    void processCollision(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                          const btDispatcherInfo& info, btManifoldResult* result) override {
        const btCollisionObjectWrapper* convexWrap = swapped_ ? body1 : body0;
        const btCollisionObjectWrapper* meshWrap = swapped_ ? body0 : body1;
        const auto& mesh = static_cast<const btConcaveShape&>(*meshWrap->getCollisionShape());
        const auto& convex = static_cast<const btConvexShape&>(*convexWrap->getCollisionShape());
        const btScalar triangleMargin = mesh.getMargin();
        result->setPersistentManifold(triangles_.m_manifoldPtr);
        triangles_.setTimeStepAndCounters(triangleMargin, info, convexWrap, meshWrap, result);
        triangles_.m_manifoldPtr->setBodies(convexWrap->getCollisionObject(), meshWrap->getCollisionObject());

        // GJK keeps a contact only where the cores, the shapes without their margins, lie nearer
        // than twice both margins and the manifold's breaking distance: it measures the cores' gap,
        // takes the margins off once, and compares with the margins and that distance again.
        const btScalar reach = 2.0f * (convex.getMargin() + triangleMargin) +
                               triangles_.m_manifoldPtr->getContactBreakingThreshold() +
                               result->m_closestPointDistanceThreshold + RoundingSlack;
        // The triangles in Bullet's box, in the tree's order. Those whose own bounds miss the box
        // are dropped here as Bullet's triangle test would drop them; the shape's corners are found
        // only where any triangle is left.
        const btVector3& boxMin = triangles_.getAabbMin();
        const btVector3& boxMax = triangles_.getAabbMax();
        std::vector<FoundTriangle>& found = Candidates(mesh, *meshWrap->getCollisionObject(), boxMin, boxMax);
        // A triangle that no edge pair showed beyond reach is tried that way again every few steps.
        const bool retry = info.m_stepCount % EdgePairRetrySteps == 0;
        std::optional<btTransform> toMesh;
        std::array<btVector3, MaxCorners> points;
        ConvexCorners corners;
        FacePlanes faces;
        EdgeDirections edges;
        for (FoundTriangle& t : found) {
            if (!TestTriangleAgainstAabb2(t.points.data(), boxMin, boxMax)) {
                continue;
            }
            if (!toMesh) {
                toMesh = meshWrap->getWorldTransform().inverse() * convexWrap->getWorldTransform();
                corners = CornersOf(convex, *toMesh, points);
                FacePlanesOf(convex, *toMesh, faces);
                EdgeDirectionsOf(convex, *toMesh, edges);
            }
            if (corners.count == 0 ||
                !TriangleBeyond(t.points.data(), corners, faces, edges, reach, t.hint, retry)) {
                TestTriangle(t, convexWrap, meshWrap, info, result, triangleMargin);
            }
        }

        result->refreshContactPoints();
        triangles_.clearWrapperData();
    }

    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override {
        return 1.0f; // never asked: the world steps discretely
    }

    void getAllContactManifolds(btManifoldArray & manifolds) override {
        if (triangles_.m_manifoldPtr != nullptr) {
            manifolds.push_back(triangles_.m_manifoldPtr);
        }
    }

private:
    // Bullet's own triangle test, as its triangle callback runs it, but for the callback's first
    // check: the shape's support points along the triangle's normal either way, which end the test
    // where the shape lies beyond the manifold's breaking distance on one side of the triangle's
    // plane. GJK then finds the two that far apart too, and the manifold takes no point farther
    // than that distance, so the check changes nothing but the time the test takes.
    void TestTriangle(const FoundTriangle& t, const btCollisionObjectWrapper* convexWrap,
                      const btCollisionObjectWrapper* meshWrap, const btDispatcherInfo& info,
                      btManifoldResult* result, btScalar triangleMargin) {
        btTriangleShape shape(t.points[0], t.points[1], t.points[2]);
        shape.setMargin(triangleMargin);
        btCollisionObjectWrapper triangleWrap(meshWrap, &shape, meshWrap->getCollisionObject(),
                                              meshWrap->getWorldTransform(), t.part, t.index);
        btCollisionAlgorithm* algorithm =
            result->m_closestPointDistanceThreshold > 0
                ? m_dispatcher->findAlgorithm(convexWrap, &triangleWrap, nullptr, BT_CLOSEST_POINT_ALGORITHMS)
                : m_dispatcher->findAlgorithm(convexWrap, &triangleWrap, triangles_.m_manifoldPtr,
                                              BT_CONTACT_POINT_ALGORITHMS);
        // The result names the triangle in place of the mesh while the test runs.
        const bool meshFirst = result->getBody0Internal() == meshWrap->getCollisionObject();
        const btCollisionObjectWrapper* meshSide =
            meshFirst ? result->getBody0Wrap() : result->getBody1Wrap();
        if (meshFirst) {
            result->setBody0Wrap(&triangleWrap);
            result->setShapeIdentifiersA(t.part, t.index);
        } else {
            result->setBody1Wrap(&triangleWrap);
            result->setShapeIdentifiersB(t.part, t.index);
        }
        algorithm->processCollision(convexWrap, &triangleWrap, info, result);
        if (meshFirst) {
            result->setBody0Wrap(meshSide);
        } else {
            result->setBody1Wrap(meshSide);
        }
        algorithm->~btCollisionAlgorithm();
        m_dispatcher->freeCollisionAlgorithm(algorithm);
    }

    // The mesh's triangles that may meet the box: from the pair's kept list where it holds the box,
    // else from the tree.
    std::vector<FoundTriangle>& Candidates(const btConcaveShape& mesh, const btCollisionObject& meshObject,
                                           const btVector3& min, const btVector3& max) {
        if (!keep_ || !Finite(min) || !Finite(max)) {
            TriangleList& found = FoundTriangles();
            found.clear();
            mesh.processAllTriangles(&found, min, max);
            return found;
        }
        if (!kept_) {
            kept_ = std::make_unique<KeptTriangles>();
        }
        KeptTriangles& kept = *kept_;
        if (!kept.Hold(meshObject, mesh, min, max)) {
            const btVector3 grow(KeptReach, KeptReach, KeptReach);
            kept.object = &meshObject;
            kept.shape = &mesh;
            kept.revision = meshObject.getUpdateRevisionInternal();
            kept.low = min - grow;
            kept.high = max + grow;
            kept.triangles.clear();
            mesh.processAllTriangles(&kept.triangles, kept.low, kept.high);
        }
        return kept.triangles;
    }

    btConvexTriangleCallback triangles_;
    bool swapped_;
    bool keep_;
    std::unique_ptr<KeptTriangles> kept_; // made on the first step, so that the algorithm fits the pool
};

struct ConvexMeshCreate final : public btCollisionAlgorithmCreateFunc {
    ConvexMeshCreate(bool swapped, bool keep) : keep(keep) { m_swapped = swapped; }

    btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& ci,
                                                   const btCollisionObjectWrapper* body0,
                                                   const btCollisionObjectWrapper* body1) override {
        // From the dispatcher's pool where it fits, as Bullet's own algorithms; the dispatcher
        // frees either kind.
        void* memory = sizeof(ConvexMeshAlgorithm) <= static_cast<std::size_t>(poolElementSize)
                           ? ci.m_dispatcher1->allocateCollisionAlgorithm(sizeof(ConvexMeshAlgorithm))
                           : btAlignedAlloc(sizeof(ConvexMeshAlgorithm), 16);
        return new (memory) ConvexMeshAlgorithm(ci, body0, body1, m_swapped, keep);
    }
    bool keep;
    int poolElementSize = 0;
};

} // namespace

namespace {

// Planes square to the axes: all three points beyond the corners' bounds on one side. Written as
// comparisons that fail for not-a-number, so such a triangle goes on to Bullet.
bool BeyondOnAnAxis(const btVector3* triangle, const ConvexCorners& corners, btScalar reach) {
    for (int axis = 0; axis < 3; ++axis) {
        const btScalar below = corners.low[axis] - reach;
        const btScalar above = corners.high[axis] + reach;
        if ((triangle[0][axis] < below && triangle[1][axis] < below && triangle[2][axis] < below) ||
            (triangle[0][axis] > above && triangle[1][axis] > above && triangle[2][axis] > above)) {
            return true;
        }
    }
    return false;
}

// The triangle's own plane, with the distances left unnormalised: all corners beyond it on one side.
bool BeyondTrianglePlane(const btVector3* triangle, const ConvexCorners& corners, btScalar reach) {
    const btVector3 normal = (triangle[1] - triangle[0]).cross(triangle[2] - triangle[0]);
    const btScalar length = normal.length();
    if (!(length > 0.0f)) {
        return false;
    }
    const btScalar limit = reach * length;
    bool allFront = true;
    bool allBack = true;
    for (int i = 0; i < corners.count && (allFront || allBack); ++i) {
        const btScalar d = normal.dot(corners.points[i] - triangle[0]);
        allFront = allFront && d > limit;
        allBack = allBack && d < -limit;
    }
    return allFront || allBack;
}

// The shape's own faces: the whole triangle in front of one of them.
bool BeyondAFace(const btVector3* triangle, const FacePlanes& faces, btScalar reach) {
    for (int i = 0; i < faces.count; ++i) {
        const btScalar limit = faces.offsets[i] + reach;
        if (faces.normals[i].dot(triangle[0]) > limit && faces.normals[i].dot(triangle[1]) > limit &&
            faces.normals[i].dot(triangle[2]) > limit) {
            return true;
        }
    }
    return false;
}

// Planes along an edge of the shape and an edge of the triangle: the triangle's and the corners'
// spans across such a plane, with the distances left unnormalised, lie apart by more than reach.
// Each span stops being measured as soon as it overlaps the other's. Returns the plane's number,
// trying the given one first, or -1 where none shows it.
int SeparatingEdgePair(const btVector3* triangle, const ConvexCorners& corners, const EdgeDirections& edges,
                       btScalar reach, int first) {
    const std::array<btVector3, 3> sides = {triangle[1] - triangle[0], triangle[2] - triangle[1],
                                            triangle[0] - triangle[2]};
    auto apart = [&](int pair) {
        const btVector3 axis = edges.directions[pair / 3].cross(sides[pair % 3]);
        const btScalar length = axis.length();
        if (!(length > 1e-6f)) {
            return false;
        }
        const btScalar limit = reach * length;
        const btScalar t0 = axis.dot(triangle[0]);
        const btScalar t1 = axis.dot(triangle[1]);
        const btScalar t2 = axis.dot(triangle[2]);
        if (!std::isfinite(t0 + t1 + t2)) {
            return false;
        }
        const btScalar low = std::min({t0, t1, t2}) - limit;
        const btScalar high = std::max({t0, t1, t2}) + limit;
        // All corners above the triangle's span, or all below it.
        bool allAbove = true;
        bool allBelow = true;
        for (int i = 0; i < corners.count && (allAbove || allBelow); ++i) {
            const btScalar d = axis.dot(corners.points[i]);
            allAbove = allAbove && d > high;
            allBelow = allBelow && d < low;
        }
        return allAbove || allBelow;
    };
    const int pairs = 3 * edges.count;
    if (first >= 0 && first < pairs && apart(first)) {
        return first;
    }
    for (int pair = 0; pair < pairs; ++pair) {
        if (pair != first && apart(pair)) {
            return pair;
        }
    }
    return -1;
}

} // namespace

bool TriangleBeyond(const btVector3* triangle, const ConvexCorners& corners, const FacePlanes& faces,
                    const EdgeDirections& edges, btScalar reach, EdgePairHint& hint, bool retry) {
    if (BeyondOnAnAxis(triangle, corners, reach) || BeyondTrianglePlane(triangle, corners, reach) ||
        BeyondAFace(triangle, faces, reach)) {
        return true;
    }
    if (hint.pair == EdgePairHint::None && !retry) {
        return false;
    }
    hint.pair = SeparatingEdgePair(triangle, corners, edges, reach, hint.pair);
    return hint.pair != EdgePairHint::None;
}

void UseConvexMeshAlgorithm(btCollisionDispatcher& dispatcher, btCollisionConfiguration& configuration) {
    // Contact pairs last from step to step and keep their triangles; the closest points that
    // triggers' overlaps are found with are asked once.
    static ConvexMeshCreate convexFirst(false, true);
    static ConvexMeshCreate meshFirst(true, true);
    static ConvexMeshCreate convexFirstOnce(false, false);
    static ConvexMeshCreate meshFirstOnce(true, false);
    const int elementSize = configuration.getCollisionAlgorithmPool()->getElementSize();
    for (ConvexMeshCreate* create : {&convexFirst, &meshFirst, &convexFirstOnce, &meshFirstOnce}) {
        create->poolElementSize = elementSize;
    }
    for (const int convex : {BOX_SHAPE_PROXYTYPE, CONVEX_HULL_SHAPE_PROXYTYPE}) {
        dispatcher.registerCollisionCreateFunc(convex, TRIANGLE_MESH_SHAPE_PROXYTYPE, &convexFirst);
        dispatcher.registerCollisionCreateFunc(TRIANGLE_MESH_SHAPE_PROXYTYPE, convex, &meshFirst);
        dispatcher.registerClosestPointsCreateFunc(convex, TRIANGLE_MESH_SHAPE_PROXYTYPE, &convexFirstOnce);
        dispatcher.registerClosestPointsCreateFunc(TRIANGLE_MESH_SHAPE_PROXYTYPE, convex, &meshFirstOnce);
    }
}

} // namespace tw::detail
