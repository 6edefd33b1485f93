/*
 * Builds a channel end (wall and floor) and a separate pad as plain triangle lists. The wall code
 * fixes the bumper frame first, lays an inner and an outer outline of 18 points at one level,
 * offsets both to a second level, and takes the wall faces and the floor plate from these points.
 * TopPlateTriangles refers to the plate's points by number, so its table, the outline loops and
 * the hole loop must change together. The pad code shares nothing with this; its indices rest on
 * the order in which its vertex blocks are appended.
 */
#include "geometry/mesh/BumperPieces.h"

#include "geometry/graph/KernelVariants.h"
#include "geometry/mesh/LayeredRings.h"
#include "geometry/mesh/MeshCombine.h"

#include <array>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace tw {

namespace {

// Points per outline, running from one side of the open entry round the arc to the other side. The
// second level follows at 18 to 35, so a point and its partner differ by kRing.
constexpr int kRing = 18;

// The top plate of the floor: the outer outline minus the 16-gon of the hole, as listed.
std::vector<std::int32_t> TopPlateTriangles() {
    // Numbers 0 to 17 are the outer outline and 18 to 33 the hole, as the floor code appends them
    // to plateTop. An outline of 18 points with a hole of 16 needs 18 + 16 = 34 triangles, the sum
    // of the pieces here: 4 + 9 + 4 + 8 + 4 + 3 + 2.
    std::vector<std::int32_t> t{0, 17, 1, 1, 16, 2, 2, 33, 3, 3, 33, 4};
    for (int j = 0; j <= 8; ++j) {
        t.insert(t.end(), {4 + j, 18 + j, 5 + j});
    }
    t.insert(t.end(), {13, 26, 14, 14, 26, 15, 15, 2, 16, 16, 1, 17});
    for (int j = 0; j <= 7; ++j) {
        t.insert(t.end(), {18 + j, 19 + j, 5 + j});
    }
    for (int j = 0; j <= 3; ++j) {
        t.insert(t.end(), {26 + j, 27 + j, 15});
    }
    for (int j = 0; j <= 2; ++j) {
        t.insert(t.end(), {30 + j, 31 + j, 2});
    }
    t.insert(t.end(), {33, 18, 4, 2, 15, 30});
    return t;
}

} // namespace

