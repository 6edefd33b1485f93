/*
 * Draws icons from signed distance formulas rather than from image files. IconPicture walks the
 * pixels of a square texture, asks Distance how far each pixel centre lies from the icon's
 * outline, and turns that into an alpha value. Distance builds the icons from a few primitives,
 * joined with Union and carved with Cut. Finished textures stay in a static map, so an icon is
 * computed once and later calls share the same texture.
 */
#include "engine/render/IconArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <vector>

namespace tw {

namespace {

constexpr int Size = 128;

// Signed distances in icon units: the picture spans -1..1 on both axes, y up; negative inside.
using Shape = std::function<float(float, float)>;

float Circle(float x, float y, float cx, float cy, float r) {
    return std::hypot(x - cx, y - cy) - r;
}
float Box(float x, float y, float cx, float cy, float hx, float hy, float round = 0.0f) {
    const float qx = std::fabs(x - cx) - hx + round;
    const float qy = std::fabs(y - cy) - hy + round;
    return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - round;
}
// h is the nearest point's place along the line, clamped to its ends, which gives round caps of
// radius r. The two ends must differ, or the division is by zero.
float Segment(float x, float y, float ax, float ay, float bx, float by, float r) {
    const float px = x - ax, py = y - ay, dx = bx - ax, dy = by - ay;
    const float h = std::clamp((px * dx + py * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
    return std::hypot(px - dx * h, py - dy * h) - r;
}
// A convex polygon with corners in counter-clockwise order.
float Polygon(float x, float y, std::initializer_list<std::array<float, 2>> pts) {
    std::vector<std::array<float, 2>> p(pts);
    // Within the polygon, the largest of the negative edge distances belongs to the nearest edge.
    // Outside, that value falls short near corners, so the distance to the nearest edge segment is
    // used instead. Corners in clockwise order would flip the sign of side, and two equal
    // neighbours would make len zero.
    float inside = -1e9f;
    float outside = 1e9f;
    bool in = true;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const auto a = p[i];
        const auto b = p[(i + 1) % p.size()];
        const float ex = b[0] - a[0], ey = b[1] - a[1];
        const float len = std::hypot(ex, ey);
        const float side = ((x - a[0]) * ey - (y - a[1]) * ex) / len; // > 0 right of the edge: outside
        inside = std::max(inside, side);
        if (side > 0.0f) {
            in = false;
        }
        outside = std::min(outside, Segment(x, y, a[0], a[1], b[0], b[1], 0.0f));
    }
    return in ? inside : outside;
}
float Union(float a, float b) {
    return std::min(a, b);
}
// Negating b swaps its inside and outside, so the maximum is negative only in a and out of b.
float Cut(float a, float b) {
    return std::max(a, -b);
}

float Star(float x, float y, float outer, float inner) {
    std::vector<std::array<float, 2>> p;
    float best = 1e9f;
    // Five kite-shaped wedges make the star.
    for (int i = 0; i < 5; ++i) {
        // The first tip points straight up, and the others follow at fifths of a turn. The inner
        // corners lie half a step to either side, so neighbouring wedges share an edge from the
        // centre outwards.
        const float a = 1.5707964f + static_cast<float>(i) * 1.2566371f;
        const float l = a - 0.6283185f, r = a + 0.6283185f;
        best = std::min(best, Polygon(x, y,
                                      {{0.0f, 0.0f},
                                       {inner * std::cos(l), inner * std::sin(l)},
                                       {outer * std::cos(a), outer * std::sin(a)},
                                       {inner * std::cos(r), inner * std::sin(r)}}));
    }
    return best;
}

float Speaker(float x, float y) {
    return Union(Box(x, y, -0.55f, 0.0f, 0.17f, 0.22f, 0.04f),
                 Polygon(x, y, {{-0.5f, 0.2f}, {-0.5f, -0.2f}, {-0.05f, -0.6f}, {-0.05f, 0.6f}}));
}

float Distance(Icon icon, float x, float y) {
    switch (icon) {
    case Icon::None:
        // A distance of 1 is far beyond the half pixel of soft edge, so the picture stays fully
        // clear.
        return 1.0f;
    case Icon::Heart: {
        const float lobes = Union(Circle(x, y, -0.32f, 0.28f, 0.38f), Circle(x, y, 0.32f, 0.28f, 0.38f));
        return Union(lobes, Polygon(x, y, {{-0.66f, 0.12f}, {0.0f, -0.75f}, {0.66f, 0.12f}, {0.0f, 0.5f}}));
    }
    case Icon::Star:
        // Growing the star by 0.03 rounds its tips and also hides the seams between wedges. On a
        // shared edge the distance is 0, which alone would give half coverage; -0.03 is almost two
        // pixels inside and gives full coverage.
        return Star(x, y, 0.9f, 0.38f) - 0.03f;
    case Icon::Play:
        return Polygon(x, y, {{-0.45f, 0.65f}, {-0.45f, -0.65f}, {0.7f, 0.0f}}) - 0.05f;
    case Icon::Pause:
        return Union(Box(x, y, -0.3f, 0.0f, 0.16f, 0.6f, 0.06f), Box(x, y, 0.3f, 0.0f, 0.16f, 0.6f, 0.06f));
    case Icon::Close:
        return Union(Segment(x, y, -0.55f, -0.55f, 0.55f, 0.55f, 0.13f),
                     Segment(x, y, -0.55f, 0.55f, 0.55f, -0.55f, 0.13f));
    case Icon::SoundOn: {
        // The speaker and two arcs of sound inside a cone to its right.
        float d = Speaker(x, y);
        // Taking the absolute distance to a circle and subtracting 0.07 leaves a band 0.14 wide,
        // here from 0.31 to 0.45 for the first arc. The second term is negative only where x +
        // 0.05 exceeds 1.1 times |y|, a cone with its point at the circles' centre.
        for (float r : {0.38f, 0.68f}) {
            const float ring = std::fabs(Circle(x, y, -0.05f, 0.0f, r)) - 0.07f;
            d = Union(d, std::max(ring, std::fabs(y) * 1.1f - (x + 0.05f)));
        }
        return d;
    }
    case Icon::SoundOff:
        return Union(Speaker(x, y), Union(Segment(x, y, 0.2f, -0.3f, 0.75f, 0.3f, 0.09f),
                                          Segment(x, y, 0.2f, 0.3f, 0.75f, -0.3f, 0.09f)));
    case Icon::Music:
        return Union(Union(Circle(x, y, -0.38f, -0.5f, 0.22f), Circle(x, y, 0.42f, -0.35f, 0.22f)),
                     Union(Union(Box(x, y, -0.2f, 0.1f, 0.06f, 0.6f), Box(x, y, 0.6f, 0.25f, 0.06f, 0.6f)),
                           Polygon(x, y, {{-0.26f, 0.75f}, {-0.26f, 0.55f}, {0.66f, 0.85f}, {0.66f, 1.0f}})));
    case Icon::ArrowUp:
        // Subtracting from a distance moves the outline outwards by that much and rounds the
        // corners, so the arrow reaches beyond the corners listed.
        return Polygon(x, y, {{0.0f, 0.7f}, {-0.7f, -0.35f}, {0.7f, -0.35f}}) - 0.06f;
    case Icon::ArrowDown:
        return Polygon(x, y, {{0.0f, -0.7f}, {0.7f, 0.35f}, {-0.7f, 0.35f}}) - 0.06f;
    case Icon::ArrowLeft:
        return Polygon(x, y, {{-0.7f, 0.0f}, {0.35f, -0.7f}, {0.35f, 0.7f}}) - 0.06f;
    case Icon::ArrowRight:
        return Polygon(x, y, {{0.7f, 0.0f}, {-0.35f, 0.7f}, {-0.35f, -0.7f}}) - 0.06f;
    case Icon::Home:
        // The door's box runs down to -0.8, below the wall's lower edge at -0.77, so the doorway
        // is open at the bottom.
        return Cut(Union(Polygon(x, y, {{0.0f, 0.8f}, {-0.8f, 0.05f}, {0.8f, 0.05f}}),
                         Box(x, y, 0.0f, -0.35f, 0.55f, 0.42f)),
                   Box(x, y, 0.0f, -0.5f, 0.16f, 0.3f));
    case Icon::Exit:
        // The frame is cut before the arrow is joined; in the other order, the cut would also take
        // the part of the arrow inside the frame.
        return Union(Cut(Box(x, y, -0.3f, 0.0f, 0.45f, 0.75f, 0.05f), Box(x, y, -0.3f, 0.0f, 0.3f, 0.6f)),
                     Union(Segment(x, y, -0.1f, 0.0f, 0.55f, 0.0f, 0.1f),
                           Polygon(x, y, {{0.85f, 0.0f}, {0.45f, 0.35f}, {0.45f, -0.35f}})));
    case Icon::Gem:
        return Polygon(x, y, {{-0.8f, 0.25f}, {-0.45f, 0.65f}, {0.45f, 0.65f}, {0.8f, 0.25f}, {0.0f, -0.8f}});
    case Icon::Bolt:
        return Union(Polygon(x, y, {{0.2f, 0.9f}, {-0.5f, -0.1f}, {0.05f, -0.1f}}),
                     Polygon(x, y, {{-0.2f, -0.9f}, {0.5f, 0.1f}, {-0.05f, 0.1f}}));
    case Icon::Ball:
        return Cut(Circle(x, y, 0.0f, 0.0f, 0.8f), Circle(x, y, -0.28f, 0.3f, 0.18f));
    case Icon::Ghost:
        // The head's circle and the body's box share the half width 0.62 and meet at the circle's
        // centre height, which makes the sides run on smoothly. The last two circles bite into the
        // lower edge at -0.75 and leave the hem wavy.
        return Cut(Union(Circle(x, y, 0.0f, 0.15f, 0.62f), Box(x, y, 0.0f, -0.3f, 0.62f, 0.45f)),
                   Union(Union(Circle(x, y, -0.24f, 0.2f, 0.13f), Circle(x, y, 0.24f, 0.2f, 0.13f)),
                         Union(Circle(x, y, -0.31f, -0.8f, 0.16f), Circle(x, y, 0.31f, -0.8f, 0.16f))));
    case Icon::Lock:
        // The ring is kept only above y = 0.15, which is the top of the body (-0.3 + 0.45), so the
        // shackle does not show below it.
        return Union(Box(x, y, 0.0f, -0.3f, 0.6f, 0.45f, 0.1f),
                     std::max(std::fabs(Circle(x, y, 0.0f, 0.2f, 0.38f)) - 0.1f, -(y - 0.15f)));
    case Icon::Check:
        return Union(Segment(x, y, -0.6f, 0.0f, -0.15f, -0.5f, 0.13f),
                     Segment(x, y, -0.15f, -0.5f, 0.65f, 0.55f, 0.13f));
    case Icon::Gamepad:
        return Cut(Union(Box(x, y, 0.0f, 0.0f, 0.8f, 0.4f, 0.35f), Circle(x, y, 0.0f, 0.0f, 0.0f)),
                   Union(Union(Box(x, y, -0.45f, 0.0f, 0.2f, 0.06f), Box(x, y, -0.45f, 0.0f, 0.06f, 0.2f)),
                         Union(Circle(x, y, 0.35f, 0.08f, 0.08f), Circle(x, y, 0.55f, -0.08f, 0.08f))));
    }
    return 1.0f;
}

} // namespace

// The map holds a shared pointer to each finished icon, so the texture lives on when callers let
// go of it. There is no lock around the map, so calls must not overlap between threads.
std::shared_ptr<Texture> IconPicture(Icon icon) {
    static std::map<Icon, std::shared_ptr<Texture>> made;
    if (auto it = made.find(icon); it != made.end()) {
        return it->second;
    }
    // Clear pixels are white too, so filtering between the shape and its ground brings in no dark
    // fringe.
    auto texture = std::make_shared<Texture>(Size, Size, Color::White().WithAlpha(0.0f));
    texture->name = "icon";
    texture->wrap = Texture::Wrap::Clamp;
    const float pixel = 2.0f / static_cast<float>(Size);
    for (int py = 0; py < Size; ++py) {
        for (int px = 0; px < Size; ++px) {
            // Samples are taken at pixel centres, from -0.992 at index 0 to 0.992 at index 127.
            // Row 0 is the bottom of the icon, as y points up.
            const float x = (static_cast<float>(px) + 0.5f) * pixel - 1.0f;
            const float y = (static_cast<float>(py) + 0.5f) * pixel - 1.0f;
            const float d = Distance(icon, x, y);
            // Coverage falls from 1 to 0 across one pixel around the outline: half a pixel inside
            // gives 1, on the outline 0.5, and half a pixel outside 0.
            const float coverage = std::clamp(0.5f - d / pixel, 0.0f, 1.0f);
            texture->SetPixel(px, py, Color::White().WithAlpha(coverage));
        }
    }
    texture->Apply();
    made[icon] = texture;
    return texture;
}

} // namespace tw
