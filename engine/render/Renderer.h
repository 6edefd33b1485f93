#pragma once

// Draws a World into the current OpenGL ES 3.0 context: the sky, lit and shadowed meshes, see-through
// surfaces sorted from back to front, lines, world text, and the interface on top. Create it after
// the context is current and use it with that context only; it owns its GL objects.
//
// Meshes are uploaded on first sight and again whenever Mesh::version() changes. Surfaces of one
// material are kept in one index buffer, so a scene of thousands of small objects costs a few draw
// calls per material; objects outside the view are culled.

#include "engine/core/Mat4.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace tw {

class World;
class SceneObject;

// How much the renderer spends: a software rasteriser gets smaller shadows and fewer samples.
struct RenderQuality {
    int shadowMapSize = 2048;
    int shadowTaps = 4; // 1 or 4 filtered samples per pixel
    // Samples per pixel for smooth edges; at 1 a cheaper pass smooths the finished picture instead.
    int samples = 4;
    static RenderQuality ForDriver(const std::string& rendererName);
};

// Figures of the last frame.
struct RenderStats {
    int drawCalls = 0;
    int objects = 0;        // renderers in the scene
    int visibleObjects = 0; // after culling
    std::int64_t triangles = 0;
    int uploads = 0;                  // meshes uploaded this frame
    bool stillShadowsRedrawn = false; // the kept shadow map of still casters was drawn again
};

class Renderer {
public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Draws into the framebuffer bound now, of that size in pixels. The scene is drawn into a
    // picture of the renderer's own first, whose smoothed edges are then copied there, and the
    // interface is drawn on top.
    void Draw(World& world, int widthPixels, int heightPixels);

    // Where objects are drawn: by default their current transform. Physics can supply poses
    // interpolated between its steps here.
    using PoseProvider = std::function<Mat4(const SceneObject&)>;
    void SetPoseProvider(PoseProvider provider);

    void SetQuality(RenderQuality quality);
    const RenderQuality& quality() const;
    const RenderStats& stats() const;
    // The driver's name, e.g. "llvmpipe" for Mesa's software rasteriser.
    const std::string& driverName() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace tw
