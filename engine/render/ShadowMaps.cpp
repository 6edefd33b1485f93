/*
 * Fills two depth textures of equal size from the light's point of view. Draw remakes them when
 * the size changes, refreshes the still map if its matrix or casters are out of date, then blits
 * it into the sampled map and draws the moving casters over it. That order matters, because the
 * blit overwrites all the depth in the target.
 */
#include "engine/render/ShadowMaps.h"

#include "engine/render/Shaders.h"

#include <glm/gtc/type_ptr.hpp>

namespace tw::render {

ShadowMaps::ShadowMaps() : program_("shadow", shaders::ShadowVertex, shaders::ShadowFragment) {}

ShadowMaps::~ShadowMaps() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &texture_);
    glDeleteFramebuffers(1, &stillFramebuffer_);
    glDeleteTextures(1, &stillTexture_);
}

// The names are generated once; a later size only gives the same texture new storage, so a handle
// from texture() survives a resize.
void ShadowMaps::Make(GLuint& texture, GLuint& framebuffer, int size) {
    if (texture == 0) {
        glGenTextures(1, &texture);
        glGenFramebuffers(1, &framebuffer);
    }
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
                 nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Compared on lookup, and filtered: the lit shader reads how much of a texel's area is lit.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture, 0);
}

int ShadowMaps::Draw(SceneCache& cache, const glm::mat4& lightViewProjection, int size) {
    if (size != size_ || texture_ == 0) {
        size_ = size;
        Make(texture_, framebuffer_, size);
        Make(stillTexture_, stillFramebuffer_, size);
        // New storage holds no depth yet. No usable light matrix is all zeros, so the comparison
        // below is bound to redraw the still casters.
        stillMatrix_ = glm::mat4(0.0f);
    }
    int calls = 0;
    auto casters = [&](bool still) {
        for (const auto& group : cache.groups()) {
            if (group->material->castsShadows()) {
                calls += cache.DrawRuns(*group, [still](const Slot& s, const Cluster& c) {
                    return c.shadowVisible && s.still == still;
                });
            }
        }
    };
    glViewport(0, 0, size_, size_);
    // glClear obeys the depth mask, so writes must be on before the still map is cleared.
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes stored depth away from the light, more on steep slopes, so that lit surfaces don't
    // shadow themselves.
    glPolygonOffset(1.5f, 3.0f);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    program_.Use();
    glUniformMatrix4fv(program_["uLightViewProjection"], 1, GL_FALSE, glm::value_ptr(lightViewProjection));
    cache.BindVertexArray();
    stillRedrawn_ = cache.stillCastersChanged() || stillMatrix_ != lightViewProjection;
    if (stillRedrawn_) {
        glBindFramebuffer(GL_FRAMEBUFFER, stillFramebuffer_);
        glClear(GL_DEPTH_BUFFER_BIT);
        casters(true);
        stillMatrix_ = lightViewProjection;
        cache.ClearStillCastersChanged();
    }
    // Depth blits need matching formats and GL_NEAREST; Make gives both maps the same format.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, stillFramebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer_);
    glBlitFramebuffer(0, 0, size_, size_, 0, 0, size_, size_, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    casters(false);
    // Colour writes and polygon offset are put back, but blending and culling stay off and the
    // viewport keeps the map's size.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDisable(GL_POLYGON_OFFSET_FILL);
    return calls;
}

} // namespace tw::render
