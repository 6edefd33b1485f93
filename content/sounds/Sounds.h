#pragma once

// The game's sounds and music by resource path. Registering makes nothing yet: a clip's samples
// are made when a source first takes the clip, on a worker thread, so that starting stays quick.

#include <array>
#include <span>
#include <string_view>

namespace tw {

class Resources;

namespace sounds {

// The bumper's knock, loaded by every bumper.
inline constexpr std::string_view Bumper = "Sounds/Bumper10";
inline constexpr std::string_view Explosion = "Sounds/Explosion";
inline constexpr std::string_view Finish = "Sounds/Finish";
// The maze's effects.
inline constexpr std::string_view Blink = "Sounds/Blink";
inline constexpr std::string_view EnemyBlink = "Sounds/EnemyBlink";
inline constexpr std::string_view Gem = "Sounds/Gem";
inline constexpr std::string_view Swoosh = "Sounds/Swoosh";
inline constexpr std::string_view SwooshIn = "Sounds/SwooshIn";
inline constexpr std::string_view StasisHum = "Sounds/StasisHum";
inline constexpr std::string_view PanelClick = "Sounds/PanelClick";
inline constexpr std::string_view Pop = "Sounds/Pop";
inline constexpr std::string_view EnemyExplode = "Sounds/EnemyExplode";
// Music: the maze's four loops (a level plays entry level modulo 4) and the ball course's.
inline constexpr std::array<std::string_view, 4> MazeMusic{"Music/Maze1", "Music/Maze2", "Music/Maze3",
                                                           "Music/Maze4"};
inline constexpr std::string_view BallCourseMusic = "Music/BallCourse";

// Every path above.
std::span<const std::string_view> AllPaths();

} // namespace sounds

// Registers every sound and music loop with the resources, as AudioClip under its path.
void RegisterSounds(Resources& resources);

} // namespace tw
