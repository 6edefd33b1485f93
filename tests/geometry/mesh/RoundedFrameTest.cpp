#include "geometry/mesh/RoundedFrame.h"
#include "tests/geometry/mesh/MeshTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace tw {
namespace {

// The rounded rectangle of the primitive catalogue: straight sides HMidLength and VMidLength,
// quarter arcs of Radius, from the top point clockwise (x right, y up).
struct OblongCatalogue {
    static std::vector<Vec3> OblongXYV3s(float h, float v, float r, float arcLength, float /*tol*/) {
        const int steps = static_cast<int>(std::ceil(1.5707964f / (arcLength / r)));
        const std::array<Vec3, 4> centres{Vec3(h / 2, v / 2, 0), Vec3(h / 2, -v / 2, 0),
                                          Vec3(-h / 2, -v / 2, 0), Vec3(-h / 2, v / 2, 0)};
        std::vector<Vec3> out;
        for (int q = 0; q < 4; ++q) {
            for (int i = 0; i <= steps; ++i) {
                const float a =
                    1.5707964f * (static_cast<float>(q) + static_cast<float>(i) / static_cast<float>(steps));
                out.push_back(centres[static_cast<std::size_t>(q)] +
                              Vec3(r * std::sin(a), r * std::cos(a), 0));
            }
        }
        return out;
    }
};

TEST(S3hapeCreator, FrameAndPanel) {
    const std::vector<Vec2> shader{{0.9f, 0.1f}};
    const V3ertTrisUVComb frame = S3hapeCreator::SqOVTU<OblongCatalogue>({0.1f, 0.1f}, {0.4f, 0.4f}, shader,
                                                                         1, 2, 0, 0.2f, 0.1f, 0.05f, 1);
    const Mesh mesh = frame.CrMesh();
    EXPECT_NEAR(mesh.bounds().Min().x, -1.0f, 1e-5f);
    EXPECT_NEAR(mesh.bounds().Max().y, 0.5f, 1e-5f);
    EXPECT_NEAR(mesh.bounds().Min().z, -0.1f, 1e-5f);
    EXPECT_NEAR(mesh.bounds().Max().z, 1.0f, 1e-5f);
    // Sides carry the second UV (0, 0), caps the shader's.
    EXPECT_EQ(frame.TUV2[0], Vec2(0, 0));
    EXPECT_NE(std::find(frame.TUV2.begin(), frame.TUV2.begin() + frame.VertCount, Vec2(0.9f, 0.1f)),
              frame.TUV2.begin() + frame.VertCount);
    EXPECT_TRUE(mesh.IsFinite());
}

} // namespace
} // namespace tw
