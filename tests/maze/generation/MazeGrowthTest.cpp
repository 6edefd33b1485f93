/*
 * Checks how the maze graph grows node by node, before any closing or height pass. Small
 * neighbourhoods are built by hand with Place and Join, one expansion is tried, and the graph is
 * compared with a snapshot or with expected cells and links. Random choices are predicted by a
 * second PRand with the same seed or copied state, which replays the draws in the same order. The
 * draw count is therefore part of the tested behaviour: an added or dropped draw would change the
 * levels that a seed gives.
 */
#include "MazeFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace tw {
namespace {

using testing::Join;
using testing::Place;

// Sides 0 to 3 are +x, -x, +z and -z. Numbers outside the table give -1.
TEST(MazeGrowth, SideTables) {
    for (int s = 0; s < 6; ++s) {
        EXPECT_EQ(MazeSides::OppSide(MazeSides::OppSide(s)), s);
    }
    // Quarter turns: +x to -z and +x to +z.
    EXPECT_EQ(MazeSides::Opp90(0), 3);
    EXPECT_EQ(MazeSides::OppN90(0), 2);
    EXPECT_EQ(MazeSides::Opp90(2), 0);
    EXPECT_EQ(MazeSides::OppSide(6), -1);
    EXPECT_EQ(MazeSides::Opp90(-1), -1);
}

TEST(MazeGrowth, FirstAttemptFromTheSeedNodeAlwaysGrows) {
    for (std::int32_t seed : {1, 2, 7, 100, 431}) {
        MNodeColl g(1000, seed);
        EXPECT_EQ(g.NoOfItems, 0);
        const std::int64_t first = g.AddFirstNode();
        ASSERT_EQ(first, 999);
        EXPECT_EQ(g.Node(first).MLoc, (std::array<int, 3>{30, 0, 30}));

        // Replays the attempt's draws: first the pick among the open nodes, here just one, then
        // one of four sides. Both must be drawn in this order for the side to match.
        PRand expected;
        expected.Initialize(seed);
        expected.GetR(0, 1);
        const int side = expected.GetR(0, 4);
        g.ExpandRandomNode();

        ASSERT_EQ(g.NoOfItems, 2);
        // Node numbers are handed out from the top of the 1000 downwards, so the second node is
        // 998.
        EXPECT_EQ(g.Link(999, side), 998);
        EXPECT_EQ(g.Link(998, MazeSides::OppSide(side)), 999);
        EXPECT_EQ(g.OpenJoints.NoOfItems, 2);
        // One link on the grown node: no closing draw.
        EXPECT_EQ(g.RandF.Count, expected.Count);
    }
}

// Each case builds a small neighbourhood around node A and expands A towards +x.
struct RefusalCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture and get all they need
    // through their arguments.
    void (*build)(MNodeColl&, std::int64_t a);
    int ax = 30;
};

