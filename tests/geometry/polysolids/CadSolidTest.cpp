/*
 * Builds slabs by projecting a plan outline down onto a top and a bottom profile, then checks them
 * through areas, signed volumes and vertex counts instead of exact vertex lists. Builder turns a
 * plan and up to two profiles into an E3DOCad, CreateTopMesh makes the mesh, and the surface
 * queries and edge stitching then work on the same builder object. The tests call CreateTopMesh
 * before they query or stitch. Many cases are repeated far from the origin, where float
 * coordinates are coarser.
 */
#include "geometry/polysolids/CadSolid.h"

#include "MeshMeasures.h"

#include <gtest/gtest.h>

#include <numbers>
#include <vector>

namespace tw {
namespace {

constexpr Vec3 Up{0, 1, 0};

// Takes the points by value, so shared constants such as BoxPlan stay as they are.
std::vector<Vec3> Moved(std::vector<Vec3> pts, Vec3 by) {
    for (Vec3& p : pts) {
        p += by;
    }
    return pts;
}

// A builder over a one-loop plan (normal up), projecting straight down.
E3DOCad Builder(const std::vector<Vec3>& plan, std::optional<std::vector<Vec3>> top,
                std::optional<std::vector<Vec3>> bottom) {
    E3DOCad cad;
    // The plan has a single loop, which starts at its first point.
    const int start = 0;
    cad.SetPlanV3s(plan, 1, std::span<const int>(&start, 1), {0, 0});
    cad.PlanOffsetDir = {0, -1, 0};
    // A profile that is not given stays unset in the builder, which differs from an empty one: the
    // tests below use this to get one-sided and plain pieces.
    if (bottom) {
        cad.BotSection = E3DOCad::LinesDirForPlane{*bottom, {}};
    }
    if (top) {
        cad.TopSection = E3DOCad::LinesDirForPlane{*top, {}};
    }
    return cad;
}

// A closed surface has the same signed volume about any point.
void ExpectClosedVolume(const Mesh& mesh, Vec3 near, double volume, const char* what) {
    // The tolerance is a share of the volume, so the expected volume must be positive; a mesh
    // facing inwards gives a negative value and fails. If a face were missing, the sum would
    // depend on the reference point. The shift has no zero component, so a gap facing along one
    // axis changes the second result.
    EXPECT_NEAR(test::SignedVolume(mesh, near), volume, 1e-3 * volume) << what;
    EXPECT_NEAR(test::SignedVolume(mesh, near + Vec3(3, 7, -5)), volume, 1e-3 * volume) << what << " (open?)";
}

// A rectangle 2 long in x and 1 wide in z. The order of the corners makes its normal point up: (0,
// 0, 1) x (2, 0, 0) = (0, 2, 0).
const std::vector<Vec3> BoxPlan{{0, 0, 0}, {0, 0, 1}, {2, 0, 1}, {2, 0, 0}};

TEST(CadSolid, BoxSlabIsClosedAndOutwardAlsoFarOut) {
    for (Vec3 at : {Vec3(0, 0, 0), Vec3(40, 0, 0)}) {
        // Both profiles run from x = -1 to 3, past the plan's 0 to 2, so the plan alone limits the
        // slab. Its volume is 2 * 1 for the plan times the height from -3 to -1, which is 4.
        E3DOCad cad = Builder(Moved(BoxPlan, at), Moved({{-1, -1, 0.5f}, {3, -1, 0.5f}}, at),
                              Moved({{-1, -3, 0.5f}, {3, -3, 0.5f}}, at));
        const Mesh slab = cad.CreateTopMesh({0.4f, 0.1f}, 0.01f);
        // The six faces keep their own 4 vertices each, so no vertex is shared across an edge of
        // the box.
        EXPECT_EQ(slab.vertexCount(), 24u);
        EXPECT_EQ(test::TriangleCount(slab), 12u);
        ExpectClosedVolume(slab, at, 4.0, "box");
        EXPECT_NEAR(test::ProjectedArea(slab, Up), 2.0, 1e-5);
        EXPECT_FALSE(test::HasVertexAtOrigin(slab));
        EXPECT_FLOAT_EQ(cad.SideUV.x, 0.4f);

        // Obstacle poses on its flat top at height -1.
        const PosDirRot line = cad.ProjPlanToSectForLine(at + Vec3(1, 5, 0.5f), at + Vec3(2, 5, 0.5f), true);
        // The first point sets the position and drops from height 5 to the top at -1. Direction is
        // the surface normal there, and Up runs from the first point towards the second.
        EXPECT_NEAR(Vec3::Distance(line.Position, at + Vec3(1, -1, 0.5f)), 0.0f, 1e-5f);
        EXPECT_NEAR(Vec3::Distance(line.Direction, Up), 0.0f, 1e-6f);
        EXPECT_NEAR(Vec3::Distance(line.Up, {1, 0, 0}), 0.0f, 1e-6f);
        EXPECT_FLOAT_EQ(line.RotationAngle, 0.0f);

        const PosDirRot flapper =
            cad.ProjPlanToSectForFlapper(at + Vec3(1, 5, 0.5f), at + Vec3(1, 5, 1.5f), false);
        // With false as the last argument the position keeps the height 5 it was given. The angle
        // follows the second point: towards +z it is 3/2 pi, and towards -z, in the next call, it
        // is pi/2, a half turn away.
        EXPECT_NEAR(Vec3::Distance(flapper.Position, at + Vec3(1, 5, 0.5f)), 0.0f, 1e-5f);
        EXPECT_NEAR(Vec3::Distance(flapper.Direction, Up), 0.0f, 1e-6f);
        EXPECT_NEAR(flapper.RotationAngle, 1.5f * std::numbers::pi_v<float>, 1e-5f);
        EXPECT_NEAR(
            cad.ProjPlanToSectForFlapper(at + Vec3(1, 5, 0.5f), at + Vec3(1, 5, -0.5f), true).RotationAngle,
            0.5f * std::numbers::pi_v<float>, 1e-5f);

        // The pipe entry points out of the piece across the edge, also from just off the outline.
        for (float off : {0.0f, 5e-5f}) {
            const PosDirRot pipe = cad.GetPDRForPipeOPH(at + Vec3(off, 0, 0.5f));
            // The tolerance of 1e-5 is smaller than the offset of 5e-5, so the position has to
            // keep the offset and may not snap to the outline. Only the height changes, from 0 to
            // -1.
            EXPECT_NEAR(Vec3::Distance(pipe.Position, at + Vec3(off, -1, 0.5f)), 0.0f, 1e-5f) << off;
            EXPECT_NEAR(Vec3::Distance(pipe.Direction, {-1, 0, 0}), 0.0f, 1e-5f) << off;
            EXPECT_NEAR(Vec3::Distance(pipe.Up, Up), 0.0f, 1e-5f) << off;
        }
    }
}

TEST(CadSolid, SurfaceQueriesUseTheSectionAskedFor) {
    E3DOCad bottomOnly = Builder(BoxPlan, std::nullopt, std::vector<Vec3>{{-1, -3, 0.5f}, {3, -3, 0.5f}});
    const Mesh bottom = bottomOnly.CreateTopMesh({0, 0}, 0.01f);
    // With only a bottom profile the mesh has its full 2 * 1 area facing down and nothing facing
    // up.
    EXPECT_NEAR(test::ProjectedArea(bottom, {0, -1, 0}), 2.0, 1e-5);
    EXPECT_NEAR(test::ProjectedArea(bottom, Up), 0.0, 1e-9);
    Vec3 n;
    EXPECT_NEAR(bottomOnly.ProjPlanToSect({1, 5, 0.5f}, n, false).y, -3.0f, 1e-5f);

    E3DOCad topOnly = Builder(BoxPlan, std::vector<Vec3>{{-1, -1, 0.5f}, {3, -1, 0.5f}}, std::nullopt);
    topOnly.CreateTopMesh({0, 0}, 0.01f);
    EXPECT_NEAR(topOnly.ProjPlanToSect({1, 5, 0.5f}, n, false).y, 0.0f, 1e-5f); // the plan plane
    // x = 9 lies beyond both the plan, which ends at 2, and the profile, which ends at 3. The
    // query then returns the zero vector.
    EXPECT_NEAR(Vec3::Distance(topOnly.ProjPlanToSect({9, 5, 0.5f}, n, true), {}), 0.0f, 1e-6f);
}

// A straight profile along x with one joint at x = 1 turning by the given angle.
std::vector<Vec3> JointProfile(float y, float degrees) {
    // The angle is the one between the two segments, so 180 is straight and 170 bends down by 10
    // degrees. Even at 150 the second segment reaches 2 * cos(30) = 1.73 past the joint, to x =
    // 2.73, and still covers the plan up to x = 2.
    const float turn = (180.0f - degrees) * std::numbers::pi_v<float> / 180.0f;
    const Vec3 joint{1, y, 0.5f};
    return {joint - Vec3(2, 0, 0), joint, joint + Vec3(2 * std::cos(turn), -2 * std::sin(turn), 0)};
}

TEST(CadSolid, OpenJointsShareVerticesAndSharpOnesDoNot) {
    for (Vec3 at : {Vec3(), Vec3(40, 3, -11)}) {
        // Joints of 180, 170 and 160 degrees share their edge and give 4 + 4 - 2 = 6 vertices,
        // while 150 gives 8. The bound of 157.5 in the check only has to fall between 160 and 150.
        // The projected area stays 2 either way, so the joint may neither open a gap nor overlap.
        for (float degrees : {180.0f, 170.0f, 160.0f, 150.0f}) {
            E3DOCad cad = Builder(Moved(BoxPlan, at), Moved(JointProfile(-1, degrees), at), std::nullopt);
            const Mesh top = cad.CreateTopMesh({0, 0}, 0.01f);
            // Two quads: 8 vertices when apart, 6 when they share their common edge.
            EXPECT_EQ(top.vertexCount(), degrees > 157.5f ? 6u : 8u) << degrees << " at x " << at.x;
            EXPECT_NEAR(test::ProjectedArea(top, Up), 2.0, 1e-4) << degrees << " at x " << at.x;
        }
    }
}

TEST(CadSolid, SlopedLAndUPlansKeepTheirTopAndClosedWalls) {
    struct Case {
        const char* name;
        std::vector<Vec3> plan;
        std::vector<Vec3> top;
        double area;
        std::vector<Vec3> bottom{}; // empty: the top lowered by 0.3
        // Only the flat-bottom case sets this. Its depth below the top averages 1.85 over x from 0
        // to 1, where the plan is 2 wide, then 1.75 and 1.6 over the two half-unit stretches,
        // where it is 1 wide: 3.7 + 0.875 + 0.8 = 5.375.
        double volume = 0.0;        // 0: the area times 0.3
    };
    const Case cases[] = {
        // Joint under the reflex corner (1, 1).
        {"L, joint under its reflex corner",
         {{0, 0, 0}, {0, 0, 2}, {1, 0, 2}, {1, 0, 1}, {2, 0, 1}, {2, 0, 0}},
         {{-1, -1, 0.5f}, {1, -1.2f, 0.5f}, {3, -1.6f, 0.5f}},
         3.0},
        // The edge from the reflex corner starts on one end plane and crosses the next joint.
        {"L, joints under and beside its reflex corner",
         {{0, 0, 0}, {0, 0, 2}, {1, 0, 2}, {1, 0, 1}, {2, 0, 1}, {2, 0, 0}},
         {{-1, -1, 0.5f}, {1, -1.2f, 0.5f}, {1.5f, -1.3f, 0.5f}, {3, -1.6f, 0.5f}},
         3.0},
        // An edge between two joints with a third joint over it.
        {"L, joints at both ends of an edge and over it",
         {{0, 0, 0}, {0, 0, 2}, {1, 0, 2}, {1, 0, 1}, {2, 0, 1}, {2, 0, 0}},
         {{-1, -1, 0.5f}, {1, -1.2f, 0.5f}, {1.5f, -1.3f, 0.5f}, {2, -1.5f, 0.5f}, {3, -1.6f, 0.5f}},
         3.0},
        // The same over a flat bottom: the wall must follow the top over the joint at x = 1.5.
        {"L, joints at both ends of an edge and over it, flat bottom",
         {{0, 0, 0}, {0, 0, 2}, {1, 0, 2}, {1, 0, 1}, {2, 0, 1}, {2, 0, 0}},
         {{-1, -1, 0.5f}, {1, -1.2f, 0.5f}, {1.5f, -1.3f, 0.5f}, {2, -1.5f, 0.5f}, {3, -1.6f, 0.5f}},
         3.0,
         {{-1, -3, 0.5f}, {3, -3, 0.5f}},
         5.375},
        {"L, joint near its reflex corner",
         {{0, 0, 0}, {0, 0, 2}, {1, 0, 2}, {1, 0, 1}, {2, 0, 1}, {2, 0, 0}},
         {{-1, -1, 0.5f}, {1.0008f, -1.2f, 0.5f}, {3, -1.6f, 0.5f}},
         3.0},
        // A profile along z: strips over z > 1 hold both arms of the U.
        {"U, strips with two islands",
         {{0, 0, 0}, {0, 0, 3}, {1, 0, 3}, {1, 0, 1}, {2, 0, 1}, {2, 0, 3}, {3, 0, 3}, {3, 0, 0}},
         {{1.5f, -1, -1}, {1.5f, -1.2f, 2}, {1.5f, -1.5f, 4}},
         7.0},
        // One arm of the U steps in, so one island of the last strip has a reflex corner.
        {"U with a stepped arm, islands of which one is concave",
         {{0, 0, 0},
          {0, 0, 3},
          {0.5f, 0, 3},
          {0.5f, 0, 2},
          {1, 0, 2},
          {1, 0, 1},
          {2, 0, 1},
          {2, 0, 3},
          {3, 0, 3},
          {3, 0, 0}},
         {{1.5f, -1, -1}, {1.5f, -1.2f, 1.5f}, {1.5f, -1.5f, 4}},
         6.5},
    };
    for (const Case& c : cases) {
        for (Vec3 at : {Vec3(), Vec3(40, 2, -7)}) {
            std::vector<Vec3> bottom = c.bottom;
            if (bottom.empty()) {
                bottom = c.top;
                for (Vec3& p : bottom) {
                    // Lowering each point by the same amount keeps the vertical thickness at 0.3
                    // under every slope, so the volume is the plan area times 0.3 however the
                    // profile bends.
                    p.y -= 0.3f;
                }
            }
            E3DOCad cad = Builder(Moved(c.plan, at), Moved(c.top, at), Moved(bottom, at));
            const Mesh slab = cad.CreateTopMesh({0.4f, 0.1f}, 0.01f);
            // Projection along the vertical removes the slope, so the top and the bottom must each
            // show exactly the plan area. A missing strip makes the value too small and an
            // overlapping one too large.
            EXPECT_NEAR(test::ProjectedArea(slab, Up), c.area, 1e-3 * c.area) << c.name;
            EXPECT_NEAR(test::ProjectedArea(slab, {0, -1, 0}), c.area, 1e-3 * c.area) << c.name;
            ExpectClosedVolume(slab, at, c.volume > 0.0 ? c.volume : 0.3 * c.area, c.name);
            EXPECT_FALSE(test::HasVertexAtOrigin(slab)) << c.name;
        }
    }
}

} // namespace
} // namespace tw

