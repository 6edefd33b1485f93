#include "maze/play/CharacterMainMovement.h"
#include "maze/generation/MNodeColl.h"

#include "PlayFixture.h"

#include <gtest/gtest.h>

#include <random>

namespace tw {
namespace {

using testing::GhostOnMaze;

// A horizontal side of the node whose neighbour lies on the same height, or -1.
int LevelSide(const MNodeColl& g, std::int64_t n) {
    for (int s = 0; s < 4; ++s) {
        const std::int64_t o = g.Link(n, s);
        if (o != -1 && g.Node(o).MNHt == g.Node(n).MNHt) {
            return s;
        }
    }
    return -1;
}

TEST(CharacterMainMovement, CrossesLinksAtFixedSpeedAndStopsAtANode) {
    GhostOnMaze t(1);
    const std::int64_t first = t.graph().ItemVal[0];
    EXPECT_EQ(t.pos(), t.graph().Node(first).PathPos);
    const int side = LevelSide(t.graph(), first);
    ASSERT_NE(side, -1);

    t.Command(side);
    t.Step(); // the segment starts; the ghost moves from the next step on
    EXPECT_EQ(t.move->EMN, t.graph().Link(first, side));
    EXPECT_EQ(t.pos(), t.graph().Node(first).PathPos);

    int steps = 0;
    Vec3 last = t.pos();
    while (t.move->SMN == first && steps < 100) {
        t.Step();
        ++steps;
        EXPECT_NEAR(Vec3::Distance(last, t.pos()), 0.1f, 1e-4f);
        last = t.pos();
    }
    EXPECT_TRUE(steps == 40 || steps == 41) << steps;

    // Corridors and bends are followed without a command, at the same speed, until a stop.
    int moved = 0;
    while (t.move->CurrDir != -1 && moved < 5000) {
        t.Step();
        ++moved;
        if (t.move->CurrDir != -1) {
            // Across a node the overshoot is carried on horizontally.
            EXPECT_NEAR(Vec3::Distance(last, t.pos()), 0.1f, 0.01f);
        }
        last = t.pos();
    }
    ASSERT_EQ(t.move->CurrDir, -1);
    const std::int64_t rest = t.move->SMN;
    EXPECT_EQ(t.move->EMN, rest);
    EXPECT_EQ(t.move->MovementV3, Vec3::Zero());
    EXPECT_NE(t.graph().Node(rest).CountTheXZConn(), 2);
    EXPECT_LE(Vec3::Distance(t.pos(), t.graph().Node(rest).PathPos), 0.1f + 1e-4f);
    EXPECT_EQ(t.move->TMN->T[0], rest);
    EXPECT_EQ(t.move->TMN->T[4], rest);
}

TEST(CharacterMainMovement, ReversesMidLinkAndRetriesAWallDirection) {
    GhostOnMaze t(1);
    const std::int64_t first = t.graph().ItemVal[0];
    int wall = -1;
    for (int s = 0; s < 4 && wall == -1; ++s) {
        wall = t.graph().Link(first, s) == -1 ? s : -1;
    }
    if (wall != -1) {
        t.Command(wall);
        t.Step(5);
        EXPECT_EQ(t.move->CurrDir, -1);
        EXPECT_EQ(t.move->NextDir, wall);
        EXPECT_EQ(t.pos(), t.graph().Node(first).PathPos);
    }
    const int side = LevelSide(t.graph(), first);
    t.Command(side);
    t.Step(21);
    const float away = Vec3::Distance(t.pos(), t.graph().Node(first).PathPos);
    EXPECT_NEAR(away, 2.0f, 1e-3f);
    t.Command(CharacterMainMovement::OppSide(side));
    t.Step();
    EXPECT_NEAR(Vec3::Distance(t.pos(), t.graph().Node(first).PathPos), away - 0.1f, 1e-3f);
    t.Step(20);
    EXPECT_EQ(t.move->SMN, first);
}

// The player's script: at every stop a random open side, and soon after a random quarter turn
// queued. The ghost must keep reaching nodes, take a queued turn at every junction that has it, and
// turn back at most once between two nodes.
TEST(CharacterMainMovement, TakesQueuedTurnsAndNeverJittersBeforeANode) {
    std::mt19937 script(7);
    for (int level = 1; level <= 12; ++level) {
        SCOPED_TRACE(level);
        GhostOnMaze t(level);
        const MNodeColl& g = t.graph();
        int turnsTaken = 0;
        for (int leg = 0; leg < 30; ++leg) {
            const std::int64_t at = t.move->SMN;
            std::vector<int> open;
            for (int s = 0; s < 4; ++s) {
                if (g.Link(at, s) != -1) {
                    open.push_back(s);
                }
            }
            ASSERT_FALSE(open.empty());
            const int dir = open[script() % open.size()];
            t.Command(dir);
            t.Step(2 + static_cast<int>(script() % 3));
            if (t.move->CurrDir != -1) {
                const int cur = t.move->CurrDir;
                t.Command(script() % 2 ? CharacterMainMovement::Opp90(cur)
                                       : CharacterMainMovement::OppN90(cur));
            }
            int sinceNode = 0;
            int reversals = 0;
            int steps = 0;
            while (t.move->CurrDir != -1 && steps < 3000) {
                const std::int64_t before = t.move->SMN;
                const int dirBefore = t.move->CurrDir;
                const int wanted = t.move->NextDir;
                t.Step();
                ++steps;
                ++sinceNode;
                const std::int64_t now = t.move->SMN;
                if (now != before || t.move->CurrDir == -1) {
                    const MNode& r = g.Node(now);
                    if (r.CountTheXZConn() != 2 && wanted >= 0 && wanted < 4 && g.Link(now, wanted) != -1) {
                        EXPECT_EQ(t.move->CurrDir, wanted) << "node " << now;
                        ++turnsTaken;
                    }
                    for (const std::int64_t e : t.move->TMN->T) {
                        if (e != -1) {
                            const auto& m = g.Node(e).MLoc;
                            EXPECT_EQ(g.Cell(m[0], m[1], m[2]), e);
                        }
                    }
                    EXPECT_EQ(t.move->TMN->T[0], t.move->EMN);
                    EXPECT_EQ(t.move->TMN->T[4], now);
                    sinceNode = 0;
                    reversals = 0;
                } else if (t.move->CurrDir == CharacterMainMovement::OppSide(dirBefore)) {
                    ++reversals;
                }
                ASSERT_LE(reversals, 1)
                    << "jitter between " << t.move->SMN << " and " << t.move->EMN << " step " << steps
                    << " dir " << dir << " wanted " << wanted << " cur " << dirBefore;
                ASSERT_LE(sinceNode, 100) << "stuck between " << t.move->SMN << " and " << t.move->EMN;
            }
            // A ghost circling a loop straight through its junctions may never stop; the next
            // command then sets it a new way.
        }
        EXPECT_GT(turnsTaken, 0);
    }
}

// A corridor ending in a dead end: when the ghost passes the middle node, the node ahead offers no
// further neighbour, so the second prediction is still unknown and must not be looked up.
TEST(CharacterMainMovement, PredictsTargetsPastADeadEndWithoutUnknownNodes) {
    World world;
    MNodeColl g(1000, 1);
    std::array<std::int64_t, 3> n{};
    for (int k = 0; k < 3; ++k) {
        n[static_cast<std::size_t>(k)] = g.AddNewMNode(false);
        ASSERT_TRUE(g.SetMNLoc(n[static_cast<std::size_t>(k)], 30 + k, 0, 30));
        g.Node(n[static_cast<std::size_t>(k)]).PathPos =
            Vec3(4.0f * static_cast<float>(30 + k), 0.0f, 120.0f);
    }
    for (int k = 0; k < 2; ++k) {
        g.Node(n[static_cast<std::size_t>(k)]).Conn[0].No = n[static_cast<std::size_t>(k + 1)];
        g.Node(n[static_cast<std::size_t>(k + 1)]).Conn[1].No = n[static_cast<std::size_t>(k)];
    }
    ControlClass control;
    auto ghost = SceneObject::Create("Ghost");
    auto move = ghost->AddComponent<CharacterMainMovement>();
    move->Initialize(g);
    move->CUI = &control;
    move->ForceMoveToFirstMn();
    control.CDir = 0;
    ++control.ActionNo;
    for (int k = 0; k < 100; ++k) {
        world.RunFrame(world.time().fixedDeltaTime);
    }
    EXPECT_EQ(world.errorCount(), 0);
    EXPECT_EQ(move->CurrDir, -1);
    EXPECT_EQ(move->SMN, n[2]);
    EXPECT_EQ(move->TMN->T, (std::array<std::int64_t, 5>{n[2], n[1], -1, n[0], n[2]}));
}

// A junction B on the way from A to C, with a branch to D on +z.
struct JunctionRig {
    JunctionRig() {
        const std::array<std::array<int, 2>, 4> cells{{{30, 30}, {31, 30}, {32, 30}, {31, 31}}};
        for (std::size_t k = 0; k < 4; ++k) {
            n[k] = g.AddNewMNode(false);
            EXPECT_TRUE(g.SetMNLoc(n[k], cells[k][0], 0, cells[k][1]));
            g.Node(n[k]).PathPos =
                Vec3(4.0f * static_cast<float>(cells[k][0]), 0.0f, 4.0f * static_cast<float>(cells[k][1]));
        }
        const auto join = [this](std::size_t a, int side, std::size_t b) {
            g.Node(n[a]).Conn[static_cast<std::size_t>(side)].No = n[b];
            g.Node(n[b]).Conn[static_cast<std::size_t>(MazeSides::OppSide(side))].No = n[a];
        };
        join(0, 0, 1);
        join(1, 0, 2);
        join(1, 2, 3);
        ghost = SceneObject::Create("Ghost");
        move = ghost->AddComponent<CharacterMainMovement>();
        move->Initialize(g);
        move->CUI = &control;
        move->ForceMoveToFirstMn();
    }
    void Command(int dir) {
        control.CDir = dir;
        ++control.ActionNo;
    }
    void Step(int k) {
        for (int i = 0; i < k; ++i) {
            world.RunFrame(world.time().fixedDeltaTime);
        }
    }
    World world;
    MNodeColl g{1000, 1};
    std::array<std::int64_t, 4> n{};
    ControlClass control;
    Ref<SceneObject> ghost;
    Ref<CharacterMainMovement> move;
};

TEST(CharacterMainMovement, LateTurnReturnsToTheNodeJustPassed) {
    // Steps after arriving at B before the turn is given: 0.4 past B, and 0.7 past it.
    for (const auto& [past, turns] : std::array<std::pair<int, bool>, 2>{{{3, true}, {6, false}}}) {
        SCOPED_TRACE(past);
        JunctionRig r;
        r.Command(0);
        r.Step(1);
        while (r.move->SMN != r.n[1]) {
            r.Step(1);
        }
        r.Step(past);
        r.Command(2);
        r.Step(200);
        EXPECT_EQ(r.world.errorCount(), 0);
        EXPECT_EQ(r.move->CurrDir, -1);
        // Turned at B: the ghost ends at D. Too late: it goes on to the dead end C, which clears
        // the turn.
        EXPECT_EQ(r.move->SMN, turns ? r.n[3] : r.n[2]);
        EXPECT_EQ(r.move->NextDir, -1);
    }
}

} // namespace
} // namespace tw
