/*
 * Ties sound paths to the code that synthesises them and registers each as an audio clip. One
 * catalogue, built on first use, feeds both the list of paths and the registration, so the two
 * agree in content and order. An entry carries its sample count beside its maker, so building the
 * catalogue renders no audio.
 */
#include "content/sounds/Sounds.h"

#include "content/sounds/Effects.h"
#include "content/sounds/Music.h"
#include "content/sounds/Synth.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Resources.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace tw {

namespace {

// A path, its length in samples (known without making the sound) and how to make it.
struct Entry {
    std::string_view path;
    std::size_t samples;
    std::function<std::vector<float>()> make;
};

Entry Effect(std::string_view path, double seconds, std::vector<float> (*make)()) {
    return {path, synth::Samples(seconds), make};
}

// The length comes from tempo alone: at 100 bpm a step lasts 0.15 s, so 256 steps give 38.4 s. The
// maker keeps a reference to the song, so the song must outlive the entry; the songs passed below
// are function-local statics.
Entry Music(std::string_view path, const music::Song& song) {
    return {path, music::LoopSamples(song), [&song] {
                return music::Render(song);
            }};
}

const std::vector<Entry>& Catalogue() {
    namespace length = effects::Length;
    static const std::vector<Entry> entries{
        Effect(sounds::Bumper, length::Bumper, effects::Bumper),
        Effect(sounds::Explosion, length::Explosion, effects::Explosion),
        Effect(sounds::Finish, length::Finish, effects::Finish),
        Effect(sounds::Blink, length::Blink, effects::Blink),
        Effect(sounds::EnemyBlink, length::EnemyBlink, effects::EnemyBlink),
        Effect(sounds::Gem, length::Gem, effects::Gem),
        Effect(sounds::Swoosh, length::Swoosh, effects::Swoosh),
        Effect(sounds::SwooshIn, length::SwooshIn, effects::SwooshIn),
        Effect(sounds::StasisHum, length::StasisHum, effects::StasisHum),
        Effect(sounds::PanelClick, length::PanelClick, effects::PanelClick),
        Effect(sounds::Pop, length::Pop, effects::Pop),
        Effect(sounds::EnemyExplode, length::EnemyExplode, effects::EnemyExplode),
        Music(sounds::MazeMusic[0], music::MazeSongs()[0]),
        Music(sounds::MazeMusic[1], music::MazeSongs()[1]),
        Music(sounds::MazeMusic[2], music::MazeSongs()[2]),
        Music(sounds::MazeMusic[3], music::MazeSongs()[3]),
        Music(sounds::BallCourseMusic, music::BallCourseSong()),
    };
    return entries;
}

} // namespace

std::span<const std::string_view> sounds::AllPaths() {
    // The span returned points into this vector, which must be static to outlive the call.
    static const std::vector<std::string_view> paths = [] {
        std::vector<std::string_view> all;
        for (const Entry& e : Catalogue()) {
            all.push_back(e.path);
        }
        return all;
    }();
    return paths;
}

void RegisterSounds(Resources& resources) {
    for (const Entry& e : Catalogue()) {
        // Capturing the entry by value gives the factory its own copy of the maker, and the clip
        // receives the length and that maker rather than rendered samples.
        resources.Register<AudioClip>(std::string(e.path), [e] {
            return std::make_shared<AudioClip>(std::string(e.path), synth::SampleRate, e.samples, e.make);
        });
    }
}

} // namespace tw
