#pragma once

// The kernel's store for planar and spatial point sets: nodes (points), links (segments between two
// nodes) and triangles (three nodes), each numbered by its own fixed-capacity id pool and held in an
// array indexed by id. Every node lists the links that end there, every link the triangles that use
// it, and LinkSurfaceEdge holds the links that bound exactly one triangle (the open boundary).
//
// Ids follow the pools: a fresh pool hands out N - 1 first, the last id freed is reused first, and
// every scan walks a pool's dense list. A freed record stays readable through its old id until the
// id is handed out again. A triangle (a, b, c) faces Cross(b - a, c - a).
//
// The three kernel variants are one implementation; the second and third add
// LinkIsExistingWithDir, the third CreateNewNodeWithV3WithBool and LinksOtherNode.

#include "engine/core/Vec3.h"
#include "geometry/foundations/containers/ArrayLisst.h"
#include "geometry/foundations/containers/UniqueLongArrayLisst.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace tw {

// A node: its position and the links that end at it (the first NoOfConnections entries).
struct GraphNode {
    static constexpr std::int64_t InitialSlots = 20;
    static constexpr std::int64_t GrowthSlots = 20;

    std::int64_t NoOfConnections = 0;
    // Its InitialSlots are made on the first connection: graphs reserve many more nodes than they
    // use, and the slots past NoOfConnections are never read.
    std::vector<std::int64_t> ConnectionList;
    Vec3 pt;

    // Stores LinkNo unless it is listed already, growing the list by 20 slots when full.
    void AddConnection(std::int64_t LinkNo);
    // Overwrites the first entry equal to LinkNo with the last entry in use; false when not listed.
    bool RemoveConnection(std::int64_t LinkNo);
    // The entry after ReferenceLink, wrapping to the first; -1 when empty or not listed.
    std::int64_t GetNextConnectedLink(std::int64_t ReferenceLink) const;
    // Sets the position and stores LinkNo without the duplicate test or growth.
    void SetVal(Vec3 ptVar, std::int64_t LinkNo);
    // The links in use, in list order.
    std::span<const std::int64_t> links() const {
        return std::span<const std::int64_t>(ConnectionList).first(static_cast<std::size_t>(NoOfConnections));
    }
};

// A link from SNode to ENode and the (at most two) triangles that use it.
struct GraphLink {
    std::int64_t SNode = -1;
    std::int64_t ENode = -1;
    // Not read by the graph itself.
    std::int32_t Direction = 0;
    std::int32_t NoOfTrianglesConnected = 0;
    std::array<std::int64_t, 2> TriangleNosConnected{0, 0};

    // ENode when NodeNo is SNode, otherwise SNode (also for a node that is neither end). Chosen by
    // a mask, not a jump: the graph walks ask it from either end at random.
    std::int64_t OppositeNode(std::int64_t NodeNo) const {
        const std::int64_t isStart = -static_cast<std::int64_t>(NodeNo == SNode);
        return (ENode & isStart) | (SNode & ~isStart);
    }
    // Stores the triangle at the next position; a third triangle on a link throws.
    void AddTriangle(std::int64_t TriangleNo);
    // Overwrites the first entry equal to TriangleNo with the last in use; nothing when not listed.
    void RemoveTriangleConnected(std::int32_t TriangleNo);
};

// A triangle: its three node ids in winding order.
struct GraphTriangle {
    std::array<std::int64_t, 3> Nodes{-1, -1, -1};

    GraphTriangle() = default;
    // Copies the first three entries.
    explicit GraphTriangle(std::span<const std::int64_t> NodesVar);
};

