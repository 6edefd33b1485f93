#pragma once

// The junction floor where a second route enters the course: a straight walled main channel 0.15
// wide with a side branch that meets it at 45 degrees from the right, laid on the main entry pose
// (tilted onto its slope, its roll not applied). It hands out the main entry InPDR, the branch's
// entry InPDR2 at the centre of the branch mouth, and the exit OutPDR at the centre of the far
// edge. Lengths are world units. The floor "Mesh3", the three walls "W1" and the marker objects
// belong to the scene and stay there.

#include "ballcourse/pieces/SingleObsCls.h"
#include "engine/core/SceneObject.h"
#include "geometry/foundations/poses/PosDirRot.h"
#include "geometry/mesh/MeshCreationScripts.h"

#include <string>
#include <vector>

namespace tw {

class JoinPath : public PieceOf<JoinPath> {
public:
    // Builds the junction at InPDRV: floor in "Materials/" + FloorMat, walls WallHt high in
    // "Materials/" + WallMat. The exit heads along the entry with UseInDirForOutDir, otherwise from
    // the branch mouth's centre to the exit's centre.
    void Define(const PosDirRot& InPDRV, float WallHt, const std::string& FloorMat,
                const std::string& WallMat, bool UseInDirForOutDir);

    // The plan outlines (x forward along the main route, y to the right, z up out of the plan).
    static std::vector<Vec3> FloorOutline();
    static std::vector<Vec3> MainRightWall();
    static std::vector<Vec3> BranchFrontWall();
    static std::vector<Vec3> MainLeftWall();

    PosDirRotRef InPDR2;
    Ref<SceneObject> FloorGo;
    Ref<SceneObject> Wall1;
    Ref<SceneObject> Wall2;
    Ref<SceneObject> Wall3;
    MeshCreationScripts MCS;
};

} // namespace tw
