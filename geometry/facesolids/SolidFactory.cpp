/*
 * Builds solids from outlines, corner lists and paths, inserting one mesh per face. Placed
 * extrusions share one route: PlacedLoops turns the outline into a bottom and a top loop, and
 * AddCapsAndSides makes the caps and sides from them. The cylinder computes a round outline and
 * joins that route, while the plain extrusion along z makes its own top loop. Path solids lay
 * triangles between successive rows and close their ends through SectionCap.
 */
#include "geometry/facesolids/SolidFactory.h"

#include "geometry/facesolids/MeshJoin.h"
#include "geometry/mesh/LayeredRings.h"
#include "geometry/mesh/SimplePolygons.h"

#include <algorithm>
#include <cmath>

namespace tw {

namespace {

using MF1 = MiscFunctions;
using Mesher = SimplePolygons<KernelVariant1>;

constexpr float TwoPi = 6.2831855f;
constexpr float DegreesPerRadian = 180.0f / 3.1415927f;

// Faces made by separate calls share no vertices, so their recalculated normals stay apart along
// common edges.
MeshRef MakeMesh(std::vector<Vec3> vertices, std::vector<std::uint32_t> triangles) {
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices(std::move(vertices));
    mesh->SetTriangles(std::move(triangles));
    FinishMesh(*mesh);
    return mesh;
}

MeshRef Polygon(std::span<const Vec3> loop) {
    auto mesh = std::make_shared<Mesh>(Mesher::CrMPolygon(loop));
    FinishMesh(*mesh);
    return mesh;
}

} // namespace

// B and T must be equally long, with T[k] belonging to B[k]. The order of insertion is bottom,
// top, sides: three meshes when smooth, n + 2 otherwise.
void Obj3dCreationCls::AddCapsAndSides(Obj3dCls& solid, std::span<const Vec3> B, std::span<const Vec3> T,
                                       bool smoothSide) {
    const std::size_t n = B.size();
    solid.InsertMesh(Polygon(B));
    // Both loops run the same way round, so one is reversed to make the two caps face away from
    // each other.
    std::vector<Vec3> topReversed(T.rbegin(), T.rend());
    solid.InsertMesh(Polygon(topReversed));
    // Without points the closing side below would compute n - 1 from zero and wrap round.
    if (n == 0) {
        return;
    }
    if (smoothSide) {
        // One mesh holds the whole side and neighbouring quads share vertices, which smooths the
        // normals across the corners. B[k] sits at index 2k and T[k] at 2k + 1.
        std::vector<Vec3> vertices;
        std::vector<std::uint32_t> tris;
        for (std::size_t k = 0; k < n; ++k) {
            vertices.push_back(B[k]);
            vertices.push_back(T[k]);
        }
        for (std::uint32_t k = 0; k + 1 < n; ++k) {
            // For k = 0 this gives triangles 0, 1, 2 and 2, 1, 3, the quad between points 0 and 1
            // of both loops.
            tris.insert(tris.end(), {2 * k, 2 * k + 1, 2 * k + 2, 2 * k + 2, 2 * k + 1, 2 * k + 3});
        }
        const auto last = static_cast<std::uint32_t>(2 * n);
        // Closes the ring by going back to the first pair: with n = 4, last is 8 and the triangles
        // are 6, 7, 0 and 0, 7, 1.
        tris.insert(tris.end(), {last - 2, last - 1, 0, 0, last - 1, 1});
        solid.InsertMesh(MakeMesh(std::move(vertices), std::move(tris)));
        return;
    }
    for (std::size_t k = 0; k + 1 < n; ++k) {
        solid.InsertMesh(MakeMesh({B[k + 1], B[k], T[k + 1], T[k]}, {0, 1, 2, 2, 1, 3}));
    }
    // Here the earlier corner comes first in the vertex list, unlike in the loop above, so the
    // indices are swapped to keep the same winding.
    solid.InsertMesh(MakeMesh({B[n - 1], B[0], T[n - 1], T[0]}, {0, 2, 1, 2, 3, 1}));
}

Obj3dCls Obj3dCreationCls::ExtrudedO3d(std::span<const Vec3> V3Var, double Thickness) const {
    Obj3dCls solid;
    // Two caps and one side per outline point: four points make six meshes.
    solid.SetNoOfMeshes(static_cast<std::int64_t>(V3Var.size()) + 2);
    const Vec3 up{0, 0, static_cast<float>(Thickness)};
    std::vector<Vec3> T;
    for (const Vec3& b : V3Var) {
        T.push_back(b + up);
    }
    AddCapsAndSides(solid, V3Var, T, false);
    return solid;
}

// Treats the outline as drawn facing forward and rotates it until forward points along ExtrudeDir.
// BasePtOffset is added after the rotation and is therefore not turned.
void Obj3dCreationCls::PlacedLoops(std::span<const Vec3> InputV3, double Thickness, Vec3 BasePtOffset,
                                   Vec3 ExtrudeDir, Vec3 Skew, std::vector<Vec3>& B, std::vector<Vec3>& T) {
    const Vec3 axis = MF1::GetNormal(Vec3::Zero(), Vec3::Forward(), ExtrudeDir);
    // The rotation takes degrees, while the angle comes in radians.
    const float angle = MF1::FindAngle(Vec3::Zero(), Vec3::Forward(), ExtrudeDir, 1e-4f) * DegreesPerRadian;
    // Skew turns with the outline, so callers give it in the outline's own frame. It is added to
    // the top loop alone, which makes the sides lean.
    const Vec3 skew = MF1::RotateV3AroundPointV3(Skew, Vec3::Zero(), axis, angle);
    // Only the direction of ExtrudeDir counts: (0, 0, 5) with Thickness 2 rises by (0, 0, 2).
    const Vec3 rise = Vec3::Normalize(ExtrudeDir) * static_cast<float>(Thickness);
    B.clear();
    T.clear();
    for (const Vec3& p : InputV3) {
        const Vec3 b = MF1::RotateV3AroundPointV3(p, Vec3::Zero(), axis, angle) + BasePtOffset;
        B.push_back(b);
        T.push_back(b + rise + skew);
    }
}

Obj3dCls Obj3dCreationCls::ExtrudedO3dSmooth(std::span<const Vec3> InputV3, double Thickness,
                                             Vec3 BasePtOffset, Vec3 ExtrudeDir, Vec3 Skew) const {
    Obj3dCls solid;
    solid.SetNoOfMeshes(3);
    std::vector<Vec3> B;
    std::vector<Vec3> T;
    PlacedLoops(InputV3, Thickness, BasePtOffset, ExtrudeDir, Skew, B, T);
    AddCapsAndSides(solid, B, T, true);
    return solid;
}

Obj3dCls Obj3dCreationCls::ExtrudedO3dEdgy(std::span<const Vec3> InputV3, double Thickness, Vec3 BasePtOffset,
                                           Vec3 ExtrudeDir, Vec3 Skew) const {
    Obj3dCls solid;
    solid.SetNoOfMeshes(3);
    std::vector<Vec3> B;
    std::vector<Vec3> T;
    PlacedLoops(InputV3, Thickness, BasePtOffset, ExtrudeDir, Skew, B, T);
    AddCapsAndSides(solid, B, T, false);
    return solid;
}

// Needs at least eight corners, numbered by three bits. The first face takes 2, 6, 3 and 7, which
// have the bit worth 2; the second takes the four without it, so faces come in opposite pairs.
Obj3dCls Obj3dCreationCls::SixSidedO3d(std::span<const Vec3> V3Var, Vec3 /*InsertionPt*/) const {
    // Rows of corner numbers: each face's four corners share one bit of their number.
    constexpr int Faces[6][2][2] = {{{2, 6}, {3, 7}}, {{1, 5}, {0, 4}}, {{5, 7}, {4, 6}},
                                    {{0, 2}, {1, 3}}, {{1, 3}, {5, 7}}, {{4, 6}, {0, 2}}};
    Obj3dCls solid;
    solid.SetNoOfMeshes(6);
    const std::int32_t ringSizes[2] = {2, 2};
    for (const auto& face : Faces) {
        const RingGrid grid{
            {V3Var[static_cast<std::size_t>(face[0][0])], V3Var[static_cast<std::size_t>(face[0][1])]},
            {V3Var[static_cast<std::size_t>(face[1][0])], V3Var[static_cast<std::size_t>(face[1][1])]}};
        auto mesh =
            std::make_shared<Mesh>(LayeredRings<KernelVariant1>::CrMLayeredPolygonOpen(grid, 2, ringSizes));
        FinishMesh(*mesh);
        solid.InsertMesh(std::move(mesh));
    }
    return solid;
}

// WorldRot is passed on as the extrusion direction, not as a set of angles, and WorldPos as the
// offset of the base.
std::optional<Obj3dCls> Obj3dCreationCls::CylinderO3d(float Radius, float height, float AtommicLength,
                                                      Vec3 WorldPos, Vec3 WorldRot, Vec3 Skew,
                                                      float Tolerance) const {
    // Refuses a side too long for the radius. With Radius 1 and Tolerance 0, a length of 1.5 fails
    // because 2.25 exceeds 2, while a length of 1 passes.
    if (AtommicLength * AtommicLength > 2.0f * Radius * Radius + Tolerance) {
        return std::nullopt;
    }
    const float angle = MF1::FindAngle(Vec3::Zero(), {Radius, 0, AtommicLength / 2.0f},
                                       {Radius, 0, -AtommicLength / 2.0f}, 1e-4f);
    // Rounding up keeps the sides no longer than asked. Radius 1 and length 1 give about 0.927
    // radians, so 6.78 becomes 7 sides of about 0.87.
    const int m = static_cast<int>(std::ceil(TwoPi / angle));
    std::vector<Vec3> outline;
    // Stops before m, since the side builder closes the loop itself and a repeated first point
    // would add an empty side.
    for (int i = 0; i < m; ++i) {
        const float theta = -TwoPi * static_cast<float>(i) / static_cast<float>(m);
        outline.emplace_back(Radius * std::cos(theta), Radius * std::sin(theta), 0.0f);
    }
    return ExtrudedO3dEdgy(outline, height, WorldPos, WorldRot, Skew);
}

MeshRef Obj3dCreationCls::SectionCap(std::span<const Vec3> section, Vec3 normal) {
    // Sized from the section: the companion graph needs about three links per point.
    const auto capacity = std::max<std::int64_t>(100, 3 * static_cast<std::int64_t>(section.size()) + 10);
    // The thread's triangulator, renewed as new with an empty outline.
    const LentTriangulator<KernelVariant1> lent(capacity, 2 * capacity);
    CollectionV2NodeLinkForobj3d& cap = *lent;
    const std::size_t n = section.size();
    for (std::size_t k = 0; k < n; ++k) {
        // The same segment goes into the border and the graph, and the modulo joins the last point
        // to the first. The edges are complete before the points are inserted.
        cap.BorderEdges->InsertALine(section[k], section[(k + 1) % n]);
        cap.DCL.InsertALine(section[k], section[(k + 1) % n]);
    }
    cap.StandardNormalForTriangle = normal;
    for (const Vec3& p : section) {
        cap.InsertAPointInCOnnectionSystem(p, false, false, false, false, false);
    }
    return std::make_shared<Mesh>(cap.CreateMeshFromData(false, 1, 0, 0, 1));
}

// Makes one strip per section edge over the whole path: normals are smoothed along the path but
// stay sharp between strips. Each row needs at least as many points as the first.
Obj3dCls Obj3dCreationCls::O3dEtrudedPathUniformShapeEdgy(const PathGrid& MA) const {
    Obj3dCls solid;
    const std::size_t rows = MA.size();
    const std::size_t n = rows == 0 ? 0 : MA[0].size();
    for (std::size_t k = 0; k < n; ++k) {
        const std::size_t k2 = (k + 1) % n;
        std::vector<Vec3> vertices;
        std::vector<std::uint32_t> tris;
        for (std::size_t j = 0; j < rows; ++j) {
            vertices.push_back(MA[j][k]);
            vertices.push_back(MA[j][k2]);
        }
        for (std::uint32_t j = 0; j + 1 < rows; ++j) {
            // Even indices lie on corner k and odd ones on k2, so row 0 gives 0, 3, 1 and 0, 2, 3.
            tris.insert(tris.end(), {2 * j, 2 * j + 3, 2 * j + 1, 2 * j, 2 * j + 2, 2 * j + 3});
        }
        solid.InsertMesh(MakeMesh(std::move(vertices), std::move(tris)));
    }
    if (rows >= 1 && n >= 3) {
        const std::vector<Vec3>& first = MA.front();
        const std::vector<Vec3>& last = MA.back();
        // The swapped difference makes this normal the reverse of the one used for the last
        // section. For points (0,0,0), (1,0,0), (0,1,0) it is (0,0,1) here and (0,0,-1) there.
        solid.InsertMesh(SectionCap(first, Vec3::Cross(first[2] - first[0], first[0] - first[1])));
        solid.InsertMesh(SectionCap(last, Vec3::Cross(last[2] - last[0], last[1] - last[0])));
    }
    return solid;
}

// Gives each triangle its own mesh, so the sides are shaded flat along the path as well. Three
// rows of four points make 16 side meshes and two caps.
Obj3dCls Obj3dCreationCls::O3dEtrudedPathUniformShape(const PathGrid& MA) const {
    Obj3dCls solid;
    const std::size_t rows = MA.size();
    const std::size_t n = rows == 0 ? 0 : MA[0].size();
    for (std::size_t j = 0; j + 1 < rows; ++j) {
        for (std::size_t k = 0; k < n; ++k) {
            const std::size_t k2 = (k + 1) % n;
            solid.InsertMesh(MakeMesh({MA[j][k], MA[j][k2], MA[j + 1][k]}, {0, 2, 1}));
            // Shares the diagonal from MA[j][k2] to MA[j + 1][k] with the triangle above and is
            // wound the same way.
            solid.InsertMesh(MakeMesh({MA[j][k2], MA[j + 1][k], MA[j + 1][k2]}, {1, 2, 0}));
        }
    }
    if (rows >= 1 && n >= 3) {
        const std::vector<Vec3>& first = MA.front();
        const std::vector<Vec3>& last = MA.back();
        solid.InsertMesh(SectionCap(first, Vec3::Cross(first[2] - first[0], first[0] - first[1])));
        solid.InsertMesh(SectionCap(last, Vec3::Cross(last[2] - last[0], last[1] - last[0])));
    }
    return solid;
}

} // namespace tw
