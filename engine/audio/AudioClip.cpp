/*
 * Turns a generator or a finished sample vector into analysed sound data that later reads share.
 * Prepare starts the work on another thread; data() does it on the calling thread if nothing has
 * started, and otherwise waits for the result. Both, and the constructor that takes samples, go
 * through the same once flag, so the first to succeed sets data_ and the others leave it alone.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>

namespace tw {

AudioClip::AudioClip(std::string name, int sampleRate, Generator generate)
    : name_(std::move(name)), sampleRate_(sampleRate), generate_(std::move(generate)) {
    if (sampleRate_ <= 0 || !generate_) {
        throw std::invalid_argument("AudioClip needs a positive sample rate and a generator");
    }
}

AudioClip::AudioClip(std::string name, int sampleRate, std::size_t sampleCount, Generator generate)
    : AudioClip(std::move(name), sampleRate, std::move(generate)) {
    // Lets length() answer without running the generator.
    declaredCount_ = sampleCount;
}

AudioClip::AudioClip(std::string name, int sampleRate, std::vector<float> samples)
    : name_(std::move(name)), sampleRate_(sampleRate) {
    if (sampleRate_ <= 0) {
        throw std::invalid_argument("AudioClip needs a positive sample rate");
    }
    // Using up the flag here keeps Prepare and data() from ever calling generate_, which is empty
    // in such a clip.
    std::call_once(started_, [&] {
        std::promise<std::shared_ptr<const Data>> made;
        made.set_value(Analyse(std::move(samples), std::nullopt));
        data_ = made.get_future().share();
    });
}

std::shared_ptr<const AudioClip::Data> AudioClip::Analyse(std::vector<float> samples,
                                                          std::optional<std::size_t> count) {
    if (count) {
        // Cuts a surplus or pads with silence, so the samples agree with the declared length.
        samples.resize(*count, 0.0f);
    }
    auto data = std::make_shared<Data>();
    double sumSquares = 0.0;
    float peak = 0.0f;
    for (float& s : samples) {
        if (!std::isfinite(s)) {
            s = 0.0f; // a generator's fault must not reach the speakers
        }
        peak = std::max(peak, std::fabs(s));
        sumSquares += double(s) * double(s);
    }
    data->peak = peak;
    data->rms = samples.empty() ? 0.0f : float(std::sqrt(sumSquares / double(samples.size())));
    data->peakFrom.assign((samples.size() + PeakBlock - 1) / PeakBlock, 0.0f);
    float later = 0.0f;
    // Goes from the last block to the first, so each entry is the loudest level from its block to
    // the end. Block peaks of 0.2, 0.9 and 0.4 give 0.9, 0.9 and 0.4.
    for (std::size_t b = data->peakFrom.size(); b-- > 0;) {
        std::size_t end = std::min(samples.size(), (b + 1) * PeakBlock);
        for (std::size_t i = b * PeakBlock; i < end; ++i) {
            later = std::max(later, std::fabs(samples[i]));
        }
        data->peakFrom[b] = later;
    }
    data->samples = std::move(samples);
    return data;
}

void AudioClip::Prepare() const {
    std::call_once(started_, [this] {
        // The task gets its own copies of the generator and count and never touches the clip. An
        // exception from the generator is kept in the future and comes out of data().
        data_ = std::async(std::launch::async, [generate = generate_, count = declaredCount_] {
                    return Analyse(generate(), count);
                }).share();
    });
}

bool AudioClip::ready() const {
    // Neither waits nor starts anything; it is also true once the generator has failed.
    return data_.valid() && data_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

const AudioClip::Data& AudioClip::data() const {
    // If the generator throws here, the flag stays unused and the next call tries again.
    std::call_once(started_, [this] {
        std::promise<std::shared_ptr<const Data>> made;
        made.set_value(Analyse(generate_(), declaredCount_));
        data_ = made.get_future().share();
    });
    return *data_.get();
}

std::span<const float> AudioClip::samples() const {
    return data().samples;
}

float AudioClip::length() const {
    std::size_t count = declaredCount_ ? *declaredCount_ : data().samples.size();
    return float(double(count) / double(sampleRate_));
}

float AudioClip::peak() const {
    return data().peak;
}

float AudioClip::PeakFrom(double seconds) const {
    const Data& d = data();
    if (d.peakFrom.empty()) {
        return 0.0f;
    }
    // Negative times count as the start; times past the end fall in the last block.
    double sample = std::max(0.0, seconds) * double(sampleRate_);
    // The block that holds the time, so the bound starts at or before it.
    auto block = std::min(std::size_t(sample) / PeakBlock, d.peakFrom.size() - 1);
    return d.peakFrom[block];
}

float AudioClip::rms() const {
    return data().rms;
}

} // namespace tw
