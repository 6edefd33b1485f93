#include "content/sounds/Sounds.h"
#include "content/sounds/Effects.h"
#include "content/sounds/Music.h"
#include "content/sounds/Synth.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Resources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <complex>
#include <numeric>
#include <string>
#include <vector>

namespace tw {
namespace {

using synth::SampleRate;

// Amplitude of one frequency over a stretch of samples (Goertzel).
double ToneLevel(std::span<const float> s, double hertz) {
    double w = 2.0 * synth::Pi * hertz / SampleRate, c = 2.0 * std::cos(w), s1 = 0.0, s2 = 0.0;
    for (float v : s) {
        double s0 = v + c * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    return 2.0 * std::sqrt(std::max(0.0, s1 * s1 + s2 * s2 - c * s1 * s2)) / double(s.size());
}

double Rms(std::span<const float> s) {
    double sum = 0.0;
    for (float v : s) {
        sum += double(v) * v;
    }
    return s.empty() ? 0.0 : std::sqrt(sum / double(s.size()));
}

bool IsMusic(std::string_view path) {
    return path.starts_with("Music/");
}

TEST(Sounds, LoadingMakesNothingUntilFirstUse) {
    Resources resources;
    RegisterSounds(resources);
    std::vector<std::shared_ptr<AudioClip>> clips;
    for (std::string_view path : sounds::AllPaths()) {
        clips.push_back(resources.Load<AudioClip>(path));
        ASSERT_TRUE(clips.back()) << path;
        EXPECT_FALSE(clips.back()->ready()) << path;
    }
    EXPECT_EQ(clips.size(), 17u) << "bumper, explosion, finish, ten maze effects, five loops";
    EXPECT_EQ(resources.Load<AudioClip>(sounds::Bumper), clips.front()) << "one clip per path, shared";
    EXPECT_GT(clips.front()->length(), 0.1f) << "known before it is made";
    EXPECT_FALSE(clips.front()->ready());
    clips.front()->Prepare();
    EXPECT_EQ(clips.front()->samples().size(),
              static_cast<std::size_t>(std::lround(clips.front()->length() * SampleRate)));
    EXPECT_TRUE(clips.front()->ready());
}

TEST(Sounds, EveryClipIsFiniteAudibleAndBelowFullScale) {
    Resources resources;
    RegisterSounds(resources);
    for (std::string_view path : sounds::AllPaths()) {
        auto clip = resources.Load<AudioClip>(path);
        clip->Prepare(); // all of them at once, on worker threads
    }
    for (std::string_view path : sounds::AllPaths()) {
        auto clip = resources.Load<AudioClip>(path);
        auto s = clip->samples();
        ASSERT_FALSE(s.empty()) << path;
        EXPECT_TRUE(std::all_of(s.begin(), s.end(), [](float v) { return std::isfinite(v); })) << path;
        EXPECT_LE(clip->peak(), 0.9f + 1e-6f) << path;
        EXPECT_GT(clip->peak(), 0.3f) << path;
        EXPECT_GT(20.0 * std::log10(clip->rms()), -26.0) << path;
        double mean = std::accumulate(s.begin(), s.end(), 0.0) / double(s.size());
        EXPECT_LT(std::fabs(mean), 0.002) << path << ": no constant offset";
        if (IsMusic(path)) {
            EXPECT_GT(clip->length(), 30.0f) << path << ": a loop long enough not to tire";
        } else {
            EXPECT_LT(clip->length(), 2.5f) << path;
        }
    }
}

TEST(Sounds, EffectsAreAsLongAsTheyDeclare) {
    // Lengths are known before a sound is made (silent play never makes it); a made sound that
    // came out longer or shorter would be cut or padded.
    namespace length = effects::Length;
    const std::pair<std::vector<float> (*)(), double> table[] = {
        {effects::Bumper, length::Bumper},
        {effects::Explosion, length::Explosion},
        {effects::Finish, length::Finish},
        {effects::Blink, length::Blink},
        {effects::EnemyBlink, length::EnemyBlink},
        {effects::Gem, length::Gem},
        {effects::Swoosh, length::Swoosh},
        {effects::SwooshIn, length::SwooshIn},
        {effects::StasisHum, length::StasisHum},
        {effects::PanelClick, length::PanelClick},
        {effects::Pop, length::Pop},
        {effects::EnemyExplode, length::EnemyExplode},
    };
    for (const auto& [make, seconds] : table) {
        EXPECT_EQ(make().size(), synth::Samples(seconds)) << seconds;
    }
}

TEST(Sounds, LoopsJoinWithoutASeam) {
    Resources resources;
    RegisterSounds(resources);
    for (std::string_view path : sounds::AllPaths()) {
        if (!IsMusic(path) && path != sounds::StasisHum) {
            continue;
        }
        auto s = resources.Load<AudioClip>(path)->samples();
        // The step from the last sample to the first is an ordinary step of the signal.
        std::vector<float> steps(s.size() - 1);
        for (std::size_t i = 0; i + 1 < s.size(); ++i) {
            steps[i] = std::fabs(s[i + 1] - s[i]);
        }
        std::nth_element(steps.begin(), steps.begin() + long(steps.size() * 999 / 1000), steps.end());
        float ordinary = steps[steps.size() * 999 / 1000];
        EXPECT_LE(std::fabs(s.front() - s.back()), ordinary) << path;
        // And the level does not jump either: the last and the first tenth of a second match.
        std::size_t tenth = SampleRate / 10;
        double end = Rms(s.subspan(s.size() - tenth)), begin = Rms(s.first(tenth));
        EXPECT_LT(std::fabs(20.0 * std::log10(end / begin)), 6.0) << path;
    }
}

TEST(Sounds, MusicStaysInItsKey) {
    // The seven strongest pitch classes of the loop, summed over octaves 3 to 5 in quarter-second
    // windows, are the seven notes of the song's scale.
    std::vector<const music::Song*> songs{&music::BallCourseSong()};
    for (const auto& s : music::MazeSongs()) {
        songs.push_back(&s);
    }
    for (const music::Song* song : songs) {
        std::vector<float> loop = music::Render(*song);
        EXPECT_EQ(loop.size(), music::LoopSamples(*song)) << song->name << ": the declared length holds";
        const std::size_t window = SampleRate / 4;
        std::vector<std::pair<double, int>> chroma;
        for (int pc = 0; pc < 12; ++pc) {
            double sum = 0.0;
            for (std::size_t at = 0; at + window <= loop.size(); at += window) {
                for (int octave = 3; octave <= 5; ++octave) {
                    sum += ToneLevel(std::span<const float>(loop).subspan(at, window),
                                     synth::NoteHz(12.0 * (octave + 1) + pc));
                }
            }
            chroma.emplace_back(sum, pc);
        }
        std::sort(chroma.rbegin(), chroma.rend());
        std::vector<int> strongest, scale;
        for (int i = 0; i < 7; ++i) {
            strongest.push_back(chroma[std::size_t(i)].second);
            scale.push_back((song->tonic + song->scale[std::size_t(i)]) % 12);
        }
        std::sort(strongest.begin(), strongest.end());
        std::sort(scale.begin(), scale.end());
        EXPECT_EQ(strongest, scale) << song->name;
    }
}

// The share of a signal's energy above a frequency, from a Hann-windowed spectrum of its first
// 65536 samples.
double EnergyShareAbove(std::span<const float> s, double hertz) {
    const std::size_t n = 65536;
    std::vector<std::complex<double>> x(n);
    for (std::size_t i = 0; i < n && i < s.size(); ++i) {
        x[i] = s[i] * (0.5 - 0.5 * std::cos(2.0 * synth::Pi * double(i) / double(n)));
    }
    for (std::size_t i = 1, j = 0; i < n; ++i) { // bit reversal
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) {
            j ^= bit;
        }
        j ^= bit;
        if (i < j) {
            std::swap(x[i], x[j]);
        }
    }
    for (std::size_t len = 2; len <= n; len <<= 1) {
        std::complex<double> step = std::polar(1.0, -2.0 * synth::Pi / double(len));
        for (std::size_t i = 0; i < n; i += len) {
            std::complex<double> w = 1.0;
            for (std::size_t k = 0; k < len / 2; ++k) {
                std::complex<double> a = x[i + k], b = x[i + k + len / 2] * w;
                x[i + k] = a + b;
                x[i + k + len / 2] = a - b;
                w *= step;
            }
        }
    }
    double above = 0.0, all = 0.0;
    for (std::size_t k = 1; k < n / 2; ++k) {
        double e = std::norm(x[k]);
        all += e;
        above += double(k) * SampleRate / double(n) > hertz ? e : 0.0;
    }
    return above / all;
}

TEST(Sounds, StasisHumStaysCleanWhenTheSpinRaisesItsPitch) {
    // The field plays its hum at up to about 23 times its pitch; on a 48 kHz output whatever
    // lies above 24000 / 23 hertz would fold back as noise.
    Resources resources;
    RegisterSounds(resources);
    auto hum = resources.Load<AudioClip>(sounds::StasisHum)->samples();
    EXPECT_LT(EnergyShareAbove(hum, 24000.0 / 23.0), 1e-4);
    // The measure itself sees a bright sound as bright.
    auto gem = resources.Load<AudioClip>(sounds::Gem)->samples();
    EXPECT_GT(EnergyShareAbove(gem, 24000.0 / 23.0), 0.5);
}

} // namespace
} // namespace tw