template <class V>
Mesh BumperPieces<V>::EndJumperWall(const PosDirRot& InPDR, float BNRotAngFromUp, Mesh& FloorMesh,
                                    Vec3& ReturnBumperCenterV3, AxisCls& AxisBumper, std::int32_t EndShape,
                                    float WidthV, float WallHt, float WallThickness, float FloorThickness) {
    // Thrown before an output parameter is written, so the caller's floor, centre and frame keep
    // their values.
    if (EndShape == 1) {
        throw std::invalid_argument("EndJumperWall: end shape 1 is not defined");
    }
    const float W = WidthV;
    const float H = WallHt;
    const float t = WallThickness;
    const float f = FloorThickness;
    const Vec3 P = InPDR.Position;
    AxisCls E;
    E.DefineByPosDirRot(InPDR);
    AxisBumper = AxisCls();
    // With the entry direction along Up or Down, its cross product with Up would vanish and give
    // no axis, so E.YY takes its place.
    const bool vertical =
        V::Math::VectSameDir(E.XX, Vec3::Up(), 0.001) || V::Math::VectSameDir(E.XX, Vec3::Down(), 0.001);
    const Vec3 R = vertical ? Vec3::Cross(Vec3::Up(), E.YY) : Vec3::Cross(E.XX, Vec3::Up());
    // An angle of 90 turns Up by 0 degrees, so the bumper direction is then Up itself; 180 turns
    // it by 90 degrees about R.
    AxisBumper.Define(V::Math::RotateV3AroundPointV3(Vec3::Up(), Vec3::Zero(), R, BNRotAngFromUp - 90.0f));
    const AxisCls& B = AxisBumper;
    // True when the turn from E.XX to B.XX goes the same way round as R. The first outline is then
    // laid at the top of the wall, otherwise at the bottom.
    const bool tiltedUp = V::Math::VectSameDir(R, Vec3::Cross(E.XX, B.XX), 0.001);

    std::array<Vec3, 2 * kRing> inner{};
    std::array<Vec3, 2 * kRing> outer{};
    inner[0] = P - E.ZZ * (W / 2.0f);
    if (tiltedUp) {
        inner[0] = inner[0] + E.YY * H;
    }
    inner[1] = inner[0] + E.XX * 0.03f;
    // This short step follows the bisector of the two directions, so the path takes the bend in
    // two half turns.
    inner[2] = inner[1] + Vec3::Normalize(E.XX + B.XX) * 0.03f;
    inner[3] = inner[2] + B.XX * (W / 2.0f - 0.01f);
    inner[4] = inner[2] + B.XX * (W / 2.0f);
    outer[0] = inner[0] - E.ZZ * t;
    outer[1] = inner[1] - E.ZZ * t;
    // Pushed out by t, point 4 lies W / 2 + t from C, so turning it about C below gives the outer
    // arc.
    for (int k = 2; k <= 4; ++k) {
        outer[static_cast<std::size_t>(k)] = inner[static_cast<std::size_t>(k)] - B.ZZ * t;
    }
    const Vec3 C = inner[4] + B.ZZ * (W / 2.0f);
    const auto aboutC = [&C, &B](Vec3 p, float degrees) {
        return V::Math::RotateV3AroundPointV3(p, C, B.YY, degrees);
    };
    // Steps of 22 degrees from 11, not 22.5: the last step, to point 13, is 15 degrees.
    for (int k = 5; k <= 12; ++k) {
        const float degrees = 11.0f - 22.0f * static_cast<float>(k - 4);
        inner[static_cast<std::size_t>(k)] = aboutC(inner[4], degrees);
        outer[static_cast<std::size_t>(k)] = aboutC(outer[4], degrees);
    }
    inner[13] = inner[4] + B.ZZ * W;
    inner[14] = inner[3] + B.ZZ * W;
    inner[15] = inner[2] + B.ZZ * W;
    inner[16] = inner[1] + E.ZZ * W;
    inner[17] = inner[0] + E.ZZ * W;
    outer[13] = inner[13] + B.ZZ * t;
    outer[14] = inner[14] + B.ZZ * t;
    outer[15] = inner[15] + E.ZZ * t;
    outer[16] = inner[16] + E.ZZ * t;
    outer[17] = inner[17] + E.ZZ * t;

    // Points 1 and 2 are offset along different normals, which spreads them apart at the second
    // level. They are drawn back towards each other by H * 0.5 * s: with H = 1 and s = 0.5 that is
    // 0.25 each.
    const float s = std::sin(V::Math::FindAngle(Vec3::Zero(), E.XX, B.XX, 0.0001f));
    const float Q = tiltedUp ? -1.0f : 1.0f;
    for (auto* list : {&inner, &outer}) {
        auto& p = *list;
        for (int k = 0; k < kRing; ++k) {
            const Vec3 base = p[static_cast<std::size_t>(k)];
            Vec3 raised;
            if (k == 0 || k == 17) {
                raised = base + E.YY * (Q * H);
            } else if (k == 1 || k == 16) {
                raised = base + E.YY * (Q * H) + E.XX * (H * 0.5f * s);
            } else if (k == 2 || k == 15) {
                raised = base + B.YY * (Q * H) - B.XX * (H * 0.5f * s);
            } else {
                raised = base + B.YY * (Q * H);
            }
            p[static_cast<std::size_t>(kRing + k)] = raised;
        }
    }
    // From here on the code asks for top or bottom and need not know which level was laid first.
    const std::size_t topOffset = tiltedUp ? 0 : kRing;
    const std::size_t bottomOffset = tiltedUp ? kRing : 0;
    const auto top = [&](const std::array<Vec3, 2 * kRing>& p, int k) {
        return p[topOffset + static_cast<std::size_t>(k)];
    };
    const auto bottom = [&](const std::array<Vec3, 2 * kRing>& p, int k) {
        return p[bottomOffset + static_cast<std::size_t>(k)];
    };

    const std::vector<std::int32_t> pairs(kRing, 2);
    RingGrid innerGrid;
    RingGrid outerGrid;
    for (int k = 0; k < kRing; ++k) {
        innerGrid.push_back({bottom(inner, k), top(inner, k)});
        // The pair is listed the other way round than for the inner side, which turns the
        // triangles over so that the two sides face opposite ways.
        outerGrid.push_back({top(outer, k), bottom(outer, k)});
    }
    std::vector<Mesh> wall;
    wall.push_back(LayeredRings<V>::CrMLayeredPolygonOpen(innerGrid, kRing, pairs));
    wall.push_back(LayeredRings<V>::CrMLayeredPolygonOpen(outerGrid, kRing, pairs));
    std::vector<Vec3> topStrip;
    std::vector<Vec3> bottomStrip;
    for (int k = 0; k < kRing; ++k) {
        topStrip.push_back(top(inner, k));
        bottomStrip.push_back(bottom(inner, k));
    }
    for (int k = 0; k < kRing; ++k) {
        topStrip.push_back(top(outer, k));
        bottomStrip.push_back(bottom(outer, k));
    }
    std::vector<std::int32_t> topTris;
    std::vector<std::int32_t> bottomTris;
    // 18 points give 17 quads; the step from 17 back to 0 is the open entry.
    for (int i = 0; i + 1 < kRing; ++i) {
        topTris.insert(topTris.end(), {i, i + 1, kRing + i + 1, i, kRing + i + 1, kRing + i});
        bottomTris.insert(bottomTris.end(), {i, kRing + i + 1, i + 1, i, kRing + i, kRing + i + 1});
    }
    wall.push_back(PartMesh(topStrip, topTris));
    wall.push_back(PartMesh(bottomStrip, bottomTris));
    const std::vector<Vec3> caps{
        inner[0],         outer[0],         inner[kRing],         outer[kRing],
        inner[kRing - 1], outer[kRing - 1], inner[2 * kRing - 1], outer[2 * kRing - 1]};
    // Which level is the higher one depends on tiltedUp, so a single fixed order would turn the
    // caps inside out in one of the two cases.
    const std::vector<std::int32_t> capTris =
        tiltedUp ? std::vector<std::int32_t>{0, 1, 3, 0, 3, 2, 4, 6, 7, 4, 7, 5}
                 : std::vector<std::int32_t>{0, 3, 1, 0, 2, 3, 4, 7, 6, 4, 5, 7};
    wall.push_back(PartMesh(caps, capTris));

    // Floor.
    std::vector<Vec3> plateTop;
    for (int k = 0; k < kRing; ++k) {
        plateTop.push_back(bottom(outer, k));
    }
    // The angles run from -11 to -341 degrees. The first eight repeat those of the inner arc, so
    // these points coincide with the foot of the wall; the step from the last point back to the
    // first is 30 degrees.
    for (int l = 1; l <= 16; ++l) {
        plateTop.push_back(aboutC(bottom(inner, 4), 11.0f - 22.0f * static_cast<float>(l)));
    }
    std::vector<Vec3> plateBottom;
    for (std::size_t i = 0; i < plateTop.size(); ++i) {
        // Thickness is measured along the normal of the part a point belongs to: the entry frame
        // before the bend, the bumper frame after it.
        const bool entryFrame = i == 0 || i == 1 || i == 16 || i == 17;
        plateBottom.push_back(plateTop[i] - (entryFrame ? E.YY : B.YY) * f);
    }
    const std::vector<std::int32_t> topPlate = TopPlateTriangles();
    std::vector<std::int32_t> bottomPlate = topPlate;
    for (std::size_t i = 0; i + 2 < bottomPlate.size(); i += 3) {
        std::swap(bottomPlate[i + 1], bottomPlate[i + 2]);
    }
    std::vector<Vec3> rim;
    for (int k = 0; k < kRing; ++k) {
        rim.push_back(plateTop[static_cast<std::size_t>(k)]);
    }
    for (int k = 0; k < kRing; ++k) {
        rim.push_back(plateBottom[static_cast<std::size_t>(k)]);
    }
    std::vector<std::int32_t> rimTris;
    // Stops short of the edge from 17 to 0, which the entry face closes with four vertices of its
    // own.
    for (int i = 0; i <= 16; ++i) {
        rimTris.insert(rimTris.end(), {i, i + 1, 19 + i, i, 19 + i, 18 + i});
    }
    const std::vector<Vec3> entry{plateTop[0], plateTop[17], plateBottom[0], plateBottom[17]};
    std::vector<Vec3> hole(plateTop.begin() + 18, plateTop.end());
    hole.insert(hole.end(), plateBottom.begin() + 18, plateBottom.end());
    std::vector<std::int32_t> holeTris;
    for (int c = 0; c <= 14; ++c) {
        holeTris.insert(holeTris.end(), {c, c + 17, c + 1, c, c + 16, c + 17});
    }
    // The closing quad is written out because the loop's formula at c = 15 would ask for 16 and 32
    // where 0 and 16 are needed.
    holeTris.insert(holeTris.end(), {15, 16, 0, 15, 31, 16});
    const std::vector<Mesh> floor{
        PartMesh(plateTop, topPlate), PartMesh(plateBottom, bottomPlate), PartMesh(rim, rimTris),
        PartMesh(entry, std::vector<std::int32_t>{0, 2, 3, 0, 3, 1}), PartMesh(hole, holeTris)};
    FloorMesh = CombineParts(floor);
    // With the first outline at the top, C lies level with the wall's top and has to come down by
    // H.
    ReturnBumperCenterV3 = tiltedUp ? C - B.YY * H : C;
    return CombineParts(wall);
}

