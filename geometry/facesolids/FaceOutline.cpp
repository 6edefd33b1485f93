/*
 * Stores a face boundary as welded nodes and directed segments and answers questions by walking or
 * scanning them. The walks leave a node by the segment they did not arrive on, so they rely on
 * closed loops with two segments at each node. The point tests first measure the distance to the
 * segments and then sum signed angles, which relies on the segments of a loop running the same way
 * round. FirstCorner supplies the plane, both for the stored normal and for these tests.
 */
#include "geometry/facesolids/FaceOutline.h"

#include "geometry/foundations/maths/Angles.h"

#include <cmath>

namespace tw {

namespace {

// The clearance is twice the weld distance, so a segment is split just where the new node cannot
// have been welded to one of its ends.
constexpr float SplitWeld = 0.001f;
constexpr float SplitClearance = 0.002f;
constexpr float OnOutline = 1e-5f;
constexpr float WindingTolerance = 1e-7f;
constexpr float FullTurn = 6.2831855f;
// In radians, about 0.11 degrees: the rounding error allowed in a summed full turn.
constexpr float FullTurnBand = 0.002f;
constexpr int MaxLoopSteps = 10000;

} // namespace

template <class V> FaceOutline<V>::FaceOutline(std::int64_t MaxNoOfItems) : Base(MaxNoOfItems) {}

template <class V> void FaceOutline<V>::PMEVInsertSToEPts(Vec3 SPtV, Vec3 EPtV) {
    auto nodeAt = [this](Vec3 p) {
        std::int64_t existing = -1;
        if (this->PointIsExisting(p, existing)) {
            return existing;
        }
        const std::int64_t created = this->CreateNewNode();
        this->node(created).pt = p;
        return created;
    };
    // PointIsExisting welds within 1e-4.
    const std::int64_t S = nodeAt(SPtV);
    const std::int64_t E = nodeAt(EPtV);
    // The direction from S to E is kept, because the winding test reads its signs from it.
    this->CreateNewLink(S, E);
}

template <class V> std::vector<Vec3> FaceOutline<V>::GetV3InArray() const {
    std::vector<Vec3> loop;
    const std::int64_t count = this->NodeList.NoOfItems;
    if (count == 0 || this->LinkList.NoOfItems == 0) {
        return loop;
    }
    std::int64_t L = this->LinkList.ItemVal[0];
    std::int64_t v = this->link(L).SNode;
    for (std::int64_t i = 0; i < count; ++i) {
        loop.push_back(Pt(v));
        const std::span<const std::int64_t> attached = this->node(v).links();
        if (attached.empty()) {
            break;
        }
        // Takes the segment other than the one just used. For a square A to B, B to C, C to D, D
        // to A the walk starts at A on the first segment, leaves by D to A, and yields A, D, C, B.
        const std::int64_t next = attached[0] == L && attached.size() > 1 ? attached[1] : attached[0];
        L = next;
        v = Far(L, v);
    }
    return loop;
}

template <class V> std::vector<Vec3> FaceOutline<V>::GetSPts() const {
    std::vector<Vec3> pts;
    for (std::int64_t pos = 0; pos < this->LinkList.NoOfItems; ++pos) {
        pts.push_back(Pt(this->link(this->LinkList.ItemVal[static_cast<std::size_t>(pos)]).SNode));
    }
    return pts;
}

template <class V> std::vector<Vec3> FaceOutline<V>::GetEPts() const {
    std::vector<Vec3> pts;
    for (std::int64_t pos = 0; pos < this->LinkList.NoOfItems; ++pos) {
        pts.push_back(Pt(this->link(this->LinkList.ItemVal[static_cast<std::size_t>(pos)]).ENode));
    }
    return pts;
}

// Two triangular loops hold six segments; the walk closes after three, and 3 < 6 reports a
// separate group. A single square gives 4 < 4, which is false, as is an empty outline.
template <class V> bool FaceOutline<V>::HasSeparateGroup() const {
    if (this->LinkList.NoOfItems == 0) {
        return false;
    }
    std::int64_t L = this->LinkList.ItemVal[0];
    const std::int64_t S0 = this->link(L).SNode;
    std::int64_t v = S0;
    std::int64_t count = 0;
    // The step limit ends a walk that never gets back to its first node.
    for (int step = 0; step < MaxLoopSteps; ++step) {
        ++count;
        v = Far(L, v);
        if (v == S0) {
            break;
        }
        const std::span<const std::int64_t> attached = this->node(v).links();
        if (attached.empty()) {
            break;
        }
        L = attached[0] == L && attached.size() > 1 ? attached[1] : attached[0];
    }
    return count < this->LinkList.NoOfItems;
}

template <class V> std::optional<typename FaceOutline<V>::Corner> FaceOutline<V>::FirstCorner() const {
    for (std::int64_t pos = 0; pos < this->NodeList.NoOfItems; ++pos) {
        const std::int64_t n = this->NodeList.ItemVal[static_cast<std::size_t>(pos)];
        const std::span<const std::int64_t> attached = this->node(n).links();
        if (attached.size() < 2) {
            continue;
        }
        const GraphLink& A1 = this->link(attached[0]);
        const GraphLink& A2 = this->link(attached[1]);
        // Two segments in line span no plane and would give a zero normal. An extra node in the
        // middle of a straight side is therefore passed over.
        if (V::Math::IsParallel3d(Pt(A1.SNode), Pt(A1.ENode), Pt(A2.SNode), Pt(A2.ENode))) {
            continue;
        }
        return Corner{Pt(Far(attached[0], n)), Pt(n), Pt(Far(attached[1], n))};
    }
    return std::nullopt;
}

template <class V> void FaceOutline<V>::SetEdgeNormal() {
    EdgeNormal = Vec3::Zero();
    if (const std::optional<Corner> corner = FirstCorner()) {
        // The sign follows the order in which the two segments are attached to the node, not the
        // winding of the loop.
        EdgeNormal = V::Math::GetNormal(corner->before, corner->at, corner->after);
    }
}

template <class V> std::int64_t FaceOutline<V>::InsertNodeAndBreakLink(Vec3 PtV) {
    const std::int64_t N = this->CreateNewNodeWithV3(PtV, SplitWeld);
    for (std::int64_t pos = 0; pos < this->LinkList.NoOfItems; ++pos) {
        const std::int64_t id = this->LinkList.ItemVal[static_cast<std::size_t>(pos)];
        const GraphLink& l = this->link(id);
        const Vec3 S = Pt(l.SNode);
        const Vec3 E = Pt(l.ENode);
        if (V::Math::PointLineCheck3dV2(PtV, S, E, SplitWeld) && Vec3::Distance(PtV, S) > SplitClearance &&
            Vec3::Distance(PtV, E) > SplitClearance) {
            // Read before the transfer, because l refers to the very link that is about to change
            // its end.
            const std::int64_t end = l.ENode;
            // The old link keeps its number and becomes S to N, and the new one runs from N to the
            // old end, so both halves keep the original direction.
            this->TransferConnection(id, 1, N);
            this->CreateNewLink(N, end);
            break;
        }
    }
    return N;
}

template <class V> Vec3 FaceOutline<V>::ReferenceNormal() const {
    // The same corner as the edge normal's, taken the other way round.
    const std::optional<Corner> corner = FirstCorner();
    return corner ? V::Math::GetNormal(corner->at, corner->before, corner->after) : Vec3::Zero();
}

template <class V> bool FaceOutline<V>::Inside(Vec3 P1, bool onOutlineCounts) const {
    if (this->NodeList.NoOfItems == 0) {
        return false;
    }
    const Vec3 R = ReferenceNormal();
    for (std::int64_t pos = 0; pos < this->LinkList.NoOfItems; ++pos) {
        const GraphLink& l = this->link(this->LinkList.ItemVal[static_cast<std::size_t>(pos)]);
        const Vec3 C = V::Math::ClosestPointAlongLine(P1, Pt(l.SNode), Pt(l.ENode));
        // Decided before the winding sum, which jumps between inside and outside at the outline
        // and could not settle such a point.
        if (Vec3::Distance(P1, C) < OnOutline) {
            return onOutlineCounts;
        }
    }
    double sum = 0.0;
    for (std::int64_t pos = 0; pos < this->LinkList.NoOfItems; ++pos) {
        const GraphLink& l = this->link(this->LinkList.ItemVal[static_cast<std::size_t>(pos)]);
        const Vec3 S = Pt(l.SNode);
        const Vec3 E = Pt(l.ENode);
        // The cosine is clamped: a point close to an edge, in line with it within rounding, must
        // still add its half turn. Only a coincident point leaves the angle undefined.
        const float a = AngleRules::FindAngleForWinding(P1, S, E, WindingTolerance);
        if (std::isnan(a)) {
            continue;
        }
        // From the centre of a square each side adds a quarter turn, a full turn in all; from
        // outside the parts cancel to zero. Inside a hole the outer loop's turn and the hole's
        // opposite turn cancel as well, so the point counts as outside.
        sum += V::Math::VectSameDir(R, Vec3::Cross(S - P1, E - P1), 0.001) ? a : -a;
    }
    // The size of the sum is compared without its sign, so it does not matter which way the
    // reference normal points.
    return V::Math::IsEq(FullTurn, static_cast<float>(std::fabs(sum)), FullTurnBand);
}

template <class V> bool FaceOutline<V>::PtIsInsideThisEdge(Vec3 P1) const {
    return Inside(P1, true);
}

template <class V> bool FaceOutline<V>::PtIsInsideThisEdgeExcludeEdge(Vec3 P1) const {
    return Inside(P1, false);
}

template <class V> void FaceOutline<V>::JoinThisEdge(const FaceOutline& /*AddEdge*/) {}

// These instantiate the members defined above; the builders are instantiated beside their own
// definitions.
template class FaceOutline<FaceFirstVariant>;
template class FaceOutline<FaceSecondVariant>;
template class FaceOutline<FaceThirdVariant>;

} // namespace tw
