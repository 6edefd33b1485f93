/*
 * Paints 128 by 128 pictures from formulas, with no image files. Each public function sets up any
 * noise it needs, then gives Draw a painter that maps the point (u, v) to a colour; Draw calls it
 * once per pixel and fills the Texture before returning. The painters share one kit: Hash for
 * repeatable chance, Fractal for soft variation, GridDistance and Cell for joints and the cells
 * between them. Chance comes from fixed seeds, so the same arguments give the same picture.
 */
#include "content/materials/Textures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace tw::textures {

namespace {

constexpr int Size = 128;

// A repeatable hash of integer coordinates to [0, 1).
float Hash(int x, int y, int seed) {
    // Unsigned arithmetic throughout, since the products overflow and must wrap; signed overflow
    // would be undefined.
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u +
                      static_cast<std::uint32_t>(y) * 668265263u +
                      static_cast<std::uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    // Keeps 24 bits, which a float holds exactly: the largest result is 16777215 / 16777216, so 1
    // is never reached and Hash * 4 stays below 4.
    return static_cast<float>(h & 0xffffffu) / 16777216.0f;
}

// floor() of a value that fits an int, without the library call; exact.
int FloorToInt(float x) {
    const int whole = static_cast<int>(x);
    return static_cast<float>(whole) > x ? whole - 1 : whole;
}

// i modulo period, in 0 to period - 1 also for negative i.
int Wrap(int i, int period) {
    // C++ keeps the sign in %, hence the second step: -1 with period 4 gives -1, then 3.
    return i >= 0 && i < period ? i : ((i % period) + period) % period;
}

// Smooth value noise over a lattice of period by period hashed values that tiles.
class TilingNoise {
public:
    TilingNoise(int period, int seed) : period_(period), lattice_(static_cast<std::size_t>(period * period)) {
        for (int j = 0; j < period; ++j) {
            for (int i = 0; i < period; ++i) {
                lattice_[static_cast<std::size_t>(j * period + i)] = Hash(i, j, seed);
            }
        }
    }

    float operator()(float x, float y) const {
        const int x0 = FloorToInt(x);
        const int y0 = FloorToInt(y);
        const float fx = x - static_cast<float>(x0);
        const float fy = y - static_cast<float>(y0);
        const int i0 = Wrap(x0, period_);
        const int i1 = Wrap(x0 + 1, period_);
        const std::size_t row0 = static_cast<std::size_t>(Wrap(y0, period_) * period_);
        const std::size_t row1 = static_cast<std::size_t>(Wrap(y0 + 1, period_) * period_);
        const float a00 = lattice_[row0 + static_cast<std::size_t>(i0)];
        const float a10 = lattice_[row0 + static_cast<std::size_t>(i1)];
        const float a01 = lattice_[row1 + static_cast<std::size_t>(i0)];
        const float a11 = lattice_[row1 + static_cast<std::size_t>(i1)];
        // Smoothstep weights: their slope is 0 at both ends of a cell, so no crease shows along
        // the lattice lines.
        const float sx = fx * fx * (3.0f - 2.0f * fx);
        const float sy = fy * fy * (3.0f - 2.0f * fy);
        const float a = a00 + (a10 - a00) * sx;
        const float b = a01 + (a11 - a01) * sx;
        return a + (b - a) * sy;
    }

private:
    int period_;
    std::vector<float> lattice_;
};

// Four octaves of noise over the picture, u and v in [0, 1), with `cells` lattice cells across in
// the first; tiles seamlessly. Made once per picture, since hashing the lattice at every pixel was
// most of a texture's cost.
class Fractal {
public:
    Fractal(int cells, int seed) {
        for (int octave = 0; octave < Octaves; ++octave) {
            // Each octave doubles the lattice and its scale alike (4 cells give 4, 8, 16, 32), so
            // u = 1 falls on a whole period and meets u = 0. The seed changes too, so the octaves
            // do not repeat one another.
            octaves_.emplace_back(cells << octave, seed + octave);
        }
    }

