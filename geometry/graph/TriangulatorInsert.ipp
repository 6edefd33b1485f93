// Point insertion of the pseudo-mesh triangulator: merging with an existing node, splitting the
// link a point lies on, removing the triangles that contain it; and the deletion helpers.
// Included by Triangulator.cpp only.

namespace tw {

template <class V>
PseudoMeshTriangulator<V>::PseudoMeshTriangulator(std::int64_t MaxNoOfitems)
    : Base(MaxNoOfitems), DCL(MaxNoOfitems), NLCompConn(static_cast<std::int64_t>(MaxNoOfitems)) {}

template <class V> void PseudoMeshTriangulator<V>::Reset() {
    const std::int64_t n = this->capacity();
    this->EmptyPools(true);
    this->LinkSurfaceEdge.Empty(n);
    DCL.Empty(n);
    NLCompConn.Reset();
}

template <class V>
void PseudoMeshTriangulator<V>::Renew(std::int64_t MaxNoOfitems,
                                      std::optional<std::int64_t> OutlineCapacity) {
    Base::Reset(MaxNoOfitems);
    OriginalLinksOfTriangleInAnalysis = {};
    AveragePoint = Vec3{};
    NodeWasAnalyzedInPtCheckCrawl.clear();
    CenterNodeNo = 0;
    NodeWasAnalyzedInCreateConnectionsCrawl.clear();
    StandardNormalForTriangle = Vec3(0.0f, 1.0f, 0.0f);
    Edge.reset();
    NewLinesCreatedInThisConn.reset();
    DCL.Empty(MaxNoOfitems);
    ExcludeO3d = nullptr;
    ExcludeO3d2 = nullptr;
    if (!OutlineCapacity) {
        BorderEdges.reset();
    } else if (BorderEdges) {
        BorderEdges->Empty(*OutlineCapacity);
    } else {
        BorderEdges.emplace(*OutlineCapacity);
    }
    NLCompConn.Renew(MaxNoOfitems);
    NodeMismatchCount = 0;
    crossed_.clear();
}

template <class V>
std::array<Vec3, 3> PseudoMeshTriangulator<V>::Corners(const std::array<std::int64_t, 3>& nodes) const {
    return {this->node(nodes[0]).pt, this->node(nodes[1]).pt, this->node(nodes[2]).pt};
}

template <class V>
bool PseudoMeshTriangulator<V>::PointInTriangle(const std::array<Vec3, 3>& corners,
                                                const TriangleReach& reach, Vec3 p) {
    if (reach.Excludes(p)) {
        return false;
    }
    Vec3 closestPt;
    int closestNo = 0;
    float closestDist = 0.0f;
    return V::Math::PtIsInsideTriangleSamePlane(corners, p, closestPt, closestNo, closestDist);
}

template <class V> bool PseudoMeshTriangulator<V>::CompanionNodeMayBeAt(Vec3 PtV) const {
    // The walk returns a node whose float distance to the point is below 1e-4. A coordinate
    // difference of 2e-4 or more alone makes that distance at least 2e-4 (float sums of squares
    // never fall below a term, the root is monotonic), and a not-a-number difference makes it
    // not-a-number, which is never below.
    const auto mayBe = [PtV](Vec3 q) {
        return std::fabs(PtV.x - q.x) < 2e-4f && std::fabs(PtV.y - q.y) < 2e-4f &&
               std::fabs(PtV.z - q.z) < 2e-4f;
    };
    if (mayBe(NLCompConn.node(CenterNodeNo).pt)) {
        return true;
    }
    for (std::int64_t k = 0; k < NLCompConn.NodeList.NoOfItems; ++k) {
        if (mayBe(NLCompConn.node(NLCompConn.NodeList.ItemVal[static_cast<std::size_t>(k)]).pt)) {
            return true;
        }
    }
    return false;
}

template <class V> void PseudoMeshTriangulator<V>::ReportNodeMismatch() {
    NodeMismatchCount += 1;
    KernelLogInfo(V::NodeMismatchLog);
}

template <class V>
std::int64_t PseudoMeshTriangulator<V>::InsertAPointInCOnnectionSystem(Vec3 PtV, bool DontConnect,
                                                                       bool RememberNewLine, bool DontCrawl,
                                                                       bool /*ExcludeOutsideEdge*/,
                                                                       bool ForSubtraction) {
    // 1. Exclusion solids.
    if (ExcludeO3d != nullptr) {
        if (!ForSubtraction && ExcludeO3d->PtIsInside3dObjExcludeSurface(PtV, false)) {
            return -1;
        }
        if (ForSubtraction && !ExcludeO3d->PtIsInside3dObjExcludeSurface(PtV, true)) {
            return -1;
        }
    }
    if (ExcludeO3d2 != nullptr && ExcludeO3d2->PtIsInside3dObjExcludeSurface(PtV, false)) {
        return -1;
    }
    // 2. An existing node that the walk reaches; there is none when no node is near.
    if (this->NodeList.NoOfItems >= 1 && CompanionNodeMayBeAt(PtV)) {
        std::int64_t closest = -1;
        std::int64_t along = -1;
        const std::int64_t existing = CheckIfExistingThroughConnSys(PtV, closest, along);
        if (existing != -1) {
            return existing;
        }
    }
    // 3. A new node, in the companion graph too.
    const std::int64_t n = this->CreateNewNode();
    this->node(n).pt = PtV;
    if (NLCompConn.InsertAPointInCOnnectionSystem(PtV, false, false, false, false) != n) {
        ReportNodeMismatch();
    }
    // 4. The first node seeds the mean and the centre.
    if (this->NodeList.NoOfItems == 1) {
        AveragePoint = PtV;
        CenterNodeNo = n;
        return n;
    }
    // 5. The centre is only compared with the newest node.
    const auto count = static_cast<float>(this->NodeList.NoOfItems);
    AveragePoint = Vec3((PtV.x + AveragePoint.x * (count - 1.0f)) / count,
                        (PtV.y + AveragePoint.y * (count - 1.0f)) / count,
                        (PtV.z + AveragePoint.z * (count - 1.0f)) / count);
    if (Vec3::Distance(AveragePoint, PtV) < Vec3::Distance(AveragePoint, this->node(CenterNodeNo).pt)) {
        CenterNodeNo = n;
    }
    if (DontConnect) {
        return n;
    }
    // 7. A point on a link splits the first such link.
    for (std::int64_t k = 0; k < this->LinkList.NoOfItems; ++k) {
        const std::int64_t id = this->LinkList.ItemVal[static_cast<std::size_t>(k)];
        const GraphLink ends = this->link(id);
        if (PointOnSegment<V>(PtV, this->node(ends.SNode).pt, this->node(ends.ENode).pt, 0.001)) {
            DeleLinkForObj3d(id);
            AddConnectionsForConnectionSystemFor2Nodes(n, ends.SNode, ends.ENode, ForSubtraction,
                                                       RememberNewLine, DontCrawl);
            return n;
        }
    }
    // 8. Triangles that contain the point go; their links stay for the crawl. The position moves
    // on after a deletion too, so the triangle moved into the freed position is not tested.
    for (std::int64_t k = 0; k < this->TriangleList.NoOfItems; ++k) {
        const std::int64_t id = this->TriangleList.ItemVal[static_cast<std::size_t>(k)];
        const std::array<Vec3, 3> corners = Corners(this->triangle(id).Nodes);
        if (!TriangleReach::FarOutside(corners, PtV) &&
            PointInTriangle(corners, TriangleReach(corners), PtV)) {
            this->DeleteTriangle(static_cast<std::int32_t>(id), true, false);
        }
    }
    // 9. Link the new node to what it can see.
    AddConnectionsForConnectionSystem(n, -1, ForSubtraction, RememberNewLine, DontCrawl);
    return n;
}

template <class V>
std::int64_t PseudoMeshTriangulator<V>::CheckIfExistingThroughConnSys(Vec3 PtV, std::int64_t& ClosestNode,
                                                                      std::int64_t& PointIsAlongThisLinkNo) {
    NodeWasAnalyzedInPtCheckCrawl.assign(this->Nodes.size(), false);
    return CheckIfExistingThroughConnSysCrawl(PtV, CenterNodeNo, ClosestNode, CenterNodeNo,
                                              PointIsAlongThisLinkNo);
}

template <class V>
std::int64_t PseudoMeshTriangulator<V>::CheckIfExistingThroughConnSysCrawl(
    Vec3 PtV, std::int64_t NodeNoV, std::int64_t& ClosestNode, std::int64_t CheatClosestNode,
    std::int64_t& PointIsAlongThisLinkNo) {
    NodeWasAnalyzedInPtCheckCrawl.at(static_cast<std::size_t>(NodeNoV)) = true;
    const float hereDistance = Vec3::Distance(PtV, NLCompConn.node(NodeNoV).pt);
    if (hereDistance < 0.0001f) {
        ClosestNode = NodeNoV;
        return NodeNoV;
    }
    std::int64_t best = CheatClosestNode;
    if (Vec3::Distance(NLCompConn.node(best).pt, PtV) > hereDistance) {
        ClosestNode = NodeNoV;
        best = NodeNoV;
    }
    for (std::int64_t i = 0; i < NLCompConn.node(NodeNoV).NoOfConnections; ++i) {
        const std::int64_t linkNo = NLCompConn.node(NodeNoV).ConnectionList[static_cast<std::size_t>(i)];
        const std::int64_t m = NLCompConn.link(linkNo).OppositeNode(NodeNoV);
        if (!NodeWasAnalyzedInPtCheckCrawl.at(static_cast<std::size_t>(m)) &&
            Vec3::Distance(NLCompConn.node(m).pt, PtV) < hereDistance) {
            const std::int64_t found =
                CheckIfExistingThroughConnSysCrawl(PtV, m, ClosestNode, best, PointIsAlongThisLinkNo);
            if (found != -1) {
                return found;
            }
            best = ClosestNode;
        }
    }
    ClosestNode = best;
    return -1;
}

template <class V> void PseudoMeshTriangulator<V>::DeleLinkForObj3d(std::int64_t LinkNoVar) {
    // The triangles go first: each deletion takes the triangle off this link's list.
    const std::int32_t count = this->link(LinkNoVar).NoOfTrianglesConnected;
    for (std::int32_t k = 0; k < count; ++k) {
        DeleteTriangleForobj3d(this->link(LinkNoVar).TriangleNosConnected[0], false);
    }
    this->DeleteLink(LinkNoVar, false);
}

template <class V>
void PseudoMeshTriangulator<V>::DeleteTriangleForobj3d(std::int64_t TriangleNo, bool WithDeleteLink) {
    const std::array<std::int64_t, 3> n = this->triangle(TriangleNo).Nodes;
    for (std::size_t k = 0; k < 3; ++k) {
        const std::int64_t side = this->DetachSide(TriangleNo, n[k], n[(k + 1) % 3]);
        if (side >= 0 && WithDeleteLink) {
            this->DeleteLink(side, false);
        }
    }
    this->TriangleList.DeleteItem(TriangleNo);
}

} // namespace tw
