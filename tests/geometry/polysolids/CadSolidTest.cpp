#include "geometry/polysolids/CadSolid.h"

#include "MeshMeasures.h"

#include <gtest/gtest.h>

#include <numbers>
#include <vector>

namespace tw {
namespace {

constexpr Vec3 Up{0, 1, 0};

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
    const int start = 0;
    cad.SetPlanV3s(plan, 1, std::span<const int>(&start, 1), {0, 0});
    cad.PlanOffsetDir = {0, -1, 0};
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
    EXPECT_NEAR(test::SignedVolume(mesh, near), volume, 1e-3 * volume) << what;
    EXPECT_NEAR(test::SignedVolume(mesh, near + Vec3(3, 7, -5)), volume, 1e-3 * volume) << what << " (open?)";
}

const std::vector<Vec3> BoxPlan{{0, 0, 0}, {0, 0, 1}, {2, 0, 1}, {2, 0, 0}};

TEST(CadSolid, BoxSlabIsClosedAndOutwardAlsoFarOut) {
    for (Vec3 at : {Vec3(0, 0, 0), Vec3(40, 0, 0)}) {
        E3DOCad cad = Builder(Moved(BoxPlan, at), Moved({{-1, -1, 0.5f}, {3, -1, 0.5f}}, at),
                              Moved({{-1, -3, 0.5f}, {3, -3, 0.5f}}, at));
        const Mesh slab = cad.CreateTopMesh({0.4f, 0.1f}, 0.01f);
        EXPECT_EQ(slab.vertexCount(), 24u);
        EXPECT_EQ(test::TriangleCount(slab), 12u);
        ExpectClosedVolume(slab, at, 4.0, "box");
        EXPECT_NEAR(test::ProjectedArea(slab, Up), 2.0, 1e-5);
        EXPECT_FALSE(test::HasVertexAtOrigin(slab));
        EXPECT_FLOAT_EQ(cad.SideUV.x, 0.4f);

        // Obstacle poses on its flat top at height -1.
        const PosDirRot line = cad.ProjPlanToSectForLine(at + Vec3(1, 5, 0.5f), at + Vec3(2, 5, 0.5f), true);
        EXPECT_NEAR(Vec3::Distance(line.Position, at + Vec3(1, -1, 0.5f)), 0.0f, 1e-5f);
        EXPECT_NEAR(Vec3::Distance(line.Direction, Up), 0.0f, 1e-6f);
        EXPECT_NEAR(Vec3::Distance(line.Up, {1, 0, 0}), 0.0f, 1e-6f);
        EXPECT_FLOAT_EQ(line.RotationAngle, 0.0f);

        const PosDirRot flapper =
            cad.ProjPlanToSectForFlapper(at + Vec3(1, 5, 0.5f), at + Vec3(1, 5, 1.5f), false);
        EXPECT_NEAR(Vec3::Distance(flapper.Position, at + Vec3(1, 5, 0.5f)), 0.0f, 1e-5f);
        EXPECT_NEAR(Vec3::Distance(flapper.Direction, Up), 0.0f, 1e-6f);
        EXPECT_NEAR(flapper.RotationAngle, 1.5f * std::numbers::pi_v<float>, 1e-5f);
        EXPECT_NEAR(
            cad.ProjPlanToSectForFlapper(at + Vec3(1, 5, 0.5f), at + Vec3(1, 5, -0.5f), true).RotationAngle,
            0.5f * std::numbers::pi_v<float>, 1e-5f);

        // The pipe entry points out of the piece across the edge, also from just off the outline.
        for (float off : {0.0f, 5e-5f}) {
            const PosDirRot pipe = cad.GetPDRForPipeOPH(at + Vec3(off, 0, 0.5f));
            EXPECT_NEAR(Vec3::Distance(pipe.Position, at + Vec3(off, -1, 0.5f)), 0.0f, 1e-5f) << off;
            EXPECT_NEAR(Vec3::Distance(pipe.Direction, {-1, 0, 0}), 0.0f, 1e-5f) << off;
            EXPECT_NEAR(Vec3::Distance(pipe.Up, Up), 0.0f, 1e-5f) << off;
        }
    }
}

TEST(CadSolid, SurfaceQueriesUseTheSectionAskedFor) {
    E3DOCad bottomOnly = Builder(BoxPlan, std::nullopt, std::vector<Vec3>{{-1, -3, 0.5f}, {3, -3, 0.5f}});
    const Mesh bottom = bottomOnly.CreateTopMesh({0, 0}, 0.01f);
    EXPECT_NEAR(test::ProjectedArea(bottom, {0, -1, 0}), 2.0, 1e-5);
    EXPECT_NEAR(test::ProjectedArea(bottom, Up), 0.0, 1e-9);
    Vec3 n;
    EXPECT_NEAR(bottomOnly.ProjPlanToSect({1, 5, 0.5f}, n, false).y, -3.0f, 1e-5f);

    E3DOCad topOnly = Builder(BoxPlan, std::vector<Vec3>{{-1, -1, 0.5f}, {3, -1, 0.5f}}, std::nullopt);
    topOnly.CreateTopMesh({0, 0}, 0.01f);
    EXPECT_NEAR(topOnly.ProjPlanToSect({1, 5, 0.5f}, n, false).y, 0.0f, 1e-5f); // the plan plane
    EXPECT_NEAR(Vec3::Distance(topOnly.ProjPlanToSect({9, 5, 0.5f}, n, true), {}), 0.0f, 1e-6f);
}

// A straight profile along x with one joint at x = 1 turning by the given angle.
std::vector<Vec3> JointProfile(float y, float degrees) {
    const float turn = (180.0f - degrees) * std::numbers::pi_v<float> / 180.0f;
    const Vec3 joint{1, y, 0.5f};
    return {joint - Vec3(2, 0, 0), joint, joint + Vec3(2 * std::cos(turn), -2 * std::sin(turn), 0)};
}

TEST(CadSolid, OpenJointsShareVerticesAndSharpOnesDoNot) {
    for (float degrees : {180.0f, 160.0f, 150.0f}) {
        E3DOCad cad = Builder(BoxPlan, JointProfile(-1, degrees), std::nullopt);
        const Mesh top = cad.CreateTopMesh({0, 0}, 0.01f);
        // Two quads: 8 vertices when apart, 6 when they share their common edge.
        EXPECT_EQ(top.vertexCount(), degrees > 157.5f ? 6u : 8u) << degrees;
        EXPECT_NEAR(test::ProjectedArea(top, Up), 2.0, 1e-4) << degrees;
    }
}

TEST(CadSolid, SlopedLAndUPlansKeepTheirTopAndClosedWalls) {
    struct Case {
        const char* name;
        std::vector<Vec3> plan;
        std::vector<Vec3> top;
        double area;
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
        {"L, joint near its reflex corner",
         {{0, 0, 0}, {0, 0, 2}, {1, 0, 2}, {1, 0, 1}, {2, 0, 1}, {2, 0, 0}},
         {{-1, -1, 0.5f}, {1.0008f, -1.2f, 0.5f}, {3, -1.6f, 0.5f}},
         3.0},
        // A profile along z: strips over z > 1 hold both arms of the U.
        {"U, strips with two islands",
         {{0, 0, 0}, {0, 0, 3}, {1, 0, 3}, {1, 0, 1}, {2, 0, 1}, {2, 0, 3}, {3, 0, 3}, {3, 0, 0}},
         {{1.5f, -1, -1}, {1.5f, -1.2f, 2}, {1.5f, -1.5f, 4}},
         7.0},
    };
    for (const Case& c : cases) {
        for (Vec3 at : {Vec3(), Vec3(40, 2, -7)}) {
            std::vector<Vec3> bottom = c.top;
            for (Vec3& p : bottom) {
                p.y -= 0.3f;
            }
            E3DOCad cad = Builder(Moved(c.plan, at), Moved(c.top, at), Moved(bottom, at));
            const Mesh slab = cad.CreateTopMesh({0.4f, 0.1f}, 0.01f);
            EXPECT_NEAR(test::ProjectedArea(slab, Up), c.area, 1e-3 * c.area) << c.name;
            EXPECT_NEAR(test::ProjectedArea(slab, {0, -1, 0}), c.area, 1e-3 * c.area) << c.name;
            ExpectClosedVolume(slab, at, 0.3 * c.area, c.name);
            EXPECT_FALSE(test::HasVertexAtOrigin(slab)) << c.name;
        }
    }
}

} // namespace
} // namespace tw
