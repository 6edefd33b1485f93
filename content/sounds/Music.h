#pragma once

// The game's music: seamless loops composed and played by code. A song is a table (key, scale,
// tempo, a chord per bar, rhythm patterns and a choice of instruments) read by one sequencer,
// which writes a melody from the song's seed, renders every note with its instrument, adds a
// room, and folds the tail of the last bar onto the first, so the loop has no seam.

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace tw::music {

enum class Lead { Marimba, Bell, Square, Flute };
enum class Arp { Pluck, Triangle, Glass };

struct Song {
    std::string_view name;
    double bpm = 100.0;
    int tonic = 60;               // MIDI note of the key's first degree
    std::array<int, 7> scale{};   // semitones above the tonic of each degree
    std::array<int, 16> chords{}; // scale degree (0-based) of each bar's chord
    // 16 steps a bar, one character a step: 'x' hit, 'o' soft hit, '.' rest.
    std::string_view kick, snare, hat;
    // Bass: '0' chord root, '5' its fifth, '8' the octave above, '.' rest; 16 steps.
    std::string_view bass;
    // Arpeggio: '0'..'3' the chord's tones from the bottom (3 is the root an octave up), '.' rest.
    std::string_view arp;
    // Melody rhythm over two bars (32 steps): 'x' a note, '-' holds it, '.' rest.
    std::string_view melodyRhythm;
    Lead lead = Lead::Marimba;
    Arp arpVoice = Arp::Pluck;
    float padLevel = 0.25f, arpLevel = 0.2f, leadLevel = 0.3f, bassLevel = 0.35f, drumLevel = 0.3f;
    float reverb = 0.3f;
    std::uint32_t seed = 1;
};

// The four loops of the maze and the loop of the ball course.
const std::array<Song, 4>& MazeSongs();
const Song& BallCourseSong();

// One loop of the song (16 bars), mono at synth::SampleRate, peak 0.9.
std::vector<float> Render(const Song& song);
// The number of samples Render gives, known without rendering.
std::size_t LoopSamples(const Song& song);

} // namespace tw::music
