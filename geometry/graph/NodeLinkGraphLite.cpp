/*
 * Stores nodes and links in two arrays indexed by pool ids and keeps each connection on both
 * sides: a link record names its two end nodes, and both nodes list the link's id. Creating,
 * moving and deleting a link update both sides, while the lookup starts from a node's list and
 * reads the link records it names. LongVar holds the last id created, whether node or link.
 */
#include "geometry/graph/NodeLinkGraphLite.h"

#include "geometry/graph/SwapRemove.h"

#include <stdexcept>

namespace tw {

void LiteGraphNode::AddConnection(std::int64_t LinkNo) {
    if (NoOfConnections >= Slots) {
        throw std::out_of_range("LiteGraphNode: a node holds at most 10 link entries");
    }
    ConnectionList[static_cast<std::size_t>(NoOfConnections)] = LinkNo;
    NoOfConnections += 1;
}

bool LiteGraphNode::RemoveConnection(std::int64_t LinkNo) {
    return SwapRemove(std::span<std::int64_t>(ConnectionList), NoOfConnections, LinkNo);
}

void LiteGraphNode::SetVal(Vec3 ptVar, std::int64_t LinkNo) {
    pt = ptVar;
    AddConnection(LinkNo);
}

NodeLinkGraphLite::NodeLinkGraphLite(std::int64_t MaxNoOfitems)
    : Nodes(static_cast<std::size_t>(MaxNoOfitems)), NodeList(MaxNoOfitems),
      Links(static_cast<std::size_t>(MaxNoOfitems)), LinkList(MaxNoOfitems) {}

// Tests only the sign; the upper bound is left to at() in node() and link().
std::size_t NodeLinkGraphLite::Index(std::int64_t id) {
    if (id < 0) {
        throw std::out_of_range("NodeLinkGraphLite: negative id");
    }
    return static_cast<std::size_t>(id);
}

std::int64_t NodeLinkGraphLite::CreateNewNode() {
    const std::int64_t id = NodeList.AddNewItem();
    // A reused id would otherwise keep the position and link list of its former node.
    node(id) = LiteGraphNode{};
    LongVar = id;
    return id;
}

void NodeLinkGraphLite::DeleteNode(std::int64_t NodeNoVar) {
    NodeList.DeleteItem(NodeNoVar);
}

std::int64_t NodeLinkGraphLite::CreateNewLink(std::int64_t SNodeVar, std::int64_t ENodeVar) {
    const std::int64_t id = LinkList.AddNewItem();
    link(id) = LiteGraphLink{SNodeVar, ENodeVar, 0};
    // With equal ends the id is listed twice and takes two of that node's slots.
    node(SNodeVar).AddConnection(id);
    node(ENodeVar).AddConnection(id);
    LongVar = id;
    return id;
}

void NodeLinkGraphLite::DeleteLink(std::int64_t LinkNoVar) {
    const LiteGraphLink gone = link(LinkNoVar);
    node(gone.SNode).RemoveConnection(LinkNoVar);
    node(gone.ENode).RemoveConnection(LinkNoVar);
    LinkList.DeleteItem(LinkNoVar);
}

void NodeLinkGraphLite::TransferConnection(std::int64_t LinkNo, std::int32_t SideToConnect0or1,
                                           std::int64_t NodeNoToConnectTo) {
    LiteGraphLink& moved = link(LinkNo);
    std::int64_t& end = SideToConnect0or1 != 0 ? moved.ENode : moved.SNode;
    // The old end's id is held only in the link, so the link must be unlisted there before end is
    // overwritten. Moving side 1 of link 7 (2 to 5) to node 9 takes 7 off node 5, sets ENode to 9
    // and lists 7 at node 9; node 2 is untouched.
    node(end).RemoveConnection(LinkNo);
    end = NodeNoToConnectTo;
    node(NodeNoToConnectTo).AddConnection(LinkNo);
}

bool NodeLinkGraphLite::LinkIsExisting(std::int64_t NodeNo1, std::int64_t NodeNo2,
                                       std::int64_t& RetLinkNo) const {
    const LiteGraphNode& n = node(NodeNo1);
    for (std::int64_t i = 0; i < n.NoOfConnections; ++i) {
        const std::int64_t candidate = n.ConnectionList[static_cast<std::size_t>(i)];
        // Matches a link of either direction; among parallel links the first in list order wins.
        // Without a match RetLinkNo keeps its value.
        if (link(candidate).OppositeNode(NodeNo1) == NodeNo2) {
            RetLinkNo = candidate;
            return true;
        }
    }
    return false;
}

bool NodeLinkGraphLite::DirectionIsAway(std::int64_t NodeNoVar, std::int64_t LinkNoVar) const {
    const LiteGraphLink& l = link(LinkNoVar);
    return (NodeNoVar != l.SNode) != (l.Direction == -1);
}

} // namespace tw
