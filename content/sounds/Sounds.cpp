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

struct Entry {
    std::string_view path;
    std::function<std::vector<float>()> make;
    const music::Song* song = nullptr; // music declares its length, so silent play never makes it
};

Entry Music(std::string_view path, const music::Song& song) {
    return {path, [&song] { return music::Render(song); }, &song};
}

const std::vector<Entry>& Catalogue() {
    static const std::vector<Entry> entries{
        {sounds::Bumper, effects::Bumper},
        {sounds::Explosion, effects::Explosion},
        {sounds::Finish, effects::Finish},
        {sounds::Blink, effects::Blink},
        {sounds::EnemyBlink, effects::EnemyBlink},
        {sounds::Gem, effects::Gem},
        {sounds::Swoosh, effects::Swoosh},
        {sounds::SwooshIn, effects::SwooshIn},
        {sounds::StasisHum, effects::StasisHum},
        {sounds::PanelClick, effects::PanelClick},
        {sounds::Pop, effects::Pop},
        {sounds::EnemyExplode, effects::EnemyExplode},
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
        resources.Register<AudioClip>(std::string(e.path), [e] {
            if (e.song != nullptr) {
                return std::make_shared<AudioClip>(std::string(e.path), synth::SampleRate,
                                                   music::LoopSamples(*e.song), e.make);
            }
            return std::make_shared<AudioClip>(std::string(e.path), synth::SampleRate, e.make);
        });
    }
}

} // namespace tw
