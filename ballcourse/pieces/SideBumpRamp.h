#pragma once

// The side-bump ramp: the ball rolls into a side bumper, whose press kicks it sideways over a short
// base path onto an extruded ramp. Out types 1 and 2 make the ramp steep and short, ending in a
// catching structure at its top (a raised moving-wall catcher, or a second side bumper that kicks
// on along the same axis) under a wooden lid, with clear side plates and a timed spike trap below;
// any other out type makes it an ordinary covered track to a given pose. The unit's exit is the
// catcher's exit, a pose above the top bumper, or a copy of the given pose. Lengths are world
// units. Everything it builds belongs to the scene; the base removal leaves it there.

#include "ballcourse/pieces/ExtudedPathCls.h"
#include "ballcourse/pieces/MovingWall.h"
#include "ballcourse/pieces/ObstaclePlaceHolder.h"
#include "ballcourse/pieces/PlainPath.h"
#include "ballcourse/pieces/SideBumperAssembly.h"
#include "ballcourse/pieces/SpikeCls.h"
#include "engine/core/SceneObject.h"

#include <memory>
#include <string>

namespace tw {

// What stands at the top of the ramp.
enum class RampOut : int {
    WallCatcher = 1, // steep ramp to a raised moving-wall catcher
    TopBumper = 2,   // steep ramp to a second side bumper
    CoveredTrack = 3 // covered ramp to OutPDRForRamp (any value other than 1 and 2)
};

class SideBumpRamp : public ObstaclePlaceHolder {
public:
    // Prepares the entry side bumper (force 8000, with its base path of PPLengthV) and stores the
    // rest; InPDR is the given pose object itself. outSBAForce is kept and never read.
    void PreAssignVariables(const PosDirRotRef& InPDRV, int EntryRotModeV, float PPLengthV, int OutTypeV,
                            int outOrientation, float outSBAForce, const PosDirRotRef& outPDRForRamp,
                            float turningRadiusForRamp);
    // Builds the bumper, the ramp and the top structure; MWMatVar is the moving wall's material.
    void Define(const std::string& MWMatVar);

    std::shared_ptr<SideBumperAssembly> SBA;
    std::shared_ptr<ExtudedPathCls> RampPath;
    std::shared_ptr<LeftRightCovers> LRC;
    int OutType = 0;
    // 1 places the top structure; other values leave its entry pose all zero.
    int OutOrientation = 0;
    Ref<SceneObject> TopCover;
    Ref<SceneObject> LowerCover;
    std::shared_ptr<SpikeCls> Spikes;
    std::shared_ptr<WallMoveCatchV2> WMC;
    std::shared_ptr<SideBumperAssembly> SBAOut;
    float OutSBAForce = 0.0f;
    PosDirRotRef OutPDRForRamp;
    float TurningRadiusForRamp = 0.0f;

private:
    void BuildSteepRamp(Vec3 XX, Vec3 YY);
    void BuildCoveredRamp();
    void BuildCovers(const PosDir& P, Vec3 XX, Vec3 topAt, Vec3 lowerAt, Vec3 lowerScale);
    void BuildSpikes(const PosDir& P);
};

} // namespace tw
