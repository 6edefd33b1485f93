#pragma once

// A planar, directed node-link graph of one face or floor outline with its loops: the shared part
// of the face split against a solid and of the floor-outline boolean. Links are directed, the
// region a loop bounds lies on its left (Cross(face normal, link direction) points into it), and
// every link carries a mark: 0 not classified, 1 outside the other shape, 2 inside it. Loops are
// traced by the sharpest left turn and grouped into at most two polygons with loops, the inside
// ones and the outside ones. Nothing is removed by the split itself. Fixed capacity; world units.

#include "engine/core/Vec3.h"
#include "geometry/foundations/containers/Vect3LinkedArrLisst.h"
#include "geometry/foundations/poses/PosDir.h"
#include "geometry/graph/NodeLinkGraph.h"
#include "geometry/polysolids/PolyFaceSolid.h"
#include "geometry/polysolids/PolyVariants.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace tw {

// At most two polygons with loops: the loops of one class each.
struct BreakEdgeRetData {
    static constexpr int MaxLoops = 10;
    BreakEdgeRetData() = default;
    std::vector<std::vector<Vec3>> TempV3s;
    std::vector<bool> IsIn;
    std::array<int, MaxLoops> NoOfSubGroup{};
    std::array<std::vector<int>, MaxLoops> SGStarts;
};

using B3reakEdgeRetData = BreakEdgeRetData;

template <class V> class PlaneLinkGraph : public NodeLinkTriangleGraph<V::Index> {
    using Base = NodeLinkTriangleGraph<V::Index>;

public:
    explicit PlaneLinkGraph(std::int64_t MaxNoOfItems);

    std::vector<int> LinkIsInOtherE3d0;
    std::vector<Vec3> OrigEdgeRef;
    std::optional<V3ect3LinkedArrLisst> PlPlInt;
    Vec3 LNIPNormal;
    PosDir LNIPPD;
    std::vector<bool> LinkADone;

    // Loads a face: its loops as closed chains of links in vertex order.
    void CopyEdge(std::span<const Vec3> EV, int NoOfSubStarts, std::span<const int> SubStarts);
    // Splits a link at points running from its start to its end; returns the pieces from start
    // to end (the shortened link first). New pieces are marked 0.
    std::vector<std::int64_t> BreakLinkWithPoints(std::int64_t LinkNoV, std::span<const Vec3> IntV3s);
    // The existing link from SN to EN, else a new one.
    std::int64_t CreatNewLinkWithCheck(std::int64_t SN, std::int64_t EN);
    // The region left of the stretch Pt1 -> Pt2 lies behind the plane of normal OtherPlaneNormal.
    bool PlPlIntLineIsIn(Vec3 Pt1, Vec3 Pt2, Vec3 OtherPlaneNormal) const;
    // The next node of a trace from ThisNode, come from RefNode: the sharpest left turn.
    std::int64_t GetOppositeNode(std::int64_t ThisNode, std::int64_t RefNode, bool IsGoingForward,
                                 std::int64_t& ConnLinkNo, bool CheckOnDirOnly) const;
    // The outline directions forward and backward from a point of the face's outline.
    std::array<Vec3, 2> GetOppositeDIrFromPt(Vec3 V3) const;
    // The polyline Pt1, Pt2, Pt3 passes from one side of the face's plane to the other.
    bool ContLSPassThisPlane(Vec3 Pt1, Vec3 Pt2, Vec3 Pt3, Vec3 PtNorm) const;
    std::int64_t BreakLinkWithPt(std::int64_t LinkNo, Vec3 BreakPt);

protected:
    // Traces every loop with the derived class's ReturnCloseNodeGroup against Other and groups
    // them into the result record.
    template <class Derived, class Other> BreakEdgeRetData GroupLoops(Derived& self, Other& other);
    // A trace from a start link; maxSteps bounds it. Returns the links, empty when it did not
    // close; classKnown and IsIn come from the first marked link after the start.
    std::vector<std::int64_t> TraceLoop(std::int64_t InitialLinkNo, bool& IsIn, bool& classKnown);
    std::int64_t Mark(std::int64_t link) const {
        return LinkIsInOtherE3d0.at(static_cast<std::size_t>(link));
    }
    void SetMark(std::int64_t link, int mark) { LinkIsInOtherE3d0.at(static_cast<std::size_t>(link)) = mark; }
    Vec3 Pt(std::int64_t node) const { return this->node(node).pt; }
    Vec3 Mid(std::int64_t link) const {
        return (Pt(this->link(link).SNode) + Pt(this->link(link).ENode)) * 0.5f;
    }
};