namespace tw {
namespace {

// The area of the triangles standing more steeply than 70 degrees: the side walls.
double WallArea(const Mesh& m) {
    double sum = 0.0;
    for (std::size_t t = 0; t < test::TriangleCount(m); ++t) {
        const Vec3 n = test::FaceVector(m, t);
        // The y of a unit normal is the cosine of the face's angle to the ground, and cos(70) is
        // about 0.342. The absolute value treats faces leaning up and down alike.
        if (std::fabs(Vec3::Normalize(n).y) < 0.34f) {
            // The face vector is a cross product, twice as long as the triangle's area, hence the
            // half.
            sum += 0.5 * n.magnitude();
        }
    }
    return sum;
}

// Profile points: each pair is x and height, all at one z.
std::vector<Vec3> AtZ(float z, std::initializer_list<std::pair<float, float>> xy) {
    std::vector<Vec3> pts;
    for (const auto& [x, y] : xy) {
        pts.emplace_back(x, y, z);
    }
    return pts;
}

// Plan points: each pair is x and z, all at one height. The second number goes to another axis
// than in AtZ, so the two helpers are not interchangeable.
std::vector<Vec3> AtY(float y, std::initializer_list<std::pair<float, float>> xz) {
    std::vector<Vec3> pts;
    for (const auto& [x, z] : xz) {
        pts.emplace_back(x, y, z);
    }
    return pts;
}

TEST(CadSolid, TrackPiecesCoverTheirPlansFromAboveAndBelow) {
    struct Piece {
        const char* name;
        std::vector<Vec3> plan;
        std::vector<Vec3> bottom;
        std::vector<Vec3> top;
        double planArea;
        double wallArea;
    };
    // Long thin pieces far from the origin, some only 0.02 wide. A profile need not lie over its
    // plan: the first has its plan at z = 20.5 and its profiles near 18.5. Nor do profiles share a
    // direction, since that piece's bottom runs towards smaller x and its top towards larger x. In
    // step 15 the plan lies at -0.85 and measures 0.75434 * 0.02 = 0.015087.
    const Piece pieces[] = {
        {"first set, second section, step 0",
         {{40.236797f, 0, 20.50469f},
          {40.236797f, 0, 20.54469f},
          {40.97342f, 0, 20.54469f},
          {41.504444f, 0, 21.075716f},
          {41.567825f, 0, 21.012335f},
          {41.060177f, 0, 20.50469f}},
         {{42.142765f, -7.8441653f, 18.507904f}, {39.63202f, -7.8441653f, 18.507904f}},
         {{39.93364f, -2.824713f, 18.547604f}, {42.860172f, -3.6088748f, 18.547604f}},
         0.09703,
         14.994},
        {"first set, second section, step 1",
         {{40.236797f, 0, 20.920069f},
          {40.236797f, 0, 20.960068f},
          {40.82541f, 0, 20.960068f},
          {41.065952f, 0, 20.920069f}},
         {{42.142765f, -7.8441653f, 18.979681f}, {39.63202f, -7.8441653f, 18.979681f}},
         AtZ(24.033628f, {{42.891636f, -3.581968f},
                          {41.163883f, -3.1190183f},
                          {41.157394f, -3.0531385f},
                          {41.13818f, -2.9897904f},
                          {41.106976f, -2.9314086f},
                          {41.06498f, -2.8802364f},
                          {41.013805f, -2.8382406f},
                          {40.955425f, -2.8070347f},
                          {40.892075f, -2.7878184f},
                          {40.826195f, -2.7813299f},
                          {39.81385f, -2.7813299f}}),
         0.028355,
         8.599},
        {"first set, main section, step 15",
         AtY(-0.8505875f, {{38.162224f, 21.947662f},
                           {38.162224f, 21.967663f},
                           {38.916565f, 21.967663f},
                           {38.916565f, 21.947662f}}),
         AtZ(21.968346f, {{38.123558f, -0.87447625f},
                          {38.30612f, -0.87447625f},
                          {38.7764f, -1.4381919f},
                          {39.351852f, -1.4381919f}}),
         AtZ(21.968346f, {{38.13907f, -0.6996862f},
                          {38.420765f, -0.6996862f},
                          {38.817657f, -1.1754358f},
                          {39.29258f, -1.1754358f}}),
         0.015087, 0.4127},
        {"second set, section 1, step 0",
         {{45.15867f, 0, 23.875774f},
          {45.15867f, 0, 23.925776f},
          {45.149136f, 0, 24.01454f},
          {45.120686f, 0, 24.108335f},
          {45.07448f, 0, 24.19478f},
          {45.0123f, 0, 24.270548f},
          {44.936527f, 0, 24.33273f},
          {44.850086f, 0, 24.378935f},
          {44.75629f, 0, 24.407387f},
          {44.658985f, 0, 24.416994f},
          {43.504486f, 0, 24.416994f},
          {43.504486f, 0, 24.436995f},
          {45.178665f, 0, 24.436995f},
          {45.178665f, 0, 23.875774f}},
         {{43.207493f, -0.2695544f, 24.041052f}, {45.278664f, -0.82329303f, 24.041052f}},
         AtZ(24.041052f, {{43.484486f, 0},
                          {43.504486f, -3.5527137e-15f},
                          {43.699574f, -0.01921472f},
                          {43.88717f, -0.076120466f},
                          {44.060055f, -0.16853039f},
                          {44.247646f, -0.22543614f},
                          {44.442738f, -0.24465086f},
                          {45.276333f, -0.24465086f}}),
         0.09914,
         1.818},
    };
    for (const Piece& p : pieces) {
        E3DOCad cad = Builder(p.plan, p.top, p.bottom);
        const Mesh slab = cad.CreateTopMesh({0.4f, 0.4f}, 0.01f);
        EXPECT_NEAR(test::ProjectedArea(slab, Up), p.planArea, 0.005 * p.planArea) << p.name;
        EXPECT_NEAR(test::ProjectedArea(slab, {0, -1, 0}), p.planArea, 0.005 * p.planArea) << p.name;
        EXPECT_FALSE(test::HasVertexAtOrigin(slab)) << p.name;
        EXPECT_NEAR(WallArea(slab), p.wallArea, 0.01 * p.wallArea) << p.name;
        // The table has no volumes, so two measurements are compared with each other instead. The
        // first must be positive, which shows that the faces point outwards and also keeps the
        // tolerance below positive.
        const double v1 = test::SignedVolume(slab, p.plan[0]);
        const double v2 = test::SignedVolume(slab, p.plan[0] + Vec3(1, 2, 3));
        EXPECT_GT(v1, 0.0) << p.name;
        EXPECT_NEAR(v1, v2, 1e-3 * v1) << p.name << ": walls closed";
    }
}

} // namespace
} // namespace tw

