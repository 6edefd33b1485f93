/*
 * Builds the interface canvas of a ball-course scene and ties it to the GameWorldScr controller in
 * both directions. Button listeners call the controller, while the builders store the elements it
 * has to show, hide or update in its fields. Small helpers add a face, a label, an icon or a click
 * to an element, and the larger builders compose their panels from these. Elements that belong to
 * a later moment, such as the continue offer and the finish panels, are created inactive.
 * BuildCourseInterface fixes the order, which matters both for drawing and for the loading notice
 * that the level select uses.
 */
#include "content/ballcourse/CourseInterface.h"

#include "ballcourse/shell/HideLevelSelect.h"
#include "ballcourse/shell/SceneButtonScrs.h"
#include "content/ballcourse/CourseShell.h"
#include "content/ballcourse/ShellBehaviours.h"
#include "content/materials/MaterialLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <array>
#include <functional>
#include <string>

namespace tw {

namespace {

constexpr Color Accent = Color::Hex(palette::Accent);
constexpr Color Ink = Color::Hex(palette::Ink);
constexpr Color PanelColour = Color::Hex(palette::Ink, 0.78f);
constexpr Color Cream = Color::Hex(palette::Cream);
constexpr Color Sky = Color::Hex(palette::Sky);
constexpr Color Mint = Color::Hex(palette::Mint);
constexpr Color Yellow = Color::Hex(0xffc53d);
constexpr Color Heart = Color::Hex(palette::Danger);

// Anchors are fractions of the parent: x runs from 0 at the left to 1 at the right, y from 0 at
// the bottom to 1 at the top. Positions are offsets from the anchor, so an element anchored at the
// top or right needs negative offsets to stay inside.
constexpr Vec2 TopLeft{0.0f, 1.0f};
constexpr Vec2 TopRight{1.0f, 1.0f};
constexpr Vec2 Centre{0.5f, 0.5f};
constexpr Vec2 Bottom{0.5f, 0.0f};
// The course interface turns and scales its elements about their middles, wherever they are anchored.
constexpr Vec2 CentrePivot{0.5f, 0.5f};
constexpr Vec2 BottomLeft{0.0f, 0.0f};
constexpr Vec2 BottomRight{1.0f, 0.0f};

// The round buttons of the top-right row: their size and pitch.
constexpr float CornerSize = 34.0f;
// A pitch of 40 with buttons 34 wide leaves a gap of 6 between neighbours.
constexpr float CornerPitch = 40.0f;

Ref<Image> Face(SceneObject& element, Color colour, ImageShape shape = ImageShape::Rounded,
                float radius = 12.0f) {
    auto image = element.AddComponent<Image>();
    image->SetColor(colour);
    image->SetShape(shape);
    image->SetCornerRadius(radius);
    return image;
}

// The label's anchors are spread to the parent's corners with zero offset and size, so the text
// area follows the parent's extent and the alignment places the text within it. Callers that need
// room for an icon shift the returned label's anchored position.
Ref<Text> Label(SceneObject& parent, const std::string& text, int size, Color colour = Color::White(),
                TextAnchor alignment = TextAnchor::MiddleCenter) {
    auto holder = CreateUiElement(parent, "Label", Centre, {}, {}, CentrePivot);
    auto rect = holder->GetComponent<RectTransform>();
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    auto label = holder->AddComponent<Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetColor(colour);
    label->SetAlignment(alignment);
    return label;
}

// The position is measured from the parent's centre, not from its corner; the colour tints the
// icon.
Ref<SceneObject> IconOn(SceneObject& parent, Icon icon, Vec2 position, float size,
                        Color colour = Color::White()) {
    auto holder = CreateUiElement(parent, "Icon", Centre, position, {size, size}, CentrePivot);
    holder->AddComponent<Image>()->SetIcon(icon);
    holder->GetComponent<Image>()->SetColor(colour);
    return holder;
}

// Only stores the two placements in a new component. Extra clearances are set on that component
// afterwards, so callers must run this before they fetch it.
void PlaceByShape(SceneObject& element, const PlaceByScreenShape::Place& portrait,
                  const PlaceByScreenShape::Place& landscape) {
    auto placing = element.AddComponent<PlaceByScreenShape>();
    placing->Portrait = portrait;
    placing->Landscape = landscape;
}

// The listener is kept by the button and runs long after the builder has returned. Callers
// therefore capture their Refs by value; capturing a builder's local by reference would leave it
// dangling.
Ref<Button> Clickable(SceneObject& element, std::function<void()> onClick) {
    auto button = element.AddComponent<Button>();
    button->AddListener(std::move(onClick));
    return button;
}

// A round button of the top-right row, slot 0 at the corner.
Ref<Button> CornerButton(const char* name, SceneObject& canvas, int slot, Icon icon, Color colour,
                         std::function<void()> onClick) {
    // The pivot is the centre, so half the size is added to the margin of 8: the inset is 25, and
    // slot 2 sits at x = -25 - 80 = -105.
    const float inset = 8.0f + 0.5f * CornerSize;
    auto element =
        CreateUiElement(canvas, name, TopRight, {-inset - CornerPitch * static_cast<float>(slot), -inset},
                        {CornerSize, CornerSize}, CentrePivot);
    Face(*element, colour, ImageShape::Circle);
    IconOn(*element, icon, {}, 0.62f * CornerSize);
    return Clickable(*element, std::move(onClick));
}

// A wide rounded button with an icon on its left and a label.
Ref<Button> WideButton(const char* name, SceneObject& parent, Vec2 anchor, Vec2 position, Vec2 size,
                       Icon icon, const std::string& text, Color colour, Color textColour,
                       std::function<void()> onClick) {
    // A corner radius of half the height turns both ends into half circles.
    auto element = CreateUiElement(parent, name, anchor, position, size, CentrePivot);
    Face(*element, colour, ImageShape::Rounded, 0.5f * size.y);
    const float iconSize = 0.6f * size.y;
    // Centres the icon in the left round end, moved 2 inwards: for the 108 by 36 maze button, x =
    // -54 + 18 + 2 = -34.
    IconOn(*element, icon, {-0.5f * size.x + 0.5f * size.y + 2.0f, 0.0f}, iconSize, textColour);
    // The font size is cut to a whole number, so a height of 38 gives 15.96 and then 15.
    auto label = Label(*element, text, static_cast<int>(0.42f * size.y), textColour);
    auto rect = label->object().GetComponent<RectTransform>();
    // Moves the text right to balance the icon, by 12.6 at a height of 36.
    rect->SetAnchoredPosition({0.35f * size.y, 0.0f});
    return Clickable(*element, std::move(onClick));
}

void LifeTemplate(GameWorldScr& gw, SceneObject& canvas) {
    // Cloned ten times by the lives counter, which places icon i at (20 + 20 i, -20).
    auto life = CreateUiElement(canvas, "LifeIcon", TopLeft, {}, {18.0f, 18.0f}, CentrePivot);
    life->AddComponent<Image>()->SetIcon(Icon::Heart);
    life->GetComponent<Image>()->SetColor(Heart);
    // The template stays on the canvas but inactive, so that it does not show as an extra heart at
    // the corner.
    life->SetActive(false);
    gw.LivesTemplate = life;
}

void CornerRow(const Ref<GameWorldScr>& controller, SceneObject& canvas) {
    GameWorldScr& gw = *controller;
    // The red and grey sound buttons share slot 0 and only red starts active, so one is seen at a
    // time. Both call the same TurnOffSound, which gets no hint of which was pressed; the
    // controller holds both buttons to swap them.
    auto red = CornerButton("SoundOn", canvas, 0, Icon::SoundOn, Accent,
                            [controller] { controller->TurnOffSound(); });
    auto grey = CornerButton("SoundOff", canvas, 0, Icon::SoundOff, Color::Hex(0x8a8a94),
                             [controller] { controller->TurnOffSound(); });
    grey->object().SetActive(false);
    gw.SoundButtonRed = red;
    gw.SoundButtonGrey = grey;
    CornerButton("Music", canvas, 1, Icon::Music, Sky, [controller] { controller->ToMusic(); });
    CornerButton("Exit", canvas, 2, Icon::Exit, Ink, [controller] { controller->ExitProgram(); });
}

// The way to the maze: labelled, so that a new player sees there is a second game.
void MazeButton(const Ref<GameWorldScr>& controller, SceneObject& canvas) {
    // Half the size plus 8 on each axis (54 + 8, 18 + 8) puts the button 8 from the left and
    // bottom edges, the same margin as the corner row.
    WideButton("Maze", canvas, BottomLeft, {62.0f, 26.0f}, {108.0f, 36.0f}, Icon::Ghost, "MAZE",
               Color::Hex(0x9b7fe0), Color::White(), [controller] { controller->LinkToWendlip(); });
}

// Shown until a little after the first press: what the one control does, and where the second
// game is.
void ControlHintPanel(SceneObject& canvas, const Ref<GameWorldScr>& controller) {
    // On a portrait screen between the maze button and the level select, clear of both; on a
    // landscape one in the bottom-right corner, since a course's first view may hold the ball low
    // in the middle of the picture.
    constexpr Vec2 size{264.0f, 64.0f};
    constexpr float inset = 8.0f;
    // With a height of 64 centred at 80, the hint covers 48 to 112. The maze button ends at 44 and
    // the level select starts at 116, so 4 is left on either side; changing any of the three
    // heights or positions upsets this.
    const PlaceByScreenShape::Place portrait{Bottom, {0.0f, 80.0f}};
    // Works out to (-140, 40) from the corner, which leaves the inset of 8 at the right and bottom
    // edges.
    const PlaceByScreenShape::Place landscape{BottomRight, {-inset - 0.5f * size.x, inset + 0.5f * size.y}};
    auto hint = CreateUiElement(canvas, "ControlHint", portrait.anchor, portrait.position, size, CentrePivot);
    Face(*hint, PanelColour, ImageShape::Rounded, 14.0f);
    IconOn(*hint, Icon::Bolt, {-110.0f, 0.0f}, 30.0f, Accent);
    auto text = Label(*hint,
                      "Touch the screen or hold SPACE:\nevery orange bumper and\nflapper fires at once.\n"
                      "MAZE button: a second game",
                      11);
    // Shifts the text clear of the bolt, whose right edge is at -110 + 15 = -95 from the middle.
    text->object().GetComponent<RectTransform>()->SetAnchoredPosition({14.0f, 0.0f});
    hint->AddComponent<ControlHint>();
    hint->AddComponent<GivesWayToPanels>()->Controller = controller;
    PlaceByShape(*hint, portrait, landscape);
    // Clear of a ball held low in the middle, as on a landscape screen.
    hint->GetComponent<PlaceByScreenShape>()->PortraitClearBelow = {.fraction = 0.22f, .margin = 8.0f};
}

// The level select: buttons for the levels after the first, in play order, each loading its
// scene; the highest level reached wears the yellow look.
void LevelSelect(SceneObject& canvas, const Ref<LoadingNotice>& loading) {
    // The label is the place in play order, not the scene's number: "4" loads Scene5 and "5" loads
    // Scene4.
    struct Level {
        const char* label;
        const char* scene;
    };
    // B2, B3, Scene5Button, B4, B5, Scene6Button.
    constexpr std::array<Level, 6> levels{{{"2", "CadTrack2"},
                                           {"3", "Scene3"},
                                           {"4", "Scene5"},
                                           {"5", "Scene4"},
                                           {"6", "RandomLevel"},
                                           {"7", "Scene6"}}};
    // Below the middle on a portrait screen and at the left edge on a landscape one, so that the
    // ball waiting at or a little left of the middle stays in sight; its top stays below the
    // loading text.
    constexpr Vec2 size{250.0f, 160.0f};
    constexpr float inset = 8.0f;
    // Height of the panel's centre above the bottom edge in both placements; 160 tall, it spans
    // 116 to 276.
    constexpr float height = 196.0f;
    const PlaceByScreenShape::Place portrait{Bottom, {0.0f, height}};
    const PlaceByScreenShape::Place landscape{BottomLeft, {inset + 0.5f * size.x, height}};
    auto panel =
        CreateUiElement(canvas, "LevelSelect", portrait.anchor, portrait.position, size, CentrePivot);
    PlaceByShape(*panel, portrait, landscape);
    // Relies on the component that PlaceByShape has just added.
    panel->GetComponent<PlaceByScreenShape>()->LandscapeClearOfMiddle = 40.0f;
    panel->GetComponent<PlaceByScreenShape>()->PortraitClearBelow = {.fraction = 0.5f, .margin = 40.0f};
    Face(*panel, PanelColour, ImageShape::Rounded, 18.0f);
    auto title = CreateUiElement(*panel, "Title", {0.5f, 1.0f}, {0.0f, -22.0f}, {230.0f, 30.0f}, CentrePivot);
    Label(*title, "CHOOSE A LEVEL", 18, Cream);
    auto sub = CreateUiElement(*panel, "SubTitle", {0.5f, 0.0f}, {0.0f, 16.0f}, {230.0f, 20.0f}, CentrePivot);
    Label(*sub, "or press to play this one", 12, Mint);

    auto hide = panel->AddComponent<HideLevelSelect>();
    // The component is given the very panel it sits on as the object to hide.
    hide->Objhide = panel;
    std::array<Ref<SceneObject>, 6> buttons;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        // Placed as a full grid; LevelButtonRows closes the gaps once the hidden ones are known.
        const float column = static_cast<float>(i % 3) - 1.0f;
        // Row heights and pitch come from LevelButtonRows, so this first grid agrees with the
        // component that later moves the buttons. Index 4, for example, gets column 0 of the
        // bottom row.
        const float row = i < 3 ? LevelButtonRows::TopRowY : LevelButtonRows::BottomRowY;
        auto button = CreateUiElement(*panel, "LevelButton", Centre, {LevelButtonRows::Pitch * column, row},
                                      {52.0f, 40.0f}, CentrePivot);
        Face(*button, Sky, ImageShape::Rounded, 10.0f);
        Label(*button, levels[i].label, 22, Ink);
        auto loader = button->AddComponent<LoadSceneScrForButton>();
        loader->NextScene = levels[i].scene;
        // The notice goes up before the scene change is asked for, so that it can be seen while
        // the next scene loads.
        Clickable(*button, [loader, loading] {
            if (loading) {
                loading->Show();
            }
            loader->ChangScene();
        });
        buttons[i] = button;
    }
    // The named fields follow the order of the levels table, not their own numbers: index 2 is
    // Scene5Button and index 3 is B4. Reordering the table means reordering these assignments too.
    hide->B2 = buttons[0];
    hide->B3 = buttons[1];
    hide->Scene5Button = buttons[2];
    hide->B4 = buttons[3];
    hide->B5 = buttons[4];
    hide->Scene6Button = buttons[5];
    panel->AddComponent<LevelButtonRows>()->Buttons = buttons;
    // Reads the controller through the loading notice, so the notice's Controller must be set
    // before LevelSelect runs.
    panel->AddComponent<GivesWayToPanels>()->Controller = loading->Controller;
    // Not a seventh button: an inactive 1 by 1 element that exists to carry the yellow Image
    // handed to HideLevelSelect.
    auto yellow = CreateUiElement(*panel, "YellowLook", Centre, {}, {1.0f, 1.0f}, CentrePivot);
    Face(*yellow, Yellow, ImageShape::Rounded, 10.0f);
    yellow->SetActive(false);
    hide->YellowButtonImg = yellow->GetComponent<Image>();
}

void ContinueOffer(const Ref<GameWorldScr>& controller, SceneObject& canvas) {
    GameWorldScr& gw = *controller;
    auto offer = CreateUiElement(canvas, "Continue", Centre, {0.0f, 0.0f}, {220.0f, 120.0f}, CentrePivot);
    Face(*offer, PanelColour, ImageShape::Rounded, 18.0f);
    auto title =
        CreateUiElement(*offer, "OutOfLives", {0.5f, 1.0f}, {0.0f, -20.0f}, {200.0f, 26.0f}, CentrePivot);
    Label(*title, "OUT OF LIVES", 18, Cream);
    auto count =
        CreateUiElement(*offer, "CountDown", {0.5f, 1.0f}, {0.0f, -48.0f}, {200.0f, 28.0f}, CentrePivot);
    // "30" is only the starting text; the controller keeps the label so that the countdown can be
    // rewritten.
    gw.ContinueCountDown = Label(*count, "30", 24, Yellow);
    WideButton("ContinueButton", *offer, {0.5f, 0.0f}, {0.0f, 28.0f}, {170.0f, 38.0f}, Icon::Play, "CONTINUE",
               Yellow, Ink, [controller] { controller->ContinueGame(); });
    offer->AddComponent<ContinueScr>()->GWScr = controller;
    offer->SetActive(false);
    // Despite the field's name, this is the whole offer with title, countdown and button, so
    // toggling it shows or hides them together.
    gw.ContinueButton = offer;
}

void FinishPanels(const Ref<GameWorldScr>& controller, SceneObject& canvas, const CourseShellSetup& setup) {
    GameWorldScr& gw = *controller;
    auto text = CreateUiElement(canvas, "FinishText", {0.5f, 0.66f}, {}, {260.0f, 74.0f}, CentrePivot);
    Face(*text, PanelColour, ImageShape::Rounded, 18.0f);
    auto head = CreateUiElement(*text, "Head", {0.5f, 1.0f}, {0.0f, -24.0f}, {240.0f, 32.0f}, CentrePivot);
    Label(*head, "WELL DONE!", 26, Yellow);
    auto line = CreateUiElement(*text, "Line", {0.5f, 0.0f}, {0.0f, 18.0f}, {240.0f, 20.0f}, CentrePivot);
    Label(*line, setup.isLastLevel ? "You finished every level" : "Press to play the next level", 13, Cream);
    text->SetActive(false);
    gw.FinishKwento = text;

    // The holder is as large as the button inside it, and the controller gets the holder. With
    // centres at -60 and 60 and widths of 112, this and the rate button leave a gap of 8 around
    // the middle.
    auto more = CreateUiElement(canvas, "MoreGames", Bottom, {-60.0f, 78.0f}, {112.0f, 36.0f}, CentrePivot);
    WideButton("MoreGamesButton", *more, Centre, {}, {112.0f, 36.0f}, Icon::Gamepad, "MORE", Mint, Ink,
               [controller] { controller->LinkToOtherGame(); });
    more->SetActive(false);
    gw.MoreGamesGO = more;

    auto rate = WideButton("Rate", canvas, Bottom, {60.0f, 78.0f}, {112.0f, 36.0f}, Icon::Star, "RATE",
                           Yellow, Ink, [controller] { controller->ToRate(); });
    rate->object().SetActive(false);
    // WideButton returns the Button component, while this field wants the object that carries it.
    gw.RateButton = Ref<SceneObject>(&rate->object());
}

} // namespace

