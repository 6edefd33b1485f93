// The link crawl of the pseudo-mesh triangulator: after an insertion it floods the companion graph
// from the new node (or the two ends of the split link), links the new node to every node it may
// see and closes the triangles that the new links complete. Included by Triangulator.cpp only.

namespace tw {

template <class V>
void PseudoMeshTriangulator<V>::CrawlFrom(std::int64_t newNode, std::int64_t from, bool rememberNewLine,
                                          bool forSubtraction) {
    // The companion's list and its length are read afresh at every turn.
    for (std::int64_t i = 0; i < NLCompConn.node(from).NoOfConnections; ++i) {
        const std::int64_t linkNo = NLCompConn.node(from).ConnectionList[static_cast<std::size_t>(i)];
        const std::int64_t c = NLCompConn.link(linkNo).OppositeNode(from);
        if (!NodeWasAnalyzedInCreateConnectionsCrawl.at(static_cast<std::size_t>(c))) {
            AddConnectionsForConnectionSystemCrawl(newNode, c, rememberNewLine, forSubtraction);
        }
    }
}

template <class V>
void PseudoMeshTriangulator<V>::AddConnectionsForConnectionSystem(std::int64_t NodeNoV,
                                                                  std::int64_t /*ClosestNodeNo*/,
                                                                  bool ForSubtraction, bool RememberNewLine,
                                                                  bool DontCrawl) {
    NodeWasAnalyzedInCreateConnectionsCrawl.assign(this->Nodes.size(), false);
    NodeWasAnalyzedInCreateConnectionsCrawl.at(static_cast<std::size_t>(NodeNoV)) = true;
    if (DontCrawl) {
        return;
    }
    CrawlFrom(NodeNoV, NodeNoV, RememberNewLine, ForSubtraction);
}

template <class V>
void PseudoMeshTriangulator<V>::AddConnectionsForConnectionSystemFor2Nodes(
    std::int64_t NodeNoV, std::int64_t NodeConn1, std::int64_t NodeConn2, bool ForSubtraction,
    bool RememberNewLine, bool DontCrawl) {
    NodeWasAnalyzedInCreateConnectionsCrawl.assign(this->Nodes.size(), false);
    NodeWasAnalyzedInCreateConnectionsCrawl.at(static_cast<std::size_t>(NodeNoV)) = true;
    CreateNewLinkForObj3d(NodeNoV, NodeConn1, RememberNewLine);
    CreateNewLinkForObj3d(NodeNoV, NodeConn2, RememberNewLine);
    if (DontCrawl) {
        return;
    }
    for (const std::int64_t end : {NodeConn1, NodeConn2}) {
        NodeWasAnalyzedInCreateConnectionsCrawl.at(static_cast<std::size_t>(end)) = true;
        CrawlFrom(NodeNoV, end, RememberNewLine, ForSubtraction);
    }
}

template <class V>
bool PseudoMeshTriangulator<V>::CandidateAllowed(Vec3 p, Vec3 q, bool forSubtraction) const {
    const Vec3 mid = (p + q) * 0.5f;
    if (!DCL.LineCanCross(p, q, true)) {
        return false;
    }
    if (ExcludeO3d != nullptr) {
        bool sameNormal = false;
        bool alongSurface = false;
        const bool inside =
            ExcludeO3d->PtIsInside3dObjVer2(mid, StandardNormalForTriangle, sameNormal, alongSurface, false);
        // In subtraction mode the first solid does not restrict links.
        if (!(!(inside && !forSubtraction) || alongSurface)) {
            return false;
        }
    }
    if (ExcludeO3d2 != nullptr) {
        bool sameNormal = false;
        bool alongSurface = false;
        const bool inside =
            ExcludeO3d2->PtIsInside3dObjVer2(mid, StandardNormalForTriangle, sameNormal, alongSurface, false);
        if (!(!inside || alongSurface)) {
            return false;
        }
    }
    return true;
}

template <class V> bool PseudoMeshTriangulator<V>::InsideOutline(Vec3 p) const {
    return !BorderEdges.has_value() || BorderEdges->PtIsInsideThisDCL(p);
}

template <class V>
void PseudoMeshTriangulator<V>::AddConnectionsForConnectionSystemCrawl(std::int64_t NodeNoV,
                                                                       std::int64_t ClosestNodeNo,
                                                                       bool RememberNewLine,
                                                                       bool ForSubtraction) {
    const Vec3 p = this->node(NodeNoV).pt;
    const Vec3 q = this->node(ClosestNodeNo).pt;
    // The three tests are pure, so they run in the order that refuses soonest and stop at the first
    // refusal: the links near the candidate refuse about three candidates in four, the no-cross
    // segments half of the rest, and the outline's winding test, the costliest, runs only for a
    // candidate that would otherwise be linked.
    // A refusal that the companion's crawl found by links this graph holds too is this graph's.
    bool shorter = false;
    bool clear = false;
    if (!RefusedAsInCompanion(NodeNoV, ClosestNodeNo)) {
        clear = ConnectionHasNoIntersection(NodeNoV, ClosestNodeNo, shorter, crossed_);
    }
    if ((clear || shorter) && CandidateAllowed(p, q, ForSubtraction) && InsideOutline((p + q) * 0.5f)) {
        // The buffer is read before the crawl below reuses it; deleting links does not touch it.
        for (const std::int64_t linkNo : crossed_) {
            // The ends of a removed link are tried again when the flood reaches them.
            const GraphLink& gone = this->link(linkNo);
            NodeWasAnalyzedInCreateConnectionsCrawl.at(static_cast<std::size_t>(gone.SNode)) = false;
            NodeWasAnalyzedInCreateConnectionsCrawl.at(static_cast<std::size_t>(gone.ENode)) = false;
            // A link met from both of its ends is recorded twice; the second delete is harmless.
            if (this->LinkList.IsExisting.at(static_cast<std::size_t>(linkNo))) {
                DeleLinkForObj3d(linkNo);
            }
        }
        if (!ANodeIsInBetween(NodeNoV, ClosestNodeNo)) {
            CreateNewLinkForObj3d(NodeNoV, ClosestNodeNo, RememberNewLine);
        }
    }
    NodeWasAnalyzedInCreateConnectionsCrawl.at(static_cast<std::size_t>(ClosestNodeNo)) = true;
    CrawlFrom(NodeNoV, ClosestNodeNo, RememberNewLine, ForSubtraction);
}

template <class V>
bool PseudoMeshTriangulator<V>::RefusedAsInCompanion(std::int64_t from, std::int64_t to) const {
    std::int64_t n = -1;
    std::int64_t m = -1;
    if (!NLCompConn.RefusingNodes(from, to, n, m)) {
        return false;
    }
    // The same nodes at the same places, and the links to-n and n-m here too.
    const auto samePlace = [this](std::int64_t id) {
        const Vec3 here = this->node(id).pt;
        const Vec3 there = NLCompConn.node(id).pt;
        return std::bit_cast<std::uint32_t>(here.x) == std::bit_cast<std::uint32_t>(there.x) &&
               std::bit_cast<std::uint32_t>(here.y) == std::bit_cast<std::uint32_t>(there.y) &&
               std::bit_cast<std::uint32_t>(here.z) == std::bit_cast<std::uint32_t>(there.z);
    };
    std::int64_t link = -1;
    return samePlace(from) && samePlace(to) && samePlace(n) && samePlace(m) &&
           this->LinkIsExisting(to, n, link) && this->LinkIsExisting(n, m, link);
}

template <class V>
bool PseudoMeshTriangulator<V>::ConnectionHasNoIntersection(
    std::int64_t FromNodeNo, std::int64_t ToNodeNo, bool& ThisIsTheShorterDistance,
    std::vector<std::int64_t>& IntersectedLink) const {
    IntersectedLink.clear();
    ThisIsTheShorterDistance = true;
    const GraphNode& to = this->node(ToNodeNo);
    if (to.NoOfConnections == 0) {
        return true;
    }
    const Vec3 from = this->node(FromNodeNo).pt;
    const float candidateLength = Vec3::Distance(from, to.pt);
    const CandidateSegment<V> candidate(from, to.pt, V::OnSegmentTolerance);
    bool result = true;
    for (const std::int64_t toLink : to.links()) {
        const std::int64_t n = this->link(toLink).OppositeNode(ToNodeNo);
        for (const std::int64_t nLink : this->node(n).links()) {
            const std::int64_t m = this->link(nLink).OppositeNode(n);
            if ((m == ToNodeNo) | (m == FromNodeNo)) {
                continue;
            }
            const Vec3& mp = this->node(m).pt;
            if (candidate.Holds(mp)) {
                ThisIsTheShorterDistance = false;
                return false;
            }
            Vec3 meeting;
            const Vec3& np = this->node(n).pt;
            if (candidate.Crosses(np, mp, meeting, NLCompConn.CrossingAnswers)) {
                if (!(candidateLength < Vec3::Distance(np, mp))) {
                    ThisIsTheShorterDistance = false;
                    return false;
                }
                ThisIsTheShorterDistance = true;
                IntersectedLink.push_back(nLink);
                result = false;
            }
        }
    }
    return result;
}

template <class V> bool PseudoMeshTriangulator<V>::ANodeIsInBetween(std::int64_t SN, std::int64_t EN) const {
    const SegmentOnTest<V> between(this->node(SN).pt, this->node(EN).pt, 0.0001);
    for (std::int64_t k = 0; k < this->NodeList.NoOfItems; ++k) {
        const std::int64_t id = this->NodeList.ItemVal[static_cast<std::size_t>(k)];
        if (id != SN && id != EN && between.Holds(this->node(id).pt)) {
            return true;
        }
    }
    return false;
}

template <class V>
std::int64_t PseudoMeshTriangulator<V>::CreateNewLinkForObj3d(std::int64_t SNodeVar, std::int64_t ENodeVar,
                                                              bool RememberNewLines) {
    std::int64_t existing = -1;
    if (this->LinkIsExisting(SNodeVar, ENodeVar, existing)) {
        return existing;
    }
    const std::int64_t made = this->CreateNewLink(SNodeVar, ENodeVar);
    if (RememberNewLines) {
        NewLinesCreatedInThisConn.value().AddItem(made);
    }
    const Vec3 s = this->node(SNodeVar).pt;
    const Vec3 e = this->node(ENodeVar).pt;
    // Lists change while triangles are made, so counts are read at every turn.
    for (std::int64_t i = 0; i < this->node(ENodeVar).NoOfConnections; ++i) {
        const std::int64_t eLink = this->node(ENodeVar).ConnectionList[static_cast<std::size_t>(i)];
        const std::int64_t k = this->link(eLink).OppositeNode(ENodeVar);
        for (std::int64_t j = 0; j < this->node(k).NoOfConnections; ++j) {
            const std::int64_t kLink = this->node(k).ConnectionList[static_cast<std::size_t>(j)];
            if (this->link(kLink).OppositeNode(k) != SNodeVar) {
                continue;
            }
            const Vec3 kp = this->node(k).pt;
            // The winding follows the sign of the triangle normal against the standard normal, so
            // a slightly tilted or tiny triangle still faces the right way.
            const Vec3 normal = V::Math::GetNormal(s, e, kp);
            const std::array<std::int64_t, 3> order =
                Vec3::Dot(normal, StandardNormalForTriangle) > 0.0f
                    ? std::array<std::int64_t, 3>{SNodeVar, ENodeVar, k}
                    : std::array<std::int64_t, 3>{SNodeVar, k, ENodeVar};
            // The three refusals are pure, so the cheapest runs first.
            // Crossing links that the neighbourhood check missed can offer a side that already
            // bounds two triangles, the new link among them once two earlier turns of this loop
            // closed triangles over it; a third would corrupt the graph, so that triangle is not
            // made.
            if (this->link(eLink).NoOfTrianglesConnected >= 2 ||
                this->link(kLink).NoOfTrianglesConnected >= 2 ||
                this->link(made).NoOfTrianglesConnected >= 2) {
                continue;
            }
            if (APointIsInsideTheTriangle(order)) {
                continue;
            }
            const Vec3 centroid =
                Vec3((s.x + e.x + kp.x) / 3.0f, (s.y + e.y + kp.y) / 3.0f, (s.z + e.z + kp.z) / 3.0f);
            if (!InsideOutline(centroid)) {
                continue;
            }
            this->CreateTriangle(order);
        }
    }
    return made;
}

template <class V>
bool PseudoMeshTriangulator<V>::APointIsInsideTheTriangle(std::span<const std::int64_t> NodesVar) const {
    const std::array<Vec3, 3> corners = {this->node(NodesVar[0]).pt, this->node(NodesVar[1]).pt,
                                         this->node(NodesVar[2]).pt};
    const TriangleReach reach(corners);
    for (std::int64_t k = 0; k < this->NodeList.NoOfItems; ++k) {
        const std::int64_t id = this->NodeList.ItemVal[static_cast<std::size_t>(k)];
        if (id == NodesVar[0] || id == NodesVar[1] || id == NodesVar[2]) {
            continue;
        }
        if (PointInTriangle(corners, reach, this->node(id).pt)) {
            return true;
        }
    }
    return false;
}

} // namespace tw
