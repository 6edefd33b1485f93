#pragma once

// A pose with roll: the entry and exit connection of every track piece. Position and Direction
// (stored unchanged, not normalised), Up (after SetVariables a unit vector perpendicular to
// Direction) and RotationAngle, the roll in radians by which the no-roll up vector (the part of
// world up perpendicular to Direction) is turned about Direction to give Up.
//
// Poses are shared: one piece's exit pose is the next one's entry, and writes show through both
// holders, so they are held by PosDirRotRef. A pose with a vertical direction measures its roll
// from world x and may store a roll of 2 pi; any other roll within 0.005 of a full turn becomes 0.

#include "engine/core/Vec3.h"

#include <memory>

namespace tw {

class PosDirRot {
public:
    PosDirRot() = default;

    // Sets all four fields from a position, a direction and an up vector not parallel to it.
    void SetVariables(Vec3 PosVar, Vec3 DirVar, Vec3 UpVar);

    // The angle helpers of SetVariables. FindAngle is the kernel's law-of-cosines angle; the
    // clockwise angle here is single precision and has no early zero, and its same-direction test
    // compares magnitudes (a zero vector matches every direction).
    static float FindAngle(Vec3 PtOrigin, Vec3 Pt1, Vec3 Pt2, float Tolerance);
    static float FindAngleCW(Vec3 PtOrigin, Vec3 Pt1, Vec3 Pt2, Vec3 RefNormal, float Tolerance);
    // FindAngleCW from V1 to V2 about this pose's Direction.
    float FindAngleViaVectorsCW(Vec3 V1, Vec3 V2, float Tolerance) const;
    static Vec3 GetNormal(Vec3 PtO, Vec3 Pt1, Vec3 Pt2);
    // True when |V1 + V2| + 0.01 min(|V1|, |V2|) >= |V1| + |V2|, or when that is not a number.
    static bool VectSameDir(Vec3 V1, Vec3 V2);

    Vec3 Position;
    Vec3 Direction;
    Vec3 Up;
    float RotationAngle = 0.0f;
};

using PosDirRotRef = std::shared_ptr<PosDirRot>;

inline PosDirRotRef MakePosDirRot() {
    return std::make_shared<PosDirRot>();
}

// A new pose at Position heading along Direction, rolled by roll (radians); Up is left zero.
inline PosDirRotRef MakePosDirRot(Vec3 position, Vec3 direction, float roll = 0.0f) {
    auto pose = MakePosDirRot();
    pose->Position = position;
    pose->Direction = direction;
    pose->RotationAngle = roll;
    return pose;
}

using PosDi2rRot = PosDirRot;
using P3osDirRot = PosDirRot;
using PosDi2rRotRef = PosDirRotRef;
using P3osDirRotRef = PosDirRotRef;

// One segment of a swept path between two poses: a circular arc, or straight when PathRaidus is
// -1. The segment owns its two poses, but users may replace them.
class PathLineCls {
public:
    PathLineCls() : SPosDR(MakePosDirRot()), EPosDR(MakePosDirRot()) {}

    // PathLength: the distance between the poses when straight, else PathRaidus x PathAngle.
    void CalculateLength();

    PosDirRotRef SPosDR;
    PosDirRotRef EPosDR;
    Vec3 PathNormal;
    float PathLength = 0.0f;
    float PathRaidus = 0.0f;
    // Radians.
    float PathAngle = 0.0f;
    Vec3 PathCenter;
    Vec3 PathDirectionAxis;
};

using PathLineCl2s = PathLineCls;
using P3athLineCls = PathLineCls;

} // namespace tw
