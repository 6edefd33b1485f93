#pragma once

// Draws what is not lit: lines as ribbons that face the eye, with their width tapering and their
// colour blending along them, and text standing in the world. Internal to the renderer; needs a
// current GL context.

#include "engine/core/Mat4.h"
#include "engine/render/FrameView.h"
#include "engine/render/Gl.h"
#include "engine/render/GpuTextures.h"

#include <functional>
#include <span>
#include <vector>

namespace tw {

class LineRenderer;
class TextMesh;
class SceneObject;

namespace render {

class FlatDrawer {
public:
    using Pose = std::function<Mat4(const SceneObject&)>;

    explicit FlatDrawer(GpuTextures& textures);
    ~FlatDrawer();
    FlatDrawer(const FlatDrawer&) = delete;
    FlatDrawer& operator=(const FlatDrawer&) = delete;

    // Returns the number of draw calls.
    int Draw(std::span<const LineRenderer* const> lines, std::span<const TextMesh* const> texts,
             const FrameView& view, const Pose& pose);

private:
    struct Vertex {
        float position[3];
        float color[4];
        float uv[2];
    };
    void AddLine(const LineRenderer& line, Vec3 eye, const Pose& pose);
    int DrawText(const TextMesh& text, const Pose& pose);

    GpuTextures& textures_;
    gl::Program program_;
    GLuint vertexArray_ = 0;
    GLuint buffer_ = 0;
    std::vector<Vertex> vertices_;
};

} // namespace render
} // namespace tw
