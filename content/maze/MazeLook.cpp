#include "content/maze/MazeLook.h"

#include "engine/render/Material.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace tw {

namespace {

constexpr int Size = 64;
constexpr std::array<unsigned, 4> EnemyColours{0xe0323a, 0xff6fb5, 0x2ec4d6, 0xff9f1c};
const Color Outline = Color::Hex(0x1d2340);

float Smooth(float edge0, float edge1, float x) {
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// Texel centre of (x, y) in texture coordinates.
float At(int i) {
    return (static_cast<float>(i) + 0.5f) / Size;
}

} // namespace

std::shared_ptr<Material> MakeEnemyMaterial(int k) {
    const Color body = Color::Hex(EnemyColours[static_cast<std::size_t>(std::clamp(k, 0, 3))]);
    auto texture = std::make_shared<Texture>(Size, Size);
    texture->name = "EnemyBody" + std::to_string(k + 1);
    texture->wrap = Texture::Wrap::Clamp;
    // Across a border strip the coordinates run from (0, 0) at the edge to (0.5, 0.5) inside: the
    // outline takes most of that way, with a soft inner edge, so the thin strip reads as a line.
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            const float d = std::min(At(x), At(y));
            texture->SetPixel(x, y, Color::Lerp(Outline, body, Smooth(0.32f, 0.44f, d)));
        }
    }
    auto material = std::make_shared<Material>("Enemy" + std::to_string(k + 1), Color::White());
    material->SetMainTexture(texture);
    material->SetSmoothness(0.5f);
    return material;
}

std::shared_ptr<Material> MakeGhostEyeMaterial() {
    auto texture = std::make_shared<Texture>(Size, Size);
    texture->name = "GhostEye";
    texture->wrap = Texture::Wrap::Clamp;
    const Color white = Color::Hex(0xffffff);
    const Color pupil = Color::Hex(0x1d2340);
    // The eye's rings carry equal coordinates (u, u): 1 at the centre, 0 at the rim. So the picture
    // is read along its diagonal: a dark pupil round (1, 1), white, and a thin dark rim near (0, 0).
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            const float u = 0.5f * (At(x) + At(y));
            Color c = Color::Lerp(white, pupil, Smooth(0.7f, 0.76f, u));
            c = Color::Lerp(pupil, c, Smooth(0.03f, 0.08f, u));
            texture->SetPixel(x, y, c);
        }
    }
    auto material = std::make_shared<Material>("GhostEye", Color::White());
    material->SetMainTexture(texture);
    material->SetSmoothness(0.8f);
    return material;
}

} // namespace tw
