/*
 * Makes and shapes mono sound, one sample or one buffer at a time. Oscillator, Noise and Reverb
 * carry state from call to call, so each voice needs its own object, called once per sample in
 * order; the envelopes depend only on the time passed in. The functions on whole buffers work in
 * place.
 */
#include "content/sounds/Synth.h"

#include <algorithm>
#include <cmath>

namespace tw::synth {

std::size_t Samples(double seconds) {
    return static_cast<std::size_t>(std::llround(std::max(0.0, seconds) * SampleRate));
}

double NoteHz(double midiNote) {
    return 440.0 * std::pow(2.0, (midiNote - 69.0) / 12.0);
}

namespace {
// The correction that rounds off a jump of a phase-driven wave (polynomial band-limited step).
double PolyBlep(double t, double dt) {
    // t is the phase and dt its step per sample, so only the samples next to the jump are changed.
    // At t = 0 the result is -1, which lifts a saw from -1 to 0, the middle of its jump. With dt =
    // 0 neither branch runs, so nothing divides by zero.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}
} // namespace

float Oscillator::Next(double hertz) {
    double dt = std::clamp(hertz / SampleRate, 0.0, 0.5);
    double t = phase_;
    double value = 0.0;
    switch (wave_) {
    case Wave::Sine:
        value = SinTurns(t);
        break;
    case Wave::Saw:
        value = 2.0 * t - 1.0 - PolyBlep(t, dt);
        break;
    case Wave::Square:
        // The wave rises at phase 0 and falls at 0.5, hence the second correction, half a turn on
        // and of opposite sign.
        value = (t < 0.5 ? 1.0 : -1.0) + PolyBlep(t, dt) - PolyBlep(std::fmod(t + 0.5, 1.0), dt);
        break;
    case Wave::Triangle:
        // No jumps, and overtones that fall with the square of their number: it needs no
        // smoothing.
        value = 4.0 * std::fabs(t - 0.5) - 1.0;
        break;
    }
    // A step is at most 0.5, so one subtraction brings the phase back below 1.
    phase_ += dt;
    if (phase_ >= 1.0) {
        phase_ -= 1.0;
    }
    return float(value);
}

float Noise::Next() {
    // These shifts never turn a non-zero state into zero, and zero would stay zero for good.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return float(double(state_) / 2147483647.5 - 1.0);
}

float Adsr::At(double t, double noteLength) const {
    if (t < 0.0) {
        return 0.0f;
    }
    auto held = [&](double u) {
        if (u < attack) {
            return u / attack;
        }
        if (u < attack + decay) {
            return 1.0 - (1.0 - sustain) * (u - attack) / decay;
        }
        return sustain;
    };
    if (t < noteLength) {
        return float(held(t));
    }
    // The release starts from the level reached at the note's end, so a note cut short in its
    // attack does not jump. With an attack of 0.005, a note of 0.0025 seconds falls from 0.5.
    double r = (t - noteLength) / release;
    return r >= 1.0 ? 0.0f : float(held(noteLength) * (1.0 - r) * (1.0 - r));
}

float Decay(double t, double time) {
    return t < 0.0 ? 0.0f : float(std::exp(-t / time));
}

Reverb::Reverb(double roomSize, double damping)
    : feedback_(float(0.7 + 0.28 * roomSize)), damping_(float(damping)) {
    // Mutually prime delay lengths (in samples at 44.1 kHz) keep the echoes from lining up.
    for (int length : {1116, 1188, 1277, 1356, 1422, 1491}) {
        combs_.push_back({std::vector<float>(std::size_t(length), 0.0f)});
    }
    for (int length : {556, 441, 341}) {
        allPasses_.push_back({std::vector<float>(std::size_t(length), 0.0f)});
    }
}

float Reverb::Next(float in) {
    float input = in * 0.1f;
    float out = 0.0f;
    for (Comb& c : combs_) {
        // Reading before overwriting makes the delay the full length of the line. The output holds
        // no dry signal: the first sound comes out 1116 samples after it went in.
        float delayed = c.line[c.at];
        c.store = delayed * (1.0f - damping_) + c.store * damping_;
        c.line[c.at] = input + c.store * feedback_;
        c.at = (c.at + 1) % c.line.size();
        out += delayed;
    }
    for (AllPass& a : allPasses_) {
        float delayed = a.line[a.at];
        a.line[a.at] = out + delayed * 0.5f;
        a.at = (a.at + 1) % a.line.size();
        out = delayed - out;
    }
    return out;
}

void BlockDc(std::vector<float>& samples) {
    constexpr double pole = 1.0 - 2.0 * Pi * 20.0 / SampleRate;
    double previousIn = 0.0, previousOut = 0.0;
    for (float& s : samples) {
        double out = double(s) - previousIn + pole * previousOut;
        previousIn = s;
        previousOut = out;
        s = float(out);
    }
}

void Normalise(std::vector<float>& samples, float peak) {
    float largest = 0.0f;
    for (float s : samples) {
        largest = std::max(largest, std::fabs(s));
    }
    if (largest > 0.0f) {
        float scale = peak / largest;
        for (float& s : samples) {
            s *= scale;
        }
    }
}

void FadeEnds(std::vector<float>& samples, double seconds) {
    // At most half the buffer, so that the two fades never overlap.
    std::size_t n = std::min(Samples(seconds), samples.size() / 2);
    for (std::size_t i = 0; i < n; ++i) {
        float g = float(i) / float(n);
        samples[i] *= g;
        samples[samples.size() - 1 - i] *= g;
    }
}

void FoldTail(std::vector<float>& samples, std::size_t loopLength) {
    if (samples.size() <= loopLength || loopLength == 0) {
        return;
    }
    for (std::size_t i = loopLength; i < samples.size(); ++i) {
        // A tail longer than the loop wraps repeatedly: with a loop of 100, sample 250 lands on
        // 50.
        samples[i % loopLength] += samples[i];
    }
    samples.resize(loopLength);
}

} // namespace tw::synth
