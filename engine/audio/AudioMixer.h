#pragma once

// The game's sound: every playing AudioSource, the listener, the global pause, and the choice of
// what the output's voices play. Call Update once per frame with the real seconds that passed.
//
// Voice limit: the output has a fixed number of voices. Each update the sounds are ranked by how
// loud they arrive at the listener (gain x the clip's RMS level); the loudest get voices, the rest
// go on silently (their playing position still runs) and take a voice when one frees up. Sounds
// that already hold a voice get a small bonus, so that near-equals do not swap back and forth.
// One clip holds at most VoicesPerClip voices: twenty bumpers that knock at once sound like the
// loudest eight, and leave voices and headroom to everything else.
//
// Headroom: the mix never clips. On each output channel the sum of the voices' peak levels
// (gain x AudioDevice::ChannelGainBound of the voice's direction x the clip's peak: of the whole
// clip for a loop, of what is left for a sound that plays once) is kept at or below
// PeakLimit by one common gain, which drops at once when a burst starts (all bumpers fire
// together) and recovers within a fraction of a second. A voice that starts while others are
// still fading down starts lower, inside what is left.
//
// Without an output device (no sound card, windowless tests) sounds keep their time and nothing
// is heard; clips are not even made unless something asks for their samples.
//
// One mixer is current at a time; sources reach it through Current().

#include "engine/audio/AudioDevice.h"
#include "engine/core/Quat.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec3.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace tw {

class AudioSource;
class AudioListener;

class AudioMixer {
public:
    static constexpr int DefaultVoices = 24;
    static constexpr int VoicesPerClip = 8;
    // The most that the voices' peaks may add up to on one output channel: about -1 dB.
    static constexpr float PeakLimit = 0.89f;
    // How fast the common gain recovers after a burst, per second, as a fraction of itself.
    static constexpr float HeadroomRecoveryPerSecond = 6.0f;
    // How far the output may be behind the mixer's count of a sound's position, in seconds; the
    // peak of what is left of a sound is taken from that much earlier.
    static constexpr double PositionSlack = 0.05;
    // Ranking bonus of a sound that holds a voice.
    static constexpr float VoiceKeepBonus = 1.25f;

    // A mixer on a device; none means silent. It becomes the current mixer.
    explicit AudioMixer(std::unique_ptr<AudioDevice> device = nullptr, int voices = DefaultVoices);
    ~AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    // The mixer made last that still exists, else a silent one that lives as long as the process.
    static AudioMixer& Current();

    AudioDevice* device() const { return device_.get(); }

    // ---- used by AudioSource and AudioListener ----
    std::uint64_t Play(AudioSource& source);
    // Starts making a clip's samples off the main thread when they will be heard.
    void PrepareClip(const AudioClip& clip) const;
    void Stop(std::uint64_t playback);
    bool IsPlaying(std::uint64_t playback) const;
    void AddListener(AudioListener& listener);
    void RemoveListener(AudioListener& listener);

    bool paused() const { return paused_; }
    void SetPaused(bool paused) { paused_ = paused; }

    // Advances every sound by the given real seconds (unless paused or the game is suspended),
    // follows sources and listener, picks the voices and sends the changes to the output.
    void Update(double seconds);

    // ---- observation, for tests and diagnostics ----
    int voiceCount() const { return int(voiceUsed_.size()); }
    int voicesInUse() const;
    std::size_t playbackCount() const { return playbacks_.size(); }
    // The common gain that keeps the mix below PeakLimit (1 when there is room).
    float headroomGain() const { return headroom_; }

private:
    struct Playback {
        std::uint64_t id = 0;
        Ref<AudioSource> source;
        std::shared_ptr<const AudioClip> clip;
        double cursor = 0.0; // seconds into the clip
        bool fresh = true;   // not yet through an update: its time has not begun
        int voice = -1;
        // What its voice adds to each channel's peak sum as last sent (left, right).
        float appliedLeft = 0.0f, appliedRight = 0.0f;
        // Worked out in each update:
        float gain = 0.0f;
        float score = 0.0f;
        VoiceParams params;
    };

    void Advance(double seconds);
    void Follow();
    void AssignVoices();
    void ReleaseVoice(Playback& p);
    int FreeVoice();
    void ApplyHalt(bool halted);

    std::unique_ptr<AudioDevice> device_;
    std::vector<bool> voiceUsed_;
    std::vector<Playback> playbacks_;
    std::vector<Ref<AudioListener>> listeners_;
    float headroom_ = 1.0f;
    bool paused_ = false;
    bool haltApplied_ = false;
    double lastSeconds_ = 0.0;
    AudioMixer* previous_ = nullptr;
};

} // namespace tw
