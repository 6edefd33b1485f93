/*
 * Builds the maze's interface in code: a game canvas for play and a menu canvas above it for the
 * pause. Small helpers make the elements (Fill, Paint, Label and the button makers), and the two
 * canvas builders put them together and store in GameWorld the objects it needs to reach later.
 * Control runs back through button listeners, many of which hold that GameWorld by reference, so
 * it has to outlive the buttons. The menu is placed by MenuLayout, which holds a portrait and a
 * landscape position for each element it is given and applies them again at every Update.
 */
#include "content/maze/MazeInterface.h"

#include "content/materials/MaterialLibrary.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "maze/play/ChangeLevelUIControl.h"
#include "maze/play/GameWorld.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace tw {

namespace {

const Color Ink = Color::Hex(palette::Ink);
const Color PanelColour = Color::Hex(0x263046, 0.92f);
const Color Accent = Color::Hex(palette::Accent);
const Color Sky = Color::Hex(palette::Sky);
// A stronger green than palette::Mint, whose value is 0xc8ebd2; the two are not interchangeable.
const Color Mint = Color::Hex(0x3ddc97);
const Color Danger = Color::Hex(palette::Danger);
const Color Cream = Color::Hex(palette::Cream);

// An element placed at an anchor of its parent, its pivot on the anchor.
// An element filling its parent.
Ref<SceneObject> Fill(SceneObject& parent, const std::string& name) {
    // The anchors set below sit at the parent's opposite corners, so a size of 0 means the
    // parent's own size and a negative one an inset.
    auto o = CreateUiElement(parent, name, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    auto rect = o->GetComponent<RectTransform>();
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    return o;
}

Ref<Image> Paint(SceneObject& o, Color colour, ImageShape shape = ImageShape::Rounded,
                 Icon icon = Icon::None) {
    auto image = o.AddComponent<Image>();
    image->SetColor(colour);
    image->SetShape(shape);
    image->SetIcon(icon);
    return image;
}

Ref<Text> Label(SceneObject& o, const std::string& text, int size, Color colour = Color::White()) {
    auto label = o.AddComponent<Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetColor(colour);
    return label;
}

// A round button face with an icon on it.
Ref<SceneObject> IconButton(SceneObject& parent, const std::string& name, Vec2 anchor, Vec2 position,
                            float size, Color face, Icon icon, std::function<void()> onClick) {
    auto o = CreateUiElement(parent, name, anchor, position, {size, size});
    Paint(*o, face, ImageShape::Circle);
    auto picture = Fill(*o, name + "Icon");
    picture->GetComponent<RectTransform>()->SetSizeDelta({-size * 0.45f, -size * 0.45f});
    Paint(*picture, Color::White(), ImageShape::Rectangle, icon);
    o->AddComponent<Button>()->AddListener(std::move(onClick));
    return o;
}

// A rounded button with a word on it.
Ref<SceneObject> TextButton(SceneObject& parent, const std::string& name, Vec2 anchor, Vec2 position,
                            Vec2 size, Color face, const std::string& text, std::function<void()> onClick) {
    auto o = CreateUiElement(parent, name, anchor, position, size);
    Paint(*o, face);
    Label(*Fill(*o, name + "Text"), text, static_cast<int>(size.y * 0.45f));
    o->AddComponent<Button>()->AddListener(std::move(onClick));
    return o;
}

Ref<SceneObject> NewCanvas(const std::string& name, int order) {
    auto o = SceneObject::Create(name);
    o->AddComponent<Canvas>()->SetSortingOrder(order);
    return o;
}

// Elements hang from a corner, an edge or the middle of the canvas, with y upwards, so offsets
// from the top are negative. Of those stored in gw, only the stasis hint starts inactive.
void BuildGameCanvas(GameWorld& gw, SceneObject& canvas) {
    // Lives: eleven hearts along the top left; the eleventh never shows.
    for (int j = 0; j < GameWorld::LifeIcons; ++j) {
        auto heart = CreateUiElement(canvas, "Life" + std::to_string(j + 1), {0.0f, 1.0f},
                                     {24.0f + 42.0f * static_cast<float>(j), -24.0f}, {38.0f, 38.0f});
        Paint(*heart, Danger, ImageShape::Rectangle, Icon::Heart);
        gw.LifeGO[static_cast<std::size_t>(j)] = heart;
    }
    IconButton(canvas, "PauseButton", {1.0f, 1.0f}, {-20.0f, -18.0f}, 84.0f, Color::Hex(0x263046, 0.8f),
               Icon::Pause, [&gw] { gw.PauseGame(); });

    // Stands under the pause button, which ends 18 + 84 = 102 below the top; this starts at 122, a
    // gap of 20.
    auto charged = CreateUiElement(canvas, "StasisReady", {1.0f, 1.0f}, {-24.0f, -122.0f}, {80.0f, 80.0f});
    Paint(*charged, Color::Hex(0x7fe7ff, 0.9f), ImageShape::Circle);
    auto bolt = Fill(*charged, "StasisReadyIcon");
    bolt->GetComponent<RectTransform>()->SetSizeDelta({-30.0f, -30.0f});
    Paint(*bolt, Color::Hex(0x1d2340), ImageShape::Rectangle, Icon::Bolt);
    gw.ICOCIconGO = charged;

    auto banner = CreateUiElement(canvas, "LevelBanner", {0.5f, 0.5f}, {0.0f, 150.0f}, {420.0f, 110.0f});
    Paint(*banner, PanelColour);
    gw.LevelIndicatorText = Label(*Fill(*banner, "LevelBannerText"), "LEVEL 1", 64, Cream);
    gw.LevelIndicatorGO = banner;

    auto complete = CreateUiElement(canvas, "LevelComplete", {0.5f, 0.5f}, {0.0f, 150.0f}, {660.0f, 116.0f});
    Paint(*complete, Mint);
    Label(*Fill(*complete, "LevelCompleteText"), "LEVEL COMPLETE!", 52, Ink)->SetShadow(false);
    gw.LevelCompleteGo = complete;

    // Measured from the panel's top, in its height of 330: the title takes 30 to 120, the hint 120
    // to 170, the button 198 to 294.
    auto over = CreateUiElement(canvas, "GameOver", {0.5f, 0.5f}, {0.0f, 0.0f}, {560.0f, 330.0f});
    Paint(*over, PanelColour);
    Label(*CreateUiElement(*over, "GameOverText", {0.5f, 1.0f}, {0.0f, -30.0f}, {520.0f, 90.0f}), "GAME OVER",
          72, Danger);
    Label(*CreateUiElement(*over, "GameOverHint", {0.5f, 1.0f}, {0.0f, -120.0f}, {520.0f, 50.0f}),
          "Watch an advert for extra lives", 28, Cream)
        ->SetBold(false);
    TextButton(*over, "ContinueButton", {0.5f, 0.0f}, {0.0f, 36.0f}, {320.0f, 96.0f}, Accent, "CONTINUE",
               [&gw] { gw.Continue(); });
    gw.GameOverGO = over;

    auto instructions = CreateUiElement(canvas, "Instructions", {0.5f, 0.0f}, {0.0f, 32.0f}, {660.0f, 64.0f});
    Paint(*instructions, PanelColour);
    Label(*Fill(*instructions, "InstructionsText"), "Swipe or press the arrow keys to move", 28, Cream);
    gw.InstructionsGO = instructions;

    auto hint = CreateUiElement(canvas, "StasisHint", {0.5f, 0.0f}, {0.0f, 110.0f}, {660.0f, 64.0f});
    Paint(*hint, Color::Hex(0x1d2340, 0.9f));
    Label(*Fill(*hint, "StasisHintText"), "Double tap or space: stasis field", 28, Color::Hex(0x7fe7ff));
    hint->SetActive(false); // shown by the controller when wanted
    gw.ICOSTutorialTextGO = hint;
}

// One digit wheel: an up button, the digit, a down button.
Ref<SceneObject> Wheel(SceneObject& parent, const std::string& name, float x) {
    auto wheel = CreateUiElement(parent, name, {0.5f, 0.5f}, {x, 0.0f}, {96.0f, 96.0f});
    Paint(*wheel, Cream);
    Label(*wheel, "0", 60, Ink)->SetShadow(false);
    auto digit = wheel->AddComponent<NumberControllerCls>();
    // With its pivot at its top, the button of 64 raised by 74 leaves 10 between it and the digit.
    // The whole wheel is 96 + 2 * 74 = 244 high and fits the 290 of LevelChoice.
    IconButton(*wheel, name + "Up", {0.5f, 1.0f}, {0.0f, 74.0f}, 64.0f, Sky, Icon::ArrowUp,
               [digit] { digit->Increment(); });
    IconButton(*wheel, name + "Down", {0.5f, 0.0f}, {0.0f, -74.0f}, 64.0f, Sky, Icon::ArrowDown,
               [digit] { digit->Decrement(); });
    return wheel;
}

// The pause menu is laid out for the window's shape: in portrait one column (title, resume with
// sound and exit, the level wheels, the links); in landscape, where the canvas is only 720 high, two
// columns (title, buttons and links on the left, the level wheels on the right), and a landscape
// window too narrow for them (4:3) shrinks the panel to its width. Positions are of element centres
// from the panel's centre, in reference pixels.
struct MenuPlace {
    Vec2 portrait;
    Vec2 landscape;
};

// Places the menu's elements for the current window shape. It has to sit on the canvas's own
// object, where Apply looks for the Canvas; without one the panel keeps scale 1. Applying at every
// Update lets a turned or resized window take effect with no event.
class MenuLayout final : public ComponentOf<MenuLayout> {
public:
    // Reference pixels kept clear at the window's sides.
    static constexpr float SideMargin = 20.0f;

    void Update() override { Apply(Screen::width(), Screen::height()); }

    // Moves anchor and pivot to the middle, whatever the element was made with, so that places are
    // measured between centres. The position itself is set by the next Apply.
    void Add(const Ref<SceneObject>& element, MenuPlace place) {
        auto rect = element->GetComponent<RectTransform>();
        rect->SetAnchors({0.5f, 0.5f});
        rect->SetPivot({0.5f, 0.5f});
        places_.push_back({rect, place});
    }
    void SetPanel(const Ref<SceneObject>& panel, MenuPlace size) {
        panel_ = panel->GetComponent<RectTransform>();
        panelSize_ = size;
    }
    // The layout for a window of that size in pixels.
    void Apply(int width, int height) {
        // A square window counts as portrait.
        const bool landscape = width > height;
        if (panel_) {
            panel_->SetSizeDelta(landscape ? panelSize_.landscape : panelSize_.portrait);
            float scale = 1.0f;
            const auto canvas = object().GetComponent<Canvas>();
            if (landscape && canvas) {
                // The canvas's width in reference pixels. For 4:3 with a short side of 720 it is
                // 960, so the scale is (960 - 40) / 1100 = 0.84; for 16:9 it is 1280, and the
                // result above 1 is held at 1.
                const float across =
                    canvas->referenceShortSide() * static_cast<float>(width) / static_cast<float>(height);
                scale = std::min(1.0f, (across - 2.0f * SideMargin) / panelSize_.landscape.x);
            }
            // Set in portrait too, so that a panel shrunk in landscape returns to full size. The
            // elements are children of the panel and shrink with it, so their places need no
            // scaling.
            panel_->object().SetLocalScale({scale, scale, 1.0f});
        }
        for (auto& [rect, place] : places_) {
            if (rect) {
                rect->SetAnchoredPosition(landscape ? place.landscape : place.portrait);
            }
        }
    }

private:
    Ref<RectTransform> panel_;
    MenuPlace panelSize_;
    std::vector<std::pair<Ref<RectTransform>, MenuPlace>> places_;
};

void BuildMenuCanvas(GameWorld& gw, SceneObject& controllerObject, SceneObject& canvas) {
    Paint(*Fill(canvas, "Dim"), Color::Hex(0x0c1020, 0.55f), ImageShape::Rectangle);
    auto layout = canvas.AddComponent<MenuLayout>();
    auto panel = CreateUiElement(canvas, "MenuPanel", {0.5f, 0.5f}, {0.0f, 0.0f}, {640.0f, 680.0f});
    Paint(*panel, PanelColour);
    layout->SetPanel(panel, {{640.0f, 680.0f}, {1100.0f, 420.0f}});
    auto title = CreateUiElement(*panel, "MenuTitle", {0.5f, 0.5f}, {}, {380.0f, 70.0f});
    Label(*title, "PAUSED", 56, Cream);
    layout->Add(title, {{0.0f, 287.0f}, {-330.0f, 150.0f}});

    // Resume, sound and exit in a row.
    auto resume = IconButton(*panel, "ResumeButton", {0.5f, 0.5f}, {}, 120.0f, Mint, Icon::Play,
                             [&gw] { gw.UnPause(); });
    // In landscape the row is centred on x = -330, the middle of the left column, with sound and
    // exit 145 to either side; in portrait they are 170 away.
    layout->Add(resume, {{0.0f, 180.0f}, {-330.0f, 40.0f}});
    auto sound = IconButton(*panel, "SoundButton", {0.5f, 0.5f}, {}, 96.0f, Sky, Icon::SoundOn,
                            [&gw] { gw.ToggleSound(); });
    layout->Add(sound, {{-170.0f, 180.0f}, {-475.0f, 40.0f}});
    auto tick = Fill(*sound, "SoundOffMark");
    Paint(*tick, Danger, ImageShape::Rectangle, Icon::Close);
    gw.SoundTick = tick;
    auto exit = IconButton(*panel, "ExitButton", {0.5f, 0.5f}, {}, 96.0f, Danger, Icon::Exit,
                           [&gw] { gw.ExitGame(); });
    layout->Add(exit, {{170.0f, 180.0f}, {-185.0f, 40.0f}});

    // The level wheels.
    auto change = CreateUiElement(*panel, "LevelChoice", {0.5f, 0.5f}, {}, {600.0f, 290.0f});
    // In landscape the block runs from 220 - 300 = -80 to 520, inside the panel's right edge at
    // 550 and clear of the exit button, which ends at -137.
    layout->Add(change, {{0.0f, -30.0f}, {220.0f, 10.0f}});
    Label(*CreateUiElement(*change, "LevelChoiceLabel", {0.0f, 0.5f}, {10.0f, 0.0f}, {150.0f, 60.0f}),
          "LEVEL", 36, Cream);
    auto clui = change->AddComponent<ChangeLevelUIControl>();
    clui->GWGO = controllerObject.ref();
    clui->Hund = Wheel(*change, "Hundreds", -70.0f);
    clui->Tens = Wheel(*change, "Tens", 40.0f);
    clui->Ones = Wheel(*change, "Ones", 150.0f);
    clui->ChangeButton = IconButton(*change, "ChangeButton", {1.0f, 0.5f}, {-8.0f, 0.0f}, 84.0f, Accent,
                                    Icon::Check, [clui] { clui->ForceCHangeLevel(); });
    // A child of the panel, not of LevelChoice, so the layout places it separately and switching
    // that block off leaves it alone.
    auto warning = CreateUiElement(*panel, "Warning", {0.5f, 0.5f}, {}, {600.0f, 44.0f});
    Label(*warning, "Highest Level: 1", 30, Color::Hex(0xffb3b8));
    warning->SetActive(false);
    layout->Add(warning, {{0.0f, -186.0f}, {220.0f, -150.0f}});
    clui->WarningTextGO = warning;
    gw.ChangeUIGO = change;

    // The links.
    struct Link {
        const char* name;
        Color face;
        Icon icon;
        // A pointer to the method to call, so that one loop can build all the links.
        void (GameWorld::*open)();
        float x;
    };
    const std::array<Link, 3> links{{
        {"MusicLink", Color::Hex(0x9b7fe0), Icon::Music, &GameWorld::ToMusic, -150.0f},
        {"OtherGameLink", Color::Hex(0x4f5d75), Icon::Gamepad, &GameWorld::LinkToOtherGame, 0.0f},
        {"RateLink", Color::Hex(0xffd166), Icon::Star, &GameWorld::RateThisGame, 150.0f},
    }};
    for (const Link& l : links) {
        // open is copied out of l, as links ends with this function while the listener lives on
        // with the button.
        auto button = IconButton(*panel, l.name, {0.5f, 0.5f}, {}, 88.0f, l.face, l.icon,
                                 [&gw, open = l.open] { (gw.*open)(); });
        // Landscape narrows the spacing from 150 to 120 around x = -330, giving -450, -330 and
        // -210; buttons of 88 then keep 32 between them.
        layout->Add(button, {{l.x, -272.0f}, {-330.0f + l.x * 0.8f, -130.0f}});
    }
    // Comes after the last Add: until it runs, the added elements sit at the panel's centre, and
    // without it they would stay there till the first Update.
    layout->Apply(Screen::width(), Screen::height());
}

} // namespace

// Both canvases are left active here; the menu's sorting order of 1 puts it above the game's 0.
// controllerObject is passed on for the level choice alone, which keeps a reference to it.
void BuildMazeInterface(GameWorld& controller, SceneObject& controllerObject) {
    auto game = NewCanvas("GameCanvas", 0);
    BuildGameCanvas(controller, *game);
    controller.GameCanvas = game;
    auto menu = NewCanvas("MenuCanvas", 1);
    BuildMenuCanvas(controller, controllerObject, *menu);
    controller.MenuCanvas = menu;
}

} // namespace tw
