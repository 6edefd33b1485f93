/*
 * Builds outlines from triangles, cuts an outline against another solid, and turns outlines back
 * into meshes. For cutting, each face of the other solid supplies the points where it crosses this
 * one; they split the outline and are joined by cut lines, loose ends are tied up, and then
 * segments are removed by testing their midpoints. That order matters, because a midpoint can
 * speak for a whole segment once the segment has been split at the crossings. Meshing walks one
 * loop at a time and triangulates it within its own segments.
 */
#include "geometry/facesolids/FaceMeshSolid.h"
#include "geometry/facesolids/FaceOutline.h"
#include "geometry/facesolids/SolidOperations.h"

#include "geometry/foundations/containers/Vect3LinkedArrLisst.h"

#include <algorithm>
#include <array>
#include <optional>

namespace tw {

namespace {

constexpr float Weld = 0.001f;
constexpr float SearchStep = 0.001f;
// With a SearchStep of 0.001 this lets the search for a loose end's partner reach about 1000 units
// before it gives up.
constexpr int MaxSearchPasses = 1000000;
constexpr double SegmentBisection = 0.005;
// Larger than the distances expected in the search, so the first candidate found is taken as the
// best so far.
constexpr double FarAway = 1e13;
constexpr std::int64_t LoopCapacity = 1000;
constexpr int MaxLoopSteps = 10000;

} // namespace

template <class V>
void FaceOutline<V>::DefineEdgeViaO3d(const PseudoMeshTriangulator<typename V::Kernel>& PseudoMesh) {
    // The old outline is discarded, but the capacity stays as constructed, so the new boundary has
    // to fit it.
    this->Reset();
    for (std::int64_t pos = 0; pos < PseudoMesh.LinkList.NoOfItems; ++pos) {
        const GraphLink& link = PseudoMesh.link(PseudoMesh.LinkList.ItemVal[static_cast<std::size_t>(pos)]);
        // An edge between two triangles is interior; one with a single triangle lies on the
        // boundary.
        if (link.NoOfTrianglesConnected != 1) {
            continue;
        }
        const GraphTriangle& tri = PseudoMesh.triangle(link.TriangleNosConnected[0]);
        int at = 0;
        while (at < 3 && tri.Nodes[static_cast<std::size_t>(at)] != link.SNode) {
            ++at;
        }
        // The link's own direction is arbitrary, so it is compared with the corner order of its
        // triangle: for corners 4, 7, 9 a link from 7 to 4 is turned round and entered as 4 to 7.
        const bool forward = at < 3 && tri.Nodes[static_cast<std::size_t>((at + 1) % 3)] == link.ENode;
        const Vec3 a = PseudoMesh.node(forward ? link.SNode : link.ENode).pt;
        const Vec3 b = PseudoMesh.node(forward ? link.ENode : link.SNode).pt;
        // This welds at 0.001, coarser than the 1e-4 of PMEVInsertSToEPts.
        const std::int64_t s = this->CreateNewNodeWithV3(a, Weld);
        const std::int64_t e = this->CreateNewNodeWithV3(b, Weld);
        this->CreateNewLink(s, e);
    }
}

template <class V> void FaceOutline<V>::DefineEdgeViaMesh(const Mesh& MeshVar) {
    // The mesh first becomes a pseudo-mesh, because the boundary is found from the number of
    // triangles at each link.
    DefineEdgeViaO3d(SolidOperations<V>::MeshToPseudoMesh(MeshVar));
}

template <class V> void FaceOutline<V>::SetDontCrossLinesViaOwnEdge() {
    // Existing lines are kept and added to; they are created here when there are none yet.
    if (!DCL) {
        DCL.emplace(this->capacity());
    }
    for (std::int64_t pos = 0; pos < this->LinkList.NoOfItems; ++pos) {
        const GraphLink& l = this->link(this->LinkList.ItemVal[static_cast<std::size_t>(pos)]);
        DCL->InsertALine(Pt(l.SNode), Pt(l.ENode));
    }
}

template <class V>
std::vector<Vec3> FaceOutline<V>::EdgePMeshIntersectionForNonSamePlane(
    std::span<const Vec3> OtherEdge, std::span<const Vec3> OtherSpts, std::span<const Vec3> OtherEPts) const {
    using M = typename V::Math;
    // Works on the recorded original polygon, not on the current nodes, so splits made for one
    // cutting face do not change the points found for the next. Without all three recorded arrays,
    // or with fewer than three points on either side, there are no cuts.
    if (!OriginalEdgePtsRef || !OriginalSPts || !OriginalEPts || OriginalEdgePtsRef->size() < 3 ||
        OtherEdge.size() < 3) {
        return {};
    }
    const std::vector<Vec3>& own = *OriginalEdgePtsRef;
    if (M::PlanesAreOnSamePlane(M::ExtractAnArbitraryTrisFromEdge(own),
                                M::ExtractAnArbitraryTrisFromEdge(OtherEdge))) {
        return {};
    }
    const Vec3 SPt = M::PerpPtOnEdge(OtherEdge[0], own);
    Vec3 EPt = M::PerpPtOnEdge(OtherEdge.back(), own);
    // SPt and EPt give the direction for the sort below. The first point more than 0.001 away from
    // SPt is taken, so that the direction does not come from two nearly coincident points.
    for (std::size_t i = 1; i < OtherEdge.size(); ++i) {
        const Vec3 candidate = M::PerpPtOnEdge(OtherEdge[i], own);
        if (Vec3::Distance(candidate, SPt) > Weld) {
            EPt = candidate;
            break;
        }
    }
    std::vector<Vec3> points;
    // The same point can be found from both passes, for instance where edges of the two faces
    // meet; it is held once.
    auto insert = [&points](Vec3 p) {
        const bool held = std::any_of(points.begin(), points.end(), [p](Vec3 q) {
            return Vec3::Distance(p, q) < Vect3LinkedArrLisst::MergeDistance;
        });
        if (!held) {
            points.push_back(p);
        }
    };
    // Both passes are needed. A small face piercing the middle of this one is found by its own
    // edges here, while a large face that cuts right across is found by this polygon's edges in
    // the second pass.
    const std::size_t n = OtherEdge.size();
    for (std::size_t i = 0; i < n; ++i) {
        Vec3 X;
        if (M::LineSegmentPolygonInt(OtherEdge[i], OtherEdge[(i + 1) % n], own, *OriginalSPts, *OriginalEPts,
                                     X, false)) {
            insert(X);
        }
    }
    const std::size_t m = own.size();
    // At j = m the remainder is 0, so the last edge runs from the last point back to the first.
    for (std::size_t j = 1; j <= m; ++j) {
        Vec3 X;
        if (M::LineSegmentPolygonInt(own[j - 1], own[j % m], OtherEdge, OtherSpts, OtherEPts, X, false)) {
            insert(X);
        }
    }
    // A signed order along SPt -> EPt, also for points before SPt.
    const Vec3 along = EPt - SPt;
    const float length = along.magnitude();
    // With SPt at 0 and EPt at 2 on a line, points at 3, -1 and 1 come out as -1, 1, 3. Plain
    // distances from SPt could not tell -1 from 1.
    std::stable_sort(points.begin(), points.end(), [&](Vec3 a, Vec3 b) {
        return Vec3::Dot(a - SPt, along) / length < Vec3::Dot(b - SPt, along) / length;
    });
    return points;
}

// O3d needs its outlines from DefineEdges, as a face without one makes no cut, and this outline
// needs its recorded original polygon. The segments are changed in place.
template <class V>
void FaceOutline<V>::SetDontCrossLinesViaO3dAndRedefineEdge(const FaceMeshSolid<V>& O3d, bool GoReset) {
    using M = typename V::Math;
    // Copied before the first cut, so the trimming further down tests against the uncut face.
    const std::vector<Vec3> SPtArr = GetSPts();
    const std::vector<Vec3> EPtArr = GetEPts();
    if (GoReset || !DCL) {
        DCL.emplace(this->capacity());
    }
    // Cut lines, each marked with the face that made it.
    std::vector<std::int64_t> cutFace(static_cast<std::size_t>(this->capacity()), -1);
    for (std::int64_t f = 0; f < O3d.NoOfMeshAdded; ++f) {
        const FaceOutline* other = O3d.MeshArrEdge[static_cast<std::size_t>(f)].get();
        if (other == nullptr) {
            continue;
        }
        const std::vector<Vec3> P =
            EdgePMeshIntersectionForNonSamePlane(other->GetV3InArray(), other->GetSPts(), other->GetEPts());
        std::vector<std::int64_t> nodes;
        for (const Vec3& p : P) {
            // A point on the outline splits the segment it lies on, so the cut line is joined to
            // the boundary there; a point inside the face just gets a node.
            nodes.push_back(InsertNodeAndBreakLink(p));
        }
        // Neighbouring points are joined pairwise, even across a gap where the faces do not meet;
        // the trimming removes such pieces. Fewer than two points give no line.
        for (std::size_t k = 0; k + 1 < nodes.size(); ++k) {
            std::int64_t existing = -1;
            // A cut that falls on an existing segment adds nothing, and that segment keeps
            // whatever mark it had.
            if (!this->LinkIsExisting(nodes[k], nodes[k + 1], existing)) {
                const std::int64_t cut = this->CreateNewLink(nodes[k], nodes[k + 1]);
                cutFace.at(static_cast<std::size_t>(cut)) = f;
            }
        }
    }
    // Dangling ends join the nearest node or segment.
    for (std::int64_t pos = 0; pos < this->NodeList.NoOfItems; ++pos) {
        const std::int64_t n = this->NodeList.ItemVal[static_cast<std::size_t>(pos)];
        // A node with one segment is a loose end; closed loops have two at each node.
        if (this->node(n).NoOfConnections != 1) {
            continue;
        }
        const std::int64_t L = this->node(n).links()[0];
        std::int64_t candidateNode = -1;
        std::int64_t candidateLink = -1;
        double best = FarAway;
        double T = 0.0;
        // The radius grows by 0.001 per pass and the search ends with the first pass that finds a
        // candidate, so a near partner is found without looking further out.
        for (int pass = 0; pass < MaxSearchPasses && candidateNode == -1 && candidateLink == -1; ++pass) {
            T += SearchStep;
            for (std::int64_t q = 0; q < this->NodeList.NoOfItems; ++q) {
                const std::int64_t m = this->NodeList.ItemVal[static_cast<std::size_t>(q)];
                const double d = Vec3::Distance(Pt(m), Pt(n));
                if (m != n && d < T && d < best) {
                    candidateNode = m;
                    best = d;
                }
            }
            for (std::int64_t q = 0; q < this->LinkList.NoOfItems; ++q) {
                const std::int64_t K = this->LinkList.ItemVal[static_cast<std::size_t>(q)];
                // The node's own segment is left out, since the node lies on it at distance zero.
                if (K == L) {
                    continue;
                }
                const GraphLink& k = this->link(K);
                if (!M::PointLineCheck3dV2(Pt(n), Pt(k.SNode), Pt(k.ENode), T)) {
                    continue;
                }
                const double d = M::PtLineDist(Pt(n), Pt(k.SNode), Pt(k.ENode), Pt(n), SegmentBisection);
                // A segment has to be strictly closer than the best node to replace it, so a tie
                // goes to the node.
                if (d < best) {
                    candidateLink = K;
                    candidateNode = -1;
                    best = d;
                }
            }
        }
        if (candidateLink != -1) {
            // A copy, not a reference: the transfer below changes the link's end, and the old end
            // is still needed for the second half.
            const GraphLink k = this->link(candidateLink);
            // The loose end is moved onto the segment before it splits it, so the two halves stay
            // in line.
            this->node(n).pt = M::ClosestPointAlongLine(Pt(n), Pt(k.SNode), Pt(k.ENode));
            this->TransferConnection(candidateLink, 1, n);
            this->CreateNewLink(n, k.ENode);
        } else if (candidateNode != -1) {
            // Side 0 is the start of a link and side 1 its end; whichever side sits at the loose
            // node is moved to the node found.
            this->TransferConnection(L, this->link(L).SNode == n ? 0 : 1, candidateNode);
        }
    }
    // Trimming by this face's polygon and by the cutting face's.
    std::vector<std::int64_t> removals;
    // The numbers are gathered first and deleted afterwards, because deleting would disturb the
    // list being read.
    for (std::int64_t pos = 0; pos < this->LinkList.NoOfItems; ++pos) {
        const std::int64_t id = this->LinkList.ItemVal[static_cast<std::size_t>(pos)];
        const Vec3 mid = (Pt(this->link(id).SNode) + Pt(this->link(id).ENode)) * 0.5f;
        Vec3 closest;
        int closestNo = 0;
        float closestDist = 0.0f;
        // Drops pieces whose midpoint is outside the uncut face, such as a cut line bridging a
        // concave notch.
        if (!M::PtIsInsidePolygonSamePlane(SPtArr, EPtArr, mid, closest, closestNo, closestDist)) {
            removals.push_back(id);
            continue;
        }
        const std::int64_t f =
            static_cast<std::size_t>(id) < cutFace.size() ? cutFace[static_cast<std::size_t>(id)] : -1;
        // A cut line must also lie within the face that made it, since that face may end before
        // the line does. Unmarked segments skip this test.
        if (f >= 0) {
            const FaceOutline& by = *O3d.MeshArrEdge[static_cast<std::size_t>(f)];
            if (!M::PtIsInsidePolygonSamePlane(by.GetSPts(), by.GetEPts(), mid, closest, closestNo,
                                               closestDist)) {
                removals.push_back(id);
            }
        }
    }
    for (std::int64_t id : removals) {
        this->DeleteLink(id, true);
    }
    // Segments strictly inside the other solid go.
    std::vector<std::int64_t> inside;
    for (std::int64_t pos = 0; pos < this->LinkList.NoOfItems; ++pos) {
        const std::int64_t id = this->LinkList.ItemVal[static_cast<std::size_t>(pos)];
        const Vec3 mid = (Pt(this->link(id).SNode) + Pt(this->link(id).ENode)) * 0.5f;
        bool sameNormal = false;
        bool along = false;
        // A midpoint on the other solid's surface is kept, which is why along is tested as well.
        // The normal passed is the triangulator base's, not EdgeNormal.
        if (O3d.PtIsInside3dObjVer2(mid, this->StandardNormalForTriangle, sameNormal, along, false) &&
            !along) {
            inside.push_back(id);
        }
    }
    for (std::int64_t id : inside) {
        this->DeleteLink(id, false);
    }
    // Recorded last, so that the no-cross lines hold what survived both removals. The lines exist
    // by now, as they were created at the top if absent.
    for (std::int64_t pos = 0; pos < this->LinkList.NoOfItems; ++pos) {
        const GraphLink& l = this->link(this->LinkList.ItemVal[static_cast<std::size_t>(pos)]);
        DCL->InsertALine(Pt(l.SNode), Pt(l.ENode));
    }
}

// Each loop is meshed on its own, so a hole becomes a mesh of its own and is not left out of the
// outer one; callers that need holes kept open have to check for them first. An empty outline
// gives no meshes.
template <class V> std::vector<Mesh> FaceOutline<V>::CreateMeshesFromEdges(Vec3 DefinedNormal) {
    const float given = DefinedNormal.magnitude();
    if (given < 0.001f) {
        SetEdgeNormal();
    } else {
        EdgeNormal = DefinedNormal;
    }
    // A given normal is reversed: (0, 1, 0) makes the faces look along (0, -1, 0). A zero one is
    // replaced by the computed normal, which is used as it is.
    const Vec3 facing = given < 0.0001f ? EdgeNormal : EdgeNormal * -1.0f;
    std::vector<bool> walked(static_cast<std::size_t>(this->capacity()), false);
    std::vector<Mesh> meshes;
    std::int64_t W = 0;
    while (true) {
        // The first segment not yet walked starts the next loop; when none is left the work is
        // done.
        std::int64_t c = -1;
        for (std::int64_t pos = 0; pos < this->LinkList.NoOfItems; ++pos) {
            const std::int64_t id = this->LinkList.ItemVal[static_cast<std::size_t>(pos)];
            if (!walked[static_cast<std::size_t>(id)]) {
                c = id;
                break;
            }
        }
        if (c == -1) {
            break;
        }
        // The loop is walked first so that its segments can constrain the triangulation: a
        // concave loop triangulated freely would get triangles across its outline.
        FaceOutline loop(std::max(LoopCapacity, this->capacity() + 1));
        std::vector<Vec3> points;
        const std::int64_t s0 = this->link(c).SNode;
        std::int64_t v = s0;
        // The walk ends on returning to its first node; the limit stops one that never does.
        for (int step = 0; step < MaxLoopSteps; ++step) {
            ++W;
            walked[static_cast<std::size_t>(c)] = true;
            const std::int64_t u = this->link(c).OppositeNode(v);
            points.push_back(Pt(v));
            points.push_back(Pt(u));
            // Entered in the walk's direction, so the segments of the copy run one way round and
            // the winding test on it adds up.
            loop.CreateNewLink(loop.CreateNewNodeWithV3(Pt(v), Weld), loop.CreateNewNodeWithV3(Pt(u), Weld));
            if (u == s0) {
                break;
            }
            const std::span<const std::int64_t> attached = this->node(u).links();
            // Skipping walked segments keeps the walk from turning back along the one it came by.
            for (std::size_t k = attached.size(); k-- > 0;) {
                if (!walked[static_cast<std::size_t>(attached[k])]) {
                    c = attached[k];
                    break;
                }
            }
            v = u;
        }
        // The thread's triangulator, renewed as new (a triangulator of its own while that one is
        // lent, as when merged faces are meshed).
        const LentTriangulator<typename V::Kernel> lent(
            std::max<std::int64_t>(LoopCapacity, 4 * static_cast<std::int64_t>(points.size()) + 10),
            std::nullopt);
        // Each segment adds two points, so corners come twice: up to 123 segments (4 * 246 + 10 =
        // 994) the capacity stays at 1000, and 124 segments raise it to 1002.
        PseudoMeshTriangulator<typename V::Kernel>& pseudo = *lent;
        pseudo.StandardNormalForTriangle = facing;
        // The lines go in before the points, because the triangles are formed as points are
        // inserted.
        for (std::int64_t pos = 0; pos < loop.LinkList.NoOfItems; ++pos) {
            const GraphLink& l = loop.link(loop.LinkList.ItemVal[static_cast<std::size_t>(pos)]);
            pseudo.DCL.InsertALine(loop.node(l.SNode).pt, loop.node(l.ENode).pt);
        }
        for (const Vec3& p : points) {
            pseudo.InsertAPointInCOnnectionSystem(p, false, false, false, false, false);
        }
        std::vector<std::int64_t> outside;
        for (std::int64_t pos = 0; pos < pseudo.TriangleList.NoOfItems; ++pos) {
            const std::int64_t t = pseudo.TriangleList.ItemVal[static_cast<std::size_t>(pos)];
            const auto& nodes = pseudo.triangle(t).Nodes;
            const Vec3 centroid = V::Math::TriangleMidPt(pseudo.node(nodes[0]).pt, pseudo.node(nodes[1]).pt,
                                                         pseudo.node(nodes[2]).pt);
            // The triangulation can also fill the notches of a concave loop. Those triangles have
            // their centroid outside the loop and are removed before the mesh is made.
            if (!loop.PtIsInsideThisEdge(centroid)) {
                outside.push_back(t);
            }
        }
        for (std::int64_t t : outside) {
            pseudo.DeleteTriangle(static_cast<std::int32_t>(t), false, false);
        }
        meshes.push_back(pseudo.CreateMeshFromData(false, 1, 0, 0, 1));
        // W counts the segments walked over all loops, so this ends the work without another
        // search.
        if (W >= this->LinkList.NoOfItems) {
            break;
        }
    }
    return meshes;
}

// The builders of each variant; the rest of the class is instantiated with its record.
#define TW_FACE_OUTLINE_BUILDERS(Variant)                                                                    \
    template void FaceOutline<Variant>::DefineEdgeViaO3d(const PseudoMeshTriangulator<Variant::Kernel>&);    \
    template void FaceOutline<Variant>::DefineEdgeViaMesh(const Mesh&);                                      \
    template void FaceOutline<Variant>::SetDontCrossLinesViaOwnEdge();                                       \
    template std::vector<Vec3> FaceOutline<Variant>::EdgePMeshIntersectionForNonSamePlane(                   \
        std::span<const Vec3>, std::span<const Vec3>, std::span<const Vec3>) const;                          \
    template void FaceOutline<Variant>::SetDontCrossLinesViaO3dAndRedefineEdge(                              \
        const FaceMeshSolid<Variant>&, bool);                                                                \
    template std::vector<Mesh> FaceOutline<Variant>::CreateMeshesFromEdges(Vec3);
// The class instantiation elsewhere does not see these bodies, so each builder is listed in the
// macro. A new builder has to be added there and a new variant needs its own line, or linking
// fails.
TW_FACE_OUTLINE_BUILDERS(FaceFirstVariant)
TW_FACE_OUTLINE_BUILDERS(FaceSecondVariant)
TW_FACE_OUTLINE_BUILDERS(FaceThirdVariant)
#undef TW_FACE_OUTLINE_BUILDERS

} // namespace tw
