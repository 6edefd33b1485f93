#include "maze/play/EnemyCls.h"

#include "engine/core/MeshFilter.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "maze/generation/MNodeColl.h"

#include "EnemyFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>

namespace tw {
namespace {

using testing::EnemyOnMaze;
using testing::HandMadeMaze;

// The facing of a triangle of a mesh, as the renderer sees it.
Vec3 Facing(const Mesh& m, std::size_t t) {
    const auto& v = m.vertices();
    const auto& i = m.triangles();
    const Vec3 a = v[i[t]], b = v[i[t + 1]], c = v[i[t + 2]];
    return Vec3::Cross(b - a, c - a);
}

TEST(EnemyFigure, FrustumFacesShowOutwardWithABorderAroundEachFace) {
    const Mesh m = EnemyCls::TrapezoidLike3dMesh(0.5f, 0.4f, 0.8f);
    ASSERT_EQ(m.vertexCount(), 48u);
    ASSERT_EQ(m.triangles().size(), 6u * 10u * 3u);
    const Vec3 centre{0.0f, 0.4f, 0.0f};
    for (std::size_t t = 0; t < m.triangles().size(); t += 3) {
        const Vec3 p = m.vertices()[m.triangles()[t]];
        EXPECT_GT(Vec3::Dot(Facing(m, t), p - centre), 0.0f) << "triangle " << t / 3;
    }
    EXPECT_EQ(m.bounds().Min(), Vec3(-0.5f, 0.0f, -0.5f));
    EXPECT_EQ(m.bounds().Max(), Vec3(0.5f, 0.8f, 0.5f));
    // Per face: the inner quad at (0.5, 0.5) lies 0.04 inside the outer one at (0, 0).
    const auto& uv = m.uv();
    for (std::size_t f = 0; f < 6; ++f) {
        for (std::size_t k = 0; k < 4; ++k) {
            EXPECT_EQ(uv[8 * f + k].x, 0.5f);
            EXPECT_EQ(uv[8 * f + 4 + k].x, 0.0f);
        }
    }
    const Vec3 topInner = m.vertices()[0];
    EXPECT_NEAR(topInner.x, -0.5f + 0.04f, 1e-5f);
    EXPECT_NEAR(topInner.z, 0.5f - 0.04f, 1e-5f);
}

TEST(EnemyFigure, ABorderedPlaneFacesItsReferenceWhateverTheCornerOrder) {
    const std::array<Vec3, 4> quad{Vec3{0, 0, 0}, Vec3{1, 0, 0}, Vec3{1, 0, 1}, Vec3{0, 0, 1}};
    const std::array<Vec3, 4> reversed{quad[3], quad[2], quad[1], quad[0]};
    for (const Vec3 normal : {Vec3::Up(), Vec3::Down()}) {
        for (const auto& corners : {quad, reversed}) {
            const auto m = EnemyCls::MeshBorderedPlane(corners, normal, -0.04f);
            ASSERT_TRUE(m.has_value());
            for (std::size_t t = 0; t < m->triangles().size(); t += 3) {
                EXPECT_GT(Vec3::Dot(Facing(*m, t), normal), 0.0f);
            }
        }
    }
    const std::array<Vec3, 3> three{quad[0], quad[1], quad[2]};
    const std::array<Vec3, 5> five{quad[0], quad[1], quad[2], quad[3], quad[0]};
    EXPECT_FALSE(EnemyCls::MeshBorderedPlane(three, Vec3::Up(), -0.04f).has_value());
    EXPECT_FALSE(EnemyCls::MeshBorderedPlane(five, Vec3::Up(), -0.04f).has_value());
}

TEST(EnemyFigure, CreatGoBuildsAFigureOneUnitHighOnAHiddenDetector) {
    World world;
    EnemyCls e;
    e.BWMat = std::make_shared<Material>("Body");
    e.EnemyEyesMat = std::make_shared<Material>("Eyes");
    e.CreatGo({});
    const SceneObject& root = *e.MainGo;
    ASSERT_EQ(root.childCount(), 3u);
    const Ref<SceneObject> base = root.FindChild("MeshPO");
    const Ref<SceneObject> head = root.FindChild("TopHead");
    ASSERT_TRUE(base && head);
    EXPECT_EQ(head->localPosition(), Vec3(0.0f, 0.2f, 0.0f));
    EXPECT_NEAR(head->GetComponent<MeshFilter>()->mesh()->bounds().Max().y + head->localPosition().y, 1.0f,
                1e-6f);
    EXPECT_EQ(base->GetComponent<MeshRenderer>()->sharedMaterial(), e.BWMat);
    EXPECT_EQ(e.CharMovRef->HLScr, head->GetComponent<HeadLookScr>());

    ASSERT_EQ(e.LeftEye->parent(), head.get());
    EXPECT_EQ(e.LeftEye->position(), Vec3(0.3f, 0.5f, 0.4f));
    EXPECT_EQ(e.RightEye->position(), Vec3(-0.3f, 0.5f, 0.4f));
    EXPECT_NEAR(e.LeftEye->localEulerAngles().z, 0.2f * 180.0f / 3.14159265f, 1e-3f);
    EXPECT_EQ(e.RightEye->GetComponent<MeshRenderer>()->sharedMaterial(), e.EnemyEyesMat);

    EXPECT_EQ(e.DetectorGO->layer(), 17);
    EXPECT_EQ(e.DetectorGO->position(), Vec3(0.0f, 0.25f, 0.0f));
    EXPECT_FALSE(e.DetectorGO->GetComponent<MeshRenderer>()->enabled());
    EXPECT_TRUE(e.DetectorGO->GetComponent<Rigidbody>()->isKinematic());
    EXPECT_EQ(e.MatCont->SMo, e.EMCC);
    EXPECT_EQ(e.MatCont2->SMo, e.EMCC);
}

// A corridor, a bend and a dead end: A(10,10) - B(11,10) - C(11,11) - D(11,12).
HandMadeMaze BentCorridor() {
    return HandMadeMaze({{10, 10}, {11, 10}, {11, 11}, {11, 12}}, {{0, 1}, {1, 2}, {2, 3}});
}

TEST(EnemyMovement, FollowsCorridorsAtItsSpeedWithoutDrawsAndCarriesTheOvershoot) {
    for (const float speed : {0.075f, 0.1f}) {
        SCOPED_TRACE(speed);
        HandMadeMaze maze = BentCorridor();
        EnemyOnMaze t(maze.graph);
        t.move->ForceMoveToMN(maze.id(0));
        t.move->Speed = speed;
        // 4 units at 0.075 pass the node at step 54; at 0.1 at step 40 or 41.
        const int steps = t.StepToNextNode();
        if (speed < 0.08f) {
            EXPECT_EQ(steps, 54);
        } else {
            EXPECT_TRUE(steps == 40 || steps == 41) << steps;
        }
        ASSERT_EQ(t.move->SMN, maze.id(1));
        // The bend at B is taken with no draw and no query: the generator is untouched.
        Random before = t.world.random();
        EXPECT_EQ(t.move->CurrDir, 2);
        EXPECT_EQ(t.move->EMN, maze.id(2));
        const Vec3 b = maze.graph.Node(maze.id(1)).PathPos;
        EXPECT_EQ(t.pos(), b + Vec3::Forward() * t.move->ExtraDist);
        EXPECT_GT(t.move->ExtraDist, 0.0f);
        EXPECT_LE(t.move->ExtraDist, speed);
        EXPECT_EQ(t.move->HLScr->TargetYRot, 0.0f);
        t.StepToNextNode();
        EXPECT_EQ(t.world.random().NextU32(), before.NextU32());
    }
}

TEST(EnemyMovement, TurnsBackAtADeadEnd) {
    HandMadeMaze maze = BentCorridor();
    EnemyOnMaze t(maze.graph);
    t.move->ForceMoveToMN(maze.id(2));
    t.Step();
    t.move->MovementMode = 1;
    t.targets->T = {maze.id(0), maze.id(0), maze.id(0), maze.id(0), maze.id(0)};
    // From C the first linked side in side order is 2, towards the dead end D.
    ASSERT_EQ(t.move->EMN, maze.id(3));
    t.StepToNextNode();
    EXPECT_EQ(t.move->SMN, maze.id(3));
    EXPECT_EQ(t.move->EMN, maze.id(2));
    EXPECT_EQ(t.move->CurrDir, 3);
    EXPECT_EQ(t.move->HLScr->TargetYRot, 180.0f);
    // It goes on along the maze, back to A and D again and again.
    std::set<std::int64_t> reached;
    for (int k = 0; k < 12; ++k) {
        t.StepToNextNode();
        reached.insert(t.move->SMN);
        EXPECT_NE(t.move->EMN, t.move->SMN);
    }
    EXPECT_EQ(reached.size(), 4u);
}

// A crossing J(11,11) with four arms: W(10,11), E(12,11), N(11,12), S(11,10).
struct Crossing {
    HandMadeMaze maze{{{11, 11}, {10, 11}, {12, 11}, {11, 12}, {11, 10}}, {{0, 1}, {0, 2}, {0, 3}, {0, 4}}};
    std::int64_t J() const { return maze.id(0); }
    std::int64_t W() const { return maze.id(1); }
    std::int64_t E() const { return maze.id(2); }
    std::int64_t N() const { return maze.id(3); }
    std::int64_t S() const { return maze.id(4); }
};

// Sends the enemy from W across J once; the node it heads for after J.
std::int64_t CrossFromWest(EnemyOnMaze& t, const Crossing& c, int mode) {
    t.move->ForceMoveToMN(c.W());
    t.move->CurrDir = -1;
    t.move->MovementMode = mode;
    t.StepToNextNode();
    EXPECT_EQ(t.move->SMN, c.J());
    EXPECT_EQ(t.move->FromMNNoForClosestDirCrawl, c.W());
    return t.move->EMN;
}

TEST(EnemyMovement, AtAJunctionHeadsForItsGoalAndNeverTurnsBack) {
    Crossing c;
    EnemyOnMaze t(c.maze.graph);
    t.move->ForceMoveToMN(c.W());
    t.Step();
    struct Case {
        const char* what;
        int mode;
        std::int64_t goal;
        std::int64_t expected;
    };
    const Case cases[] = {
        {"scatter to a corner north", 2, c.N(), c.N()},
        {"scatter to a corner south", 2, c.S(), c.S()},
        {"pursuit of a node north", 1, c.N(), c.N()},
        // No answer: the first linked side in side order that is not the way back (side 0, east).
        {"goal is the node reached", 2, c.J(), c.E()},
        {"goal is the node left", 2, c.W(), c.E()},
        {"no goal", 2, -1, c.E()},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        t.move->CorenerMNNo = k.goal;
        t.targets->T = {k.goal, k.goal, k.goal, k.goal, k.goal};
        EXPECT_EQ(CrossFromWest(t, c, k.mode), k.expected);
    }
}

TEST(EnemyMovement, InPursuitThreeJunctionsInTenHeadForTheNodeTheGhostLeaves) {
    Crossing c;
    EnemyOnMaze t(c.maze.graph);
    t.move->ForceMoveToMN(c.W());
    t.Step();
    t.move->TargetMNNo = 2;
    t.targets->T = {c.E(), c.E(), c.N(), c.E(), c.S()};
    std::map<std::int64_t, int> heads;
    constexpr int Trials = 600;
    for (int k = 0; k < Trials; ++k) {
        heads[CrossFromWest(t, c, 1)] += 1;
    }
    EXPECT_EQ(heads[c.N()] + heads[c.S()], Trials);
    EXPECT_NEAR(static_cast<double>(heads[c.S()]) / Trials, 0.3, 0.06);
}

// Walks an enemy over a generated level: every node it passes, with the node it came from.
struct Walk {
    std::vector<std::int64_t> nodes;
    bool reached = false;
};
Walk WalkUntil(EnemyOnMaze& t, std::int64_t goal, int limit) {
    Walk w;
    w.nodes.push_back(t.move->SMN);
    Vec3 last = t.pos();
    for (int k = 0; k < limit && !w.reached; ++k) {
        const std::int64_t from = t.move->SMN;
        t.Step();
        if (t.move->SMN == from) {
            // Between nodes every step covers the speed along the link.
            EXPECT_NEAR(Vec3::Distance(last, t.pos()), t.move->Speed, 1e-4f);
        } else {
            w.nodes.push_back(t.move->SMN);
            w.reached = t.move->SMN == goal;
        }
        last = t.pos();
    }
    return w;
}

// No turning back on a link: a node is never followed by the node before it, unless it is a dead end.
void ExpectNoReversal(const MNodeColl& g, const std::vector<std::int64_t>& nodes) {
    for (std::size_t k = 2; k < nodes.size(); ++k) {
        if (nodes[k] == nodes[k - 2]) {
            EXPECT_EQ(g.Node(nodes[k - 1]).CountTheXZConn(), 1) << "reversal at node " << nodes[k - 1];
        }
    }
}

TEST(EnemyMovement, OnAGeneratedMazeScattersToItsCornerAndPursuesTheGhostsTarget) {
    for (const int level : {1, 15, 60}) {
        SCOPED_TRACE(level);
        EnemyOnMaze t(level);
        const MNodeColl& g = t.graph();
        t.move->ForceMoveToFirstMn();
        EXPECT_EQ(t.pos(), g.Node(g.CornerMns[1]).PathPos);
        EXPECT_EQ(t.move->Speed, 0.075f);
        t.Step();
        // Scatter to the far corner, then pursue the ghost's start node at the late speed.
        t.move->CorenerMNNo = g.CornerMns[3];
        const Walk scatter = WalkUntil(t, g.CornerMns[3], 20000);
        EXPECT_TRUE(scatter.reached);
        ExpectNoReversal(g, scatter.nodes);

        t.move->MovementMode = 1;
        t.move->Speed = 0.1f;
        const std::int64_t ghost = g.ItemVal[0];
        t.targets->T = {ghost, ghost, ghost, ghost, ghost};
        const Walk pursuit = WalkUntil(t, ghost, 20000);
        EXPECT_TRUE(pursuit.reached);
        ExpectNoReversal(g, pursuit.nodes);
    }
}

} // namespace
} // namespace tw