namespace tw {
namespace {

TEST(CadSolid, PlainPieceIsThePlanExtrudedDownAndStitchedEdgesJoinPieces) {
    E3DOCad plain = Builder(BoxPlan, std::nullopt, std::nullopt);
    // With neither profile set, the second argument is the depth of the piece: the plan at height
    // 0 is extruded to -5, which gives 2 * 1 * 5 = 10. The box slab above has both profiles and
    // keeps its volume of 4 whatever small value is passed here.
    const Mesh slab = plain.CreateTopMesh({0.1f, 0.1f}, 5);
    ExpectClosedVolume(slab, {}, 10.0, "plain");
    float low = 0;
    for (const Vec3& v : slab.vertices()) {
        low = std::min(low, v.y);
    }
    EXPECT_NEAR(low, -5.0f, 1e-5f);
    EXPECT_FLOAT_EQ(plain.SideUV.x, 0.1f);

    // Two slabs meeting along x = 2: rows along their facing edges, the second walked backwards.
    E3DOCad left = Builder(BoxPlan, std::vector<Vec3>{{-1, -1, 0.5f}, {3, -1, 0.5f}}, std::nullopt);
    // The plan starts at x = 2.1, which leaves a gap 0.1 wide beside the left slab's edge at x =
    // 2.
    E3DOCad right =
        Builder(Moved(BoxPlan, {2.1f, 0, 0}), std::vector<Vec3>{{1, -1, 0.5f}, {5, -1, 0.5f}}, std::nullopt);
    left.CreateTopMesh({0, 0}, 0.01f);
    right.CreateTopMesh({0, 0}, 0.01f);
    E3doCadStichEdge stitch;
    // Both rows are asked for from z = 1 to z = 0. That follows the left outline's order but runs
    // against the right one's, so the stitch has to turn the second row round for the two to run
    // side by side.
    stitch.AssignPtsViaE3DOCad(left, {2, 0, 1}, {2, 0, 0});
    stitch.AssignPtsViaE3DOCad(right, {2.1f, 0, 1}, {2.1f, 0, 0});
    EXPECT_EQ(stitch.NoOfInsertedEdge, 2);
    // The rows are dereferenced next, so the test must stop here if either is unset.
    ASSERT_TRUE(stitch.EdgePts[0] && stitch.EdgePts[1]);
    EXPECT_GE(stitch.EdgePts[0]->size(), 2u);
    const Mesh strip = stitch.CrMesh({0.4f, 0.4f});
    // Both tops are flat at -1, so the strip is a rectangle of 0.1 by 1.
    EXPECT_NEAR(test::Area(strip), 0.1, 1e-4);
}

} // namespace
} // namespace tw
