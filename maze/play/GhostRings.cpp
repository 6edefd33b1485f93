// The ghost's ring stitcher and its small geometry helpers, which forward to the kernel.

#include "geometry/foundations/maths/MiscFunction2s.h"
#include "geometry/graph/KernelVariants.h"
#include "geometry/graph/PlanarUVs.h"
#include "geometry/mesh/LayeredRings.h"
#include "geometry/mesh/MeshCombine.h"
#include "maze/play/GhostCls.h"

#include <algorithm>
#include <stdexcept>

namespace tw {

namespace {

// The index buffer of the stitcher; the ghost's meshes stay far below it.
constexpr std::size_t IndexBufferSize = 10000;

// Where the strip starts on the lower ring: its first point nearest to the upper ring's first
// point, then walked back while the point before lies nearer to the upper ring's first point than
// to its last one.
std::size_t StripStart(std::span<const Vec3> lower, std::span<const Vec3> upper) {
    std::size_t s = 0;
    for (std::size_t k = 1; k < lower.size(); ++k) {
        if (Vec3::Distance(upper.front(), lower[k]) < Vec3::Distance(upper.front(), lower[s])) {
            s = k;
        }
    }
    for (std::size_t tries = 0; tries < lower.size(); ++tries) {
        const std::size_t t = s == 0 ? lower.size() - 1 : s - 1;
        if (!(Vec3::Distance(upper.front(), lower[t]) < Vec3::Distance(upper.back(), lower[t]))) {
            break;
        }
        s = t;
    }
    return s;
}

} // namespace

Vec3 GhostCls::RotateV3AroundPointV3(Vec3 WPos, Vec3 RotPtWPos, Vec3 RotationAxisV3, float RotationInDeg) {
    return MiscFunction2s::RotateV3AroundPointV3(WPos, RotPtWPos, RotationAxisV3, RotationInDeg);
}

bool GhostCls::VectSameDir(Vec3 V1, Vec3 V2, double Tolerance) {
    return MiscFunction2s::VectSameDir(V1, V2, Tolerance);
}

bool GhostCls::IsEq(float V1, float V2, float tolerance) {
    return V1 - tolerance < V2 && V2 < V1 + tolerance;
}

float GhostCls::GetAngleToCreateArc(float Radius, float ArcLength) {
    return Radius <= 1e-4f ? 0.0f : ArcLength / Radius;
}

std::vector<Vec2> GhostCls::CalculateUVs(std::span<const Vec3> V3Var1, Vec3 NormalDir, float UVUnitLength) {
    return PlanarUVs<KernelVariant2>::CalculateUVs(V3Var1, NormalDir, UVUnitLength);
}

Mesh GhostCls::CrMLayeredPolygonClose(const GhostRings& MA, int NoOfVInC, std::span<const int> NoOfVInR,
                                      RingAddress& MVAddress) {
    if (NoOfVInC < 1 || MA.size() < static_cast<std::size_t>(NoOfVInC) ||
        NoOfVInR.size() < static_cast<std::size_t>(NoOfVInC)) {
        throw std::out_of_range("ghost rings: fewer rings than asked for");
    }
    const auto rings = static_cast<std::size_t>(NoOfVInC);
    std::vector<std::span<const Vec3>> ring(rings);
    std::vector<int> base(rings, 0);
    std::vector<Vec3> vertices;
    int widest = 0;
    for (std::size_t r = 0; r < rings; ++r) {
        const int n = NoOfVInR[r];
        if (n < 1 || static_cast<std::size_t>(n) > MA[r].size()) {
            throw std::out_of_range("ghost rings: a ring count outside its row");
        }
        ring[r] = std::span<const Vec3>(MA[r]).first(static_cast<std::size_t>(n));
        base[r] = static_cast<int>(vertices.size());
        vertices.insert(vertices.end(), ring[r].begin(), ring[r].end());
        widest = std::max(widest, n);
    }
    MVAddress.assign(rings, std::vector<int>(static_cast<std::size_t>(widest) + 1, 0));
    for (std::size_t r = 0; r < rings; ++r) {
        for (std::size_t j = 0; j < ring[r].size(); ++j) {
            MVAddress[r][j] = base[r] + static_cast<int>(j);
        }
    }

    std::vector<std::int32_t> tris;
    for (std::size_t r = 1; r < rings; ++r) {
        const std::span<const Vec3> lower = ring[r - 1];
        const std::span<const Vec3> upper = ring[r];
        // The kernel's closed strip starts at point 0 of each ring: hand it the lower ring turned
        // so that the chosen start comes first, and turn its indices back.
        const std::size_t s = StripStart(lower, upper);
        std::vector<Vec3> turned(lower.begin() + static_cast<std::ptrdiff_t>(s), lower.end());
        turned.insert(turned.end(), lower.begin(), lower.begin() + static_cast<std::ptrdiff_t>(s));
        const auto lowerIndex = [&](std::size_t k) {
            return base[r - 1] + static_cast<std::int32_t>((k + s) % lower.size());
        };
        LayeredRings<KernelVariant2>::ClosedStrip(
            turned, upper, false, [&](bool lowerAdvances, std::size_t moved, std::size_t li, std::size_t ui) {
                if (tris.size() + 3 > IndexBufferSize) {
                    return;
                }
                const std::int32_t fresh =
                    lowerAdvances ? lowerIndex(moved) : base[r] + static_cast<std::int32_t>(moved);
                tris.insert(tris.end(), {fresh, lowerIndex(li), base[r] + static_cast<std::int32_t>(ui)});
            });
    }
    std::vector<Vec2> uv = CalculateUVs(vertices, Vec3::Right(), 1.0f);
    return FinishMesh(std::move(vertices), tris, std::move(uv));
}

} // namespace tw
