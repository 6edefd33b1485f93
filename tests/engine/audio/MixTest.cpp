#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace tw {
namespace {

constexpr int Rate = AudioDevice::LoopbackRate;
constexpr double FrameSeconds = 1.0 / 60.0;
constexpr int FrameSamples = Rate / 60;

std::shared_ptr<const AudioClip> Sine(float hertz, float seconds, float amplitude = 0.5f) {
    std::vector<float> s(std::size_t(seconds * Rate));
    for (std::size_t i = 0; i < s.size(); ++i) {
        s[i] = amplitude * float(std::sin(2.0 * std::numbers::pi * hertz * double(i) / Rate));
    }
    return std::make_shared<AudioClip>("sine", Rate, std::move(s));
}

// A short full-scale knock, as loud at its start as a clip can be.
std::shared_ptr<const AudioClip> Knock() {
    std::vector<float> s(std::size_t(0.15 * Rate));
    for (std::size_t i = 0; i < s.size(); ++i) {
        double t = double(i) / Rate;
        s[i] = float(std::exp(-t * 30.0) *
                     std::sin(2.0 * std::numbers::pi * 180.0 * t + 0.5 * std::numbers::pi));
    }
    return std::make_shared<AudioClip>("knock", Rate, std::move(s));
}

struct Stereo {
    std::vector<float> left, right;
    float Peak() const {
        float p = 0.0f;
        for (float v : left)
            p = std::max(p, std::fabs(v));
        for (float v : right)
            p = std::max(p, std::fabs(v));
        return p;
    }
    static float Rms(const std::vector<float>& c, std::size_t from = 0) {
        double sum = 0.0;
        for (std::size_t i = from; i < c.size(); ++i)
            sum += double(c[i]) * c[i];
        return c.size() > from ? float(std::sqrt(sum / double(c.size() - from))) : 0.0f;
    }
    float Rms() const { return std::sqrt(0.5f * (Rms(left) * Rms(left) + Rms(right) * Rms(right))); }
    // Amplitude of one frequency in the mid channel (Goertzel).
    float ToneLevel(double hertz) const {
        double w = 2.0 * std::numbers::pi * hertz / Rate, c = 2.0 * std::cos(w), s1 = 0.0, s2 = 0.0;
        for (std::size_t i = 0; i < left.size(); ++i) {
            double s0 = 0.5 * (left[i] + right[i]) + c * s1 - s2;
            s2 = s1;
            s1 = s0;
        }
        return float(2.0 * std::sqrt(s1 * s1 + s2 * s2 - c * s1 * s2) / double(left.size()));
    }
};

class LoopbackMix : public ::testing::Test {
protected:
    World world;
    AudioMixer mixer{AudioDevice::OpenLoopback(AudioMixer::DefaultVoices)};
    Ref<SceneObject> ear = SceneObject::Create("Ear");

    LoopbackMix() { ear->AddComponent<AudioListener>(); }

    // Runs the mixer as the game does, one update per 60th of a second, and keeps the output.
    Stereo Render(double seconds) {
        Stereo out;
        std::vector<float> block(2 * FrameSamples);
        for (int frame = 0; frame < int(std::lround(seconds / FrameSeconds)); ++frame) {
            mixer.Update(FrameSeconds);
            mixer.device()->Render(block);
            for (int i = 0; i < FrameSamples; ++i) {
                out.left.push_back(block[2 * i]);
                out.right.push_back(block[2 * i + 1]);
            }
        }
        return out;
    }

