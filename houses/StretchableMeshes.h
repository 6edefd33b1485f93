#pragma once

// Placing and pulling stretchable unit-square meshes (the kernel's S3tretchableMVC) and the group
// of them that is placed and pulled together, a window pane of frame and glass
// (D3esMeshTemplateCls). Placing makes a fresh transformed copy of the template in RetMeshV;
// pulling moves one side of that copy and shifts its UVs so that the texture keeps its density.
// The template mesh itself never changes. World units, degrees.

#include "engine/core/Vec3.h"
#include "geometry/foundations/poses/PosDirRot.h"
#include "geometry/polysolids/StretchableTemplate.h"

#include <optional>
#include <vector>

namespace tw {

// RetMeshV becomes the template turned about the origin by X, then Z, then Y degrees (each only
// when above 1e-9, so a negative angle is not applied) and moved by OffsetV.
void ResetReturnMesh(S3tretchableMVC& mesh, Vec3 OffsetV, float XRotDeg, float ZRotDeg, float YRotDeg);

// Moves the vertices of side StretchSideInt (0 top, 1 right, 2 bottom, 3 left) of RetMeshV by
// StrechV3. u grows by the horizontal length of the pull times UVScale (negative when its x is
// negative), v by its y times UVScale; UVScale is measured afresh on RetMeshV's vertices 0 and 1.
void StretchRetMesh(S3tretchableMVC& mesh, int StretchSideInt, Vec3 StrechV3);

class D3esMeshTemplateCls {
public:
    D3esMeshTemplateCls();

    // ResetReturnMesh / StretchRetMesh on every member in order.
    void ResetRetMeshV(Vec3 OffsetV, float XRotDeg, float ZRotDeg, float YRotDeg);
    void StretchRetMesh(int StretchSideInt, Vec3 StrechV3);

    // The members; none until the group's creator fills it.
    std::optional<std::vector<S3tretchableMVC>> SMVCs;
    // The reference against which an insertion direction is measured: (1, 0, 0) at the origin.
    P3osDirRot RefPDR;
};

} // namespace tw
