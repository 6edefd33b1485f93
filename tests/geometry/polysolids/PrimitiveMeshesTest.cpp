#include "geometry/polysolids/PrimitiveCatalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>

namespace tw {
namespace {

template <class Acc> Mesh MeshOf(const Acc& acc) {
    return acc.CrMesh();
}

double Volume(const Mesh& m) {
    double sum = 0.0;
    for (std::size_t t = 0; t + 2 < m.triangles().size(); t += 3) {
        const Vec3 a = m.vertices()[m.triangles()[t]];
        const Vec3 b = m.vertices()[m.triangles()[t + 1]];
        const Vec3 c = m.vertices()[m.triangles()[t + 2]];
        sum += Vec3::Dot(a, Vec3::Cross(b, c)) / 6.0;
    }
    return sum;
}

TEST(PrimitiveMeshes, RailingSlatsStretchAtTheirFarEnd) {
    const std::array<Vec2, 3> uvs{Vec2(0.9f, 0.9f), Vec2(0.6f, 0.9f), Vec2(0.9f, 0.4f)};
    std::vector<int> stretch;
    const VertTrisUVComb railing = E3DOPrimitiveCr::Grills(0.8f, 0.3f, 0.1f, 0.1f, 3, uvs, stretch);
    EXPECT_EQ(railing.VertCount, 72);
    ASSERT_EQ(stretch.size(), 36u);
    for (int v : stretch) {
        EXPECT_FLOAT_EQ(railing.TVert[static_cast<std::size_t>(v)].x, 1.0f);
    }
    // Slats start at 0, 0.35 and 0.7, one slat's vertices at a time, each with its own UV.
    for (int i = 0; i < 3; ++i) {
        float lowest = 10.0f;
        for (int v = 24 * i; v < 24 * (i + 1); ++v) {
            lowest = std::min(lowest, railing.TVert[static_cast<std::size_t>(v)].y);
            EXPECT_FLOAT_EQ(railing.TUV[static_cast<std::size_t>(v)].x, uvs[static_cast<std::size_t>(i)].x);
        }
        EXPECT_NEAR(lowest, 0.35f * static_cast<float>(i), 1e-6f);
    }
    // The slats are closed: 3 x 0.1 x 1 x (mean depth) with the depth linear in height.
    EXPECT_GT(Volume(MeshOf(railing)), 0.0);
}

TEST(PrimitiveMeshes, OverPassHasPillarsBeamsAndPlanksAndEndsInTheBridge) {
    const Vec2 main{0.9f, 0.1f};
    const Vec2 step{0.9f, 0.4f};
    const Vec2 accent{0.4f, 0.4f};
    const VertTrisUVComb overpass = E3DOPrimitiveCr::OverPass(main, step, accent, 4, 1.5f, 0.2f, 1.4f);
    const VertTrisUVComb bridge = E3DOPrimitiveCr::BrigeOnly(main, step, accent, 4, 1.5f, 0.2f, 1.4f);
    float low = 10.0f;
    float high = -10.0f;
    for (std::int32_t v = 0; v < overpass.VertCount; ++v) {
        low = std::min(low, overpass.TVert[static_cast<std::size_t>(v)].y);
        high = std::max(high, overpass.TVert[static_cast<std::size_t>(v)].y);
    }
    EXPECT_NEAR(low, -2.3f, 1e-5f);
    EXPECT_NEAR(high, 0.5f, 1e-5f);
    // The bridge is the overpass's last two beams and five planks, vertex for vertex.
    ASSERT_LT(bridge.VertCount, overpass.VertCount);
    const std::int32_t offset = overpass.VertCount - bridge.VertCount;
    for (std::int32_t v = 0; v < bridge.VertCount; ++v) {
        EXPECT_EQ(Vec3::Distance(bridge.TVert[static_cast<std::size_t>(v)],
                                 overpass.TVert[static_cast<std::size_t>(v + offset)]),
                  0.0f);
    }
    // Pieces: 4 pillar quarters of 36 vertices, then 2 crossing beams and 3 crossing planks (each
    // plank 24 vertices) before the bridge, whose 5 planks and 2 beams share their sizes.
    const std::int32_t plank = 24;
    const std::int32_t beam = (bridge.VertCount - 5 * plank) / 2;
    EXPECT_EQ(offset, 4 * 36 + 2 * beam + 3 * plank);
    EXPECT_GT(Volume(MeshOf(overpass)), 0.0);
}

TEST(PrimitiveMeshes, CornerWallTurnsRoundTheCorner) {
    const VertTrisUVComb wall = E3DOPrimitiveCr::CurvedWall1(0.5f, 2, 0.2f, {0.9f, 0.1f}, {0.2f, 0.9f});
    EXPECT_GT(wall.VertCount, 0);
    EXPECT_GT(Volume(MeshOf(wall)), 0.0);
    // The wall lies outside the square (0, 0)-(2, 2), on the left of the path.
    for (std::int32_t v = 0; v < wall.VertCount; ++v) {
        const Vec3 p = wall.TVert[static_cast<std::size_t>(v)];
        EXPECT_TRUE(p.z >= 2.0f - 0.45f || p.x >= 2.0f - 0.45f) << p.x << ", " << p.z;
    }
}

} // namespace
} // namespace tw

