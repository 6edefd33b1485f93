// The ball-course scene shell as a player meets it, in landscape and portrait: every button on the
// screen, big enough for a finger and clear of the others in every state of the game, and the
// buttons doing what they show.

#include "ballcourse/shell/GameWorldScr.h"
#include "content/Scenes.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"

#include "tests/support/FrameDriver.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace tw::test {
namespace {

struct ScreenSize {
    int width;
    int height;
};

class CourseShell : public ::testing::TestWithParam<ScreenSize>, public FrameDriver {
protected:
    static WorldServices Services() {
        WorldServices services;
        services.log = std::make_unique<Log>();
        services.log->SetEcho(false);
        return services;
    }
    World world{Services()};
    World& driven() override { return world; }
    PhysicsWorld physics{world};

    CourseShell() {
        RegisterScenes(world);
        Screen::SetSize(GetParam().width, GetParam().height);
        world.LoadScene("ShellBench");
        Frames(1);
    }
    ~CourseShell() override { AudioListener::SetPause(false); }

    GameWorldScr& controller() { return *world.FindObjectOfType<GameWorldScr>(); }

    struct Shown {
        std::string name;
        UIRect rect;
    };
    // The buttons a player can see now, where they are on the screen.
    std::vector<Shown> Buttons() const {
        std::vector<Shown> shown;
        for (const auto& button : world.FindObjectsOfType<Button>()) {
            PlacedElement placed;
            if (PlaceElement(button->object(), placed)) {
                shown.push_back({button->object().name(), placed.rect});
            }
        }
        return shown;
    }

    Vec2 CentreOf(const std::string& name) const {
        for (const Shown& s : Buttons()) {
            if (s.name == name) {
                return s.rect.Center();
            }
        }
        ADD_FAILURE() << "no button " << name << " is shown";
        return {};
    }

    void Tap(Vec2 at) {
        world.input().Queue({InputEvent::Kind::TouchDown, "", 0, at});
        Frames(1);
        world.input().Queue({InputEvent::Kind::TouchUp, "", 0, at});
        Frames(2);
    }

