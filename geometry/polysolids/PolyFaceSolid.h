#pragma once

// A polygon-face solid: a list of planar faces, each a vertex array holding its outer loop and then
// its hole loops back to back, with the loop starts, a UV point and a cached normal per face. The
// record knows nothing of shared edges. It builds prisms between two planes and panels by central
// projection, and turns its faces into one engine mesh: joined whole, or cut by a plane and capped.
// World units; the solid owns its arrays, and the meshes it returns belong to the caller.
//
// Edge3dO serves the ball-course buildings, Edge3d2O the maze, E3dge3dO the house generator.

#include "engine/core/Mesh.h"
#include "engine/core/Vec2.h"
#include "engine/core/Vec3.h"
#include "geometry/foundations/poses/PosDir.h"
#include "geometry/polysolids/PolyVariants.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace tw {

template <class V> class PolyFaceSolid {
public:
    using Math = typename V::Math;

    static constexpr int InitialFaces = 14;
    static constexpr int GrowthFaces = 10;

    // One face that a boundary point touches, for the path-crossing test.
    class IntersectdEdgeData {
    public:
        IntersectdEdgeData() = default;
        // LDir = the arriving and leaving boundary directions, Norm = the unit face normal,
        // RotAxDir their unit bisector, AngleOfLDirs the corner angle (pi inside an edge).
        void SetVar(Vec3 LDirV0, Vec3 LDirV1, Vec3 NormV);

        std::array<Vec3, 2> LDir{};
        float AngleOfLDirs = 0.0f;
        Vec3 Norm;
        Vec3 RotAxDir;
        // Not set by any operation.
        Vec3 AwayDirAlongPlane;
    };

    PolyFaceSolid();

    // Faces 0 .. NoOfEdges - 1: vertices, loop 0 (the outline) first, loops not closed.
    std::vector<std::vector<Vec3>> Edges;
    int NoOfEdges = 0;
    // Smallest y of all face vertices as last computed by GetLowestPoint.
    float LowestPointLevel = 0.0f;
    // Per face, the combined-mesh index of each vertex of its own mesh, from the last joined mesh.
    std::vector<std::vector<int>> V3Map;
    // Cached face normals; shorter than 1e-4 means not yet computed.
    std::vector<Vec3> ENormal;
    std::vector<int> NoOfSubGroups;
    std::vector<std::vector<int>> SubGroupStarts;
    std::vector<Vec2> EdgeUV;

    // ---- faces ----
    // Appends a face of one loop; returns its index.
    int InsertEdge(std::span<const Vec3> EdgeV);
    // Appends a face with its first NoOfSG loop starts and UV point; returns its index.
    int InsertEdgeWithSubGroups(std::span<const Vec3> EdgeV, int NoOfSG, std::span<const int> SGStarts,
                                Vec2 UVPOint);
    void RedimEdgePlus10();

    // ---- the solid's own geometry routines (they behave as the first variant's library) ----
    static Vec3 GetNormalOfPolygonV2(std::span<const Vec3> VA);
    // The cached normal of a face, computed on first use; not normalised.
    Vec3 GetEdgeNorm(int EdgeNo);
    static Vec3 GetNormal(Vec3 PtO, Vec3 Pt1, Vec3 Pt2);
    static float GetPerimeterByVetrtices(std::span<const Vec3> Vert);
    static bool VectSameDir(Vec3 V1, Vec3 V2, double Tolerance);
    static bool IsEq(float V1, float V2, float tolerance);
    // A segment within 1e-6 of parallel meets the plane at P1 (true); otherwise IntPt is on the
    // plane and the result says whether it lies on the segment.
    static bool LineSegmentPlaneInt(Vec3 P1, Vec3 P2, const PosDir& NormalPD, Vec3& IntPt);
    // One loop meshed facing NormalDir; none when no triangle results.
    static std::optional<Mesh> CrMPolygonViaEdge(std::span<const Vec3> MeshVertices, Vec3 NormalDir,
                                                 float UVUnitLength);

    // ---- joined meshes ----
    // Every face meshed as one loop (holes not honoured) and joined. Faces without triangles are
    // skipped.
    Mesh CreateSingleMesh(float UVUnitLength) requires(V::Index != 1);
    // Every face meshed with its holes and joined; the third variant adds UV2 (0, 0) and, with
    // DrawEdge, border strips 0.02 wide along every face edge.
    Mesh CreateSingleMeshV2(float UVUnitLength, float UVPtX, float UVPtY,
                            bool DrawEdge = false) requires(V::Index != 1);

    // ---- whole-solid constructions ----
    // The polygon V3A carried along VertDir onto the upper and lower planes: face 0 the top, face 1
    // the reversed bottom, then one side quad per polygon edge. The second variant appends the
    // faces; the others replace the face list.
    void CreateViaPolyAndPlanes(std::span<const Vec3> V3A, const PosDir& UPl, const PosDir& LPl,
                                Vec3 VertDir);
    void CreateEdge3dOViaPolyAndPlanes(std::span<const Vec3> V3A, const PosDir& UPl, const PosDir& LPl,
                                       Vec3 VertDir) requires(V::Index == 1) {
        CreateViaPolyAndPlanes(V3A, UPl, LPl, VertDir);
    }
    void CreateEdge3d2OViaPolyAndPlanes(std::span<const Vec3> V3A, const PosDir& UPl, const PosDir& LPl,
                                        Vec3 VertDir) requires(V::Index == 2) {
        CreateViaPolyAndPlanes(V3A, UPl, LPl, VertDir);
    }
    void CreateE3dge3dOViaPolyAndPlanes(std::span<const Vec3> V3A, const PosDir& UPl, const PosDir& LPl,
                                        Vec3 VertDir) requires(V::Index == 3) {
        CreateViaPolyAndPlanes(V3A, UPl, LPl, VertDir);
    }
    // A panel of the shell between radii RI and RO about OriginPt: the polygon projected from the
    // centre onto two planes of normal NormalDir. OPD receives the outer plane.
    void CreateEdgeViaSphericalProjection(std::span<const Vec3> V3A, float RO, float RI, Vec3 OriginPt,
                                          Vec3 NormalDir, PosDir& OPD) requires(V::Index != 1);

    // ---- reading ----
    // Every face cut by the plane (with HasCuts), the part in front of it dropped, each closed
    // section loop capped facing the plane's Direction, all joined into one mesh.
    Mesh CutByPlaneAndGetFinalMesh(const PosDir& NormalPD, bool HasCuts, float UVUnitLength);
    float GetLowestPoint();
    // Whether a path arriving at the boundary point OPt along DirV[0] and leaving along DirV[1]
    // passes through the surface there.
    bool RayCrossedO3d(Vec3 OPt, std::span<const Vec3, 2> DirV) requires(V::Index != 1);

private:
    void ResizeFaceArrays(std::size_t slots);
    // Border strips 0.02 wide along every edge of every loop, 1e-4 in front of the face.
    void AppendBorderStrips(std::vector<Vec3>& vertices, std::vector<Vec2>& uvs, std::vector<Vec2>& uv2s,
                            std::vector<std::uint32_t>& triangles) requires(V::Index == 3);
    // Replaces the face list (first and third variants' constructions).
    void ReplaceFaces(std::vector<std::vector<Vec3>> faces);
    // Builds top, reversed bottom and side quads from the two projected loops.
    void StoreShell(std::span<const Vec3> top, std::span<const Vec3> bottomReversed);
};

using Edge3dO = PolyFaceSolid<PolyFirstVariant>;
using Edge3d2O = PolyFaceSolid<PolySecondVariant>;
using E3dge3dO = PolyFaceSolid<PolyThirdVariant>;

// A polygon with loops and a cursor walking one loop; the user fills V3s, SS and NoOfSS.
class Edge {
public:
    Edge() = default;
    void ResetBeforeIter();
    // NextSS = the loop after CurrSS (0 after the last); CurrSS is not moved.
    void SetNextSS();
    // The next and previous vertex within the current loop, wrapping at its ends.
    int ForwV3No(int V3No) const;
    int BackV3No(int V3No) const;

    std::vector<Vec3> V3s;
    std::vector<int> SS;
    int NoOfSS = 0;
    int CurrSS = 0;
    int NextSS = 0;

private:
    int LastOfCurrent() const;
};

} // namespace tw
