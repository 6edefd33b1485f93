// The long building of two to four parts: how many parts it gets, the footprint they join into,
// its placement on the entry pose and the roof block built over it.

#include "ballcourse/pieces/BuildingVertManipulator.h"
#include "PieceFixture.h"

#include <map>

namespace tw::test {
namespace {

using BuildingParts = PieceFixture;

PosDirRot Entry(Vec3 position, Vec3 heading) {
    PosDirRot pose;
    pose.Position = position;
    pose.Direction = heading;
    return pose;
}

TEST_F(BuildingParts, EachPartKindHasItsPointCounts) {
    const BuildingVertManipulator m;
    const std::map<int, std::array<std::int32_t, 2>> expected{{-2, {2, 5}}, {-1, {2, 4}}, {0, {2, 4}},
                                                              {1, {2, 6}},  {2, {0, 0}},  {-3, {0, 0}}};
    for (const auto& [exitType, counts] : expected) {
        EXPECT_EQ(m.NoOfVertsMainBldg(108, exitType), counts) << exitType;
    }
}

TEST_F(BuildingParts, TwoPartsJoinIntoOneClockwiseFootprint) {
    for (const int exitType : {0, 1}) {
        BuildingVertManipulator m;
        m.NoOfObsInHere = 2;
        m.MainExitType = exitType;
        const std::vector<Vec3> footprint = m.AssembleFootprint();
        ASSERT_EQ(footprint.size(), exitType == 0 ? 13u : 15u);
        // The near sides of parts 0 and 1, then back along the far sides of parts 1 and 0; the
        // second part starts where the first one's near side ends.
        EXPECT_EQ(footprint[0], Vec3(-0.14f, 0, 0));
        EXPECT_EQ(footprint[1], Vec3(1.429f, 0, 0));
        EXPECT_TRUE(Near(footprint[2], {1.469f, 0, -0.04f}, 1e-5f)) << Str(footprint[2]);
        EXPECT_TRUE(Near(footprint[3], {3.108f, 0, 0}, 1e-5f));
        EXPECT_EQ(footprint.back(), Vec3(-0.14f, 0, -1.25f));
        // Clockwise seen from above: the area by the shoelace sum over x and z is negative in
        // these axes.
        double area = 0.0;
        for (std::size_t i = 0; i < footprint.size(); ++i) {
            const Vec3 a = footprint[i];
            const Vec3 b = footprint[(i + 1) % footprint.size()];
            area += static_cast<double>(a.x) * b.z - static_cast<double>(b.x) * a.z;
        }
        EXPECT_LT(area, 0.0);
        ASSERT_TRUE(m.OutPDR[0]);
        EXPECT_EQ(m.OutPDR[0]->Position,
                  exitType == 0 ? Vec3(1.679f, 0, -0.8342f) : Vec3(1.529f, 0, -1.8055f))
            << "the exit pose stays in the last part's frame";
    }
    BuildingVertManipulator m;
    m.NoOfObsInHere = 3;
    EXPECT_FALSE(m.MainBuilding108V3(2, 5).V3s) << "an unknown exit variant has no outline";
}

TEST_F(BuildingParts, ThePartCountIsTwoThreeOrFourAtOneThirdTwoNinthsAndFourNinths) {
    std::map<int, int> counts;
    constexpr int Draws = 900;
    BuildingVertManipulator m;
    for (int i = 0; i < Draws; ++i) {
        m.ChooseParts();
        ++counts[m.NoOfObsInHere];
        EXPECT_TRUE(m.MainExitType == 0 || m.MainExitType == 1);
    }
    EXPECT_EQ(counts.size(), 3u);
    EXPECT_NEAR(counts[2] / double(Draws), 1.0 / 3.0, 0.05);
    EXPECT_NEAR(counts[3] / double(Draws), 2.0 / 9.0, 0.05);
    EXPECT_NEAR(counts[4] / double(Draws), 4.0 / 9.0, 0.05);
}

TEST_F(BuildingParts, TheFootprintTurnsOntoTheEntryHeading) {
    struct Case {
        Vec3 heading;
        int inType;
        Vec3 xGoesTo; // where the part frame's (1, 0, 0) lands, before the move to the entry
    };
    const Case cases[] = {
        {{1, 0, 0}, 2, {1, 0, 0}},
        {{1, 0, 0}, 1, {0, 0, 1}},
        {{-1, 0, 0}, 2, {-1, 0, 0}},
        {{0, 0, 1}, 2, {0, 0, 1}},
    };
    const BuildingVertManipulator m;
    const Vec3 at{5, 2, 7};
    for (const Case& c : cases) {
        std::vector<Vec3> points{{0, 0, 0}, {1, 0, 0}};
        m.PlaceFootprint(points, Entry(at, c.heading), c.inType);
        EXPECT_TRUE(Near(points[0], at, 1e-5f)) << Str(c.heading) << " " << c.inType;
        EXPECT_TRUE(Near(points[1] - at, c.xGoesTo, 1e-5f))
            << Str(c.heading) << " " << c.inType << " gave " << Str(points[1] - at);
    }
    std::vector<Vec3> shifted{{0, 0, 0}};
    m.PlaceFootprint(shifted, Entry(at, {1, 0, 0}), 0);
    EXPECT_TRUE(Near(shifted[0], at + Vec3(0.14f, 0, 0.7f), 1e-5f));
}

TEST_F(BuildingParts, TheBuildingIsARoofBlockFromTheEntryUpTo85AboveIt) {
    BuildingVertManipulator m;
    const Vec3 at{20, 1, 3};
    m.ABuildingWasChosenTobeCreatedNext(108, Entry(at, {0, 0, 1}), 2);
    ASSERT_GE(m.NoOfObsInHere, 2);
    auto block = world.Find("CutMesh");
    ASSERT_TRUE(block);
    const Bounds b = MeshOf(*block).bounds();
    EXPECT_NEAR(b.Max().y, at.y + 8.5f, 1e-4f);
    EXPECT_NEAR(b.Min().y, at.y, 1e-4f);
    EXPECT_EQ(world.AllObjects().size(), 1u) << "a roof block alone, no walls without connections";
}

} // namespace
} // namespace tw::test
