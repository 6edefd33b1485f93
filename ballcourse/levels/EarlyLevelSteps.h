#pragma once

// What the three early scripted levels share on top of the step kinds: the frame of an exit (an
// axis frame along the horizontal part of its direction: XX forward, YY up, ZZ to the side),
// offsets along such a frame, the short plain path most of their links are, their walled tracks
// (end caps on, no cover) and the clear glass plate that early level 1 stands beside three of its
// bumpers. Lengths are world units; the plate belongs to the scene.

#include "ballcourse/levels/BakedSteps.h"
#include "engine/core/SceneObject.h"
#include "geometry/foundations/maths/MiscFunctions.h"
#include "geometry/foundations/poses/AxisCls.h"

namespace tw {

// A position offset along a frame: forward (XX), to the side (ZZ) and up (world y).
struct FrameOffset {
    float forward = 0.0f;
    float side = 0.0f;
    float up = 0.0f;
};

// The frame of a pose: AxisCls.Define of the horizontal part of its direction, at its position.
AxisCls FrameOf(const PosDirRot& pose);
// The pose's position moved by the offset along the pose's own frame.
Vec3 AlongFrame(const AxisCls& frame, FrameOffset offset);

// The short path of the early levels: "Beige", 0.3 long, falling 0.3 per unit, straight, flat
// bottom, bottom level derived from the entry. Steps change what they state.
PlainPathPlan EarlyPath(const PosDirRotRef& entry);

// The early levels' walled track: walls WallHtVar high, all three end caps, no cover.
std::shared_ptr<ExtudedPathCls> EarlyTrack(const PosDirRotRef& from, const PosDirRotRef& to, float WallHtVar,
                                           float TurningRadiusInsideAllowanceV);

// A clear plate 0.3 by 1 by 0.02 (the engine's cube with its box collider), turned about the
// world up axis so that its 0.3 side lies along the horizontal axis A, at the position.
Ref<SceneObject> GlassPlate(MiscFunctions& MF, Vec3 A, Vec3 position);

} // namespace tw
