/*
 * Builds solids as lists of flat polygon faces and turns them into joined meshes, plane-cut meshes
 * and answers about where a path crosses the boundary. The constructions project an outline onto
 * two planes, form the shell's faces from the two loops, and append them or replace the list.
 * Per-face arrays share one index, and NoOfEdges tells how many slots are in use. Meshing works
 * face by face, appending to joined arrays and noting in V3Map where each vertex went. Normals are
 * cached on first request, so changed vertices need a zeroed normal. The loop walker at the end
 * keeps its position in CurrSS and NextSS.
 */
#include "geometry/polysolids/PolyFaceSolid.h"

#include "geometry/facesolids/MeshJoin.h"
#include "geometry/mesh/BorderStrips.h"
#include "geometry/mesh/PolygonMesher.h"
#include "geometry/mesh/SimplePolygons.h"
#include "geometry/polysolids/PlaneCutter.h"

#include <algorithm>
#include <cstdint>

namespace tw {

namespace {

// A cached normal shorter than this has not been computed yet.
constexpr float UnsetNormalLength = 1e-4f;
// The UV point of every face of the second variant's prism.
constexpr Vec2 PrismFaceUV{0.1f, 0.1f};
// Border strips: width on the face, lift off it, UV and UV2.
constexpr float BorderWidth = 0.02f;
constexpr float BorderLift = 1e-4f;
constexpr float BorderUV = 0.9f;
// The room a face's cutter needs beyond its vertices: crossings, splits and chord links.
constexpr std::int64_t CutterCapacity = 100;
// The path-crossing test: a boundary point this close to a vertex is at that corner.
constexpr float CornerDistance = 0.001f;

// Takes at most count starts, and falls back to a single loop starting at vertex 0. A face stored
// by InsertEdge, with count 0 and no starts, therefore reads as {0}, and callers can rely on at
// least one loop.
std::vector<int> LoopStartsOf(const std::vector<int>& starts, int count) {
    std::vector<int> result(starts.begin(),
                            starts.begin() + std::min<std::ptrdiff_t>(count, std::ssize(starts)));
    if (result.empty()) {
        result.push_back(0);
    }
    return result;
}

// Face 0 the top loop, face 1 the reversed bottom loop, then side quads
// [B_i, B_(i+1), T_(i+1), T_i], B_i and T_i being the projections of corner i.
std::vector<std::vector<Vec3>> ShellFaces(std::span<const Vec3> top, std::span<const Vec3> bottomReversed) {
    const std::size_t n = top.size();
    // Undoes the reversal: for n = 4, bottom(1) reads entry 2. The modulo lets bottom(n) wrap to
    // corner 0, which the last side quad needs.
    auto bottom = [&](std::size_t i) {
        return bottomReversed[n - 1 - (i % n)];
    };
    std::vector<std::vector<Vec3>> faces;
    faces.reserve(n + 2);
    faces.emplace_back(top.begin(), top.end());
    faces.emplace_back(bottomReversed.begin(), bottomReversed.end());
    for (std::size_t i = 0; i < n; ++i) {
        // The order makes neighbouring faces run their shared edge in opposite directions: the top
        // loop goes T_i to T_(i+1), this quad goes back from T_(i+1) to T_i, and the same holds
        // against the reversed bottom. Changing it would turn the side normals against those of
        // the two end faces. A triangle gives 5 faces, a square 6.
        faces.push_back({bottom(i), bottom(i + 1), top[(i + 1) % n], top[i]});
    }
    return faces;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Record and faces

template <class V> PolyFaceSolid<V>::PolyFaceSolid() {
    ResizeFaceArrays(InitialFaces);
}

// Keeps the per-face arrays at one common length. A new per-face array must be resized here and in
// ReplaceFaces, and reset in InsertEdge.
template <class V> void PolyFaceSolid<V>::ResizeFaceArrays(std::size_t slots) {
    Edges.resize(slots);
    V3Map.resize(slots);
    ENormal.resize(slots);
    NoOfSubGroups.resize(slots);
    SubGroupStarts.resize(slots);
    EdgeUV.resize(slots);
}

template <class V> void PolyFaceSolid<V>::RedimEdgePlus10() {
    ResizeFaceArrays(Edges.size() + GrowthFaces);
}

template <class V> int PolyFaceSolid<V>::InsertEdge(std::span<const Vec3> EdgeV) {
    // NoOfEdges counts used slots while Edges.size() is the room, so growth happens only when the
    // two meet.
    if (static_cast<std::size_t>(NoOfEdges) >= Edges.size()) {
        RedimEdgePlus10();
    }
    const auto slot = static_cast<std::size_t>(NoOfEdges);
    Edges[slot].assign(EdgeV.begin(), EdgeV.end());
    // The slot's other entries are reset along with the vertices, so nothing from an earlier use
    // survives. The zero normal is what tells GetEdgeNorm to compute it anew.
    V3Map[slot].assign(EdgeV.size(), 0);
    ENormal[slot] = Vec3::Zero();
    NoOfSubGroups[slot] = 0;
    SubGroupStarts[slot].clear();
    EdgeUV[slot] = Vec2();
    ++NoOfEdges;
    return NoOfEdges - 1;
}

template <class V>
int PolyFaceSolid<V>::InsertEdgeWithSubGroups(std::span<const Vec3> EdgeV, int NoOfSG,
                                              std::span<const int> SGStarts, Vec2 UVPOint) {
    const int face = InsertEdge(EdgeV);
    const auto slot = static_cast<std::size_t>(face);
    NoOfSubGroups[slot] = NoOfSG;
    // The copy is clipped to the starts really supplied: NoOfSG = 3 with two starts stores two.
    // NoOfSubGroups still keeps 3, and LoopStartsOf clips again when reading.
    SubGroupStarts[slot].assign(SGStarts.begin(),
                                SGStarts.begin() + std::min<std::ptrdiff_t>(NoOfSG, std::ssize(SGStarts)));
    EdgeUV[slot] = UVPOint;
    return face;
}

template <class V> void PolyFaceSolid<V>::ReplaceFaces(std::vector<std::vector<Vec3>> faces) {
    // Every per-face array keeps a slot for every face, so that a solid built whole can be meshed
    // whatever its face count.
    const std::size_t n = faces.size();
    Edges = std::move(faces);
    NoOfEdges = static_cast<int>(n);
    // The companion arrays never shrink here, while Edges ends up exactly n long. With 20 slots
    // and 6 new faces, Edges has 6 entries and the others 20; the next InsertEdge then finds Edges
    // full and brings them all back to one length.
    const std::size_t slots = std::max(n, V3Map.size());
    V3Map.resize(slots);
    ENormal.resize(slots);
    NoOfSubGroups.resize(slots);
    SubGroupStarts.resize(slots);
    EdgeUV.resize(slots);
    for (std::size_t i = 0; i < n; ++i) {
        V3Map[i].assign(Edges[i].size(), 0);
        ENormal[i] = Vec3::Zero();
    }
}

// ---------------------------------------------------------------------------------------------
// Geometry routines

template <class V> Vec3 PolyFaceSolid<V>::GetNormalOfPolygonV2(std::span<const Vec3> VA) {
    return CutterMath::GetNormalOfPolygonV2(VA);
}

template <class V> Vec3 PolyFaceSolid<V>::GetEdgeNorm(int EdgeNo) {
    // Computed on first use and kept. Code that edits a face's vertices in place must set its
    // ENormal back to zero, or the old normal is returned. A face whose computed normal is itself
    // shorter than the limit is recomputed on every call. An index outside the array throws.
    Vec3& cached = ENormal.at(static_cast<std::size_t>(EdgeNo));
    if (cached.magnitude() < UnsetNormalLength) {
        cached = GetNormalOfPolygonV2(Edges.at(static_cast<std::size_t>(EdgeNo)));
    }
    return cached;
}

template <class V> Vec3 PolyFaceSolid<V>::GetNormal(Vec3 PtO, Vec3 Pt1, Vec3 Pt2) {
    return CutterMath::GetNormal(PtO, Pt1, Pt2);
}

template <class V> float PolyFaceSolid<V>::GetPerimeterByVetrtices(std::span<const Vec3> Vert) {
    return CutterMath::GetPerimeterByVetrtices(Vert);
}

template <class V> bool PolyFaceSolid<V>::VectSameDir(Vec3 V1, Vec3 V2, double Tolerance) {
    return CutterMath::VectSameDir(V1, V2, Tolerance);
}

template <class V> bool PolyFaceSolid<V>::IsEq(float V1, float V2, float tolerance) {
    return CutterMath::IsEq(V1, V2, tolerance);
}

template <class V>
bool PolyFaceSolid<V>::LineSegmentPlaneInt(Vec3 P1, Vec3 P2, const PosDir& NormalPD, Vec3& IntPt) {
    // Goes through the variant's own V::Math, not CutterMath like the wrappers above.
    return V::Math::LineSegmentPlaneInt(P1, P2, NormalPD, IntPt);
}

template <class V>
std::optional<Mesh> PolyFaceSolid<V>::CrMPolygonViaEdge(std::span<const Vec3> MeshVertices, Vec3 NormalDir,
                                                        float UVUnitLength) {
    return SimplePolygons<typename V::Kernel>::CrMPolygonViaEdge(MeshVertices, NormalDir, UVUnitLength);
}

// ---------------------------------------------------------------------------------------------
// Joined meshes

namespace {

// Appends one face mesh to the joined arrays and returns the joined index of its vertex 0.
void AppendFace(const Mesh& face, std::vector<Vec3>& vertices, std::vector<Vec2>& uvs,
                std::vector<std::uint32_t>& triangles, std::vector<int>& map) {
    // The offset is the vertex count before this face is added. With 8 vertices already joined, a
    // 4-vertex face gets the map 8, 9, 10, 11, and its triangle 0, 1, 2 becomes 8, 9, 10. Corners
    // are not merged between faces.
    const auto offset = static_cast<int>(vertices.size());
    const std::vector<Vec2>& faceUV = face.uv();
    map.resize(face.vertexCount());
    for (std::size_t j = 0; j < face.vertexCount(); ++j) {
        map[j] = offset + static_cast<int>(j);
        vertices.push_back(face.vertices()[j]);
        // Missing UVs are filled with a default so that uvs stays as long as vertices.
        uvs.push_back(j < faceUV.size() ? faceUV[j] : Vec2());
    }
    for (std::uint32_t index : face.triangles()) {
        // The checked access throws if a triangle names a vertex the face does not have.
        triangles.push_back(static_cast<std::uint32_t>(map.at(index)));
    }
}

} // namespace

template <class V> Mesh PolyFaceSolid<V>::CreateSingleMesh(float UVUnitLength) requires(V::Index != 1) {
    // V3Map is indexed unchecked in the loop below, so it needs a slot for every used face.
    if (V3Map.size() < static_cast<std::size_t>(NoOfEdges)) {
        V3Map.resize(static_cast<std::size_t>(NoOfEdges));
    }
    std::vector<Vec3> vertices;
    std::vector<Vec2> uvs;
    std::vector<std::uint32_t> triangles;
    for (int i = 0; i < NoOfEdges; ++i) {
        const std::vector<Vec3>& face = Edges[static_cast<std::size_t>(i)];
        std::vector<int>& map = V3Map[static_cast<std::size_t>(i)];
        // The whole vertex list is passed as one outline, without loop starts; CreateSingleMeshV2
        // is the one that hands the starts to the mesher.
        std::optional<Mesh> faceMesh = SimplePolygons<typename V::Kernel>::CrMPolygonViaEdge(
            face, V::Math::GetNormalOfPolygonV2(face), UVUnitLength);
        if (!faceMesh) {
            map.clear(); // a face without triangles is skipped
            continue;
        }
        AppendFace(*faceMesh, vertices, uvs, triangles, map);
    }
    Mesh joined;
    joined.SetVertices(std::move(vertices));
    joined.SetTriangles(std::move(triangles));
    joined.SetUV(std::move(uvs));
    FinishMesh(joined);
    return joined;
}

template <class V>
Mesh PolyFaceSolid<V>::CreateSingleMeshV2(float UVUnitLength, float UVPtX, float UVPtY,
                                          bool DrawEdge) requires(V::Index != 1) {
    if (V3Map.size() < static_cast<std::size_t>(NoOfEdges)) {
        V3Map.resize(static_cast<std::size_t>(NoOfEdges));
    }
    const Vec2 uvPoint{UVPtX, UVPtY};
    std::vector<Vec3> vertices;
    std::vector<Vec2> uvs;
    std::vector<std::uint32_t> triangles;
    for (int i = 0; i < NoOfEdges; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        const std::vector<Vec3>& face = Edges[slot];
        const std::vector<int> starts = LoopStartsOf(SubGroupStarts[slot], NoOfSubGroups[slot]);
        const Vec3 normal = V::Math::GetNormalOfPolygonV2(face);
        Mesh faceMesh;
        if constexpr (V::Index == 3) {
            faceMesh = PolygonMesher<typename V::Kernel>::CrMPolygonViaEdgeV2(
                face, normal, starts, static_cast<int>(starts.size()), uvPoint, UVUnitLength, std::nullopt,
                0.0f, 0.0f, 0);
        } else {
            faceMesh = PolygonMesher<typename V::Kernel>::CrMPolygonViaEdgeV2(
                face, normal, starts, static_cast<int>(starts.size()), uvPoint, UVUnitLength);
        }
        // This mesher returns a plain mesh, so a face that could not be filled shows as an empty
        // triangle list. Its map is cleared so that no indices from an earlier meshing remain.
        if (faceMesh.triangles().empty()) {
            V3Map[slot].clear();
            continue;
        }
        AppendFace(faceMesh, vertices, uvs, triangles, V3Map[slot]);
    }
    if constexpr (V::Index != 3) {
        // The second variant gives every vertex the UV point.
        std::fill(uvs.begin(), uvs.end(), uvPoint);
    }
    // Created after the faces and before the strips: face vertices get a default UV2, and the
    // strips then extend vertices, uvs and uv2s in step. Strip vertices get no entry in V3Map.
    std::vector<Vec2> uv2s(vertices.size(), Vec2());
    if constexpr (V::Index == 3) {
        if (DrawEdge) {
            AppendBorderStrips(vertices, uvs, uv2s, triangles);
        }
    }
    Mesh joined;
    joined.SetVertices(std::move(vertices));
    joined.SetTriangles(std::move(triangles));
    joined.SetUV(std::move(uvs));
    if constexpr (V::Index == 3) {
        joined.SetUV2(std::move(uv2s));
    }
    FinishMesh(joined);
    return joined;
}

template <class V>
void PolyFaceSolid<V>::AppendBorderStrips(std::vector<Vec3>& vertices, std::vector<Vec2>& uvs,
                                          std::vector<Vec2>& uv2s,
                                          std::vector<std::uint32_t>& triangles) requires(V::Index == 3) {
    for (int e = 0; e < NoOfEdges; ++e) {
        const auto slot = static_cast<std::size_t>(e);
        const std::vector<Vec3>& face = Edges[slot];
        const Vec3 N = GetEdgeNorm(e);
        // Without the lift the strips would lie in the face's own plane and compete with it for
        // depth.
        const Vec3 lift = N * BorderLift;
        const std::vector<int> starts = LoopStartsOf(SubGroupStarts[slot], NoOfSubGroups[slot]);
        // Each loop is walked on its own, so no strip joins one loop to the next.
        for (std::size_t loop = 0; loop < starts.size(); ++loop) {
            // A loop ends where the next one starts, and the last ends with the vertex list. With
            // starts {0, 4} and 7 vertices the counts are 4 and 3.
            const int first = starts[loop];
            const int count =
                (loop + 1 < starts.size() ? starts[loop + 1] : static_cast<int>(face.size())) - first;
            auto at = [&](int k) {
                // The remainder of a negative number is negative in C++, hence the added count:
                // for count 4, k = -1 gives 3, and k = 5 gives 1. Indices thus stay within the
                // current loop. An empty loop never gets here, so there is no division by zero.
                return face[static_cast<std::size_t>(first + (k % count + count) % count)] + lift;
            };
            for (int j = 0; j < count; ++j) {
                // The edge's two ends come first, then the vertex before and the vertex after it.
                const R3etClVertTris strip = BorderStrips<typename V::Kernel>::EdgeBorderM(
                    at(j), at(j + 1), at(j - 1), at(j + 2), N, BorderWidth, BorderUV, BorderUV);
                // Strip indices start at 0, so the base must be taken before the strip's vertices
                // are added.
                const auto base = static_cast<std::uint32_t>(vertices.size());
                for (std::size_t k = 0; k < strip.TVert.size(); ++k) {
                    vertices.push_back(strip.TVert[k]);
                    uvs.push_back(strip.UVs[k]);
                    uv2s.push_back(strip.UV2s[k]);
                }
                for (std::int32_t index : strip.TTris) {
                    triangles.push_back(base + static_cast<std::uint32_t>(index));
                }
            }
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Constructions

template <class V>
void PolyFaceSolid<V>::StoreShell(std::span<const Vec3> top, std::span<const Vec3> bottomReversed) {
    std::vector<std::vector<Vec3>> faces = ShellFaces(top, bottomReversed);
    // The variant decides whether a second construction adds to the solid or takes its place.
    // Appended faces also get an explicit single loop and the prism's UV point.
    if constexpr (V::PrismAppendsFaces) {
        const int loopStart = 0;
        for (const std::vector<Vec3>& face : faces) {
            InsertEdgeWithSubGroups(face, 1, std::span<const int>(&loopStart, 1), PrismFaceUV);
        }
    } else {
        ReplaceFaces(std::move(faces));
    }
}

template <class V>
void PolyFaceSolid<V>::CreateViaPolyAndPlanes(std::span<const Vec3> V3A, const PosDir& UPl, const PosDir& LPl,
                                              Vec3 VertDir) {
    const std::size_t n = V3A.size();
    std::vector<Vec3> top(n);
    std::vector<Vec3> bottomReversed(n);
    // Slides each corner along VertDir onto both planes. The lower points are written from the
    // back, so for n = 4 corner 0 lands at index 3; ShellFaces expects exactly this reversal.
    for (std::size_t i = 0; i < n; ++i) {
        // The point is used whatever the flag: the whole line counts.
        LineSegmentPlaneInt(V3A[i], V3A[i] + VertDir, UPl, top[i]);
        LineSegmentPlaneInt(V3A[i], V3A[i] + VertDir, LPl, bottomReversed[n - 1 - i]);
    }
    StoreShell(top, bottomReversed);
}

template <class V>
void PolyFaceSolid<V>::CreateEdgeViaSphericalProjection(std::span<const Vec3> V3A, float RO, float RI,
                                                        Vec3 OriginPt, Vec3 NormalDir,
                                                        PosDir& OPD) requires(V::Index != 1) {
    const std::size_t n = V3A.size();
    // An empty outline leaves both the face list and OPD untouched.
    if (n == 0) {
        return;
    }
    // The first corner's direction places both planes. With the origin at zero, V3A[0] = (0, 0,
    // 5), RO = 10 and RI = 8, they pass through (0, 0, 10) and (0, 0, 8). Both ends of the panel
    // are flat: the radii hold along this direction, and the other corners go wherever their rays
    // from OriginPt meet the planes.
    const Vec3 d = Vec3::Normalize(V3A[0] - OriginPt);
    const PosDir outer(OriginPt + d * RO, NormalDir);
    const PosDir inner(OriginPt + d * RI, NormalDir);
    OPD = outer;
    std::vector<Vec3> top(n);
    std::vector<Vec3> bottomReversed(n);
    for (std::size_t i = 0; i < n; ++i) {
        LineSegmentPlaneInt(OriginPt, V3A[i], outer, top[i]);
        LineSegmentPlaneInt(OriginPt, V3A[i], inner, bottomReversed[n - 1 - i]);
    }
    // The panel replaces the face list in both variants that have it.
    std::vector<std::vector<Vec3>> faces = ShellFaces(top, bottomReversed);
    ReplaceFaces(std::move(faces));
}

// ---------------------------------------------------------------------------------------------
// Cut, lowest point and path crossing

template <class V>
Mesh PolyFaceSolid<V>::CutByPlaneAndGetFinalMesh(const PosDir& NormalPD, bool HasCuts, float UVUnitLength) {
    // Cuts each face on its own and then closes the section. The stored faces are only read, so
    // the cut exists in the returned mesh alone.
    std::vector<Mesh> pieces;
    CapCollector cap(10);
    cap.NormalV3 = NormalPD.Direction;
    for (int i = 0; i < NoOfEdges; ++i) {
        const std::vector<Vec3>& face = Edges[static_cast<std::size_t>(i)];
        // Room grows with the face once it has 27 vertices: 26 give 98 and stay at 100, 27 give
        // 101.
        const auto capacity =
            std::max<std::int64_t>(CutterCapacity, 3 * static_cast<std::int64_t>(face.size()) + 20);
        PlaneCutter<V> cutter(capacity, GetNormalOfPolygonV2(face));
        cutter.AddEdgelinesViaV3Arr(face);
        // All cutters share this one collector, and it is their only way to reach it, so it must
        // be attached before the cut. Section lines from different faces can then join into closed
        // outlines.
        cutter.CuttingPlaneMEdgeTemp = &cap;
        cutter.CutAndDeleteByPlane(NormalPD, HasCuts);
        if (cutter.EdgeV3Groups.empty()) {
            continue;
        }
        if (std::optional<Mesh> kept = cutter.GetMeshAfterCut(false, UVUnitLength)) {
            pieces.push_back(std::move(*kept));
        }
    }
    // Each closed section loop gets its own cap; open chains (a face clipped by a sliver) get none.
    if (cap.NoOfLines > 0) {
        for (const std::vector<Vec3>& outline : cap.GetEdges()) {
            if (std::optional<Mesh> capMesh = CrMPolygonViaEdge(outline, NormalPD.Direction, UVUnitLength)) {
                pieces.push_back(std::move(*capMesh));
            }
        }
    }
    return JoinMeshes(pieces);
}

template <class V> float PolyFaceSolid<V>::GetLowestPoint() {
    if (NoOfEdges == 0 || Edges[0].empty()) {
        return LowestPointLevel;
    }
    // Restarts from a current vertex, not from the stored level, which could otherwise hold on to
    // an earlier, lower value: with -2 stored and vertices now at 1 and above, the result is 1.
    // Without a first vertex the stored level is returned unchanged.
    LowestPointLevel = Edges[0][0].y;
    for (int i = 0; i < NoOfEdges; ++i) {
        for (const Vec3& v : Edges[static_cast<std::size_t>(i)]) {
            LowestPointLevel = std::min(LowestPointLevel, v.y);
        }
    }
    return LowestPointLevel;
}

template <class V> void PolyFaceSolid<V>::IntersectdEdgeData::SetVar(Vec3 LDirV0, Vec3 LDirV1, Vec3 NormV) {
    LDir[0] = LDirV0;
    LDir[1] = LDirV1;
    Norm = Vec3::Normalize(NormV);
    // Both directions are normalized before the sum, so a long edge does not outweigh a short one.
    RotAxDir = Vec3::Normalize(Vec3::Normalize(LDirV1) + Vec3::Normalize(LDirV0));
    // The angle is taken between the way back and the way on as seen from the point, hence the
    // sign change. For a point within an edge the two are opposite, such as (-1, 0, 0) and (1, 0,
    // 0).
    AngleOfLDirs = V::Math::FindAngle(Vec3::Zero(), LDirV0 * -1.0f, LDirV1, 1e-4f);
}

template <class V>
bool PolyFaceSolid<V>::RayCrossedO3d(Vec3 OPt, std::span<const Vec3, 2> DirV) requires(V::Index != 1) {
    // Gathers one record per face whose boundary passes through OPt, blends their normals, and
    // tests the path's two halves against these corners.
    std::vector<IntersectdEdgeData> records;
    for (int f = 0; f < NoOfEdges; ++f) {
        const std::vector<Vec3>& face = Edges[static_cast<std::size_t>(f)];
        const std::size_t n = face.size();
        for (std::size_t k = 0; k < n; ++k) {
            const Vec3 S = face[k];
            const Vec3 E = face[(k + 1) % n];
            if (!V::Math::PointLineCheck3dV2(OPt, S, E, V::RayOnEdgeTolerance)) {
                continue;
            }
            const Vec3 N = GetEdgeNorm(f);
            IntersectdEdgeData record;
            if (Vec3::Distance(OPt, S) < CornerDistance) {
                // At the start vertex the arriving edge comes from the previous vertex. Adding n
                // keeps the index positive: for n = 4 and k = 0 it is 3.
                record.SetVar(S - face[(k + n - 1) % n], E - S, N);
            } else if (Vec3::Distance(OPt, E) < CornerDistance) {
                // At the end vertex the leaving edge runs to the vertex after E: for n = 4 and k =
                // 3, E is vertex 0 and the next is 1.
                record.SetVar(E - S, face[(k + 2) % n] - E, N);
            } else {
                record.SetVar(E - S, E - S, N);
            }
            records.push_back(record);
            // One record per face: a corner lies on two edges of the same face and would otherwise
            // be weighted twice.
            break;
        }
    }
    if (records.empty()) {
        return false;
    }
    float W = 0.0f;
    for (const IntersectdEdgeData& r : records) {
        W += r.AngleOfLDirs;
    }
    Vec3 sum;
    for (const IntersectdEdgeData& r : records) {
        // Weights are each face's share of the total angle and add up to 1. Three faces meeting
        // with equal angles count a third each.
        sum += r.Norm * (r.AngleOfLDirs / W);
    }
    const Vec3 A = Vec3::Normalize(sum);
    auto crosses = [&](Vec3 from) {
        return std::any_of(records.begin(), records.end(), [&](const IntersectdEdgeData& r) {
            return V::Math::LineCross2DirPlane(from, A, r.LDir, r.Norm);
        });
    };
    // The arriving direction is reversed so that both tests look outward from OPt, one to where
    // the path came from and one to where it goes.
    const bool arrives = crosses(DirV[0] * -1.0f);
    const bool leaves = crosses(DirV[1]);
    // Only one half meeting a face corner means the path changes sides. Both or neither means it
    // touches the boundary and stays on its side.
    return arrives != leaves;
}

// ---------------------------------------------------------------------------------------------
// Loop walker

void Edge::ResetBeforeIter() {
    CurrSS = 0;
    NextSS = NoOfSS == 1 ? 0 : 1;
}

void Edge::SetNextSS() {
    // Derived from CurrSS, so it must be called after each change of CurrSS and before stepping
    // through vertices. With 3 loops, CurrSS = 1 gives 2 and CurrSS = 2 gives 0.
    NextSS = CurrSS + 1 == NoOfSS ? 0 : CurrSS + 1;
}

int Edge::LastOfCurrent() const {
    // NextSS = 0 means the current loop is the last one, or the only one, and ends with the vertex
    // list. With SS = {0, 4} and 7 vertices, loop 0 ends at 3 and loop 1 at 6.
    return NextSS == 0 ? static_cast<int>(V3s.size()) - 1 : SS.at(static_cast<std::size_t>(NextSS)) - 1;
}

int Edge::ForwV3No(int V3No) const {
    // Wraps within the current loop: with those starts, 3 goes to 0 and 6 goes to 4. V3No must
    // belong to the current loop, since any other index is simply advanced by one.
    return V3No == LastOfCurrent() ? SS.at(static_cast<std::size_t>(CurrSS)) : V3No + 1;
}

int Edge::BackV3No(int V3No) const {
    // The mirror of ForwV3No: 0 goes back to 3, and 4 goes back to 6.
    return V3No == SS.at(static_cast<std::size_t>(CurrSS)) ? LastOfCurrent() : V3No - 1;
}

// The member bodies are defined in this source file, so other sources can link only against the
// variants instantiated here; a new variant needs its own line. Members whose requires clause a
// variant does not meet are left out of its instantiation.
template class PolyFaceSolid<PolyFirstVariant>;
template class PolyFaceSolid<PolySecondVariant>;
template class PolyFaceSolid<PolyThirdVariant>;

} // namespace tw
