#include "engine/physics/detail/ConvexMeshAlgorithm.h"

#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btConvexConcaveCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <LinearMath/btPoolAllocator.h>

#include <algorithm>
#include <array>
#include <new>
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

// Convex against a triangle mesh through Bullet's triangle callback, with the cull in front of
// it. It makes its manifold where and when Bullet's does, so manifolds keep their order.
ATTRIBUTE_ALIGNED16(class) ConvexMeshAlgorithm final : public btActivatingCollisionAlgorithm {
public:
    BT_DECLARE_ALIGNED_ALLOCATOR();

    ConvexMeshAlgorithm(const btCollisionAlgorithmConstructionInfo& ci, const btCollisionObjectWrapper* body0,
                        const btCollisionObjectWrapper* body1, bool swapped)
        : btActivatingCollisionAlgorithm(ci, body0, body1),
          triangles_(ci.m_dispatcher1, body0, body1, swapped), swapped_(swapped) {}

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
        // The triangles in Bullet's box, in the tree's order; the shape's corners are found only
        // where there are any.
        TriangleList& found = FoundTriangles();
        found.clear();
        mesh.processAllTriangles(&found, triangles_.getAabbMin(), triangles_.getAabbMax());
        if (!found.empty()) {
            const btTransform toMesh =
                meshWrap->getWorldTransform().inverse() * convexWrap->getWorldTransform();
            std::array<btVector3, MaxCorners> points;
            const ConvexCorners corners = CornersOf(convex, toMesh, points);
            FacePlanes faces;
            FacePlanesOf(convex, toMesh, faces);
            for (FoundTriangle& t : found) {
                if (corners.count == 0 || !TriangleBeyond(t.points.data(), corners, faces, reach)) {
                    triangles_.processTriangle(t.points.data(), t.part, t.index);
                }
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
    btConvexTriangleCallback triangles_;
    bool swapped_;
};

template <bool Swapped> struct ConvexMeshCreate final : public btCollisionAlgorithmCreateFunc {
    btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& ci,
                                                   const btCollisionObjectWrapper* body0,
                                                   const btCollisionObjectWrapper* body1) override {
        // From the dispatcher's pool where it fits, as Bullet's own algorithms; the dispatcher
        // frees either kind.
        void* memory = sizeof(ConvexMeshAlgorithm) <= static_cast<std::size_t>(poolElementSize)
                           ? ci.m_dispatcher1->allocateCollisionAlgorithm(sizeof(ConvexMeshAlgorithm))
                           : btAlignedAlloc(sizeof(ConvexMeshAlgorithm), 16);
        return new (memory) ConvexMeshAlgorithm(ci, body0, body1, Swapped);
    }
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

} // namespace

bool TriangleBeyond(const btVector3* triangle, const ConvexCorners& corners, const FacePlanes& faces,
                    btScalar reach) {
    return BeyondOnAnAxis(triangle, corners, reach) || BeyondTrianglePlane(triangle, corners, reach) ||
           BeyondAFace(triangle, faces, reach);
}

void UseConvexMeshAlgorithm(btCollisionDispatcher& dispatcher, btCollisionConfiguration& configuration) {
    static ConvexMeshCreate<false> convexFirst;
    static ConvexMeshCreate<true> meshFirst;
    const int elementSize = configuration.getCollisionAlgorithmPool()->getElementSize();
    convexFirst.poolElementSize = elementSize;
    meshFirst.poolElementSize = elementSize;
    meshFirst.m_swapped = true;
    for (const int convex : {BOX_SHAPE_PROXYTYPE, CONVEX_HULL_SHAPE_PROXYTYPE}) {
        // Contacts, and the closest points that triggers' overlaps are found with.
        dispatcher.registerCollisionCreateFunc(convex, TRIANGLE_MESH_SHAPE_PROXYTYPE, &convexFirst);
        dispatcher.registerCollisionCreateFunc(TRIANGLE_MESH_SHAPE_PROXYTYPE, convex, &meshFirst);
        dispatcher.registerClosestPointsCreateFunc(convex, TRIANGLE_MESH_SHAPE_PROXYTYPE, &convexFirst);
        dispatcher.registerClosestPointsCreateFunc(TRIANGLE_MESH_SHAPE_PROXYTYPE, convex, &meshFirst);
    }
}

} // namespace tw::detail
