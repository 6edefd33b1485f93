/*
 * Copies a template mesh into its working copy and pulls one side of that copy, for a single mesh
 * or for a group member by member; a pull needs the copy that placing makes first.
 */
#include "houses/StretchableMeshes.h"

#include "houses/WallTurns.h"

#include <cmath>
#include <cstddef>

namespace tw {

void ResetReturnMesh(S3tretchableMVC& mesh, Vec3 OffsetV, float XRotDeg, float ZRotDeg, float YRotDeg) {
    mesh.RetMeshV = mesh.GetModifiedMeshV(OffsetV, XRotDeg, ZRotDeg, YRotDeg);
}

void StretchRetMesh(S3tretchableMVC& mesh, int StretchSideInt, Vec3 StrechV3) {
    M3eshVariblesCls& ret = mesh.RetMeshV;
    const float m = Vec3::Magnitude({StrechV3.x, 0.0f, StrechV3.z});
    // The sign follows x alone: a pull along z still lengthens u.
    const float s = StrechV3.x < 0.0f ? -1.0f : 1.0f;
    // Measured before the loop moves anything: a UV distance of 0.5 over a length of 1 gives 0.5,
    // so a pull of (2, 0, 0) adds 1 to u.
    mesh.UVScale = wallturns::UVDistance(ret.UVs.at(0), ret.UVs.at(1)) /
                   Vec3::Distance(ret.Verts.at(0), ret.Verts.at(1));
    for (const std::int32_t i : mesh.StretcheableVerts.at(static_cast<std::size_t>(StretchSideInt))) {
        const auto k = static_cast<std::size_t>(i);
        ret.Verts.at(k) += StrechV3;
        ret.UVs.at(k).x += s * m * mesh.UVScale;
        ret.UVs.at(k).y += StrechV3.y * mesh.UVScale;
    }
}

D3esMeshTemplateCls::D3esMeshTemplateCls() {
    RefPDR.Direction = Vec3(1, 0, 0);
}

void D3esMeshTemplateCls::ResetRetMeshV(Vec3 OffsetV, float XRotDeg, float ZRotDeg, float YRotDeg) {
    if (!SMVCs) {
        return;
    }
    for (S3tretchableMVC& member : *SMVCs) {
        ResetReturnMesh(member, OffsetV, XRotDeg, ZRotDeg, YRotDeg);
    }
}

void D3esMeshTemplateCls::StretchRetMesh(int StretchSideInt, Vec3 StrechV3) {
    if (!SMVCs) {
        return;
    }
    for (S3tretchableMVC& member : *SMVCs) {
        // The qualifier reaches the free function, which the member of the same name hides here.
        tw::StretchRetMesh(member, StretchSideInt, StrechV3);
    }
}

} // namespace tw
