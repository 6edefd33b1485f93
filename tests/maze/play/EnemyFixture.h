#pragma once

// Enemies on maze graphs for the tests: a hand-made graph of level nodes laid on the grid, and an
// enemy built as the scene controller builds one, stepped one physics step at a time.

#include "engine/core/World.h"
#include "maze/generation/MNodeColl.h"
#include "maze/generation/MazeCreatorCls.h"
#include "maze/play/CharacterMainMovement.h"
#include "maze/play/EnemyCls.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace tw::testing {

// Nodes at grid cells (x, z) on height 0, standing at (4 x, 0, 4 z), linked by the given pairs of
// node indexes; link sides follow from the cells.
struct HandMadeMaze {
    HandMadeMaze(std::vector<std::pair<int, int>> cells, std::vector<std::pair<int, int>> links)
        : graph(1000, 1) {
        for (const auto& [x, z] : cells) {
            const std::int64_t id = graph.AddNewMNode(false);
            graph.SetMNLoc(id, x, 0, z);
            graph.Node(id).PathPos = {4.0f * static_cast<float>(x), 0.0f, 4.0f * static_cast<float>(z)};
            ids.push_back(id);
        }
        for (const auto& [a, b] : links) {
            const auto& ca = cells[static_cast<std::size_t>(a)];
            const auto& cb = cells[static_cast<std::size_t>(b)];
            const int side = cb.first > ca.first     ? 0
                             : cb.first < ca.first   ? 1
                             : cb.second > ca.second ? 2
                                                     : 3;
            graph.Node(id(a)).Conn[static_cast<std::size_t>(side)].No = id(b);
            graph.Node(id(b)).Conn[static_cast<std::size_t>(MazeSides::OppSide(side))].No = id(a);
        }
    }
    std::int64_t id(int index) const { return ids.at(static_cast<std::size_t>(index)); }

    MNodeColl graph;
    std::vector<std::int64_t> ids;
};

// One enemy built as the scene controller builds one, on a generated level or on a given graph.
struct EnemyOnMaze {
    explicit EnemyOnMaze(int level) {
        world.random().Seed(Seed);
        creator.Initialize(level);
        Build(*creator.MNC);
    }
    explicit EnemyOnMaze(const MNodeColl& g) {
        world.random().Seed(Seed);
        Build(g);
    }
    ~EnemyOnMaze() { EXPECT_EQ(world.errorCount(), 0); }
    EnemyOnMaze(const EnemyOnMaze&) = delete;
    EnemyOnMaze& operator=(const EnemyOnMaze&) = delete;

    const MNodeColl& graph() const { return *graph_; }
    Vec3 pos() const { return enemy.MainGo->position(); }
    void Step(int n = 1) {
        for (int k = 0; k < n; ++k) {
            world.RunFrame(world.time().fixedDeltaTime);
        }
    }
    // Steps until the enemy passes a node (its start node changes); the steps taken.
    int StepToNextNode(int limit = 1000) {
        const std::int64_t from = move->SMN;
        int k = 0;
        while (move->SMN == from && k < limit) {
            Step();
            ++k;
        }
        return k;
    }

    // A fixed seed keeps the tests that count random turns repeatable.
    static constexpr std::uint64_t Seed = 1;

    World world;
    MazeCreatorCls creator;
    std::shared_ptr<TargetMns> targets = std::make_shared<TargetMns>();
    EnemyCls enemy;
    Ref<CharacterEnemyMovement> move;

private:
    void Build(const MNodeColl& g) {
        graph_ = &g;
        enemy.CreatGo({});
        move = enemy.CharMovRef;
        move->MNC = &g;
        move->TMN = targets;
        move->TargetMNNo = 0;
    }
    const MNodeColl* graph_ = nullptr;
};

} // namespace tw::testing
