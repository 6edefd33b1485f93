#pragma once

// GL copies of CPU textures, made on first use and refreshed when a texture's version changes.
// Internal to the renderer; needs a current GL context.

#include "engine/render/Gl.h"
#include "engine/render/Texture.h"

#include <memory>
#include <unordered_map>

namespace tw::render {

class GpuTextures {
public:
    GpuTextures();
    ~GpuTextures();
    GpuTextures(const GpuTextures&) = delete;
    GpuTextures& operator=(const GpuTextures&) = delete;

    // The GL name for a texture; a plain white texel for none.
    GLuint Get(const std::shared_ptr<Texture>& texture);
    GLuint white() const { return white_; }
    // Deletes the copies of textures that no longer exist.
    void Collect();

private:
    struct Entry {
        std::weak_ptr<Texture> source;
        GLuint name = 0;
        std::uint64_t version = 0;
    };
    std::unordered_map<const Texture*, Entry> entries_;
    GLuint white_ = 0;
};

} // namespace tw::render