// The controller is dereferenced straight away, so it must not be null.
Ref<SceneObject> BuildCourseInterface(const Ref<GameWorldScr>& controller, const CourseShellSetup& setup) {
    auto canvasObject = SceneObject::Create("Canvas");
    auto canvas = canvasObject->AddComponent<Canvas>();
    canvas->SetReferenceShortSide(CourseCanvasShortSide);
    GameWorldScr& gw = *controller;
    gw.CanvasRef = canvas;

    // Made before the level select, which captures this Ref in its listeners and reads its
    // Controller.
    auto loading = canvasObject->AddComponent<LoadingNotice>();
    loading->Controller = controller;

    LifeTemplate(gw, *canvasObject);
    CornerRow(controller, *canvasObject);
    MazeButton(controller, *canvasObject);
    ControlHintPanel(*canvasObject, controller);
    LevelSelect(*canvasObject, loading);
    ContinueOffer(controller, *canvasObject);
    FinishPanels(controller, *canvasObject, setup);
    // Last, so that it covers everything in the frame that loads the next scene.
    auto loadingText = CreateUiElement(*canvasObject, "Loading", Centre, {}, {200.0f, 40.0f}, CentrePivot);
    Face(*loadingText, PanelColour, ImageShape::Rounded, 14.0f);
    Label(*loadingText, "Loading...", 18, Cream);
    loadingText->SetActive(false);
    // Can be filled in this late because the level buttons reach the notice through the shared
    // component only when pressed.
    loading->Notice = loadingText;
    return canvasObject;
}

} // namespace tw
