#include "maze/play/GhostCls.h"

#include "engine/core/MeshFilter.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "maze/generation/MazeCreatorCls.h"
#include "maze/play/ControlClass.h"
#include "maze/play/IcosahedronControlCls.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace tw {
namespace {

float Deg(float d) {
    return d * std::numbers::pi_v<float> / 180.0f;
}

// A ghost built as the scene controller builds it, on level 1.
struct BuiltGhost {
    BuiltGhost() {
        creator.Initialize(1);
        ghost.emplace(control, *creator.MNC);
        ghost->MatForGhost = body;
        ghost->EyeWhiteMat = eye;
        ghost->CreateTop();
        ghost->CreateBottom();
        ghost->CreateEye(0.1f, 1.0f, 1.0f);
    }
    GhostCls& g() { return *ghost; }
    // A point of skirt ring r, local to the ghost.
    Vec3 Skirt(int r, int j) {
        return g().BotVerts.at(static_cast<std::size_t>(
            g().BotMVAddress.at(static_cast<std::size_t>(r)).at(static_cast<std::size_t>(j))));
    }
    void Frames(int n) {
        for (int k = 0; k < n; ++k) {
            world.RunFrame(1.0 / 60.0);
            g().UpdateChasePt();
            g().WaveBot();
        }
    }

    World world;
    MazeCreatorCls creator;
    ControlClass control;
    std::shared_ptr<Material> body = std::make_shared<Material>("Ghost");
    std::shared_ptr<Material> eye = std::make_shared<Material>("Eye");
    std::optional<GhostCls> ghost;
};

// Triangles facing away from a centre point, out of all with an area (the stitcher may start a
// strip from a single point with a triangle of no area).
std::pair<int, int> OutwardFaces(const Mesh& m, Vec3 centre) {
    int outward = 0;
    int all = 0;
    const auto& v = m.vertices();
    const auto& t = m.triangles();
    for (std::size_t k = 0; k < t.size(); k += 3) {
        const Vec3 a = v[t[k]], b = v[t[k + 1]], c = v[t[k + 2]];
        const Vec3 mid = (a + b + c) / 3.0f;
        const Vec3 facing = Vec3::Cross(b - a, c - a);
        if (facing == Vec3::Zero()) {
            continue;
        }
        ++all;
        outward += Vec3::Dot(facing, mid - centre) > 0.0f ? 1 : 0;
    }
    return {outward, all};
}

TEST(GhostBody, DomeSkirtAndCoverCloseTheBodyFacingOutward) {
    BuiltGhost t;
    GhostCls& g = t.g();
    const Mesh& dome = *g.GOTop->GetComponent<MeshFilter>()->mesh();
    ASSERT_EQ(dome.vertexCount(), 97u);
    EXPECT_EQ(dome.vertices()[0], Vec3(0.0f, 1.0f, 0.0f));
    // Ring c, point i lies at 15 c degrees from the apex and 22 i degrees round (the closing sector
    // spans 30 degrees), on a hemisphere of radius 0.5 about (0, 0.5, 0).
    for (int c = 1; c <= 6; ++c) {
        for (int i = 0; i < 16; ++i) {
            const float p = Deg(15.0f * static_cast<float>(c));
            const float a = Deg(22.0f * static_cast<float>(i));
            const Vec3 expected{-0.5f * std::sin(p) * std::cos(a), 0.5f + 0.5f * std::cos(p),
                                0.5f * std::sin(p) * std::sin(a)};
            EXPECT_EQ(dome.vertices()[static_cast<std::size_t>(1 + 16 * (c - 1) + i)], expected)
                << c << " " << i;
        }
    }
    // The skirt hangs from the dome's equator, five points on, down to the ground at 22.5 degrees.
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(t.Skirt(0, i), g.TopToBotConnV3[static_cast<std::size_t>((i + 5) % 16)]);
        const float a = Deg(22.5f * static_cast<float>(i));
        EXPECT_EQ(t.Skirt(5, i), Vec3(0.5f * std::sin(a), 0.0f, 0.5f * std::cos(a)));
    }
    const Vec3 centre{0.0f, 0.5f, 0.0f};
    for (const Ref<SceneObject>& part : {g.GOTop, g.GO, g.GOBotCover}) {
        const auto [outward, all] = OutwardFaces(*part->GetComponent<MeshFilter>()->mesh(), centre);
        EXPECT_EQ(outward, all) << part->name();
        EXPECT_EQ(part->GetComponent<MeshRenderer>()->sharedMaterial(), t.body);
    }
    EXPECT_EQ(g.GO->parent(), g.GOTop.get());
    EXPECT_EQ(g.GOBotCover->parent(), g.GhostGO.get());
    EXPECT_EQ(g.MatCont->SMo, g.SMo.get());
    EXPECT_EQ(g.MatCont2->SMo, g.SMo.get());
    EXPECT_FALSE(g.MatCont2->AS);
}