    Ref<AudioSource> Source(std::shared_ptr<const AudioClip> clip, Vec3 at, float blend = 1.0f) {
        auto holder = SceneObject::Create("Sound");
        holder->SetPosition(at);
        auto source = holder->AddComponent<AudioSource>();
        source->SetClip(std::move(clip));
        source->SetSpatialBlend(blend);
        source->SetRolloffMode(AudioRolloffMode::Linear);
        source->SetMinDistance(1.0f);
        source->SetMaxDistance(11.0f);
        return source;
    }
};

TEST_F(LoopbackMix, PlaysTheClipAtItsPitch) {
    auto source = Source(Sine(440.0f, 2.0f), {0, 0, 0.5f});
    EXPECT_LT(Render(0.2).Peak(), 1e-6f) << "nothing plays before Play";
    source->Play();
    Stereo out = Render(0.5);
    EXPECT_NEAR(out.ToneLevel(440.0), 0.5f, 0.01f)
        << "a voice straight ahead reaches each channel at its gain";
    EXPECT_LT(out.ToneLevel(620.0), 0.01f);

    // Pitch 23 plays 23 times as high and 23 times as fast.
    auto high = Source(Sine(100.0f, 23.0f * 0.5f), {0, 0, 0.5f});
    source->Stop();
    high->SetPitch(23.0f);
    high->Play();
    out = Render(0.4);
    EXPECT_GT(out.ToneLevel(2300.0), 0.25f);
    EXPECT_LT(out.ToneLevel(100.0), 0.01f);
    EXPECT_TRUE(high->isPlaying());
    Render(0.2);
    EXPECT_FALSE(high->isPlaying()) << "11.5 s of clip last 0.5 s at pitch 23";
    EXPECT_LT(Render(0.1).Peak(), 1e-6f);
}

TEST_F(LoopbackMix, LoopsPlayOnUntilStoppedOrUnlooped) {
    auto source = Source(Sine(400.0f, 0.2f), {0, 0, 1}, 0.0f);
    source->SetLoop(true);
    source->Play();
    Render(1.0);
    EXPECT_GT(Render(0.2).ToneLevel(400.0), 0.25f) << "still sounding after five lengths";
    source->SetLoop(false); // the current round is the last
    Render(0.3);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_LT(Render(0.1).Peak(), 1e-6f);
    source->SetLoop(true);
    source->Play();
    Render(0.5);
    source->Stop();
    Render(0.05);
    EXPECT_LT(Render(0.1).Peak(), 1e-6f);
}

TEST_F(LoopbackMix, FadesLinearlyBetweenMinimumAndMaximumDistance) {
    struct Case {
        float distance, blend, expected;
    };
    // Distances 1 to 11 with linear roll-off; a blend of 0.8 keeps a fifth of the level far away.
    const Case cases[] = {{0.5f, 1.0f, 1.0f},  {1.0f, 1.0f, 1.0f},  {6.0f, 1.0f, 0.5f},
                          {8.5f, 1.0f, 0.25f}, {11.0f, 1.0f, 0.0f}, {30.0f, 1.0f, 0.0f},
                          {6.0f, 0.8f, 0.6f},  {30.0f, 0.8f, 0.2f}, {30.0f, 0.0f, 1.0f}};
    auto clip = Sine(300.0f, 1.0f);
    float reference = 0.0f;
    for (const Case& c : cases) {
        auto source = Source(clip, {0, 0, c.distance}, c.blend);
        source->Play();
        float level = Render(0.3).ToneLevel(300.0);
        source->Stop();
        if (reference == 0.0f) {
            reference = level;
            ASSERT_GT(reference, 0.1f);
        }
        EXPECT_NEAR(level / reference, c.expected, 0.02f)
            << "distance " << c.distance << ", blend " << c.blend;
    }
}

TEST_F(LoopbackMix, PlacesSoundsOnTheRightSide) {
    // +x is the listener's right when it looks along +z. Turned by +90 degrees about +y, the
    // listener looks along +x (its right is -z), so a source on +z is on its left.
    auto source = Source(Sine(300.0f, 2.0f), {3, 0, 0});
    source->Play();
    Stereo out = Render(0.3);
    EXPECT_GT(Stereo::Rms(out.right), 2.0f * Stereo::Rms(out.left));
    source->object().SetPosition({0, 0, 3});
    ear->SetRotation(Quat::Euler(0, 90, 0));
    Render(0.1);
    out = Render(0.3);
    EXPECT_GT(Stereo::Rms(out.left), 2.0f * Stereo::Rms(out.right));
}

TEST_F(LoopbackMix, PanningStaysWithinTheBoundThatHeadroomCountsOn) {
    // A full-scale voice from directions all round and above and below: each channel's peak
    // stays within AudioDevice::ChannelGainBound of the direction's sideways component.
    auto clip = Sine(200.0f, 1.0f, 1.0f);
    auto source = Source(clip, {0, 0, 1}, 1.0f);
    source->SetMinDistance(5.0f);
    source->SetLoop(true);
    source->SetVolume(0.5f); // a single voice under the limit (0.5 / 0.596 < 0.89): no headroom scaling
    source->Play();
    for (int elevation = -80; elevation <= 80; elevation += 40) {
        for (int azimuth = 0; azimuth < 360; azimuth += 30) {
            float e = float(elevation) * std::numbers::pi_v<float> / 180.0f;
            float a = float(azimuth) * std::numbers::pi_v<float> / 180.0f;
            Vec3 d{std::cos(e) * std::sin(a), std::sin(e), std::cos(e) * std::cos(a)};
            source->object().SetPosition(d * 2.0f);
            Render(0.05);
            Stereo out = Render(0.05);
            float left = 0.0f, right = 0.0f;
            for (std::size_t i = 0; i < out.left.size(); ++i) {
                left = std::max(left, std::fabs(out.left[i]));
                right = std::max(right, std::fabs(out.right[i]));
            }
            EXPECT_LE(left, 0.5f * AudioDevice::ChannelGainBound(-d.x) + 1e-3f)
                << elevation << ", " << azimuth;
            EXPECT_LE(right, 0.5f * AudioDevice::ChannelGainBound(d.x) + 1e-3f)
                << elevation << ", " << azimuth;
            EXPECT_GT(left + right, 0.5f * 0.8f / AudioDevice::CentrePanning) << "the bound is not vacuous";
        }
    }
}

TEST_F(LoopbackMix, GlobalPauseHaltsEverySoundAndResumesWhereItStopped) {
    auto clip = Sine(500.0f, 0.5f);
    auto source = Source(clip, {0, 0, 1}, 0.0f);
    source->Play();
    Render(0.2);
    AudioListener::SetPause(true);
    Render(0.05); // the block in flight may finish
    EXPECT_LT(Render(1.0).Peak(), 1e-6f);
    EXPECT_TRUE(source->isPlaying());
    auto waiting = Source(clip, {0, 0, 1}, 0.0f);
    waiting->Play();
    EXPECT_LT(Render(0.2).Peak(), 1e-6f) << "a sound started during the pause waits";

    AudioListener::SetPause(false);
    EXPECT_FALSE(AudioListener::pause());
    waiting->Stop();
    Stereo rest = Render(0.4);
    // 0.3 s of the clip were left: sound until then, silence after.
    std::size_t at = std::size_t(0.25 * Rate);
    EXPECT_GT(Stereo::Rms(std::vector<float>(rest.left.begin(), rest.left.begin() + long(at))), 0.1f);
    EXPECT_LT(Stereo::Rms(rest.left, std::size_t(0.35 * Rate)), 1e-4f);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(LoopbackMix, HundredBumpersAtOnceDoNotClipAndTheLoudestAreHeard) {
    auto music = Source(Sine(220.0f, 4.0f, 0.9f), {0, 0, 0}, 0.0f);
    music->SetLoop(true);
    music->SetVolume(0.9f);
    music->Play();
    Render(0.5);

    auto knock = Knock();
    std::vector<Ref<AudioSource>> bumpers;
    for (int i = 0; i < 100; ++i) {
        // A ring of bumpers around the listener, most of them close.
        float r = float(i) * 0.7f;
        auto b = Source(knock,
                        {0.3f * std::sin(r) * float(1 + i % 5), 0.0f, 0.3f * std::cos(r) * float(1 + i % 5)},
                        0.8f);
        b->SetVolume(0.5f);
        b->SetMinDistance(0.1f);
        b->SetMaxDistance(3.5f);
        bumpers.push_back(b);
    }
    for (auto& b : bumpers) {
        b->Play();
    }
    Stereo burst = Render(0.05);
    EXPECT_EQ(mixer.voicesInUse(), AudioMixer::VoicesPerClip + 1) << "the loudest knocks and the music";
    EXPECT_GT(burst.ToneLevel(220.0), 0.1f * 0.81f) << "the music ducks but goes on";
    Stereo rest = Render(0.25);
    burst.left.insert(burst.left.end(), rest.left.begin(), rest.left.end());
    burst.right.insert(burst.right.end(), rest.right.begin(), rest.right.end());
    EXPECT_LE(burst.Peak(), AudioMixer::PeakLimit + 0.01f);
    EXPECT_GT(burst.Peak(), 0.4f) << "the burst is heard, not squashed to nothing";
    EXPECT_EQ(mixer.playbackCount(), 1u) << "the knocks are over, the music goes on";

    // The music comes back up once the burst is over.
    Render(0.5);
    EXPECT_NEAR(Render(0.3).ToneLevel(220.0), 0.81f, 0.01f);
}

TEST_F(LoopbackMix, VoiceLimitPrefersTheLoudest) {
    // Every voice is taken by a quiet, far tone (each its own clip, so that no clip reaches its
    // own limit); a loud, near one started last must still sound.
    for (int i = 0; i < AudioMixer::DefaultVoices + 6; ++i) {
        auto s = Source(Sine(300.0f, 2.0f), {float(i % 7) - 3.0f, 0.0f, 9.0f});
        s->Play();
    }
    Render(0.2);
    auto loud = Source(Sine(1000.0f, 2.0f), {0, 0, 1});
    loud->Play();
    Stereo out = Render(0.3);
    // Heard at its full share of the headroom that the crowd leaves.
    EXPECT_GT(out.ToneLevel(1000.0), 0.9f * 0.5f * mixer.headroomGain());
    EXPECT_GT(mixer.headroomGain(), 0.2f);
    EXPECT_EQ(mixer.voicesInUse(), AudioMixer::DefaultVoices);
    EXPECT_LE(out.Peak(), AudioMixer::PeakLimit + 0.01f);
}

TEST(SilentMixer, TheDefaultOutputIsOptional) {
    // On a machine without a sound card there is no default device, and the game plays silently
    // on a mixer without one; with a card the same calls are heard.
    World world;
    AudioMixer mixer(AudioDevice::OpenDefault(AudioMixer::DefaultVoices));
    auto source = SceneObject::Create("Sound")->AddComponent<AudioSource>();
    source->SetClip(Sine(300.0f, 0.2f));
    source->Play();
    mixer.Update(FrameSeconds);
    EXPECT_TRUE(source->isPlaying());
    for (int i = 0; i < 20; ++i) {
        mixer.Update(FrameSeconds);
    }
    EXPECT_FALSE(source->isPlaying());
}

TEST(SilentMixer, KeepsTimeWithoutADevice) {
    World world;
    AudioMixer mixer; // no sound card
    auto holder = SceneObject::Create("Sound");
    auto once = holder->AddComponent<AudioSource>();
    once->SetClip(Sine(300.0f, 0.5f));
    auto looped = holder->AddComponent<AudioSource>();
    looped->SetClip(Sine(300.0f, 0.5f));
    looped->SetLoop(true);
    once->Play();
    looped->Play();
    for (int i = 0; i < 40; ++i) {
        mixer.Update(FrameSeconds);
    }
    EXPECT_FALSE(once->isPlaying());
    EXPECT_TRUE(looped->isPlaying());
    holder->SetActive(false);
    EXPECT_FALSE(looped->isPlaying()) << "deactivation stops a source";
    looped->Play();
    EXPECT_FALSE(looped->isPlaying()) << "an inactive source does not play";
}

TEST(SilentMixer, NeverMakesAClipOfDeclaredLength) {
    // Without a sound card nobody hears the music: it keeps its time without being made.
    World world;
    AudioMixer mixer;
    int made = 0;
    auto clip = std::make_shared<AudioClip>("music", Rate, std::size_t(Rate / 2), [&made] {
        ++made;
        return std::vector<float>(10, 0.5f);
    });
    auto source = SceneObject::Create("Music")->AddComponent<AudioSource>();
    source->SetClip(clip);
    source->Play();
    for (int i = 0; i < 20; ++i) {
        mixer.Update(FrameSeconds);
    }
    EXPECT_TRUE(source->isPlaying());
    for (int i = 0; i < 20; ++i) {
        mixer.Update(FrameSeconds);
    }
    EXPECT_FALSE(source->isPlaying()) << "over after its declared half second";
    EXPECT_EQ(made, 0);
    EXPECT_EQ(clip->samples().size(), std::size_t(Rate / 2)) << "made on demand, padded to its length";
    EXPECT_EQ(made, 1);
}

TEST(SilentMixer, PlayOnAwakeStartsWithTheSceneAndOnEveryEnable) {
    World world;
    AudioMixer mixer;
    auto holder = SceneObject::Create("Music");
    auto music = holder->AddComponent<AudioSource>();
    // Scene code sets the clip after adding the source.
    music->SetClip(Sine(300.0f, 0.5f));
    music->SetLoop(true);
    music->SetPlayOnAwake(true);
    EXPECT_FALSE(music->isPlaying());
    world.RunFrame(FrameSeconds);
    EXPECT_TRUE(music->isPlaying()) << "plays from its start";
    holder->SetActive(false);
    EXPECT_FALSE(music->isPlaying());
    holder->SetActive(true);
    EXPECT_TRUE(music->isPlaying()) << "plays again when enabled";
    SceneObject::Destroy(holder);
    world.RunFrame(FrameSeconds);
    mixer.Update(FrameSeconds);
    EXPECT_EQ(mixer.playbackCount(), 0u);
}

} // namespace
} // namespace tw
