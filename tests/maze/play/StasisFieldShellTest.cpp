// The stasis field's shell: its panels close a sphere of radius 3, and a release plays the show
// through modes 1 to 5 and back to rest.

#include "StasisFixture.h"

#include "engine/core/MeshFilter.h"
#include "maze/play/RandomRotMovementIco.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

namespace tw::testing {
namespace {

constexpr float Near = 1e-4f;

// The corners of a panel's mesh that lie on the outer sphere, in the shell's frame, without repeats.
std::vector<Vec3> OuterCorners(const SceneObject& panel, const SceneObject& root, Vec3 centre) {
    std::vector<Vec3> corners;
    for (Vec3 v : panel.GetComponent<MeshFilter>()->mesh()->vertices()) {
        const Vec3 p =
            root.InverseTransformPoint(panel.TransformPoint(v)) - root.InverseTransformPoint(centre);
        if (std::fabs(Vec3::Magnitude(p) - IcosahedronControlCls::OuterRadius) > Near) {
            continue;
        }
        bool seen = false;
        for (Vec3 c : corners) {
            seen = seen || Vec3::Distance(c, p) < Near;
        }
        if (!seen) {
            corners.push_back(p);
        }
    }
    return corners;
}

int CountNear(const std::vector<std::vector<Vec3>>& panels, Vec3 p) {
    int n = 0;
    for (const auto& corners : panels) {
        for (Vec3 c : corners) {
            n += Vec3::Distance(c, p) < Near ? 1 : 0;
        }
    }
    return n;
}

TEST_F(StasisField, TwentyHexagonsAndTwelvePentagonsCloseASphereOfRadiusThree) {
    const SceneObject& root = *field.MainGO;
    ASSERT_EQ(root.childCount(), 32u);
    std::vector<std::vector<Vec3>> hexagons;
    std::vector<std::vector<Vec3>> pentagons;
    for (std::size_t k = 0; k < 20; ++k) {
        const SceneObject& panel = *field.TRk[k];
        ASSERT_TRUE(panel.GetComponent<PanelMovement>());
        ASSERT_EQ(panel.parent(), &root);
        // Every vertex lies on the outer sphere or on the inner one, 0.2 further in.
        for (Vec3 v : panel.GetComponent<MeshFilter>()->mesh()->vertices()) {
            const float r = Vec3::Distance(panel.TransformPoint(v), GhostAt);
            EXPECT_TRUE(std::fabs(r - 3.0f) < Near || std::fabs(r - 2.8f) < Near)
                << "hexagon " << k << " r " << r;
        }
        // Drawn on face 0 and turned onto face k.
        const Vec3 axis = panel.localRotation() * field.TriangleCenterDirs[0];
        EXPECT_LT(Vec3::Distance(axis, field.TriangleCenterDirs[k]), Near) << "hexagon " << k;
        hexagons.push_back(OuterCorners(panel, root, GhostAt));
        EXPECT_EQ(hexagons.back().size(), 6u) << "hexagon " << k;
    }
    for (std::size_t k = 0; k < 12; ++k) {
        const SceneObject& panel = *field.PentVk[k];
        EXPECT_FALSE(panel.GetComponent<PanelMovement>());
        const Vec3 axis = panel.localRotation() * Vec3::Normalize(field.BaseVertices[0]);
        EXPECT_LT(Vec3::Distance(axis, Vec3::Normalize(field.BaseVertices[k])), Near) << "pentagon " << k;
        pentagons.push_back(OuterCorners(panel, root, GhostAt));
        EXPECT_EQ(pentagons.back().size(), 5u) << "pentagon " << k;
    }
    // Corner to corner without gaps: every pentagon corner is also a corner of exactly two
    // hexagons, and every hexagon corner one of exactly one pentagon (60 corners in all).
    for (const auto& corners : pentagons) {
        for (Vec3 c : corners) {
            EXPECT_EQ(CountNear(hexagons, c), 2);
            EXPECT_EQ(CountNear(pentagons, c), 1);
        }
    }
    for (const auto& corners : hexagons) {
        for (Vec3 c : corners) {
            EXPECT_EQ(CountNear(pentagons, c), 1);
        }
    }
}

// Panels of one kind are drawn from one outline, so each starts with the same mesh, bit for bit,
// held in a mesh of its own (breathing reshapes each panel's mesh).
TEST_F(StasisField, PanelsOfAKindStartWithTheSameMeshEachTheirOwn) {
    auto sameBits = [](const auto& a, const auto& b) {
        return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(a[0])) == 0;
    };
    using Panels = std::span<const Ref<SceneObject>>;
    for (const Panels panels : {Panels(field.TRk), Panels(field.PentVk)}) {
        const auto& first = panels[0]->GetComponent<MeshFilter>()->mesh();
        ASSERT_TRUE(first);
        EXPECT_GT(first->triangles().size(), 0u);
        for (std::size_t k = 1; k < panels.size(); ++k) {
            const auto& mesh = panels[k]->GetComponent<MeshFilter>()->mesh();
            EXPECT_NE(mesh, first) << k;
            EXPECT_TRUE(sameBits(mesh->vertices(), first->vertices())) << k;
            EXPECT_TRUE(sameBits(mesh->triangles(), first->triangles())) << k;
            EXPECT_TRUE(sameBits(mesh->uv(), first->uv())) << k;
            EXPECT_TRUE(sameBits(mesh->normals(), first->normals())) << k;
            EXPECT_TRUE(sameBits(mesh->tangents(), first->tangents())) << k;
            const auto bits = [](Vec3 v) {
                return std::array{std::bit_cast<std::uint32_t>(v.x), std::bit_cast<std::uint32_t>(v.y),
                                  std::bit_cast<std::uint32_t>(v.z)};
            };
            EXPECT_EQ(bits(mesh->bounds().center), bits(first->bounds().center)) << k;
            EXPECT_EQ(bits(mesh->bounds().extents), bits(first->bounds().extents)) << k;
        }
    }
}

TEST_F(StasisField, HidesAfterTheBuildUntilReleased) {
    Frame();
    EXPECT_EQ(field.Mode, IcosahedronControlCls::Off);
    EXPECT_FALSE(field.MainGO->activeSelf());
    EXPECT_FLOAT_EQ(field.MainGO->localScale().x, 0.05f);
    EXPECT_EQ(Hum->volume(), 0.0f);
    // The spin waits while the root is hidden.
    const float rate = field.MainRotRef->RealRotation;
    Frame(30);
    EXPECT_EQ(field.MainRotRef->RealRotation, rate);
}

TEST_F(StasisField, AReleaseRunsModesOneToFiveAndReturnsTheHexagonsInOrder) {
    Frame(10);
    Release();
    const float released = now();
    std::vector<int> modes;
    std::vector<float> returnedAt(20, -1.0f);
    float panelsOutAt = -1.0f;
    float shatterAt = -1.0f;
    bool allAtRestBeforeShatter = false;
    for (int f = 0; f < 60 * 8 && (modes.empty() || modes.back() != 0); ++f) {
        Frame();
        if (modes.empty() || modes.back() != field.Mode) {
            modes.push_back(field.Mode);
            if (field.Mode == IcosahedronControlCls::PanelsOut) {
                panelsOutAt = now();
            }
            if (field.Mode == IcosahedronControlCls::Shatter) {
                shatterAt = now();
                allAtRestBeforeShatter = true;
                for (const auto& mover : field.PMo) {
                    allAtRestBeforeShatter = allAtRestBeforeShatter && mover->Mode == PanelMovement::AtRest &&
                                             Vec3::Identical(mover->object().localPosition(), Vec3::Zero()) &&
                                             Quat::Angle(mover->object().localRotation(),
                                                         Quat::Euler(mover->OriginalRotation)) < 0.01f;
                }
            }
        }
        if (field.Mode == IcosahedronControlCls::PanelsOut && field.PanelsArePoped && now() == panelsOutAt) {
            // The hexagons jumped 1 out of the shell.
            for (const auto& mover : field.PMo) {
                EXPECT_NEAR(Vec3::Magnitude(mover->object().localPosition()), 1.0f, 1e-5f);
            }
        }
        for (std::size_t i = 0; i < 20; ++i) {
            if (field.TriIsPopedIn[i] && returnedAt[i] < 0.0f) {
                returnedAt[i] = now();
            }
        }
    }
    EXPECT_EQ(modes, (std::vector<int>{1, 2, 3, 4, 5, 0}));
    // Grows in a few frames, spins 2 s, returns one by one.
    EXPECT_LT(panelsOutAt - released, 0.1f);
    EXPECT_GT(returnedAt[0], released + 2.0f);
    for (std::size_t i = 1; i < 20; ++i) {
        EXPECT_GE(returnedAt[i] - returnedAt[i - 1], 0.01f) << "hexagon " << i;
    }
    EXPECT_TRUE(allAtRestBeforeShatter);
    // The shatter shrinks the shell below 0.1 in about 1.15 s; the next frame hides it.
    EXPECT_NEAR(now() - shatterAt, 1.15f, 0.1f);
    Frame();
    EXPECT_FALSE(field.MainGO->activeSelf());
    EXPECT_EQ(Hum->volume(), 0.0f);
    // The hexagons flew outwards and stay there until the next release.
    for (const auto& mover : field.PMo) {
        EXPECT_GT(mover->MoveAlongAxisDistMonitor, 50.0f);
    }
}

TEST_F(StasisField, AHexagonReturnsInTheStepItsSpinLinesUpWithItsSlot) {
    Frame();
    Release();
    while (field.Mode != IcosahedronControlCls::ReturnOneByOne) {
        Frame();
    }
    struct Case {
        float angleBefore; // a frame turns it by 24 degrees: 335.5 ends within 1 of 360, 350 wraps
        bool returns;
    };
    for (const Case c : {Case{335.5f, true}, Case{350.0f, true}, Case{100.0f, true}, Case{230.0f, true},
                         Case{50.0f, false}, Case{215.0f, false}, Case{300.0f, false}}) {
        field.Mode = IcosahedronControlCls::ReturnOneByOne;
        field.PanelToPOpIn = 0;
        field.TriIsPopedIn = {};
        field.PopInTime = now() - 1.0f;
        PanelMovement& first = *field.PMo[0];
        first.Mode = PanelMovement::Spinning;
        first.RotMonitor = c.angleBefore;
        Frame();
        EXPECT_EQ(field.TriIsPopedIn[0], c.returns) << "from " << c.angleBefore;
        EXPECT_FALSE(field.TriIsPopedIn[1]) << "the next one waits";
    }
}

TEST_F(StasisField, AReleaseDuringTheShowChangesNothing) {
    Frame();
    Release();
    Frame(3);
    for (int f = 0; f < 60 * 6; ++f) {
        const int before = field.Mode;
        const float activated = field.ActivationTime;
        if (before == IcosahedronControlCls::Off) {
            break;
        }
        field.ActivateIcos();
        EXPECT_EQ(field.Mode, before);
        Frame();
        EXPECT_EQ(field.ActivationTime, activated) << "a second show started at frame " << f;
    }
    EXPECT_EQ(field.Mode, IcosahedronControlCls::Off);
}

TEST_F(StasisField, TheHumFollowsScaleAndSpinWithoutAccumulatingThePopRise) {
    Frame();
    Release();
    Frame();
    EXPECT_NEAR(Hum->volume(), field.MainGO->localScale().x * 0.25f, 1e-6f);
    while (field.Mode != IcosahedronControlCls::Shatter) {
        Frame();
    }
    for (int f = 0; f < 10; ++f) {
        Frame();
        const float spin = field.MainRotRef->RealRotation / field.MainRotRef->ConstantRotation * 0.5f;
        EXPECT_NEAR(Hum->pitch(), spin + 5.0f, 1e-4f);
        EXPECT_NEAR(Hum->volume(), field.MainGO->localScale().x * 0.25f, 1e-6f);
    }
}

TEST_F(StasisField, TheThreeSecondLimitEndsAShatterAndTheNextFrameHidesTheShell) {
    Frame();
    Release();
    while (field.Mode != IcosahedronControlCls::Shatter) {
        Frame();
    }
    Frame();
    // As if the shell had not shrunk in time.
    field.TurnOffTimer = now() - 3.5f;
    field.MainGO->SetLocalScale(Vec3::One() * 0.8f);
    Frame();
    EXPECT_EQ(field.Mode, IcosahedronControlCls::Off);
    EXPECT_GT(field.MainGO->localScale().x, 0.1f);
    Frame();
    EXPECT_FALSE(field.MainGO->activeSelf());
    EXPECT_FLOAT_EQ(field.MainGO->localScale().x, 0.05f);
}

TEST_F(StasisField, TheNextReleasePutsEveryHexagonBackInItsSlot) {
    Frame();
    Release();
    while (field.Mode != IcosahedronControlCls::Off) {
        Frame();
    }
    Frame(5);
    Release();
    Frame();
    for (const auto& mover : field.PMo) {
        EXPECT_EQ(mover->MoveAlongAxisDistMonitor, 0.0f);
        EXPECT_EQ(mover->Mode, PanelMovement::Spinning);
    }
    EXPECT_NEAR(field.MainRotRef->RealRotation, 2100.0f, 60.0f);
}

TEST_F(StasisField, BreathingMovesTheCutsBetweenBoundsAndKeepsThePanelsOnTheSphere) {
    // From 0.5 by 0.01 past 0.95, down by 0.03 below 0.1, up by 0.06 again.
    float low = 1.0f;
    float high = 0.0f;
    int turns = 0;
    float step = field.MPIncr;
    for (int call = 0; call < 88; ++call) {
        field.UpdateEssentialMovPt();
        low = std::min(low, field.MVDist);
        high = std::max(high, field.MVDist);
        if (field.MPIncr != step) {
            ++turns;
            step = field.MPIncr;
        }
    }
    EXPECT_EQ(turns, 2);
    EXPECT_FLOAT_EQ(step, 0.06f);
    EXPECT_GT(high, 0.95f);
    EXPECT_LT(high, 1.0f);
    EXPECT_LT(low, 0.1f);
    EXPECT_GT(low, 0.0f);
    // Every panel took the new outline in its own frame: still at radius 3 and 2.8, still on its slot.
    for (const auto& panel : field.TRk) {
        for (Vec3 v : panel->GetComponent<MeshFilter>()->mesh()->vertices()) {
            const float r = Vec3::Distance(panel->TransformPoint(v), GhostAt);
            EXPECT_TRUE(std::fabs(r - 3.0f) < Near || std::fabs(r - 2.8f) < Near) << r;
        }
    }
    EXPECT_EQ(field.TRk[3]->GetComponent<MeshFilter>()->mesh()->vertices(), field.Tr.RetMesh->vertices());
    EXPECT_EQ(field.PentVk[7]->GetComponent<MeshFilter>()->mesh()->vertices(),
              field.PentV.RetMesh->vertices());
}

TEST(StasisFieldPlane, SegmentAgainstPlane) {
    struct Case {
        Vec3 p1;
        Vec3 p2;
        bool crosses;
        Vec3 at;
    };
    // The plane y = 1, its normal given at any length.
    const PosDi2r plane({5.0f, 1.0f, -2.0f}, {0.0f, 3.0f, 0.0f});
    for (const Case& c :
         {Case{{0, 0, 0}, {0, 2, 0}, true, {0, 1, 0}}, Case{{0, 2, 0}, {4, 0, 0}, true, {2, 1, 0}},
          Case{{0, 2, 0}, {0, 3, 0}, false, {0, 1, 0}},   // the line's crossing, off the segment
          Case{{1, 5, 1}, {3, 5, 1}, true, {1, 5, 1}}}) { // parallel: P1
        Vec3 at;
        EXPECT_EQ(IcosahedronControlCls::LineSegmentPlaneInt(c.p1, c.p2, plane, at), c.crosses);
        EXPECT_EQ(at, c.at);
    }
}

} // namespace
} // namespace tw::testing
