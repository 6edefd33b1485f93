/*
 * Turns a collider description and a world scale into a Bullet shape, together with the plain
 * geometry that contact code reads beside it. BuildShape visits the description, reports the
 * centre apart from the shape and hands over to a Make function for its kind. The scale is worked
 * into sizes and points here, so the finished shape has none left to apply. Input that cannot form
 * a shape gives a result whose shape is null, which a caller has to check. BuiltFromMesh tells
 * whether an earlier triangle mesh result still matches a mesh and scale.
 */
#include "engine/physics/detail/ShapeBuilder.h"

#include "engine/physics/detail/MeshTree.h"

#include <LinearMath/btConvexHullComputer.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

namespace tw::detail {

namespace {

Vec3 Abs(Vec3 v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

BuiltShape MakeSphere(float radius) {
    BuiltShape built;
    built.kind = BuiltShape::Kind::Sphere;
    built.radius = radius;
    built.shape = std::make_unique<btSphereShape>(radius);
    return built;
}

BuiltShape MakeBox(const BoxShape& box, Vec3 scale) {
    BuiltShape built;
    built.kind = BuiltShape::Kind::Box;
    // A size of (2, 4, 6) at scale (1, -1, 0.5) gives half extents (1, 2, 1.5). Only the magnitude
    // counts, since mirroring a box about its own centre leaves it as it was.
    const Vec3 half = Abs(Vec3::Scale(box.size, scale)) * 0.5f;
    built.halfExtents = ToBt(half);
    auto shape = std::make_unique<btBoxShape>(built.halfExtents);
    // The margin lies inside the box's extents; keep it below the thinnest half extent.
    shape->setMargin(std::min({ConvexMargin, half.x, half.y, half.z}));
    built.shape = std::move(shape);
    return built;
}

// The scale along the axis stretches the height, and the larger of the two others the radius,
// because Bullet's capsules are round in cross-section. With direction 1, radius 0.5, height 2 and
// scale (1, 2, 3), the radius becomes 0.5 x 3 = 1.5 and the height 2 x 2 = 4, which leaves a
// cylinder of length 1 and a halfHeight of 0.5.
BuiltShape MakeCapsule(const CapsuleShape& capsule, Vec3 scale) {
    const Vec3 s = Abs(scale);
    const int axis = std::clamp(capsule.direction, 0, 2);
    const float along = s[axis];
    const float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
    const float radius = std::fabs(capsule.radius) * across;
    const float height = std::fabs(capsule.height) * along;
    // The height includes both caps, so at two radii or less no cylinder is left. The result is
    // then of kind Sphere, and readers must go by that kind, not by the description.
    if (height <= 2.0f * radius) {
        return MakeSphere(radius);
    }
    BuiltShape built;
    built.kind = BuiltShape::Kind::Capsule;
    built.radius = radius;
    built.halfHeight = 0.5f * height - radius;
    built.axis = axis;
    const float cylinder = height - 2.0f * radius;
    if (axis == 0) {
        built.shape = std::make_unique<btCapsuleShapeX>(radius, cylinder);
    } else if (axis == 2) {
        built.shape = std::make_unique<btCapsuleShapeZ>(radius, cylinder);
    } else {
        built.shape = std::make_unique<btCapsuleShape>(radius, cylinder);
    }
    return built;
}

// Whole triangles only: a trailing partial triangle is ignored.
std::size_t UsedIndices(const Mesh& mesh) {
    // Integer division drops the remainder: 8 indices give 6.
    return mesh.triangles().size() / 3 * 3;
}

// The bounds that Bullet's triangle mesh shape would find for itself, bit for bit: the least and
// greatest coordinate of the vertices of its triangles on each axis, widened by its margin, which
// is still the concave shapes' 0 while it is made. Bullet finds them with six passes over every
// triangle, about a tenth of the cost of a large mesh's shape.
void SetPremadeBounds(btTriangleIndexVertexArray& data, const std::vector<float>& vertices,
                      const std::vector<int>& indices) {
    constexpr btScalar Margin = 0.0f;
    btVector3 least(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT);
    btVector3 greatest(-BT_LARGE_FLOAT, -BT_LARGE_FLOAT, -BT_LARGE_FLOAT);
    for (const int index : indices) {
        const float* p = &vertices[static_cast<std::size_t>(index) * 3];
        for (int axis = 0; axis < 3; ++axis) {
            // Strict comparisons keep the first of equal coordinates (0 before -0), as Bullet does.
            if (p[axis] < least[axis]) {
                least[axis] = p[axis];
            }
            if (p[axis] > greatest[axis]) {
                greatest[axis] = p[axis];
            }
        }
    }
    // Adding a zero margin still has an effect: a greatest coordinate of -0 becomes 0, as the
    // bitwise match requires.
    for (int axis = 0; axis < 3; ++axis) {
        least[axis] = least[axis] - Margin;
        greatest[axis] = greatest[axis] + Margin;
    }
    data.setPremadeAabb(least, greatest);
}

BuiltShape MakeTriangleMesh(const Mesh& mesh, Vec3 scale) {
    BuiltShape built;
    const auto& triangles = mesh.triangles();
    if (triangles.size() < 3 || mesh.vertexCount() == 0) {
        return built;
    }
    // The mesh interface made below points into vertices and indices, so both must be filled
    // before it and must not grow after it. Moving the result keeps the vectors' buffers where
    // they are.
    built.vertices.reserve(mesh.vertexCount() * 3);
    for (Vec3 v : mesh.vertices()) {
        const Vec3 p = Vec3::Scale(v, scale);
        built.vertices.insert(built.vertices.end(), {p.x, p.y, p.z});
    }
    built.indices.assign(triangles.begin(),
                         triangles.begin() + static_cast<std::ptrdiff_t>(UsedIndices(mesh)));
    built.meshInterface = IndexedTriangles(built.vertices, built.indices);
    SetPremadeBounds(*built.meshInterface, built.vertices, built.indices);
    // The final false stops Bullet from building a tree of its own. MeshTree is built from the
    // same triangles and the shape's bounds, then attached; Bullet does not own a tree set this
    // way, so built.tree must live as long as the shape uses it.
    auto shape = std::make_unique<btBvhTriangleMeshShape>(built.meshInterface.get(), true, false);
    auto tree = std::make_unique<MeshTree>();
    tree->Build(*built.meshInterface, shape->getLocalAabbMin(), shape->getLocalAabbMax());
    shape->setOptimizedBvh(tree.get());
    built.tree = std::move(tree);
    shape->setMargin(0.0f);
    built.shape = std::move(shape);
    built.kind = BuiltShape::Kind::Mesh;
    return built;
}

BuiltShape MakeHull(const Mesh& mesh, Vec3 scale) {
    BuiltShape built;
    if (mesh.vertexCount() < 3) {
        return built;
    }
    std::vector<float> points;
    points.reserve(mesh.vertexCount() * 3);
    for (Vec3 v : mesh.vertices()) {
        const Vec3 p = Vec3::Scale(v, scale);
        points.insert(points.end(), {p.x, p.y, p.z});
    }
    btConvexHullComputer hull;
    hull.compute(points.data(), 3 * sizeof(float), static_cast<int>(mesh.vertexCount()), 0.0f, 0.0f);
    // Points that collapse to less than a face give no hull, and the result goes back without a
    // shape.
    if (hull.vertices.size() < 3 || hull.faces.size() == 0) {
        return built;
    }
    btVector3 centroid(0, 0, 0);
    for (int i = 0; i < hull.vertices.size(); ++i) {
        centroid += hull.vertices[i];
    }
    centroid /= static_cast<btScalar>(hull.vertices.size());
    // Fan every face into triangles whose normals point away from the centroid.
    for (int f = 0; f < hull.faces.size(); ++f) {
        const btConvexHullComputer::Edge* first = &hull.edges[hull.faces[f]];
        const btVector3 origin = hull.vertices[first->getSourceVertex()];
        const btConvexHullComputer::Edge* edge = first->getNextEdgeOfFace();
        std::vector<HullTriangle> fan;
        btVector3 faceNormal(0, 0, 0);
        // The walk starts at the edge after first and ends at the one that returns to origin. A
        // face 0-1-2-3 gives the triangles (0, 1, 2) and (0, 2, 3), and the edge 3-0 stops it.
        while (edge->getTargetVertex() != first->getSourceVertex()) {
            const btVector3 b = hull.vertices[edge->getSourceVertex()];
            const btVector3 c = hull.vertices[edge->getTargetVertex()];
            faceNormal += (b - origin).cross(c - origin);
            fan.push_back({origin, b, c, btVector3(0, 0, 0)});
            edge = edge->getNextEdgeOfFace();
        }
        // The summed cross products are the face's area vector, twice its area long. A face
        // without area has no direction to normalize and is left out.
        if (faceNormal.length2() <= 0.0f) {
            continue;
        }
        faceNormal.normalize();
        // Only the normal is turned, not the order of the corners, so take a triangle's outward
        // side from its normal and not from its winding.
        if (faceNormal.dot(origin - centroid) < 0.0f) {
            faceNormal = -faceNormal;
        }
        for (HullTriangle& t : fan) {
            t.normal = faceNormal;
            built.hull.push_back(t);
        }
    }
    // A face's fan triangles share its plane and their first corner, one after another.
    for (std::size_t i = 0; i < built.hull.size(); ++i) {
        const HullTriangle& t = built.hull[i];
        // Exact comparison is enough here because the triangles of one fan hold copies of the same
        // normal and origin. It relies on the fans having been appended whole, one face after
        // another.
        if (i == 0 || !(t.normal == built.hull[i - 1].normal) || !(t.a == built.hull[i - 1].a)) {
            built.hullFaces.push_back({built.hull[i].normal, built.hull[i].a});
        }
    }
    for (int e = 0; e < hull.edges.size(); ++e) {
        const btConvexHullComputer::Edge& edge = hull.edges[e];
        btVector3 direction = hull.vertices[edge.getTargetVertex()] - hull.vertices[edge.getSourceVertex()];
        // Written as a negation so that a NaN length is skipped along with a zero one.
        if (!(direction.length2() > 0.0f)) {
            continue;
        }
        direction.normalize();
        // The absolute value makes opposite directions count as one, which also merges the two
        // half-edges that Bullet keeps for each edge. The limit takes directions within about
        // 0.0014 rad of each other as parallel.
        const bool known =
            std::any_of(built.hullEdges.begin(), built.hullEdges.end(),
                        [&](const btVector3& d) { return std::fabs(d.dot(direction)) > 1.0f - 1e-6f; });
        if (!known) {
            built.hullEdges.push_back(direction);
        }
    }
    auto shape = std::make_unique<btConvexHullShape>();
    for (int i = 0; i < hull.vertices.size(); ++i) {
        // The false puts off the bounds, which are then worked out once after the last point
        // instead of after each.
        shape->addPoint(hull.vertices[i], false);
    }
    shape->recalcLocalAabb();
    shape->setMargin(ConvexMargin);
    built.shape = std::move(shape);
    built.kind = BuiltShape::Kind::Hull;
    return built;
}

} // namespace

// True when building this mesh at this scale again would start from the same coordinates and
// indices. The cheap checks of kind and sizes come first, and they also keep the loops below
// within both arrays.
bool BuiltFromMesh(const BuiltShape& built, const Mesh& mesh, Vec3 worldScale) {
    if (built.kind != BuiltShape::Kind::Mesh || built.vertices.size() != mesh.vertexCount() * 3 ||
        built.indices.size() != UsedIndices(mesh)) {
        return false;
    }
    const auto& triangles = mesh.triangles();
    for (std::size_t i = 0; i < built.indices.size(); ++i) {
        if (built.indices[i] != static_cast<int>(triangles[i])) {
            return false;
        }
    }
    // Compared as bits: the shape's tree depends on every bit of every coordinate.
    const float* stored = built.vertices.data();
    for (Vec3 v : mesh.vertices()) {
        const Vec3 p = Vec3::Scale(v, worldScale);
        for (const float c : {p.x, p.y, p.z}) {
            // As bits, 0 and -0 differ although they compare equal as floats, and a NaN matches
            // itself if its bits are the same.
            if (std::bit_cast<std::uint32_t>(c) != std::bit_cast<std::uint32_t>(*stored++)) {
                return false;
            }
        }
    }
    return true;
}

// Gives the centre that BuildShape would report, without building anything, so the two must change
// together. The scale keeps its sign here: a centre of (1, 0, 0) at scale (-2, 1, 1) lies at (-2,
// 0, 0). A description without a center member gives the origin.
btVector3 ScaledCentre(const ColliderShape& description, Vec3 worldScale) {
    return std::visit(
        [&](const auto& shape) {
            if constexpr (requires { shape.center; }) {
                return ToBt(Vec3::Scale(shape.center, worldScale));
            } else {
                return btVector3(0, 0, 0);
            }
        },
        description);
}

// Bullet keeps the pointers and copies no data, so both vectors must outlive the result and must
// not reallocate. The strides describe tightly packed triples: three ints for each triangle and
// three floats for each vertex.
std::unique_ptr<btTriangleIndexVertexArray> IndexedTriangles(const std::vector<float>& vertices,
                                                             const std::vector<int>& indices) {
    btIndexedMesh part;
    part.m_numTriangles = static_cast<int>(indices.size() / 3);
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(indices.data());
    part.m_triangleIndexStride = 3 * sizeof(int);
    part.m_numVertices = static_cast<int>(vertices.size() / 3);
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(vertices.data());
    part.m_vertexStride = 3 * sizeof(float);
    part.m_indexType = PHY_INTEGER;
    part.m_vertexType = PHY_FLOAT;
    auto triangles = std::make_unique<btTriangleIndexVertexArray>();
    triangles->addIndexedMesh(part, PHY_INTEGER);
    return triangles;
}

// Sets centre for every kind of description, even when no shape results, so it is no sign of
// success.
BuiltShape BuildShape(const ColliderShape& description, Vec3 worldScale, btVector3& centre) {
    struct Builder {
        Vec3 scale;
        btVector3& centre;
        BuiltShape operator()(const BoxShape& box) const {
            centre = ToBt(Vec3::Scale(box.center, scale));
            return MakeBox(box, scale);
        }
        BuiltShape operator()(const SphereShape& sphere) const {
            centre = ToBt(Vec3::Scale(sphere.center, scale));
            const Vec3 s = Abs(scale);
            // A sphere stays round by taking the largest scale: radius 0.5 at scale (1, 2, -3)
            // gives 1.5.
            return MakeSphere(std::fabs(sphere.radius) * std::max({s.x, s.y, s.z}));
        }
        BuiltShape operator()(const CapsuleShape& capsule) const {
            centre = ToBt(Vec3::Scale(capsule.center, scale));
            return MakeCapsule(capsule, scale);
        }
        BuiltShape operator()(const MeshShape& mesh) const {
            centre = btVector3(0, 0, 0);
            if (!mesh.mesh) {
                return {};
            }
            return mesh.convex ? MakeHull(*mesh.mesh, scale) : MakeTriangleMesh(*mesh.mesh, scale);
        }
    };
    BuiltShape built = std::visit(Builder{worldScale, centre}, description);
    if (built.shape) {
        built.shape->setUserPointer(nullptr);
    }
    return built;
}

} // namespace tw::detail
