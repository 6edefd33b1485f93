/*
 * Sets up an EGL context with no surface and a framebuffer object, lets a Renderer draw worlds
 * into it, and reads the pixels back. Create checks the size and runs Init, which builds display,
 * context, framebuffer and renderer in that order, since each needs the one before. The public
 * calls that use GL make this context current first, so several of these renderers can take turns
 * on one thread.
 */
#include "engine/render/OffscreenRenderer.h"

#include "engine/render/Gl.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <stb_image_write.h>

#include <algorithm>
#include <stdexcept>

namespace tw {

namespace {
// The error text in Create spells this number out, so change both together.
constexpr int LargestSide = 8192;

EGLDisplay OpenDisplay() {
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    // A function pointer alone does not prove that the platform is supported, so the display it
    // returns is checked as well. Either failure falls back to the default display.
    if (getPlatformDisplay != nullptr) {
        EGLDisplay d = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        if (d != EGL_NO_DISPLAY) {
            return d;
        }
    }
    return eglGetDisplay(EGL_DEFAULT_DISPLAY);
}
} // namespace

std::unique_ptr<OffscreenRenderer> OffscreenRenderer::Create(int width, int height, std::string& error) {
    if (width < 1 || height < 1 || width > LargestSide || height > LargestSide) {
        error = "picture size must be 1 to 8192 pixels a side";
        return nullptr;
    }
    // The constructor is private, out of reach of std::make_unique. When Init fails, the
    // destructor runs on the half-built object and releases the context if one was made.
    std::unique_ptr<OffscreenRenderer> r(new OffscreenRenderer());
    if (!r->Init(width, height, error)) {
        return nullptr;
    }
    return r;
}

bool OffscreenRenderer::Init(int width, int height, std::string& error) {
    width_ = width;
    height_ = height;
    EGLDisplay display = OpenDisplay();
    EGLint major = 0;
    EGLint minor = 0;
    if (display == EGL_NO_DISPLAY || eglInitialize(display, &major, &minor) == EGL_FALSE) {
        error = "no EGL display for offscreen drawing";
        return false;
    }
    display_ = display;
    // eglCreateContext makes a context for the API bound on this thread, so this must come first.
    eglBindAPI(EGL_OPENGL_ES_API);
    const EGLint configAttributes[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    eglChooseConfig(display, configAttributes, &config, 1, &count);
    const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
    EGLContext context =
        eglCreateContext(display, count > 0 ? config : nullptr, EGL_NO_CONTEXT, contextAttributes);
    if (context == EGL_NO_CONTEXT) {
        error = "no OpenGL ES 3.0 context for offscreen drawing";
        return false;
    }
    // Stored before the steps that can still fail, because the destructor cleans up only when
    // context_ is set.
    context_ = context;
    if (eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context) == EGL_FALSE) {
        error = "the offscreen OpenGL ES context cannot be made current";
        return false;
    }
    glGenRenderbuffers(1, &resolveColor_);
    glBindRenderbuffer(GL_RENDERBUFFER, resolveColor_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glGenFramebuffers(1, &resolveFramebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, resolveFramebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, resolveColor_);
    // The interface is drawn with depth testing off, so the picture needs no depth buffer.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        error = "the offscreen framebuffer is incomplete";
        return false;
    }
    try {
        // Comes last because the renderer makes GL objects in its constructor and needs the
        // context current. An exception from it becomes the error text.
        renderer_ = std::make_unique<Renderer>();
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
    return true;
}

OffscreenRenderer::~OffscreenRenderer() {
    if (context_ != nullptr) {
        MakeCurrent();
        // Released by hand while the context is current: left to member destruction, it would make
        // its GL calls after the context is gone. Names still 0 after a failed Init are ignored by
        // the deletes below.
        renderer_.reset();
        glDeleteFramebuffers(1, &resolveFramebuffer_);
        glDeleteRenderbuffers(1, &resolveColor_);
        eglMakeCurrent(static_cast<EGLDisplay>(display_), EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(static_cast<EGLDisplay>(display_), static_cast<EGLContext>(context_));
    }
}

void OffscreenRenderer::MakeCurrent() {
    eglMakeCurrent(static_cast<EGLDisplay>(display_), EGL_NO_SURFACE, EGL_NO_SURFACE,
                   static_cast<EGLContext>(context_));
}

void OffscreenRenderer::Draw(World& world) {
    MakeCurrent();
    // The renderer takes the bound framebuffer as its destination, so this must be bound before
    // the call. It has a single sample, so the renderer smooths edges in a target of its own and
    // then copies the result here.
    glBindFramebuffer(GL_FRAMEBUFFER, resolveFramebuffer_);
    renderer_->Draw(world, width_, height_);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void OffscreenRenderer::Finish() {
    MakeCurrent();
    glFinish();
}

std::vector<std::uint8_t> OffscreenRenderer::ReadPixels() {
    MakeCurrent();
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) *
                                     4u);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolveFramebuffer_);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // GL reads from the bottom row up.
    const std::size_t row = static_cast<std::size_t>(width_) * 4u;
    // Swaps rows from the outside in. With a height of 5, rows 0 and 4 and then 1 and 3 change
    // places, and row 2 stays in the middle.
    for (int y = 0; y < height_ / 2; ++y) {
        std::swap_ranges(pixels.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * row),
                         pixels.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y + 1) * row),
                         pixels.begin() +
                             static_cast<std::ptrdiff_t>(static_cast<std::size_t>(height_ - 1 - y) * row));
    }
    return pixels;
}

bool OffscreenRenderer::SavePng(const std::string& path, std::string& error) {
    const auto pixels = ReadPixels();
    if (stbi_write_png(path.c_str(), width_, height_, 4, pixels.data(), width_ * 4) == 0) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

} // namespace tw
