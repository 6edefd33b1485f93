/*
 * Checks how an AudioClip reports the peak of its remaining samples, and how it handles faulty
 * samples and generators that miss the declared length. The peak is compared with a direct search
 * through the same samples.
 */
#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace tw {
namespace {

TEST(AudioClip, PeakOfWhatIsLeftNeverUnderstates) {
    // A decaying tone with a late bump: the peak of what is left falls, then holds for the bump.
    const int rate = 8000;
    std::vector<float> s(static_cast<std::size_t>(rate));
    for (std::size_t i = 0; i < s.size(); ++i) {
        double t = double(i) / rate;
        // The bump is a single sample at 6000 / 8000 = 0.75 s, where the tone has decayed to
        // exp(-6), about 0.0025.
        s[i] = float(std::exp(-t * 8.0) * std::sin(2.0 * 3.14159265 * 300.0 * t) + (i == 6000 ? 0.3 : 0.0));
    }
    AudioClip clip("decay", rate, s);
    EXPECT_FLOAT_EQ(clip.PeakFrom(0.0), clip.peak());
    // A time before the start counts as the start.
    EXPECT_FLOAT_EQ(clip.PeakFrom(-1.0), clip.peak());
    for (double t = 0.0; t < 1.0; t += 0.01) {
        auto peakAfter = [&](std::size_t from) {
            float exact = 0.0f;
            for (std::size_t i = std::min(from, s.size()); i < s.size(); ++i) {
                exact = std::max(exact, std::fabs(s[i]));
            }
            return exact;
        };
        auto from = std::size_t(t * rate);
        EXPECT_GE(clip.PeakFrom(t), peakAfter(from)) << t;
        // No looser than the start of its envelope block.
        EXPECT_LE(clip.PeakFrom(t), peakAfter(from / AudioClip::PeakBlock * AudioClip::PeakBlock)) << t;
    }
    // At 0.5 s the tone is down to about 0.018, so the bump of 0.3 sets the result.
    EXPECT_LT(clip.PeakFrom(0.5), 0.35f);
}

TEST(AudioClip, FaultySamplesAreSilencedAndDeclaredLengthsHold) {
    AudioClip faulty("faulty", 100,
                     std::vector<float>{0.5f, std::numeric_limits<float>::quiet_NaN(),
                                        std::numeric_limits<float>::infinity(), -0.25f});
    EXPECT_EQ(faulty.samples()[1], 0.0f);
    EXPECT_EQ(faulty.samples()[2], 0.0f);
    // The infinity must not count towards the peak, which comes from the first sample.
    EXPECT_FLOAT_EQ(faulty.peak(), 0.5f);

    // Fifty samples at a rate of 100 declare half a second, whatever the generator returns. Sample
    // 30 lies past the 20 made ones.
    AudioClip shortMade("short", 100, 50, [] { return std::vector<float>(20, 0.5f); });
    AudioClip longMade("long", 100, 50, [] { return std::vector<float>(80, 0.5f); });
    EXPECT_FLOAT_EQ(shortMade.length(), 0.5f);
    EXPECT_EQ(shortMade.samples().size(), 50u);
    EXPECT_EQ(shortMade.samples()[30], 0.0f) << "padded with silence";
    EXPECT_EQ(longMade.samples().size(), 50u) << "cut to its length";
}

} // namespace
} // namespace tw
