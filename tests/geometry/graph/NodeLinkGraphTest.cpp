/*
 * Pins down the id, boundary and connection bookkeeping of two node-link graphs by making small
 * edits and reading the records back. The fixture tests share four nodes and follow how triangles
 * create, share and release links between them. Nodes, links and triangles are named by ids that
 * are reused after deletion, so the expected ids depend on the order of the calls. The last test
 * covers self-links and link direction on the lighter graph.
 */
#include "geometry/graph/NodeLinkGraph.h"
#include "geometry/graph/NodeLinkGraphLite.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

// Each test starts with a fresh graph holding the corners of a unit square, far enough apart that
// the 0.001 tolerance merges none of them.
struct GraphFixture : ::testing::Test {
    C3ollectionV32NodeLink graph{10};
    std::int64_t a = -1, b = -1, c = -1, d = -1;
    void SetUp() override {
        a = graph.CreateNewNodeWithV3({0, 0, 0}, 0.001f);
        b = graph.CreateNewNodeWithV3({1, 0, 0}, 0.001f);
        c = graph.CreateNewNodeWithV3({0, 0, 1}, 0.001f);
        d = graph.CreateNewNodeWithV3({1, 0, 1}, 0.001f);
    }
    // A link is on the boundary while exactly one triangle uses it.
    bool OnBoundary(std::int64_t l) const { return graph.LinkSurfaceEdge.IsMember(l); }
};

TEST_F(GraphFixture, IdsRunDownAndFreedIdsComeBackWithFreshRecords) {
    EXPECT_EQ(a, 9);
    EXPECT_EQ(b, 8);
    EXPECT_EQ(c, 7);
    // No link 3 exists; the entry only marks the record, so a stale one can be told from a fresh
    // one.
    graph.node(b).AddConnection(3);
    graph.DeleteNode(b);
    // The freed record stays readable until the id is handed out again.
    EXPECT_EQ(graph.node(b).NoOfConnections, 1);
    EXPECT_EQ(graph.CreateNewNode(), 8);
    EXPECT_EQ(graph.node(8).NoOfConnections, 0);
    EXPECT_TRUE(Vec3::Identical(graph.node(8).pt, Vec3::Zero()));
    // Merging is strictly below the tolerance.
    EXPECT_EQ(graph.CreateNewNodeWithV3({0.0005f, 0, 0}, 0.001f), a);
    bool existing = false;
    EXPECT_NE(graph.CreateNewNodeWithV3WithBool({0, 0.001f, 0}, existing, 0.001f), a);
    EXPECT_FALSE(existing);
}

TEST_F(GraphFixture, TrianglesKeepTheOpenBoundary) {
    const std::int64_t first = graph.CreateTriangle(std::vector<std::int64_t>{a, b, c});
    std::int64_t ab = -1, bc = -1, ca = -1;
    ASSERT_TRUE(graph.LinkIsExisting(a, b, ab));
    ASSERT_TRUE(graph.LinkIsExisting(b, c, bc));
    ASSERT_TRUE(graph.LinkIsExisting(c, a, ca));
    EXPECT_EQ(graph.link(ab).SNode, a);
    EXPECT_EQ(graph.link(ca).SNode, c);
    EXPECT_EQ(graph.LinkSurfaceEdge.Alist.NoOfItems, 3);

    // The shared side is reused whatever its direction and leaves the boundary.
    const std::int64_t second = graph.CreateTriangle(std::vector<std::int64_t>{b, d, c});
    EXPECT_EQ(graph.link(bc).NoOfTrianglesConnected, 2);
    EXPECT_FALSE(OnBoundary(bc));
    EXPECT_EQ(graph.LinkList.NoOfItems, 5);

    // Sides ab and ca lose their only triangle and go, leaving 5 - 2 = 3 links, while bc is down
    // to one triangle and becomes boundary again.
    graph.DeleteTriangle(static_cast<std::int32_t>(first), false, false);
    EXPECT_TRUE(OnBoundary(bc));
    EXPECT_EQ(graph.LinkList.NoOfItems, 3);
    EXPECT_EQ(graph.node(a).NoOfConnections, 0);
    EXPECT_TRUE(graph.NodeList.IsExisting[static_cast<std::size_t>(a)]);

    // With the second argument true the unused links stay, yet they still leave the boundary.
    graph.DeleteTriangle(static_cast<std::int32_t>(second), true, false);
    EXPECT_EQ(graph.LinkList.NoOfItems, 3);
    EXPECT_EQ(graph.LinkSurfaceEdge.Alist.NoOfItems, 0);
}

