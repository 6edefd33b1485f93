#pragma once

// The primitive-shape catalogue, finished mesh pieces: a corner wall swept along a rounded L,
// railing slats that stretch along their length, an overpass (four corner pillars, curved edge
// beams and deck planks over a crossing, plus an approach span) and the approach span alone.
// Static; every call returns a new mesh accumulator that the caller owns. World units; rolls in
// radians. The maze builds its corner walls, railings and overpasses from the second variant.

#include "engine/core/Vec2.h"
#include "engine/core/Vec3.h"
#include "geometry/foundations/poses/PosDirRot.h"
#include "geometry/mesh/MeshAccumulator.h"
#include "geometry/mesh/MeshRecords.h"
#include "geometry/polysolids/PolyVariants.h"
#include "geometry/polysolids/StretchableTemplate.h"

#include <span>
#include <type_traits>
#include <vector>

namespace tw {

template <class V> class PrimitiveMeshes {
public:
    static constexpr bool ThirdVariant = V::Index == 3;
    using Accumulator = MeshAccumulator<ThirdVariant>;
    using Record = MeshRecord<ThirdVariant>;

    static constexpr int OverPassCapacity = 1000;

    // A wall of height Ht and width WallWidth swept along the rounded L from (0, 0, SideLength)
    // round (SideLength, 0, SideLength) down to the x axis, bulging out at half height.
    // AccentUV does not enter the result.
    static Accumulator CurvedWall1(float Ht, float SideLength, float WallWidth, Vec2 WallUV, Vec2 AccentUV);
    // NoOfGrills slats from y = 0 up to TotHt, one unit long along x; StrechVs receives the
    // indexes of the vertices at the far end (x = 1), which the railing moves to stretch them.
    static Accumulator Grills(float TotHt, float TopW, float BotW, float GrHt, int NoOfGrills,
                              std::span<const Vec2> UVPt, std::vector<int>& StrechVs);
    // Pillars at the four corners of a crossing PathWidth wide, edge beams and planks over it, and
    // the approach span MScale long. StepHt does not enter the result.
    static Accumulator OverPass(Vec2 MainUV, Vec2 StepUV, Vec2 AccentUV, float MScale, float HtScale,
                                float StepHt, float PathWidth);
    // The approach span of OverPass alone.
    static Accumulator BrigeOnly(Vec2 MainUV, Vec2 StepUV, Vec2 AccentUV, float MScale, float HtScale,
                                 float StepHt, float PathWidth);

    // A window pane filling x and y from 0.01 to 0.99 and z from 0.02 to 0.08 (third variant).
    static S3tretchableMVC SquareWindowGlass() requires(ThirdVariant);
    // A square frame FrameWidth wide from z = 0 to 0.1, its opening the pane's outline at 0.01.
    static S3tretchableMVC GlassFrame(Vec2 UVAccent1, Vec2 UVAccent2,
                                      float FrameWidth) requires(ThirdVariant);

private:
    // Whether a piece of the overpass keeps its sweep's UV2 (third variant). Only the crossing's
    // edge beams and the approach planks of OverPass keep theirs; every other piece, and the whole
    // of BrigeOnly, gets UV2 (0, 0).
    enum class SecondUV { Keep, Zero };

    static Accumulator Sweep(std::span<const Vec3> section, std::span<const PosDirRotRef> poses, Vec2 sideUV,
                             Vec2 capUV);
    static void Append(Accumulator& into, const Accumulator& part, SecondUV uv2 = SecondUV::Keep);
    static void Append(Accumulator& into, const Record& part, SecondUV uv2 = SecondUV::Keep);
    static Record RecordOf(const Accumulator& part);
    // An edge beam swept along the quadratic curve and its mirror image in x = 0.
    static void EdgeBeams(Accumulator& into, Vec3 start, Vec3 control, Vec3 end, Vec2 uv, SecondUV uv2);
    // Planks between the curve at u and at u + length, mirrored across x = 0.
    static void Planks(Accumulator& into, Vec3 start, Vec3 control, Vec3 end, std::span<const float> us,
                       float length, Vec2 edgeUV, Vec2 faceUV, SecondUV uv2);
    static void ApproachSpan(Accumulator& into, Vec2 MainUV, Vec2 StepUV, Vec2 AccentUV, float MScale,
                             float h, SecondUV beamUV2, SecondUV plankUV2);
};

} // namespace tw