template <int Variant> class NodeLinkTriangleGraph {
public:
    std::vector<GraphNode> Nodes;
    ArrayLisst NodeList{0};
    std::vector<GraphLink> Links;
    ArrayLisst LinkList{0};
    std::vector<GraphTriangle> Triangles;
    ArrayLisst TriangleList{0};
    UniqueLongArrayLisst LinkSurfaceEdge{0};
    std::int64_t LongVar = -1;

    explicit NodeLinkTriangleGraph(std::int64_t MaxNoOfitems) { Reset(MaxNoOfitems); }
    virtual ~NodeLinkTriangleGraph() = default;
    NodeLinkTriangleGraph(const NodeLinkTriangleGraph&) = default;
    NodeLinkTriangleGraph& operator=(const NodeLinkTriangleGraph&) = default;

    // Empty pools, arrays and boundary set of that capacity, exactly as a new graph has; the storage
    // is kept. At an unchanged capacity only the records under ids handed out since they were last
    // made new are made new again, so records must change only through ids their pools hand out.
    void Reset(std::int64_t MaxNoOfitems);
    // Every node and link id free again (and every triangle id WithTriangles), at the same
    // capacity; the records stay as they are, readable through their old ids.
    void EmptyPools(bool WithTriangles);

    std::int64_t CreateNewNode();
    // The first live node (dense order) strictly closer than Tolerance, else a new node at PtV.
    std::int64_t CreateNewNodeWithV3(Vec3 PtV, float Tolerance);
    std::int64_t CreateNewNodeWithV3WithBool(Vec3 PtV, bool& IsExisting,
                                             float Tolerance) requires(Variant == 3);
    // Frees the id only; links ending there are not touched.
    void DeleteNode(std::int64_t NodeNoVar);

    // A new link listed by its start node, then its end node; no test for an existing one.
    std::int64_t CreateNewLink(std::int64_t SNodeVar, std::int64_t ENodeVar);
    // Unlists the link at both ends (freeing a bare end node when GoDeleteNodes) and frees its id;
    // its triangles and LinkSurfaceEdge are not touched.
    void DeleteLink(std::int64_t LinkNoVar, bool GoDeleteNodes);
    // Moves the start (side 0) or the end (any other side) of a link to another node.
    void TransferConnection(std::int64_t LinkNo, std::int32_t SideToConnect0or1,
                            std::int64_t NodeNoToConnectTo);

    // Makes a triangle over the first three entries, reusing or making its side links.
    std::int64_t CreateTriangle(std::span<const std::int64_t> NodesVar);
    // Detaches the triangle from its sides; bare links are deleted unless DontDeleteLinks.
    void DeleteTriangle(std::int32_t TriangleNo, bool DontDeleteLinks, bool GoDeleteNodes);
    // Replaces a triangle's nodes, keeping its id and record.
    void RedefineTriangle(std::int32_t TriangleNo, std::int64_t NN1, std::int64_t NN2, std::int64_t NN3);

    // True when a link joins the two nodes either way; on false RetLinkNo keeps its value.
    bool LinkIsExisting(std::int64_t NodeNo1, std::int64_t NodeNo2, std::int64_t& RetLinkNo) const;
    // True for a link from NodeNo1 to NodeNo2 only; on false RetLinkNo = -1.
    bool LinkIsExistingWithDir(std::int64_t NodeNo1, std::int64_t NodeNo2, std::int64_t& RetLinkNo) const
        requires(Variant != 1);
    // The link from NodeNo (a vertex of the triangle) to the vertex that follows it.
    std::int64_t GetLinkNoOfTriangleViaNode(std::int64_t TriangleNo, std::int64_t NodeNo) const;
    // The first live node closer than 0.0001, or false with -1.
    bool PointIsExisting(Vec3 PtV, std::int64_t& NodeNoIfExisting) const;
    std::int64_t LinksOtherNode(std::int64_t LinkNo, std::int64_t RefNodeNo) const requires(Variant == 3);

    // Checked access by id, for callers that walk the records.
    GraphNode& node(std::int64_t id) { return Nodes.at(Index(id)); }
    const GraphNode& node(std::int64_t id) const { return Nodes.at(Index(id)); }
    GraphLink& link(std::int64_t id) { return Links.at(Index(id)); }
    const GraphLink& link(std::int64_t id) const { return Links.at(Index(id)); }
    GraphTriangle& triangle(std::int64_t id) { return Triangles.at(Index(id)); }
    const GraphTriangle& triangle(std::int64_t id) const { return Triangles.at(Index(id)); }
    std::int64_t capacity() const { return static_cast<std::int64_t>(Nodes.size()); }

protected:
    // Every record access goes through here, so it stays inline; the throw does not.
    static std::size_t Index(std::int64_t id) {
        if (id < 0) [[unlikely]] {
            ThrowNegativeId();
        }
        return static_cast<std::size_t>(id);
    }
    [[noreturn]] static void ThrowNegativeId();
    // Step 2 of CreateTriangle for one side: reuse or make the link, attach the triangle.
    void AttachSide(std::int64_t triangle, std::int64_t from, std::int64_t to);
    // Detaches a triangle from the link between two nodes; returns the link, or -1 when none.
    std::int64_t DetachSide(std::int64_t triangle, std::int64_t from, std::int64_t to);
    // Keeps LinkSurfaceEdge in step with a link's triangle count.
    void UpdateSurfaceEdge(std::int64_t linkNo);

private:
    // For the records of pools emptied by EmptyPools: the lowest node, link and triangle ids whose
    // records may differ from a new graph's, beyond what the pools themselves have handed out.
    std::array<std::int64_t, 3> staleFrom_{};
};

using CollectionV2NodeLink = NodeLinkTriangleGraph<1>;
using CollectionV2Nod2eLink = NodeLinkTriangleGraph<2>;
using C3ollectionV32NodeLink = NodeLinkTriangleGraph<3>;
using V2Node = GraphNode;
using V2Nod2e = GraphNode;
using V32Node = GraphNode;
using V2Link = GraphLink;
using V2Lin2k = GraphLink;
using V32Link = GraphLink;
using V2Triangle = GraphTriangle;
using V2Triangl2e = GraphTriangle;
using V32Triangle = GraphTriangle;

} // namespace tw
