/*
 * Splits planar polygons by planes in a graph of directed links and meshes the pieces that are
 * kept. Edges go in first, merging close nodes and splitting links they touch; tracing the links
 * gives closed loops. A cut adds chords across those loops in both directions, so tracing again
 * gives the separate pieces. Pieces on the side the cutting normal points to are flagged out, and
 * the rest are meshed and joined. Chords are also handed to the cap collector, if one is set,
 * which chains them into closed outlines.
 */
#include "geometry/polysolids/PlaneCutter.h"

#include "geometry/facesolids/MeshJoin.h"
#include "geometry/foundations/maths/Angles.h"
#include "geometry/foundations/poses/AxisCls.h"
#include "geometry/mesh/PolygonMesher.h"
#include "geometry/mesh/SimplePolygons.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace tw {

namespace {

// Two points this close are the same point of a chain.
constexpr float ChainTolerance = 1e-4f;
// The third variant's test for an existing chord.
constexpr float ExistingChordTolerance = 1e-5f;
// Direction tests of the tracing, the cap segments and the kept side.
constexpr float TraceAngleTolerance = 1e-4f;
constexpr float PerpendicularBand = 0.001f;

// The bisection distance of the on-segment test is never below the exact distance, so a point
// clearly farther than the tolerance can be turned away before it runs.
bool ClearlyOff(Vec3 p, Vec3 a, Vec3 b, double tolerance) {
    // A tolerance of 0.001 gives a margin of about 0.002. The slack means this test turns away
    // only clear misses and leaves close cases to the exact test.
    const float margin = static_cast<float>(2.0 * tolerance + 1e-6);
    for (int k = 0; k < 3; ++k) {
        if (p[k] < std::min(a[k], b[k]) - margin || p[k] > std::max(a[k], b[k]) + margin) {
            return true; // outside the segment's box grown by the margin
        }
    }
    const Vec3 foot = CutterMath::ClosestPointAlongLine(p, a, b);
    return Vec3::Distance(p, foot) > margin;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Cap collector

CapCollector::CapCollector(int MaxNoOfItems)
    : SPts(static_cast<std::size_t>(MaxNoOfItems)), EPts(static_cast<std::size_t>(MaxNoOfItems)) {}

// The direction of a segment matters: GetEdges joins an end to a start and never turns a segment
// round, so callers must store segments in a consistent sense.
void CapCollector::AddLine(Vec3 SPtV, Vec3 EPtV) {
    if (static_cast<std::size_t>(NoOfLines) == SPts.size()) {
        RedimF();
    }
    SPts[static_cast<std::size_t>(NoOfLines)] = SPtV;
    EPts[static_cast<std::size_t>(NoOfLines)] = EPtV;
    ++NoOfLines;
}

// Both arrays grow together and are then longer than the number of segments stored, so readers
// must stop at NoOfLines and not at the array size.
void CapCollector::RedimF() {
    SPts.resize(SPts.size() + GrowthSlots);
    EPts.resize(EPts.size() + GrowthSlots);
}

// Gives only the first closed chain, or an empty list when nothing closes.
std::vector<Vec3> CapCollector::GetEdge() const {
    std::vector<std::vector<Vec3>> chains = GetEdges();
    return chains.empty() ? std::vector<Vec3>{} : chains.front();
}

std::vector<std::vector<Vec3>> CapCollector::GetEdges() const {
    const auto n = static_cast<std::size_t>(NoOfLines);
    std::vector<bool> used(n, false);
    std::vector<std::vector<Vec3>> chains;
    for (std::size_t first = 0; first < n; ++first) {
        if (used[first]) {
            continue;
        }
        // Follow the chain from this segment, each step taking the first free segment in storage
        // order that starts where the chain ends.
        std::vector<bool> taken = used;
        // The walk marks segments in its own copy of the flags, so a walk that fails to close
        // claims none of the segments it passed.
        taken[first] = true;
        std::vector<Vec3> chain{SPts[first]};
        Vec3 end = EPts[first];
        bool closed = false;
        // A ring of n segments needs n - 1 joins and one last closing check, so n passes are
        // enough. For AB, BC, CD, DA the chain grows from A to A, B, C, D, and the fourth pass
        // finds the end back at A.
        for (std::size_t pass = 0; pass < n; ++pass) {
            // A segment shorter than the tolerance closes at once with one point, and a segment
            // followed by its reverse closes with two. Both fail the three-point test below and
            // give no chain.
            if (Vec3::Distance(end, chain.front()) < ChainTolerance) {
                closed = true;
                break;
            }
            std::size_t next = n;
            for (std::size_t k = 0; k < n; ++k) {
                if (!taken[k] && Vec3::Distance(SPts[k], end) < ChainTolerance) {
                    next = k;
                    break;
                }
            }
            if (next == n) {
                break;
            }
            chain.push_back(end);
            taken[next] = true;
            end = EPts[next];
        }
        // An open chain (a broken section, or a lone segment) gives no cap; its segments stay free
        // for the chains that may still close through them.
        if (closed && chain.size() >= 3) {
            used = std::move(taken);
            chains.push_back(std::move(chain));
        } else {
            used[first] = true;
        }
    }
    return chains;
}

// ---------------------------------------------------------------------------------------------
// Graph

template <class V>
PlaneCutter<V>::PlaneCutter(std::int64_t MaxNoOfitems, Vec3 PlaneNormalV)
    : Base(MaxNoOfitems), PlaneNormal(PlaneNormalV) {}

template <class V> std::int64_t PlaneCutter<V>::NewLink(std::int64_t S, std::int64_t E) {
    return this->CreateNewLink(S, E);
}

// Only a link running from S to E counts, not one from E to S. The node's list holds incoming
// links as well as outgoing ones, so both ends are compared.
template <class V> std::int64_t PlaneCutter<V>::DirectedLink(std::int64_t S, std::int64_t E) const {
    for (std::int64_t link : this->node(S).links()) {
        if (this->link(link).SNode == S && this->link(link).ENode == E) {
            return link;
        }
    }
    return -1;
}

template <class V> std::int64_t PlaneCutter<V>::AddEdgeLine(Vec3 SV3, Vec3 EV3, bool /*WithCheck*/) {
    const std::int64_t S = CreateNewNodeWithBreakLink(SV3, NodeMergeTolerance);
    const std::int64_t E = CreateNewNodeWithBreakLink(EV3, NodeMergeTolerance);
    if constexpr (V::CutterReusesLinks) {
        // The lookup has to follow both node calls, because placing a node on an existing link
        // splits it and may itself create the link from S to E.
        const std::int64_t existing = DirectedLink(S, E);
        if (existing != -1) {
            return existing;
        }
    }
    return NewLink(S, E);
}

// Returns the node for a point, reusing one within the tolerance or making a new one. Links are
// split only when a new node is made, so that an edge touching the inside of another edge is
// joined to it in the graph.
template <class V> std::int64_t PlaneCutter<V>::CreateNewNodeWithBreakLink(Vec3 PtV, float Tolerance) {
    std::int64_t match = -1;
    for (std::int64_t pos = 0; pos < this->NodeList.NoOfItems; ++pos) {
        const std::int64_t id = this->NodeList.ItemVal[static_cast<std::size_t>(pos)];
        if (Vec3::Distance(PtV, this->node(id).pt) < Tolerance) {
            match = id; // the last match in pool order wins
        }
    }
    if (match == -1) {
        // The links to split are gathered before any is broken, because BreakLink adds to the very
        // list this loop walks.
        std::vector<std::int64_t> onLinks;
        for (std::int64_t pos = 0; pos < this->LinkList.NoOfItems; ++pos) {
            const std::int64_t id = this->LinkList.ItemVal[static_cast<std::size_t>(pos)];
            const GraphLink& l = this->link(id);
            if (CutterMath::PointLineCheck3dV2(PtV, this->node(l.SNode).pt, this->node(l.ENode).pt,
                                               SplitTolerance)) {
                onLinks.push_back(id);
            }
        }
        // A point near a corner lies within the band of both links meeting there; splitting both
        // would leave a sliver whose tracing circles. Only the nearer of two such links is split.
        auto distance = [&](std::int64_t id) {
            const GraphLink& l = this->link(id);
            const Vec3 foot =
                CutterMath::ClosestPointAlongLine(PtV, this->node(l.SNode).pt, this->node(l.ENode).pt);
            return Vec3::Distance(PtV, foot);
        };
        std::vector<bool> dropped(onLinks.size(), false);
        for (std::size_t i = 0; i < onLinks.size(); ++i) {
            for (std::size_t j = i + 1; j < onLinks.size(); ++j) {
                if (dropped[i] || dropped[j]) {
                    continue;
                }
                const GraphLink& a = this->link(onLinks[i]);
                const GraphLink& b = this->link(onLinks[j]);
                const bool shareCorner =
                    a.SNode == b.SNode || a.SNode == b.ENode || a.ENode == b.SNode || a.ENode == b.ENode;
                if (!shareCorner) {
                    continue;
                }
                // On a tie the later link is dropped, so one of the two is still split.
                if (distance(onLinks[j]) < distance(onLinks[i])) {
                    dropped[i] = true;
                } else {
                    dropped[j] = true;
                }
            }
        }
        match = this->CreateNewNode();
        this->node(match).pt = PtV;
        for (std::size_t i = 0; i < onLinks.size(); ++i) {
            if (!dropped[i]) {
                BreakLink(onLinks[i], match);
            }
        }
    }
    this->node(match).pt = PtV; // a reused node moves to the latest point
    return match;
}

template <class V> void PlaneCutter<V>::BreakLink(std::int64_t LinkNoV, std::int64_t NodeNoV) {
    // The old end must be read before the transfer replaces it. A link from S to E becomes S to
    // the node, under its old id, and a new link from the node to E, so the direction of the
    // outline is kept.
    const std::int64_t E = this->link(LinkNoV).ENode;
    this->TransferConnection(LinkNoV, 1, NodeNoV);
    NewLink(NodeNoV, E);
}

template <class V> bool PlaneCutter<V>::LinkIsGoingOut(std::int64_t LinkNo, std::int64_t RefNodeNo) const {
    return this->link(LinkNo).SNode == RefNodeNo;
}

// ---------------------------------------------------------------------------------------------
// Polygons

template <class V> void PlaneCutter<V>::AddEdgelinesViaV3Arr(std::span<const Vec3> V3s) {
    const std::size_t n = V3s.size();
    // The count is unsigned, so with no points the n - 1 of the closing edge would wrap round to a
    // huge index.
    if (n == 0) {
        return;
    }
    for (std::size_t i = 1; i < n; ++i) {
        AddEdgeLine(V3s[i - 1], V3s[i]);
    }
    AddEdgeLine(V3s[n - 1], V3s[0]);
}

// Adds each loop as its own closed ring. With ten vertices and starts 0 and 6, vertex 5 links back
// to 0 and vertex 9 back to 6, so a hole is never joined to the outline. Indices are worked out
// from Verts, so an override must have at least as many points, in the same order; starts must
// ascend.
template <class V>
void PlaneCutter<V>::AddLoops(std::span<const Vec3> Verts, std::span<const int> LoopStarts,
                              std::optional<std::span<const Vec3>> OverrideVerts) {
    const std::span<const Vec3> pts = OverrideVerts ? *OverrideVerts : Verts;
    const int total = static_cast<int>(Verts.size());
    for (std::size_t loop = 0; loop < LoopStarts.size(); ++loop) {
        const int first = LoopStarts[loop];
        const int last = loop + 1 < LoopStarts.size() ? LoopStarts[loop + 1] - 1 : total - 1;
        for (int k = first; k <= last; ++k) {
            const int next = k == last ? first : k + 1;
            AddEdgeLine(pts[static_cast<std::size_t>(k)], pts[static_cast<std::size_t>(next)]);
        }
    }
}

template <class V>
void PlaneCutter<V>::AddEdgeViaE3dgeVertsWithSS(
    const E3dgeVertsWithSS& EVSS,
    std::optional<std::span<const Vec3>> OverrideVerts) requires(V::Index == 3) {
    // The stored reference keeps the positions from EVSS even when the links are built from
    // OverrideVerts.
    V3ArrRefForInOut = E3dgeVertsWithSS();
    V3ArrRefForInOut->InsertEdgeWithSubGroups(EVSS.Edges, EVSS.NoOfSubGroups, EVSS.SubGroupStarts,
                                              EVSS.EdgeUV);
    const auto loops = static_cast<std::size_t>(std::max(EVSS.NoOfSubGroups, 0));
    // The count is limited to the starts really present: a negative count gives no loops, and a
    // count of 5 with 3 starts gives 3.
    const std::span<const std::int32_t> starts(EVSS.SubGroupStarts.data(),
                                               std::min(loops, EVSS.SubGroupStarts.size()));
    AddLoops(EVSS.Edges, starts, OverrideVerts);
}

// Adds a chord as two opposite links, since the pieces on its two sides run along it in opposite
// directions. With only one link, one of the pieces could not close.
template <class V> void PlaneCutter<V>::AddCut(Vec3 V1, Vec3 V2) {
    if constexpr (V::CutterReusesLinks) {
        // In the variants that reuse links, a link already running from V1 to V2 ends the call
        // here, so no cap segment is recorded for that chord either.
        for (std::int64_t pos = 0; pos < this->LinkList.NoOfItems; ++pos) {
            const GraphLink& l = this->link(this->LinkList.ItemVal[static_cast<std::size_t>(pos)]);
            if (Vec3::Distance(this->node(l.SNode).pt, V1) < ExistingChordTolerance &&
                Vec3::Distance(this->node(l.ENode).pt, V2) < ExistingChordTolerance) {
                return;
            }
        }
    }
    // A plane containing an edge of the polygon gives a chord along that edge; adding its links a
    // second time would mesh the face twice, so only the missing ones are added.
    const std::int64_t S = CreateNewNodeWithBreakLink(V1, NodeMergeTolerance);
    const std::int64_t E = CreateNewNodeWithBreakLink(V2, NodeMergeTolerance);
    if (DirectedLink(S, E) == -1) {
        NewLink(S, E);
    }
    if (DirectedLink(E, S) == -1) {
        NewLink(E, S);
    }
    if (CuttingPlaneMEdgeTemp != nullptr) {
        // Cap segments are all turned to run along this cross product, because the collector joins
        // only end to start. With a polygon normal of (0, 0, 1) and a cap normal of (1, 0, 0) it
        // is (0, 1, 0): a chord from (2, 0, 0) to (2, 3, 0) is stored as it is, and the opposite
        // one is swapped.
        const Vec3 X = Vec3::Cross(PlaneNormal, CuttingPlaneMEdgeTemp->NormalV3);
        if (CutterMath::VectWithinSameDirPerpExcluded(V2 - V1, X, PerpendicularBand)) {
            CuttingPlaneMEdgeTemp->AddLine(V1, V2);
        } else {
            CuttingPlaneMEdgeTemp->AddLine(V2, V1);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Tracing

template <class V> void PlaneCutter<V>::DefineEdgeGroups() {
    // Every link is a candidate to start a walk and is struck off once walked. A walk may still
    // pass over a link that an earlier walk struck off.
    std::vector<std::int64_t> starts;
    starts.reserve(static_cast<std::size_t>(this->LinkList.NoOfItems));
    for (std::int64_t pos = 0; pos < this->LinkList.NoOfItems; ++pos) {
        starts.push_back(this->LinkList.ItemVal[static_cast<std::size_t>(pos)]);
    }
    // The gap is filled with the last entry, so the order of the remaining starts changes. A link
    // no longer listed is left alone.
    auto unlist = [&starts](std::int64_t link) {
        for (std::size_t k = starts.size(); k-- > 0;) {
            if (starts[k] == link) {
                starts[k] = starts.back();
                starts.pop_back();
                return;
            }
        }
    };

    EdgeV3Groups.clear();
    // Each round strikes off at least the link it starts from, so the loop ends even when no walk
    // closes.
    while (!starts.empty()) {
        std::int64_t L = starts.front();
        std::vector<std::int64_t> trace{this->link(L).SNode};
        std::vector<std::int64_t> walked;
        bool closed = false;
        while (true) {
            unlist(L);
            // A walk that comes back onto a link it took is circling: abandon it.
            if (std::find(walked.begin(), walked.end(), L) != walked.end()) {
                break;
            }
            walked.push_back(L);
            const std::int64_t from = this->link(L).SNode;
            const std::int64_t N = this->link(L).ENode;
            // Closing is judged by node id, not by position, and the first node is not stored
            // twice.
            if (N == trace.front()) {
                closed = true;
                break;
            }
            trace.push_back(N);
            const Vec3 at = this->node(N).pt;
            const Vec3 back = this->node(from).pt;
            std::int64_t chosen = -1;
            double best = 0.0;
            for (std::int64_t C : this->node(N).links()) {
                // Going straight back to the previous node is ruled out; otherwise the opposite
                // link of a chord would send the walk back the way it came.
                if (!LinkIsGoingOut(C, N) || this->link(C).ENode == from) {
                    continue;
                }
                const double score = CutterMath::FindAngleCW(at, back, this->node(this->link(C).ENode).pt,
                                                             PlaneNormal, TraceAngleTolerance);
                // The largest score wins, and equal scores keep the link listed first. Scores must
                // be above zero, so a node whose links all score zero is a dead end.
                if (score > best) {
                    best = score;
                    chosen = C;
                }
            }
            if (chosen == -1) {
                break; // a dead end yields no loop
            }
            L = chosen;
        }
        if (closed) {
            std::vector<Vec3> loop;
            loop.reserve(trace.size());
            // Positions are copied out, so the loops do not follow later changes to the nodes.
            for (std::int64_t node : trace) {
                loop.push_back(this->node(node).pt);
            }
            EdgeV3Groups.push_back(std::move(loop));
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Cuts

template <class V>
std::vector<Vec3> PlaneCutter<V>::EdgePMeshIntersectionVsPlane(std::span<const Vec3> ThisEdgeV3,
                                                               const PosDir& NormalPD) const {
    const std::size_t n = ThisEdgeV3.size();
    // Fewer than three points span no polygon and so cannot be cut.
    if (n < 3) {
        return {};
    }
    AxisCls frame;
    frame.Define(NormalPD.Direction);
    const std::array<Vec3, 3> corner = CutterMath::ExtractAnArbitraryTrisFromEdge(ThisEdgeV3);
    // Three points of the cutting plane, built from the two frame axes that lie in it, to compare
    // with three corners of the polygon.
    const std::array<Vec3, 3> planeTriangle{NormalPD.Position, NormalPD.Position + frame.YY,
                                            NormalPD.Position + frame.ZZ};
    // A polygon lying in the cutting plane has no single cut line, so it gives no crossings.
    if (CutterMath::PlanesAreOnSamePlane(corner, planeTriangle)) {
        return {};
    }
    std::vector<Vec3> crossings;
    for (std::size_t i = 0; i < n; ++i) {
        Vec3 X;
        if (!CutterMath::LineSegmentPlaneIntIgnoreParallelLines(ThisEdgeV3[i], ThisEdgeV3[(i + 1) % n],
                                                                NormalPD, X)) {
            continue;
        }
        // A plane through a vertex meets both edges there and gives the same point twice. Keeping
        // both would put a chord of no length between them.
        const bool held = std::any_of(crossings.begin(), crossings.end(),
                                      [X](Vec3 p) { return Vec3::Distance(p, X) < CrossingMergeDistance; });
        if (!held) {
            crossings.push_back(X);
        }
    }
    // Order along the cut line by the signed projection on A -> B, the feet of two points of the
    // cutting plane; when A -> B runs across the cut line, along the cut line itself.
    const Vec3 A = CutterMath::PerpPtOnEdge(NormalPD.Position + frame.YY, ThisEdgeV3);
    const Vec3 B = CutterMath::PerpPtOnEdge(NormalPD.Position + frame.ZZ, ThisEdgeV3);
    Vec3 along = Vec3::Normalize(B - A);
    const Vec3 cutLine = Vec3::Normalize(Vec3::Cross(PlaneNormal, NormalPD.Direction));
    if (std::fabs(Vec3::Dot(along, cutLine)) < PerpendicularBand) {
        along = cutLine;
    }
    // After sorting, neighbours in the list bound consecutive stretches of the cut line, which is
    // what CutByPlane relies on when it pairs them.
    std::stable_sort(crossings.begin(), crossings.end(),
                     [&](Vec3 p, Vec3 q) { return Vec3::Dot(p - A, along) < Vec3::Dot(q - A, along); });
    return crossings;
}

// Tests the edges first, then adds up the signed angles under which the point sees each edge. The
// edge test must come first, because the angle sum is not reliable for a point on the outline.
template <class V> bool PlaneCutter<V>::PtIsInsideOrOnLoop(std::span<const Vec3> Loop, Vec3 P1) const {
    const std::size_t n = Loop.size();
    if (n < 3) {
        return false;
    }
    // The closing edge is tried first, then the others in order.
    for (std::size_t k = 0; k < n; ++k) {
        const Vec3 S = Loop[(k + n - 1) % n];
        const Vec3 E = Loop[k];
        if (!ClearlyOff(P1, S, E, V::CutterOnEdgeBand) &&
            CutterMath::PtLineDist(P1, S, E, P1, V::CutterOnEdgeBand) < V::CutterOnEdgeBand) {
            return true;
        }
    }
    // The normal of the first real corner: three vertices in line (a loop that starts at split
    // nodes) would give a zero normal, which signs every angle alike.
    const std::array<Vec3, 3> corner = CutterMath::ExtractAnArbitraryTrisFromEdge(Loop);
    const Vec3 N = Vec3::Cross(corner[0] - corner[1], corner[2] - corner[1]);
    double sum = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const Vec3 a = Loop[i];
        const Vec3 b = Loop[(i + 1) % n];
        // Clamped, so that a point close to an edge, in line with it within rounding, still adds
        // its half turn; only a coincident point is skipped.
        const float angle = AngleRules::FindAngleForWinding(P1, a, b, 1e-7f);
        // Only a NaN differs from itself, so this skips an angle that could not be worked out and
        // keeps it from spoiling the sum.
        if (!(angle == angle)) {
            continue;
        }
        // Angles turning the same way as the loop's normal add and the others subtract, so the
        // parts seen twice from outside cancel.
        const bool positive = CutterMath::VectSameDir(N, Vec3::Cross(a - P1, b - P1), 0.001);
        sum += positive ? angle : -angle;
    }
    // From the centre of a square the four angles of 90 degrees make one full turn, which is
    // inside; from outside they cancel to 0. A sum of half a turn is no whole number and is
    // rejected.
    const double turns = std::fabs(sum) / (2.0 * std::numbers::pi);
    // Inside needs a non-zero whole winding number: a sum just above the floor is winding number 0.
    return std::fabs(sum) >= 0.002 && std::round(turns) != 0.0 &&
           std::fabs(turns - std::round(turns)) < 0.002;
}

// Without GoDefineEdgeGroups the loops of the last tracing are cut, so one must have been made.
// The chords go into the graph only: EdgeV3Groups keeps the uncut loops until DefineEdgeGroups
// runs again.
template <class V> void PlaneCutter<V>::CutByPlane(const PosDir& NormalPD, bool GoDefineEdgeGroups) {
    if (GoDefineEdgeGroups) {
        DefineEdgeGroups();
    }
    const std::vector<std::vector<Vec3>> loops = EdgeV3Groups;
    for (const std::vector<Vec3>& loop : loops) {
        const std::vector<Vec3> C = EdgePMeshIntersectionVsPlane(loop, NormalPD);
        for (std::size_t k = 1; k < C.size(); ++k) {
            // The midpoint tells whether a stretch crosses the polygon or a gap. A U shape crossed
            // at 0, 1, 3 and 4 gets chords 0-1 and 3-4, while 1-3 is dropped because 2 lies
            // outside.
            if (PtIsInsideOrOnLoop(loop, (C[k - 1] + C[k]) * 0.5f)) {
                AddCut(C[k - 1], C[k]);
            }
        }
    }
}

// Cuts the loops and flags the pieces on the side Direction points to as not to be meshed. Nothing
// is removed from the graph. Without cuts the outline is only traced and every loop is kept.
template <class V> void PlaneCutter<V>::CutAndDeleteByPlane(const PosDir& NormalPD, bool HasCuts) {
    if (HasCuts) {
        CutByPlane(NormalPD, true);
    }
    // This second tracing is needed because CutByPlane traced the outline before the chords
    // existed; only now do the pieces appear as loops.
    DefineEdgeGroups();
    // One flag for each loop, in the same order. They are built afresh on every call and reflect
    // this plane alone.
    EdgeGroupCreateMesh.assign(EdgeV3Groups.size(), true);
    if (!HasCuts) {
        return;
    }
    for (std::size_t g = 0; g < EdgeV3Groups.size(); ++g) {
        const std::vector<Vec3>& loop = EdgeV3Groups[g];
        for (std::size_t i = 0; i < loop.size(); ++i) {
            // Edge midpoints are tested, and one on the far side drops the piece. Cutting a square
            // from 0 to 4 at x = 2 with normal (1, 0, 0), the right piece has a midpoint at x = 3
            // and goes. The left piece has midpoints at x = 0, 1 and 2; the one on the chord lies
            // in the plane and does not count, so the piece stays.
            const Vec3 M = (loop[i] + loop[(i + 1) % loop.size()]) * 0.5f;
            if (CutterMath::VectWithinSameDirPerpExcluded(M - NormalPD.Position, NormalPD.Direction,
                                                          PerpendicularBand)) {
                EdgeGroupCreateMesh[g] = false;
                break;
            }
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Meshes

template <class V>
std::optional<Mesh> PlaneCutter<V>::GetMeshAfterCut(bool /*NoCUts*/, float UVUnitLength) const {
    // Meshes the loops flagged by CutAndDeleteByPlane, which must have run first: a loop without a
    // flag is passed over.
    std::vector<Mesh> pieces;
    for (std::size_t g = 0; g < EdgeV3Groups.size() && g < EdgeGroupCreateMesh.size(); ++g) {
        if (!EdgeGroupCreateMesh[g]) {
            continue;
        }
        const std::vector<Vec3>& loop = EdgeV3Groups[g];
        // The normal is taken from the loop itself, not from PlaneNormal, so it follows the order
        // of the traced points. A loop the mesher returns nothing for is left out.
        std::optional<Mesh> piece = SimplePolygons<typename V::Kernel>::CrMPolygonViaEdge(
            loop, CutterMath::GetNormalOfPolygonV2(loop), UVUnitLength);
        if (piece) {
            pieces.push_back(std::move(*piece));
        }
    }
    // No value, rather than an empty mesh, tells the caller that no piece was left.
    if (pieces.empty()) {
        return std::nullopt;
    }
    return JoinMeshes(pieces);
}

// The member bodies live in this source file, so each variant used elsewhere has to be
// instantiated here or it will not link. AddEdgeViaE3dgeVertsWithSS is constrained to index 3 and
// is left out for a variant with another index.
template class PlaneCutter<PolyFirstVariant>;
template class PlaneCutter<PolySecondVariant>;
template class PlaneCutter<PolyThirdVariant>;

} // namespace tw
