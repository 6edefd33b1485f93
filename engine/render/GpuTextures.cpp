/*
 * Keeps one GL texture per live CPU texture, found by the CPU texture's address. Get makes or
 * refreshes the copy when it is asked for, and Collect drops copies whose source has gone. The
 * entries hold weak pointers, so this cache doesn't keep a CPU texture alive.
 */
#include "engine/render/GpuTextures.h"

namespace tw::render {

GpuTextures::GpuTextures() {
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    const unsigned char texel[4] = {255, 255, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, texel);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

GpuTextures::~GpuTextures() {
    for (auto& [key, e] : entries_) {
        glDeleteTextures(1, &e.name);
    }
    glDeleteTextures(1, &white_);
}

GLuint GpuTextures::Get(const std::shared_ptr<Texture>& texture) {
    if (!texture || texture->width() == 0 || texture->height() == 0) {
        return white_;
    }
    auto [it, fresh] = entries_.try_emplace(texture.get());
    Entry& e = it->second;
    // Once the old source is gone, lock() gives null, which differs from the live texture asking
    // now.
    if (!fresh && e.source.lock() != texture) {
        // Another texture now lives at this address.
        glDeleteTextures(1, &e.name);
        e = Entry{};
        fresh = true;
    }
    if (fresh) {
        e.source = texture;
        glGenTextures(1, &e.name);
    }
    // A fresh entry has version 0, so a texture at any other version is uploaded at once. Wrap and
    // filter are read only in this block, so changing them takes effect with the next version
    // change. The upload leaves this texture bound on the active unit.
    if (e.version != texture->version()) {
        glBindTexture(GL_TEXTURE_2D, e.name);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->width(), texture->height(), 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, texture->pixels().data());
        const GLint wrap = texture->wrap == Texture::Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        const bool nearest = texture->filter == Texture::Filter::Nearest;
        const bool mipmaps = texture->filter == Texture::Filter::Mipmapped;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, nearest ? GL_NEAREST : GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                        nearest ? GL_NEAREST : (mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR));
        if (mipmaps) {
            glGenerateMipmap(GL_TEXTURE_2D);
        }
        e.version = texture->version();
    }
    return e.name;
}

void GpuTextures::Collect() {
    std::erase_if(entries_, [](auto& kv) {
        // The GL name must be deleted before the entry goes, as the entry holds the only record of
        // it.
        if (kv.second.source.expired()) {
            glDeleteTextures(1, &kv.second.name);
            return true;
        }
        return false;
    });
}

} // namespace tw::render