// A refusal has to leave no trace, even when the obstacle is found only at the far end or beside a
// possible bridge.
TEST(MazeGrowth, RefusedExpansionsChangeNothing) {
    const RefusalCase cases[] = {
        {"slot already linked",
         [](MNodeColl& g, std::int64_t a) {
             Join(g, a, 0, Place(g, 31, 0, 30));
         }},
        {"node above",
         [](MNodeColl& g, std::int64_t) {
             Place(g, 30, 1, 30);
         }},
        {"cell beyond the crossed node taken",
         [](MNodeColl& g, std::int64_t) {
             // With the next cell taken, growth would have to bridge to x = 32, and that cell is
             // taken too.
             Place(g, 31, 0, 30);
             Place(g, 32, 0, 30);
         }},
        {"crossed node has a node above",
         [](MNodeColl& g, std::int64_t) {
             Place(g, 31, 0, 30);
             Place(g, 31, 1, 30);
         }},
        {"column beside the crossed node full",
         [](MNodeColl& g, std::int64_t) {
             Place(g, 31, 0, 30);
             Place(g, 31, 0, 31);
             Place(g, 31, 1, 31);
         }},
        {"grid edge", [](MNodeColl&, std::int64_t) {}, 59},
        {"grid edge beyond the crossed node", [](MNodeColl& g, std::int64_t) { Place(g, 59, 0, 30); }, 58},
        {"crossed node's side column off the grid", [](MNodeColl& g, std::int64_t) { Place(g, 31, 0, 59); },
         30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MNodeColl g(1000, 5);
        // The case is recognised by its name, so a change to the name in the table must be
        // repeated here. Otherwise A would stand at z = 30, away from the node it should cross.
        const bool zEdge = std::string(c.name) == "crossed node's side column off the grid";
        const std::int64_t a = Place(g, c.ax, 0, zEdge ? 59 : 30);
        c.build(g, a);
        const auto before = testing::Image(g);
        // The snapshot does not include the open list, so its length is compared separately.
        const std::int64_t open = g.OpenJoints.NoOfItems;
        EXPECT_EQ(g.ExpandNode(a, 0), -1);
        EXPECT_EQ(testing::Image(g), before);
        EXPECT_EQ(g.OpenJoints.NoOfItems, open);
    }
}

TEST(MazeGrowth, RefusalAtTheGridEdgeStillConsumesTheAttemptsDraws) {
    for (std::int32_t seed : {3, 11, 58}) {
        // The replay runs first because the drawn side decides on which edge the node must stand
        // to be refused.
        PRand expected;
        expected.Initialize(seed);
        expected.GetR(0, 1);
        const int side = expected.GetR(0, 4);
        // The only open node stands on the edge that the drawn side faces.
        const std::array<std::array<int, 2>, 4> edgeCell{{{59, 30}, {0, 30}, {30, 59}, {30, 0}}};
        MNodeColl g(1000, seed);
        const std::int64_t a = Place(g, edgeCell[side][0], 0, edgeCell[side][1]);
        // The call returns the node it picked even though nothing grew.
        EXPECT_EQ(g.ExpandRandomNode(), a);
        EXPECT_EQ(g.NoOfItems, 1);
        EXPECT_EQ(g.RandF.Count, expected.Count);
        EXPECT_EQ(g.RandF.LoopCounter, expected.LoopCounter);
    }
}

TEST(MazeGrowth, BridgeCrossesTheTakenCell) {
    MNodeColl g(1000, 5);
    const std::int64_t a = Place(g, 30, 0, 30);
    const std::int64_t v = Place(g, 31, 0, 30, false);
    // The result is the far ground node, not the upper one: a at x = 30, u above x = 31, e at x =
    // 32.
    const std::int64_t e = g.ExpandNode(a, 0);
    ASSERT_EQ(g.NoOfItems, 4);
    const std::int64_t u = g.Link(a, 0);
    EXPECT_EQ(g.Node(u).MLoc, (std::array<int, 3>{31, 1, 30}));
    EXPECT_EQ(g.Link(u, 0), e);
    EXPECT_EQ(g.Node(e).MLoc, (std::array<int, 3>{32, 0, 30}));
    // The crossed node gains no link; the bridge only passes over it.
    EXPECT_EQ(g.Node(v).CountTheXZConn(), 0);
    testing::ExpectConsistent(g);
    // Neither node of the column grows again.
    for (int s = 0; s < 4; ++s) {
        // All four sides are tried, including those with a free cell next to them, so it is the
        // shared column that stops growth.
        EXPECT_EQ(g.ExpandNode(u, s), -1);
        EXPECT_EQ(g.ExpandNode(v, s), -1);
    }
}

TEST(MazeGrowth, ClosingDecisionFollowsTheLinkCount) {
    // Four links: the node leaves the open list without a draw.
    {
        MNodeColl g(1000, 9);
        const std::int64_t a = Place(g, 30, 0, 30);
        Join(g, a, 1, Place(g, 29, 0, 30, false));
        Join(g, a, 2, Place(g, 30, 0, 31, false));
        Join(g, a, 3, Place(g, 30, 0, 29, false));
        // A copy, not a reference, since the expansion works on the graph's own generator.
        const PRand before = g.RandF;
        g.ExpandNode(a, 0);
        EXPECT_EQ(g.RandF.Count, before.Count);
        EXPECT_EQ(g.OpenJoints.GetOrderedLocationOfLongValue(a), -1);
    }
    // Two or three links: one draw decides.
    for (int links : {2, 3}) {
        for (std::int32_t seed = 1; seed < 30; ++seed) {
            MNodeColl g(1000, seed);
            const std::int64_t a = Place(g, 30, 0, 30);
            Join(g, a, 1, Place(g, 29, 0, 30, false));
            if (links == 3) {
                Join(g, a, 2, Place(g, 30, 0, 31, false));
            }
            // The copy is taken after the setup and before the expansion, so its next draw is the
            // one that decides. The expansion adds the last of the counted links.
            PRand expected = g.RandF;
            g.ExpandNode(a, 0);
            const int r = expected.GetR(0, 10);
            EXPECT_EQ(g.RandF.Count, expected.Count);
            const bool closed = g.OpenJoints.GetOrderedLocationOfLongValue(a) == -1;
            // The draw gives 0 to 9. Three links close on 3 or more, two links on 6 or more, so a
            // 4 closes a node with three links but keeps one with two open.
            EXPECT_EQ(closed, r >= (links == 3 ? 3 : 6)) << "seed " << seed;
        }
    }
}

TEST(MazeGrowth, GrowthIsRepeatableAndKeepsItsShape) {
    for (std::int32_t seed : {1, 2, 17, 60, 150, 333}) {
        for (std::int64_t target : {1, 20, 120, 200}) {
            SCOPED_TRACE(::testing::Message() << "seed " << seed << " target " << target);
            MNodeColl g(1000, seed);
            MNodeColl h(1000, seed);
            g.CreateFullLevel(target);
            h.CreateFullLevel(target);
            EXPECT_EQ(testing::Image(g), testing::Image(h));
            // A target of 1 still gives two nodes, because the first attempt grows.
            EXPECT_GE(g.NoOfItems, std::max<std::int64_t>(target, 2));
            // A bridge adds two nodes at once, so growth at 19 of 20 may end at 21.
            EXPECT_LE(g.NoOfItems, std::max<std::int64_t>(target + 1, 2));
            EXPECT_EQ(g.ItemVal[0], 999);
            testing::ExpectConsistent(g);
            // Growth is a tree: connected with one link fewer than nodes.
            EXPECT_EQ(testing::ReachableCount(g), static_cast<std::size_t>(g.NoOfItems));
            std::int64_t links = 0;
            for (std::int64_t k = 0; k < g.NoOfItems; ++k) {
                const std::int64_t n = g.ItemVal[static_cast<std::size_t>(k)];
                // Each link is counted from both of its ends, so a tree of 20 nodes gives 2 x 19 =
                // 38.
                links += g.Node(n).CountTheXZConn();
                const auto& m = g.Node(n).MLoc;
                ASSERT_LE(m[1], 1);
                if (m[1] == 1) {
                    // An upper node exists only as a bridge, so there must be a ground node
                    // beneath it.
                    EXPECT_NE(g.Cell(m[0], 0, m[2]), -1);
                }
            }
            EXPECT_EQ(links, 2 * (g.NoOfItems - 1));
        }
    }
    // Without this comparison, growth that ignored its seed would pass the repeatability checks
    // above.
    MNodeColl a(1000, 4);
    MNodeColl b(1000, 5);
    a.CreateFullLevel(60);
    b.CreateFullLevel(60);
    EXPECT_NE(testing::Image(a), testing::Image(b));
}

} // namespace
} // namespace tw