    float operator()(float u, float v) const {
        float sum = 0.0f;
        float weight = 0.5f;
        for (const Octave& o : octaves_) {
            sum += weight * o.noise(u * o.cells, v * o.cells);
            weight *= 0.5f;
        }
        // The weights add up to 0.5 + 0.25 + 0.125 + 0.0625 = 0.9375; dividing by it brings the
        // sum back to the range 0 to 1. A change of Octaves needs a new divisor.
        return sum / 0.9375f;
    }

private:
    static constexpr int Octaves = 4;
    struct Octave {
        Octave(int period, int seed) : cells(static_cast<float>(period)), noise(period, seed) {}
        float cells;
        TilingNoise noise;
    };
    std::vector<Octave> octaves_;
};

Color Mix(Color a, Color b, float t) {
    return Color::Lerp(a, b, std::clamp(t, 0.0f, 1.0f));
}
Color Scale(Color c, float s) {
    return {c.r * s, c.g * s, c.b * s, c.a};
}

template <class Paint>
std::shared_ptr<Texture> Draw(const char* name, Paint paint,
                              Texture::Filter filter = Texture::Filter::Mipmapped) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(Size * Size) * 4u);
    std::size_t o = 0;
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            // Samples at pixel centres: u runs from 0.5 / 128 to 127.5 / 128 and never reaches 1.
            // Rows are written from v = 0 upwards, four bytes per pixel.
            const float u = (static_cast<float>(x) + 0.5f) / Size;
            const float v = (static_cast<float>(y) + 0.5f) / Size;
            const Color c = paint(u, v);
            rgba[o++] = Texture::ToByte(c.r);
            rgba[o++] = Texture::ToByte(c.g);
            rgba[o++] = Texture::ToByte(c.b);
            rgba[o++] = Texture::ToByte(c.a);
        }
    }
    auto t = std::make_shared<Texture>();
    t->name = name;
    t->filter = filter;
    t->SetPixels(Size, Size, std::move(rgba));
    return t;
}

// Grids are shifted by half a cell, so that the picture's corner (what a mesh without texture
// coordinates shows) lies in the middle of a cell, never on a joint.
// Distance (in picture units) to the nearest line of a grid with n cells per side.
float GridDistance(float u, float n) {
    // With n = 4 the lines lie at 0.125, 0.375, 0.625 and 0.875; u = 0 gives f = 0.5 and so 0.125,
    // the farthest a point can be. Dividing by n lets the callers give a joint's width in picture
    // units, whatever n is.
    const float f = u * n + 0.5f - std::floor(u * n + 0.5f);
    return std::min(f, 1.0f - f) / n;
}
// The cell of that grid holding u, 0 to n - 1 (the last half cell wraps to cell 0).
int Cell(float u, int n) {
    // With n = 4, u = 0.9 gives floor(4.1) = 4, which wraps to cell 0, the same cell as u = 0.
    return static_cast<int>(std::floor(u * static_cast<float>(n) + 0.5f)) % n;
}

} // namespace

