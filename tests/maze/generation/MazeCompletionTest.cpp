#include "MazeFixture.h"

#include "maze/generation/MazeLevelTable.h"

#include <gtest/gtest.h>

#include <deque>

namespace tw {
namespace {

using testing::Join;
using testing::Place;

// Nodes 999 and 998 at the given cells, open and unlinked; the crawl runs from the first.
struct CrawlCase {
    const char* name;
    std::array<int, 2> s;
    std::array<int, 2> v;
    std::int64_t addedNodes; // -1: no join
};

TEST(MazeClosing, CrawlJoinsAlongItsRouteOrEndsWithinItsTables) {
    const CrawlCase cases[] = {
        {"direct neighbour", {20, 20}, {21, 20}, 0},
        {"two cells between", {20, 20}, {23, 20}, 2},
        {"bend", {20, 20}, {22, 22}, 3},
        // The candidate lies beyond the 100 cells the crawl can queue.
        {"queue overrun", {20, 20}, {20, 35}, -1},
        // The first step towards +x would stamp x = 50, off the crawl's 50 by 50 grid.
        {"stamp grid overrun", {49, 30}, {49, 33}, -1},
        {"node off the stamp grid", {55, 30}, {56, 30}, -1},
        // Towards -x the crawl would look at x = -1, off the maze grid.
        {"maze grid edge", {0, 30}, {0, 32}, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MNodeColl g(1000, 1);
        const std::int64_t s = Place(g, c.s[0], 0, c.s[1]);
        const std::int64_t v = Place(g, c.v[0], 0, c.v[1]);
        const auto before = testing::Image(g);
        g.ResolveOpenNode(s);
        if (c.addedNodes < 0) {
            EXPECT_EQ(testing::Image(g), before);
            continue;
        }
        ASSERT_EQ(g.NoOfItems, 2 + c.addedNodes);
        EXPECT_EQ(testing::ReachableCount(g), static_cast<std::size_t>(g.NoOfItems));
        EXPECT_EQ(g.Node(s).CountTheXZConn(), 1);
        EXPECT_EQ(g.Node(v).CountTheXZConn(), 1);
        // The chain's nodes stand on the ground and stay out of the open list.
        for (std::int64_t k = 2; k < g.NoOfItems; ++k) {
            const std::int64_t n = g.ItemVal[static_cast<std::size_t>(k)];
            EXPECT_EQ(g.Node(n).MLoc[1], 0);
            EXPECT_EQ(g.Node(n).CountTheXZConn(), 2);
            EXPECT_EQ(g.OpenJoints.GetOrderedLocationOfLongValue(n), -1);
        }
        testing::ExpectConsistent(g);
    }
}

TEST(MazeClosing, NoJoinWithinTwoLinksOrOntoTakenSlots) {
    // S's four neighbours are taken; two are linked to S, the others face it with linked slots.
    MNodeColl g(1000, 1);
    const std::int64_t s = Place(g, 30, 0, 30);
    const std::int64_t east = Place(g, 31, 0, 30, false);
    const std::int64_t north = Place(g, 30, 0, 31, false);
    const std::int64_t west = Place(g, 29, 0, 30, false);
    const std::int64_t south = Place(g, 30, 0, 29, false);
    Join(g, s, 0, east);
    Join(g, s, 2, north);
    Join(g, west, 0, Place(g, 30, 1, 30, false)); // an upper node standing in for a bridge
    Join(g, south, 2, Place(g, 30, 2, 30, false));
    const auto before = testing::Image(g);
    g.ResolveOpenNode(s);
    EXPECT_EQ(testing::Image(g), before);

    // A node two links away is not joined; three links away it is.
    for (int chain : {2, 3}) {
        MNodeColl h(1000, 1);
        const std::int64_t a = Place(h, 30, 0, 30);
        // a - (30,31) - (31,31) [- (31,30)]: the last node of the chain touches a's +x side.
        std::int64_t prev = Place(h, 30, 0, 31, false);
        Join(h, a, 2, prev);
        const std::int64_t corner = Place(h, 31, 0, 31, false);
        Join(h, prev, 0, corner);
        std::int64_t last = corner;
        if (chain == 3) {
            last = Place(h, 31, 0, 30, false);
            Join(h, corner, 3, last);
        }
        EXPECT_EQ(h.MnToMnWithinDistance(a, last, 2), chain == 2);
        if (chain == 3) {
            h.ResolveOpenNode(a);
            EXPECT_EQ(h.Link(a, 0), last);
            EXPECT_EQ(h.NoOfItems, 4);
        }
    }
}

TEST(MazeClosing, UpperBridgeNodesAreSkippedAndTheListEmpties) {
    MNodeColl g(1000, 1);
    const std::int64_t a = Place(g, 30, 0, 30);
    Place(g, 31, 0, 30, false);
    const std::int64_t u = g.AddNewMNode(true);
    g.SetMNLoc(u, 31, 1, 30);
    Join(g, a, 0, u);
    const std::int64_t e = Place(g, 32, 0, 30);
    Join(g, u, 0, e);
    const MNode upperBefore = g.Node(u);
    g.CLoseDeleteafter();
    EXPECT_EQ(g.OpenJoints.NoOfItems, 0);
    EXPECT_EQ(g.Node(u).Conn[0].No, upperBefore.Conn[0].No);
    EXPECT_EQ(g.Node(u).Conn[1].No, upperBefore.Conn[1].No);
    EXPECT_EQ(g.Node(u).CountTheXZConn(), 2);
}

TEST(MazeHeights, DeckRisesAndSpreadsOnlyTowardsPlusXAndPlusZ) {
    // A bridge along +x: a (29) - u (30, layer 1) - e (31), crossing v; w beyond e on +z.
    MNodeColl g(1000, 1);
    const std::int64_t a = Place(g, 29, 0, 30);
    const std::int64_t v = Place(g, 30, 0, 30);
    const std::int64_t u = Place(g, 30, 1, 30);
    const std::int64_t e = Place(g, 31, 0, 30);
    const std::int64_t w = Place(g, 31, 0, 31);
    Join(g, a, 0, u);
    Join(g, u, 0, e);
    Join(g, e, 2, w);
    g.AdjustMNHts();
    EXPECT_EQ(g.Node(u).MNHt, 1);
    EXPECT_EQ(g.Node(e).MNHt, 1);
    EXPECT_EQ(g.Node(w).MNHt, 1);
    EXPECT_EQ(g.Node(a).MNHt, 0);
    EXPECT_EQ(g.Node(v).MNHt, 0);
    EXPECT_TRUE(g.Node(u).IsOnOverpass);
    EXPECT_TRUE(g.Node(v).IsOnOverpass);
    EXPECT_FALSE(g.Node(a).IsOnOverpass);
    EXPECT_EQ(g.MNNoWithOverpass->Alist.NoOfItems, 1);
}

// Independent shortest-path check: distances to EMN over the graph without FromDirMN.
std::vector<int> DistancesTo(const MNodeColl& g, std::int64_t target, std::int64_t excluded) {
    std::vector<int> dist(static_cast<std::size_t>(g.capacity()), -1);
    std::deque<std::int64_t> queue{target};
    dist[static_cast<std::size_t>(target)] = 0;
    while (!queue.empty()) {
        const std::int64_t n = queue.front();
        queue.pop_front();
        for (int s = 0; s < 4; ++s) {
            const std::int64_t o = g.Link(n, s);
            if (o != -1 && o != excluded && dist[static_cast<std::size_t>(o)] < 0) {
                dist[static_cast<std::size_t>(o)] = dist[static_cast<std::size_t>(n)] + 1;
                queue.push_back(o);
            }
        }
    }
    return dist;
}

int ExpectedFirstStep(const MNodeColl& g, std::int64_t from, std::int64_t to, std::int64_t excluded) {
    if (from == to || to == excluded || from == excluded) {
        return -1;
    }
    const auto dist = DistancesTo(g, to, excluded);
    for (int s = 0; s < 4; ++s) {
        const std::int64_t o = g.Link(from, s);
        if (o != -1 && o != excluded && dist[static_cast<std::size_t>(o)] >= 0 &&
            dist[static_cast<std::size_t>(o)] + 1 == dist[static_cast<std::size_t>(from)]) {
            return s;
        }
    }
    return -1;
}

TEST(MazePaths, ClosestDirectionOnASmallSquare) {
    //   c - d
    //   |   |
    //   a - b - e
    MNodeColl g(1000, 1);
    const std::int64_t a = Place(g, 30, 0, 30);
    const std::int64_t b = Place(g, 31, 0, 30);
    const std::int64_t c = Place(g, 30, 0, 31);
    const std::int64_t d = Place(g, 31, 0, 31);
    const std::int64_t e = Place(g, 32, 0, 30);
    Join(g, a, 0, b);
    Join(g, a, 2, c);
    Join(g, c, 0, d);
    Join(g, b, 2, d);
    Join(g, b, 0, e);
    struct Case {
        std::int64_t from, to, excluded;
        int side;
    };
    const Case cases[] = {
        {a, a, -1, -1}, {a, b, b, -1}, {a, b, a, -1}, {a, -1, -1, -1},
        {a, b, -1, 0},  {a, c, -1, 2}, {a, d, -1, 0}, // two equal routes: +x wins
        {a, d, b, 2},   {a, e, b, -1},                // the only way passes the excluded node
        {e, c, -1, 1},
    };
    for (const auto& k : cases) {
        EXPECT_EQ(g.ClosestDirFromTo(k.from, k.to, k.excluded), k.side)
            << k.from << " -> " << k.to << " avoiding " << k.excluded;
    }
}

TEST(MazeLevels, SeededLevelsAreRepeatableConnectedAndAgreeWithAnIndependentSearch) {
    for (int level = 1; level <= 999; ++level) {
        SCOPED_TRACE(::testing::Message() << "level " << level);
        const auto build = [level] {
            MNodeColl g(1000, level);
            g.CreateFullLevel(MazeTargetNodeCount(level));
            g.CLoseDeleteafter();
            g.AdjustMNHts();
            g.SetCornerMNs();
            return g;
        };
        const MNodeColl g = build();
        EXPECT_EQ(testing::Image(g), testing::Image(build()));
        EXPECT_EQ(g.ItemVal[0], 999);
        EXPECT_EQ(g.Node(999).MLoc, (std::array<int, 3>{30, 0, 30}));
        EXPECT_EQ(g.OpenJoints.NoOfItems, 0);
        EXPECT_GE(g.NoOfItems, MazeTargetNodeCount(level));
        testing::ExpectConsistent(g);
        EXPECT_EQ(testing::ReachableCount(g), static_cast<std::size_t>(g.NoOfItems));

        for (std::int64_t k = 0; k < g.MNNoWithOverpass->Alist.NoOfItems; ++k) {
            const std::int64_t u = g.MNNoWithOverpass->GetItemByLoc(k);
            const auto& m = g.Node(u).MLoc;
            EXPECT_NE(g.Node(u).MNHt, g.Node(g.Cell(m[0], 0, m[2])).MNHt) << "column " << u;
        }
        EXPECT_EQ(g.CornerMns[0], 999);
        for (const std::int64_t corner : g.CornerMns) {
            EXPECT_TRUE(g.IsExisting[static_cast<std::size_t>(corner)]);
        }

        // Path queries between spread-out pairs, avoiding a neighbour of the start.
        for (std::int64_t i = 0; i < g.NoOfItems; i += 5) {
            const std::int64_t from = g.ItemVal[static_cast<std::size_t>(i)];
            const std::int64_t to = g.ItemVal[static_cast<std::size_t>((i * 7 + 3) % g.NoOfItems)];
            for (const std::int64_t excluded : {std::int64_t{-1}, g.Link(from, static_cast<int>(i % 4))}) {
                ASSERT_EQ(g.ClosestDirFromTo(from, to, excluded), ExpectedFirstStep(g, from, to, excluded))
                    << from << " -> " << to << " avoiding " << excluded;
            }
        }
    }
}

TEST(MazePaths, DetourSearchFindsTheRowAcrossAParallelRun) {
    // a   .   t        (z = 30; no link along the row from a)
    // |       |
    // n - m - k        (z = 31)
    MNodeColl g(1000, 1);
    const std::int64_t a = Place(g, 30, 0, 30);
    const std::int64_t n = Place(g, 30, 0, 31);
    const std::int64_t m = Place(g, 31, 0, 31);
    const std::int64_t k = Place(g, 32, 0, 31);
    const std::int64_t t = Place(g, 32, 0, 30);
    Join(g, a, 2, n);
    Join(g, n, 0, m);
    Join(g, m, 0, k);
    Join(g, k, 3, t);
    EXPECT_EQ(g.FindClosestMNAtDir(a, 0), t);
    EXPECT_EQ(g.FindClosestMNAtDir(a, 1), -1);
    EXPECT_EQ(g.FindClosestMNAtDir(a, 7), -1);
    XZLoc cell{31, 30, -1};
    EXPECT_EQ(g.DetSide(a, cell), 0);
    cell = {30, 30, -1};
    EXPECT_EQ(g.DetSide(a, cell), 3);
}

} // namespace
} // namespace tw
