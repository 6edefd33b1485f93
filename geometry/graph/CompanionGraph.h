#pragma once

// The triangulator's companion connection graph: every point the triangulator turns into a node is
// inserted here too and gets the same node number (both graphs create nodes in the same order from
// pools of one capacity). A new node is linked to the nodes that a crawl outward from its nearest
// node reaches, as long as the new link passes through no node and crosses no shorter link (longer
// crossed links are removed). It keeps no triangles and knows no constraints, so the triangulator's
// walks follow links that no constraint has refused.

#include "geometry/graph/KernelVariants.h"
#include "geometry/graph/NodeLinkGraph.h"

#include <array>
#include <cstdint>
#include <vector>

namespace tw {

template <class V> class CompanionGraph : public NodeLinkTriangleGraph<V::Index>, public MathsObject<V> {
    using Base = NodeLinkTriangleGraph<V::Index>;

public:
    std::array<std::int64_t, 3> OriginalLinksOfTriangleInAnalysis{};
    // Running mean of the positions of the nodes inserted since the last reset.
    Vec3 AveragePoint;
    std::vector<std::uint8_t> NodeWasAnalyzedInPtCheckCrawl;
    // Where every nearest-node walk starts.
    std::int64_t CenterNodeNo = 0;
    std::vector<std::uint8_t> NodeWasAnalyzedInCreateConnectionsCrawl;
    // Steps taken in a row away from the point by the nearest-node walk. Shared by all walks and
    // never reset, so it carries over from one insertion to the next.
    std::int32_t NodeCheckCrawlAllowance = 0;

    explicit CompanionGraph(std::int64_t MaxNoOfitems) : Base(MaxNoOfitems) {}

    // Fresh node and link pools at the same capacity; the mean, centre and allowance are kept.
    void Reset();
    // Back to the state of a new graph of capacity MaxNoOfitems, every counter and memo with it;
    // the storage is kept.
    void Renew(std::int64_t MaxNoOfitems);

    // The node of PtV: an existing node found by the walk, or a new linked node.
    std::int64_t InsertAPointInCOnnectionSystem(Vec3 PtV, bool DontConnect, bool RememberNewLine,
                                                bool DontCrawl, bool ExcludeOutsideEdge);
    // A node within 1e-4 of PtV found by the walk from CenterNodeNo, or -1.
    std::int64_t CheckIfExistingThroughConnSys(Vec3 PtV, std::int64_t& ClosestNode,
                                               std::int64_t& PointIsAlongThisLinkNo);
    std::int64_t CheckIfExistingThroughConnSysCrawl(Vec3 PtV, std::int64_t NodeNoV, std::int64_t& ClosestNode,
                                                    std::int64_t CheatClosestNode,
                                                    std::int64_t& PointIsAlongThisLinkNo);
    // Connects a new node by a crawl from ClosestNodeNo. Should that leave the node without a link
    // (the walk stopped at a local minimum whose one candidate was refused), the crawl is retried
    // from the other nodes, nearest first, until the node has a link.
    void AddConnectionsForConnectionSystem(std::int64_t NodeNoV, std::int64_t ClosestNodeNo,
                                           bool RememberNewLine, bool DontCrawl);
    // Connects a node that split the link between NodeConn1 and NodeConn2.
    void AddConnectionsForConnectionSystemFor2Nodes(std::int64_t NodeNoV, std::int64_t NodeConn1,
                                                    std::int64_t NodeConn2, bool RememberNewLine,
                                                    bool DontCrawl);
    void AddConnectionsForConnectionSystemCrawl(std::int64_t NodeNoV, std::int64_t ClosestNodeNo,
                                                bool RememberNewLine);
    // The existing link between the two nodes, or a new one.
    std::int64_t CreateNewLinkForObj3d(std::int64_t SNodeVar, std::int64_t ENodeVar, bool RememberNewLines);
    // Whether a link From-To would cross nothing near To; crossed links that are all longer are
    // recorded (a link met from both ends twice) with ThisIsTheShorterDistance true.
    bool ConnectionHasNoIntersection(std::int64_t FromNodeNo, std::int64_t ToNodeNo,
                                     bool& ThisIsTheShorterDistance,
                                     std::vector<std::int64_t>& IntersectedLink) const;
    bool ANodeIsInBetween(std::int64_t SN, std::int64_t EN) const;
    void DeleLinkForObj3d(std::int64_t LinkNoVar);
    // The neighbour n of To and the node m beyond it whose link refused the candidate link From-To
    // in this insertion's crawl, if it was refused; the same two links refuse it in any graph that
    // holds them with these nodes at the same places.
    bool RefusingNodes(std::int64_t From, std::int64_t To, std::int64_t& N, std::int64_t& M) const;

private:
    bool OnSegment(Vec3 p, Vec3 s, Vec3 e) const;
    void CrawlOnFrom(std::int64_t newNode, std::int64_t from, bool rememberNewLine);

    // The links crossed by the candidate under test, reused from candidate to candidate.
    std::vector<std::int64_t> crossed_;

    // Why a candidate link of the current insertion was refused: the link from the candidate node
    // to its neighbour n, and the link from n to m that lies on or across it. The test's answer is
    // its own for as long as both links join the same nodes (more links only add refusals), so a
    // candidate reached again from another node is refused again without the test.
    struct Refusal {
        std::uint64_t insertion = 0;
        std::int64_t from = -1;
        std::int64_t to = -1;
        std::int64_t toLink = -1;
        std::int64_t nLink = -1;
        std::int64_t n = -1;
        std::int64_t m = -1;
    };
    bool RefusedAgain(std::int64_t from, std::int64_t to) const;
    // Counts the insertions, so that refusals of an earlier one are never taken for this one's.
    std::uint64_t insertion_ = 0;
    // Set by the crossing test whenever it refuses.
    mutable Refusal lastRefusal_;
    // By candidate node.
    std::vector<Refusal> refusals_;

public:
    // Crossing answers of the current insertion, shared with the triangulator that owns this graph.
    // The crossing test writes them, so one graph must not be tested from two threads at once.
    mutable CrossingMemo CrossingAnswers;
};

using BasicNodeConnectionForO3d = CompanionGraph<KernelVariant1>;
using BasicNodeConnectionForO32d = CompanionGraph<KernelVariant2>;
using B3asicNodeConnectionForO3d = CompanionGraph<KernelVariant3>;

} // namespace tw
