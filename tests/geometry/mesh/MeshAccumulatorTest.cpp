/*
 * Checks the accumulators that join many small meshes into one set of vertex, triangle and UV
 * arrays, and the records that hold a single piece. The arrays are longer than their contents, so
 * VertCount and TrisCount, not the array sizes, tell what is filled. Appending shifts a piece's
 * indices by the vertices already present; welding and stitching instead redirect some of them to
 * existing vertices. The transforms return a new result and leave their source as it was.
 */
#include "geometry/mesh/MeshAccumulator.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace tw {
namespace {

TEST(MeshAccumulator, GrowsBeforeACountReachesItsCapacity) {
    V3ertTrisUVComb acc(1);
    EXPECT_EQ(acc.TTris.size(), 6u);
    const std::vector<Vec3> v{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    const std::vector<Vec2> uv(3);
    // A capacity of 1 means one vertex and six triangle indices. Storing one vertex makes the
    // count equal the capacity, which already doubles the arrays, so a spare slot remains after
    // each append. The UV list may be longer than the vertex list.
    acc.AddMesh(std::span(v).first(1), {}, uv, std::nullopt);
    EXPECT_EQ(acc.TVert.size(), 2u);
    EXPECT_EQ(acc.TUV2.size(), 2u);
    acc.AddMesh(std::span(v).first(1), {}, uv, std::nullopt);
    EXPECT_EQ(acc.TVert.size(), 4u);
    const std::vector<std::int32_t> tris{0, 1, 2, 0, 2, 1};
    acc.AddMesh(v, std::span(tris).first(3), uv, std::nullopt);
    EXPECT_EQ(acc.TTris.size(), 6u);
    acc.AddMesh(v, std::span(tris).first(3), uv, std::nullopt);
    EXPECT_EQ(acc.TTris.size(), 12u);
    // Five vertices (1 + 1 + 3) came before this piece, so its local index 0 is stored as 5.
    EXPECT_EQ(acc.TTris[3], 5);

    VertTrisUVComb exact(4);
    exact.AddMesh(v, tris, uv);
    EXPECT_EQ(exact.TVert.size(), 4u);
    exact.AddMesh(std::span(v).first(1), {}, uv);
    EXPECT_EQ(exact.TVert.size(), 8u);
}

TEST(MeshAccumulator, WeldsOntoTheLowestMatch) {
    VertTrisUVComb acc(8);
    const std::vector<Vec3> quad{{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {5e-6f, 0, 0}};
    const std::vector<Vec2> uv{{0, 0}, {1, 0}, {1, 1}, {9, 9}};
    const std::vector<std::int32_t> tris{0, 1, 2, 3, 2, 1};
    // The fourth vertex is 5e-6 away from the first and is folded into it: three vertices remain,
    // and index 3 becomes 0. UVs play no part in the match, so the first vertex keeps (0, 0) and
    // (9, 9) is dropped. A distance of 1e-5, probed below, no longer matches.
    acc.AddMeshWithContinuity(quad, tris, uv);
    EXPECT_EQ(acc.VertCount, 3);
    EXPECT_EQ(acc.TTris[3], 0);
    EXPECT_EQ(acc.TUV[0], Vec2(0, 0));
    std::int64_t found = 0;
    EXPECT_FALSE(acc.VertIsExisting({0, 0, 1e-5f}, found));
    EXPECT_EQ(found, -1);
}

TEST(MeshAccumulator, CrMeshKeepsEveryTriangleBeyondSixteenBitIndices) {
    const int quads = 20000;
    VertTrisUVComb acc(16);
    for (int q = 0; q < quads; ++q) {
        const auto x = static_cast<float>(q);
        const std::vector<Vec3> v{{x, 0, 0}, {x + 1, 0, 0}, {x + 1, 0, 1}, {x, 0, 1}};
        acc.AddMesh(v, std::vector<std::int32_t>{0, 2, 1, 0, 3, 2}, std::vector<Vec2>(4));
    }
    const Mesh mesh = acc.CrMesh();
    ASSERT_EQ(mesh.vertexCount(), static_cast<std::size_t>(4 * quads));
    ASSERT_EQ(mesh.triangles().size(), static_cast<std::size_t>(6 * quads));
    // 80000 vertices exceed the 65536 that 16-bit indices can address. The last quad starts at
    // 79996 and its final index is local 2, hence 79998.
    EXPECT_EQ(mesh.triangles().back(), static_cast<std::uint32_t>(4 * quads - 2));
}

TEST(MeshRecords, TransformsAndMirrors) {
    MeshVariblesCls record;
    record.SetVariables(std::vector<Vec3>{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
                        std::vector<std::int32_t>{0, 1, 2}, std::vector<Vec2>(3));
    const auto turned = record.GetModifiedMeshV({}, 90, 0, 90);
    EXPECT_EQ(turned.Verts[0], Vec3(0, 0, -1));
    // A third angle of -90 leaves the record's vertex in place, while the accumulator's
    // GetModifiedMeshVTU further down turns the same vertex to (0, 0, 1).
    const auto unturned = record.GetModifiedMeshV({}, 0, 0, -90);
    EXPECT_EQ(unturned.Verts[0], Vec3(1, 0, 0));
    // Vertex 1 has x = 0, so even a tiny offset would show exactly: 1e-10 is dropped, 1e-8 is
    // applied.
    EXPECT_EQ(record.GetModifiedMeshV({1e-10f, 0, 0}, 0, 0, 0).Verts[1].x, 0.0f);
    EXPECT_EQ(record.GetModifiedMeshV({1e-8f, 0, 0}, 0, 0, 0).Verts[1].x, 1e-8f);
    const auto mirrored = record.GetMirroredMeshZZ();
    EXPECT_EQ(mirrored.Verts[0], Vec3(-1, 0, 0));
    // Mirroring turns a triangle inside out, so two of its indices are swapped to keep it facing
    // the right way.
    EXPECT_EQ(mirrored.Tris, (std::vector<std::int32_t>{0, 2, 1}));
    EXPECT_EQ(record.GetMirroredMeshXX().Verts[2], Vec3(0, 0, -1));

    V3ertTrisUVComb acc(4);
    acc.AddMesh(record.Verts, record.Tris, record.UVs, std::nullopt);
    EXPECT_EQ(acc.GetModifiedMeshVTU({}, 0, 0, -90).TVert[0], Vec3(0, 0, 1));

    // Every vertex needs its UV (and, when given, its second UV): a shorter channel is refused
    // rather than read past its end.
    const std::vector<Vec2> two(2);
    const std::vector<Vec2> three(3);
    EXPECT_THROW(record.SetVariables(record.Verts, record.Tris, two), std::out_of_range);
    M3eshVariblesCls third;
    EXPECT_THROW(third.SetVariables(record.Verts, record.Tris, three, std::span<const Vec2>(two)),
                 std::out_of_range);
    EXPECT_THROW(third.SetVariables(record.Verts, record.Tris, two, std::nullopt), std::out_of_range);
}

// Connection lists for the stitching test, given as vertex indices local to the four-vertex piece.
struct WallUnit {
    std::vector<std::int32_t> EConnF{1, 2};
    std::vector<std::int32_t> EConnB{3};
    std::optional<std::vector<std::int32_t>> EConnT;
};

TEST(MeshAccumulator, StitchingReplacesListedVertices) {
    V3ertTrisUVComb acc(32);
    acc.AddMesh(std::vector<Vec3>(16), {}, std::vector<Vec2>(16), std::nullopt);
    M3eshVariblesCls piece;
    piece.SetVariables(std::vector<Vec3>{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}},
                       std::vector<std::int32_t>{0, 1, 2, 0, 2, 3}, std::vector<Vec2>(4, Vec2(1, 1)),
                       std::nullopt);
    P3assVarForExtrudePathForStitchhWall pvep;
    // Piece vertices 0 and 3 are replaced by the existing 12 and 15, so just 1 and 2 are appended,
    // as 16 and 17. The UV shift of (0.5, 0.25) applies to the appended ones.
    acc.AddMeshStitchMVC(piece, std::vector<std::int32_t>{0, 3}, std::vector<std::int32_t>{12, 15}, 0.5f,
                         0.25f, WallUnit{}, pvep);
    EXPECT_EQ(acc.VertCount, 18);
    EXPECT_EQ((std::vector<std::int32_t>(acc.TTris.begin(), acc.TTris.begin() + 6)),
              (std::vector<std::int32_t>{12, 16, 17, 12, 17, 15}));
    EXPECT_EQ(acc.TUV[16], Vec2(1.5f, 1.25f));
    EXPECT_EQ(pvep.EConnF, (std::vector<std::int32_t>{16, 17}));
    // Local vertex 3 was replaced rather than appended, and its entry comes back as 0, not as 15.
    EXPECT_EQ(pvep.EConnB, (std::vector<std::int32_t>{0}));

    V3ertTrisUVComb wall(8);
    wall.AddMesh(std::vector<Vec3>{{0, 0, 0}, {2, 0, 0}, {0, 1, 0}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}},
                 std::vector<std::int32_t>{0, 1, 2},
                 std::vector<Vec2>{{0, 0}, {1, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}, std::nullopt);
    // Moves the listed vertices 2 and 5 by 0.5 along x. Vertices 0 and 1 show a U of 1 over a
    // length of 2, and at that density U grows by 0.25.
    const auto stretched = wall.GetModifiedMeshV({}, 0, 0, 0, std::vector<std::int32_t>{2, 5}, 0.5f);
    EXPECT_FLOAT_EQ(stretched.Verts[2].x, 0.5f);
    EXPECT_FLOAT_EQ(stretched.Verts[5].x, 5.5f);
    EXPECT_FLOAT_EQ(stretched.UVs[5].x, 0.25f);
    EXPECT_FLOAT_EQ(stretched.Verts[3].x, 3.0f);
}

} // namespace
} // namespace tw
