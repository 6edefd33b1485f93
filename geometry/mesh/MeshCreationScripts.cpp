#include "geometry/mesh/MeshCreationScripts.h"

#include "engine/core/Quat.h"
#include "geometry/mesh/MeshCombine.h"

#include <cmath>
#include <stdexcept>

namespace tw {

Mesh MeshCreationScripts::CrMCircle(float Radius, float Ang1, float Ang2, const SceneObject* /*TestPF*/) {
    return CircleWithStep(Radius, Ang1, Ang2, MaxCurveDimension);
}

namespace {

constexpr std::size_t kPathCapacity = 200;
constexpr double kBendRadius = 0.13;
constexpr double kBendStep = 0.03;
constexpr float kBendAngle = 45.0f;

// A face vertex (x across, y up) placed at a pose. The channel's faces are listed so that they
// face out of its walls and floor when section x runs to the left of the heading (level, square to
// it), so x goes there; up is the part of world up square to the heading.
Vec3 PlaceOnPose(Vec3 vertex, const PosDir& pose) {
    const Vec3 forward = Vec3::Normalize(pose.Direction);
    Vec3 side = Vec3::Normalize(Vec3::Cross(forward, Vec3::Up()));
    if (Vec3::SqrMagnitude(side) == 0.0f) {
        side = Vec3::Left();
    }
    const Vec3 up = Vec3::Cross(side, forward);
    return pose.Position + side * vertex.x + up * vertex.y;
}

} // namespace

Mesh MeshCreationScripts::OpenEndedSinglePathMesh(std::int32_t Type, Vec3 SPt, Vec3 SDir, Vec3 EPt,
                                                  Vec3 EDir) const {
    if (Type != 1) {
        return Mesh();
    }
    if (!SimplePathSection.has_value()) {
        throw std::logic_error("OpenEndedSinglePathMesh: the builder has no channel section");
    }
    std::vector<PosDir> path(kPathCapacity);
    std::int32_t count = 0;
    path[0] = PosDir(SPt, SDir);
    count = 1;
    const auto last = [&path, &count]() {
        return path[static_cast<std::size_t>(count - 1)];
    };
    if (std::fabs(SPt.y - EPt.y) > 0.001f) {
        const Quat quarter = Quat::Euler(0.0f, 90.0f, 0.0f);
        const Vec3 startAxis = quarter * SDir;
        const Vec3 endAxis = quarter * EDir;
        const Vec3 up{0.0f, 1.0f, 0.0f};
        // About these axes a negative turn lifts a pose's heading: rising paths start with one.
        const bool rising = EPt.y > SPt.y;
        const float sense = rising ? -kBendAngle : kBendAngle;
        const float startLift = rising ? static_cast<float>(kBendRadius) : -static_cast<float>(kBendStep);
        const float endLift = rising ? -static_cast<float>(kBendStep) : static_cast<float>(kBendRadius);
        const PosDir start = last();
        AddPointsToBasePathCurveRot(startAxis, sense, start.Position + up * startLift, start.Position,
                                    start.Direction, kBendRadius, kBendStep, path, count);
        const Vec3 endPivot = EPt + up * endLift;
        const PosDir approach = MF.RotateV3AroundPointV2(EPt, endPivot, endAxis, sense, EDir);
        AddPointsToBasePathWeightedInterpolation(last(), approach, 10, path, count);
        const PosDir bent = last();
        AddPointsToBasePathCurveRot(endAxis, -sense, endPivot, bent.Position, bent.Direction, kBendRadius,
                                    kBendStep, path, count);
    } else {
        AddPointsToBasePathWeightedInterpolation(path[0], PosDir(EPt, EDir), 10, path, count);
    }
    std::vector<Mesh> faces;
    const MeshSectionFaces& section = *SimplePathSection;
    for (std::int32_t f = 0; f < section.NoOfFaces; ++f) {
        const auto vertices = static_cast<std::size_t>(section.FaceNoOfVert[static_cast<std::size_t>(f)]);
        RingGrid grid;
        for (std::int32_t p = 0; p < count; ++p) {
            std::vector<Vec3> ring;
            for (std::size_t v = 0; v < vertices; ++v) {
                ring.push_back(PlaceOnPose(section.FaceVertices[static_cast<std::size_t>(f)][v],
                                           path[static_cast<std::size_t>(p)]));
            }
            grid.push_back(std::move(ring));
        }
        const std::vector<std::int32_t> sizes(static_cast<std::size_t>(count),
                                              static_cast<std::int32_t>(vertices));
        faces.push_back(CrMLayeredPolygonOpen(grid, count, sizes));
    }
    return CombineParts(faces);
}

} // namespace tw
