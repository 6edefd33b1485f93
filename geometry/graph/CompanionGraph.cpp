/*
 * Grows a mesh of nodes and links one point at a time. An insertion walks the links from a central
 * node towards the point and either returns the node already there or creates one. The new node
 * then splits the link it lies on, or starts from the nearest node met, and a crawl spreads
 * outward from there trying further links. Where a candidate crosses an existing link, the shorter
 * of the two stays. Visited marks, the crossing memo and the refusal records are shared by these
 * steps and renewed for each insertion.
 */
#include "geometry/graph/CompanionGraph.h"

#include <algorithm>
#include <numeric>

namespace tw {

template <class V> bool CompanionGraph<V>::OnSegment(Vec3 p, Vec3 s, Vec3 e) const {
    return PointOnSegment<V>(p, s, e, V::OnSegmentTolerance);
}

template <class V> void CompanionGraph<V>::Reset() {
    this->EmptyPools(false);
    // A new insertion number makes the refusal records stale, so a node number used again cannot
    // match a record from before the reset.
    ++insertion_;
}

template <class V> void CompanionGraph<V>::Renew(std::int64_t MaxNoOfitems) {
    Base::Reset(MaxNoOfitems);
    OriginalLinksOfTriangleInAnalysis = {};
    AveragePoint = Vec3{};
    NodeWasAnalyzedInPtCheckCrawl.clear();
    CenterNodeNo = 0;
    NodeWasAnalyzedInCreateConnectionsCrawl.clear();
    NodeCheckCrawlAllowance = 0;
    crossed_.clear();
    // Going back to 0 repeats insertion numbers already used, which is sound only because
    // refusals_ is emptied along with it.
    insertion_ = 0;
    lastRefusal_ = Refusal{};
    refusals_.clear();
    // A memo that forgets answers none of its old entries, as an empty one does.
    CrossingAnswers.Forget();
}

// Returns the node already at PtV or a new one. The order matters: the search runs before the node
// exists, so it cannot find the new node itself, and the link to split is looked up before any
// link is added.
template <class V>
std::int64_t CompanionGraph<V>::InsertAPointInCOnnectionSystem(Vec3 PtV, bool DontConnect,
                                                               bool RememberNewLine, bool DontCrawl,
                                                               bool /*ExcludeOutsideEdge*/) {
    // The memo is emptied and the number raised even if the point turns out to exist already, so
    // nothing remembered from one insertion answers for another.
    CrossingAnswers.Forget();
    ++insertion_;
    std::int64_t closestNode = -1;
    std::int64_t alongLink = -1;
    // An empty graph has no central node to start the walk from.
    if (this->NodeList.NoOfItems >= 1) {
        const std::int64_t existing = CheckIfExistingThroughConnSys(PtV, closestNode, alongLink);
        if (existing != -1) {
            return existing;
        }
    }
    const std::int64_t n = this->CreateNewNode();
    this->node(n).pt = PtV;
    if (this->NodeList.NoOfItems == 1) {
        AveragePoint = PtV;
        CenterNodeNo = n;
        return n;
    }
    // The count already includes the new node, so this is a running mean: an average of 2 over
    // three nodes and a new value of 6 give (6 + 2 * 3) / 4 = 3.
    const auto count = static_cast<float>(this->NodeList.NoOfItems);
    AveragePoint = Vec3((PtV.x + AveragePoint.x * (count - 1.0f)) / count,
                        (PtV.y + AveragePoint.y * (count - 1.0f)) / count,
                        (PtV.z + AveragePoint.z * (count - 1.0f)) / count);
    // Only the new node competes with the current centre. That keeps the update cheap, and the
    // centre is just a starting point for walks, not the exact nearest node to the average.
    if (Vec3::Distance(AveragePoint, PtV) < Vec3::Distance(AveragePoint, this->node(CenterNodeNo).pt)) {
        CenterNodeNo = n;
    }
    // The node counts in the average and may become the centre, but it has no links yet.
    if (DontConnect) {
        return n;
    }
    std::int64_t split = -1;
    // The scan over all links takes precedence; the link met during the walk is used only when the
    // scan finds none.
    for (std::int64_t k = 0; k < this->LinkList.NoOfItems && split == -1; ++k) {
        const std::int64_t id = this->LinkList.ItemVal[static_cast<std::size_t>(k)];
        const GraphLink& l = this->link(id);
        if (OnSegment(PtV, this->node(l.SNode).pt, this->node(l.ENode).pt)) {
            split = id;
        }
    }
    if (split == -1) {
        split = alongLink;
    }
    if (split != -1) {
        // A copy, because the link is deleted before its two ends are used.
        const GraphLink ends = this->link(split);
        this->DeleteLink(split, false);
        AddConnectionsForConnectionSystemFor2Nodes(n, ends.SNode, ends.ENode, RememberNewLine, DontCrawl);
        return n;
    }
    AddConnectionsForConnectionSystem(n, closestNode, RememberNewLine, DontCrawl);
    return n;
}

// Clears the marks and starts at the central node, which is also the first best candidate.
template <class V>
std::int64_t CompanionGraph<V>::CheckIfExistingThroughConnSys(Vec3 PtV, std::int64_t& ClosestNode,
                                                              std::int64_t& PointIsAlongThisLinkNo) {
    NodeWasAnalyzedInPtCheckCrawl.assign(this->Nodes.size(), false);
    return CheckIfExistingThroughConnSysCrawl(PtV, CenterNodeNo, ClosestNode, CenterNodeNo,
                                              PointIsAlongThisLinkNo);
}

// Depth-first walk towards PtV. It returns a node number when it meets a node within 1e-4 of the
// point. Otherwise it returns -1, with either PointIsAlongThisLinkNo set or the nearest node met
// in ClosestNode. CheatClosestNode hands the best node so far down the recursion, so a branch
// cannot report a worse one.
template <class V>
std::int64_t CompanionGraph<V>::CheckIfExistingThroughConnSysCrawl(Vec3 PtV, std::int64_t NodeNoV,
                                                                   std::int64_t& ClosestNode,
                                                                   std::int64_t CheatClosestNode,
                                                                   std::int64_t& PointIsAlongThisLinkNo) {
    NodeWasAnalyzedInPtCheckCrawl.at(static_cast<std::size_t>(NodeNoV)) = true;
    const Vec3 here = this->node(NodeNoV).pt;
    const float hereDistance = Vec3::Distance(PtV, here);
    if (hereDistance < 1e-4f) {
        ClosestNode = NodeNoV;
        return NodeNoV;
    }
    std::int64_t best = CheatClosestNode;
    if (Vec3::Distance(this->node(best).pt, PtV) > hereDistance) {
        best = NodeNoV;
        ClosestNode = NodeNoV;
    }
    // The connection list is read afresh at every turn.
    for (std::int64_t i = 0; i < this->node(NodeNoV).NoOfConnections; ++i) {
        const std::int64_t linkNo = this->node(NodeNoV).ConnectionList[static_cast<std::size_t>(i)];
        const std::int64_t w = this->link(linkNo).OppositeNode(NodeNoV);
        const Vec3& there = this->node(w).pt;
        // Each distance is measured once: a float difference negates exactly when its operands
        // swap, so both orders give the same distance.
        const float thereDistance = Vec3::Distance(there, PtV);
        // A point practically at the far end belongs to that node, not to the link, hence the
        // distance tests. A hit leaves ClosestNode at -1, since the link decides the connections.
        if (OnSegment(PtV, here, there) && hereDistance >= 1e-5f && thereDistance >= 1e-5f) {
            PointIsAlongThisLinkNo = linkNo;
            best = -1;
            break;
        }
        const bool closer = thereDistance < hereDistance;
        // A step that does not get closer is allowed only while the count is 0, and raises it to
        // 1. After that only a closer neighbour is entered, which sets it back to 0. The walk can
        // thus get over one bad step but not two in a row.
        if (!NodeWasAnalyzedInPtCheckCrawl.at(static_cast<std::size_t>(w)) &&
            (closer || NodeCheckCrawlAllowance < 1)) {
            NodeCheckCrawlAllowance = closer ? 0 : NodeCheckCrawlAllowance + 1;
            const std::int64_t found =
                CheckIfExistingThroughConnSysCrawl(PtV, w, ClosestNode, best, PointIsAlongThisLinkNo);
            if (found != -1) {
                return found;
            }
            // A link hit deeper in the walk ends it at every level.
            if (PointIsAlongThisLinkNo != -1) {
                return -1;
            }
            // The call has just written its best node there, and that is never farther than the
            // one passed in.
            best = ClosestNode;
        }
    }
    ClosestNode = best;
    return -1;
}

// Links a node that lies on no existing link. The crawl starts at the nearest node found, and the
// other nodes are tried only while the new node still has no link.
template <class V>
void CompanionGraph<V>::AddConnectionsForConnectionSystem(std::int64_t NodeNoV, std::int64_t ClosestNodeNo,
                                                          bool RememberNewLine, bool DontCrawl) {
    NodeWasAnalyzedInCreateConnectionsCrawl.assign(this->Nodes.size(), false);
    // Marking the new node keeps the crawl from trying to link it to itself once other nodes lead
    // back to it.
    NodeWasAnalyzedInCreateConnectionsCrawl.at(static_cast<std::size_t>(NodeNoV)) = true;
    // The node stays without links here, whereas the two-node version still makes its two links.
    if (DontCrawl) {
        return;
    }
    if (ClosestNodeNo >= 0) {
        AddConnectionsForConnectionSystemCrawl(NodeNoV, ClosestNodeNo, RememberNewLine);
    }
    if (this->node(NodeNoV).NoOfConnections > 0) {
        return;
    }
    // The walk can stop at a local minimum whose one candidate is refused; a node left without a
    // link would drop out of the mesh, so the crawl is retried from the other nodes, nearest first.
    std::vector<std::int64_t> others;
    for (std::int64_t k = 0; k < this->NodeList.NoOfItems; ++k) {
        const std::int64_t id = this->NodeList.ItemVal[static_cast<std::size_t>(k)];
        if (id != NodeNoV && id != ClosestNodeNo) {
            others.push_back(id);
        }
    }
    const Vec3 origin = this->node(NodeNoV).pt;
    // The stable sort keeps nodes at equal distances in list order, so the same input gives the
    // same mesh.
    std::stable_sort(others.begin(), others.end(), [this, origin](std::int64_t a, std::int64_t b) {
        return Vec3::Distance(this->node(a).pt, origin) < Vec3::Distance(this->node(b).pt, origin);
    });
    for (const std::int64_t candidate : others) {
        if (this->node(NodeNoV).NoOfConnections > 0) {
            return;
        }
        // The marks carry over from the earlier crawls, so a node already linked and expanded is
        // not tried again.
        if (!NodeWasAnalyzedInCreateConnectionsCrawl[static_cast<std::size_t>(candidate)]) {
            AddConnectionsForConnectionSystemCrawl(NodeNoV, candidate, RememberNewLine);
        }
    }
}

// Tries to link the new node to the unmarked neighbours of a node it has just been linked to. This
// and AddConnectionsForConnectionSystemCrawl call each other; marking the node before the loop is
// what ends the recursion, even on a cycle of links.
template <class V>
void CompanionGraph<V>::CrawlOnFrom(std::int64_t newNode, std::int64_t from, bool rememberNewLine) {
    NodeWasAnalyzedInCreateConnectionsCrawl.at(static_cast<std::size_t>(from)) = true;
    // Links come and go during the crawl, so the list and its length are read at every turn.
    for (std::int64_t i = 0; i < this->node(from).NoOfConnections; ++i) {
        const std::int64_t linkNo = this->node(from).ConnectionList[static_cast<std::size_t>(i)];
        const std::int64_t w = this->link(linkNo).OppositeNode(from);
        if (!NodeWasAnalyzedInCreateConnectionsCrawl.at(static_cast<std::size_t>(w))) {
            AddConnectionsForConnectionSystemCrawl(newNode, w, rememberNewLine);
        }
    }
}

template <class V>
void CompanionGraph<V>::AddConnectionsForConnectionSystemFor2Nodes(std::int64_t NodeNoV,
                                                                   std::int64_t NodeConn1,
                                                                   std::int64_t NodeConn2,
                                                                   bool RememberNewLine, bool DontCrawl) {
    NodeWasAnalyzedInCreateConnectionsCrawl.assign(this->Nodes.size(), false);
    NodeWasAnalyzedInCreateConnectionsCrawl.at(static_cast<std::size_t>(NodeNoV)) = true;
    // The two halves of the split link need no crossing test, as they run where the deleted link
    // ran.
    CreateNewLinkForObj3d(NodeNoV, NodeConn1, RememberNewLine);
    CreateNewLinkForObj3d(NodeNoV, NodeConn2, RememberNewLine);
    if (DontCrawl) {
        return;
    }
    CrawlOnFrom(NodeNoV, NodeConn1, RememberNewLine);
    // The crawl from the first end may already have passed the second; the marks limit this call
    // to what is left.
    CrawlOnFrom(NodeNoV, NodeConn2, RememberNewLine);
}

// Tries one candidate link. The candidate is refused, or it replaces the longer links it crosses;
// once linked, the crawl goes on from its far end.
template <class V>
void CompanionGraph<V>::AddConnectionsForConnectionSystemCrawl(std::int64_t NodeNoV,
                                                               std::int64_t ClosestNodeNo,
                                                               bool RememberNewLine) {
    // Avoids repeating the whole intersection test when the links that refused this candidate
    // still stand.
    if (RefusedAgain(NodeNoV, ClosestNodeNo)) {
        return;
    }
    bool shorter = true;
    if (!ConnectionHasNoIntersection(NodeNoV, ClosestNodeNo, shorter, crossed_)) {
        if (!shorter) {
            // The candidate stays unmarked and may be reached again from another node.
            const auto slot = static_cast<std::size_t>(ClosestNodeNo);
            // The records are indexed by candidate node and grow only when a refusal needs a
            // place.
            if (refusals_.size() <= slot) {
                refusals_.resize(this->Nodes.size());
            }
            refusals_.at(slot) = lastRefusal_;
            return;
        }
        // The buffer is read before the crawl below reuses it; deleting links does not touch it.
        for (const std::int64_t linkNo : crossed_) {
            // A link met from both of its ends is recorded twice and found gone the second time.
            if (this->LinkList.IsExisting.at(static_cast<std::size_t>(linkNo))) {
                this->DeleteLink(linkNo, false);
            }
        }
    }
    // A link must not run through a third node. This refusal is not recorded, so the test runs
    // again if the candidate is reached again.
    if (ANodeIsInBetween(NodeNoV, ClosestNodeNo)) {
        return;
    }
    CreateNewLinkForObj3d(NodeNoV, ClosestNodeNo, RememberNewLine);
    CrawlOnFrom(NodeNoV, ClosestNodeNo, RememberNewLine);
}

// Gives the far ends of the two links behind the recorded refusal: N is a neighbour of To, and M
// is a neighbour of N. Without a matching record N and M are left unchanged.
template <class V>
bool CompanionGraph<V>::RefusingNodes(std::int64_t From, std::int64_t To, std::int64_t& N,
                                      std::int64_t& M) const {
    const auto slot = static_cast<std::size_t>(To);
    if (slot >= refusals_.size()) {
        return false;
    }
    const Refusal& r = refusals_[slot];
    // The slot may still hold a record of an earlier insertion or of another starting node.
    if (r.insertion != insertion_ || r.from != From || r.to != To) {
        return false;
    }
    N = r.n;
    M = r.m;
    return true;
}

// True when the recorded refusal is certain to be repeated. The test refuses as soon as it meets
// one blocking link reached through a neighbour of the candidate, so while both links of that
// route stand, other changes to the mesh cannot alter the answer.
template <class V> bool CompanionGraph<V>::RefusedAgain(std::int64_t from, std::int64_t to) const {
    const auto slot = static_cast<std::size_t>(to);
    if (slot >= refusals_.size()) {
        return false;
    }
    const Refusal& r = refusals_[slot];
    // Existing is not enough: the ends are compared too, in either order, in case the number now
    // names another link.
    const auto joins = [this](std::int64_t linkNo, std::int64_t a, std::int64_t b) {
        if (!this->LinkList.IsExisting.at(static_cast<std::size_t>(linkNo))) {
            return false;
        }
        const GraphLink& l = this->link(linkNo);
        return (l.SNode == a && l.ENode == b) || (l.SNode == b && l.ENode == a);
    };
    return r.insertion == insertion_ && r.from == from && r.to == to && joins(r.toLink, to, r.n) &&
           joins(r.nLink, r.n, r.m);
}

// Two nodes share at most one link made here; asking again returns the number of the existing one.
template <class V>
std::int64_t CompanionGraph<V>::CreateNewLinkForObj3d(std::int64_t SNodeVar, std::int64_t ENodeVar,
                                                      bool /*RememberNewLines*/) {
    std::int64_t existing = -1;
    if (this->LinkIsExisting(SNodeVar, ENodeVar, existing)) {
        return existing;
    }
    return this->CreateNewLink(SNodeVar, ENodeVar);
}

// Tests the candidate against the links of To's neighbours, not against the whole mesh. There are
// three outcomes: true when nothing is in the way; false with ThisIsTheShorterDistance true when
// each link crossed is longer and is listed for deletion; false with it false when the candidate
// is refused. In the last case the list may be partly filled and must not be used.
template <class V>
bool CompanionGraph<V>::ConnectionHasNoIntersection(std::int64_t FromNodeNo, std::int64_t ToNodeNo,
                                                    bool& ThisIsTheShorterDistance,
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
        const std::int64_t v = this->link(toLink).OppositeNode(ToNodeNo);
        for (const std::int64_t vLink : this->node(v).links()) {
            const std::int64_t u = this->link(vLink).OppositeNode(v);
            // Such a link shares an end with the candidate, so meeting it there is no crossing.
            if ((u == ToNodeNo) | (u == FromNodeNo)) {
                continue;
            }
            const Vec3& up = this->node(u).pt;
            // A node on the candidate blocks it whatever the lengths are.
            if (candidate.Holds(up)) {
                lastRefusal_ = {insertion_, FromNodeNo, ToNodeNo, toLink, vLink, v, u};
                ThisIsTheShorterDistance = false;
                return false;
            }
            Vec3 meeting;
            const Vec3& vp = this->node(v).pt;
            if (candidate.Crosses(vp, up, meeting, CrossingAnswers)) {
                // Strictly shorter wins: a candidate of length 3 displaces a link of length 5, but
                // is refused by one of length 2 or 3. The loop goes on after a win, because a
                // later link may still refuse the candidate.
                if (candidateLength < Vec3::Distance(vp, up)) {
                    IntersectedLink.push_back(vLink);
                    ThisIsTheShorterDistance = true;
                    result = false;
                } else {
                    lastRefusal_ = {insertion_, FromNodeNo, ToNodeNo, toLink, vLink, v, u};
                    ThisIsTheShorterDistance = false;
                    return false;
                }
            }
        }
    }
    return result;
}

// Looks at all nodes, linked or not, so each candidate that gets this far costs one pass over the
// node list.
template <class V> bool CompanionGraph<V>::ANodeIsInBetween(std::int64_t SN, std::int64_t EN) const {
    const SegmentOnTest<V> between(this->node(SN).pt, this->node(EN).pt, V::OnSegmentTolerance);
    for (std::int64_t k = 0; k < this->NodeList.NoOfItems; ++k) {
        const std::int64_t id = this->NodeList.ItemVal[static_cast<std::size_t>(k)];
        // The two ends lie on the segment themselves and have to be left out.
        if (id != SN && id != EN && between.Holds(this->node(id).pt)) {
            return true;
        }
    }
    return false;
}

template <class V> void CompanionGraph<V>::DeleLinkForObj3d(std::int64_t LinkNoVar) {
    this->DeleteLink(LinkNoVar, false);
}

// The member bodies are visible only here, so each variant in use needs its own line.
template class CompanionGraph<KernelVariant1>;
template class CompanionGraph<KernelVariant2>;
template class CompanionGraph<KernelVariant3>;

} // namespace tw
