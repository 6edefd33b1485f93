#pragma once

// Hand-built maze graphs for the generation tests, and whole-graph checks.

#include "maze/generation/MNodeColl.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace tw::testing {

// A node placed on a cell, open or not.
inline std::int64_t Place(MNodeColl& g, int x, int layer, int z, bool open = true) {
    const std::int64_t n = g.AddNewMNode(open);
    EXPECT_TRUE(g.SetMNLoc(n, x, layer, z));
    return n;
}

// Links A's slot Side to B and B's opposite slot to A.
inline void Join(MNodeColl& g, std::int64_t a, int side, std::int64_t b) {
    g.Node(a).Conn[static_cast<std::size_t>(side)].No = b;
    g.Node(b).Conn[static_cast<std::size_t>(MazeSides::OppSide(side))].No = a;
}

// Every link symmetric, every node on its own cell, links between neighbouring columns.
inline void ExpectConsistent(const MNodeColl& g) {
    for (std::int64_t k = 0; k < g.NoOfItems; ++k) {
        const std::int64_t n = g.ItemVal[static_cast<std::size_t>(k)];
        const auto& m = g.Node(n).MLoc;
        ASSERT_EQ(g.Cell(m[0], m[1], m[2]), n);
        for (int s = 0; s < 4; ++s) {
            const std::int64_t o = g.Link(n, s);
            if (o == -1) {
                continue;
            }
            ASSERT_EQ(g.Link(o, MazeSides::OppSide(s)), n) << "node " << n << " side " << s;
            const auto next = g.GetConnMLoc(n, s);
            EXPECT_TRUE(MNodeColl::MLocIsSame(next, g.Node(o).MLoc));
            EXPECT_LE(std::abs(g.Node(o).MLoc[1] - m[1]), 1);
        }
    }
}

// Node numbers reachable from the first node over horizontal links.
inline std::size_t ReachableCount(const MNodeColl& g) {
    std::vector<bool> seen(static_cast<std::size_t>(g.capacity()), false);
    std::vector<std::int64_t> stack{g.ItemVal[0]};
    seen[static_cast<std::size_t>(g.ItemVal[0])] = true;
    std::size_t count = 0;
    while (!stack.empty()) {
        const std::int64_t n = stack.back();
        stack.pop_back();
        ++count;
        for (int s = 0; s < 4; ++s) {
            const std::int64_t o = g.Link(n, s);
            if (o != -1 && !seen[static_cast<std::size_t>(o)]) {
                seen[static_cast<std::size_t>(o)] = true;
                stack.push_back(o);
            }
        }
    }
    return count;
}

// A full snapshot of the graph for comparing two generations.
struct GraphImage {
    std::vector<std::int64_t> Order;
    std::vector<std::array<int, 3>> Cells;
    std::vector<std::array<std::int64_t, 6>> Links;
    std::vector<int> Heights;
    std::array<std::int64_t, 4> Corners{};
    bool operator==(const GraphImage&) const = default;
};

inline GraphImage Image(const MNodeColl& g) {
    GraphImage im;
    for (std::int64_t k = 0; k < g.NoOfItems; ++k) {
        const std::int64_t n = g.ItemVal[static_cast<std::size_t>(k)];
        const MNode& m = g.Node(n);
        im.Order.push_back(n);
        im.Cells.push_back(m.MLoc);
        std::array<std::int64_t, 6> links{};
        for (std::size_t s = 0; s < 6; ++s) {
            links[s] = m.Conn[s].No;
        }
        im.Links.push_back(links);
        im.Heights.push_back(m.MNHt);
    }
    im.Corners = g.CornerMns;
    return im;
}

} // namespace tw::testing
