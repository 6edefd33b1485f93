/*
 * Walks a closed plan edge by edge and appends each straight wall, then the rounded corner at its
 * end, to growing scratch buffers of vertices and indices. Wall tops are found on the roof plane,
 * so that plane must be set before the first wall. A corner reads the vertices and the direction
 * left by the wall just before it, which ties the two calls to that order. The filled part of the
 * buffers finally becomes one mesh.
 */
#include "houses/PrototypeHouse.h"

#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "geometry/foundations/maths/MiscFunction2s.h"
#include "geometry/foundations/poses/AxisCls.h"
#include "houses/SceneMeshes.h"

#include <cmath>
#include <cstddef>
#include <memory>

namespace tw {

namespace {
constexpr float ArcPieceLength = 0.1f;
constexpr Vec3 RoofAboveFirstPoint{0.0f, 10.0f, 0.0f};
constexpr Vec3 RoofNormal{0.5f, 1.0f, 0.0f};
} // namespace

HouseCreator::HouseCreator()
    : TempN(InitialVertexSlots), TempTris(InitialIndexSlots), RoofPlanes(1), NodeNosInThisPoly(4, 0) {}

int HouseCreator::AddTN(Vec3 V3V) {
    if (static_cast<std::size_t>(NoOfTN) == TempN.size()) {
        TempN.resize(TempN.size() * 2);
    }
    TempN[static_cast<std::size_t>(NoOfTN)] = V3V;
    return NoOfTN++;
}

// Three slots are needed per call: 333 triangles fill 999 of the first 1000, and the next one,
// needing 1002, doubles the buffer to 2000.
void HouseCreator::AddTempTris(int T1, int T2, int T3) {
    if (static_cast<std::size_t>(NoOfTris) + 3 > TempTris.size()) {
        TempTris.resize(TempTris.size() * 2);
    }
    for (const int t : {T1, T2, T3}) {
        TempTris[static_cast<std::size_t>(NoOfTris++)] = t;
    }
}

// With the first plan point at (x0, y0), the top lies at y0 + 10 - 0.5 * (x - x0), so 4 units
// further along x it is 8 above y0. RoofPlanes[0] must already be filled.
Vec3 HouseCreator::TopAbove(Vec3 V) {
    PDV = PosDi2r(RoofPlanes[0]->NormLoc, RoofPlanes[0]->NormDIr);
    Vec3 top;
    // The flag is ignored: the top is where the vertical line meets the plane, wherever it lies.
    LineSegmentPlaneInt(V, V + Vec3::Up(), PDV, top);
    return top;
}

void HouseCreator::StraightWall(Vec3 from, Vec3 to) {
    DirV1 = (to - from).normalized();
    // Both ends stop short by the corner radius to leave room for the arcs: an edge from x = 0 to
    // x = 4 gives a wall from 0.5 to 3.5.
    V1 = from + DefCorRad * DirV1;
    V2 = to - DefCorRad * DirV1;
    // RoundedCorner finds the end pair by counting back from NoOfTN, so the order b1, b2, t1, t2
    // must stay.
    const int b1 = AddTN(V1);
    const int b2 = AddTN(V2);
    const int t1 = AddTN(TopAbove(V1));
    const int t2 = AddTN(TopAbove(V2));
    NodeNosInThisPoly = {b1, b2, t1, t2};
    NoOfV3InThisPoly = 4;
    AddTempTris(b1, t1, t2);
    AddTempTris(b1, t2, b2);
}

void HouseCreator::RoundedCorner(Vec3 corner, Vec3 d1, Vec3 d2) {
    DirV2 = d2;
    DirV3 = RotateV3AroundPointV3(d1, Vec3::Zero(), Vec3::Up(), -90.0f);
    DirV4 = RotateV3AroundPointV3(d2, Vec3::Zero(), Vec3::Up(), -90.0f);
    V3 = corner - DefCorRad * d1;
    V4 = corner + DefCorRad * d2;
    V5 = GetIntPtAtSamePlane(V3, V3 + DirV3, V4, V4 + DirV4);
    const float alpha = FindAngleViaVectors(-d2, -d1, 1e-4f);
    // Rounding up keeps the pieces within the wanted length: a right angle, 1.571, at about 0.2
    // per piece gives 7.85, hence 8 steps of 11.25 degrees.
    const int k = static_cast<int>(std::ceil(alpha / GetAngleToCreateArc(DefCorRad, ArcPieceLength)));

    // The corner repeats the straight wall's end with vertices of its own.
    int previousBottom = AddTN(TempN[static_cast<std::size_t>(NoOfTN - 3)]);
    // The line before has raised NoOfTN by one, so offset 2 now reaches the top end: after a first
    // wall with vertices 0 to 3, 4 - 3 = 1 and 5 - 2 = 3.
    int previousTop = AddTN(TempN[static_cast<std::size_t>(NoOfTN - 2)]);
    NodeNosInThisPoly = {previousBottom, previousTop};
    const float stepDeg = alpha / static_cast<float>(k) / 3.1415927f * 180.0f;
    for (int i = 1; i <= k; ++i) {
        const Vec3 B = RotateV3AroundPointV3(V3, V5, Vec3::Up(), -stepDeg * static_cast<float>(i));
        const int bottom = AddTN(B);
        const int top = AddTN(TopAbove(B));
        AddTempTris(previousBottom, previousTop, top);
        AddTempTris(previousBottom, top, bottom);
        NodeNosInThisPoly.push_back(bottom);
        NodeNosInThisPoly.push_back(top);
        previousBottom = bottom;
        previousTop = top;
    }
    NoOfV3InThisPoly = static_cast<int>(NodeNosInThisPoly.size());
}

// The vertex and index counters are not reset here, so a second call would put the earlier walls
// into its mesh too.
Ref<SceneObject> HouseCreator::WallUpClosedArea(std::span<const Vec3> ClArV3s) {
    const std::size_t n = ClArV3s.size();
    if (n < 2) {
        return {};
    }
    RoofCls roof;
    roof.NormLoc = ClArV3s[0] + RoofAboveFirstPoint;
    roof.NormDIr = RoofNormal;
    RoofPlanes[0] = roof;
    for (std::size_t a = 0; a < n; ++a) {
        IntV1 = static_cast<int>(a);
        const Vec3 P = ClArV3s[a];
        const Vec3 Q = ClArV3s[(a + 1) % n];
        StraightWall(P, Q);
        // The indices wrap round the plan: with n = 4, a = 3 uses points 3, 0 and 1, which closes
        // the loop.
        RoundedCorner(Q, DirV1, (ClArV3s[(a + 2) % n] - Q).normalized());
    }
    WNodes.assign(TempN.begin(), TempN.begin() + NoOfTN);
    WTris.assign(TempTris.begin(), TempTris.begin() + NoOfTris);

    Mesh mesh;
    mesh.SetVertices(WNodes);
    mesh.SetTriangles(std::vector<std::uint32_t>(WTris.begin(), WTris.end()));
    auto object = ShowMeshObject("Mesh3", std::move(mesh),
                                 World::Current().resources().Load<Material>("Materials/Red"));
    object->AddComponent<MeshCollider>();
    return object;
}

bool HouseCreator::LineSegmentPlaneInt(Vec3 P1, Vec3 P2, const PosDi2r& NormalPD, Vec3& IntPt) {
    return MiscFunction2s::LineSegmentPlaneInt(P1, P2, NormalPD, IntPt);
}

Vec3 HouseCreator::RotateV3AroundPointV3(Vec3 WPos, Vec3 RotPtWPos, Vec3 RotationAxisV3,
                                         float RotationInDeg) {
    return AxisCl2s::RotateV3AroundPointV3(WPos, RotPtWPos, RotationAxisV3, RotationInDeg);
}

Vec3 HouseCreator::GetIntPtAtSamePlane(Vec3 v1s, Vec3 v1e, Vec3 v2s, Vec3 v2e) {
    return MiscFunction2s::GetIntPtAtSamePlane(v1s, v1e, v2s, v2e);
}

bool HouseCreator::IsParallelXY(float dx1, float dx2, float dy1, float dy2, float Tolerance) {
    return MiscFunction2s::IsParallelXY(dx1, dx2, dy1, dy2, Tolerance);
}

float HouseCreator::FindAngle(Vec3 PtOrigin, Vec3 Pt1, Vec3 Pt2, float Tolerance) {
    return MiscFunction2s::FindAngle(PtOrigin, Pt1, Pt2, Tolerance);
}

float HouseCreator::FindAngleViaVectors(Vec3 V1, Vec3 V2, float Tolerance) {
    return MiscFunction2s::FindAngleViaVectors(V1, V2, Tolerance);
}

float HouseCreator::GetAngleToCreateArc(float Radius, float ArcLength) {
    return MiscFunction2s::GetAngleToCreateArc(Radius, ArcLength);
}

// Both bounds are strict, so a difference equal to the tolerance does not count as equal.
bool HouseCreator::IsEq(float V1, float V2, float tolerance) {
    return V1 - tolerance < V2 && V2 < V1 + tolerance;
}

} // namespace tw
