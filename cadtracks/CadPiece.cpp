/*
 * Builds a piece's mesh in the caller's solid slot, leaves it in MeshVar, and separately adds
 * finished meshes to a group.
 */
#include "cadtracks/CadPiece.h"

#include <optional>
#include <span>

namespace tw {

void CadPieceFields::BuildPiece(E3DOCad& slot, const CadPiece& piece) {
    // A plain piece sets no sections, so those of an earlier piece in this slot must be cleared
    // first.
    slot = E3DOCad();
    V3V = piece.Plan;
    SGSV = {0};
    UVPTV = piece.UV;
    slot.SetPlanV3s(V3V, 1, SGSV, Vec2(0.0f, 0.0f));
    slot.PlanOffsetDir = Vec3(0.0f, -1.0f, 0.0f);
    float thickness = SectionedThicknessArgument;
    if (piece.sectioned()) {
        SectV3s = piece.Bottom;
        slot.BotSection = E3DOCad::LinesDirForPlane{.SectionV3s = SectV3s, .SectDir = Vec3()};
        SectV3s = piece.Top;
        slot.TopSection = E3DOCad::LinesDirForPlane{.SectionV3s = SectV3s, .SectDir = Vec3()};
    } else {
        ThicknessV = piece.Thickness;
        thickness = ThicknessV;
    }
    MeshVar = slot.CreateTopMesh(UVPTV, thickness);
}

void AppendPieceMesh(V3ertTrisUVComb& group, const Mesh& mesh) {
    const std::vector<std::int32_t> triangles(mesh.triangles().begin(), mesh.triangles().end());
    std::vector<Vec2> uv = mesh.uv();
    // Pads or cuts the UVs to one per vertex, so both lists match in length.
    uv.resize(mesh.vertexCount());
    group.AddMesh(mesh.vertices(), triangles, uv, std::nullopt);
}

} // namespace tw
