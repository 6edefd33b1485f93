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
};

std::vector<float> Song(const music::Song& song) {
    return music::Render(song);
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
        {sounds::MazeMusic[0],
         [] {
             return Song(music::MazeSongs()[0]);
         }},
        {sounds::MazeMusic[1],
         [] {
             return Song(music::MazeSongs()[1]);
         }},
        {sounds::MazeMusic[2],
         [] {
             return Song(music::MazeSongs()[2]);
         }},
        {sounds::MazeMusic[3],
         [] {
             return Song(music::MazeSongs()[3]);
         }},
        {sounds::BallCourseMusic,
         [] {
             return Song(music::BallCourseSong());
         }},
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
        resources.Register<AudioClip>(std::string(e.path), [path = e.path, make = e.make] {
            return std::make_shared<AudioClip>(std::string(path), synth::SampleRate, make);
        });
    }
}

} // namespace tw