TEST(GhostBody, TheRightEyeMirrorsTheLeftAndBothFaceForwardOutward) {
    BuiltGhost t;
    GhostCls& g = t.g();
    const Ref<SceneObject> left = g.GhostGO->FindChild("EyeGO");
    ASSERT_TRUE(left);
    const Ref<SceneObject> right = left->FindChild("EyeGOR");
    ASSERT_TRUE(right);
    EXPECT_EQ(g.CMM->HLScr, left->GetComponent<HeadLookScr>());
    const Mesh& l = *g.EyeMeshRef;
    const Mesh& r = *g.EyeMeshRefR;
    ASSERT_EQ(l.vertexCount(), 74u);
    ASSERT_EQ(r.vertexCount(), 74u);
    for (std::size_t k = 0; k < l.vertexCount(); ++k) {
        const Vec3 p = l.vertices()[k];
        EXPECT_LT(p.x, 0.0f);
        EXPECT_GT(p.z, 0.25f);
    }
    // Ring 1 point k of the right eye is ring 1 point 23 - k of the left one, mirrored.
    for (std::size_t k = 0; k < 24; ++k) {
        const Vec3 a = l.vertices()[1 + k];
        const Vec3 b = r.vertices()[1 + 23 - k];
        EXPECT_EQ(b, Vec3(-a.x, a.y, a.z));
    }
    EXPECT_EQ(l.uv()[0].x, 1.0f);
    EXPECT_EQ(l.uv()[1].x, 0.5f);
    EXPECT_EQ(l.uv()[25].x, 0.0f);
    for (const Mesh* eye : {&l, &r}) {
        const Vec3 centre = (eye->vertices()[0] + eye->vertices()[73]) / 2.0f;
        const auto [outward, all] = OutwardFaces(*eye, centre);
        EXPECT_EQ(outward, all);
    }
}

TEST(GhostSway, AtRestTheSkirtHangsStraightAndMovingItSwingsBack) {
    BuiltGhost t;
    GhostCls& g = t.g();
    const Vec3 start{40.0f, 3.0f, 20.0f};
    g.GhostGO->SetPosition(start);
    g.ChasePt = start;
    t.Frames(1);
    EXPECT_EQ(g.BotCentPt, Vec3::Zero());
    for (int j = 0; j < 16; ++j) {
        const Vec3 rim = t.Skirt(5, j);
        const Vec3 top = g.TopOfBottomReferencePts[static_cast<std::size_t>(j)];
        const float a = Deg(22.0f * static_cast<float>(j));
        EXPECT_NEAR(Vec3::Distance({rim.x, 0.0f, rim.z}, {0.5f * std::sin(a), 0.0f, 0.5f * std::cos(a)}),
                    0.0f, 0.07f)
            << j;
        EXPECT_NEAR(top.y - rim.y, 0.5f, 0.02f);
    }

    // Moving along +x the rim swings back towards -x; after a stop it relaxes.
    for (int k = 0; k < 30; ++k) {
        g.GhostGO->SetPosition(start + Vec3::Right() * (0.1f * static_cast<float>(k)));
        t.Frames(1);
    }
    EXPECT_LT(g.BotCentPt.x, -0.1f);
    EXPECT_NEAR(g.BotCentPt.z, 0.0f, 1e-4f);
    EXPECT_LT(t.Skirt(5, 4).x, 0.5f);
    t.Frames(120);
    EXPECT_NEAR(g.BotCentPt.x, 0.0f, 0.01f);
    // The cover follows the rim.
    EXPECT_EQ(g.BotCovVerts[0], g.BotCentPt);
    EXPECT_EQ(g.BotCovVerts[1], t.Skirt(5, 15));
}

TEST(GhostSway, TheTrailingPointClosesAFifteenthOfTheGapEachFrame) {
    BuiltGhost t;
    GhostCls& g = t.g();
    g.GhostGO->SetPosition({15.0f, 1.5f, 0.0f});
    g.UpdateChasePt();
    EXPECT_EQ(g.ChasePt, Vec3(1.0f, 1.5f, 0.0f));
    g.UpdateChasePt();
    EXPECT_NEAR(g.ChasePt.x, 1.0f + 14.0f / 15.0f, 1e-5f);
}

TEST(GhostField, ReleasesOnlyWhenUpAndNoShowRuns) {
    BuiltGhost t;
    GhostCls& g = t.g();
    g.StasisMat = std::make_shared<Material>("Stasis1");
    g.StasisMat2 = std::make_shared<Material>("Stasis2");
    g.CreateStasisF();
    ASSERT_TRUE(g.IcoC);
    IcosahedronControlCls& field = *g.IcoC;
    EXPECT_EQ(field.MainGO->parent(), g.GhostGO.get());
    EXPECT_EQ(field.MainGO->position(), g.GhostGO->position());

    g.SMo->Status = 1;
    g.ActivateStasisField();
    EXPECT_EQ(field.Mode, IcosahedronControlCls::Off);

    g.SMo->Status = 0;
    g.ActivateStasisField();
    EXPECT_EQ(field.Mode, IcosahedronControlCls::Grow);
    EXPECT_TRUE(field.MainGO->activeInHierarchy());
    // The ghost's frame work steps the show on; a release during it changes nothing.
    int frames = 0;
    while (field.Mode != IcosahedronControlCls::PanelsOut && frames < 600) {
        t.world.RunFrame(1.0 / 60.0);
        g.AnimateCalls();
        ++frames;
    }
    ASSERT_EQ(field.Mode, IcosahedronControlCls::PanelsOut);
    g.ActivateStasisField();
    EXPECT_EQ(field.Mode, IcosahedronControlCls::PanelsOut);
}

} // namespace
} // namespace tw
