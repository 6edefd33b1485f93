#pragma once

// The untyped connecting units: PlainPathOPH, the general path that leads on from an exit,
// straight or turned by a quarter turn (the turn's corner square first, then an extension), and
// PipeOPH, a clear pipe between two given poses. Neither has a type number, successors, zone box
// or spawn point, and neither removes its scene objects. Lengths are world units, slopes tangents.

#include "ballcourse/pieces/ObstaclePlaceHolder.h"
#include "ballcourse/pieces/PipePath.h"
#include "ballcourse/pieces/PlainPath.h"

#include <cstdint>
#include <memory>
#include <string>

namespace tw {

class PlainPathOPH : public ObstaclePlaceHolder {
public:
    enum Turn : std::int32_t { Straight = 1, TurnPlus90 = 2, TurnMinus90 = 3 };

    // Starts at the exit reserved for this unit when there is one, else at SPDV. BottomLevel may
    // be unset. FromOPH has no effect. HasStopper adds a short rising stopper, with a ball-
    // triggered spike when StopperHasSpike.
    void Define(const PosDirRotRef& SPDV, float BottomLevel, float SlopeV, float WidthV, float LengthV,
                bool VertSWall, bool VertEWall, float SideWallHt, float SideWallThickness, bool WithLowWalls,
                bool HasProtrusion, const std::shared_ptr<ObstaclePlaceHolder>& FromOPH,
                std::int32_t OrientationV, bool HasStopper, bool StopperHasSpike,
                const std::string& MaterialStr, bool SlopedBottom, const std::string& PhysicMatV);

    std::shared_ptr<PlainPath> PP;
    std::shared_ptr<PlainPath> ExtPP;
    std::int32_t Orientation = Straight;
    std::shared_ptr<SingleObsCls> StopperObs;

private:
    static Vec3 RotateV3AroundPointV3(Vec3 WPos, Vec3 RotPtWPos, Vec3 RotationAxisV3, float RotationInDeg);
};

class PipeOPH : public ObstaclePlaceHolder {
public:
    // InPDR and OutPDR become new poses with the given directions, each raised by 0.055 when its
    // end is horizontal (so the ball runs at the pipe's centre), and the pipe shares them.
    void Define(const PosDirRotRef& InPDRV, const PosDirRotRef& OutPDRV, float PipeRadius,
                float TurningRadiusV, bool HasEntryFFV, bool IsHorizontalIn, bool IsHorizontalOut);

    std::shared_ptr<PipePath> PiP;
};

} // namespace tw
