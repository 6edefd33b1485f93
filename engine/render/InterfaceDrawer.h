#pragma once

// Draws the interface elements of a world's canvases over the scene, in window pixels: images as
// rounded shapes, icons or textures, texts at the window's own resolution, and pressed buttons
// darker and smaller. Internal to the renderer; needs a current GL context.

#include "engine/core/Color.h"
#include "engine/render/Gl.h"
#include "engine/render/GpuTextures.h"
#include "engine/ui/AdvertCard.h"
#include "engine/ui/RectTransform.h"

#include <string>

namespace tw {

class World;
class SceneObject;

namespace render {

class InterfaceDrawer {
public:
    explicit InterfaceDrawer(GpuTextures& textures);
    ~InterfaceDrawer();
    InterfaceDrawer(const InterfaceDrawer&) = delete;
    InterfaceDrawer& operator=(const InterfaceDrawer&) = delete;

    void Draw(World& world, int width, int height);
    int drawCalls() const { return drawCalls_; }

private:
    void DrawTree(const SceneObject& object, const UIRect& parent, float scale);
    void DrawElement(const SceneObject& object, UIRect rect, float scale);
    void DrawCard(const AdvertCard::View& card, const UIRect& screen);
    void Label(const std::string& text, int pixels, Color color, Vec2 centre);
    void Shape(const UIRect& rect, const Color& color, float radius);
    void Picture(const UIRect& rect, const Color& color, GLuint texture);
    void Quad(const UIRect& rect);

    GpuTextures& textures_;
    gl::Program program_;
    GLuint vertexArray_ = 0;
    GLuint buffer_ = 0;
    int drawCalls_ = 0;
};

} // namespace render
} // namespace tw
