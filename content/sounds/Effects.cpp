#include "content/sounds/Effects.h"

#include "content/sounds/Synth.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace tw::effects {

using namespace synth;

namespace {

constexpr float EffectPeak = 0.9f;

// Finishes an effect: clickless ends and a common peak.
std::vector<float> Finished(std::vector<float> s) {
    FadeEnds(s);
    Normalise(s, EffectPeak);
    return s;
}

// A sine whose frequency glides exponentially from one value to another over the time given.
class Glide {
public:
    Glide(double fromHz, double toHz, double seconds) : from_(fromHz), to_(toHz), seconds_(seconds) {}
    float Next(double t) {
        double u = std::min(t / seconds_, 1.0);
        return osc_.Next(from_ * std::pow(to_ / from_, u));
    }

private:
    double from_, to_, seconds_;
    Oscillator osc_{Wave::Sine};
};

// A struck bell-like tone: a few partials with their own decays.
struct Partial {
    double ratio, level, decay;
};
float Bell(double t, double baseHz, std::span<const Partial> partials) {
    double sum = 0.0;
    for (const Partial& p : partials) {
        sum += p.level * SinTurns(baseHz * p.ratio * t) * std::exp(-t / p.decay);
    }
    return float(sum);
}

// Noise through a band-pass whose centre moves from one frequency to another.
std::vector<float> Sweep(double seconds, double fromHz, double toHz, double peakAt, std::uint32_t seed) {
    std::vector<float> s(Samples(seconds));
    Noise noise(seed);
    Filter band, smooth;
    for (std::size_t i = 0; i < s.size(); ++i) {
        double t = double(i) / SampleRate;
        double u = t / seconds;
        double hz = fromHz * std::pow(toHz / fromHz, u);
        // Swells to peakAt (a fraction of the length), then fades.
        double env =
            u < peakAt ? std::sin(0.5 * Pi * u / peakAt) : std::pow(1.0 - (u - peakAt) / (1.0 - peakAt), 2.0);
        s[i] = smooth.Low(band.Band(noise.Next(), hz, 2.0), 9000.0) * float(env);
    }
    return s;
}

std::vector<float> Blast(double seconds, double startCutoff, double endCutoff, double thumpHz,
                         std::uint32_t seed) {
    std::vector<float> s(Samples(seconds));
    Noise noise(seed);
    Noise rumble(seed * 7u + 3u);
    Filter body, low, crackle;
    Glide thump(thumpHz, thumpHz * 0.45, 0.5);
    double slow = 0.0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        double t = double(i) / SampleRate;
        double u = t / seconds;
        double cutoff = startCutoff * std::pow(endCutoff / startCutoff, std::sqrt(u));
        double env = (1.0 - std::exp(-t / 0.004)) * std::exp(-t / (seconds * 0.28));
        // Slowly wandering loudness: a blast rolls rather than decays evenly.
        slow += (double(rumble.Next()) - slow) * 0.0005;
        float n = body.Low(noise.Next(), cutoff, 0.9);
        float deep = low.Low(n, 180.0, 0.7) * 2.0f;
        float crack = crackle.High(noise.Next(), 3000.0) * float(std::exp(-t / 0.05)) * 0.6f;
        float boom = thump.Next(t) * Decay(t, 0.18) * 0.9f;
        s[i] = float(env * (1.0 + 1.5 * slow)) * (n + deep) + crack + boom;
    }
    return s;
}

} // namespace

std::vector<float> Bumper() {
    std::vector<float> s(Samples(Length::Bumper));
    Noise noise(11);
    Filter click;
    Glide body(210.0, 95.0, 0.08);
    const Partial ring[] = {{1.0, 0.25, 0.06}, {1.47, 0.18, 0.045}, {2.09, 0.1, 0.03}};
    for (std::size_t i = 0; i < s.size(); ++i) {
        double t = double(i) / SampleRate;
        float knock = body.Next(t) * Decay(t, 0.07);
        float tick = click.Band(noise.Next(), 3200.0, 1.2) * Decay(t, 0.004) * 1.5f;
        float metal = Bell(t, 1150.0, ring);
        s[i] = knock + tick + metal;
    }
    return Finished(std::move(s));
}

