/*
 * Draws the game's canvases, and the advert card on top of them, as blended quads in pixel
 * coordinates with the origin at the bottom left. Draw gathers and sorts the canvases, sets the GL
 * state, and walks each tree with DrawTree, which places an element and passes it to DrawElement.
 * Everything visible ends in Shape or Picture, which set the uniforms and call Quad. Those three
 * rely on the program, vertex array, buffer and texture unit that Draw has bound, so they work
 * only within it. With no depth test, what is drawn later lies on top.
 */
#include "engine/render/InterfaceDrawer.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/IconArt.h"
#include "engine/render/Shaders.h"
#include "engine/render/TextRaster.h"
#include "engine/ui/AdvertCard.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace tw::render {

namespace {

// An inactive object hides its whole subtree. The search stops at an enabled canvas, so a canvas
// nested in it is not listed separately, but it goes on below a disabled one. The raw pointers
// stay good only while the scene is left unchanged.
void FindCanvases(const SceneObject& o, std::vector<std::pair<const Canvas*, const SceneObject*>>& out) {
    if (!o.activeSelf()) {
        return;
    }
    if (auto canvas = o.GetComponent<Canvas>(); canvas && canvas->enabled()) {
        out.emplace_back(canvas.get(), &o);
        return;
    }
    for (const SceneObject* child : o.children()) {
        FindCanvases(*child, out);
    }
}

// Scales about the centre: a side from 0 to 100 with factor 0.5 becomes 25 to 75.
UIRect Shrink(const UIRect& r, float factor) {
    const Vec2 c = r.Center();
    const Vec2 h = r.Size() * (0.5f * factor);
    return {c - h, c + h};
}

// Relies on the anchors being numbered row by row, with left, centre and right in each row: value
// 5 gives column 2, the right. DrawElement splits the same number into column and row, so the
// order of the enum matters in both places.
TextRaster::Align AlignOf(TextAnchor a) {
    const int column = static_cast<int>(a) % 3;
    return column == 0 ? TextRaster::Align::Left
                       : (column == 1 ? TextRaster::Align::Center : TextRaster::Align::Right);
}

} // namespace

InterfaceDrawer::InterfaceDrawer(GpuTextures& textures)
    : textures_(textures), program_("interface", shaders::InterfaceVertex, shaders::InterfaceFragment) {
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &buffer_);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    const GLsizei stride = 6 * sizeof(float);
    // A vertex is three pairs of floats, 24 bytes: position, offset from the quad's centre, and
    // texture coordinates. The offsets 0, 8 and 16 must match the order in Quad.
    for (GLuint i = 0; i < 3; ++i) {
        glEnableVertexAttribArray(i);
        glVertexAttribPointer(i, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(i * 2 * sizeof(float)));
    }
    glBindVertexArray(0);
}

InterfaceDrawer::~InterfaceDrawer() {
    glDeleteVertexArrays(1, &vertexArray_);
    glDeleteBuffers(1, &buffer_);
}

