/*
 * Keeps a mesh of nodes, links and triangles as records indexed by id, with pools that hand out
 * the ids and take them back. Each node lists its links and each link holds up to two triangles,
 * so an edit has to change both sides of a relation. Triangle edits go through AttachSide and
 * DetachSide, which find or create the links, adjust their triangle counts and keep
 * LinkSurfaceEdge in step. Reset prepares the tables for a given capacity and has to run before
 * ids are taken. LongVar holds the id of the node or link created last.
 */
#include "geometry/graph/NodeLinkGraph.h"

#include "geometry/graph/SwapRemove.h"

#include <algorithm>
#include <stdexcept>

namespace tw {

// A link already listed is ignored, so a link whose two ends are the same node appears once in
// that node's list.
void GraphNode::AddConnection(std::int64_t LinkNo) {
    for (const std::int64_t listed : links()) {
        if (listed == LinkNo) {
            return;
        }
    }
    if (ConnectionList.empty()) {
        // Growth comes one entry early: the list is enlarged when the new entry would take the
        // last slot, so a slot stays free behind the used ones.
        ConnectionList.resize(InitialSlots, 0);
    } else if (NoOfConnections + 1 >= static_cast<std::int64_t>(ConnectionList.size())) {
        ConnectionList.resize(ConnectionList.size() + GrowthSlots, 0);
    }
    ConnectionList[static_cast<std::size_t>(NoOfConnections)] = LinkNo;
    NoOfConnections += 1;
}

bool GraphNode::RemoveConnection(std::int64_t LinkNo) {
    return SwapRemove(std::span<std::int64_t>(ConnectionList), NoOfConnections, LinkNo);
}

// Treats the list as a ring: with links 4, 7, 9 the successor of 7 is 9 and that of 9 is 4. A lone
// link is its own successor, and a link that is not listed gives -1.
std::int64_t GraphNode::GetNextConnectedLink(std::int64_t ReferenceLink) const {
    for (std::int64_t i = 0; i < NoOfConnections; ++i) {
        if (ConnectionList[static_cast<std::size_t>(i)] == ReferenceLink) {
            return ConnectionList[static_cast<std::size_t>(i + 1 < NoOfConnections ? i + 1 : 0)];
        }
    }
    return -1;
}

void GraphNode::SetVal(Vec3 ptVar, std::int64_t LinkNo) {
    pt = ptVar;
    if (ConnectionList.empty()) {
        ConnectionList.resize(InitialSlots, 0);
    }
    // Appends without the duplicate check and growth of AddConnection; at() throws once the slots
    // are used up.
    ConnectionList.at(static_cast<std::size_t>(NoOfConnections)) = LinkNo;
    NoOfConnections += 1;
}

void GraphLink::AddTriangle(std::int64_t TriangleNo) {
    // Checked before anything is written, so a refused third triangle leaves the link unchanged.
    if (NoOfTrianglesConnected >= 2) {
        throw std::out_of_range("GraphLink::AddTriangle: a link bounds at most two triangles");
    }
    TriangleNosConnected[static_cast<std::size_t>(NoOfTrianglesConnected)] = TriangleNo;
    NoOfTrianglesConnected += 1;
}

// The id is widened to 64 bits to match the element type of the list it is searched in.
void GraphLink::RemoveTriangleConnected(std::int32_t TriangleNo) {
    SwapRemove(std::span<std::int64_t>(TriangleNosConnected), NoOfTrianglesConnected,
               static_cast<std::int64_t>(TriangleNo));
}

GraphTriangle::GraphTriangle(std::span<const std::int64_t> NodesVar) {
    if (NodesVar.size() < 3) {
        throw std::out_of_range("GraphTriangle: a triangle needs three nodes");
    }
    Nodes = {NodesVar[0], NodesVar[1], NodesVar[2]};
}

template <int Variant> void NodeLinkTriangleGraph<Variant>::ThrowNegativeId() {
    throw std::out_of_range("NodeLinkTriangleGraph: negative id");
}

template <int Variant> void NodeLinkTriangleGraph<Variant>::Reset(std::int64_t MaxNoOfitems) {
    const auto n = static_cast<std::size_t>(MaxNoOfitems);
    // When the tables and pools already have the requested size, only records that may have been
    // used are cleared; otherwise all of them are assigned afresh.
    if (MaxNoOfitems == capacity() && NodeList.capacity() == MaxNoOfitems &&
        LinkList.capacity() == MaxNoOfitems && TriangleList.capacity() == MaxNoOfitems &&
        static_cast<std::int64_t>(Links.size()) == MaxNoOfitems &&
        static_cast<std::int64_t>(Triangles.size()) == MaxNoOfitems) {
        // Records change only under ids their pools hand out, so only those records are made new:
        // the ids handed out since the pools were last emptied, and before that since the records
        // were last made new.
        const auto from = [this](std::size_t kind, const ArrayLisst& pool) {
            // Used ids lie at the top of the range, from the lowest free count reached upwards.
            // With capacity 100, a mark of 100 and a fewest-free count of 90, records 90 to 99 are
            // renewed and 0 to 89 are still as new.
            return static_cast<std::size_t>(std::min(staleFrom_[kind], pool.FewestFree));
        };
        for (std::size_t id = from(0, NodeList); id < n; ++id) {
            // Its list keeps its storage: only the first NoOfConnections entries are ever read.
            GraphNode& fresh = Nodes[id];
            fresh.NoOfConnections = 0;
            fresh.ConnectionList.clear();
            fresh.pt = Vec3{};
        }
        std::fill(Links.begin() + static_cast<std::ptrdiff_t>(from(1, LinkList)), Links.end(), GraphLink{});
        std::fill(Triangles.begin() + static_cast<std::ptrdiff_t>(from(2, TriangleList)), Triangles.end(),
                  GraphTriangle{});
    } else {
        // Assigning an empty node keeps the storage of its old connection list.
        Nodes.assign(n, GraphNode{});
        Links.assign(n, GraphLink{});
        Triangles.assign(n, GraphTriangle{});
    }
    NodeList.Empty(MaxNoOfitems);
    LinkList.Empty(MaxNoOfitems);
    TriangleList.Empty(MaxNoOfitems);
    LinkSurfaceEdge.Empty(MaxNoOfitems);
    LongVar = -1;
    // All records are new at this point, so the mark moves past the last id and nothing counts as
    // stale.
    staleFrom_.fill(MaxNoOfitems);
}

// Frees the ids but leaves the records as they are. The lowest id used so far is saved in
// staleFrom_ before Empty, because FewestFree covers only the time since the last emptying and the
// next Reset would otherwise miss older records. Without WithTriangles the triangle pool keeps its
// ids and its own count.
template <int Variant> void NodeLinkTriangleGraph<Variant>::EmptyPools(bool WithTriangles) {
    const std::int64_t n = capacity();
    staleFrom_[0] = std::min(staleFrom_[0], NodeList.FewestFree);
    NodeList.Empty(n);
    staleFrom_[1] = std::min(staleFrom_[1], LinkList.FewestFree);
    LinkList.Empty(n);
    if (WithTriangles) {
        staleFrom_[2] = std::min(staleFrom_[2], TriangleList.FewestFree);
        TriangleList.Empty(n);
    }
}

template <int Variant> std::int64_t NodeLinkTriangleGraph<Variant>::CreateNewNode() {
    const std::int64_t id = NodeList.AddNewItem();
    // As a new node, but the list keeps its storage: only its first NoOfConnections are read.
    GraphNode& fresh = node(id);
    fresh.NoOfConnections = 0;
    fresh.ConnectionList.clear();
    fresh.pt = Vec3{};
    LongVar = id;
    return id;
}

template <int Variant>
std::int64_t NodeLinkTriangleGraph<Variant>::CreateNewNodeWithV3(Vec3 PtV, float Tolerance) {
    // Takes the first live node in pool order that is closer than Tolerance, not the nearest: with
    // 0.001, a node at 0.0008 listed before one at 0.0002 wins. The comparison is strict, so a
    // tolerance of 0 creates a node every time.
    for (std::int64_t k = 0; k < NodeList.NoOfItems; ++k) {
        const std::int64_t id = NodeList.ItemVal[static_cast<std::size_t>(k)];
        if (Vec3::Distance(node(id).pt, PtV) < Tolerance) {
            return id;
        }
    }
    const std::int64_t id = CreateNewNode();
    node(id).pt = PtV;
    return id;
}

template <int Variant>
std::int64_t NodeLinkTriangleGraph<Variant>::CreateNewNodeWithV3WithBool(Vec3 PtV, bool& IsExisting,
                                                                         float Tolerance) requires(Variant ==
                                                                                                   3) {
    const std::int64_t before = NodeList.NoOfItems;
    const std::int64_t id = CreateNewNodeWithV3(PtV, Tolerance);
    // A node made by the call raises the item count; an unchanged count means an existing one was
    // returned.
    IsExisting = NodeList.NoOfItems == before;
    return id;
}

// Only the id is given back. Links that still name the node keep naming it, so they have to be
// deleted or transferred first.
template <int Variant> void NodeLinkTriangleGraph<Variant>::DeleteNode(std::int64_t NodeNoVar) {
    NodeList.DeleteItem(NodeNoVar);
}

// Does not look for a link already joining the two nodes; AttachSide does that before it calls
// here. The order of the ends is kept, which LinkIsExistingWithDir relies on.
template <int Variant>
std::int64_t NodeLinkTriangleGraph<Variant>::CreateNewLink(std::int64_t SNodeVar, std::int64_t ENodeVar) {
    const std::int64_t id = LinkList.AddNewItem();
    GraphLink& fresh = link(id);
    fresh = GraphLink{};
    fresh.SNode = SNodeVar;
    fresh.ENode = ENodeVar;
    node(SNodeVar).AddConnection(id);
    node(ENodeVar).AddConnection(id);
    LongVar = id;
    return id;
}

// Triangles and LinkSurfaceEdge are not touched here. DeleteTriangle and RedefineTriangle call
// this only after DetachSide has brought the triangle count to 0 and so taken the link off that
// list.
template <int Variant>
void NodeLinkTriangleGraph<Variant>::DeleteLink(std::int64_t LinkNoVar, bool GoDeleteNodes) {
    const GraphLink& gone = link(LinkNoVar);
    for (const std::int64_t end : {gone.SNode, gone.ENode}) {
        GraphNode& n = node(end);
        n.RemoveConnection(LinkNoVar);
        // A node goes only when this was its last link; one still used by other links stays.
        if (GoDeleteNodes && n.NoOfConnections <= 0) {
            NodeList.DeleteItem(end);
        }
    }
    LinkList.DeleteItem(LinkNoVar);
}

// Moves one end of a link to another node, ENode for a nonzero side and SNode for 0. The Nodes of
// triangles on the link are not changed, although DetachSide finds a side by those nodes.
template <int Variant>
void NodeLinkTriangleGraph<Variant>::TransferConnection(std::int64_t LinkNo, std::int32_t SideToConnect0or1,
                                                        std::int64_t NodeNoToConnectTo) {
    GraphLink& moved = link(LinkNo);
    std::int64_t& end = SideToConnect0or1 != 0 ? moved.ENode : moved.SNode;
    // The old end stays live even when it has no link left.
    node(end).RemoveConnection(LinkNo);
    // end refers to the field inside the link, so the old node has to be unhooked before this
    // overwrites its id.
    end = NodeNoToConnectTo;
    node(NodeNoToConnectTo).AddConnection(LinkNo);
}

// Keeps LinkSurfaceEdge to the links that bound exactly one triangle: a count of 0 or 2 takes the
// link off. It reads the current count, so it must run after the triangle was added or removed.
template <int Variant> void NodeLinkTriangleGraph<Variant>::UpdateSurfaceEdge(std::int64_t linkNo) {
    const std::int32_t count = link(linkNo).NoOfTrianglesConnected;
    if (count == 1) {
        LinkSurfaceEdge.AddItem(linkNo);
    } else {
        LinkSurfaceEdge.DeleteItemByVal(linkNo);
    }
}

template <int Variant>
void NodeLinkTriangleGraph<Variant>::AttachSide(std::int64_t triangle, std::int64_t from, std::int64_t to) {
    std::int64_t side = -1;
    // The lookup ignores direction, so a neighbour that runs along the same side the other way
    // shares the link. A new link takes the direction of the triangle that first needs it.
    if (!LinkIsExisting(from, to, side)) {
        side = CreateNewLink(from, to);
    }
    link(side).AddTriangle(triangle);
    UpdateSurfaceEdge(side);
}

// Returns the link even when no triangle is left on it, so that the caller decides whether to
// delete it; -1 means no link joins the two nodes.
template <int Variant>
std::int64_t NodeLinkTriangleGraph<Variant>::DetachSide(std::int64_t triangle, std::int64_t from,
                                                        std::int64_t to) {
    std::int64_t side = -1;
    if (!LinkIsExisting(from, to, side)) {
        return -1;
    }
    link(side).RemoveTriangleConnected(static_cast<std::int32_t>(triangle));
    UpdateSurfaceEdge(side);
    return side;
}

// Nodes 5, 8, 2 give the sides 5-8, 8-2 and 2-5. No side may already bound two triangles, since
// AddTriangle throws on a third.
template <int Variant>
std::int64_t NodeLinkTriangleGraph<Variant>::CreateTriangle(std::span<const std::int64_t> NodesVar) {
    const std::int64_t id = TriangleList.AddNewItem();
    triangle(id) = GraphTriangle(NodesVar);
    const std::array<std::int64_t, 3> n = triangle(id).Nodes;
    for (std::size_t i = 0; i < 3; ++i) {
        AttachSide(id, n[i], n[(i + 1) % 3]);
    }
    return id;
}

template <int Variant>
void NodeLinkTriangleGraph<Variant>::DeleteTriangle(std::int32_t TriangleNo, bool DontDeleteLinks,
                                                    bool GoDeleteNodes) {
    const std::array<std::int64_t, 3> n = triangle(TriangleNo).Nodes;
    for (std::size_t i = 0; i < 3; ++i) {
        const std::int64_t side = DetachSide(TriangleNo, n[i], n[(i + 1) % 3]);
        // A side shared with another triangle still has a count of 1 and survives. GoDeleteNodes
        // works only through DeleteLink, so it has no effect when DontDeleteLinks is set.
        if (side >= 0 && link(side).NoOfTrianglesConnected == 0 && !DontDeleteLinks) {
            DeleteLink(side, GoDeleteNodes);
        }
    }
    TriangleList.DeleteItem(TriangleNo);
}

// Gives the triangle new corners under the same id. All old sides are detached before new ones are
// attached, so a side present in both shapes that bounds no other triangle is deleted and created
// again; link ids noted before the call may no longer hold.
template <int Variant>
void NodeLinkTriangleGraph<Variant>::RedefineTriangle(std::int32_t TriangleNo, std::int64_t NN1,
                                                      std::int64_t NN2, std::int64_t NN3) {
    const std::array<std::int64_t, 3> old = triangle(TriangleNo).Nodes;
    for (std::size_t i = 0; i < 3; ++i) {
        const std::int64_t side = DetachSide(TriangleNo, old[i], old[(i + 1) % 3]);
        if (side >= 0 && link(side).NoOfTrianglesConnected == 0) {
            // Nodes are kept even without links, because the new corners may be among them.
            DeleteLink(side, false);
        }
    }
    triangle(TriangleNo).Nodes = {NN1, NN2, NN3};
    const std::array<std::int64_t, 3> n = triangle(TriangleNo).Nodes;
    for (std::size_t i = 0; i < 3; ++i) {
        AttachSide(TriangleNo, n[i], n[(i + 1) % 3]);
    }
}

// Matches either direction. RetLinkNo is left untouched when nothing is found, which is why
// callers here set it to -1 first; LinkIsExistingWithDir sets it itself.
template <int Variant>
bool NodeLinkTriangleGraph<Variant>::LinkIsExisting(std::int64_t NodeNo1, std::int64_t NodeNo2,
                                                    std::int64_t& RetLinkNo) const {
    for (const std::int64_t candidate : node(NodeNo1).links()) {
        if (link(candidate).OppositeNode(NodeNo1) == NodeNo2) {
            RetLinkNo = candidate;
            return true;
        }
    }
    return false;
}

template <int Variant>
bool NodeLinkTriangleGraph<Variant>::LinkIsExistingWithDir(std::int64_t NodeNo1, std::int64_t NodeNo2,
                                                           std::int64_t& RetLinkNo) const
    requires(Variant != 1) {
    for (const std::int64_t candidate : node(NodeNo1).links()) {
        const GraphLink& l = link(candidate);
        if (l.SNode == NodeNo1 && l.ENode == NodeNo2) {
            RetLinkNo = candidate;
            return true;
        }
    }
    RetLinkNo = -1;
    return false;
}

// Gives the side that leaves NodeNo in the triangle's own order: for corners 5, 8, 2 and node 2 it
// is the link between 2 and 5. The result is -1 when no link joins them.
template <int Variant>
std::int64_t NodeLinkTriangleGraph<Variant>::GetLinkNoOfTriangleViaNode(std::int64_t TriangleNo,
                                                                        std::int64_t NodeNo) const {
    const std::array<std::int64_t, 3>& n = triangle(TriangleNo).Nodes;
    std::int64_t following = -1;
    for (std::size_t i = 0; i < 3; ++i) {
        if (n[i] == NodeNo) {
            following = n[(i + 1) % 3];
        }
    }
    if (following < 0) {
        throw std::out_of_range("GetLinkNoOfTriangleViaNode: the node is not a vertex of the triangle");
    }
    std::int64_t result = -1;
    LinkIsExisting(NodeNo, following, result);
    return result;
}

// The same first-match scan as CreateNewNodeWithV3, but with a fixed tolerance and without
// creating anything.
template <int Variant>
bool NodeLinkTriangleGraph<Variant>::PointIsExisting(Vec3 PtV, std::int64_t& NodeNoIfExisting) const {
    NodeNoIfExisting = -1;
    for (std::int64_t k = 0; k < NodeList.NoOfItems; ++k) {
        const std::int64_t id = NodeList.ItemVal[static_cast<std::size_t>(k)];
        if (Vec3::Distance(node(id).pt, PtV) < 0.0001f) {
            NodeNoIfExisting = id;
            return true;
        }
    }
    return false;
}

template <int Variant>
std::int64_t NodeLinkTriangleGraph<Variant>::LinksOtherNode(std::int64_t LinkNo, std::int64_t RefNodeNo) const
    requires(Variant == 3) {
    const GraphLink& l = link(LinkNo);
    // A reference node that is neither end yields SNode; no check is made that it belongs to the
    // link.
    return RefNodeNo == l.SNode ? l.ENode : l.SNode;
}

// The member bodies are in this source file, so the three variants are instantiated here for other
// sources to link against. Members with a requires clause are produced only for variants that
// satisfy it.
template class NodeLinkTriangleGraph<1>;
template class NodeLinkTriangleGraph<2>;
template class NodeLinkTriangleGraph<3>;

} // namespace tw
