/*
 * Keeps an off-screen framebuffer for the frame to be drawn into and carries the finished picture
 * to another framebuffer. Bind comes first and rebuilds the storage only when the size or sample
 * count changes; Present follows the drawing. With several samples color_ names a renderbuffer
 * that Present resolves by a blit, otherwise a texture that the edges program reads.
 * colorIsTexture_ remembers which, so that Release deletes it with the matching call.
 */
#include "engine/render/FrameTarget.h"

#include "engine/render/Shaders.h"

namespace tw::render {

FrameTarget::FrameTarget() : edges_("edges", shaders::EdgeVertex, shaders::EdgeFragment) {
    // The edge pass reads no vertex attributes, so its vertex array stays without any.
    glGenVertexArrays(1, &emptyVertexArray_);
}

FrameTarget::~FrameTarget() {
    Release();
    glDeleteVertexArrays(1, &emptyVertexArray_);
}

void FrameTarget::Release() {
    // GL ignores the name 0, so this also works before the first Bind. Zeroing framebuffer_
    // afterwards makes the next Bind build anew.
    glDeleteFramebuffers(1, &framebuffer_);
    if (colorIsTexture_) {
        glDeleteTextures(1, &color_);
    } else {
        glDeleteRenderbuffers(1, &color_);
    }
    glDeleteRenderbuffers(1, &depth_);
    framebuffer_ = color_ = depth_ = 0;
    colorIsTexture_ = false;
}

void FrameTarget::Bind(int width, int height, int samples) {
    if (framebuffer_ == 0 || width != width_ || height != height_ || samples != samples_) {
        Release();
        width_ = width;
        height_ = height;
        samples_ = samples;
        glGenFramebuffers(1, &framebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glGenRenderbuffers(1, &depth_);
        glBindRenderbuffer(GL_RENDERBUFFER, depth_);
        // OpenGL ES 3.0 has no multisampled textures, so several samples need a renderbuffer.
        if (samples > 1) {
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, width, height);
            glGenRenderbuffers(1, &color_);
            glBindRenderbuffer(GL_RENDERBUFFER, color_);
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
        } else {
            glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
            colorIsTexture_ = true;
            glGenTextures(1, &color_);
            glBindTexture(GL_TEXTURE_2D, color_);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
            // The default minifying filter expects mipmaps; with this single level the texture
            // would be incomplete and not sample properly.
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
        }
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
}

// Returns the number of draw calls made: none for the blit, one for the edge pass.
int FrameTarget::Present(GLuint destination) {
    if (samples_ > 1) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
        // OpenGL ES 3.0 resolves samples only between equal rectangles, so this step cannot scale
        // the picture.
        glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, destination);
        return 0;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, destination);
    glViewport(0, 0, width_, height_);
    // These states are not restored, so later drawing must enable what it needs.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    edges_.Use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, color_);
    glUniform1i(edges_["uPicture"], 0);
    // The size of one pixel in texture coordinates: 1/1280 and 1/720 for a 1280x720 picture.
    glUniform2f(edges_["uPixel"], 1.0f / static_cast<float>(width_), 1.0f / static_cast<float>(height_));
    glBindVertexArray(emptyVertexArray_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    return 1;
}

} // namespace tw::render