void InterfaceDrawer::Draw(World& world, int width, int height) {
    drawCalls_ = 0;
    std::vector<std::pair<const Canvas*, const SceneObject*>> canvases;
    for (const SceneObject* root : world.rootObjects()) {
        FindCanvases(*root, canvases);
    }
    // The cast gives null when the world's adverts are of another kind, and then there is no card
    // to draw.
    const AdvertCard* card = dynamic_cast<const AdvertCard*>(&world.adverts());
    const AdvertCard::View* cardView = card != nullptr ? card->view() : nullptr;
    if (canvases.empty() && cardView == nullptr) {
        return;
    }
    // A stable sort keeps canvases of equal order in scene order, so which one lies on top does
    // not change from frame to frame.
    std::stable_sort(canvases.begin(), canvases.end(), [](const auto& a, const auto& b) {
        return a.first->sortingOrder() < b.first->sortingOrder();
    });
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that drawing over an opaque pixel leaves it opaque: a source
    // alpha of 0.5 gives 0.5 + 1 * 0.5 = 1. With the colour factors it would be 0.25 + 0.5 = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    program_.Use();
    glUniform2f(program_["uScreen"], static_cast<float>(width), static_cast<float>(height));
    glUniform1i(program_["uTexture"], 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    const UIRect screen{{0.0f, 0.0f}, {static_cast<float>(width), static_cast<float>(height)}};
    for (const auto& [canvas, object] : canvases) {
        const float scale = canvas->ScaleFor(width, height);
        for (const SceneObject* child : object->children()) {
            DrawTree(*child, screen, scale);
        }
    }
    if (cardView != nullptr) {
        DrawCard(*cardView, screen);
    }
    // Blending goes off again and depth testing and writing come back on. Culling stays off and
    // the program and vertex array stay bound, so a pass that follows must set its own.
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
}

// Parents are drawn before their children, and siblings in list order. An object without a
// RectTransform gives its children no rectangle to sit in, so its subtree is skipped.
void InterfaceDrawer::DrawTree(const SceneObject& object, const UIRect& parent, float scale) {
    if (!object.activeSelf()) {
        return;
    }
    auto rectTransform = object.GetComponent<RectTransform>();
    if (!rectTransform) {
        return;
    }
    const Vec3 own = object.localScale();
    const UIRect rect = rectTransform->Place(parent, scale, {own.x, own.y});
    // Scale builds up down the tree by the y factor alone, while x only reaches Place: a scale of
    // 2 and a local y of 1.5 give 3 for this element's fonts and corners and for its children.
    const float elementScale = scale * own.y;
    DrawElement(object, rect, elementScale);
    for (const SceneObject* child : object.children()) {
        DrawTree(*child, rect, elementScale);
    }
}

// The rectangle is a copy, so a pressed button shrinks its own image and moves its own text, while
// DrawTree still places the children in the full rectangle.
void InterfaceDrawer::DrawElement(const SceneObject& object, UIRect rect, float scale) {
    auto button = object.GetComponent<Button>();
    const bool pressed = button && button->enabled() && button->pressed();
    const float shade = pressed ? Button::PressedShade : 1.0f;
    if (pressed) {
        rect = Shrink(rect, Button::PressedScale);
    }
    if (auto image = object.GetComponent<Image>(); image && image->enabled()) {
        Color c = image->color() * shade;
        // A texture wins over an icon when an image has both; the flat shape is used only when it
        // has neither.
        if (image->icon() != Icon::None || image->texture()) {
            const GLuint texture = image->texture() ? textures_.Get(image->texture())
                                                    : textures_.Get(IconPicture(image->icon()));
            // Icons keep their square shape, centred in the element.
            UIRect r = rect;
            if (!image->texture()) {
                const float side = std::min(rect.Size().x, rect.Size().y);
                r = {rect.Center() - Vec2{side, side} * 0.5f, rect.Center() + Vec2{side, side} * 0.5f};
            }
            Picture(r, c, texture);
        } else {
            const float radius =
                image->shape() == ImageShape::Circle
                    ? std::min(rect.Size().x, rect.Size().y) * 0.5f
                    : (image->shape() == ImageShape::Rounded ? image->cornerRadius() * scale : 0.0f);
            // The radius is held to half the shorter side, so a 100 by 40 element asking for 30
            // gets 20.
            Shape(rect, c, std::min(radius, std::min(rect.Size().x, rect.Size().y) * 0.5f));
        }
    }
    auto text = object.GetComponent<Text>();
    if (!text || !text->enabled() || text->text().empty()) {
        return;
    }
    // The text is rasterised at its final pixel size instead of being stretched: font size 20 at
    // scale 1.5 gives 30 pixels, and tiny scales stop at 4.
    const int pixels =
        std::max(4, static_cast<int>(std::lround(static_cast<float>(text->fontSize()) * scale)));
    auto picture =
        TextRaster::Instance().Render(text->text(), pixels, text->bold(), AlignOf(text->alignment()));
    if (!picture) {
        return;
    }
    const Vec2 size{static_cast<float>(picture->width()), static_cast<float>(picture->height())};
    const int a = static_cast<int>(text->alignment());
    // The column takes 0, half or all of the free width. A 120 pixel text in a 200 pixel element
    // starts 0, 40 or 80 pixels in. Text larger than its element makes the free space negative and
    // hangs over the edges; nothing is clipped here.
    const float column = static_cast<float>(a % 3) * 0.5f;
    const float row = 1.0f - static_cast<float>(a / 3) * 0.5f; // 1 upper, 0 lower
    Vec2 at{rect.min.x + (rect.Size().x - size.x) * column, rect.min.y + (rect.Size().y - size.y) * row};
    // Whole pixels keep the glyphs sharp.
    at = {std::round(at.x), std::round(at.y)};
    const GLuint texture = textures_.Get(picture);
    if (text->shadow()) {
        // The shadow is drawn first so that the text covers it. Its offset is a whole number of
        // pixels, at least one, to keep it sharp, and -o moves it down because y points up. Its
        // alpha follows the text's, so both fade together.
        const float o = std::max(1.0f, std::round(2.0f * scale));
        Picture({at + Vec2{o, -o}, at + Vec2{o, -o} + size},
                Color(0.1f, 0.12f, 0.2f, 0.35f * text->color().a), texture);
    }
    Picture({at, at + size}, text->color() * shade, texture);
}

void InterfaceDrawer::Label(const std::string& text, int pixels, Color color, Vec2 centre) {
    auto picture = TextRaster::Instance().Render(text, pixels, true, TextRaster::Align::Center);
    if (!picture) {
        return;
    }
    const Vec2 size{static_cast<float>(picture->width()), static_cast<float>(picture->height())};
    // An odd size would put the corner on half a pixel, so it is rounded as in DrawElement.
    const Vec2 at{std::round(centre.x - size.x * 0.5f), std::round(centre.y - size.y * 0.5f)};
    Picture({at, at + size}, color, textures_.Get(picture));
}

void InterfaceDrawer::DrawCard(const AdvertCard::View& card, const UIRect& screen) {
    const float s = card.scale;
    const UIRect& p = card.panel;
    // Layers go from back to front: a dimmed screen, the panel's shadow 6 units lower, the panel,
    // then its contents. Sizes are multiplied by the card's scale, and heights are measured from
    // the panel's top for the text and from its bottom for the bar.
    Shape(screen, Color(0.08f, 0.1f, 0.18f, 0.55f), 0.0f);
    Shape({p.min + Vec2{0.0f, -6.0f * s}, p.max + Vec2{0.0f, -6.0f * s}}, Color(0.0f, 0.0f, 0.0f, 0.18f),
          30.0f * s);
    Shape(p, Color::Hex(0xfffaf0), 30.0f * s);
    const float top = p.max.y;
    const float cx = p.Center().x;
    Label("Tumbleway", static_cast<int>(46.0f * s), Color::Hex(0x2a2a33), {cx, top - 70.0f * s});
    std::string line = "A short break. Close the card to play on.";
    if (card.rewarded) {
        line = card.progress < 1.0f ? "Stay a moment for your reward..." : "Reward earned! Close the card.";
    }
    Label(line, static_cast<int>(24.0f * s), Color::Hex(0x4f5d75), {cx, top - 150.0f * s});
    // A bar fills as the card stays up.
    const UIRect bar{{p.min.x + 60.0f * s, p.min.y + 70.0f * s}, {p.max.x - 60.0f * s, p.min.y + 94.0f * s}};
    Shape(bar, Color::Hex(0xe6e1d6), 12.0f * s);
    // The floor of 0.05 keeps a stub of the bar visible at the start. There is no upper limit
    // here, so progress above 1 would run past the bar's end.
    const float filled = bar.Size().x * std::max(card.progress, 0.05f);
    Shape({bar.min, {bar.min.x + filled, bar.max.y}}, Color::Hex(0xff8a1f), 12.0f * s);
    const float shade = card.closePressed ? Button::PressedShade : 1.0f;
    const UIRect close = card.closePressed ? Shrink(card.close, Button::PressedScale) : card.close;
    Shape(close, Color::Hex(0x2a2a33) * shade, close.Size().x * 0.5f);
    const Vec2 c = close.Center();
    // Half of 0.56 of the button: on a 50 pixel button the cross's picture is 28 pixels wide.
    const Vec2 half = close.Size() * 0.28f;
    Picture({c - half, c + half}, Color::White(), textures_.Get(IconPicture(Icon::Close)));
}

// Two triangles share the diagonal from min to max. Texture v is 0 at min.y, so a picture's first
// row lands at the bottom, which matches how IconPicture fills its rows.
void InterfaceDrawer::Quad(const UIRect& r) {
    const Vec2 h = r.Size() * 0.5f;
    const float v[6][6] = {
        {r.min.x, r.min.y, -h.x, -h.y, 0.0f, 0.0f}, {r.max.x, r.min.y, h.x, -h.y, 1.0f, 0.0f},
        {r.max.x, r.max.y, h.x, h.y, 1.0f, 1.0f},   {r.min.x, r.min.y, -h.x, -h.y, 0.0f, 0.0f},
        {r.max.x, r.max.y, h.x, h.y, 1.0f, 1.0f},   {r.min.x, r.max.y, -h.x, h.y, 0.0f, 1.0f},
    };
    // Replacing the whole store for each quad lets the driver hand out new memory instead of
    // waiting for the previous draw to finish with the old.
    glBufferData(GL_ARRAY_BUFFER, sizeof(v), v, GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, 6);
    ++drawCalls_;
}

void InterfaceDrawer::Shape(const UIRect& rect, const Color& c, float radius) {
    glUniform1i(program_["uMode"], 0);
    glUniform4f(program_["uColor"], c.r, c.g, c.b, c.a);
    glUniform2f(program_["uHalfSize"], rect.Size().x * 0.5f, rect.Size().y * 0.5f);
    glUniform1f(program_["uRadius"], std::max(radius, 0.0f));
    // One pixel more on each side leaves room for the soft edge.
    Quad(rect);
}

// The bind comes after the caller's textures_.Get, which may have left another texture bound while
// uploading. Mode and colour are set on each call, here and in Shape, so the two can be mixed in
// any order.
void InterfaceDrawer::Picture(const UIRect& rect, const Color& c, GLuint texture) {
    glUniform1i(program_["uMode"], 1);
    glUniform4f(program_["uColor"], c.r, c.g, c.b, c.a);
    glBindTexture(GL_TEXTURE_2D, texture);
    Quad(rect);
}

} // namespace tw::render
