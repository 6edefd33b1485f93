/*
 * Copies vertex, triangle and UV arrays between accumulators, engine meshes and records: templates
 * come in through the two RecordOf functions, and each placed copy goes out through AppendRecord.
 */
#include "maze/generation/MazePieces.h"

namespace tw {

MeshVariblesCls RecordOfPiece(const VertTrisUVComb& piece) {
    MeshVariblesCls record;
    const auto vertices = static_cast<std::size_t>(piece.VertCount);
    record.SetVariables(std::span(piece.TVert.data(), vertices),
                        std::span(piece.TTris.data(), static_cast<std::size_t>(piece.TrisCount)),
                        std::span(piece.TUV.data(), vertices));
    return record;
}

MeshVariblesCls RecordOfMesh(const Mesh& mesh) {
    const auto& vertices = mesh.vertices();
    std::vector<Vec2> uvs = mesh.uv();
    // Keeps one UV per vertex: missing ones become zero and surplus ones are cut off.
    uvs.resize(vertices.size(), Vec2{});
    std::vector<std::int32_t> triangles(mesh.triangles().begin(), mesh.triangles().end());
    MeshVariblesCls record;
    record.SetVariables(vertices, triangles, uvs);
    return record;
}

void AppendRecord(VertTrisUVComb& into, const MeshVariblesCls& piece) {
    into.AddMesh(piece.Verts, piece.Tris, piece.UVs);
}

} // namespace tw
