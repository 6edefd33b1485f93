#include "content/sounds/Music.h"

#include "content/sounds/Synth.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace tw::music {

using namespace synth;

namespace {

constexpr std::array<int, 7> Major{0, 2, 4, 5, 7, 9, 11};
constexpr std::array<int, 7> Dorian{0, 2, 3, 5, 7, 9, 10};
constexpr std::array<int, 7> Aeolian{0, 2, 3, 5, 7, 8, 10};
constexpr std::array<int, 7> Mixolydian{0, 2, 4, 5, 7, 9, 10};

constexpr int Bars = 16;
constexpr int StepsPerBar = 16;
// Seconds rendered past the loop's end, folded back onto its start.
constexpr double TailSeconds = 3.0;
constexpr float MusicPeak = 0.9f;

// The melody's two-bar phrases over the eight bar pairs: a statement, an answer, the
// statement again, a close; then a contrasting middle and the statement and close once more.
constexpr std::array<int, 8> PhrasePlan{0, 1, 0, 2, 3, 4, 0, 2};

// MIDI note of a scale degree; degrees beyond 6 climb into the next octaves.
double DegreeNote(const Song& song, int degree) {
    int octave = degree >= 0 ? degree / 7 : -((6 - degree) / 7);
    int d = degree - 7 * octave;
    return double(song.tonic + 12 * octave + song.scale[std::size_t(d)]);
}

// The degrees of a bar's chord: root, third, fifth and the root an octave up.
std::array<int, 4> ChordDegrees(int root) {
    return {root, root + 2, root + 4, root + 7};
}

// Adds a note that an instrument renders sample by sample, starting at a time in seconds.
// The last 10 ms fade out, so that a note cut at its end does not click.
void AddNote(std::vector<float>& out, double start, double seconds,
             const std::function<float(double)>& voice) {
    std::size_t from = Samples(start);
    std::size_t count = Samples(seconds);
    std::size_t fade = std::min(count, Samples(0.01));
    for (std::size_t i = 0; i < count && from + i < out.size(); ++i) {
        float v = voice(double(i) / SampleRate);
        std::size_t left = count - i;
        out[from + i] += left < fade ? v * float(left) / float(fade) : v;
    }
}

// ---- instruments: each returns how long it sounds and adds itself to the bus ----

void Marimba(std::vector<float>& bus, double start, double hz, double /*length*/, float level) {
    AddNote(bus, start, 0.9, [=](double t) {
        double index = 2.2 * std::exp(-t / 0.02);
        double carrier = SinTurns(hz * t + index / (2.0 * Pi) * SinTurns(hz * 4.0 * t));
        double env = std::min(1.0, t / 0.002) * std::exp(-t / 0.3);
        return float((carrier + 0.3 * SinTurns(hz * t)) * env) * level;
    });
}

void Bell(std::vector<float>& bus, double start, double hz, double /*length*/, float level) {
    AddNote(bus, start, 1.6, [=](double t) {
        double index = 1.6 * std::exp(-t / 0.25);
        double carrier = SinTurns(hz * t + index / (2.0 * Pi) * SinTurns(hz * 3.5 * t));
        double env = std::min(1.0, t / 0.003) * std::exp(-t / 0.6);
        return float(carrier * env) * level;
    });
}

void SquareLead(std::vector<float>& bus, double start, double hz, double length, float level) {
    Oscillator osc(Wave::Square);
    Filter tone;
    Adsr env{0.01, 0.12, 0.55, 0.12};
    AddNote(bus, start, env.Tail(length), [=](double t) mutable {
        double vibrato = t > 0.15 ? 1.0 + 0.004 * SinTurns(5.0 * t) : 1.0;
        return tone.Low(osc.Next(hz * vibrato), 2400.0, 0.6) * env.At(t, length) * level * 0.6f;
    });
}

void Flute(std::vector<float>& bus, double start, double hz, double length, float level) {
    Noise breath(std::uint32_t(hz * 100.0));
    Filter air;
    Adsr env{0.06, 0.1, 0.8, 0.15};
    AddNote(bus, start, env.Tail(length), [=](double t) mutable {
        double vibrato = 1.0 + 0.005 * SinTurns(4.5 * t) * std::min(1.0, t / 0.3);
        double turns = hz * vibrato * t;
        double tone = SinTurns(turns) + 0.18 * SinTurns(2.0 * turns) + 0.05 * SinTurns(3.0 * turns);
        float puff = air.Band(breath.Next(), hz * 2.0, 1.5) * 0.08f;
        return (float(tone) + puff) * env.At(t, length) * level;
    });
}

void Pluck(std::vector<float>& bus, double start, double hz, double /*length*/, float level) {
    Oscillator saw(Wave::Saw);
    Filter tone;
    AddNote(bus, start, 0.7, [=](double t) mutable {
        double cutoff = 250.0 + 2800.0 * std::exp(-t / 0.07);
        return tone.Low(saw.Next(hz), cutoff, 0.8) * float(std::min(1.0, t / 0.002) * std::exp(-t / 0.22)) *
               level;
    });
}

void TriangleArp(std::vector<float>& bus, double start, double hz, double /*length*/, float level) {
    Oscillator tri(Wave::Triangle);
    Adsr env{0.005, 0.18, 0.25, 0.25};
    AddNote(bus, start, env.Tail(0.2),
            [=](double t) mutable { return tri.Next(hz) * env.At(t, 0.2) * level; });
}

void Glass(std::vector<float>& bus, double start, double hz, double /*length*/, float level) {
    AddNote(bus, start, 1.0, [=](double t) {
        double v = SinTurns(hz * t);
        if (t < 0.6) {
            v += 0.35 * SinTurns(hz * 2.01 * t) * std::exp(-t / 0.1); // gone by then
        }
        return float(v * std::min(1.0, t / 0.003) * std::exp(-t / 0.35)) * level;
    });
}

void Pad(std::vector<float>& bus, double start, double hz, double length, float level) {
    Oscillator a(Wave::Saw, 0.0), b(Wave::Saw, 0.37);
    Filter tone;
    Adsr env{0.35, 0.6, 0.75, 0.9};
    double cutoff = 700.0;
    int sinceBreath = 0;
    AddNote(bus, start, env.Tail(length), [=](double t) mutable {
        float v = a.Next(hz * 1.004) + b.Next(hz * 0.996);
        if (sinceBreath-- == 0) {
            cutoff = 700.0 + 250.0 * SinTurns(0.25 * t); // a slow breathing, refreshed every 64 samples
            sinceBreath = 63;
        }
        return tone.Low(v, cutoff, 0.6) * env.At(t, length) * level * 0.5f;
    });
}

void Bass(std::vector<float>& bus, double start, double hz, double length, float level) {
    Oscillator tri(Wave::Triangle);
    Oscillator sub(Wave::Sine);
    Filter tone;
    Adsr env{0.004, 0.15, 0.6, 0.06};
    AddNote(bus, start, env.Tail(length), [=](double t) mutable {
        double cutoff = 220.0 + 900.0 * std::exp(-t / 0.05);
        float v = tone.Low(tri.Next(hz), cutoff, 0.9) + 0.6f * sub.Next(hz);
        return v * env.At(t, length) * level;
    });
}

void Kick(std::vector<float>& bus, double start, float level) {
    Oscillator body(Wave::Sine);
    AddNote(bus, start, 0.35, [=](double t) mutable {
        double hz = 45.0 + 85.0 * std::exp(-t / 0.03);
        return body.Next(hz) * Decay(t, 0.12) * level;
    });
}

void Snare(std::vector<float>& bus, double start, float level, std::uint32_t seed) {
    Noise noise(seed);
    Filter band;
    AddNote(bus, start, 0.25, [=](double t) mutable {
        float rattle = band.Band(noise.Next(), 1900.0, 0.7) * Decay(t, 0.07);
        float tone = float(SinTurns(190.0 * t)) * Decay(t, 0.04) * 0.5f;
        return (rattle * 1.6f + tone) * level;
    });
}

void Hat(std::vector<float>& bus, double start, float level, std::uint32_t seed) {
    Noise noise(seed);
    Filter high;
    AddNote(bus, start, 0.08,
            [=](double t) mutable { return high.High(noise.Next(), 7500.0, 0.7) * Decay(t, 0.018) * level; });
}

using Instrument = void (*)(std::vector<float>&, double, double, double, float);

Instrument LeadInstrument(Lead lead) {
    switch (lead) {
    case Lead::Marimba:
        return Marimba;
    case Lead::Bell:
        return Bell;
    case Lead::Square:
        return SquareLead;
    case Lead::Flute:
        return Flute;
    }
    return Marimba;
}

Instrument ArpInstrument(Arp arp) {
    switch (arp) {
    case Arp::Pluck:
        return Pluck;
    case Arp::Triangle:
        return TriangleArp;
    case Arp::Glass:
        return Glass;
    }
    return Pluck;
}

// Step character of a 16-step pattern (shorter patterns repeat).
char StepOf(std::string_view pattern, int step) {
    return pattern.empty() ? '.' : pattern[std::size_t(step) % pattern.size()];
}

// ---- the melody ----

struct MelodyNote {
    int step;   // from the start of the loop
    int length; // in steps
    int degree;
};

// Writes the melody: on the beats it lands on a tone of the bar's chord near the last note; in
// between it steps through the scale. A phrase of the plan that returns is played again with
// the same choices, fitted to its own chords.
std::vector<MelodyNote> WriteMelody(const Song& song) {
    std::vector<MelodyNote> melody;
    const int rhythmSteps = int(song.melodyRhythm.size());
    for (int pair = 0; pair < Bars / 2; ++pair) {
        Noise choice(song.seed * 977u + std::uint32_t(PhrasePlan[std::size_t(pair)]) * 131u + 7u);
        int previous = 7 + 2; // the third, an octave up: a singable middle
        for (int s = 0; s < rhythmSteps; ++s) {
            if (song.melodyRhythm[std::size_t(s)] != 'x') {
                continue;
            }
            int length = 1;
            while (s + length < rhythmSteps && song.melodyRhythm[std::size_t(s + length)] == '-') {
                ++length;
            }
            int bar = pair * 2 + s / StepsPerBar;
            int chord = song.chords[std::size_t(bar)];
            int degree;
            float r = choice.Uniform();
            if (s % 4 == 0) {
                // Nearest chord tone to the last note, within the melody's range; sometimes the
                // one above or below, for shape.
                int best = previous;
                int bestDistance = 99;
                for (int octave = 0; octave <= 2; ++octave) {
                    for (int t : ChordDegrees(chord)) {
                        int d = t + 7 * octave - 7 * (chord >= 4 ? 1 : 0);
                        // Moving on is preferred over striking the same note again, and
                        // sometimes upward over downward.
                        int distance = std::abs(d - previous) + (d == previous && r < 0.6f ? 3 : 0) +
                                       (r < 0.3f && d > previous ? -1 : 0);
                        if (d >= 4 && d <= 13 && distance < bestDistance) {
                            best = d;
                            bestDistance = distance;
                        }
                    }
                }
                degree = best;
            } else {
                int stepSize = r < 0.45f ? 1 : (r < 0.8f ? -1 : (r < 0.9f ? 2 : -2));
                degree = std::clamp(previous + stepSize, 4, 13);
            }
            // A phrase that closes the half ends on the tonic.
            bool closing = PhrasePlan[std::size_t(pair)] == 2 && s + length >= rhythmSteps - 4;
            if (closing) {
                degree = std::abs(previous - 14) < std::abs(previous - 7) ? 14 : 7; // the nearer tonic
            }
            melody.push_back({pair * 2 * StepsPerBar + s, length, degree});
            previous = degree;
        }
    }
    return melody;
}

} // namespace

