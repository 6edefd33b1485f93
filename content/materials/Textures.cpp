#include "content/materials/Textures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace tw::textures {

namespace {

constexpr int Size = 128;

// A repeatable hash of integer coordinates to [0, 1).
float Hash(int x, int y, int seed) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u +
                      static_cast<std::uint32_t>(y) * 668265263u +
                      static_cast<std::uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return static_cast<float>(h & 0xffffffu) / 16777216.0f;
}

// Smooth value noise that tiles with the given period (in lattice cells).
float Noise(float x, float y, int period, int seed) {
    const int x0 = static_cast<int>(std::floor(x));
    const int y0 = static_cast<int>(std::floor(y));
    const float fx = x - static_cast<float>(x0);
    const float fy = y - static_cast<float>(y0);
    auto at = [&](int i, int j) {
        return Hash(((i % period) + period) % period, ((j % period) + period) % period, seed);
    };
    const float sx = fx * fx * (3.0f - 2.0f * fx);
    const float sy = fy * fy * (3.0f - 2.0f * fy);
    const float a = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * sx;
    const float b = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * sx;
    return a + (b - a) * sy;
}

// Noise over the picture, u and v in [0, 1), with `cells` lattice cells across; tiles seamlessly.
float Fractal(float u, float v, int cells, int seed) {
    float sum = 0.0f;
    float weight = 0.5f;
    for (int octave = 0; octave < 4; ++octave) {
        const int c = cells << octave;
        sum += weight * Noise(u * static_cast<float>(c), v * static_cast<float>(c), c, seed + octave);
        weight *= 0.5f;
    }
    return sum / 0.9375f;
}

Color Mix(Color a, Color b, float t) {
    return Color::Lerp(a, b, std::clamp(t, 0.0f, 1.0f));
}
Color Scale(Color c, float s) {
    return {c.r * s, c.g * s, c.b * s, c.a};
}

template <class Paint>
std::shared_ptr<Texture> Draw(const char* name, Paint paint,
                              Texture::Filter filter = Texture::Filter::Mipmapped) {
    auto t = std::make_shared<Texture>(Size, Size);
    t->name = name;
    t->filter = filter;
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            const float u = (static_cast<float>(x) + 0.5f) / Size;
            const float v = (static_cast<float>(y) + 0.5f) / Size;
            t->SetPixel(x, y, paint(u, v));
        }
    }
    t->Apply();
    return t;
}

// Grids are shifted by half a cell, so that the picture's corner (what a mesh without texture
// coordinates shows) lies in the middle of a cell, never on a joint.
// Distance (in picture units) to the nearest line of a grid with n cells per side.
float GridDistance(float u, float n) {
    const float f = u * n + 0.5f - std::floor(u * n + 0.5f);
    return std::min(f, 1.0f - f) / n;
}
// The cell of that grid holding u, 0 to n - 1 (the last half cell wraps to cell 0).
int Cell(float u, int n) {
    return static_cast<int>(std::floor(u * static_cast<float>(n) + 0.5f)) % n;
}

} // namespace

std::shared_ptr<Texture> Wood(Color light, Color dark, int planks) {
    return Draw("wood", [=](float u, float v) {
        const float plank = static_cast<float>(Cell(v, planks));
        const float grain = Fractal(u * 0.25f, v, 4, 11 + static_cast<int>(plank));
        const float rings =
            0.5f + 0.5f * std::sin((v * static_cast<float>(planks) * 6.0f + grain * 5.0f) * 3.14159f);
        Color c = Mix(light, dark, rings * 0.45f + Hash(static_cast<int>(plank), 0, 5) * 0.25f);
        const float seam = GridDistance(v, static_cast<float>(planks));
        if (seam < 0.006f) {
            c = Scale(c, 0.72f);
        }
        return c;
    });
}

std::shared_ptr<Texture> Concrete(Color base, float roughness) {
    return Draw("concrete", [=](float u, float v) {
        const float blotch = Fractal(u, v, 3, 21);
        const int x = static_cast<int>(u * Size);
        const int y = static_cast<int>(v * Size);
        const float speck = Hash(x, y, 22);
        float s = 1.0f + (blotch - 0.5f) * 0.22f * roughness + (speck - 0.5f) * 0.12f * roughness;
        if (speck > 0.985f) {
            s -= 0.18f;
        }
        return Scale(base, s);
    });
}

std::shared_ptr<Texture> Brick(Color brick, Color mortar, int rows) {
    return Draw("brick", [=](float u, float v) {
        const float r = v * static_cast<float>(rows) + 0.5f;
        const int row = static_cast<int>(std::floor(r)) % rows;
        const float columns = static_cast<float>(rows) / 2.0f;
        const float c = u * columns + (row % 2 == 0 ? 0.5f : 0.0f);
        const int column = static_cast<int>(std::floor(c));
        const float fr = r - std::floor(r);
        const float fc = c - std::floor(c);
        const float joint = std::min(
            {fr, 1.0f - fr, (fc < 0.5f ? fc : 1.0f - fc) * 2.0f / columns * static_cast<float>(rows)});
        if (joint < 0.09f) {
            return Scale(mortar,
                         0.95f + 0.1f * Hash(static_cast<int>(u * Size), static_cast<int>(v * Size), 3));
        }
        const float tint = Hash(column % static_cast<int>(columns), row, 31);
        return Scale(Mix(brick, Scale(brick, 0.8f), tint), 0.94f + 0.12f * Fractal(u, v, 8, 32));
    });
}

