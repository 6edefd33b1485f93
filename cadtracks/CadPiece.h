#pragma once

// One CAD piece of a builder's step list, and the working fields that every CAD-piece builder
// (template builders and section builders) fills while it builds one: a plan outline (one closed
// loop, world units, y up), its UV point (a cell of the colour atlas) and either a bottom and a
// top profile (a sectioned piece, projected straight down onto them) or a thickness (a plain
// piece: the slab lies on the side of the plan opposite to its normal, which its winding decides).

#include "engine/core/Mesh.h"
#include "engine/core/Vec2.h"
#include "engine/core/Vec3.h"
#include "geometry/mesh/MeshAccumulator.h"
#include "geometry/polysolids/CadSolid.h"

#include <cstdint>
#include <vector>

namespace tw {

struct CadPiece {
    std::vector<Vec3> Plan;
    Vec2 UV;
    // Both empty for a plain piece.
    std::vector<Vec3> Bottom;
    std::vector<Vec3> Top;
    float Thickness = 0.0f;

    bool sectioned() const { return !Top.empty(); }
};

// The thickness argument passed for sectioned pieces, where it has no effect.
inline constexpr float SectionedThicknessArgument = 0.01f;

// The fields a CAD-piece builder keeps about the piece in hand.
struct CadPieceFields {
    std::vector<Vec3> V3V;
    std::int32_t CreateCount = 0;
    std::vector<std::int32_t> SGSV;
    std::vector<Vec3> SectV3s;
    Vec2 UVPTV;
    Mesh MeshVar;
    float ThicknessV = 0.0f;

    // Builds the piece into slot: the plan as one loop (stored UV point (0, 0)), projected straight
    // down, its profiles or its thickness; leaves the piece's mesh in MeshVar.
    void BuildPiece(E3DOCad& slot, const CadPiece& piece);
};

// Appends a piece mesh to a group without welding; its UV2 stay (0, 0).
void AppendPieceMesh(V3ertTrisUVComb& group, const Mesh& mesh);

} // namespace tw