const std::array<Song, 4>& MazeSongs() {
    static const std::array<Song, 4> songs{{
        {
            .name = "Moss Lanterns",
            .bpm = 92.0,
            .tonic = 62, // D dorian
            .scale = Dorian,
            .chords = {0, 3, 0, 6, 0, 3, 0, 6, 2, 3, 5, 6, 0, 3, 6, 0},
            .kick = "x.......x.......",
            .snare = "....o.......o...",
            .hat = "..o...o...o...o.",
            .bass = "0.....0.5...0...",
            .arp = "0.1.2.3.2.1.2.1.",
            .melodyRhythm = "x-..x.x.x---....x.x.x-..x-------",
            .lead = Lead::Marimba,
            .arpVoice = Arp::Pluck,
            .seed = 11,
        },
        {
            .name = "Glass Garden",
            .bpm = 104.0,
            .tonic = 65, // F major
            .scale = Major,
            .chords = {0, 5, 3, 4, 0, 5, 3, 4, 3, 4, 2, 5, 0, 5, 3, 4},
            .kick = "x...x...x...x...",
            .snare = "....x.......x...",
            .hat = "..x...x...x...x.",
            .bass = "0..0..0.5..5..8.",
            .arp = "0.2.1.3.0.2.1.3.",
            .melodyRhythm = "x.x.x-..x.x.x---x.x.x-x-x-------",
            .lead = Lead::Bell,
            .arpVoice = Arp::Glass,
            .leadLevel = 0.25f,
            .seed = 23,
        },
        {
            .name = "Night Stair",
            .bpm = 80.0,
            .tonic = 64, // E minor
            .scale = Aeolian,
            .chords = {0, 5, 2, 6, 0, 5, 2, 6, 3, 5, 0, 4, 0, 5, 2, 6},
            .kick = "x...............",
            .snare = "................",
            .hat = "o.o.o.o.o.o.o.o.",
            .bass = "0.......5.......",
            .arp = "0...1...2...3...",
            .melodyRhythm = "x---x-x-x-------x---x-x-x-------",
            .lead = Lead::Flute,
            .arpVoice = Arp::Triangle,
            .padLevel = 0.35f,
            .drumLevel = 0.2f,
            .reverb = 0.45f,
            .seed = 37,
        },
        {
            .name = "Ghost Hop",
            .bpm = 118.0,
            .tonic = 67, // G mixolydian
            .scale = Mixolydian,
            .chords = {0, 6, 3, 0, 0, 6, 3, 0, 3, 4, 6, 4, 0, 6, 3, 0},
            .kick = "x.....x...x.....",
            .snare = "....x.......x...",
            .hat = "x.o.x.o.x.o.x.o.",
            .bass = "0.8.0.8.0.8.5.8.",
            .arp = "0.1.2.1.0.1.2.1.",
            .melodyRhythm = "x.x.x.x.x-x-x---x.x.x.x.x---x---",
            .lead = Lead::Square,
            .arpVoice = Arp::Pluck,
            .padLevel = 0.18f,
            .leadLevel = 0.22f,
            .seed = 41,
        },
    }};
    return songs;
}

