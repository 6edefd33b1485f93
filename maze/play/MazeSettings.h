#pragma once

// The keys under which the maze game keeps its progress in the settings store (integer values).

#include <string_view>

namespace tw::mazekeys {

// A level to play at the next start, or -1 to play the one after the top level.
inline constexpr std::string_view ForceChangeLevel = "ForceChangeLevel";
// The highest level completed.
inline constexpr std::string_view TopLevel = "TopLevel";
// 2 after a game over until play returns to normal, else 0.
inline constexpr std::string_view LastGStat = "LastGStat";
// 1 sound on, 0 off.
inline constexpr std::string_view SoundOn = "SoundOn";
// The stasis hint counter: negative while the hint is wanted.
inline constexpr std::string_view ICOSTutorNeeded = "ICOSTutorNeeded";
// Spare lives.
inline constexpr std::string_view Life = "Life";

} // namespace tw::mazekeys