template <class V>
Mesh BumperPieces<V>::ShapedStationaryBumper(std::span<const Vec3> V3Arr, float DepthOfBumper,
                                             float DepthOfGroove, float CenterRadius) {
    const auto n = static_cast<std::int32_t>(V3Arr.size());
    // Five blocks follow one another: rim, groove ring, bottom ring, bottom centre, then the side
    // band's rim and bottom copies. For n = 4 they start at 0, 4, 8, 12, 13 and 17, and there are
    // 5n + 1 = 21 vertices.
    std::vector<Vec3> verts(V3Arr.begin(), V3Arr.end());
    for (const Vec3 p : V3Arr) {
        verts.push_back(Vec3::Normalize(p) * CenterRadius - Vec3(0.0f, DepthOfGroove, 0.0f));
    }
    for (const Vec3 p : V3Arr) {
        verts.push_back(p - Vec3(0.0f, DepthOfBumper, 0.0f));
    }
    verts.emplace_back(0.0f, -DepthOfBumper, 0.0f);
    verts.insert(verts.end(), V3Arr.begin(), V3Arr.end());
    for (const Vec3 p : V3Arr) {
        verts.push_back(p - Vec3(0.0f, DepthOfBumper, 0.0f));
    }
    std::vector<std::int32_t> tris;
    const auto wrap = [n](std::int32_t k) {
        return (k + 1) % n;
    };
    for (std::int32_t k = 0; k < n; ++k) {
        tris.insert(tris.end(), {k, wrap(k), n + wrap(k), k, n + wrap(k), n + k});
    }
    // A fan from the first groove point suffices, because the points of a flat rim are projected
    // onto a circle, which is convex.
    for (std::int32_t k = 2; k < n; ++k) {
        tris.insert(tris.end(), {n, n + k - 1, n + k});
    }
    // The bottom keeps the rim's own shape, so it is fanned from the centre; the rim must be
    // visible from the origin.
    for (std::int32_t k = 0; k < n; ++k) {
        tris.insert(tris.end(), {3 * n, 2 * n + wrap(k), 2 * n + k});
    }
    for (std::int32_t k = 0; k < n; ++k) {
        const std::int32_t a = 3 * n + 1 + k;
        const std::int32_t b = 4 * n + 1 + k;
        tris.insert(tris.end(), {a, b, 4 * n + 1 + wrap(k), a, 4 * n + 1 + wrap(k), 3 * n + 1 + wrap(k)});
    }
    return FinishMesh(std::move(verts), tris);
}

// The member bodies live here, so a kernel variant used elsewhere has to be instantiated in this
// list to link.
template struct BumperPieces<KernelVariant1>;
template struct BumperPieces<KernelVariant2>;
template struct BumperPieces<KernelVariant3>;

} // namespace tw