std::shared_ptr<Texture> Tile(Color a, Color b, Color grout, int tiles, bool checker) {
    return Draw("tile", [=](float u, float v) {
        const int tx = Cell(u, tiles);
        const int ty = Cell(v, tiles);
        const float n = static_cast<float>(tiles);
        if (std::min(GridDistance(u, n), GridDistance(v, n)) < 0.008f) {
            return grout;
        }
        const Color base = checker && (tx + ty) % 2 == 1 ? b : a;
        return Scale(base, 0.95f + 0.08f * Hash(tx, ty, 41) + 0.04f * Fractal(u, v, 4, 42));
    });
}

std::shared_ptr<Texture> WindowGlass(Color glass, Color frame, int across, int up) {
    return Draw("window glass", [=](float u, float v) {
        const float fx = GridDistance(u, static_cast<float>(across));
        const float fy = GridDistance(v, static_cast<float>(up));
        if (std::min(fx, fy) < 0.025f) {
            return frame;
        }
        // A diagonal sheen across each pane.
        const float d = std::fmod((u * static_cast<float>(across) + v * static_cast<float>(up)) * 1.5f, 1.0f);
        const float sheen = std::exp(-std::pow((d - 0.35f) * 9.0f, 2.0f));
        return Color{glass.r + sheen * 0.3f, glass.g + sheen * 0.3f, glass.b + sheen * 0.3f,
                     std::clamp(glass.a + sheen * 0.25f, 0.0f, 1.0f)};
    });
}

std::shared_ptr<Texture> Grille(Color bars, Color holes, int openings) {
    return Draw("grille", [=](float u, float v) {
        // The bars, the grille's main colour, cross at the corner.
        const float n = static_cast<float>(openings);
        const float d = std::min(GridDistance(u + 0.5f / n, n), GridDistance(v + 0.5f / n, n)) * n;
        if (d < 0.16f) {
            return Scale(bars, 1.0f - 0.25f * (d / 0.16f));
        }
        return holes;
    });
}

std::shared_ptr<Texture> Dots(Color ground, Color dot, int across) {
    return Draw("dots", [=](float u, float v) {
        const float n = static_cast<float>(across);
        const float cx = u * n - std::floor(u * n) - 0.5f;
        const float cy = v * n - std::floor(v * n) - 0.5f;
        const float r = std::sqrt(cx * cx + cy * cy);
        if (r < 0.28f) {
            return Scale(dot, 1.05f - r);
        }
        return Scale(ground, 0.97f + 0.06f * Fractal(u, v, 4, 51));
    });
}

std::shared_ptr<Texture> Patchwork(std::array<Color, 4> colours, int tiles) {
    return Draw("patchwork", [=](float u, float v) {
        const float n = static_cast<float>(tiles);
        const int tx = Cell(u, tiles);
        const int ty = Cell(v, tiles);
        if (std::min(GridDistance(u, n), GridDistance(v, n)) < 0.007f) {
            return Color::Hex(0xf2efe8);
        }
        // The corner tile keeps the first colour.
        const int pick = (tx == 0 && ty == 0) ? 0 : static_cast<int>(Hash(tx, ty, 61) * 4.0f) % 4;
        return Scale(colours[static_cast<std::size_t>(pick)], 0.96f + 0.06f * Fractal(u, v, 4, 62));
    });
}

std::shared_ptr<Texture> Grain(Color base, float amount) {
    return Draw("grain", [=](float u, float v) {
        const float g = Hash(static_cast<int>(u * Size), static_cast<int>(v * Size), 71);
        const float ripple = Fractal(u, v, 2, 72);
        return Scale(base, 1.0f + (g - 0.5f) * 0.16f * amount + (ripple - 0.5f) * 0.14f * amount);
    });
}

std::shared_ptr<Texture> Wash(Color base, float amount) {
    return Draw("wash", [=](float u, float v) {
        return Scale(base, 1.0f + (Fractal(u, v, 2, 81) - 0.5f) * 0.1f * amount);
    });
}

std::shared_ptr<Texture> Atlas(const std::array<Color, 16>& colours) {
    auto t = Draw(
        "atlas",
        [&](float u, float v) {
            const int column = std::min(3, static_cast<int>(u * 4.0f));
            const int row = std::min(3, static_cast<int>(v * 4.0f));
            return colours[static_cast<std::size_t>(row * 4 + column)];
        },
        // Every cell is flat: no mipmaps, which would blend neighbouring cells.
        Texture::Filter::Nearest);
    t->wrap = Texture::Wrap::Clamp;
    return t;
}

std::shared_ptr<Texture> BallSkin(Color a, Color b) {
    return Draw("ball", [=](float u, float v) {
        const int segment = static_cast<int>(u * 8.0f);
        const bool cap = v < 0.12f || v > 0.88f;
        return cap ? Color::White() : (segment % 2 == 0 ? a : b);
    });
}

std::shared_ptr<Texture> Hazard(Color a, Color b) {
    return Draw("hazard", [=](float u, float v) {
        const float s = std::fmod((u + v) * 4.0f, 1.0f);
        return s < 0.5f ? a : b;
    });
}

} // namespace tw::textures
