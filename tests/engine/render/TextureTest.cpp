// Colour channels to bytes: halves round up, as std::lround rounds them, also for the floats
// closest to each half step, and values outside [0, 1] clamp.

#include "engine/render/Texture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tw {
namespace {

TEST(TextureTest, ChannelsRoundToTheNearestByteWithHalvesUp) {
    for (int k = 0; k <= 255; ++k) {
        // The floats nearest to each byte and to each half step above it.
        for (float centre : {static_cast<float>(k) / 255.0f, (static_cast<float>(k) + 0.5f) / 255.0f}) {
            float v = centre;
            for (int i = 0; i < 8; ++i) {
                v = std::nextafter(v, 0.0f);
            }
            for (int i = 0; i < 17; ++i, v = std::nextafter(v, 2.0f)) {
                const long expected = std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f);
                ASSERT_EQ(Texture::ToByte(v), expected) << "v = " << v;
            }
        }
    }
    EXPECT_EQ(Texture::ToByte(-3.0f), 0);
    EXPECT_EQ(Texture::ToByte(7.0f), 255);
    EXPECT_EQ(Texture::ToByte(std::numeric_limits<float>::infinity()), 255);
    EXPECT_EQ(Texture::ToByte(std::numeric_limits<float>::quiet_NaN()), 0);
}

} // namespace
} // namespace tw
