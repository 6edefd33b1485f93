#include "geometry/graph/CompanionGraph.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>

namespace tw {
namespace {

// A fixed family of irregular star-shaped outlines (counter-clockwise about +y).
std::vector<Vec3> Outline(int n, std::uint32_t seed) {
    std::uint32_t state = seed * 2654435761u + 1u;
    const auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / 16777216.0f;
    };
    std::vector<Vec3> out;
    for (int i = 0; i < n; ++i) {
        const float a = -6.2831855f * (static_cast<float>(i) + 0.4f * next()) / static_cast<float>(n);
        const float r = 0.4f + 0.6f * next();
        out.emplace_back(r * std::cos(a), 0.0f, r * std::sin(a));
    }
    return out;
}

TEST(CompanionGraph, FirstNodesAndSplits) {
    BasicNodeConnectionForO3d graph(10);
    EXPECT_EQ(graph.InsertAPointInCOnnectionSystem({0, 0, 0}, false, false, false, false), 9);
    EXPECT_EQ(graph.CenterNodeNo, 9);
    EXPECT_EQ(graph.InsertAPointInCOnnectionSystem({0.00005f, 0, 0}, false, false, false, false), 9);
    EXPECT_EQ(graph.NodeList.NoOfItems, 1);
    graph.InsertAPointInCOnnectionSystem({2, 0, 0}, false, false, false, false);
    ASSERT_EQ(graph.LinkList.NoOfItems, 1);
    // A point in the middle of the link splits it.
    const std::int64_t middle = graph.InsertAPointInCOnnectionSystem({1, 0, 0}, false, false, false, false);
    EXPECT_EQ(graph.LinkList.NoOfItems, 2);
    EXPECT_EQ(graph.node(middle).NoOfConnections, 2);
    const std::int64_t apart = graph.InsertAPointInCOnnectionSystem({1, 0, 3}, true, false, false, false);
    EXPECT_EQ(graph.node(apart).NoOfConnections, 0);
    const std::int64_t alone = graph.InsertAPointInCOnnectionSystem({5, 0, 3}, false, false, true, false);
    EXPECT_EQ(graph.node(alone).NoOfConnections, 0);
}

TEST(CompanionGraph, EveryInsertedNodeGetsALink) {
    // The nearest-node walk can stop at a local minimum whose one candidate is refused; the node
    // must still be linked, or it drops out of the triangulation built on this graph.
    int outlines = 0;
    for (const int n : {6, 30}) {
        for (std::uint32_t seed = 1; seed <= 150; ++seed) {
            B3asicNodeConnectionForO3d graph(200);
            const std::vector<Vec3> outline = Outline(n, seed);
            std::vector<std::int64_t> ids;
            for (const Vec3 p : outline) {
                ids.push_back(graph.InsertAPointInCOnnectionSystem(p, false, false, false, false));
            }
            for (std::size_t i = 1; i < ids.size(); ++i) {
                EXPECT_GT(graph.node(ids[i]).NoOfConnections, 0)
                    << "n " << n << " seed " << seed << " point " << i;
            }
            ++outlines;
        }
    }
    EXPECT_EQ(outlines, 300);
}

TEST(CrossingMemo, AnswersOnlyWhatItWasToldForTheSameBits) {
    CrossingMemo memo;
    const std::array<Vec3, 4> ends{Vec3(0, 0, 0), Vec3(1, 0, 1), Vec3(0, 0, 1), Vec3(1, 0, 0)};
    EXPECT_EQ(memo.Find(ends), nullptr);
    memo.Remember(ends, {true, Vec3(0.5f, 0, 0.5f)});
    ASSERT_NE(memo.Find(ends), nullptr);
    EXPECT_TRUE(memo.Find(ends)->crosses);
    EXPECT_EQ(memo.Find(ends)->at, Vec3(0.5f, 0, 0.5f));
    // Minus zero is other bits, and the ends' order matters.
    EXPECT_EQ(memo.Find({Vec3(-0.0f, 0, 0), ends[1], ends[2], ends[3]}), nullptr);
    EXPECT_EQ(memo.Find({ends[2], ends[3], ends[0], ends[1]}), nullptr);
    memo.Forget();
    EXPECT_EQ(memo.Find(ends), nullptr);
    // Once half full it stops remembering, and what it holds stays right.
    for (int i = 0; i < 1000; ++i) {
        const auto f = static_cast<float>(i);
        memo.Remember({Vec3(f, 0, 0), ends[1], ends[2], ends[3]}, {i % 2 == 0, Vec3(f, 1, 0)});
    }
    int held = 0;
    for (int i = 0; i < 1000; ++i) {
        const auto f = static_cast<float>(i);
        if (const CrossingMemo::Answer* a = memo.Find({Vec3(f, 0, 0), ends[1], ends[2], ends[3]})) {
            ++held;
            EXPECT_EQ(a->crosses, i % 2 == 0);
            EXPECT_EQ(a->at, Vec3(f, 1, 0));
        }
    }
    EXPECT_GT(held, 0);
    EXPECT_LT(held, 1000);
}

} // namespace
} // namespace tw
