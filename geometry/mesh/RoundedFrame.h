#pragma once

// S3hapeCreator: a rounded-rectangle frame W wide and H high with corner radius R, a border
// B / 2 wide along its straight sides, and a panel in its opening, both swept along +Z (the frame
// from z = -0.1 to 0.3, the panel from 0.1 to 1). The rounded outlines come from the third-variant
// primitive catalogue of the layer above (E33DOPrimitiveCr::OblongXYV3s), so the builder is a
// template over that catalogue.

#include "geometry/foundations/poses/PosDirRot.h"
#include "geometry/graph/KernelVariants.h"
#include "geometry/mesh/MeshAccumulator.h"
#include "geometry/mesh/Sweeps.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace tw {

class S3hapeCreator {
public:
    // Thickness is not used.
    template <class Catalogue>
    static V3ertTrisUVComb SqOVTU(Vec2 TextureUV1, Vec2 TextureUV2, std::span<const Vec2> ShaderUV, float Ht,
                                  float Width, float Thickness, float CornerRad, float BorderThickness,
                                  float ArcLength, float UVUnitLength);

private:
    static std::array<PosDirRotRef, 2> AlongZ(float from, float to);
};

template <class Catalogue>
V3ertTrisUVComb S3hapeCreator::SqOVTU(Vec2 TextureUV1, Vec2 TextureUV2, std::span<const Vec2> ShaderUV,
                                      float Ht, float Width, float /*Thickness*/, float CornerRad,
                                      float BorderThickness, float ArcLength, float UVUnitLength) {
    const float R = CornerRad;
    const float B = BorderThickness;
    V3ertTrisUVComb frame(500);
    std::vector<Vec3> section = Catalogue::OblongXYV3s(Width - 2 * R, Ht - 2 * R, R, ArcLength, 1e-4f);
    const auto outerCount = static_cast<std::int32_t>(section.size());
    const std::vector<Vec3> opening =
        Catalogue::OblongXYV3s(Width - 2 * R - B, Ht - 2 * R - B, R, ArcLength, 1e-8f);
    section.insert(section.end(), opening.rbegin(), opening.rend());
    const std::vector<std::int32_t> loops{0, outerCount};
    const std::array<PosDirRotRef, 2> framePath = AlongZ(-0.1f, 0.3f);
    frame.AddMeshViaVTU(Sweeps<KernelVariant3>::ExtrudePathSmooth(section, framePath, TextureUV1, TextureUV1,
                                                                  std::span<const std::int32_t>(loops),
                                                                  ShaderUV, -1.0f, 0.0f, 0.0f));
    const std::vector<Vec3> panel =
        Catalogue::OblongXYV3s(Width - 2 * R - B + 0.01f, Ht - 2 * R - B + 0.01f, R, ArcLength, 1e-4f);
    const std::vector<std::int32_t> one{0};
    const std::array<PosDirRotRef, 2> panelPath = AlongZ(0.1f, 1.0f);
    frame.AddMeshViaVTU(Sweeps<KernelVariant3>::ExtrudePathSmooth(panel, panelPath, TextureUV2, TextureUV2,
                                                                  std::span<const std::int32_t>(one),
                                                                  ShaderUV, UVUnitLength, Width / 2, Ht / 2));
    return frame;
}

} // namespace tw
