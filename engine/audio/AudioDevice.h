#pragma once

// The sound output on OpenAL Soft: a device with its context and a fixed set of voices, each an
// OpenAL source that plays one clip. Either the system's default output or a loopback device
// that renders the mix into memory (for tests). The mixer (AudioMixer) decides what each voice
// plays; this class only speaks OpenAL. Not copyable; one per mixer.

#include "engine/audio/AudioClip.h"

#include <cstddef>
#include <map>
#include <memory>
#include <span>
#include <vector>

namespace tw {

// What a voice plays right now. Gain is linear (0..1) after every attenuation. Direction is a unit
// vector in the listener's frame (+x right, +y up, +z ahead), from which the voice is panned.
struct VoiceParams {
    float gain = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    float direction[3] = {0.0f, 0.0f, 1.0f};
};

class AudioDevice {
public:
    // Output rate of the loopback device, in samples per second.
    static constexpr int LoopbackRate = 48000;
    // OpenAL Soft's stereo panning feeds a voice straight ahead to each channel at this share of
    // its gain (measured). The output makes up for it, so that a voice without placement reaches
    // both channels at its own gain.
    static constexpr float CentrePanning = 0.596f;
    // An upper bound of the gain with which a voice of gain 1 reaches one output channel, given
    // how far it lies towards that channel's side (the direction's component along that side,
    // -1..1). Measured over every direction, with a margin; the mixer's headroom rests on it.
    static float ChannelGainBound(float towards);

    // The system's default output, or nullptr when there is none (the game then plays silently).
    static std::unique_ptr<AudioDevice> OpenDefault(int voices);
    // A device that renders interleaved stereo float samples at LoopbackRate into memory, with
    // OpenAL's own output limiter off, so that what the mixer does shows unaltered. Throws
    // std::runtime_error when OpenAL Soft lacks loopback support.
    static std::unique_ptr<AudioDevice> OpenLoopback(int voices);

    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    int voiceCount() const { return int(sources_.size()); }
    bool loopback() const { return loopback_; }

    // Changes between BeginChanges and CommitChanges reach the output together, in one block
    // of the mix: voices that start and gains that drop never overlap in a louder state.
    void BeginChanges();
    void CommitChanges();

    // Starts a voice on a clip (whose samples must be ready) at a position in seconds.
    void Start(int voice, const std::shared_ptr<const AudioClip>& clip, float offsetSeconds,
               const VoiceParams& params);
    void Set(int voice, const VoiceParams& params);
    void Stop(int voice);
    void Pause(int voice);
    void Resume(int voice);

    // Loopback only: renders frames into interleaved stereo (left, right) float samples; the
    // span holds 2 * frames values.
    void Render(std::span<float> interleavedStereo);

private:
    struct Handles;
    AudioDevice(std::unique_ptr<Handles> handles, bool loopback, int voices);
    unsigned BufferFor(const std::shared_ptr<const AudioClip>& clip);
    unsigned Source(int voice) const;

    std::unique_ptr<Handles> handles_;
    bool loopback_;
    std::vector<unsigned> sources_;
    // OpenAL buffers of the clips played so far; the clips are kept alive with their buffers.
    std::map<const AudioClip*, std::pair<std::shared_ptr<const AudioClip>, unsigned>> buffers_;
};

} // namespace tw
