// The level wheels of the pause menu, driven through their buttons in the real scene.

#include "maze/play/ChangeLevelUIControl.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "tests/maze/play/MazeSceneFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace tw::testing {
namespace {

// Loads the scene with chosen stored settings, opens the menu and reads the wheels back as text. A
// top level of N makes N + 1 the highest level on offer, which is also what the wheels first show.
class WheelTest : public MazeScene {
protected:
    // The menu opens as the pause button does it.
    void OpenMenu() {
        gw().PauseGame();
        Frames(1);
    }
    // Joins the digits from hundreds to ones, so leading zeros are kept and level 1 reads "001".
    std::string Shown() {
        std::string digits;
        for (const char* wheel : {"Hundreds", "Tens", "Ones"}) {
            digits += Named(wheel).GetComponent<Text>()->text();
        }
        return digits;
    }
    // Calls the button component directly, so the pointer and the layout play no part in the wheel
    // tests.
    void Click(const char* button) { Named(button).GetComponent<Button>()->Click(); }
    // Relies on Find passing over inactive objects: a hidden control counts as not active although
    // it still exists.
    bool Active(const char* name) { return world_.Find(name) != nullptr; }
    ChangeLevelUIControl& clui() { return *gw().CLUI; }
};

TEST_F(WheelTest, TheHiddenWheelsShowTheNextLevelAndWarnAboveIt) {
    Load(); // top level 0: the wheels were set in the first frame while the menu was hidden
    OpenMenu();
    EXPECT_EQ(Shown(), "001");
    Click("OnesUp");
    EXPECT_EQ(Shown(), "002");
    EXPECT_FALSE(Active("ChangeButton"));
    ASSERT_TRUE(Active("Warning"));
    EXPECT_EQ(Named("Warning").GetComponent<Text>()->text(), "Highest Level: 1");
    Click("OnesDown");
    Click("OnesDown");
    // Level 0 is a case of its own: it cannot be chosen, so the button is hidden, but it is not
    // above the highest level, so no warning shows.
    EXPECT_EQ(Shown(), "000");
    EXPECT_FALSE(Active("ChangeButton"));
    EXPECT_FALSE(Active("Warning"));
}

TEST_F(WheelTest, WheelsWrapWithoutCarrying) {
    Load({{"TopLevel", 41}});
    OpenMenu();
    EXPECT_EQ(Shown(), "042");
    Click("OnesDown");
    EXPECT_EQ(Shown(), "041");
    Click("OnesDown");
    EXPECT_EQ(Shown(), "040");
    EXPECT_TRUE(Active("ChangeButton"));
    Click("OnesDown");
    // The ones wheel goes from 0 to 9 and the tens wheel keeps its 4, giving 049 and not 039. That
    // is above 42, so the warning appears.
    EXPECT_EQ(Shown(), "049");
    EXPECT_EQ(clui().TotalVal, 49);
    EXPECT_EQ(Named("Warning").GetComponent<Text>()->text(), "Highest Level: 42");
}

TEST_F(WheelTest, ALongNumberShowsItsLastThreeDigits) {
    Load({{"TopLevel", 999}});
    OpenMenu();
    EXPECT_EQ(Shown(), "000");
    // The total keeps the full 999 + 1 = 1000 even though the three wheels can only show 000.
    EXPECT_EQ(clui().TotalVal, 1000);
}

TEST_F(WheelTest, TheChangeButtonStoresTheChoiceAndReloads) {
    Load({{"TopLevel", 12}});
    OpenMenu();
    Click("TensDown"); // 013 -> 003
    Click("ChangeButton");
    Frames(2);
    // The reload has taken up the choice by now: the stored request is back at -1, so it will not
    // force the level again, and time runs at normal speed although the menu had paused the game.
    EXPECT_EQ(gw().CurrLevel, 3);
    EXPECT_EQ(Setting("ForceChangeLevel"), -1);
    EXPECT_FLOAT_EQ(world_.time().timeScale, 1.0f);
}

// The pause menu in landscape (16:9 and 4:3) and portrait windows: it leaves room above and below, holds
// every control inside its panel, and no two of them overlap (with the warning showing).
class MenuLayoutTest : public WheelTest, public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    // The screen size is shared by the whole process, so it is set back for the tests that follow.
    void TearDown() override { Screen::SetSize(1280, 720); }
    UIRect RectOf(const std::string& name) {
        PlacedElement placed;
        EXPECT_TRUE(PlaceElement(Named(name.c_str()), placed)) << name;
        return placed.rect;
    }
};

TEST_P(MenuLayoutTest, TheMenuFitsItsWindowWithoutOverlaps) {
    const auto [width, height] = GetParam();
    // Set before loading, so the scene is built for this window from its first frame.
    Screen::SetSize(width, height);
    Load();
    OpenMenu();
    Click("OnesUp"); // 002 shows the warning
    Frames(1);
    const UIRect panel = RectOf("MenuPanel");
    // A tenth of the height stays free at each end: at 720 the panel must lie between 72 and 648.
    const float room = 0.1f * static_cast<float>(height);
    EXPECT_GE(panel.min.y, room);
    EXPECT_LE(panel.max.y, static_cast<float>(height) - room);
    EXPECT_GE(panel.min.x, 0.0f);
    EXPECT_LE(panel.max.x, static_cast<float>(width));

    // ChangeButton is not listed, because level 002 is above the highest level and hides it while
    // the warning shows.
    std::vector<std::string> names{"MenuTitle",  "ResumeButton",     "SoundButton",
                                   "ExitButton", "LevelChoiceLabel", "Warning",
                                   "MusicLink",  "OtherGameLink",    "RateLink"};
    for (const char* wheel : {"Hundreds", "Tens", "Ones"}) {
        // The empty part names the digit itself, so each wheel adds three controls: Tens, TensUp
        // and TensDown, for example.
        for (const char* part : {"", "Up", "Down"}) {
            names.push_back(std::string(wheel) + part);
        }
    }
    std::vector<UIRect> rects;
    for (const std::string& name : names) {
        const UIRect r = RectOf(name);
        EXPECT_TRUE(r.min.x >= panel.min.x && r.max.x <= panel.max.x && r.min.y >= panel.min.y &&
                    r.max.y <= panel.max.y)
            << name << " outside the panel";
        rects.push_back(r);
    }
    // Starting b at a + 1 compares each pair once and never a control with itself. Controls whose
    // edges just touch count as apart.
    for (std::size_t a = 0; a < rects.size(); ++a) {
        for (std::size_t b = a + 1; b < rects.size(); ++b) {
            const bool apart = rects[a].max.x <= rects[b].min.x || rects[b].max.x <= rects[a].min.x ||
                               rects[a].max.y <= rects[b].min.y || rects[b].max.y <= rects[a].min.y;
            EXPECT_TRUE(apart) << names[a] << " overlaps " << names[b];
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, MenuLayoutTest,
                         ::testing::Values(std::pair{1280, 720}, std::pair{720, 1280}, std::pair{1920, 1080},
                                           std::pair{1024, 768}, std::pair{768, 1024}));

} // namespace
} // namespace tw::testing