const Song& BallCourseSong() {
    static const Song song{
        .name = "Tumble",
        .bpm = 100.0,
        .tonic = 60, // C major
        .scale = Major,
        .chords = {0, 4, 5, 3, 0, 4, 5, 3, 3, 4, 2, 5, 0, 4, 5, 3},
        .kick = "x.......x.x.....",
        .snare = "....x.......x...",
        .hat = "x.x.x.x.x.x.x.x.",
        .bass = "0...0.5.0...0.8.",
        .arp = "0.1.2.1.3.1.2.1.",
        .melodyRhythm = "x.x.x-x.x---x...x.x.x-x.x-------",
        .lead = Lead::Marimba,
        .arpVoice = Arp::Pluck,
        .arpLevel = 0.15f,
        .seed = 5,
    };
    return song;
}

std::size_t LoopSamples(const Song& song) {
    return Samples(60.0 / song.bpm / 4.0 * StepsPerBar * Bars);
}

std::vector<float> Render(const Song& song) {
    const double step = 60.0 / song.bpm / 4.0; // a sixteenth note
    const double bar = step * StepsPerBar;
    const std::size_t loopLength = LoopSamples(song);
    const std::size_t total = loopLength + Samples(TailSeconds);
    // One bus per part, so that each part reaches the room at its own level.
    std::vector<float> pads(total, 0.0f), arps(total, 0.0f), leads(total, 0.0f), drums(total, 0.0f),
        snares(total, 0.0f), bass(total, 0.0f);
    Instrument arp = ArpInstrument(song.arpVoice);
    Instrument lead = LeadInstrument(song.lead);
    std::uint32_t drumSeed = song.seed;
    const bool hasFill = song.snare.find('x') != std::string_view::npos;

    for (int b = 0; b < Bars; ++b) {
        int chord = song.chords[std::size_t(b)];
        auto tones = ChordDegrees(chord);
        double barStart = bar * b;
        // The middle section (bars 8 to 11) thins out: no kick on its first two bars, and the
        // arpeggio, an octave up, carries the tune.
        bool middle = b >= 8 && b < 12;
        for (int t = 0; t < 3; ++t) {
            double hz = NoteHz(DegreeNote(song, tones[std::size_t(t)]) - 12.0);
            Pad(pads, barStart, hz, bar * 0.95, song.padLevel);
        }
        for (int s = 0; s < StepsPerBar; ++s) {
            double at = barStart + step * s;
            char k = StepOf(song.kick, s);
            if (k != '.' && !(middle && b < 10)) {
                Kick(drums, at, song.drumLevel * (k == 'x' ? 1.0f : 0.6f) * 1.6f);
            }
            char sn = StepOf(song.snare, s);
            // The last bar rolls into the loop's start.
            bool fill = hasFill && b == Bars - 1 && s >= 12;
            if (sn != '.' || fill) {
                float level = song.drumLevel * (sn == 'x' ? 0.8f : 0.45f) * (fill && sn == '.' ? 0.6f : 1.0f);
                Snare(snares, at, level, ++drumSeed);
            }
            char h = StepOf(song.hat, s);
            if (h != '.') {
                Hat(drums, at, song.drumLevel * (h == 'x' ? 0.5f : 0.3f), ++drumSeed);
            }
            char bs = StepOf(song.bass, s);
            if (bs != '.') {
                int length = 1;
                while (length < 4 && StepOf(song.bass, s + length) == '.') {
                    ++length;
                }
                int degree = chord + (bs == '5' ? 4 : (bs == '8' ? 7 : 0));
                double note = DegreeNote(song, degree) - 24.0 - (chord >= 4 ? 12.0 : 0.0);
                Bass(bass, at, NoteHz(note), step * length * 0.9, song.bassLevel);
            }
            char a = StepOf(song.arp, s);
            if (a != '.') {
                int degree = tones[std::size_t(a - '0')];
                double hz = NoteHz(DegreeNote(song, degree) + (middle ? 12.0 : 0.0));
                arp(arps, at, hz, step, song.arpLevel * (middle ? 1.3f : 1.0f));
            }
        }
    }
    for (const MelodyNote& n : WriteMelody(song)) {
        int b = n.step / StepsPerBar;
        if (b >= 8 && b < 10) {
            continue; // the middle's first bars leave the tune to the arpeggio
        }
        lead(leads, step * n.step, NoteHz(DegreeNote(song, n.degree)), step * n.length, song.leadLevel);
    }

    Reverb room(0.75, 0.35);
    std::vector<float> mix(total);
    for (std::size_t i = 0; i < total; ++i) {
        float send = 0.8f * pads[i] + 0.6f * arps[i] + 0.7f * leads[i] + 0.5f * snares[i];
        mix[i] = pads[i] + arps[i] + leads[i] + drums[i] + snares[i] + bass[i] +
                 room.Next(send) * song.reverb * 3.0f;
    }
    BlockDc(mix);
    FoldTail(mix, loopLength);
    Normalise(mix, MusicPeak);
    return mix;
}

} // namespace tw::music