std::vector<float> Explosion() {
    return Finished(Blast(Length::Explosion, 4500.0, 160.0, 70.0, 21));
}

std::vector<float> EnemyExplode() {
    std::vector<float> s = Blast(Length::EnemyExplode, 6000.0, 400.0, 110.0, 37);
    Glide fall(900.0, 120.0, 0.6);
    Oscillator buzz(Wave::Square);
    Filter soft;
    for (std::size_t i = 0; i < s.size(); ++i) {
        double t = double(i) / SampleRate;
        s[i] += soft.Low(fall.Next(t) * 0.5f + buzz.Next(300.0 * std::exp(-t * 3.0)) * 0.15f, 2500.0) *
                Decay(t, 0.25);
    }
    return Finished(std::move(s));
}

std::vector<float> Finish() {
    // An arpeggio up a major chord, then the chord rings together; bell tones with a soft pulse
    // wave underneath.
    const double notes[] = {72, 76, 79, 84};
    const Partial bell[] = {{1.0, 0.6, 0.5}, {2.0, 0.25, 0.25}, {3.0, 0.1, 0.12}, {4.2, 0.05, 0.06}};
    const double step = 0.11;
    std::vector<float> s(Samples(Length::Finish));
    Reverb room(0.6, 0.4);
    std::vector<Filter> tone(4);
    std::vector<Oscillator> pulse(4, Oscillator(Wave::Square));
    for (std::size_t i = 0; i < s.size(); ++i) {
        double t = double(i) / SampleRate;
        double dry = 0.0;
        for (int k = 0; k < 4; ++k) {
            double start = step * k;
            double u = t - start;
            if (u < 0.0) {
                continue;
            }
            double hz = NoteHz(notes[k]);
            double hold = k == 3 ? 1.0 : 0.9 - start;
            dry += Bell(u, hz, bell) * (k == 3 ? 1.2 : 0.8);
            Adsr env{0.004, 0.15, 0.35, 0.3};
            dry += tone[std::size_t(k)].Low(pulse[std::size_t(k)].Next(hz * 0.5), 1800.0) * env.At(u, hold) *
                   0.25;
        }
        float wet = room.Next(float(dry));
        s[i] = float(dry) + wet * 0.6f;
    }
    return Finished(std::move(s));
}

std::vector<float> Blink() {
    std::vector<float> s(Samples(Length::Blink));
    Glide up(880.0, 1320.0, 0.05);
    for (std::size_t i = 0; i < s.size(); ++i) {
        double t = double(i) / SampleRate;
        Adsr env{0.004, 0.03, 0.4, 0.04};
        s[i] = up.Next(t) * env.At(t, 0.04);
    }
    Normalise(s, 0.5f); // heard often: kept soft
    FadeEnds(s);
    return s;
}

std::vector<float> EnemyBlink() {
    std::vector<float> s(Samples(Length::EnemyBlink));
    Oscillator tri(Wave::Triangle);
    Filter soft; // the plain triangle's highest overtones would fold back while it glides
    for (std::size_t i = 0; i < s.size(); ++i) {
        double t = double(i) / SampleRate;
        Adsr env{0.003, 0.03, 0.3, 0.035};
        s[i] = soft.Low(tri.Next(440.0 * std::pow(0.75, t / 0.06)), 4000.0) * env.At(t, 0.04);
    }
    Normalise(s, 0.45f);
    FadeEnds(s);
    return s;
}

std::vector<float> Gem() {
    // Two quick bell strikes a fifth apart, the second higher, with a faint shimmer.
    const Partial bell[] = {{1.0, 0.7, 0.35}, {2.76, 0.2, 0.12}, {5.4, 0.08, 0.05}};
    std::vector<float> s(Samples(Length::Gem));
    Noise noise(5);
    Filter air;
    for (std::size_t i = 0; i < s.size(); ++i) {
        double t = double(i) / SampleRate;
        double second = t - 0.07;
        float v = Bell(t, NoteHz(88), bell) * 0.8f;
        if (second > 0.0) {
            v += Bell(second, NoteHz(95), bell);
        }
        // A soft breath of air that swells in over 15 ms, not a click.
        v += air.High(noise.Next(), 7000.0) * float(std::min(1.0, t / 0.015)) * Decay(t, 0.06) * 0.08f;
        s[i] = v;
    }
    return Finished(std::move(s));
}

