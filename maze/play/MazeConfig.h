#pragma once

// Configuration of the maze game that is not scene content: the advert unit identifiers, the store
// and music pages that the menu opens.

#include <string_view>

namespace tw::mazeconfig {

// The rewarded advert made when the scene starts, and every replacement made later.
inline constexpr std::string_view FirstRewardedUnitId = "tumbleway-maze-rewarded-first";
inline constexpr std::string_view LaterRewardedUnitId = "tumbleway-maze-rewarded-later";

// The credits page of the music, shipped with the game.
inline constexpr std::string_view MusicPage = "docs/music-credits.md";

inline constexpr std::string_view RatePage = "market://details?id=com.Tesmor.Wendlip";
inline constexpr std::string_view OtherGamePageA = "market://details?id=com.Tesmor.Zo7k";
inline constexpr std::string_view OtherGamePageB = "market://details?id=com.Tesmor.Grumhollow";

} // namespace tw::mazeconfig
