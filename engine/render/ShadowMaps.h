#pragma once

// The sun's shadow maps. Casters that stand still are drawn into a kept map, drawn again only when
// the shadow box moves a step or the set of still casters changes; each frame that map is copied
// and the moving casters are added to the copy, which the lit shader samples. Internal to the
// renderer; needs a current GL context.

#include "engine/render/Gl.h"
#include "engine/render/SceneCache.h"

#define GLM_FORCE_XYZW_ONLY
#include <glm/glm.hpp>

namespace tw::render {

class ShadowMaps {
public:
    ShadowMaps();
    ~ShadowMaps();
    ShadowMaps(const ShadowMaps&) = delete;
    ShadowMaps& operator=(const ShadowMaps&) = delete;

    // Draws the casters (slots with shadowVisible) into maps of size by size texels; returns the
    // number of draw calls. Leaves the shadow framebuffer bound.
    int Draw(SceneCache& cache, const glm::mat4& lightViewProjection, int size);

    GLuint texture() const { return texture_; }
    int size() const { return size_; }
    // Whether the last Draw had to draw the still casters again.
    bool stillRedrawn() const { return stillRedrawn_; }

private:
    static void Make(GLuint& texture, GLuint& framebuffer, int size);

    gl::Program program_;
    GLuint stillFramebuffer_ = 0;
    GLuint stillTexture_ = 0;
    GLuint framebuffer_ = 0;
    GLuint texture_ = 0;
    int size_ = 0;
    glm::mat4 stillMatrix_{0.0f};
    bool stillRedrawn_ = false;
};

} // namespace tw::render