std::vector<float> Swoosh() {
    std::vector<float> s = Sweep(Length::Swoosh, 350.0, 5000.0, 0.6, 41);
    const Partial chime[] = {{1.0, 0.5, 0.4}, {2.0, 0.2, 0.2}, {3.0, 0.08, 0.1}};
    for (std::size_t i = 0; i < s.size(); ++i) {
        double t = double(i) / SampleRate - 0.55;
        if (t > 0.0) {
            s[i] += 0.35f * (Bell(t, NoteHz(84), chime) + Bell(t, NoteHz(91), chime) * 0.7f);
        }
    }
    return Finished(std::move(s));
}

std::vector<float> SwooshIn() {
    return Finished(Sweep(Length::SwooshIn, 5000.0, 300.0, 0.35, 43));
}

std::vector<float> StasisHum() {
    // A loop of two seconds (Length::StasisHum) without a seam: every frequency and modulation makes whole
    // cycles in that time (220 and 221 hertz beat once a second; the tremolo runs at 4 hertz). Its content
    // stays below 900 hertz, so that it does not alias when the field's spin raises its pitch
    // more than twentyfold.
    std::vector<float> s(Samples(Length::StasisHum));
    for (std::size_t i = 0; i < s.size(); ++i) {
        double t = double(i) / SampleRate;
        double a = 220.0 * t;
        double b = 221.0 * t;
        double tone =
            SinTurns(a) + 0.5 * SinTurns(2.0 * a) + 0.25 * SinTurns(3.0 * a) + 0.12 * SinTurns(4.0 * a);
        double shadow = 0.6 * SinTurns(b) + 0.2 * SinTurns(2.0 * b);
        double tremolo = 0.85 + 0.15 * SinTurns(4.0 * t);
        s[i] = float((tone + shadow) * tremolo);
    }
    Normalise(s, EffectPeak);
    return s;
}

std::vector<float> PanelClick() {
    std::vector<float> s(Samples(Length::PanelClick));
    Noise noise(17);
    Filter band;
    for (std::size_t i = 0; i < s.size(); ++i) {
        double t = double(i) / SampleRate;
        float snap = band.Band(noise.Next(), 2600.0, 3.0) * Decay(t, 0.006);
        float ping = float(SinTurns(1560.0 * t)) * Decay(t, 0.015) * 0.4f;
        s[i] = snap + ping;
    }
    Normalise(s, 0.6f);
    FadeEnds(s, 0.001);
    return s;
}

std::vector<float> Pop() {
    // Glass: a sharp crack, then many small high partials ringing out at random moments.
    std::vector<float> s(Samples(Length::Pop));
    Noise noise(29);
    Noise pick(31);
    Filter crack;
    struct Shard {
        double start, hz, decay, level;
    };
    std::vector<Shard> shards;
    for (int k = 0; k < 24; ++k) {
        double start = 0.3 * double(pick.Uniform()) * double(pick.Uniform());
        double hz = 2000.0 + 5000.0 * double(pick.Uniform());
        double decay = 0.03 + 0.12 * double(pick.Uniform());
        shards.push_back({start, hz, decay, 0.2 + 0.3 * double(pick.Uniform())});
    }
    for (std::size_t i = 0; i < s.size(); ++i) {
        double t = double(i) / SampleRate;
        double v = crack.High(noise.Next(), 1500.0) * Decay(t, 0.025);
        for (const Shard& sh : shards) {
            double u = t - sh.start;
            if (u > 0.0) {
                v += sh.level * SinTurns(sh.hz * u) * std::exp(-u / sh.decay);
            }
        }
        s[i] = float(v);
    }
    return Finished(std::move(s));
}

} // namespace tw::effects
