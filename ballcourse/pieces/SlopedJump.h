#pragma once

// The bumper jump: a sloped run of floor like a plain path, with a groove in its surface holding a
// bumper pad that kicks the ball off along the surface normal on a press. Lengths are world units
// along the slope; slopes are tangents. The floor, the fixed collider under the pad and the walls
// belong to the scene and DeleteGOs removes them; the bumper and its visible pad stay.

#include "ballcourse/pieces/ProjectSpecificFunctions.h"
#include "ballcourse/pieces/SingleObsCls.h"
#include "ballcourse/shell/BumperScr.h"
#include "engine/core/Mesh.h"
#include "engine/core/SceneObject.h"
#include "geometry/foundations/poses/PosDir.h"
#include "geometry/mesh/MeshCreationScripts.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tw {

// The grooved floor slab of the bumper jump and the spike trap, in world coordinates: the grooved
// outline extruded across the floor's width about the entry's centre line.
Mesh GroovedSlab(const PosDir& SPD, float WidthV, float BottomLevel, float GrooveLength, float GrooveDepth,
                 float Slope, float SLength, float ELength, bool SlopedBottom, float PathYThickness);
// A pointed pyramid over a regular polygon whose first corner lies at 45 degrees (sin, cos of the
// angle on x, z), each side with vertices of its own, the base fanned facing down.
Mesh CornerPyramid(Vec3 BaseCenter, std::int32_t NoOfSides, float RadiusV, float HeightV);

class SlopedJump : public PieceOf<SlopedJump> {
public:
    // The grooved floor outline in the heading's vertical plane (x forward, y above the bottom):
    // the surface with a groove GrooveDepth deep and GrooveLength long starting SLength along the
    // slope, the underside (flat at 0, or PathYThickness under the surface), and a lip under the
    // entry edge.
    static std::vector<Vec3> GroovedOutline(float Depth, float GrooveLength, float GrooveDepth, float Slope,
                                            float SLength, float ELength, bool SlopedBottom,
                                            float PathYThickness);

    // Builds the floor, the bumper in its groove, the fixed collider under it and both low walls
    // when asked; InPDR and OutPDR are new poses without Up.
    void DefineSJ(const PosDir& SPDV, float BottomLevel, float SlopeV, float WidthV, float LengthV,
                  bool VertSWall, bool VertEWall, float SideWallHt, float SideWallThickness, float SLength,
                  float ELength, bool WithLowWalls, float BForceV, bool IsSlopedBottom,
                  const std::string& MaterialStr);

    // The grooved floor mesh in world coordinates.
    Mesh GroovedPlatform(const PosDir& SPD, float WidthV, float BottomLevel, float GrooveLength,
                         float GrooveDepth, float Slope, float SLength, float ELength, bool SlopedBottom,
                         float PathYThickness);

    // Skips whatever was not built, so it is safe on an undefined piece.
    void DeleteGOs() override;

    // A pointed pyramid over a regular polygon whose first corner lies at 45 degrees.
    Mesh CrMPyramidEdgy(Vec3 BaseCenter, std::int32_t NoOfSides, float RadiusV, float HeightV) const;

    Ref<BumperScr> BScr;
    Ref<SceneObject> BumperGO;
    Ref<SceneObject> BumperForAnimation;
    Ref<SceneObject> BaseGO;
    Ref<SceneObject> BumperNonMovableVollider;
    Ref<SceneObject> LSideWallGO;
    Ref<SceneObject> RSideWallGO;
    MeshCreationScripts MCS;
    ProjectSpecificFunctions PSF;

private:
    // Carries local +x onto the heading h, then, on a slope, onto d (local +y onto the normal).
    void TurnOntoSlope(SceneObject& object, Vec3 h, Vec3 d, float SlopeV) const;
};

} // namespace tw
