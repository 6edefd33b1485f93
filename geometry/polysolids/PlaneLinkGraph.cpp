/*
 * Splits a planar outline, held as directed links between welded nodes, where another shape meets
 * it, and traces the pieces back into closed loops sorted into outside and inside. CopyEdge fills
 * the graph, a break step splits links and adds chords or foreign links, and GetPolyGroups
 * retraces the result. The steps communicate through a mark on each link: 0 undecided, 1 outside,
 * 2 inside. A loop takes its class from a marked link on its way, and a geometric test decides
 * only when none is found. The floor graph also offers undirected walks over links added one by
 * one.
 */
#include "geometry/polysolids/PlaneLinkGraph.h"

#include <algorithm>

namespace tw {

namespace {

// Points closer than this share one node. Links and chords are created separately, so they join
// into loops only because their ends are welded here.
constexpr float NodeWeld = 0.001f;
// A split point this close to the link's own end would give an empty piece and is left out.
constexpr float AtLinkEnd = 0.0001f;
constexpr float TurnTolerance = 0.0001f;
constexpr double OnFloorLink = 0.00001;
// Upper bound on the start links tried in one grouping, dropped loops and dead ends included.
constexpr int MaxAttempts = 1000;
constexpr int MaxWalkSteps = 1000;

// A point in a loop, its outline counting as inside; along tells a point on the outline.
bool InsideLoop(std::span<const Vec3> loop, Vec3 p, bool& along) {
    // The library call fills these, but only the verdict and the outline flag are passed on.
    Vec3 closest;
    int closestNo = 0;
    float closestDist = 0.0f;
    int v1 = -1;
    int v2 = -1;
    along = false;
    // Fewer than three points enclose nothing, so such a loop answers outside without reaching the
    // library.
    if (loop.size() < 3) {
        return false;
    }
    return M3iscFunctions::PtIsInsidePolygonSamePlaneVer3(loop, p, closest, closestNo, closestDist, along, v1,
                                                          v2);
}

// The same for the variant's own library.
template <class M> bool InsideLoopOf(std::span<const Vec3> loop, Vec3 p, bool& along) {
    Vec3 closest;
    int closestNo = 0;
    float closestDist = 0.0f;
    int v1 = -1;
    int v2 = -1;
    along = false;
    return loop.size() >= 3 &&
           M::PtIsInsidePolygonSamePlaneVer3(loop, p, closest, closestNo, closestDist, along, v1, v2);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Shared graph

template <class V>
PlaneLinkGraph<V>::PlaneLinkGraph(std::int64_t MaxNoOfItems)
    : Base(MaxNoOfItems), LinkIsInOtherE3d0(static_cast<std::size_t>(MaxNoOfItems), 0) {}

// Adds the outline as links, each loop closed on its own first vertex, and takes the plane from
// the vertices. With seven vertices and starts 0 and 4, vertex 3 links back to 0 and vertex 6 back
// to 4, so no link joins the two loops. The normal is computed over the whole vertex list, and the
// plane passes through the first vertex.
template <class V>
void PlaneLinkGraph<V>::CopyEdge(std::span<const Vec3> EV, int NoOfSubStarts,
                                 std::span<const int> SubStarts) {
    const std::size_t n = EV.size();
    std::vector<std::int64_t> nodeOf;
    nodeOf.reserve(n);
    for (const Vec3& v : EV) {
        nodeOf.push_back(this->CreateNewNodeWithV3(v, NodeWeld));
    }
    std::size_t loop = 0;
    auto loopStart = [&](std::size_t k) {
        return k < SubStarts.size() ? static_cast<std::size_t>(SubStarts[k]) : 0;
    };
    for (std::size_t j = 0; j < n; ++j) {
        // True at the last vertex of a loop that has a successor: the next index is where the
        // following loop begins.
        const bool nextLoopStarts =
            static_cast<int>(loop) + 1 < NoOfSubStarts && j + 1 == loopStart(loop + 1);
        if (nextLoopStarts || j + 1 == n) {
            this->CreateNewLink(nodeOf[j], nodeOf[loopStart(loop)]);
            if (nextLoopStarts) {
                ++loop;
            }
        } else {
            this->CreateNewLink(nodeOf[j], nodeOf[j + 1]);
        }
    }
    // The untouched outline is kept beside the graph, because later inside tests and crossings are
    // made against it and not against the split links.
    OrigEdgeRef.assign(EV.begin(), EV.end());
    LNIPNormal = Vec3::Normalize(V::Math::GetNormalOfPolygonV2(EV));
    LNIPPD = PosDir(n > 0 ? EV[0] : Vec3(), LNIPNormal);
}

// Splits one link at points that must be ordered from its start to its end. Points P and Q on S ->
// E give S -> P under the old id, then P -> Q and Q -> E as new links; the ids come back in that
// order. If only the link's own ends were hit, nothing changes and the single id is returned with
// its mark intact.
template <class V>
std::vector<std::int64_t> PlaneLinkGraph<V>::BreakLinkWithPoints(std::int64_t LinkNoV,
                                                                 std::span<const Vec3> IntV3s) {
    // Both ends are read before the split, since the transfer below overwrites the end node.
    const std::int64_t S = this->link(LinkNoV).SNode;
    const std::int64_t E = this->link(LinkNoV).ENode;
    const std::size_t n = IntV3s.size();
    std::vector<std::int64_t> chain{S};
    for (std::size_t i = 0; i < n; ++i) {
        if (i == 0 && Vec3::Distance(IntV3s[0], Pt(S)) < AtLinkEnd) {
            continue;
        }
        if (i + 1 == n && Vec3::Distance(IntV3s[i], Pt(E)) < AtLinkEnd) {
            continue;
        }
        chain.push_back(this->CreateNewNodeWithV3(IntV3s[i], NodeWeld));
    }
    chain.push_back(E);
    if (chain.size() == 2) {
        return {LinkNoV};
    }
    this->TransferConnection(LinkNoV, 1, chain[1]);
    // A mark given to the whole link need not hold for its parts, so each piece starts undecided
    // and the caller classifies it anew.
    SetMark(LinkNoV, 0);
    std::vector<std::int64_t> pieces{LinkNoV};
    for (std::size_t k = 1; k + 1 < chain.size(); ++k) {
        const std::int64_t piece = this->CreateNewLink(chain[k], chain[k + 1]);
        SetMark(piece, 0);
        pieces.push_back(piece);
    }
    return pieces;
}

// Reuses a link only if it runs the same way; the opposite link is a separate one, so a chord can
// exist once in each direction and serve the loop on either side.
template <class V> std::int64_t PlaneLinkGraph<V>::CreatNewLinkWithCheck(std::int64_t SN, std::int64_t EN) {
    std::int64_t existing = -1;
    if (this->LinkIsExistingWithDir(SN, EN, existing)) {
        return existing;
    }
    return this->CreateNewLink(SN, EN);
}

// Cross(LNIPNormal, Pt2 - Pt1) points to the side where the loop using this link lies. The link
// counts as inside when that side does not face along the other plane's normal, that is, when it
// lies behind that plane. Swapping the two points reverses the vector, which is how the two
// directions of a chord get different classes.
template <class V> bool PlaneLinkGraph<V>::PlPlIntLineIsIn(Vec3 Pt1, Vec3 Pt2, Vec3 OtherPlaneNormal) const {
    return !V::Math::VectWithinSameDir(Vec3::Cross(LNIPNormal, Pt2 - Pt1), OtherPlaneNormal);
}

// Chooses the neighbour with the smallest angle to the link just walked, which keeps the walk on
// the tightest loop. Going backward swaps the two arms of the angle, so the turn is measured the
// other way round. On equal angles the link listed first wins; with no candidate both the answer
// and ConnLinkNo are -1.
template <class V>
std::int64_t PlaneLinkGraph<V>::GetOppositeNode(std::int64_t ThisNode, std::int64_t RefNode,
                                                bool IsGoingForward, std::int64_t& ConnLinkNo,
                                                bool CheckOnDirOnly) const {
    ConnLinkNo = -1;
    std::int64_t answer = -1;
    double best = 10000.0;
    for (std::int64_t link : this->node(ThisNode).links()) {
        const GraphLink& l = this->link(link);
        const std::int64_t u = l.OppositeNode(ThisNode);
        // Going straight back is excluded, otherwise the two directions of a chord would close
        // into a loop without area.
        if (u == RefNode) {
            continue;
        }
        // With the direction check, only links that leave the node are followed forward, and only
        // links that arrive at it backward.
        if (CheckOnDirOnly && (IsGoingForward ? l.ENode != u : l.SNode != u)) {
            continue;
        }
        const double angle =
            IsGoingForward
                ? V::Math::FindAngleCW(Pt(ThisNode), Pt(u), Pt(RefNode), LNIPNormal, TurnTolerance)
                : V::Math::FindAngleCW(Pt(ThisNode), Pt(RefNode), Pt(u), LNIPNormal, TurnTolerance);
        if (angle < best) {
            best = angle;
            answer = u;
            ConnLinkNo = link;
        }
    }
    return answer;
}

// Gives the two ways to leave a point along the outline. On a corner they run along the two
// adjoining edges, elsewhere on an edge they are that edge's two directions, and off the outline
// both stay zero. The first edge that holds the point decides.
template <class V> std::array<Vec3, 2> PlaneLinkGraph<V>::GetOppositeDIrFromPt(Vec3 V3) const {
    std::array<Vec3, 2> dirs{};
    const std::size_t n = OrigEdgeRef.size();
    auto at = [&](std::size_t k) {
        return OrigEdgeRef[k % n];
    };
    for (std::size_t k = 0; k < n; ++k) {
        if (!V::Math::PointLineCheck3dV2(V3, at(k), at(k + 1), V::RayOnEdgeTolerance)) {
            continue;
        }
        // The previous corner is reached as k + n - 1, so the unsigned index does not drop below
        // zero at k = 0.
        if (Vec3::Distance(V3, at(k)) < NodeWeld) {
            dirs = {at(k + 1) - at(k), at(k + n - 1) - at(k)};
        } else if (Vec3::Distance(V3, at(k + 1)) < NodeWeld) {
            dirs = {at(k + 2) - at(k + 1), at(k) - at(k + 1)};
        } else {
            dirs = {at(k + 1) - at(k), at(k) - at(k + 1)};
        }
        break;
    }
    return dirs;
}

template <class V>
bool PlaneLinkGraph<V>::ContLSPassThisPlane(Vec3 Pt1, Vec3 Pt2, Vec3 Pt3, Vec3 PtNorm) const {
    // A segment lying in the plane has no component along the normal to compare, so its direction
    // turned about PtNorm stands in for it.
    auto side = [&](Vec3 a, Vec3 b) {
        const bool onPlane =
            V::Math::PointIsOnPlane(a, LNIPPD, 0.0001f) && V::Math::PointIsOnPlane(b, LNIPPD, 0.0001f);
        return onPlane ? Vec3::Cross(PtNorm, b - a) : b - a;
    };
    return V::Math::VectWithinSameDir(side(Pt1, Pt2), LNIPNormal) !=
           V::Math::VectWithinSameDir(side(Pt2, Pt3), LNIPNormal);
}

// LinkNo keeps the first half, and the id of the second half is returned. Marks are not reset
// here, unlike in BreakLinkWithPoints.
template <class V> std::int64_t PlaneLinkGraph<V>::BreakLinkWithPt(std::int64_t LinkNo, Vec3 BreakPt) {
    const std::int64_t N = this->CreateNewNodeWithV3(BreakPt, NodeWeld);
    const std::int64_t E = this->link(LinkNo).ENode;
    this->TransferConnection(LinkNo, 1, N);
    return this->CreateNewLink(N, E);
}

// Follows links in their direction from the initial link until its start node is reached again,
// and returns the links in walking order. The class is taken from the first later link marked 1 or
// 2; without one, classKnown stays false and the caller must decide. A dead end or a walk that
// never returns gives an empty list.
template <class V>
std::vector<std::int64_t> PlaneLinkGraph<V>::TraceLoop(std::int64_t InitialLinkNo, bool& IsIn,
                                                       bool& classKnown) {
    IsIn = false;
    classKnown = false;
    // Set before walking, so that a start which leads nowhere is not picked again.
    LinkADone.at(static_cast<std::size_t>(InitialLinkNo)) = true;
    std::vector<std::int64_t> links{InitialLinkNo};
    const std::int64_t first = this->link(InitialLinkNo).SNode;
    std::int64_t previous = first;
    std::int64_t current = this->link(InitialLinkNo).ENode;
    bool closed = current == first;
    // A closed loop needs no more steps than there are links, so this bound ends a walk caught in
    // a cycle that misses the first node.
    for (std::int64_t step = 0; step < this->LinkList.NoOfItems && !closed; ++step) {
        std::int64_t link = -1;
        const std::int64_t next = GetOppositeNode(current, previous, true, link, true);
        if (next == -1) {
            return {}; // a dead end yields no loop
        }
        links.push_back(link);
        if (!classKnown && (Mark(link) == 1 || Mark(link) == 2)) {
            IsIn = Mark(link) == 2;
            classKnown = true;
        }
        previous = current;
        current = next;
        closed = current == first;
    }
    if (!closed) {
        return {};
    }
    // Links are consumed only once the loop has closed; those of a failed walk remain available as
    // starts for other loops.
    for (std::int64_t link : links) {
        LinkADone.at(static_cast<std::size_t>(link)) = true;
    }
    return links;
}

// Traces loops until every link is used up, and packs their vertices into at most two groups, one
// per class. Groups are numbered in the order in which their class first appears, so slot 0 may be
// either inside or outside; IsIn tells which. The tracing itself goes through the derived class,
// which knows how to classify a loop without marks.
template <class V>
template <class Derived, class Other>
BreakEdgeRetData PlaneLinkGraph<V>::GroupLoops(Derived& self, Other& other) {
    LinkADone.assign(LinkIsInOtherE3d0.size(), false);
    BreakEdgeRetData result;
    struct Kept {
        std::vector<std::int64_t> links;
        int slot;
        int start;
    };
    std::vector<Kept> kept;
    std::array<int, 2> slotOf{-1, -1}; // by class: outside, inside
    std::array<int, 2> count{0, 0};
    int slots = 0;
    for (int attempt = 0; attempt < MaxAttempts; ++attempt) {
        std::int64_t start = -1;
        for (std::int64_t pos = 0; pos < this->LinkList.NoOfItems; ++pos) {
            const std::int64_t id = this->LinkList.ItemVal[static_cast<std::size_t>(pos)];
            if (!LinkADone[static_cast<std::size_t>(id)]) {
                start = id;
                break;
            }
        }
        if (start == -1) {
            break;
        }
        bool isIn = false;
        std::vector<std::int64_t> loop = self.ReturnCloseNodeGroup(start, other, isIn);
        // Repeated for the grouping's own sake: the search above moves on whatever the derived
        // tracer did with the start link.
        LinkADone[static_cast<std::size_t>(start)] = true;
        if (loop.size() < 3) {
            continue;
        }
        const int cls = isIn ? 1 : 0;
        int& slot = slotOf[static_cast<std::size_t>(cls)];
        if (slot == -1) {
            slot = slots++;
            result.NoOfSubGroup[static_cast<std::size_t>(slot)] = 1;
            result.SGStarts[static_cast<std::size_t>(slot)].assign(BreakEdgeRetData::MaxLoops, 0);
        } else {
            ++result.NoOfSubGroup[static_cast<std::size_t>(slot)];
        }
        std::vector<int>& starts = result.SGStarts[static_cast<std::size_t>(slot)];
        const auto index = static_cast<std::size_t>(result.NoOfSubGroup[static_cast<std::size_t>(slot)] - 1);
        if (index >= starts.size()) {
            starts.resize(index + 1, 0); // more loops than the usual ten
        }
        // A start is the number of vertices its class already holds. Two outside loops of four and
        // three links get starts 0 and 4 in a group of seven vertices.
        starts[index] = count[static_cast<std::size_t>(cls)];
        kept.push_back({loop, slot, count[static_cast<std::size_t>(cls)]});
        count[static_cast<std::size_t>(cls)] += static_cast<int>(loop.size());
    }
    // Vertices are written in a second pass, when the final size of each group is known. Each link
    // contributes its start node, so the closing vertex is not repeated.
    result.TempV3s.resize(static_cast<std::size_t>(slots));
    result.IsIn.resize(static_cast<std::size_t>(slots));
    for (int cls = 0; cls < 2; ++cls) {
        const int slot = slotOf[static_cast<std::size_t>(cls)];
        if (slot >= 0) {
            result.TempV3s[static_cast<std::size_t>(slot)].resize(
                static_cast<std::size_t>(count[static_cast<std::size_t>(cls)]));
            result.IsIn[static_cast<std::size_t>(slot)] = cls == 1;
        }
    }
    for (const Kept& k : kept) {
        std::vector<Vec3>& verts = result.TempV3s[static_cast<std::size_t>(k.slot)];
        for (std::size_t i = 0; i < k.links.size(); ++i) {
            verts[static_cast<std::size_t>(k.start) + i] = Pt(this->link(k.links[i]).SNode);
        }
    }
    return result;
}

// The member definitions live in this source file, so other units can link only against the
// variants instantiated here.
template class PlaneLinkGraph<PolySecondVariant>;
template class PlaneLinkGraph<PolyThirdVariant>;

// ---------------------------------------------------------------------------------------------
// Face against a solid

template <class V> bool FaceSplitGraph<V>::BreakByE3DO(Solid& O3DV) {
    bool any = false;
    for (int f = 0; f < O3DV.NoOfEdges; ++f) {
        const Vec3 normal = O3DV.GetEdgeNorm(f);
        // The call stands to the left of the or, so each face is still processed after an earlier
        // one has reported a hit.
        any = BreakByEdge(O3DV.Edges[static_cast<std::size_t>(f)], normal) || any;
    }
    return any;
}

// Splits this face by one polygon of the solid in three stages: the face's links against the
// polygon, the polygon's edges against the face, and chords along the line where the two planes
// meet. The first two stages collect their crossings in PlPlInt, from which the third builds the
// chords. Returns whether either of them found a crossing.
template <class V> bool FaceSplitGraph<V>::BreakByEdge(std::span<const Vec3> EV, Vec3 EVNorm) {
    using M = typename V::Math;
    if (EV.empty() || this->OrigEdgeRef.empty()) {
        return false;
    }
    const PosDir cut(EV[0], EVNorm);
    const Vec3 along = Vec3::Normalize(Vec3::Cross(EVNorm, this->LNIPNormal));
    const Vec3 origin = this->OrigEdgeRef[0];
    this->PlPlInt.emplace(static_cast<std::int64_t>(this->OrigEdgeRef.size() + EV.size()), origin,
                          origin + along, true);
    const bool parallel = M::PlanePlaneCompare(this->LNIPPD, cut, 0.0001f) != 0;
    bool result = false;

    // A copy of the ids, because splitting adds links to the list during the loop and the new
    // pieces must not be processed again.
    const std::vector<std::int64_t> links(this->LinkList.ItemVal.begin(),
                                          this->LinkList.ItemVal.begin() + this->LinkList.NoOfItems);
    for (std::int64_t id : links) {
        std::vector<Vec3> X;
        bool onOutline = false;
        PassDataForLineSegmentPolygonIntVer3 detail;
        const Vec3 s = this->Pt(this->link(id).SNode);
        const Vec3 e = this->Pt(this->link(id).ENode);
        if (!M::LineSegmentPolygonIntVer3(s, e, EV, EVNorm, X, onOutline, detail, false)) {
            continue;
        }
        const std::vector<std::int64_t> pieces = this->BreakLinkWithPoints(id, X);
        for (const Vec3& x : X) {
            this->PlPlInt->InsertAV3(x);
        }
        result = true;
        for (std::int64_t piece : pieces) {
            const Vec3 ps = this->Pt(this->link(piece).SNode);
            const Vec3 pe = this->Pt(this->link(piece).ENode);
            auto frontMark = [&] {
                return M::LineIsInFrontOfPlane(ps, pe, this->LNIPNormal, cut) == 1 ? 1 : 2;
            };
            // Coplanar or parallel faces are classified by whether the piece's midpoint lies in
            // the polygon, others by the side of the cutting plane. A piece that merely touches
            // the polygon's outline without lying in its plane stays 0, leaving the decision to
            // another link or to the test against the whole solid.
            int mark = 0;
            if (parallel) {
                bool on = false;
                mark = InsideLoopOf<M>(EV, (ps + pe) * 0.5f, on) ? 2 : 1;
            } else if (!onOutline ||
                       (M::PointIsOnPlane(ps, cut, 0.0001f) && M::PointIsOnPlane(pe, cut, 0.0001f))) {
                mark = frontMark();
            }
            this->SetMark(piece, mark);
        }
    }
    // Catches crossings in the interior of this face, where an edge of the polygon passes through
    // without touching any link of the outline.
    for (std::size_t o = 0; o < EV.size(); ++o) {
        std::vector<Vec3> X;
        bool onOutline = false;
        PassDataForLineSegmentPolygonIntVer3 detail;
        if (M::LineSegmentPolygonIntVer3(EV[o], EV[(o + 1) % EV.size()], this->OrigEdgeRef, this->LNIPNormal,
                                         X, onOutline, detail, false)) {
            for (const Vec3& x : X) {
                this->PlPlInt->InsertAV3(x);
            }
            result = true;
        }
    }
    // Stretches of the meeting line inside this face become chords in both directions.
    std::vector<Vec3> line;
    this->PlPlInt->ResetIterationPointer();
    for (std::int64_t k = 0; k < this->PlPlInt->NoOfItems; ++k) {
        line.push_back(this->PlPlInt->GetV3AtPointerAndIcr());
    }
    // Consecutive points bound one stretch, and its midpoint decides. On a U-shaped face with four
    // crossings, stretches 0-1 and 2-3 get chords while 1-2, across the gap, is skipped.
    for (std::size_t k = 1; k < line.size(); ++k) {
        bool on = false;
        if (!InsideLoopOf<M>(this->OrigEdgeRef, (line[k - 1] + line[k]) * 0.5f, on)) {
            continue;
        }
        // The same weld distance as in the link splitting, so a chord ends on the nodes made there
        // and the loops can close through it.
        const std::int64_t N1 = this->CreateNewNodeWithV3(line[k - 1], 0.001f);
        const std::int64_t N2 = this->CreateNewNodeWithV3(line[k], 0.001f);
        const std::int64_t forward = this->CreatNewLinkWithCheck(N1, N2);
        // The chord borders one loop on each side, and each loop runs along its own direction; the
        // mark therefore has to be worked out for each direction.
        this->SetMark(forward, this->PlPlIntLineIsIn(this->Pt(N1), this->Pt(N2), EVNorm) ? 2 : 1);
        const std::int64_t backward = this->CreatNewLinkWithCheck(N2, N1);
        this->SetMark(backward, this->PlPlIntLineIsIn(this->Pt(N2), this->Pt(N1), EVNorm) ? 2 : 1);
    }
    return result;
}

// Falls back on the solid itself when no mark settled the class. Link midpoints are tested in turn
// until one is clearly outside (1) or inside (2); if none is, the loop stays outside.
template <class V>
std::vector<std::int64_t> FaceSplitGraph<V>::ReturnCloseNodeGroup(std::int64_t InitialLinkNo, Solid& E3dORef,
                                                                  bool& IsIn) {
    bool classKnown = false;
    std::vector<std::int64_t> loop = this->TraceLoop(InitialLinkNo, IsIn, classKnown);
    if (loop.empty() || classKnown) {
        return loop;
    }
    for (std::int64_t link : loop) {
        const int side = V::Math::PtIsInsideE3dO(this->Mid(link), E3dORef, 0);
        if (side == 1 || side == 2) {
            IsIn = side == 2;
            break;
        }
    }
    return loop;
}

template <class V> BreakEdgeRetData FaceSplitGraph<V>::GetPolyGroups(Solid& OtherE3dORef) {
    return this->GroupLoops(*this, OtherE3dORef);
}

template class FaceSplitGraph<PolySecondVariant>;
template class FaceSplitGraph<PolyThirdVariant>;

// ---------------------------------------------------------------------------------------------
// Floor outline

L3inkNodesInPlaneForFloor::L3inkNodesInPlaneForFloor(std::int64_t MaxNoOfItems)
    : PlaneLinkGraph(MaxNoOfItems) {
    // Serves links added one by one; CopyEdge replaces it with the normal of the copied outline.
    LNIPNormal = Vec3::Up();
}

// Combines the outline A in this graph with a second outline B. With IsUnion, the links of A
// inside B and those of B inside A remain, which bounds the common area; otherwise B is cut out of
// A. For squares 0..2 and 1..3 on both axes, the first gives the square 1..2, the second an L of
// area 3. The result says whether any link was hit, not whether links were removed.
bool L3inkNodesInPlaneForFloor::BreakByEdge(std::span<const Vec3> EV, Vec3 /*EVNorm*/, bool IsUnion) {
    using M3 = M3iscFunctions;
    L3inkNodesInPlaneForFloor B(static_cast<std::int64_t>(LinkIsInOtherE3d0.size()));
    const int loopStart = 0;
    B.CopyEdge(EV, 1, std::span<const int>(&loopStart, 1));
    bool split = false;

    const std::int64_t bLinks = B.LinkList.NoOfItems;
    std::vector<std::int64_t> bOriginal(B.LinkList.ItemVal.begin(), B.LinkList.ItemVal.begin() + bLinks);
    for (std::int64_t id : bOriginal) {
        std::vector<Vec3> X;
        const Vec3 s = B.Pt(B.link(id).SNode);
        const Vec3 e = B.Pt(B.link(id).ENode);
        std::vector<std::int64_t> pieces{id};
        if (M3::LineSegmentPolygonIntSamePlaneEdgeOnly(s, e, OrigEdgeRef, LNIPNormal, X, true)) {
            pieces = B.BreakLinkWithPoints(id, X);
            split = true;
        }
        for (std::int64_t piece : pieces) {
            bool along = false;
            const bool inside = InsideLoop(OrigEdgeRef, B.Mid(piece), along);
            // A piece of B running along A's outline counts as outside and is not taken over; the
            // links of A speak for shared edges.
            B.SetMark(piece, inside && !along ? 2 : 1);
        }
    }

    const std::int64_t aLinks = LinkList.NoOfItems;
    std::vector<std::int64_t> aOriginal(LinkList.ItemVal.begin(), LinkList.ItemVal.begin() + aLinks);
    for (std::int64_t id : aOriginal) {
        std::vector<Vec3> X;
        const Vec3 s = Pt(link(id).SNode);
        const Vec3 e = Pt(link(id).ENode);
        std::vector<std::int64_t> pieces{id};
        if (M3::LineSegmentPolygonIntSamePlaneEdgeOnly(s, e, EV, LNIPNormal, X, true)) {
            pieces = BreakLinkWithPoints(id, X);
            split = true;
        }
        // Split or not, a link on an edge of B counts as inside when it runs the edge's way: A
        // minus A is then empty and a neighbour touching along an edge leaves A whole.
        for (std::int64_t piece : pieces) {
            const Vec3 ps = Pt(link(piece).SNode);
            const Vec3 pe = Pt(link(piece).ENode);
            SetMark(piece, M3::LineSegInsidePolySamePlane(EV, pe, ps, false) ? 2 : 1);
        }
    }

    const int drop = IsUnion ? 1 : 2;
    // Collected first, because deleting links changes the list being scanned.
    std::vector<std::int64_t> doomed;
    for (std::int64_t pos = 0; pos < LinkList.NoOfItems; ++pos) {
        const std::int64_t id = LinkList.ItemVal[static_cast<std::size_t>(pos)];
        if (Mark(id) == drop) {
            doomed.push_back(id);
        }
    }
    for (std::int64_t id : doomed) {
        DeleteLink(id, true);
    }
    for (std::int64_t pos = 0; pos < B.LinkList.NoOfItems; ++pos) {
        const std::int64_t id = B.LinkList.ItemVal[static_cast<std::size_t>(pos)];
        if (B.Mark(id) != 2) {
            continue;
        }
        const std::int64_t s = CreateNewNodeWithV3(B.Pt(B.link(id).SNode), NodeWeld);
        const std::int64_t e = CreateNewNodeWithV3(B.Pt(B.link(id).ENode), NodeWeld);
        // When B is cut out, its links are added end to start, so the new border runs the right
        // way round for what remains of A.
        SetMark(IsUnion ? CreateNewLink(s, e) : CreateNewLink(e, s), 1);
    }
    return split;
}

// Without a mark, the midpoint of the initial link alone decides, and an empty reference outline
// means outside.
std::vector<std::int64_t> L3inkNodesInPlaneForFloor::ReturnCloseNodeGroup(std::int64_t InitialLinkNo,
                                                                          std::span<const Vec3> E3dORef,
                                                                          bool& IsIn) {
    bool classKnown = false;
    std::vector<std::int64_t> loop = TraceLoop(InitialLinkNo, IsIn, classKnown);
    if (!loop.empty() && !classKnown) {
        bool along = false;
        IsIn = !E3dORef.empty() && InsideLoop(E3dORef, Mid(InitialLinkNo), along);
    }
    return loop;
}

BreakEdgeRetData L3inkNodesInPlaneForFloor::GetPolyGroups(std::span<const Vec3> OtherE3dORef) {
    return GroupLoops(*this, OtherE3dORef);
}

// LinkNo becomes the part up to the node, and a new link runs on to the old end, which is read
// before the transfer overwrites it.
void L3inkNodesInPlaneForFloor::BreakALinkWithNode(std::int64_t LinkNo, std::int64_t NNV) {
    const std::int64_t E = link(LinkNo).ENode;
    TransferConnection(LinkNo, 1, NNV);
    CreateNewLink(NNV, E);
}

// Also switches the recording on: SplitLinksAt notes touched nodes only when this list is not
// empty.
void L3inkNodesInPlaneForFloor::ResetLinkWasModified() {
    NodeWasModified.assign(static_cast<std::size_t>(capacity()), false);
}

// Breaks each of the first liveLinks links that pass through the node, so several links crossing
// there all become joined to it.
void L3inkNodesInPlaneForFloor::SplitLinksAt(std::int64_t node, std::int64_t liveLinks) {
    std::vector<std::int64_t> candidates(LinkList.ItemVal.begin(), LinkList.ItemVal.begin() + liveLinks);
    for (std::int64_t id : candidates) {
        // A copy, since the old end node is still needed after the split has changed the link.
        const GraphLink l = link(id);
        if (!M3iscFunctions::PointLineCheck3dV2(Pt(node), Pt(l.SNode), Pt(l.ENode), OnFloorLink, true)) {
            continue;
        }
        BreakALinkWithNode(id, node);
        if (!NodeWasModified.empty()) {
            NodeWasModified.at(static_cast<std::size_t>(l.SNode)) = true;
            NodeWasModified.at(static_cast<std::size_t>(l.ENode)) = true;
        }
    }
}

// Adds a link while keeping the graph connected: an end that is a new node first splits the links
// it falls on. An end welded to an existing node splits nothing. If the same directed link exists,
// its id is returned.
std::int64_t L3inkNodesInPlaneForFloor::CreateLinkViaV3(Vec3 SV3, Vec3 EV3) {
    const std::int64_t n = LinkList.NoOfItems;
    bool existing = false;
    const std::int64_t S = CreateNewNodeWithV3WithBool(SV3, existing, NodeWeld);
    if (!existing) {
        SplitLinksAt(S, n);
    }
    const std::int64_t E = CreateNewNodeWithV3WithBool(EV3, existing, NodeWeld);
    if (!existing) {
        SplitLinksAt(E, n);
    }
    return CreatNewLinkWithCheck(S, E);
}

// Unlike GetOppositeNode, this ignores link direction, so the walks below can pass a link either
// way. Returns -1 when the only way on is back.
std::int64_t L3inkNodesInPlaneForFloor::SharpestLeft(std::int64_t current, std::int64_t previous) const {
    std::int64_t next = -1;
    double best = 100.0;
    for (std::int64_t id : node(current).links()) {
        const std::int64_t u = LinksOtherNode(id, current);
        if (u == previous) {
            continue;
        }
        const double angle =
            M3iscFunctions::FindAngleCW(Pt(current), Pt(u), Pt(previous), LNIPNormal, TurnTolerance);
        if (angle < best) {
            best = angle;
            next = u;
        }
    }
    return next;
}

// Walks from SPtNo through ToPt until it would return to SPtNo, which is not repeated: on a square
// 0, 1, 2, 3, the call (0, 1) gives 0, 1, 2, 3. A dead end or the step limit also ends the walk,
// and the nodes so far are returned, so a result is no proof of closure.
std::vector<std::int64_t> L3inkNodesInPlaneForFloor::GetClosedShapeWThisPtsForward(int SPtNo,
                                                                                   int ToPt) const {
    std::vector<std::int64_t> shape{SPtNo, ToPt};
    std::int64_t previous = SPtNo;
    std::int64_t current = ToPt;
    for (int step = 0; step < MaxWalkSteps; ++step) {
        const std::int64_t next = SharpestLeft(current, previous);
        if (next == -1 || next == SPtNo) {
            break;
        }
        shape.push_back(next);
        previous = current;
        current = next;
    }
    return shape;
}

// Starts at SPtNo as if arriving from FromPt, and appends FromPt when the walk reaches it: on the
// same square, the call (1, 0) gives 1, 2, 3, 0. A last node other than FromPt thus tells that the
// shape did not close.
std::vector<std::int64_t> L3inkNodesInPlaneForFloor::GetClosedShapeWThisPts(int SPtNo, int FromPt) const {
    std::vector<std::int64_t> shape{SPtNo};
    if (SPtNo == FromPt) {
        return shape;
    }
    std::int64_t previous = FromPt;
    std::int64_t current = SPtNo;
    for (int step = 0; step < MaxWalkSteps; ++step) {
        const std::int64_t next = SharpestLeft(current, previous);
        if (next == -1) {
            break;
        }
        shape.push_back(next);
        if (next == FromPt) {
            break;
        }
        previous = current;
        current = next;
    }
    return shape;
}

// Where several links arrive, the one listed first decides; -1 means that none arrives.
std::int64_t L3inkNodesInPlaneForFloor::BackNodeSimple(std::int64_t NodeNoV) const {
    for (std::int64_t id : node(NodeNoV).links()) {
        if (link(id).ENode == NodeNoV) {
            return link(id).SNode;
        }
    }
    return -1;
}

// The counterpart for leaving links, with the same rule for several and for none; no angle is
// considered at a branch.
std::int64_t L3inkNodesInPlaneForFloor::FirstForwNode(std::int64_t NodeNoV) const {
    for (std::int64_t id : node(NodeNoV).links()) {
        if (link(id).SNode == NodeNoV) {
            return link(id).ENode;
        }
    }
    return -1;
}

} // namespace tw
