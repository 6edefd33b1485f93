#pragma once

// Small routines shared by the obstacle units and their composite pieces: the successor list of a
// typed unit, flattened and normalised headings, independent pose copies, the shared random
// draws, the zone box, and the removal of a sub-piece that may not have been built.

#include "ballcourse/pieces/ObstaclePlaceHolder.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "geometry/foundations/poses/PosDir.h"

#include <initializer_list>
#include <memory>

namespace tw::units {

// A successor list holding the given type numbers in order, with room for exactly that many.
inline std::unique_ptr<SimpleArrayLisstWithLongValue>
OutOptionsOf(std::initializer_list<std::int32_t> types) {
    auto list = std::make_unique<SimpleArrayLisstWithLongValue>(static_cast<std::int64_t>(types.size()));
    for (const std::int32_t type : types) {
        list->AddNewItemWithLongValue(type);
    }
    return list;
}

inline Vec3 Flat(Vec3 v) {
    return Vec3(v.x, 0.0f, v.z);
}

// v normalised; a zero vector stays zero.
inline Vec3 Unit(Vec3 v) {
    return v.normalized();
}

// A new pose with the source's position and direction, Up zero and roll 0.
inline PosDirRotRef CopyPose(const PosDirRot& source) {
    PosDirRotRef copy = MakePosDirRot();
    copy->Position = source.Position;
    copy->Direction = source.Direction;
    return copy;
}
inline PosDirRotRef NewPose(Vec3 position, Vec3 direction) {
    return MakePosDirRot(position, direction);
}
inline PosDir AsPosDir(const PosDirRot& pose) {
    return PosDir(pose.Position, pose.Direction);
}

// The engine's shared generator: integers in [lo, hi), floats in [lo, hi].
inline int RandomInt(int lo, int hi) {
    return World::Current().random().Range(lo, hi);
}
inline float RandomFloat(float lo, float hi) {
    return World::Current().random().Range(lo, hi);
}

inline bool OneOf(std::int64_t value, std::initializer_list<std::int64_t> values) {
    for (const std::int64_t candidate : values) {
        if (candidate == value) {
            return true;
        }
    }
    return false;
}

// The zone box from the entry's foot to the exit's head, as the typed units lay it out.
inline void SetZoneBox(ObstaclePlaceHolder& unit, Vec3 lower, Vec3 upper) {
    unit.LowerLeftPt = lower;
    unit.UpperRightPt = upper;
}

// Removes a sub-piece's scene objects; a piece that was never built is skipped.
template <class Piece> void DeleteIfBuilt(const std::shared_ptr<Piece>& piece) {
    if (piece) {
        piece->DeleteGOs();
    }
}

} // namespace tw::units
