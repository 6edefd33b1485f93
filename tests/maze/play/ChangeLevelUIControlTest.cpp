// The level wheels of the pause menu, driven through their buttons in the real scene.

#include "maze/play/ChangeLevelUIControl.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/maze/play/MazeSceneFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace tw::testing {
namespace {

class WheelTest : public MazeScene {
protected:
    // The menu opens as the pause button does it.
    void OpenMenu() {
        gw().PauseGame();
        Frames(1);
    }
    std::string Shown() {
        std::string digits;
        for (const char* wheel : {"Hundreds", "Tens", "Ones"}) {
            digits += Named(wheel).GetComponent<Text>()->text();
        }
        return digits;
    }
    void Click(const char* button) { Named(button).GetComponent<Button>()->Click(); }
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
    EXPECT_EQ(Shown(), "049");
    EXPECT_EQ(clui().TotalVal, 49);
    EXPECT_EQ(Named("Warning").GetComponent<Text>()->text(), "Highest Level: 42");
}

TEST_F(WheelTest, ALongNumberShowsItsLastThreeDigits) {
    Load({{"TopLevel", 999}});
    OpenMenu();
    EXPECT_EQ(Shown(), "000");
    EXPECT_EQ(clui().TotalVal, 1000);
}

TEST_F(WheelTest, TheChangeButtonStoresTheChoiceAndReloads) {
    Load({{"TopLevel", 12}});
    OpenMenu();
    Click("TensDown"); // 013 -> 003
    Click("ChangeButton");
    Frames(2);
    EXPECT_EQ(gw().CurrLevel, 3);
    EXPECT_EQ(Setting("ForceChangeLevel"), -1);
    EXPECT_FLOAT_EQ(world_.time().timeScale, 1.0f);
}

} // namespace
} // namespace tw::testing
