#pragma once

// One path node of the maze graph and its link slots. Sides number the six slots: 0 (+x),
// 1 (-x), 2 (+z), 3 (-z), 4 (up), 5 (down); a slot holds the node number at the other end of the
// link, -1 for none. Node numbers are the ids of the owning MNodeColl.

#include "engine/core/Vec3.h"

#include <array>
#include <cstdint>

namespace tw {

// The side tables of the maze: the opposite side and the two quarter turns about the vertical
// axis (Opp90: +x to -z; OppN90: +x to +z). A side outside 0..5 gives -1.
struct MazeSides {
    static constexpr int NoOfSides = 6;
    static constexpr int NoOfXZSides = 4;
    static int OppSide(int Side);
    static int Opp90(int Side);
    static int OppN90(int Side);
};

// One link slot.
struct NodeConnectionCls {
    std::int64_t No = -1;
};

class MNode {
public:
    // The number of horizontal slots (0..3) holding a link.
    int CountTheXZConn() const;
    // Whether one of the horizontal slots holds MNNo.
    bool MNIsConnected(std::int64_t MNNo) const;

    std::array<NodeConnectionCls, MazeSides::NoOfSides> Conn{};
    // The node's cell as (x, layer, z).
    std::array<int, 3> MLoc{0, 0, 0};
    // Height level; world height is 1.5 units per level.
    int MNHt = 0;
    // Set on both nodes of a bridge column.
    bool IsOnOverpass = false;
    // World position (4 x, 1.5 MNHt, 4 z), set by the scenery builder.
    Vec3 PathPos{};
    // Whether a gem goes on this node.
    bool CreateDiamond = true;
};

} // namespace tw