// One face of a polygon-face solid split by the faces of another solid and traced into the loops
// inside it and those outside it (the face-by-face subtraction of the mesh builders).
template <class V> class FaceSplitGraph : public PlaneLinkGraph<V> {
public:
    using Solid = PolyFaceSolid<V>;

    explicit FaceSplitGraph(std::int64_t MaxNoOfItems) : PlaneLinkGraph<V>(MaxNoOfItems) {}

    // BreakByEdge by every face of the other solid; true when any face split or crossed this one.
    bool BreakByE3DO(Solid& O3DV);
    // Splits by one cutting face, marking the pieces by its side, and adds the stretches of the
    // two planes' meeting line that lie inside this face.
    bool BreakByEdge(std::span<const Vec3> EV, Vec3 EVNorm);
    // One loop from a start link; a loop without marks is classed by its links' midpoints against
    // the other solid.
    std::vector<std::int64_t> ReturnCloseNodeGroup(std::int64_t InitialLinkNo, Solid& E3dORef, bool& IsIn);
    BreakEdgeRetData GetPolyGroups(Solid& OtherE3dORef);
};

using LinkNodesInPlane = FaceSplitGraph<PolySecondVariant>;
using L3inkNodesInPlane = FaceSplitGraph<PolyThirdVariant>;

// The floor-outline graph: one loop taken away from the loaded outline in their plane (or only
// their overlap kept), and the facet walks of the roof builder. Third kernel variant.
class L3inkNodesInPlaneForFloor : public PlaneLinkGraph<PolyThirdVariant> {
public:
    explicit L3inkNodesInPlaneForFloor(std::int64_t MaxNoOfItems);

    std::vector<bool> NodeWasModified;

    // This outline minus the loop EV (with IsUnion, their overlap); true when a link of either
    // outline was split.
    bool BreakByEdge(std::span<const Vec3> EV, Vec3 EVNorm, bool IsUnion);
    BreakEdgeRetData GetPolyGroups(std::span<const Vec3> OtherE3dORef);
    std::vector<std::int64_t> ReturnCloseNodeGroup(std::int64_t InitialLinkNo, std::span<const Vec3> E3dORef,
                                                   bool& IsIn);
    // A link whose new end points split the outline links they land on.
    std::int64_t CreateLinkViaV3(Vec3 SV3, Vec3 EV3);
    void BreakALinkWithNode(std::int64_t LinkNo, std::int64_t NNV);
    void ResetLinkWasModified();
    // The closed shape on the left of the step SPtNo -> ToPt, following links either way.
    std::vector<std::int64_t> GetClosedShapeWThisPtsForward(int SPtNo, int ToPt) const;
    // The walk from SPtNo, come from FromPt, back to FromPt.
    std::vector<std::int64_t> GetClosedShapeWThisPts(int SPtNo, int FromPt) const;
    std::int64_t BackNodeSimple(std::int64_t NodeNoV) const;
    std::int64_t FirstForwNode(std::int64_t NodeNoV) const;

private:
    std::int64_t SharpestLeft(std::int64_t current, std::int64_t previous) const;
    void SplitLinksAt(std::int64_t node, std::int64_t liveLinks);
};

} // namespace tw
