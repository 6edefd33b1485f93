#pragma once

// A lighter node-link graph without triangles, and a tree form that adds a head node. Nodes keep at
// most 10 link entries (repeats included; the list does not grow). Ids and freed records behave as
// in the node-link-triangle graph. The three kernel variants are the same code.

#include "engine/core/Vec3.h"
#include "geometry/foundations/containers/ArrayLisst.h"

#include <array>
#include <cstdint>
#include <vector>

namespace tw {

struct LiteGraphNode {
    static constexpr std::int64_t Slots = 10;

    std::int64_t NoOfConnections = 0;
    std::array<std::int64_t, Slots> ConnectionList{};
    Vec3 pt;

    // Stores the link at the next position, with no test for repeats; an 11th entry throws.
    void AddConnection(std::int64_t LinkNo);
    bool RemoveConnection(std::int64_t LinkNo);
    void SetVal(Vec3 ptVar, std::int64_t LinkNo);
};

struct LiteGraphLink {
    std::int64_t SNode = -1;
    std::int64_t ENode = -1;
    // Read only by DirectionIsAway.
    std::int32_t Direction = 0;

    std::int64_t OppositeNode(std::int64_t NodeNo) const { return NodeNo == SNode ? ENode : SNode; }
};

class NodeLinkGraphLite {
public:
    std::vector<LiteGraphNode> Nodes;
    ArrayLisst NodeList;
    std::vector<LiteGraphLink> Links;
    ArrayLisst LinkList;
    std::int64_t LongVar = -1;

    explicit NodeLinkGraphLite(std::int64_t MaxNoOfitems);
    virtual ~NodeLinkGraphLite() = default;
    NodeLinkGraphLite(const NodeLinkGraphLite&) = default;
    NodeLinkGraphLite& operator=(const NodeLinkGraphLite&) = default;

    virtual std::int64_t CreateNewNode();
    void DeleteNode(std::int64_t NodeNoVar);
    std::int64_t CreateNewLink(std::int64_t SNodeVar, std::int64_t ENodeVar);
    // Unlists the link at its start and then its end node and frees its id; nodes stay live.
    void DeleteLink(std::int64_t LinkNoVar);
    void TransferConnection(std::int64_t LinkNo, std::int32_t SideToConnect0or1,
                            std::int64_t NodeNoToConnectTo);
    bool LinkIsExisting(std::int64_t NodeNo1, std::int64_t NodeNo2, std::int64_t& RetLinkNo) const;
    // (the node is not the link's start) exclusive-or (Direction == -1).
    bool DirectionIsAway(std::int64_t NodeNoVar, std::int64_t LinkNoVar) const;

    LiteGraphNode& node(std::int64_t id) { return Nodes.at(Index(id)); }
    const LiteGraphNode& node(std::int64_t id) const { return Nodes.at(Index(id)); }
    LiteGraphLink& link(std::int64_t id) { return Links.at(Index(id)); }
    const LiteGraphLink& link(std::int64_t id) const { return Links.at(Index(id)); }

private:
    static std::size_t Index(std::int64_t id);
};

// The tree form: TopHeadNodeNo is 0 after construction and nothing sets or reads it.
class NodeLinkGraphLiteTree : public NodeLinkGraphLite {
public:
    explicit NodeLinkGraphLiteTree(std::int64_t MaxNoOfItems) : NodeLinkGraphLite(MaxNoOfItems) {}
    std::int64_t TopHeadNodeNo = 0;
};

using CollectionV3NodeLink = NodeLinkGraphLite;
using CollectionV3Nod2eLink = NodeLinkGraphLite;
using C3ollectionV33NodeLink = NodeLinkGraphLite;
using CollectionV3NodeLinkTree = NodeLinkGraphLiteTree;
using CollectionV3Nod2eLinkTree = NodeLinkGraphLiteTree;
using C33ollectionV33NodeLinkTree = NodeLinkGraphLiteTree;
using V3Node = LiteGraphNode;
using V3Nod2e = LiteGraphNode;
using V33Node = LiteGraphNode;
using V3Link = LiteGraphLink;
using V3Lin2k = LiteGraphLink;
using V33Link = LiteGraphLink;

} // namespace tw