namespace tw {
namespace {

TEST(PrimitiveMeshes, WindowTemplatesStretchFromTheUnitSquare) {
    const S3tretchableMVC pane = E33DOPrimitiveCr::SquareWindowGlass();
    const S3tretchableMVC frame = E33DOPrimitiveCr::GlassFrame({0.4f, 0.4f}, {0.6f, 0.6f}, 0.01f);
    for (const S3tretchableMVC* t : {&pane, &frame}) {
        ASSERT_FALSE(t->Verts.empty());
        for (const Vec3& v : t->Verts) {
            EXPECT_GE(v.x, -1e-6f);
            EXPECT_LE(v.x, 1.0f + 1e-6f);
            EXPECT_GE(v.y, -1e-6f);
            EXPECT_LE(v.y, 1.0f + 1e-6f);
        }
        for (const auto& side : t->StretcheableVerts) {
            EXPECT_FALSE(side.empty());
        }
        EXPECT_EQ(t->StretcheableVerts[0].size() + t->StretcheableVerts[2].size(), t->Verts.size());
        EXPECT_EQ(t->StretcheableVerts[1].size() + t->StretcheableVerts[3].size(), t->Verts.size());
        EXPECT_GT(Volume([&] {
                      Mesh m;
                      m.SetVertices(t->Verts);
                      m.SetTriangles(std::vector<std::uint32_t>(t->Tris.begin(), t->Tris.end()));
                      return m;
                  }()),
                  0.0);
    }
    float lowZ = 1;
    float highZ = 0;
    for (const Vec3& v : pane.Verts) {
        lowZ = std::min(lowZ, v.z);
        highZ = std::max(highZ, v.z);
    }
    EXPECT_NEAR(lowZ, 0.02f, 1e-6f);
    EXPECT_NEAR(highZ, 0.08f, 1e-6f);
}

// In the third variant only the crossing's edge beams and the approach planks of the overpass carry
// their sweeps' second UVs; the pillars, the crossing planks, the approach beams and the whole
// bridge keep (0, 0).
TEST(PrimitiveMeshes, OverPassSecondUVsOnlyOnTheCrossingBeamsAndApproachPlanks) {
    const Vec2 main{0.9f, 0.1f};
    const Vec2 step{0.9f, 0.4f};
    const Vec2 accent{0.4f, 0.4f};
    const V3ertTrisUVComb overpass = E33DOPrimitiveCr::OverPass(main, step, accent, 4, 1.5f, 0.2f, 1.4f);
    const V3ertTrisUVComb bridge = E33DOPrimitiveCr::BrigeOnly(main, step, accent, 4, 1.5f, 0.2f, 1.4f);
    auto nonZero = [](const V3ertTrisUVComb& acc, std::int32_t from, std::int32_t to) {
        std::int32_t count = 0;
        for (std::int32_t v = from; v < to; ++v) {
            const Vec2 uv2 = acc.TUV2[static_cast<std::size_t>(v)];
            count += uv2.x != 0.0f || uv2.y != 0.0f ? 1 : 0;
        }
        return count;
    };
    EXPECT_EQ(nonZero(bridge, 0, bridge.VertCount), 0);
    // Piece sizes: 4 pillar quarters of 36 vertices, two beams and three planks over the crossing,
    // then the bridge's two beams and five planks of the same sizes.
    const std::int32_t pillars = 4 * 36;
    const std::int32_t offset = overpass.VertCount - bridge.VertCount;
    const std::int32_t plank = (bridge.VertCount - (offset - pillars)) / 2;
    const std::int32_t beam = (offset - pillars - 3 * plank) / 2;
    ASSERT_GT(plank, 0);
    ASSERT_GT(beam, 0);
    ASSERT_EQ(2 * beam + 5 * plank, bridge.VertCount);
    EXPECT_EQ(nonZero(overpass, 0, pillars), 0);
    EXPECT_GT(nonZero(overpass, pillars, pillars + 2 * beam), 0);
    EXPECT_EQ(nonZero(overpass, pillars + 2 * beam, offset), 0);
    EXPECT_EQ(nonZero(overpass, offset, offset + 2 * beam), 0);
    EXPECT_GT(nonZero(overpass, offset + 2 * beam, overpass.VertCount), 0);
}

} // namespace
} // namespace tw