std::shared_ptr<Texture> Wood(Color light, Color dark, int planks) {
    // Each plank has noise with its own seed, so the grain breaks off at a seam as between
    // separate boards.
    std::vector<Fractal> grains;
    for (int plank = 0; plank < planks; ++plank) {
        grains.emplace_back(4, 11 + plank);
    }
    return Draw("wood", [=](float u, float v) {
        const int plankIndex = Cell(v, planks);
        const float plank = static_cast<float>(plankIndex);
        const float grain = grains[static_cast<std::size_t>(plankIndex)](u * 0.25f, v);
        // Three light and dark cycles per plank, as 6 half turns of pi; the grain shifts them by
        // up to 2.5 cycles, which bends the lines.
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
    const Fractal blotches(3, 21);
    return Draw("concrete", [=](float u, float v) {
        const float blotch = blotches(u, v);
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
    const Fractal roughness(8, 32);
    return Draw("brick", [=](float u, float v) {
        const float r = v * static_cast<float>(rows) + 0.5f;
        const int row = static_cast<int>(std::floor(r)) % rows;
        // Bricks are twice as wide as high: 8 rows give 4 columns. An even rows keeps this a whole
        // number, and the modulo for the tint needs it to be at least 1.
        const float columns = static_cast<float>(rows) / 2.0f;
        // Every second course is shifted by half a brick. With 4 columns, the brick cut by the
        // right edge gets column 4, and the modulo below makes it column 0, so both halves share a
        // tint.
        const float c = u * columns + (row % 2 == 0 ? 0.5f : 0.0f);
        const int column = static_cast<int>(std::floor(c));
        const float fr = r - std::floor(r);
        const float fc = c - std::floor(c);
        // Distances in course heights. With 8 rows the sideways factor is 2 / 4 * 8 = 4, while a
        // brick is 2 courses wide, so upright joints come out half as thick as level ones.
        const float joint = std::min(
            {fr, 1.0f - fr, (fc < 0.5f ? fc : 1.0f - fc) * 2.0f / columns * static_cast<float>(rows)});
        if (joint < 0.09f) {
            return Scale(mortar,
                         0.95f + 0.1f * Hash(static_cast<int>(u * Size), static_cast<int>(v * Size), 3));
        }
        const float tint = Hash(column % static_cast<int>(columns), row, 31);
        return Scale(Mix(brick, Scale(brick, 0.8f), tint), 0.94f + 0.12f * roughness(u, v));
    });
}

std::shared_ptr<Texture> Tile(Color a, Color b, Color grout, int tiles, bool checker) {
    const Fractal shade(4, 42);
    return Draw("tile", [=](float u, float v) {
        const int tx = Cell(u, tiles);
        const int ty = Cell(v, tiles);
        const float n = static_cast<float>(tiles);
        if (std::min(GridDistance(u, n), GridDistance(v, n)) < 0.008f) {
            return grout;
        }
        // The checker goes on across the picture's edge for an even tiles only; with 5, cells 4
        // and 0 of the first row are both even and take the same colour.
        const Color base = checker && (tx + ty) % 2 == 1 ? b : a;
        return Scale(base, 0.95f + 0.08f * Hash(tx, ty, 41) + 0.04f * shade(u, v));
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
        // The half-cell shift cancels GridDistance's own and puts a bar at u = 0; the factor n
        // turns the distance into cells, so a bar takes the same share of a cell for any count.
        const float d = std::min(GridDistance(u + 0.5f / n, n), GridDistance(v + 0.5f / n, n)) * n;
        if (d < 0.16f) {
            return Scale(bars, 1.0f - 0.25f * (d / 0.16f));
        }
        return holes;
    });
}

std::shared_ptr<Texture> Dots(Color ground, Color dot, int across) {
    const Fractal shade(4, 51);
    return Draw("dots", [=](float u, float v) {
        const float n = static_cast<float>(across);
        const float cx = u * n - std::floor(u * n) - 0.5f;
        const float cy = v * n - std::floor(v * n) - 0.5f;
        const float r = std::sqrt(cx * cx + cy * cy);
        if (r < 0.28f) {
            return Scale(dot, 1.05f - r);
        }
        return Scale(ground, 0.97f + 0.06f * shade(u, v));
    });
}

std::shared_ptr<Texture> Patchwork(std::array<Color, 4> colours, int tiles) {
    const Fractal shade(4, 62);
    return Draw("patchwork", [=](float u, float v) {
        const float n = static_cast<float>(tiles);
        const int tx = Cell(u, tiles);
        const int ty = Cell(v, tiles);
        if (std::min(GridDistance(u, n), GridDistance(v, n)) < 0.007f) {
            return Color::Hex(0xf2efe8);
        }
        // The corner tile keeps the first colour.
        const int pick = (tx == 0 && ty == 0) ? 0 : static_cast<int>(Hash(tx, ty, 61) * 4.0f) % 4;
        return Scale(colours[static_cast<std::size_t>(pick)], 0.96f + 0.06f * shade(u, v));
    });
}

std::shared_ptr<Texture> Grain(Color base, float amount) {
    const Fractal ripples(2, 72);
    return Draw("grain", [=](float u, float v) {
        const float g = Hash(static_cast<int>(u * Size), static_cast<int>(v * Size), 71);
        const float ripple = ripples(u, v);
        return Scale(base, 1.0f + (g - 0.5f) * 0.16f * amount + (ripple - 0.5f) * 0.14f * amount);
    });
}

std::shared_ptr<Texture> Wash(Color base, float amount) {
    const Fractal blotches(2, 81);
    return Draw("wash", [=](float u, float v) {
        return Scale(base, 1.0f + (blotches(u, v) - 0.5f) * 0.1f * amount);
    });
}

std::shared_ptr<Texture> Atlas(const std::array<Color, 16>& colours) {
    // The painter may hold colours by reference, since Draw has finished calling it when it
    // returns.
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
        // Eight is even, so the colours still alternate where u = 1 meets u = 0.
        const int segment = static_cast<int>(u * 8.0f);
        const bool cap = v < 0.12f || v > 0.88f;
        return cap ? Color::White() : (segment % 2 == 0 ? a : b);
    });
}

std::shared_ptr<Texture> Hazard(Color a, Color b) {
    return Draw("hazard", [=](float u, float v) {
        // Four stripe pairs along each axis. The whole number makes the stripes meet at the edges:
        // u + v grown by 1 adds 4, which fmod drops.
        const float s = std::fmod((u + v) * 4.0f, 1.0f);
        return s < 0.5f ? a : b;
    });
}

} // namespace tw::textures