TEST_F(GraphFixture, RedefineReusesFreedLinkIdsLastFreedFirst) {
    const std::int64_t t = graph.CreateTriangle(std::vector<std::int64_t>{a, b, c});
    std::int64_t ca = -1;
    graph.LinkIsExisting(c, a, ca);
    // The old sides are freed before the new ones are made, with ca last, so the new ab takes ca's
    // id.
    graph.RedefineTriangle(static_cast<std::int32_t>(t), a, b, d);
    std::int64_t ab = -1;
    ASSERT_TRUE(graph.LinkIsExisting(a, b, ab));
    EXPECT_EQ(ab, ca);
    EXPECT_EQ(graph.node(c).NoOfConnections, 0);
    EXPECT_TRUE(graph.NodeList.IsExisting[static_cast<std::size_t>(c)]);
    EXPECT_EQ(graph.LinkSurfaceEdge.Alist.NoOfItems, 3);
}

TEST_F(GraphFixture, LinksListsAndLookups) {
    const std::int64_t ba = graph.CreateNewLink(b, a);
    // The 77 shows which lookup writes on a miss: the directed one stores -1, the undirected one
    // leaves the variable alone.
    std::int64_t found = 77;
    EXPECT_TRUE(graph.LinkIsExisting(a, b, found));
    EXPECT_EQ(found, ba);
    EXPECT_FALSE(graph.LinkIsExistingWithDir(a, b, found));
    EXPECT_EQ(found, -1);
    found = 77;
    EXPECT_FALSE(graph.LinkIsExisting(a, c, found));
    EXPECT_EQ(found, 77);
    // Node c is not an end of this link, and the answer is then its start node.
    EXPECT_EQ(graph.link(ba).OppositeNode(c), b);

    // Selector 0 moves the start; the 5 below moves the end.
    graph.TransferConnection(ba, 0, c);
    EXPECT_EQ(graph.link(ba).SNode, c);
    EXPECT_EQ(graph.node(b).NoOfConnections, 0);
    graph.TransferConnection(ba, 5, d);
    EXPECT_EQ(graph.link(ba).ENode, d);

    graph.DeleteLink(ba, true);
    EXPECT_FALSE(graph.NodeList.IsExisting[static_cast<std::size_t>(c)]);

    GraphNode n;
    for (std::int64_t l = 0; l < 20; ++l) {
        n.AddConnection(l);
    }
    n.AddConnection(5);
    EXPECT_EQ(n.NoOfConnections, 20);
    // The list is longer than its contents, so NoOfConnections, not size(), tells how many entries
    // count.
    EXPECT_EQ(n.ConnectionList.size(), 40u);
    GraphNode small;
    small.AddConnection(1);
    small.AddConnection(2);
    small.AddConnection(3);
    // The last entry fills the gap, turning 1, 2, 3 into 3, 2; the successor of 2 then wraps round
    // to 3.
    small.RemoveConnection(1);
    EXPECT_EQ(small.ConnectionList[0], 3);
    EXPECT_EQ(small.ConnectionList[1], 2);
    EXPECT_EQ(small.GetNextConnectedLink(2), 3);
}

} // namespace
} // namespace tw

namespace tw {
namespace {

TEST(NodeLinkGraphLite, SelfLinksAndDirection) {
    CollectionV3NodeLinkTree tree(5);
    EXPECT_EQ(tree.TopHeadNodeNo, 0);
    const std::int64_t a = tree.CreateNewNode();
    const std::int64_t b = tree.CreateNewNode();
    // A self-link counts once per end, so deleting it must take both entries out.
    const std::int64_t loop = tree.CreateNewLink(a, a);
    EXPECT_EQ(tree.node(a).NoOfConnections, 2);
    tree.DeleteLink(loop);
    EXPECT_EQ(tree.node(a).NoOfConnections, 0);
    const std::int64_t ab = tree.CreateNewLink(a, b);
    EXPECT_FALSE(tree.DirectionIsAway(a, ab));
    EXPECT_TRUE(tree.DirectionIsAway(b, ab));
    tree.link(ab).Direction = -1;
    EXPECT_TRUE(tree.DirectionIsAway(a, ab));
    EXPECT_FALSE(tree.DirectionIsAway(b, ab));
}

} // namespace
} // namespace tw