    void ExpectAFingerCanHitEveryButton(const char* state) {
        const auto shown = Buttons();
        EXPECT_FALSE(shown.empty());
        // A finger needs about 7 mm: 44 pixels on a phone's short side of 720.
        const float finger =
            44.0f * static_cast<float>(std::min(GetParam().width, GetParam().height)) / 720.0f;
        for (std::size_t i = 0; i < shown.size(); ++i) {
            const UIRect& r = shown[i].rect;
            EXPECT_GE(r.min.x, 0.0f) << shown[i].name << " " << state;
            EXPECT_GE(r.min.y, 0.0f) << shown[i].name << " " << state;
            EXPECT_LE(r.max.x, static_cast<float>(GetParam().width)) << shown[i].name << " " << state;
            EXPECT_LE(r.max.y, static_cast<float>(GetParam().height)) << shown[i].name << " " << state;
            EXPECT_GE(std::min(r.Size().x, r.Size().y), finger) << shown[i].name << " " << state;
            for (std::size_t j = i + 1; j < shown.size(); ++j) {
                const UIRect& o = shown[j].rect;
                const bool apart =
                    r.max.x <= o.min.x || o.max.x <= r.min.x || r.max.y <= o.min.y || o.max.y <= r.min.y;
                EXPECT_TRUE(apart) << shown[i].name << " and " << shown[j].name << " overlap " << state;
            }
        }
    }
};

TEST_P(CourseShell, AFingerCanHitEveryButtonInEveryState) {
    // Every level finished: all six level buttons are on offer.
    for (const char* key : {"L1", "L2", "L3", "Scene5Finished", "L4", "L5"}) {
        world.settings().SetInt(key, 1);
    }
    world.LoadScene("ShellBench");
    Frames(1);
    ExpectAFingerCanHitEveryButton("at the start, with the level select");
    GameSeconds(1.5f);
    ExpectAFingerCanHitEveryButton("in play");
    controller().GameState = GameWorldScr::OutOfLives;
    Frames(2);
    ExpectAFingerCanHitEveryButton("with the continue offer");
    controller().ContinueGame();
    controller().LevelFInish();
    Frames(2);
    ExpectAFingerCanHitEveryButton("at the finish");
    // No press came, so the control hint is gone only if it gives way to the finish's buttons.
    const Ref<SceneObject> hint = world.Find("ControlHint");
    EXPECT_TRUE(!hint || !hint->activeInHierarchy()) << "the control hint stays over the finish's buttons";
}

TEST_P(CourseShell, TheButtonsDoWhatTheyShow) {
    GameSeconds(1.5f);
    Tap(CentreOf("SoundOn"));
    EXPECT_TRUE(AudioListener::pause());
    Tap(CentreOf("SoundOff"));
    EXPECT_FALSE(AudioListener::pause());

    controller().GameState = GameWorldScr::OutOfLives;
    Frames(2);
    EXPECT_FALSE(controller().MainBall->activeSelf());
    Tap(CentreOf("ContinueButton"));
    EXPECT_TRUE(controller().MainBall->activeSelf());
    EXPECT_EQ(controller().GameState, GameWorldScr::Play);

    Tap(CentreOf("Maze"));
    EXPECT_EQ(world.activeSceneName(), GameWorldScr::MazeSceneName);
}

// The level select at the start of a level: clear of the control hint (itself clear of the maze
// button) and of the middle of the screen, where the camera holds the waiting ball, and with the buttons of
// the levels reached in centred rows.
TEST_P(CourseShell, TheLevelSelectLeavesTheBallInSightAndCentresItsButtons) {
    world.settings().SetInt("L1", 1);
    world.settings().SetInt("L2", 1);
    world.LoadScene("ShellBench");
    Frames(1);
    const auto rectOf = [&](const char* name) {
        PlacedElement placed;
        const Ref<SceneObject> element = world.Find(name);
        EXPECT_TRUE(element && PlaceElement(*element, placed)) << name;
        return placed.rect;
    };
    const auto apart = [](const UIRect& a, const UIRect& b) {
        return a.max.y <= b.min.y || b.max.y <= a.min.y || a.max.x <= b.min.x || b.max.x <= a.min.x;
    };
    const UIRect panel = rectOf("LevelSelect");
    const UIRect hint = rectOf("ControlHint");
    EXPECT_TRUE(apart(panel, hint)) << "the level select and the control hint overlap";
    EXPECT_TRUE(apart(hint, rectOf("Maze"))) << "the control hint covers the maze button it names";
    const Vec2 middle{0.5f * static_cast<float>(GetParam().width),
                      0.5f * static_cast<float>(GetParam().height)};
    EXPECT_FALSE(panel.Contains(middle)) << "the level select covers the waiting ball";
    // The first track holds its waiting ball a little left of the middle.
    EXPECT_FALSE(panel.Contains({0.46f * static_cast<float>(GetParam().width), middle.y}))
        << "the level select covers the first track's waiting ball";
    // A course's first view may hold the ball low in the middle (scene 4's, a fifth of the
    // height up from the bottom on a landscape screen).
    EXPECT_FALSE(hint.Contains({middle.x, 0.22f * static_cast<float>(GetParam().height)}))
        << "the control hint covers the lower middle";

    std::vector<Vec2> shown;
    for (const Shown& button : Buttons()) {
        if (button.name == "LevelButton") {
            shown.push_back(button.rect.Center());
        }
    }
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_NEAR(shown[0].y, shown[1].y, 0.5f);
    EXPECT_NEAR(0.5f * (shown[0].x + shown[1].x), panel.Center().x, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Orientations, CourseShell,
                         ::testing::Values(ScreenSize{1280, 720}, ScreenSize{720, 1280},
                                           ScreenSize{1024, 768}, ScreenSize{768, 1024}),
                         [](const auto& info) {
                             // A 4:3 tablet leaves the least room beside the middle, and held
                             // upright the least room below it.
                             if (info.param.width * 3 == info.param.height * 4) {
                                 return "Tablet";
                             }
                             if (info.param.width * 4 == info.param.height * 3) {
                                 return "UprightTablet";
                             }
                             return info.param.width > info.param.height ? "Landscape" : "Portrait";
                         });

} // namespace
} // namespace tw::test
