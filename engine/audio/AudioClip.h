#pragma once

// A sound held in memory: mono 32-bit float samples in -1..1 at a sample rate (samples per
// second). Clips are made by code; the samples of a clip built from a generator are computed on
// first use, on a worker thread when Prepare() is called ahead, so that loading stays quick. A
// clip may declare its length, so that playing it silently (no sound card) never makes it.
// Clips are shared (std::shared_ptr<const AudioClip>) by every source that plays them; use one
// clip from one thread (the generator alone runs on the worker).

#include <cstddef>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tw {

class AudioClip {
public:
    using Generator = std::function<std::vector<float>()>;

    // A clip whose samples the generator makes when they are first needed. The generator must
    // not touch shared state: it may run on a worker thread.
    AudioClip(std::string name, int sampleRate, Generator generate);
    // The same with its length declared: the samples are cut or padded with silence to it.
    AudioClip(std::string name, int sampleRate, std::size_t sampleCount, Generator generate);
    // A clip of samples already made.
    AudioClip(std::string name, int sampleRate, std::vector<float> samples);

    const std::string& name() const { return name_; }
    // Samples per second.
    int frequency() const { return sampleRate_; }

    // Starts making the samples on a worker thread unless that has begun; cheap to repeat.
    void Prepare() const;
    // True once the samples exist; never waits.
    bool ready() const;

    // Seconds at pitch 1. Never waits when the length was declared.
    float length() const;

    // The following wait for the samples (making them on this thread if nobody started them).
    std::span<const float> samples() const;
    // The largest absolute sample value.
    float peak() const;
    // The largest absolute sample value from a time (seconds at pitch 1) to the end: what is
    // left of a sound that plays once. A little early rather than late, never less than exact.
    float PeakFrom(double seconds) const;
    // The root mean square of all samples: how loud the clip sounds, for choosing voices.
    float rms() const;

    // Samples per block of the envelope behind PeakFrom.
    static constexpr std::size_t PeakBlock = 256;

private:
    struct Data {
        std::vector<float> samples;
        float peak = 0.0f;
        float rms = 0.0f;
        std::vector<float> peakFrom; // per block: the largest value from that block to the end
    };
    static std::shared_ptr<const Data> Analyse(std::vector<float> samples, std::optional<std::size_t> count);
    const Data& data() const;

    std::string name_;
    int sampleRate_;
    std::optional<std::size_t> declaredCount_;
    Generator generate_;
    mutable std::once_flag started_;
    mutable std::shared_future<std::shared_ptr<const Data>> data_;
};

} // namespace tw
