// The windowless side of the interface and the drawing components: layout in both orientations,
// buttons under touches, and the renderer components' own rules.

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace tw {
namespace {

constexpr double Frame = 1.0 / 60.0;

class InterfaceTest : public ::testing::Test {
protected:
    InterfaceTest() {
        world.log().SetEcho(false);
        // A physics step in every frame, as in the ball course, so that touch phases age each frame.
        world.time().fixedDeltaTime = 0.005f;
        Screen::SetSize(1280, 720);
        canvas = SceneObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
    }
    ~InterfaceTest() override { Screen::SetSize(1280, 720); }

    Ref<SceneObject> Element(SceneObject& parent, Vec2 anchor, Vec2 position, Vec2 size) {
        return CreateUiElement(parent, "element", anchor, position, size);
    }
    UIRect Placed(const SceneObject& o) {
        PlacedElement p;
        EXPECT_TRUE(PlaceElement(o, p));
        return p.rect;
    }
    void Touch(InputEvent::Kind kind, Vec2 at) {
        world.input().Queue({kind, "", 0, at});
        world.RunFrame(Frame);
    }

    World world;
    Ref<SceneObject> canvas;
};

TEST_F(InterfaceTest, ElementsScaleWithTheShorterSideInBothOrientations) {
    // A life icon anchored at the top left, 20 reference pixels in and down.
    auto icon = Element(*canvas, {0.0f, 1.0f}, {20.0f, -20.0f}, {40.0f, 40.0f});
    UIRect r = Placed(*icon);
    EXPECT_FLOAT_EQ(r.min.x, 20.0f);
    EXPECT_FLOAT_EQ(r.max.y, 700.0f);
    EXPECT_FLOAT_EQ(r.Size().x, 40.0f);

    // Portrait at twice the density: the shorter side is 1440, so everything doubles.
    Screen::SetSize(1440, 2560);
    r = Placed(*icon);
    EXPECT_FLOAT_EQ(r.min.x, 40.0f);
    EXPECT_FLOAT_EQ(r.max.y, 2560.0f - 40.0f);
    EXPECT_FLOAT_EQ(r.Size().y, 80.0f);
}

TEST_F(InterfaceTest, StretchedAnchorsFollowTheParentAndChildrenNest) {
    auto panel = Element(*canvas, {0.5f, 0.5f}, {0.0f, 0.0f}, {400.0f, 200.0f});
    auto fill = Element(*panel, {0.0f, 0.0f}, {0.0f, 0.0f}, {-20.0f, -20.0f});
    fill->GetComponent<RectTransform>()->SetAnchorMax({1.0f, 1.0f});
    fill->GetComponent<RectTransform>()->SetPivot({0.5f, 0.5f});
    const UIRect p = Placed(*panel);
    const UIRect f = Placed(*fill);
    EXPECT_FLOAT_EQ(p.min.x, 440.0f);
    EXPECT_FLOAT_EQ(f.Size().x, 380.0f);
    EXPECT_FLOAT_EQ(f.Center().x, p.Center().x);
    // An inactive parent hides its children from layout.
    panel->SetActive(false);
    PlacedElement out;
    EXPECT_FALSE(PlaceElement(*fill, out));
}

TEST_F(InterfaceTest, AButtonClicksWhenATouchStartsAndEndsOnIt) {
    auto b = Element(*canvas, {0.5f, 0.5f}, {0.0f, 0.0f}, {200.0f, 80.0f});
    auto button = b->AddComponent<Button>();
    int clicks = 0;
    button->AddListener([&] { ++clicks; });
    const Vec2 inside{640.0f, 360.0f};
    const Vec2 outside{100.0f, 100.0f};

    Touch(InputEvent::Kind::TouchDown, inside);
    EXPECT_TRUE(button->pressed());
    Touch(InputEvent::Kind::TouchUp, inside);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->pressed());

    // Dragged off before release: no click, and the pressed look goes.
    Touch(InputEvent::Kind::TouchDown, inside);
    Touch(InputEvent::Kind::TouchMove, outside);
    EXPECT_FALSE(button->pressed());
    Touch(InputEvent::Kind::TouchUp, outside);
    EXPECT_EQ(clicks, 1);

    // A touch that began elsewhere does not click when it ends on the button.
    Touch(InputEvent::Kind::TouchDown, outside);
    Touch(InputEvent::Kind::TouchMove, inside);
    Touch(InputEvent::Kind::TouchUp, inside);
    EXPECT_EQ(clicks, 1);

    // Not interactable, or hidden: nothing.
    button->SetInteractable(false);
    Touch(InputEvent::Kind::TouchDown, inside);
    Touch(InputEvent::Kind::TouchUp, inside);
    button->SetInteractable(true);
    b->SetActive(false);
    Touch(InputEvent::Kind::TouchDown, inside);
    Touch(InputEvent::Kind::TouchUp, inside);
    EXPECT_EQ(clicks, 1);
}

TEST_F(InterfaceTest, AQuickTapWithinOneFrameStillClicks) {
    auto b = Element(*canvas, {0.5f, 0.5f}, {0.0f, 0.0f}, {200.0f, 80.0f});
    int clicks = 0;
    b->AddComponent<Button>()->AddListener([&] { ++clicks; });
    world.input().Queue({InputEvent::Kind::TouchDown, "", 0, {640.0f, 360.0f}});
    world.input().Queue({InputEvent::Kind::TouchUp, "", 0, {640.0f, 360.0f}});
    world.RunFrame(Frame);
    world.RunFrame(Frame);
    EXPECT_EQ(clicks, 1);
}

TEST_F(InterfaceTest, AListenerMayDestroyItsOwnButton) {
    auto b = Element(*canvas, {0.5f, 0.5f}, {0.0f, 0.0f}, {200.0f, 80.0f});
    auto button = b->AddComponent<Button>();
    int clicks = 0;
    button->AddListener([&] {
        ++clicks;
        SceneObject::Destroy(b);
    });
    button->AddListener([&] { ++clicks; });
    Touch(InputEvent::Kind::TouchDown, {640.0f, 360.0f});
    Touch(InputEvent::Kind::TouchUp, {640.0f, 360.0f});
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(b);
    EXPECT_EQ(world.errorCount(), 0);
}

TEST(MeshRendererTest, MaterialGivesTheRendererItsOwnNamedCopy) {
    World world;
    world.log().SetEcho(false);
    auto shared = std::make_shared<Material>("Beige", Color::Hex(0xf0e2c4));
    auto a = SceneObject::Create("a");
    auto ra = a->AddComponent<MeshRenderer>();
    EXPECT_EQ(ra->material(), nullptr); // no material: no copy, no crash
    ra->SetSharedMaterial(shared);
    auto b = SceneObject::Create("b");
    auto rb = b->AddComponent<MeshRenderer>();
    rb->SetSharedMaterial(shared);

    auto own = ra->material();
    EXPECT_EQ(own->name(), "Beige (Instance)");
    EXPECT_EQ(ra->material(), own); // made once
    own->SetColor(Color(1, 0, 0));
    EXPECT_EQ(shared->color(), Color::Hex(0xf0e2c4));
    EXPECT_EQ(rb->sharedMaterial(), shared);

    // A clone keeps a copy of its own, not the original's instance.
    auto c = SceneObject::Instantiate(*a);
    auto rc = c->GetComponent<MeshRenderer>();
    EXPECT_NE(rc->sharedMaterial(), own);
    EXPECT_EQ(rc->sharedMaterial()->color(), Color(1, 0, 0));
}

TEST(LineRendererTest, WidthAndColourTaperAlongTheLine) {
    LineRenderer line;
    line.SetPositionCount(3);
    line.SetPosition(2, {1.0f, 2.0f, 3.0f});
    EXPECT_EQ(line.GetPosition(2), Vec3(1.0f, 2.0f, 3.0f));
    EXPECT_THROW(line.SetPosition(3, Vec3::Zero()), std::out_of_range);
    EXPECT_THROW(line.SetPositionCount(-1), std::out_of_range);
    line.SetWidth(0.3f, 0.0f);
    line.SetColors(Color::Black(), Color::White());
    EXPECT_FLOAT_EQ(line.WidthAt(0.5f), 0.15f);
    EXPECT_FLOAT_EQ(line.ColorAt(0.25f).r, 0.25f);
}

} // namespace
} // namespace tw
