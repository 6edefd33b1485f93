#pragma once

// The picture the scene is drawn into before it reaches the caller's framebuffer: multisampled
// renderbuffers that are resolved into it, or (at one sample) a colour texture that an edge pass
// smooths on the way. Internal to the renderer; needs a current GL context.

#include "engine/render/Gl.h"

namespace tw::render {

class FrameTarget {
public:
    FrameTarget();
    ~FrameTarget();
    FrameTarget(const FrameTarget&) = delete;
    FrameTarget& operator=(const FrameTarget&) = delete;

    // Binds a picture of that size and sample count, made or remade as needed.
    void Bind(int width, int height, int samples);
    // Copies the picture into the destination framebuffer with smoothed edges and leaves the
    // destination bound; returns the number of draw calls.
    int Present(GLuint destination);

private:
    void Release();

    gl::Program edges_;
    GLuint emptyVertexArray_ = 0;
    int width_ = 0;
    int height_ = 0;
    int samples_ = 0;
    GLuint framebuffer_ = 0;
    GLuint color_ = 0;
    GLuint depth_ = 0;
    bool colorIsTexture_ = false;
};

} // namespace tw::render
