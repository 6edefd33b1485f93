/*
 * Builds ready-made mesh pieces: a curved wall, a slatted grill, a footbridge with or without
 * pillars, and a window pane with its frame. Sections are swept along pose lists, or polygon
 * solids are meshed, and each result is turned into a record and joined into one accumulator. The
 * bridge pieces share a single scheme, in which a quadratic curve for one side yields both edge
 * beams and the planks between them. The window parts take another route, from a slab extrusion to
 * a stretchable template. Nothing is kept between calls, so pieces can be built in any order.
 */
#include "geometry/polysolids/PrimitiveMeshes.h"

#include "geometry/mesh/SlabExtrusions.h"
#include "geometry/mesh/Sweeps.h"
#include "geometry/polysolids/PrimitiveSolids.h"

#include <array>
#include <cmath>
#include <numbers>
#include <optional>

namespace tw {

namespace {

constexpr float Pi = std::numbers::pi_v<float>;
// The pillars' shape and UV points, and the edge beam's section.
constexpr int PillarSides = 4;
constexpr float PillarTopRadius = 0.3f;
constexpr float PillarBottomRadius = 0.7f;
constexpr float PillarExtraHeight = 1.3f;
constexpr Vec2 PillarShapeUV{0.4f, 0.4f};
constexpr Vec2 PillarUV{0.9f, 0.9f};
constexpr float DeckTop = 0.5f;
const std::array<Vec3, 6> EdgeBeamSection{Vec3(0, -0.3f, 0), Vec3(0, -0.15f, 0), Vec3(0.1f, -0.1f, 0),
                                          Vec3(0.1f, 0, 0),  Vec3(0.2f, 0, 0),   Vec3(0.2f, -0.3f, 0)};
// Eleven poses give ten equal steps of the curve parameter: u = 0, 0.1, ... 1.
constexpr int CurvePoses = 11;
constexpr float CurveTangentTolerance = 0.00001f;
constexpr float PlankInset = 0.02f;

} // namespace

template <class V>
typename PrimitiveMeshes<V>::Accumulator PrimitiveMeshes<V>::Sweep(std::span<const Vec3> section,
                                                                   std::span<const PosDirRotRef> poses,
                                                                   Vec2 sideUV, Vec2 capUV) {
    // The choice is made at compile time because the third variant's call passes further
    // arguments; both branches take the same section, poses and UV points.
    if constexpr (ThirdVariant) {
        return Sweeps<typename V::Kernel>::ExtrudePath(section, poses, sideUV, capUV, std::nullopt,
                                                       std::nullopt, -1.0f, 0.0f, 0.0f, true, true);
    } else {
        return Sweeps<typename V::Kernel>::ExtrudePath(section, poses, sideUV, capUV);
    }
}

template <class V> typename PrimitiveMeshes<V>::Record PrimitiveMeshes<V>::RecordOf(const Accumulator& part) {
    // The counts, not the array sizes, say how much of the accumulator is filled, so each span is
    // cut to them. TrisCount counts indices rather than triangles: two triangles make it 6.
    const auto verts = static_cast<std::size_t>(part.VertCount);
    const auto tris = static_cast<std::size_t>(part.TrisCount);
    Record record;
    const std::span<const Vec3> v(part.TVert.data(), verts);
    const std::span<const std::int32_t> t(part.TTris.data(), tris);
    const std::span<const Vec2> uv(part.TUV.data(), verts);
    if constexpr (ThirdVariant) {
        record.SetVariables(v, t, uv, std::span<const Vec2>(part.TUV2.data(), verts));
    } else {
        record.SetVariables(v, t, uv);
    }
    return record;
}

template <class V>
void PrimitiveMeshes<V>::Append(Accumulator& into, const Record& part, [[maybe_unused]] SecondUV keep) {
    if constexpr (ThirdVariant) {
        std::optional<std::span<const Vec2>> uv2;
        // UV2 is handed on only if the part has it and the caller asks to keep it; otherwise
        // AddMesh receives nullopt. The span views the part's own array, so the part must live
        // until AddMesh returns. In the second variant the flag has no effect.
        if (part.UV2s && keep == SecondUV::Keep) {
            uv2 = std::span<const Vec2>(*part.UV2s);
        }
        into.AddMesh(part.Verts, part.Tris, part.UVs, uv2);
    } else {
        into.AddMesh(part.Verts, part.Tris, part.UVs);
    }
}

template <class V>
void PrimitiveMeshes<V>::Append(Accumulator& into, const Accumulator& part, SecondUV keep) {
    Append(into, RecordOf(part), keep);
}

template <class V>
typename PrimitiveMeshes<V>::Accumulator
PrimitiveMeshes<V>::CurvedWall1(float Ht, float SideLength, float WallWidth, Vec2 WallUV, Vec2 /*AccentUV*/) {
    const float S = SideLength;
    const float W = WallWidth;
    // Corner radius. SideLength must exceed 2.2 wall widths, or the straight runs double back: S =
    // 10 and W = 1 give r = 2.2 and a bend starting at x = 7.8.
    const float r = 2.2f * W;
    std::vector<PosDirRotRef> poses;
    poses.push_back(MakePosDirRot({0, 0, S}, {1, 0, 0}, 0));
    poses.push_back(MakePosDirRot({S - r, 0, S}, {1, 0, 0}, 0));
    // Stops at 6/14 of pi, one step short of the quarter turn; the pose pushed after the loop
    // supplies k = 7, where the direction is exactly (0, 0, -1).
    for (int k = 1; k <= 6; ++k) {
        const float t = static_cast<float>(k) * Pi / 14.0f;
        poses.push_back(MakePosDirRot({S - r + r * std::sin(t), 0, S - r + r * std::cos(t)},
                                      {std::cos(t), 0, -std::sin(t)}, 0));
    }
    poses.push_back(MakePosDirRot({S, 0, S - r}, {0, 0, -1}, 0));
    poses.push_back(MakePosDirRot({S, 0, 0}, {0, 0, -1}, 0));
    // Leans the wall through a half sine wave over the ten poses: 0 at j = 0 and j = 9, about 0.49
    // at j = 4 and 5, so both ends stay upright. The divisor 9 is the last pose index and must
    // change if poses are added or removed.
    for (std::size_t j = 0; j < poses.size(); ++j) {
        poses[j]->RotationAngle = 0.5f * std::sin(static_cast<float>(j) * Pi / 9.0f);
    }
    const std::array<Vec3, 5> section{Vec3(-W, Ht, 0), Vec3(0, Ht, 0), Vec3(0, -0.6f, 0), Vec3(-W, -0.6f, 0),
                                      Vec3(-1.5f * W, 0.5f * Ht, 0)};
    return Sweep(section, poses, WallUV, WallUV);
}

template <class V>
typename PrimitiveMeshes<V>::Accumulator
PrimitiveMeshes<V>::Grills(float TotHt, float TopW, float BotW, float GrHt, int NoOfGrills,
                           std::span<const Vec2> UVPt, std::vector<int>& StrechVs) {
    // Spreads the slats so that the first starts at 0 and the last ends at TotHt: TotHt 2 with
    // three slats of 0.4 gives gaps of 0.4 and slats from 0, 0.8 and 1.6. A single slat has no
    // gap, which also avoids dividing by zero. Slats that together exceed TotHt give a negative
    // gap and overlap.
    const float gap =
        NoOfGrills >= 2 ? (TotHt - static_cast<float>(NoOfGrills) * GrHt) / static_cast<float>(NoOfGrills - 1)
                        : 0.0f;
    // Depth runs linearly from BotW at y = 0 to TopW at TotHt, so slat backs follow one sloping
    // line. TotHt must not be zero.
    auto depth = [&](float y) {
        return BotW + (TopW - BotW) * y / TotHt;
    };
    Accumulator railing(24 * NoOfGrills + 10);
    for (int i = 0; i < NoOfGrills; ++i) {
        const float b = static_cast<float>(i) * (GrHt + gap);
        const float t = b + GrHt;
        const std::array<Vec3, 4> outline{Vec3(-depth(t), t, 0), Vec3(0, t, 0), Vec3(0, b, 0),
                                          Vec3(-depth(b), b, 0)};
        // UVPt needs at least NoOfGrills entries, one per slat.
        const Vec2 uv = UVPt[static_cast<std::size_t>(i)];
        PolyFaceSolid<V> slat = PrimitiveSolids<V>::ExtrudedShape(outline, PosDir({0, 0, 0}, {1, 0, 0}), uv);
        const Mesh mesh = slat.CreateSingleMeshV2(ThirdVariant ? -1.0f : 1.0f, uv.x, uv.y);
        Record record;
        const std::vector<std::int32_t> tris(mesh.triangles().begin(), mesh.triangles().end());
        if constexpr (ThirdVariant) {
            record.SetVariables(mesh.vertices(), tris, mesh.uv(), std::nullopt);
        } else {
            record.SetVariables(mesh.vertices(), tris, mesh.uv());
        }
        Append(railing, record);
    }
    // Gathered after all slats are joined, so the indices refer to the returned mesh. Earlier
    // contents of StrechVs are dropped; vertices beyond x = 0.5 are listed for the caller to move
    // when stretching the unit-long grill.
    StrechVs.clear();
    for (std::int32_t v = 0; v < railing.VertCount; ++v) {
        if (railing.TVert[static_cast<std::size_t>(v)].x > 0.5f) {
            StrechVs.push_back(v);
        }
    }
    return railing;
}

template <class V>
void PrimitiveMeshes<V>::EdgeBeams(Accumulator& into, Vec3 start, Vec3 control, Vec3 end, Vec2 uv,
                                   SecondUV uv2) {
    std::vector<PosDirRotRef> poses;
    for (int i = 0; i < CurvePoses; ++i) {
        const float u = static_cast<float>(i) / static_cast<float>(CurvePoses - 1);
        Vec3 dir;
        // Returns the point and fills dir in the same call, so it has to be a statement of its own
        // before the pose is made; argument evaluation order would not guarantee that.
        const Vec3 at = V::Math::QuadCurvEstimatedDir(start, control, end, u, dir, CurveTangentTolerance);
        poses.push_back(MakePosDirRot(at, dir, 0));
    }
    // Swept once, then reused mirrored, so the two beams cannot differ in shape.
    const Record beam = RecordOf(Sweep(EdgeBeamSection, poses, uv, uv));
    Append(into, beam, uv2);
    Append(into, beam.GetMirroredMeshZZ(), uv2);
}

template <class V>
void PrimitiveMeshes<V>::Planks(Accumulator& into, Vec3 start, Vec3 control, Vec3 end,
                                std::span<const float> us, float length, Vec2 edgeUV, Vec2 faceUV,
                                SecondUV uv2) {
    // Nearly vertical poses: a section drawn in (x, z) becomes a level plank from y = -0.1 to -0.05.
    const Vec3 up = Vec3::Normalize({0, 1, -0.01f});
    const std::array<PosDirRotRef, 2> poses{MakePosDirRot({0, -0.1f, 0}, up, 0),
                                            MakePosDirRot({0, -0.05f, 0.01f}, up, 0)};
    for (float u : us) {
        const Vec3 P = V::Math::QuadraticCurve(start, control, end, u);
        // Each plank is straight between two curve points, so u + length should not pass 1. The
        // callers' last planks end at 0.92 and 0.93.
        const Vec3 Q = V::Math::QuadraticCurve(start, control, end, u + length);
        const std::array<Vec3, 4> section{Vec3(P.x + PlankInset, P.z, 0), Vec3(Q.x + PlankInset, Q.z, 0),
                                          Vec3(-(Q.x + PlankInset), Q.z, 0),
                                          Vec3(-(P.x + PlankInset), P.z, 0)};
        Append(into, Sweep(section, poses, edgeUV, faceUV), uv2);
    }
}

template <class V>
void PrimitiveMeshes<V>::ApproachSpan(Accumulator& into, Vec2 MainUV, Vec2 StepUV, Vec2 AccentUV,
                                      float MScale, float h, SecondUV beamUV2, SecondUV plankUV2) {
    // The x terms look alike but differ: with h = 0.5 the ends lie at -0.7 and the control at
    // -0.3, so the path narrows towards its middle. MScale must exceed 2h + 0.15 for the end to
    // lie beyond the start.
    const Vec3 start{-0.2f - h, 0, h + 0.15f};
    const Vec3 control{-0.2f * h - 0.2f, 0, (MScale - h) / 2.0f};
    const Vec3 end{-0.2f - h, 0, MScale - h};
    EdgeBeams(into, start, control, end, MainUV, beamUV2);
    std::array<float, 5> us{};
    for (std::size_t b = 0; b < us.size(); ++b) {
        // Starts are 0.18 apart and planks 0.1 long in u, leaving gaps of 0.08.
        us[b] = 0.1f + 0.18f * static_cast<float>(b);
    }
    Planks(into, start, control, end, us, 0.1f, AccentUV, StepUV, plankUV2);
}

template <class V>
typename PrimitiveMeshes<V>::Accumulator PrimitiveMeshes<V>::OverPass(Vec2 MainUV, Vec2 StepUV, Vec2 AccentUV,
                                                                      float MScale, float HtScale,
                                                                      float /*StepHt*/, float PathWidth) {
    const float h = PathWidth / 2.0f;
    const float Ht = HtScale + PillarExtraHeight;
    Accumulator overpass(OverPassCapacity);

    PolyFaceSolid<V> quarter = PrimitiveSolids<V>::EccentricPolyQ1CWV2(PillarSides, PillarTopRadius,
                                                                       PillarBottomRadius, Ht, PillarShapeUV);
    const Mesh pillarMesh = quarter.CreateSingleMeshV2(ThirdVariant ? -1.0f : 1.0f, PillarUV.x, PillarUV.y);
    Record pillar;
    const std::vector<std::int32_t> tris(pillarMesh.triangles().begin(), pillarMesh.triangles().end());
    if constexpr (ThirdVariant) {
        pillar.SetVariables(pillarMesh.vertices(), tris, pillarMesh.uv(), std::nullopt);
    } else {
        pillar.SetVariables(pillarMesh.vertices(), tris, pillarMesh.uv());
    }
    // The base height and Ht add up to DeckTop whatever HtScale is: HtScale 2 gives Ht 3.3 and a
    // base at -2.8.
    const std::array<Vec3, 4> corners{Vec3(h, DeckTop - Ht, h), Vec3(h, DeckTop - Ht, -h),
                                      Vec3(-h, DeckTop - Ht, -h), Vec3(-h, DeckTop - Ht, h)};
    for (const Vec3& corner : corners) {
        Append(overpass, pillar.GetModifiedMeshV(corner, 0, 0, 0));
        // The turn is applied to the unplaced record, after its copy was appended, so it never
        // swings a pillar away from its corner. The corners go round the square in order;
        // reordering them pairs corners with other turns.
        pillar = pillar.GetModifiedMeshV(Vec3(), 0, 0, 90); // each copy a quarter turn on
    }

    const Vec3 start{-0.2f - h, 0, -h};
    const Vec3 control{-0.2f * h - 0.2f, 0, 0};
    const Vec3 end{-0.2f - h, 0, h};
    EdgeBeams(overpass, start, control, end, MainUV, SecondUV::Keep);
    const std::array<float, 3> us{0.07f, 0.07f + 0.33f, 0.07f + 0.33f * 2.0f};
    Planks(overpass, start, control, end, us, 0.2f, AccentUV, StepUV, SecondUV::Zero);

    // UV2 choices are the reverse of the deck's: here the planks keep theirs and the beams do not.
    ApproachSpan(overpass, MainUV, StepUV, AccentUV, MScale, h, SecondUV::Zero, SecondUV::Keep);
    return overpass;
}

template <class V>
typename PrimitiveMeshes<V>::Accumulator
PrimitiveMeshes<V>::BrigeOnly(Vec2 MainUV, Vec2 StepUV, Vec2 AccentUV, float MScale, float /*HtScale*/,
                              float /*StepHt*/, float PathWidth) {
    Accumulator bridge(OverPassCapacity);
    ApproachSpan(bridge, MainUV, StepUV, AccentUV, MScale, PathWidth / 2.0f, SecondUV::Zero, SecondUV::Zero);
    return bridge;
}

namespace {

constexpr Vec2 WindowUV2{409.0f, 0.0f};

S3tretchableMVC TemplateOf(const V3ertTrisUVComb& slab) {
    S3tretchableMVC unit;
    // The template has to be filled before its stretchable sides can be sorted.
    unit.SetVariablesViaVTU(slab);
    unit.SortStretchableSides();
    return unit;
}

} // namespace

template <class V> S3tretchableMVC PrimitiveMeshes<V>::SquareWindowGlass() requires(ThirdVariant) {
    const std::array<Vec3, 4> section{Vec3(0.01f, 0.01f, 0), Vec3(0.01f, 0.99f, 0), Vec3(0.99f, 0.99f, 0),
                                      Vec3(0.99f, 0.01f, 0)};
    P3osDirRot pose;
    // Starting at 0.02 with a length of 0.06, the pane sits midway in the frame's 0.1 depth.
    pose.Position = {0, 0, 0.02f};
    pose.Direction = {0, 0, 1};
    const std::array<Vec2, 1> uv2{WindowUV2};
    return TemplateOf(SlabExtrusions<typename V::Kernel>::ExtrudePathForFloor(
        section, pose, 0.06f, {0, 0}, {0, 0}, std::nullopt, std::span<const Vec2>(uv2), 1.0f, 0.0f, 0.0f,
        true, true));
}

template <class V>
S3tretchableMVC PrimitiveMeshes<V>::GlassFrame(Vec2 UVAccent1, Vec2 UVAccent2,
                                               float FrameWidth) requires(ThirdVariant) {
    const float w = FrameWidth;
    // Outer square first, then the opening, wound the opposite way. FrameWidth must lie between 0
    // and 0.5: 0.1 leaves an opening from 0.1 to 0.9, while more than 0.5 turns the inner loop
    // inside out.
    const std::array<Vec3, 8> section{Vec3(0, 0, 0),     Vec3(0, 1, 0),     Vec3(1, 1, 0),
                                      Vec3(1, 0, 0),     Vec3(1 - w, w, 0), Vec3(1 - w, 1 - w, 0),
                                      Vec3(w, 1 - w, 0), Vec3(w, w, 0)};
    // Loop starts: vertices 0 to 3 are the outline, and the hole begins at 4.
    const std::array<std::int32_t, 2> starts{0, 4};
    P3osDirRot pose;
    pose.Direction = {0, 0, 1};
    const std::array<Vec2, 1> uv2{WindowUV2};
    return TemplateOf(SlabExtrusions<typename V::Kernel>::ExtrudePathForFloor(
        section, pose, 0.1f, UVAccent1, UVAccent2, std::span<const std::int32_t>(starts),
        std::span<const Vec2>(uv2), -1.0f, 0.0f, 0.0f, true, true));
}

// The template bodies live here, so only variants instantiated here can be linked. The window
// members are constrained to the third variant and are left out of this instantiation; the first
// variant would fail, as CreateSingleMeshV2 excludes it.
template class PrimitiveMeshes<PolySecondVariant>;
template class PrimitiveMeshes<PolyThirdVariant>;

} // namespace tw
