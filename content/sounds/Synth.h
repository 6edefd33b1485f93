#pragma once

// Building blocks for sounds made by code: oscillators, noise, envelopes, filters and a small
// reverb. Everything works on mono float samples at SampleRate; times are seconds, frequencies
// hertz. Each block is a small value type with its own state, so generators can run on any thread.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

namespace tw::synth {

inline constexpr int SampleRate = 44100;
inline constexpr double Pi = 3.14159265358979323846;

// Number of samples in a duration.
std::size_t Samples(double seconds);
// Frequency of a MIDI note number (69 is A 440).
double NoteHz(double midiNote);

// sin(2 pi turns), by a polynomial: within 4e-6 of the library's, and several times faster.
inline double SinTurns(double turns);

enum class Wave { Sine, Triangle, Saw, Square };

// A band-limited oscillator (saw and square are smoothed at their jumps, so that high notes do not
// alias). Its phase runs from 0 to 1.
class Oscillator {
public:
    explicit Oscillator(Wave wave, double phase = 0.0) : wave_(wave), phase_(phase) {}
    float Next(double hertz);

private:
    Wave wave_;
    double phase_;
};

// Deterministic white noise in -1..1 from a seed.
class Noise {
public:
    explicit Noise(std::uint32_t seed = 0x9E3779B9u) : state_(seed == 0 ? 1u : seed) {}
    float Next();
    // A float in 0..1.
    float Uniform() { return 0.5f * (Next() + 1.0f); }

private:
    std::uint32_t state_;
};

// Attack, decay to a sustain level, hold until the note's length, then release. Returns 0..1.
struct Adsr {
    double attack = 0.005, decay = 0.1, sustain = 0.7, release = 0.2;
    float At(double t, double noteLength) const;
    // How long a note of that length sounds, release included.
    double Tail(double noteLength) const { return noteLength + release; }
};

// exp(-t / time): a plain decay, 1 at t = 0.
float Decay(double t, double time);

// A state-variable filter (topology-preserving form): low, band and high pass at once.
class Filter {
public:
    struct Out {
        float low, band, high;
    };
    // resonance 0.5 is gentle; higher rings.
    Out Next(float in, double cutoffHz, double resonance = 0.7);
    float Low(float in, double cutoffHz, double resonance = 0.7) { return Next(in, cutoffHz, resonance).low; }
    float Band(float in, double cutoffHz, double resonance = 0.7) {
        return Next(in, cutoffHz, resonance).band;
    }
    float High(float in, double cutoffHz, double resonance = 0.7) {
        return Next(in, cutoffHz, resonance).high;
    }

private:
    double ic1_ = 0.0, ic2_ = 0.0;
    // Coefficients of the last cutoff and resonance.
    double cutoff_ = -1.0, resonance_ = -1.0, g_ = 0.0, k_ = 0.0;
};

// A small room: parallel comb filters with damping, then all-pass diffusers.
class Reverb {
public:
    explicit Reverb(double roomSize = 0.8, double damping = 0.3);
    float Next(float in);

private:
    struct Comb {
        std::vector<float> line;
        std::size_t at = 0;
        float store = 0.0f;
    };
    struct AllPass {
        std::vector<float> line;
        std::size_t at = 0;
    };
    std::vector<Comb> combs_;
    std::vector<AllPass> allPasses_;
    float feedback_, damping_;
};

// Removes a constant offset: a first-order high pass at about 20 hertz.
void BlockDc(std::vector<float>& samples);
// Scales so that the largest absolute sample is peak.
void Normalise(std::vector<float>& samples, float peak);
// Short fades at both ends, against clicks.
void FadeEnds(std::vector<float>& samples, double seconds = 0.003);
// Adds what lies beyond loopLength onto the start and cuts it off, so that a loop rendered with
// a tail (echoes, reverb, ringing notes) joins without a seam.
void FoldTail(std::vector<float>& samples, std::size_t loopLength);

// ---- inline, as they run for every sample ----

inline double SinTurns(double turns) {
    // Rounding by a cast: std::floor is a library call on the baseline instruction set.
    double shifted = turns + 0.5;
    auto whole = static_cast<long long>(shifted);
    if (shifted < double(whole)) {
        --whole;
    }
    double r = turns - double(whole); // -0.5 .. 0.5
    // Fold onto -0.25 .. 0.25, where the series converges fast.
    if (r > 0.25) {
        r = 0.5 - r;
    } else if (r < -0.25) {
        r = -0.5 - r;
    }
    double x = 2.0 * Pi * r;
    double x2 = x * x;
    return x *
           (1.0 - x2 / 6.0 * (1.0 - x2 / 20.0 * (1.0 - x2 / 42.0 * (1.0 - x2 / 72.0 * (1.0 - x2 / 110.0)))));
}

inline Filter::Out Filter::Next(float in, double cutoffHz, double resonance) {
    // Cutoffs that glide (envelopes, slow sweeps) refresh the coefficients only once they have
    // moved by a quarter of a percent: inaudible, and tan() is dear per sample.
    if (std::fabs(cutoffHz - cutoff_) > 0.0025 * cutoff_ || resonance != resonance_) {
        cutoff_ = cutoffHz;
        resonance_ = resonance;
        g_ = std::tan(Pi * std::clamp(cutoffHz, 10.0, 0.45 * SampleRate) / SampleRate);
        k_ = 1.0 / std::max(resonance, 0.05);
    }
    double g = g_;
    double k = k_;
    double a1 = 1.0 / (1.0 + g * (g + k));
    double a2 = g * a1;
    double a3 = g * a2;
    double v3 = double(in) - ic2_;
    double v1 = a1 * ic1_ + a2 * v3;
    double v2 = ic2_ + a2 * ic1_ + a3 * v3;
    ic1_ = 2.0 * v1 - ic1_;
    ic2_ = 2.0 * v2 - ic2_;
    return {float(v2), float(v1), float(double(in) - k * v1 - v2)};
}

} // namespace tw::synth
