/*
 * Builds a slab by lifting a plan outline vertically onto a plane and closing it down to a flat
 * bottom. SetPlatform fixes the plane first, because OnFloor projects against the stored axes. The
 * lifted corners and the centre it stores are what NearestLineFromFloor reads, so that query
 * belongs after it.
 */
#include "ballcourse/pieces/PlatformScr.h"

#include <array>
#include <memory>

namespace tw {

namespace {

constexpr double UpTolerance = 0.001;
constexpr float FaceUVUnit = 1.0f;
constexpr float FarAway = 1000000.0f;

Vec3 Flat(Vec3 v) {
    return {v.x, 0.0f, v.z};
}

} // namespace

void PlatformScr::DefineFloorPlane(Vec3 NormalPt, Vec3 NormalDirVar) {
    const Vec3 n = NormalDirVar;
    Vec3 x{1.0f, 0.0f, 0.0f};
    Vec3 z{0.0f, 0.0f, 1.0f};
    // A level plane has no steepest slope and the first cross product would be zero, so it keeps
    // the world axes. The normal (0.6, 0.8, 0) gives z = (0, 0, -1) and x = (0.8, -0.6, 0), which
    // points downhill.
    if (!MiscFunctions::VectSameDir(n.normalized(), Vec3::Up(), UpTolerance)) {
        // The level line of the plane, then the line of steepest slope.
        z = Vec3::Cross(n, Vec3(n.x, 0.0f, n.z)).normalized();
        x = Vec3::Cross(z, n).normalized();
    }
    FloorNormalPD = PosDir(NormalPt, n);
    ZAxis = PosDir(NormalPt, z);
    XAxis = PosDir(NormalPt, x);
}

// The second point only gives the line its direction, so the height of the given point does not
// matter.
Vec3 PlatformScr::OnFloor(Vec3 point) const {
    const Vec3 o = FloorNormalPD.Position;
    const std::array<Vec3, 3> plane{o, o + ZAxis.Direction, o + XAxis.Direction};
    return MiscFunctions::TrianglePlaneIntersection(plane, point, point + Vec3::Up(), false);
}

void PlatformScr::SetPlatform(std::span<const Vec3> XZPtsArr, Vec3 NormalPt, Vec3 NormalDirVar,
                              float BottomLevel) {
    DefineFloorPlane(NormalPt, NormalDirVar);
    const std::size_t n = XZPtsArr.size();
    FlrV3s.clear();
    std::vector<Vec3> bottom;
    for (const Vec3 p : XZPtsArr) {
        FlrV3s.push_back(OnFloor(p));
        bottom.push_back({p.x, BottomLevel, p.z});
    }
    const auto insert = [this](std::span<const Vec3> outline, Vec3 normal) {
        // A face that cannot be built still inserts an empty mesh, so the later faces keep their
        // numbers.
        std::optional<Mesh> face = MCS.CrMPolygonViaEdge(outline, normal, FaceUVUnit);
        InsertMesh(std::make_shared<Mesh>(face ? std::move(*face) : Mesh()));
    };
    insert(FlrV3s, NormalDirVar);
    insert(bottom, Vec3(0.0f, -1.0f, 0.0f));

    CenterOfXZPts = Vec3::Zero();
    for (const Vec3 p : XZPtsArr) {
        CenterOfXZPts += p;
    }
    CenterOfXZPts = CenterOfXZPts / static_cast<float>(n);

    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = (i + 1) % n;
        const Vec3 d = XZPtsArr[j] - XZPtsArr[i];
        Vec3 outward(d.z, 0.0f, -d.x);
        // The perpendicular's side depends on the winding, so it is compared with the direction
        // from the centre to the edge's middle. This relies on the centre lying inward of each
        // edge, as in a convex outline.
        if (!MiscFunctions::VectWithinSameDir(outward, (XZPtsArr[i] + XZPtsArr[j]) / 2.0f - CenterOfXZPts)) {
            outward = -outward;
        }
        const std::array<Vec3, 4> side{FlrV3s[i], FlrV3s[j], bottom[j], bottom[i]};
        insert(side, outward);
    }
    CreateGOToEachMesh("Beige");
}

PosDir PlatformScr::NearestLineFromFloor(Vec3 Pt) const {
    PosDir result(Vec3::Zero(), Vec3::Zero());
    float best = FarAway;
    const std::size_t n = FlrV3s.size();
    for (std::size_t b = 0; b < n; ++b) {
        const Vec3 from = FlrV3s[b];
        const Vec3 to = FlrV3s[(b + 1) % n];
        const float distance = MiscFunctions::PointToRayDistance(Flat(Pt), Flat(from), Flat(to));
        // On a tie the earlier edge stays, and the negated test also skips a NaN distance.
        if (!(distance < best)) {
            continue;
        }
        best = distance;
        const Vec3 middle = (from + to) / 2.0f;
        const Vec3 d = to - from;
        Vec3 side(d.z, 0.0f, -d.x);
        if (!MiscFunctions::VectWithinSameDir(side, middle - CenterOfXZPts)) {
            side = -side;
        }
        result = PosDir(middle, OnFloor(middle + side) - middle);
    }
    return result;
}

} // namespace tw
