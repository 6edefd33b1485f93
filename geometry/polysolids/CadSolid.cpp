/*
 * Builds a solid from a plan outline and optional top and bottom section lines, and answers pose
 * queries on its top surface. CreateTopMesh lays one strip of the plan on each section segment,
 * then closes the sides with a wall stitched between the projected top and bottom outlines; with
 * no section at all it extrudes the plan instead. CreateTopMesh also sets each section's SectDir,
 * which the projection methods read, so with sections present it has to be set before they are
 * called. The stitched edge collects such projected rows from solids and joins the first two with
 * a strip.
 */
#include "geometry/polysolids/CadSolid.h"

#include "geometry/foundations/containers/Vect3LinkedArrLisst.h"
#include "geometry/graph/KernelLog.h"
#include "geometry/mesh/ExtrudedOutlines.h"
#include "geometry/mesh/MeshAccumulator.h"
#include "geometry/mesh/PolygonMesher.h"
#include "geometry/mesh/SlabExtrusions.h"
#include "geometry/mesh/StitchedWalls.h"
#include "geometry/polysolids/PlaneCutter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tw {

namespace {

using M3 = M3iscFunctions;

// Tolerances of the strip tests and outline walks.
constexpr float BetweenPlanesTolerance = 1e-6f;
constexpr double OnOutlineTolerance = 1e-5;
// Both this and the next tolerance are compared with computed floats: the one here goes to the
// angle between two section segments, the next decides whether SideUV still holds its unset
// marker.
constexpr float JointAngleTolerance = 1e-4f;
constexpr float MarkerMatch = 1e-5f;
// The cutter of one strip; it grows with the plan.
constexpr std::int64_t StripCutterCapacity = 1000;
// Wall corners: turns sharper than 30 degrees start the wall afresh.
constexpr double CornerBelow = 2.6179938;
constexpr double CornerAbove = 3.6651917;
// If a projected point lands this close to the other row's next point, the wall takes both in one
// step.
constexpr float SameWallPoint = 1e-6f;
// The wall has reached the next plan vertex when that vertex is this close to the line through the
// current top and bottom points.
constexpr float WallOnPlanEdge = 0.001f;
constexpr int MaxWallPasses = 10000;
// The value is a quarter turn in degrees; GetPDRForPipeOPH uses it to get a direction at right
// angles to a plan edge.
constexpr float HalfTurnDegrees = 90.0f;
constexpr const char* EndpointNotReached = "endpoint not reached";

// Sums the cross products round the loop, which gives a normal of twice the enclosed area and also
// works for concave loops. A unit square gives length 2. The result is not normalised, as only the
// sign of its dot product is used.
Vec3 NewellNormal(std::span<const Vec3> loop) {
    Vec3 n;
    for (std::size_t i = 0; i < loop.size(); ++i) {
        const Vec3 a = loop[i];
        const Vec3 b = loop[(i + 1) % loop.size()];
        n += Vec3::Cross(a, b);
    }
    return n;
}

// One polygon of a strip: an outer loop and the holes inside it, loops back to back.
struct StripIsland {
    std::vector<Vec3> verts;
    std::vector<std::int32_t> starts;
};

// Splits the strip's loops into islands: every loop counterclockwise about the normal is an outer
// loop, every other loop a hole of the outer loop that holds its first vertex.
std::vector<StripIsland> Islands(const E3dgeVertsWithSS& strip, Vec3 normal) {
    std::vector<std::vector<Vec3>> outers;
    std::vector<std::vector<Vec3>> holes;
    const auto total = static_cast<std::int32_t>(strip.Edges.size());
    for (std::int32_t loop = 0; loop < strip.NoOfSubGroups; ++loop) {
        const std::int32_t first = strip.SubGroupStarts[static_cast<std::size_t>(loop)];
        const std::int32_t end =
            loop + 1 < strip.NoOfSubGroups ? strip.SubGroupStarts[static_cast<std::size_t>(loop + 1)] : total;
        std::vector<Vec3> pts(strip.Edges.begin() + first, strip.Edges.begin() + end);
        // Fewer than three points enclose no area. A loop whose normal gives exactly zero against
        // the strip's normal is sorted with the holes.
        if (pts.size() < 3) {
            continue;
        }
        (Vec3::Dot(NewellNormal(pts), normal) > 0.0f ? outers : holes).push_back(std::move(pts));
    }
    std::vector<StripIsland> islands(outers.size());
    for (std::size_t i = 0; i < outers.size(); ++i) {
        islands[i].starts.push_back(0);
        islands[i].verts = outers[i];
    }
    // A hole joins the first outer loop that contains its first vertex, and one that lies in no
    // outer loop is dropped. The test uses outers[i] rather than the island's own list, because
    // that list grows as holes are appended.
    for (const std::vector<Vec3>& hole : holes) {
        for (std::size_t i = 0; i < outers.size(); ++i) {
            Vec3 closest;
            int closestNo = 0;
            float closestDist = 0.0f;
            bool along = false;
            if (M3::PtIsInsidePolygonSamePlaneVer2(outers[i], hole[0], closest, closestNo, closestDist,
                                                   along)) {
                // The start has to be noted before the insert, while the size still equals the
                // index of the hole's first vertex.
                islands[i].starts.push_back(static_cast<std::int32_t>(islands[i].verts.size()));
                islands[i].verts.insert(islands[i].verts.end(), hole.begin(), hole.end());
                break;
            }
        }
    }
    return islands;
}

// Reverses every loop in place, keeping the loop order and starts (outline first).
void ReverseLoops(StripIsland& island) {
    // Each loop is reversed within its own range, so the recorded starts remain valid.
    for (std::size_t loop = 0; loop < island.starts.size(); ++loop) {
        const auto first = static_cast<std::size_t>(island.starts[loop]);
        const std::size_t end = loop + 1 < island.starts.size()
                                    ? static_cast<std::size_t>(island.starts[loop + 1])
                                    : island.verts.size();
        std::reverse(island.verts.begin() + static_cast<std::ptrdiff_t>(first),
                     island.verts.begin() + static_cast<std::ptrdiff_t>(end));
    }
}

std::vector<std::int32_t> Indices(const Mesh& mesh) {
    return std::vector<std::int32_t>(mesh.triangles().begin(), mesh.triangles().end());
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Plan

void E3DOCad::SetPlanV3s(std::span<const Vec3> EdgeV, int NoOfSG, std::span<const int> SGStarts,
                         Vec2 UVPOint) {
    // Starting from an empty plan makes a second call replace the loops instead of adding to them.
    PlanV3s = E3dgeVertsWithSS();
    PlanV3s.InsertEdgeWithSubGroups(EdgeV, NoOfSG, SGStarts, UVPOint);
}

// Computes the pose on first need and stores it, so later calls get the same normal and position.
// An empty plan gets the default position.
const P3osDirRot& E3DOCad::PlanPose() {
    if (!PlanV3sPDR) {
        P3osDirRot pose;
        pose.Direction = M3::GetNormalOfPolygonV2(PlanV3s.Edges);
        pose.Position = PlanV3s.Edges.empty() ? Vec3() : PlanV3s.Edges.front();
        pose.RotationAngle = 0.0f;
        PlanV3sPDR = pose;
    }
    return *PlanV3sPDR;
}

int E3DOCad::PlanCount() const {
    return static_cast<int>(PlanV3s.Edges.size());
}

Vec3 E3DOCad::PlanAt(int v) const {
    return PlanV3s.Edges.at(static_cast<std::size_t>(v));
}

int E3DOCad::PlanNext(int v) const {
    return PlanV3s.LoopSuccessor(v);
}

Vec3 E3DOCad::StripNormal(Vec3 d, Vec3 sectDir) {
    // The strip plane's own normal: the cutter traces in that plane, and a sloped strip traced
    // about the flat plan normal loses floor under its reflex corners.
    Vec3 n = Vec3::Normalize(M3::GetNormal(Vec3::Zero(), d, sectDir));
    // The cross product's sign depends on which way the section is drawn; turning it to the plan
    // normal's side makes the top surface face the same way for either direction.
    if (Vec3::Dot(n, PlanPose().Direction) < 0.0f) {
        n = n * -1.0f;
    }
    return n;
}

// ---------------------------------------------------------------------------------------------
// Slab

Mesh E3DOCad::CreateTopMesh(Vec2 UVPoint, float ThicknessForNoSection) {
    V3ertTrisUVComb acc(2000);
    for (bool bottom : {false, true}) {
        std::optional<LinesDirForPlane>& section = bottom ? BotSection : TopSection;
        if (!section || section->SectionV3s.size() < 2) {
            continue;
        }
        const std::vector<Vec3>& S = section->SectionV3s;
        // The direction in which the section line is swept across the plan: at right angles to
        // both the plan normal and the first segment. It has to be set before BuildSurface and
        // before the outline projections for the wall.
        section->SectDir = Vec3::Normalize(Vec3::Cross(PlanPose().Direction, S[1] - S[0]));
        BuildSurface(*section, bottom, UVPoint, acc);
    }
    const bool hasTop = TopSection && TopSection->SectionV3s.size() >= 2;
    const bool hasBottom = BotSection && BotSection->SectionV3s.size() >= 2;
    const bool unsetSide = std::fabs(SideUV.x - UnsetSideUV.x) < MarkerMatch &&
                           std::fabs(SideUV.y - UnsetSideUV.y) < MarkerMatch;
    // The wall needs both rows. With only one section present neither branch runs, and the result
    // is that one surface alone.
    if (hasTop && hasBottom) {
        // The order matters: StichVertsWithPlaneRef projects points of its first row onto the
        // bottom section and points of its second row onto the top one.
        const std::vector<Vec3> VA = GetAllProjectedPtsAlongEdge(false, true);
        const std::vector<Vec3> VB = GetAllProjectedPtsAlongEdge(false, false);
        // An unset SideUV takes the value of the surface and keeps it for later calls.
        if (unsetSide) {
            SideUV = UVPoint;
        }
        const M3eshVariblesCls wall = StichVertsWithPlaneRef(VA, VB, SideUV);
        acc.AddMesh(wall.Verts, wall.Tris, wall.UVs, std::nullopt);
    } else if (!hasTop && !hasBottom) {
        if (unsetSide) {
            SideUV = UVPoint;
        }
        AppendExtrudedPlan(UVPoint, ThicknessForNoSection, acc);
    }
    return acc.CrMesh();
}

void E3DOCad::BuildSurface(LinesDirForPlane& section, bool bottom, Vec2 UVPoint, V3ertTrisUVComb& acc) {
    const std::vector<Vec3> S = section.SectionV3s;
    for (std::size_t i = 0; i + 1 < S.size(); ++i) {
        const E3dgeVertsWithSS strip =
            SetToIntersectionEdgeFromSectionEdge(S[i], S[i + 1], section.SectDir, UVPoint);
        if (strip.Edges.empty()) {
            continue;
        }
        // The angle between the two segments meeting at S[i], so a straight joint gives pi and a
        // bend of 20 degrees gives about 2.79. The first segment has no joint before it and counts
        // as straight.
        const float joint =
            i == 0 ? std::numbers::pi_v<float>
                   : M3::FindAngleViaVectors(S[i - 1] - S[i], S[i + 1] - S[i], JointAngleTolerance);
        const bool smooth = !(joint < ContAngTol);
        const Vec3 up = StripNormal(S[i + 1] - S[i], section.SectDir);
        const Vec3 facing = bottom ? up * -1.0f : up;
        // Every island of the strip (a U-shaped plan gives two) is meshed on its own.
        for (StripIsland& island : Islands(strip, up)) {
            // The bottom faces the opposite way, so its loops are reversed to keep the outer loop
            // counterclockwise about the new facing.
            if (bottom) {
                ReverseLoops(island);
            }
            const Mesh face = PolygonMesher<KernelVariant3>::CrMPolygonViaEdgeV2(
                island.verts, facing, island.starts, static_cast<std::int32_t>(island.starts.size()), UVPoint,
                -1.0f, std::nullopt, 0.0f, 0.0f, 0);
            const std::vector<std::int32_t> tris = Indices(face);
            if (smooth) {
                // At a smooth joint the strip is added with continuity to what the accumulator
                // already holds, which is why the strips must come in section order.
                acc.AddMeshWithContinuity(face.vertices(), tris, face.uv());
            } else {
                acc.AddMesh(face.vertices(), tris, face.uv(), std::nullopt);
            }
        }
    }
}

E3dgeVertsWithSS E3DOCad::SetToIntersectionEdgeFromSectionEdge(Vec3 SectPt1, Vec3 SectPt2, Vec3 SectProjDir,
                                                               Vec2 UVPoint) {
    // Gives the part of the plan that lies over one section segment: the plan is projected along
    // PlanOffsetDir onto the segment's plane, cut at both ends of the segment, and the loops
    // between the cuts are kept.
    const Vec3 d = SectPt2 - SectPt1;
    const Vec3 N = M3::GetNormal(Vec3::Zero(), d, SectProjDir);
    const std::vector<Vec3> P = M3::ProjectV3sOnPlane(PlanV3s.Edges, PlanOffsetDir, SectPt1, N);

    const auto capacity =
        std::max<std::int64_t>(StripCutterCapacity, 4 * static_cast<std::int64_t>(P.size()) + 40);
    // The capacity stays at 1000 up to 240 plan points and grows beyond that: 300 points give 4 *
    // 300 + 40 = 1240.
    M3EdgeCollInPlane cutter(capacity, StripNormal(d, SectProjDir));
    // The plan supplies the loop structure and P the projected positions, so P must keep the order
    // and count of the plan's points.
    cutter.AddEdgeViaE3dgeVertsWithSS(PlanV3s, std::span<const Vec3>(P));

    const Vec3 e = M3::GetPerpComponentBasedOnV3OfV3Norm(SectProjDir, d);
    const P3osDir C1(SectPt1, e);
    const P3osDir C2(SectPt2, e);
    cutter.CutByPlane(C1, true);
    cutter.CutByPlane(C2, true);
    // The loops are read from EdgeV3Groups below, so the grouping has to come after both cuts.
    cutter.DefineEdgeGroups();

    cutter.EdgeGroupCreateMesh.assign(cutter.EdgeV3Groups.size(), true);
    for (std::size_t g = 0; g < cutter.EdgeV3Groups.size(); ++g) {
        const std::vector<Vec3>& loop = cutter.EdgeV3Groups[g];
        for (std::size_t k = 0; k < loop.size(); ++k) {
            // Edge midpoints are tested because cut vertices lie on the end planes themselves and
            // would pass for pieces on either side. One midpoint outside rejects the whole loop.
            const Vec3 mid = (loop[k] + loop[(k + 1) % loop.size()]) * 0.5f;
            if (!M3::IsInBetweenPlanes(mid, C1, C2, BetweenPlanesTolerance)) {
                cutter.EdgeGroupCreateMesh[g] = false;
                break;
            }
        }
    }
    E3dgeVertsWithSS strip;
    // A segment over no part of the plan keeps no loop: the strip stays empty.
    if (std::find(cutter.EdgeGroupCreateMesh.begin(), cutter.EdgeGroupCreateMesh.end(), true) !=
        cutter.EdgeGroupCreateMesh.end()) {
        strip.InsertEdgeFromM3EdgeCollInPlane(cutter, UVPoint);
    }
    return strip;
}

void E3DOCad::AppendExtrudedPlan(Vec2 UVPoint, float ThicknessForNoSection, V3ertTrisUVComb& acc) {
    // The unit normal makes the thickness a true distance; a negative thickness extrudes to the
    // other side of the plan.
    const Vec3 n = Vec3::Normalize(PlanV3s.GetEdgeNormal());
    // Only the first NoOfSubGroups entries are taken, as the list of starts may be longer than the
    // number of loops in use.
    const std::vector<std::int32_t> starts(PlanV3s.SubGroupStarts.begin(),
                                           PlanV3s.SubGroupStarts.begin() + PlanV3s.NoOfSubGroups);
    const V3ertTrisUVComb slab = SlabExtrusions<KernelVariant3>::ExtrudeEdgeSimple(
        PlanV3s.Edges, n * ThicknessForNoSection, SideUV, UVPoint, std::span<const std::int32_t>(starts),
        std::nullopt, -1.0f, 0.0f, 0.0f, true, true);
    acc.AddMeshViaVTU(slab);
}

// ---------------------------------------------------------------------------------------------
// Projections and outlines

Vec3 E3DOCad::ProjPlanToSect(Vec3 PtV, Vec3& NormOfSect, bool ProjectAtTop) {
    // The section asked for, or the plan plane when that section is absent.
    const std::optional<LinesDirForPlane>& section = ProjectAtTop ? TopSection : BotSection;
    if (section && section->SectionV3s.size() >= 2) {
        const std::vector<Vec3>& Q = section->SectionV3s;
        // Tries the segments in order and returns the first whose end planes enclose the projected
        // point, so a point on a joint belongs to the earlier segment and gets that segment's
        // normal.
        for (std::size_t j = 0; j + 1 < Q.size(); ++j) {
            const Vec3 d = Q[j + 1] - Q[j];
            const Vec3 N = Vec3::Cross(d, section->SectDir);
            const Vec3 X = M3::ProjectV3OnPlane(PtV, PlanOffsetDir, Q[j], N);
            const Vec3 e = M3::GetPerpComponentBasedOnV3OfV3Norm(section->SectDir, d);
            // Written before the test: when no segment matches, the caller gets the zero vector
            // together with the normal of the last segment tried.
            NormOfSect = Vec3::Normalize(N);
            if (M3::IsInBetweenPlanes(X, P3osDir(Q[j], e), P3osDir(Q[j + 1], e), BetweenPlanesTolerance)) {
                return X;
            }
        }
        return Vec3::Zero();
    }
    // With no usable section the plan's own plane takes its place, so the callers need no separate
    // case for a flat solid.
    const P3osDirRot& pose = PlanPose();
    NormOfSect = pose.Direction;
    return M3::ProjectV3OnPlane(PtV, PlanOffsetDir, pose.Position, pose.Direction);
}

// Returns the number of the first plan edge that holds the point, or -1. A plan corner lies on two
// edges, and the lower number wins.
int E3DOCad::GetColidedPlanLinkNo(Vec3 PtV) {
    PlanV3s.ResetBeforeIter();
    for (int v = 0; v < PlanCount(); ++v) {
        if (M3::PointLineCheck3dV2(PtV, PlanAt(v), PlanAt(PlanNext(v)), OnOutlineTolerance)) {
            return v;
        }
    }
    return -1;
}

void E3DOCad::ProjectedV3sFromLineToSectF(Vec3 SPt, Vec3 EPt, SimpleUniqueV3Coll& RetSUVC,
                                          bool ProjectAtTop) {
    const std::optional<LinesDirForPlane>& T = ProjectAtTop ? TopSection : BotSection;
    if (!T || T->SectionV3s.size() < 2) {
        return;
    }
    const std::vector<Vec3>& Q = T->SectionV3s;
    const std::size_t n = Q.size();
    // The segments are visited in the direction the plan edge runs, so the points reach the
    // collection in walking order. With four section points and an opposite edge, the first
    // segment goes from Q[3] to Q[2].
    const bool same = M3::VectWithinSameDir(EPt - SPt, Q[1] - Q[0]);
    for (std::size_t j = 0; j + 1 < n; ++j) {
        const Vec3 A = same ? Q[j] : Q[n - 1 - j];
        const Vec3 B = same ? Q[j + 1] : Q[n - 2 - j];
        const Vec3 d = B - A;
        const Vec3 e = M3::GetPerpComponentBasedOnV3OfV3Norm(T->SectDir, d);
        const Vec3 N = Vec3::Cross(d, T->SectDir);
        const Vec3 S2 = M3::ProjectV3OnPlane(SPt, PlanOffsetDir, A, N);
        const Vec3 E2 = M3::ProjectV3OnPlane(EPt, PlanOffsetDir, A, N);
        const P3osDir endA(A, e);
        const P3osDir endB(B, e);
        V3ect3LinkedArrLisst list(static_cast<std::int64_t>(n) + 10, S2, E2, true);
        Vec3 X1;
        Vec3 X2;
        bool g = M3::LineSegmentPlaneInt(S2, E2, endA, X1);
        bool h = M3::LineSegmentPlaneInt(S2, E2, endB, X2);
        // An edge parallel to the end planes has no single crossing point with them, so only its
        // two end points may count.
        if (M3::LineisParallelToPlane(S2, E2, endA)) {
            g = false;
            h = false;
        }
        // An edge wholly over the segment gives i and b, one that spans it gives g and h, and one
        // that starts over it and runs past the far end gives i and h.
        const bool i = M3::IsInBetweenPlanesOnPlaneInclusive(S2, endA, endB, BetweenPlanesTolerance);
        const bool b = M3::IsInBetweenPlanesOnPlaneInclusive(E2, endA, endB, BetweenPlanesTolerance);
        // Any two of the four tests give the stretch of the edge over this segment; an end point on
        // an end plane makes three or four hold, and that stretch must not be lost.
        if (static_cast<int>(g) + static_cast<int>(h) + static_cast<int>(i) + static_cast<int>(b) < 2) {
            continue;
        }
        if (g) {
            list.InsertAV3(X1);
        }
        if (i) {
            list.InsertAV3(S2);
        }
        if (h) {
            list.InsertAV3(X2);
        }
        if (b) {
            list.InsertAV3(E2);
        }
        list.ResetIterationPointer();
        for (std::int64_t k = 0; k < list.NoOfItems; ++k) {
            // The collection keeps points unique, so a joint found by two neighbouring segments is
            // stored once.
            RetSUVC.AddV3(list.GetV3AtPointerAndIcr());
        }
    }
}

std::vector<Vec3> E3DOCad::GetAllProjectedPtsAlongEdge(bool ReverseDir, bool ProjectAtTop) {
    const std::optional<LinesDirForPlane>& T = ProjectAtTop ? TopSection : BotSection;
    const std::int64_t sectionPoints = T ? static_cast<std::int64_t>(T->SectionV3s.size()) : 0;
    // Room for two points per section segment and plan edge, with a margin: 3 section points and 4
    // plan points give 2 * 4 * 5 + 10 = 50.
    SimpleUniqueV3Coll pool(2 * (sectionPoints + 1) * (PlanCount() + 1) + 10);
    if (PlanCount() == 0) {
        return {};
    }
    Vec3 S = PlanAt(0);
    PlanV3s.ResetBeforeIter();
    int v = 0;
    for (int r = 0;; ++r) {
        // Bounds the walk if the start is never met again; the points gathered so far are still
        // returned.
        if (r >= PlanCount() + 10) {
            KernelLogInfo(EndpointNotReached);
            break;
        }
        Vec3 E = ReverseDir ? PlanAt(v) : PlanAt(PlanV3s.ForwV3No(v));
        bool last = false;
        // The first edge begins at plan point 0 and would end the walk at once, hence r > 0. For
        // four points walked forward, the edge from 3 back to 0 sets last, and it is still
        // projected before the loop ends.
        if (r > 0 && M3::PointLineCheck3dV2(PlanAt(0), S, E, OnOutlineTolerance)) {
            E = PlanAt(0);
            last = true;
        }
        ProjectedV3sFromLineToSectF(S, E, pool, ProjectAtTop);
        if (last) {
            break;
        }
        v = ReverseDir ? PlanV3s.BackV3No(v) : PlanV3s.ForwV3No(v);
        S = E;
    }
    return pool.GetV3s();
}

SimpleUniqueV3Coll E3DOCad::GetProjectedPtsAlongEdge(Vec3 SPt, Vec3 EPt, bool ReverseDir) {
    const std::int64_t sectionPoints =
        TopSection ? static_cast<std::int64_t>(TopSection->SectionV3s.size()) : 0;
    SimpleUniqueV3Coll pool(2 * (sectionPoints + 1) * (PlanCount() + 1) + 10);
    // The start must lie on the outline, within the tolerance; otherwise the result is an empty
    // collection.
    const int L = GetColidedPlanLinkNo(SPt);
    if (L < 0) {
        return pool;
    }
    PlanV3s.SetCurrSSViaLineNo(L);
    int v = L;
    Vec3 S = SPt;
    for (int r = 0; r < PlanCount() + 10; ++r) {
        // SPt lies on the edge from v to its successor, so a forward walk heads for the successor
        // and a reverse walk for v itself.
        Vec3 E = ReverseDir ? PlanAt(v) : PlanAt(PlanV3s.ForwV3No(v));
        bool last = false;
        // Tested from the first step, so two points on one edge need only that edge. If EPt lies
        // behind SPt on the same edge, the walk goes all the way round and meets it on the return.
        if (M3::PointLineCheck3dV2(EPt, S, E, OnOutlineTolerance)) {
            E = EPt;
            // Coming back to SPt ends the walk even when EPt was not found, after one full turn of
            // the outline.
            last = true;
        } else if (r > 0 && M3::PointLineCheck3dV2(SPt, S, E, OnOutlineTolerance)) {
            E = SPt;
            last = true;
        }
        ProjectedV3sFromLineToSectF(S, E, pool, true);
        if (last) {
            return pool;
        }
        v = ReverseDir ? PlanV3s.BackV3No(v) : PlanV3s.ForwV3No(v);
        S = E;
    }
    KernelLogInfo(EndpointNotReached);
    return pool;
}

// ---------------------------------------------------------------------------------------------
// Side wall

M3eshVariblesCls E3DOCad::StichVertsWithPlaneRef(std::span<const Vec3> VA, std::span<const Vec3> VB,
                                                 Vec2 UVPt) {
    // Walks both rows round the plan together. Each pass takes whichever row's next point comes
    // first along the current plan edge, projects it onto the other section for its partner, and
    // joins the new pair to the current pair a (top) and b (bottom) with up to two triangles.
    M3eshVariblesCls wall;
    if (VA.empty() || VB.empty() || PlanCount() == 0) {
        return wall;
    }
    // Room for every point twice (corners duplicate both current vertices) and a margin.
    SimpleUniqueV3Coll pool(4 * static_cast<std::int64_t>(VA.size() + VB.size()) + 16);
    std::vector<std::int64_t> tris;
    std::int64_t a = pool.AddV3(VA[0]);
    std::int64_t b = pool.AddV3(VB[0]);
    // The modulo keeps a row of one point on index 0; such a row counts as done from the start.
    std::size_t ia = 1 % VA.size();
    std::size_t ib = 1 % VB.size();
    bool doneA = VA.size() == 1;
    bool doneB = VB.size() == 1;
    bool closedA = false;
    bool closedB = false;
    int p = 0;
    bool atVertex = true;
    auto pt = [&pool](std::int64_t id) {
        return pool.V3s.at(static_cast<std::size_t>(id));
    };
    // A row is done when its index wraps to 0. Its first point is then the next one to be used,
    // and that closes the wall.
    auto advance = [](std::size_t& index, std::size_t size, bool& done) {
        index = index + 1 == size ? 0 : index + 1;
        if (index == 0) {
            done = true;
        }
    };
    PlanV3s.ResetBeforeIter();
    Vec3 unusedNormal;
    for (int pass = 0; pass < MaxWallPasses; ++pass) {
        // Away from a plan vertex the angle is set to pi, so no corner can start in the middle of
        // an edge. At a vertex, 90 degrees (1.571) is a corner and 170 degrees (2.967) is not.
        const double turn = atVertex ? PlanV3s.AngOnThisPt(p) : std::numbers::pi;
        const bool corner = atVertex && (turn <= CornerBelow || turn >= CornerAbove);
        const Vec3 from = PlanAt(p);
        const Vec3 to = PlanAt(PlanV3s.ForwV3No(p));
        const float dA = M3::PtLineProjDistFromSt(VA[ia], from, to, 0.0);
        const float dB = M3::PtLineProjDistFromSt(VB[ib], from, to, 0.0);
        // With dA = 2.0 and dB = 0.5 the bottom point comes first and this branch runs. Equal
        // distances go to the other branch, which takes the matching bottom point along with the
        // top one.
        if (doneA || (dB < dA && !doneB)) {
            const std::int64_t t = pool.AddV3(ProjPlanToSect(VB[ib], unusedNormal, true));
            if (doneA) {
                closedA = true;
            } else if (Vec3::Distance(pt(t), VA[ia]) < SameWallPoint) {
                advance(ia, VA.size(), doneA);
            }
            const std::int64_t e = pool.AddV3(VB[ib]);
            if (doneB) {
                closedB = true;
            } else {
                advance(ib, VB.size(), doneB);
            }
            // A corner gets fresh copies of the current pair, so the wall beyond it shares no
            // vertices with the wall before it and the edge shades sharp. The unchecked insert is
            // needed because AddV3 would find the existing points.
            if (corner) {
                a = pool.AddV3WithoutCheck(pt(a));
                b = pool.AddV3WithoutCheck(pt(b));
            }
            tris.insert(tris.end(), {e, a, b});
            // If the top did not move, the second triangle would have no area.
            if (t != a) {
                tris.insert(tris.end(), {a, e, t});
            }
            b = e;
            a = t;
        } else {
            const std::int64_t c = pool.AddV3(ProjPlanToSect(VA[ia], unusedNormal, false));
            if (doneB) {
                closedB = true;
            } else if (Vec3::Distance(pt(c), VB[ib]) < SameWallPoint) {
                advance(ib, VB.size(), doneB);
            }
            const std::int64_t e = pool.AddV3(VA[ia]);
            advance(ia, VA.size(), doneA);
            if (corner) {
                a = pool.AddV3WithoutCheck(pt(a));
                b = pool.AddV3WithoutCheck(pt(b));
            }
            // Mirrors the other branch: here e is the new top point and c its partner below, and
            // the triangles keep the same winding.
            tris.insert(tris.end(), {a, c, e});
            if (e != a) {
                tris.insert(tris.end(), {c, a, b});
            }
            a = e;
            b = c;
        }
        // A row closes in a pass that finds it already done. When both are done, the final pass
        // joins VB[0] and its projection to the last pair and closes the ring.
        if (closedA && closedB) {
            break;
        }
        // Moves on to the next plan edge once the current pair stands over its end. The next pass
        // then measures along the new edge and checks its first vertex for a corner.
        if (M3::PointToRayDistance(PlanAt(PlanV3s.ForwV3No(p)), pt(a), pt(b)) < WallOnPlanEdge) {
            p = p + 1 == PlanCount() ? 0 : p + 1;
            atVertex = true;
        } else {
            atVertex = false;
        }
    }
    // Pool ids run down from the capacity; the mesh numbers vertices by insertion.
    const std::vector<Vec3> verts = pool.GetV3s();
    std::vector<std::int32_t> indices;
    indices.reserve(tris.size());
    for (std::int64_t id : tris) {
        // ItemNoLoc turns a pool id into the insertion number, which matches the order of GetV3s.
        indices.push_back(static_cast<std::int32_t>(pool.ItemNoLoc.at(static_cast<std::size_t>(id))));
    }
    const std::vector<Vec2> uvs(verts.size(), UVPt);
    wall.SetVariables(verts, indices, uvs, std::nullopt);
    return wall;
}

// ---------------------------------------------------------------------------------------------
// Obstacle poses

void E3DOCad::SurfaceFrame(Vec3 Pt1, Vec3 Pt2, Vec3& P1, Vec3& D, Vec3& U) {
    Vec3 N;
    P1 = ProjPlanToSect(Pt1, N, true);
    // Pt2 is projected onto the plane found for Pt1, even if it lies over another segment, so the
    // line between them stays within one surface.
    const Vec3 P2 = M3::ProjectV3OnPlane(Pt2, PlanOffsetDir, P1, N);
    // The pose's normal always points up, whatever the caller asks.
    if (M3::VectWithinSameDir(N, Vec3::Down())) {
        N = N * -1.0f;
    }
    U = Vec3::Normalize(P2 - P1);
    // For a unit N at right angles to U this gives N back: N = (0, 1, 0) and U = (1, 0, 0) give
    // (0, 1, 0). D is thus the upward surface normal and U the direction of the line.
    D = Vec3::Cross(U, Vec3::Normalize(Vec3::Cross(N, U)));
}

PosDirRot E3DOCad::ProjPlanToSectForLine(Vec3 Pt1, Vec3 Pt2, bool /*AlwaysPointUpwards*/) {
    Vec3 P1;
    Vec3 D;
    Vec3 U;
    SurfaceFrame(Pt1, Pt2, P1, D, U);
    PosDirRot pose;
    // The pose looks along the surface normal with its up vector along the line;
    // PDRProjectionAtTop does the reverse and looks along the line.
    pose.SetVariables(P1, D, U);
    return pose;
}

PosDirRot E3DOCad::ProjPlanToSectForFlapper(Vec3 Pt1, Vec3 Pt2, bool /*AlwaysPointUpwards*/) {
    Vec3 P1;
    Vec3 D;
    Vec3 U;
    SurfaceFrame(Pt1, Pt2, P1, D, U);
    // The given point, not its projection, with a zero Up: level data sets the height.
    PosDirRot pose;
    pose.Position = Pt1;
    pose.Direction = D;
    // The heading of the line, measured from Right about Up using the points as given, not their
    // projections.
    pose.RotationAngle =
        static_cast<float>(M3::FindAngleCW(Vec3::Zero(), Vec3::Right(), Pt2 - Pt1, Vec3::Up(), 1e-4f));
    return pose;
}

PosDirRot E3DOCad::PDRProjectionAtTop(Vec3 SPt, Vec3 EPt) {
    Vec3 N;
    const Vec3 P1 = ProjPlanToSect(SPt, N, true);
    const Vec3 E2 = M3::ProjectV3OnPlane(EPt, PlanOffsetDir, P1, N);
    const Vec3 d = E2 - P1;
    // This is the surface normal scaled by the length of d, so it is not a unit vector. N is used
    // as the section gives it, without the upward turn made in SurfaceFrame.
    const Vec3 up = Vec3::Cross(d, Vec3::Normalize(Vec3::Cross(N, d)));
    PosDirRot pose;
    pose.SetVariables(P1, Vec3::Normalize(d), up);
    return pose;
}

PosDirRot E3DOCad::GetPDRForPipeOPH(Vec3 PtV) {
    int v = PlanV3s.LineOnThisPt(PtV);
    if (v < 0) {
        // A point just off the outline takes the nearest plan edge.
        float nearest = 0.0f;
        for (int k = 0; k < PlanCount(); ++k) {
            const Vec3 foot = M3::ClosestPointAlongLine(PtV, PlanAt(k), PlanAt(PlanNext(k)));
            const float distance = Vec3::Distance(foot, PtV);
            // The test v < 0 lets the first edge in whatever its distance, since nearest starts at
            // 0 and would reject it.
            if (v < 0 || distance < nearest) {
                v = k;
                nearest = distance;
            }
        }
        if (v < 0) {
            // Reached only when the plan has no points.
            return PosDirRot();
        }
    }
    // The edge vector turned by 90 degrees about Up. It keeps the edge's length, but
    // PDRProjectionAtTop normalises the direction, so the length affects only the size of the up
    // vector.
    const Vec3 w =
        M3::RotateV3AroundPointV3(PlanAt(PlanNext(v)) - PlanAt(v), Vec3::Zero(), Vec3::Up(), HalfTurnDegrees);
    return PDRProjectionAtTop(PtV, PtV - w);
}

// ---------------------------------------------------------------------------------------------
// Stitched edge

void E3doCadStichEdge::AssignPts(int EdgeNo, std::span<const Vec3> V3s) {
    // Stores a copy of the points, so the caller's buffer may go away; a number outside EdgePts
    // throws.
    EdgePts.at(static_cast<std::size_t>(EdgeNo)) = std::vector<Vec3>(V3s.begin(), V3s.end());
}

void E3doCadStichEdge::AssignPtsViaE3DOCad(E3DOCad& E3, Vec3 SPt, Vec3 EPt) {
    const int n = NoOfInsertedEdge;
    NoOfInsertedEdge = n + 1;
    // The first row follows the outline forward and later ones backward, so two outlines that run
    // in opposite ways along a shared border give rows in the same order.
    const SimpleUniqueV3Coll row = E3.GetProjectedPtsAlongEdge(SPt, EPt, n >= 1);
    EdgePts.at(static_cast<std::size_t>(n)) = row.GetV3s();
}

Mesh E3doCadStichEdge::CrMesh(Vec2 UV) const {
    static const std::vector<Vec3> none;
    // A row that was not assigned is passed on as an empty one. Only rows 0 and 1 are read here.
    const std::vector<Vec3>& rowA = EdgePts[0] ? *EdgePts[0] : none;
    const std::vector<Vec3>& rowB = EdgePts[1] ? *EdgePts[1] : none;
    const M3eshVariblesCls strip = StitchedWalls<KernelVariant3>::StichVerts(rowA, rowB, UV, LoopEdge);
    V3ertTrisUVComb acc(100);
    acc.AddMesh(strip.Verts, strip.Tris, strip.UVs, std::nullopt);
    return acc.CrMesh();
}

} // namespace tw
