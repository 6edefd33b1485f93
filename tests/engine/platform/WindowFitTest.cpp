/*
 * Checks how a wanted window of 1280 x 720 is turned and shrunk, but never enlarged, to suit
 * displays of several shapes.
 */
#include "engine/platform/Window.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

struct FitCase {
    const char* what;
    PixelSize display;
    PixelSize expected;
};

TEST(FitWindowToDisplay, TurnsToTheScreensShapeAndShrinksToFitIt) {
    // Shrinking keeps the proportions and drops fractions. For 720 x 1240 the window is turned to
    // 720 x 1280, then scaled by 1240 / 1280: 697.5 becomes 697. An unknown display, 0 x 0, leaves
    // the wanted size alone.
    const FitCase cases[] = {
        {"a large landscape screen keeps the wanted size", {2560, 1400}, {1280, 720}},
        {"an exact fit stays", {1280, 720}, {1280, 720}},
        {"a portrait screen gets a portrait window", {1080, 1880}, {720, 1280}},
        {"a small portrait screen: turned, then shrunk", {720, 1240}, {697, 1240}},
        {"a low landscape screen shrinks by its height", {1366, 600}, {1066, 600}},
        {"a narrow landscape screen shrinks by its width", {1024, 740}, {1024, 576}},
        {"a square screen counts as landscape", {800, 800}, {800, 450}},
        {"no display size known", {0, 0}, {1280, 720}},
    };
    for (const FitCase& c : cases) {
        const PixelSize got = FitWindowToDisplay({1280, 720}, c.display);
        EXPECT_EQ(got.width, c.expected.width) << c.what;
        EXPECT_EQ(got.height, c.expected.height) << c.what;
    }
}

} // namespace
} // namespace tw
