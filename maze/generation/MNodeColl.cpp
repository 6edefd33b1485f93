/*
 * Grows the maze graph node by node from the middle of the grid. CreateFullLevel repeats
 * ExpandRandomNode, which draws an open node and has ExpandNodeAtRandomConn draw a side;
 * ExpandNode then adds a neighbour, bridges over an occupied cell, or refuses. Three records must
 * agree: the cell grid MNF, each node's MLoc and links, and the list OpenJoints of nodes that may
 * still grow. The draws happen in a set order, so adding, dropping or moving one can change the
 * rest of the layout.
 */
#include "maze/generation/MNodeColl.h"

#include <cmath>
#include <stdexcept>

namespace tw {

namespace {
// Growth leaves a node with two or three links open unless a draw of 0..9 reaches these.
constexpr int CloseDrawRange = 10;
constexpr int CloseAtThreeLinks = 3;
constexpr int CloseAtTwoLinks = 6;
} // namespace

MNDataForSettingCorners::MNDataForSettingCorners(std::int64_t N)
    : DistFrom0(static_cast<std::size_t>(N), 0), DistFrom1(static_cast<std::size_t>(N), 0),
      DistFrom2(static_cast<std::size_t>(N), 0) {}

MNodeColl::MNodeColl(std::int64_t MaxNoOfItems, std::int32_t SeedV)
    : ArrayLiss2t(MaxNoOfItems), MNs(static_cast<std::size_t>(MaxNoOfItems)), OpenJoints(MaxNoOfItems),
      MNF(static_cast<std::size_t>(GridWidth * GridLayers * GridLength), -1),
      MnMnDistFlag(static_cast<std::size_t>(MaxNoOfItems), 0) {
    RandF.Initialize(SeedV);
}

bool MNodeColl::IsOnGrid(int XX, int YY, int ZZ) {
    return XX >= 0 && XX < GridWidth && YY >= 0 && YY < GridLayers && ZZ >= 0 && ZZ < GridLength;
}

std::size_t MNodeColl::CellIndex(int XX, int YY, int ZZ) {
    if (!IsOnGrid(XX, YY, ZZ)) {
        throw std::out_of_range("maze cell off the grid");
    }
    // The middle cell (30, 0, 30) gives (30 * 5 + 0) * 60 + 30 = 9030. Without the grid check, z =
    // 60 would land on z = 0 of the next layer.
    return static_cast<std::size_t>((XX * GridLayers + YY) * GridLength + ZZ);
}

std::int64_t& MNodeColl::Cell(int XX, int YY, int ZZ) {
    return MNF[CellIndex(XX, YY, ZZ)];
}

std::int64_t MNodeColl::Cell(int XX, int YY, int ZZ) const {
    return MNF[CellIndex(XX, YY, ZZ)];
}

MNode& MNodeColl::Node(std::int64_t MNNo) {
    CheckId(MNNo);
    return MNs[static_cast<std::size_t>(MNNo)];
}

const MNode& MNodeColl::Node(std::int64_t MNNo) const {
    CheckId(MNNo);
    return MNs[static_cast<std::size_t>(MNNo)];
}

std::int64_t MNodeColl::Link(std::int64_t MNNo, int Side) const {
    return Node(MNNo).Conn.at(static_cast<std::size_t>(Side)).No;
}

std::int64_t MNodeColl::AddNewMNode(bool AddToOpenNodes) {
    const std::int64_t id = AddNewItem();
    MNs[static_cast<std::size_t>(id)] = MNode{};
    if (AddToOpenNodes) {
        OpenJoints.AddNewItemWithLongValue(id);
    }
    return id;
}

std::int64_t MNodeColl::AddFirstNode() {
    const std::int64_t id = AddNewMNode(true);
    SetMNLoc(id, MNFWidht / 2, 0, MNFLength / 2);
    return id;
}

// An occupied cell is left as it is and the node's MLoc is not set. AddMNodeWithTrueConn does not
// look at the result, so its callers must pick a free cell.
bool MNodeColl::SetMNLoc(std::int64_t MNNo, int XX, int YY, int ZZ) {
    std::int64_t& cell = Cell(XX, YY, ZZ);
    if (cell != -1) {
        return false;
    }
    cell = MNNo;
    Node(MNNo).MLoc = {XX, YY, ZZ};
    return true;
}

// The result may lie off the grid, so callers test it before using Cell. An unknown side gives (0,
// 0, 0), which is a real cell and not an error mark.
std::array<int, 3> MNodeColl::GetConnMLoc(std::int64_t MNNo, int ConnNo) const {
    const auto& m = Node(MNNo).MLoc;
    switch (ConnNo) {
    case 0:
        return {m[0] + 1, m[1], m[2]};
    case 1:
        return {m[0] - 1, m[1], m[2]};
    case 2:
        return {m[0], m[1], m[2] + 1};
    case 3:
        return {m[0], m[1], m[2] - 1};
    case 4:
        return {m[0], m[1] + 1, m[2]};
    case 5:
        return {m[0], m[1] - 1, m[2]};
    default:
        return {0, 0, 0};
    }
}

// The layer is not compared: (1, 0, 2) and (1, 3, 2) count as the same.
bool MNodeColl::MLocIsSame(const std::array<int, 3>& ML1, const std::array<int, 3>& ML2) {
    constexpr float tolerance = 1e-5f;
    return IsEq(static_cast<float>(ML1[0]), static_cast<float>(ML2[0]), tolerance) &&
           IsEq(static_cast<float>(ML1[2]), static_cast<float>(ML2[2]), tolerance);
}

bool MNodeColl::IsEq(float F1, float F2, float Tolerance) {
    return F1 - Tolerance < F2 && F2 < F1 + Tolerance;
}

void MNodeColl::CreateFullLevel(std::int64_t NoOfNodes) {
    AddFirstNode();
    // Refused attempts count too, so a crowded grid can end with fewer nodes than asked. The count
    // is tested after each attempt and a bridge adds two nodes, so 99 can become 101 when 100 are
    // wanted.
    for (int attempt = 0; attempt < GrowthAttemptLimit; ++attempt) {
        ExpandRandomNode();
        if (NoOfItems >= NoOfNodes) {
            break;
        }
    }
}

std::int64_t MNodeColl::ExpandRandomNode() {
    const std::int32_t open = static_cast<std::int32_t>(OpenJoints.NoOfItems);
    // The open list cannot run empty during growth, since ExpandNode closes a node only after
    // adding a new open one.
    const std::int32_t k = RandF.GetR(0, open);
    const std::int64_t MNNo = OpenJoints.GetValueByOrderedLocation(k);
    ExpandNodeAtRandomConn(MNNo);
    return MNNo;
}

std::int64_t MNodeColl::ExpandNodeAtRandomConn(std::int64_t MNNo) {
    const int side = RandF.GetR(0, MazeSides::NoOfXZSides);
    return ExpandNode(MNNo, side);
}

int MNodeColl::ColumnCount(int XX, int ZZ) const {
    if (!IsOnGrid(XX, 0, ZZ)) {
        return -1;
    }
    int count = 0;
    for (int layer = 0; layer < GridLayers; ++layer) {
        if (Cell(XX, layer, ZZ) != -1) {
            ++count;
        }
    }
    return count;
}

std::int64_t MNodeColl::ExpandNode(std::int64_t MNNo, int S, bool /*DontAddToOpenNodes*/) {
    const MNode& node = Node(MNNo);
    const int layer = node.MLoc[1];
    // A node with another node above or below it never grows.
    if (ColumnCount(node.MLoc[0], node.MLoc[2]) > 1) {
        return -1;
    }
    if (node.Conn.at(static_cast<std::size_t>(S)).No != -1) {
        return -1;
    }
    const auto A = GetConnMLoc(MNNo, S);
    // The grid's edge refuses the side; the attempt's draws are already spent.
    if (!IsOnGrid(A[0], A[1], A[2])) {
        return -1;
    }
    std::int64_t unused = -1;
    std::int64_t added = -1;
    const std::int64_t V = Cell(A[0], A[1], A[2]);
    if (V == -1) {
        added = AddMNodeWithTrueConn(MNNo, S, layer, unused, false, false, true);
    } else {
        // The next cell is taken, so the path leaps over V: from x = 30 on side 0, V is at x = 31,
        // U goes above it on layer 1 and the new end lands at x = 32 on layer 0. V itself gets no
        // link.
        const auto B = GetConnMLoc(V, S);
        if (!IsOnGrid(B[0], B[1], B[2]) || Cell(B[0], B[1], B[2]) != -1) {
            return -1;
        }
        if (!OverpassAllowed(V)) {
            return -1;
        }
        const std::int64_t U = AddMNodeWithTrueConn(MNNo, S, layer + 1, unused, false, false, true);
        added = AddMNodeWithTrueConn(U, S, layer, unused, false, false, true);
    }

    // Only a successful expansion gets here, so the closing draw is not spent on refusals. A node
    // with one link stays open without a draw.
    const int links = Node(MNNo).CountTheXZConn();
    bool close = false;
    if (links == 4) {
        close = true;
    } else if (links == 3) {
        close = RandF.GetR(0, CloseDrawRange) >= CloseAtThreeLinks;
    } else if (links == 2) {
        close = RandF.GetR(0, CloseDrawRange) >= CloseAtTwoLinks;
    }
    if (close) {
        OpenJoints.DeleteItemByLongValue(MNNo);
    }
    return added;
}

// The node's own column and its four neighbours may hold at most one node each, so growth never
// puts two bridge columns side by side.
bool MNodeColl::OverpassAllowed(std::int64_t MNNo) const {
    const auto& m = Node(MNNo).MLoc;
    if (ColumnCount(m[0], m[2]) > 1) {
        return false;
    }
    for (int side = 0; side < MazeSides::NoOfXZSides; ++side) {
        const auto next = GetConnMLoc(MNNo, side);
        const int count = ColumnCount(next[0], next[2]);
        // A column off the grid refuses the bridge as a full one does.
        if (count < 0 || count > 1) {
            return false;
        }
    }
    return true;
}

std::int64_t MNodeColl::AddMNodeWithTrueConn(std::int64_t C, int S, int Y,
                                             std::int64_t& /*MNoToConnectForDoubleExpand*/,
                                             bool /*ConnectToOtherAxis*/, bool /*IsDoublExpand*/,
                                             bool AddToOpenNodes) {
    const std::int64_t N = AddNewMNode(AddToOpenNodes);
    const std::size_t s = static_cast<std::size_t>(S);
    const std::size_t opp = static_cast<std::size_t>(OppSide(S));
    // When the slot was already linked, N is spliced in between, C to N to old, with both
    // directions rewritten. ExpandNode passes free slots only, so old is -1 there.
    const std::int64_t old = Node(C).Conn.at(s).No;
    Node(C).Conn.at(s).No = N;
    if (old != -1) {
        Node(old).Conn.at(opp).No = N;
        Node(N).Conn.at(s).No = old;
    }
    Node(N).Conn.at(opp).No = C;
    const auto& c = Node(C).MLoc;
    // Y sets the layer for horizontal sides only; sides 4 and 5 derive it from the layer of C.
    switch (S) {
    case 0:
        SetMNLoc(N, c[0] + 1, Y, c[2]);
        break;
    case 1:
        SetMNLoc(N, c[0] - 1, Y, c[2]);
        break;
    case 2:
        SetMNLoc(N, c[0], Y, c[2] + 1);
        break;
    case 3:
        SetMNLoc(N, c[0], Y, c[2] - 1);
        break;
    case 4:
        SetMNLoc(N, c[0], c[1] + 1, c[2]);
        break;
    case 5:
        SetMNLoc(N, c[0], c[1] - 1, c[2]);
        break;
    default:
        break;
    }
    return N;
}

} // namespace tw
