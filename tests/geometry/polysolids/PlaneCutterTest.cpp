/*
 * Cuts small flat loops in the plane z = 0 with each cutter variant and checks the loops that come
 * out. Vertices go in through AddEdgelinesViaV3Arr, then either CutAndDeleteByPlane does the whole
 * cut, or AddCut lays a single chord and DefineEdgeGroups has to be called afterwards to trace the
 * loops. Results are read from EdgeV3Groups and the parallel flags in EdgeGroupCreateMesh, mostly
 * as signed areas, so winding is tested along with shape. A CapCollector, where used, is attached
 * before the cut and receives the cut segments; its own chaining into loops is tested last,
 * without a cutter.
 */
#include "geometry/polysolids/PlaneCutter.h"

#include "MeshMeasures.h"

#include <gtest/gtest.h>

#include <vector>

namespace tw {
namespace {

// Counter-clockwise seen from +z, matching Up, so its signed area is +1. Reversing the order would
// turn the sign of every area expected from it.
const std::vector<Vec3> UnitSquare{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
const Vec3 Up{0, 0, 1};

// Shoelace area of a traced loop in the x-y plane.
template <class C> double LoopArea(const C& cutter, std::size_t g) {
    const std::vector<Vec3>& loop = cutter.EdgeV3Groups[g];
    double a = 0.0;
    for (std::size_t i = 0; i < loop.size(); ++i) {
        const Vec3 p = loop[i];
        // The modulo joins the last vertex back to the first; an empty loop never gets here.
        const Vec3 q = loop[(i + 1) % loop.size()];
        // For the unit square the four terms are 0, 1, 1 and 0, which halve to +1; a clockwise
        // loop gives a negative area.
        a += double(p.x) * q.y - double(q.x) * p.y;
    }
    return 0.5 * a;
}

// Adds signed areas, so a kept loop wound the wrong way lowers the sum instead of passing
// unnoticed. The flags must cover every traced loop, as they are read by loop index.
template <class C> double KeptArea(const C& cutter) {
    double sum = 0.0;
    for (std::size_t g = 0; g < cutter.EdgeV3Groups.size(); ++g) {
        if (cutter.EdgeGroupCreateMesh[g]) {
            sum += LoopArea(cutter, g);
        }
    }
    return sum;
}

// Compares from vertex 0 on, so the same ring with another start vertex fails. The size check must
// come first: it leaves this helper before an index can run past the shorter list, though the
// calling test carries on.
void ExpectLoop(const std::vector<Vec3>& loop, const std::vector<Vec3>& expected) {
    ASSERT_EQ(loop.size(), expected.size());
    for (std::size_t i = 0; i < loop.size(); ++i) {
        EXPECT_NEAR(Vec3::Distance(loop[i], expected[i]), 0.0f, 1e-6f) << "vertex " << i;
    }
}

TEST(PlaneCutter, SquareCutInHalfKeepsTheHalfBehindAndHandsOverOneCapSegment) {
    MEdgeCollInPlane cutter(100, Up);
    CapCollector cap(10);
    cap.NormalV3 = {1, 0, 0};
    // Only the address is handed over, so the collector must stay alive until the cut is done.
    cutter.CuttingPlaneMEdgeTemp = &cap;
    cutter.AddEdgelinesViaV3Arr(UnitSquare);
    cutter.CutAndDeleteByPlane(PosDir({0.5f, 0, 0}, {1, 0, 0}), true);

    ASSERT_EQ(cutter.EdgeV3Groups.size(), 2u);
    // Both loops walk the chord at x = 0.5 in opposite directions, which keeps both
    // counter-clockwise. The flags below follow the same order: loop 0 lies behind the plane and
    // is kept.
    ExpectLoop(cutter.EdgeV3Groups[0], {{0, 0, 0}, {0.5f, 0, 0}, {0.5f, 1, 0}, {0, 1, 0}});
    ExpectLoop(cutter.EdgeV3Groups[1], {{0.5f, 1, 0}, {0.5f, 0, 0}, {1, 0, 0}, {1, 1, 0}});
    EXPECT_EQ(cutter.EdgeGroupCreateMesh, (std::vector<bool>{true, false}));
    ASSERT_EQ(cap.NoOfLines, 1);
    // The cap segment runs from y = 0 to y = 1, the same way as in the kept loop.
    EXPECT_NEAR(Vec3::Distance(cap.SPts[0], {0.5f, 0, 0}), 0.0f, 1e-6f);
    EXPECT_NEAR(Vec3::Distance(cap.EPts[0], {0.5f, 1, 0}), 0.0f, 1e-6f);

    const std::optional<Mesh> kept = cutter.GetMeshAfterCut(false, 1.0f);
    ASSERT_TRUE(kept.has_value());
    // Only triangles facing +z count here, so 0.5 also proves that the kept half was not turned
    // over.
    EXPECT_NEAR(test::ProjectedArea(*kept, Up), 0.5, 1e-5);
}

// The line x = 2 crosses the arms at y from 0 to 1 and from 2 to 3. A chord over the gap between
// them would lie outside the shape, so exactly three loops are expected: the spine part and two
// arm tips.
TEST(PlaneCutter, CShapeGetsChordsOnlyAcrossItsArmsFromAnyStartVertex) {
    std::vector<Vec3> c{{0, 0, 0}, {3, 0, 0}, {3, 1, 0}, {1, 1, 0},
                        {1, 2, 0}, {3, 2, 0}, {3, 3, 0}, {0, 3, 0}};
    for (std::size_t start = 0; start < c.size(); ++start) {
        // Rotates the vertex list without changing the shape; start 3, for example, begins at (1,
        // 1) and ends at (3, 1). Tracing must not depend on which vertex comes first.
        std::vector<Vec3> loop(c.begin() + static_cast<std::ptrdiff_t>(start), c.end());
        loop.insert(loop.end(), c.begin(), c.begin() + static_cast<std::ptrdiff_t>(start));
        M3EdgeCollInPlane cutter(100, Up);
        cutter.AddEdgelinesViaV3Arr(loop);
        cutter.CutAndDeleteByPlane(PosDir({2, 0, 0}, {1, 0, 0}), true);
        EXPECT_EQ(cutter.EdgeV3Groups.size(), 3u) << "start " << start;
        // The C has area 7; the part with x below 2 keeps 3 + 1 + 1.
        EXPECT_NEAR(KeptArea(cutter), 5.0, 1e-5) << "start " << start;
    }
}

TEST(PlaneCutter, PlaneAlongAnEdgeAddsNoSecondLinkAndMeshesTheFaceOnce) {
    MEdgeCollInPlane cutter(100, Up);
    CapCollector cap(10);
    cap.NormalV3 = {0, -1, 0};
    cutter.CuttingPlaneMEdgeTemp = &cap;
    cutter.AddEdgelinesViaV3Arr(UnitSquare);
    const std::int64_t linksBefore = cutter.LinkList.NoOfItems;
    // The normal points to -y and the square has y of 0 or more, so the whole face lies behind the
    // plane and is kept, with its bottom edge in the plane.
    cutter.CutAndDeleteByPlane(PosDir({0, 0, 0}, {0, -1, 0}), true);

    EXPECT_EQ(cutter.LinkList.NoOfItems, linksBefore + 1); // only the reverse of the edge
    EXPECT_EQ(cap.NoOfLines, 1);                           // the cap still gets its segment
    const std::optional<Mesh> kept = cutter.GetMeshAfterCut(false, 1.0f);
    ASSERT_TRUE(kept.has_value());
    // Area counts triangles facing either way, so a second mesh on the reversed edge side would
    // show up as extra area.
    EXPECT_NEAR(test::Area(*kept), 1.0, 1e-5);
}

TEST(PlaneCutter, PointJustOffACornerSplitsOnlyTheNearerLinkAndTracesClose) {
    // Points 0.0001 to 0.001 from the corner (1, 0): within the split band of both links meeting
    // there. Also far out, where one float step is 4e-6.
    for (Vec3 at : {Vec3(), Vec3(40, 0, 0)}) {
        // The first offset is nearer the right edge (0.0002 against 0.0004), the other two are
        // nearer the bottom edge, so each of the two links gets its turn to be split.
        for (Vec3 off :
             {Vec3(-0.0002f, 0.0004f, 0), Vec3(-0.0001f, 0.00005f, 0), Vec3(-0.0009f, 0.0003f, 0)}) {
            std::vector<Vec3> square = UnitSquare;
            for (Vec3& p : square) {
                p += at;
            }
            const Vec3 nearCorner = at + Vec3(1, 0, 0) + off;
            M3EdgeCollInPlane cutter(100, Up);
            cutter.AddEdgelinesViaV3Arr(square);
            const std::int64_t links = cutter.LinkList.NoOfItems;
            cutter.CreateNewNodeWithBreakLink(nearCorner, 1e-4f);
            // Splitting one link replaces it by two, a gain of one; splitting both links at the
            // corner would gain two.
            EXPECT_EQ(cutter.LinkList.NoOfItems, links + 1) << at.x << " " << off.x;
            cutter.AddCut(nearCorner, at + Vec3(0, 1, 0));
            cutter.DefineEdgeGroups();
            EXPECT_EQ(cutter.EdgeV3Groups.size(), 2u) << at.x << " " << off.x;
            // No plane has chosen between the loops here, so all are flagged and KeptArea gives
            // the whole square.
            cutter.EdgeGroupCreateMesh.assign(cutter.EdgeV3Groups.size(), true);
            // A node 0.0003 off a unit edge changes the area by 0.5 * 1 * 0.0003 = 0.00015, well
            // within the tolerance.
            EXPECT_NEAR(KeptArea(cutter), 1.0, 1e-3) << at.x << " " << off.x;
        }
    }
}

TEST(PlaneCutter, EdgeCasesOfTheCut) {
    struct Case {
        const char* name;
        PosDir plane;
        std::size_t loops;
        double kept;
    };
    // Loops counts every traced loop, kept only the flagged area: a square wholly in front still
    // yields one loop but keeps 0. The diagonal plane has x > y in front, so the triangle with x <
    // y remains.
    const Case cases[] = {
        {"touching one vertex only", PosDir({1, 1, 0}, {1, 1, 0}), 1, 1.0},
        {"diagonal through two vertices", PosDir({0, 0, 0}, {1, -1, 0}), 2, 0.5},
        {"whole square in front", PosDir({-1, 0, 0}, {1, 0, 0}), 1, 0.0},
        {"whole square behind", PosDir({2, 0, 0}, {1, 0, 0}), 1, 1.0},
    };
    for (const Case& c : cases) {
        MEdgeCollInPlan2e cutter(100, Up);
        cutter.AddEdgelinesViaV3Arr(UnitSquare);
        cutter.CutAndDeleteByPlane(c.plane, true);
        EXPECT_EQ(cutter.EdgeV3Groups.size(), c.loops) << c.name;
        EXPECT_NEAR(KeptArea(cutter), c.kept, 1e-5) << c.name;
    }
}

TEST(PlaneCutter, ChordTouchingNoLinkAddsNoLoop) {
    MEdgeCollInPlane cutter(100, Up);
    cutter.AddEdgelinesViaV3Arr(UnitSquare);
    // Both ends lie inside the square, away from its links, so the chord cannot divide anything
    // and the outline must come back unchanged, from its first vertex.
    cutter.AddCut({0.25f, 0.5f, 0}, {0.75f, 0.5f, 0});
    cutter.DefineEdgeGroups();
    ASSERT_EQ(cutter.EdgeV3Groups.size(), 1u);
    ExpectLoop(cutter.EdgeV3Groups[0], UnitSquare);
}

TEST(PlaneCutter, ThirdVariantReusesARepeatedSegment) {
    M3EdgeCollInPlane third(100, Up);
    EXPECT_EQ(third.AddEdgeLine({0, 0, 0}, {1, 0, 0}), third.AddEdgeLine({0, 0, 0}, {1, 0, 0}));
    MEdgeCollInPlane first(100, Up);
    // The first variant makes a new link for every call, even between the same two points.
    EXPECT_NE(first.AddEdgeLine({0, 0, 0}, {1, 0, 0}), first.AddEdgeLine({0, 0, 0}, {1, 0, 0}));
    // A nearby start reuses the node and moves it.
    const std::int64_t link = first.AddEdgeLine({5e-5f, 0, 0}, {0, 1, 0});
    EXPECT_FLOAT_EQ(first.node(first.link(link).SNode).pt.x, 5e-5f);
}

// A point just inside an edge sees that edge under nearly a half turn, and its cosine can round
// past -1; that half turn must still count, in every variant and at every size of loop.
template <class C> void ExpectInsideJustOffTheEdges() {
    for (float side : {1.0f, 2.0f, 10.0f}) {
        // The loop is passed in as an argument, so the test needs no links in the cutter and works
        // on a const one.
        const C cutter(100, Up);
        const std::vector<Vec3> loop = {{0, 0, 0}, {side, 0, 0}, {side, side, 0}, {0, side, 0}};
        for (int i = 10; i <= 90; ++i) {
            for (float h : {2e-5f, 1e-4f, 4e-4f}) {
                // At side 1, x = 0.5 and h = 2e-5 the bottom edge is seen under a half turn less
                // about 8e-5. The cosine then differs from -1 by about 3e-9, less than a float can
                // show there.
                const Vec3 p{side * static_cast<float>(i) / 100.0f, h, 0};
                EXPECT_TRUE(cutter.PtIsInsideOrOnLoop(loop, p)) << side << ": " << p.x << " " << p.y;
            }
        }
    }
}

// Just outside an edge: a loop starting with three vertices in line still takes its normal from
// a real corner (a zero normal signs every angle alike, and the unsigned angles add up to nearly
// a full turn), and a sum just above the floor, from one tiny edge normal, is winding number 0.
template <class C> void ExpectOutsideJustOffTheEdges() {
    const C cutter(100, Up);
    const std::vector<Vec3> straightStart = {{0, 0, 0}, {0.5f, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    EXPECT_FALSE(cutter.PtIsInsideOrOnLoop(straightStart, {0.5f, -0.001f, 0}));
    EXPECT_FALSE(cutter.PtIsInsideOrOnLoop(straightStart, {0.25f, 1.001f, 0}));
    EXPECT_TRUE(cutter.PtIsInsideOrOnLoop(straightStart, {0.5f, 0.001f, 0}));
    const std::vector<Vec3> small = {{0, 0, 0}, {0.1f, 0, 0}, {0.1f, 0.1f, 0}, {0, 0.1f, 0}};
    // The point is 0.02 to the right of the square and just under the line of its bottom edge. It
    // sees that edge almost end on: the cross product to the two ends is only 0.1 * 4.8e-5 =
    // 4.8e-6.
    EXPECT_FALSE(cutter.PtIsInsideOrOnLoop(small, {0.12f, -4.8e-5f, 0}));
}

TEST(PlaneCutter, PointsJustOffAnEdgeAreOnTheirSide) {
    ExpectInsideJustOffTheEdges<MEdgeCollInPlane>();
    ExpectInsideJustOffTheEdges<MEdgeCollInPlan2e>();
    ExpectInsideJustOffTheEdges<M3EdgeCollInPlane>();
    ExpectOutsideJustOffTheEdges<MEdgeCollInPlane>();
    ExpectOutsideJustOffTheEdges<MEdgeCollInPlan2e>();
    ExpectOutsideJustOffTheEdges<M3EdgeCollInPlane>();
}

TEST(CapCollector, ChainsEveryClosedLoopAndSkipsOpenOnes) {
    CapCollector cap(2);
    // A square stored out of order, a lone segment, and a second triangle.
    cap.AddLine({1, 0, 0}, {1, 1, 0});
    cap.AddLine({0, 0, 0}, {1, 0, 0});
    cap.AddLine({5, 5, 0}, {6, 5, 0});
    cap.AddLine({1, 1, 0}, {0, 1, 0});
    cap.AddLine({0, 1, 0}, {0, 0, 0});
    cap.AddLine({3, 0, 0}, {4, 0, 0});
    cap.AddLine({4, 0, 0}, {3, 1, 0});
    cap.AddLine({3, 1, 0}, {3, 0, 0});
    // Eight lines do not fit the 2 asked for. The array length is the capacity after growth; the
    // number of stored lines is in NoOfLines.
    EXPECT_EQ(cap.SPts.size(), 12u);
    // The chain starts with the first stored line and follows each end point to the line starting
    // there, whatever the storage order. Each vertex is listed once, without repeating the first
    // at the end.
    ExpectLoop(cap.GetEdge(), {{1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 0}});
    const std::vector<std::vector<Vec3>> chains = cap.GetEdges();
    // The square is found again after GetEdge, so reading a loop does not use up its lines. The
    // lone segment at (5, 5) takes no place in the list.
    ASSERT_EQ(chains.size(), 2u);
    ExpectLoop(chains[1], {{3, 0, 0}, {4, 0, 0}, {3, 1, 0}});

    CapCollector lone(10);
    lone.AddLine({0, 0, 0}, {1, 0, 0});
    EXPECT_TRUE(lone.GetEdge().empty());
}

} // namespace
} // namespace tw
