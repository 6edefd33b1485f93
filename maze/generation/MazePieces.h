#pragma once

// Conversions of finished pieces into mesh records, so that the maze's templates can be turned,
// moved and appended to an accumulator.

#include "engine/core/Mesh.h"
#include "geometry/mesh/MeshAccumulator.h"
#include "geometry/mesh/MeshRecords.h"

namespace tw {

// The used part of an accumulator.
MeshVariblesCls RecordOfPiece(const VertTrisUVComb& piece);
// An engine mesh's vertices, UVs (zero when it has none) and triangles.
MeshVariblesCls RecordOfMesh(const Mesh& mesh);
// Appends a record to an accumulator.
void AppendRecord(VertTrisUVComb& into, const MeshVariblesCls& piece);

} // namespace tw
