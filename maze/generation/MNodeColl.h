#pragma once

// The maze graph of one level: path nodes on a grid of 60 x 5 x 60 cells (x, layer, z), grown from
// one seed node by repeatable draws of a PRand seeded with the level number, then closed into
// loops, given heights for its bridges, and given four far-apart corner nodes. The collection is
// an id pool whose ids are the node numbers; a fresh collection of capacity 1000 numbers its nodes
// 999, 998, ... in creation order. Built once per level by the scenery builder and read-only after.
//
// Layouts depend on exact orders: node ids count down, open-list removals move the last entry into
// the hole, and a refused growth attempt still consumes its draws.

#include "geometry/foundations/containers/ArrayLisst.h"
#include "geometry/foundations/containers/SimpleArrayLisstWithLongValue.h"
#include "geometry/foundations/containers/UniqueLongArrayLisst.h"
#include "geometry/foundations/numeric/PRand.h"
#include "maze/generation/MNode.h"
#include "maze/generation/XZLocListForCloseCrawl.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace tw {

// Link counts from corners 0, 1 and 2 by node number, filled by the corner choice.
struct MNDataForSettingCorners {
    explicit MNDataForSettingCorners(std::int64_t N);
    std::vector<int> DistFrom0;
    std::vector<int> DistFrom1;
    std::vector<int> DistFrom2;
};

class MNodeColl : public ArrayLiss2t {
public:
    static constexpr int GridWidth = 60;
    static constexpr int GridLength = 60;
    static constexpr int GridLayers = 5;
    static constexpr int GrowthAttemptLimit = 10000;
    static constexpr int CrawlListSize = 50;

    // Per-node flags of a border walk; nothing in the maze uses them.
    struct NodeDataForBorder {
        std::array<bool, 4> SideDone{false, false, false, false};
    };

    MNodeColl(std::int64_t MaxNoOfItems, std::int32_t SeedV);

    // Growth.
    std::int64_t AddNewMNode(bool AddToOpenNodes);
    std::int64_t AddFirstNode();
    bool SetMNLoc(std::int64_t MNNo, int XX, int YY, int ZZ);
    std::array<int, 3> GetConnMLoc(std::int64_t MNNo, int ConnNo) const;
    static bool MLocIsSame(const std::array<int, 3>& ML1, const std::array<int, 3>& ML2);
    void CreateFullLevel(std::int64_t NoOfNodes);
    std::int64_t ExpandRandomNode();
    std::int64_t ExpandNodeAtRandomConn(std::int64_t MNNo);
    std::int64_t ExpandNode(std::int64_t MNNo, int SideToConnect, bool DontAddToOpenNodes = false);
    bool OverpassAllowed(std::int64_t MNNo) const;
    // MNoToConnectForDoubleExpand, ConnectToOtherAxis and IsDoublExpand have no effect.
    std::int64_t AddMNodeWithTrueConn(std::int64_t ConnectToNode, int ConnectSide, int YLoc,
                                      std::int64_t& MNoToConnectForDoubleExpand, bool ConnectToOtherAxis,
                                      bool IsDoublExpand, bool AddToOpenNodes);
    static int OppSide(int Side) { return MazeSides::OppSide(Side); }
    static int Opp90(int Side) { return MazeSides::Opp90(Side); }
    static int OppN90(int Side) { return MazeSides::OppN90(Side); }
    static bool IsEq(float F1, float F2, float Tolerance);

    // Completion.
    void CLoseDeleteafter();
    void ResolveOpenNode(std::int64_t MNNo);
    void SimpleConnect(std::int64_t M1, std::int64_t M2);
    bool MnToMnWithinDistance(std::int64_t M1, std::int64_t M2, int DistRef);
    bool MnMnDistCrawl(std::int64_t M1, std::int64_t M2, int DistRef, int FromMeasuredDist);
    void FIndMNsWithOverpass();
    void AdjustMNHts();
    void AdjMNHtCrawl(std::int64_t MNNo, int HtV);
    void SetCornerMNs();

    // Path queries.
    // The side (0..3) of the first step from SMN on a shortest path to EMN that avoids FromDirMN,
    // or -1.
    int ClosestDirFromTo(std::int64_t SMN, std::int64_t EMN, std::int64_t FromDirMN) const;
    int DetSide(std::int64_t MNNo, const XZLoc& XZ) const;
    std::int64_t FindClosestMNAtDir(std::int64_t MNNo, int Dir) const;
    void CreatePathBorders() {}

    // Cell grid access; -1 for an empty cell. The cell must lie on the grid.
    static bool IsOnGrid(int XX, int YY, int ZZ);
    std::int64_t& Cell(int XX, int YY, int ZZ);
    std::int64_t Cell(int XX, int YY, int ZZ) const;
    MNode& Node(std::int64_t MNNo);
    const MNode& Node(std::int64_t MNNo) const;
    // The node in a slot of MNNo, -1 for none.
    std::int64_t Link(std::int64_t MNNo, int Side) const;

    std::vector<MNode> MNs;
    SimpleArrayLiss2tWithLongValue OpenJoints;
    // Indexed [(x * GridLayers + layer) * GridLength + z].
    std::vector<std::int64_t> MNF;
    int MNFWidht = GridWidth;
    int MNFLength = GridLength;
    int MNFHt = GridLayers;
    std::vector<int> MnMnDistFlag;
    int MnMnDistCounter = 0;
    std::optional<XZLocListForCloseCrawl> XZLColl;
    std::optional<UniqueLongArrayLiss2t> MNNoWithOverpass;
    PRand RandF;
    std::array<std::int64_t, 4> CornerMns{-1, -1, -1, -1};

private:
    // The position of a cell in MNF; a cell off the grid throws std::out_of_range.
    static std::size_t CellIndex(int XX, int YY, int ZZ);
    // Occupied cells of a column, or -1 when the column lies off the grid.
    int ColumnCount(int XX, int ZZ) const;
    // The node on layer 0 of MNNo's column.
    std::int64_t LowerNodeOf(std::int64_t MNNo) const;
    void JoinAlongCrawl(std::int64_t S, std::int64_t V, std::int64_t FromLocNo);
    // Breadth-first distances over the horizontal slots from Start; returns the found nodes in the
    // order found. The queue is shared by the three corner searches.
    std::vector<std::int64_t> CornerSearch(std::int64_t Start, std::vector<std::int64_t>& Queue,
                                           std::vector<int>& Dist) const;
};

} // namespace tw
