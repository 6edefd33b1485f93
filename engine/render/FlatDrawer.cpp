/*
 * Turns lines and world text into coloured, textured triangles and draws both with one program,
 * vertex array and buffer. Draw gathers the ribbons of all lines into vertices_ and sends them in
 * a single call, then draws each text as its own quad, since each has its own picture. AddLine
 * only fills the list, while DrawText issues GL calls and relies on the bindings and blend state
 * that Draw has set up. The pose function supplies each object's matrix to the world, so vertices
 * reach the shader in world space.
 */
#include "engine/render/FlatDrawer.h"

#include "engine/core/SceneObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Shaders.h"
#include "engine/render/SkyPalette.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TextRaster.h"

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>
#include <string>

namespace tw::render {

namespace {
// World text is drawn from pictures of this line height in pixels.
constexpr int TextPicturePixels = 64;
} // namespace

FlatDrawer::FlatDrawer(GpuTextures& textures)
    : textures_(textures), program_("flat", std::string(shaders::HazeVertexHead) + shaders::FlatVertex,
                                    std::string(shaders::SkyFragmentHead) + shaders::FlatFragment) {
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &buffer_);
    glBindVertexArray(vertexArray_);
    // The vertex array records the buffer bound here at each attribute pointer call, so this
    // binding must come before them.
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, color)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, uv)));
    glBindVertexArray(0);
}

FlatDrawer::~FlatDrawer() {
    glDeleteVertexArrays(1, &vertexArray_);
    glDeleteBuffers(1, &buffer_);
}

int FlatDrawer::Draw(std::span<const LineRenderer* const> lines, std::span<const TextMesh* const> texts,
                     const FrameView& view, const Pose& pose) {
    if (lines.empty() && texts.empty()) {
        return 0;
    }
    // Clearing keeps the capacity, so later frames seldom need to allocate.
    vertices_.clear();
    for (const LineRenderer* line : lines) {
        AddLine(*line, view.eye, pose);
    }
    program_.Use();
    glUniformMatrix4fv(program_["uViewProjection"], 1, GL_FALSE, glm::value_ptr(view.viewProjection));
    gl::SetVec3(program_["uCameraPosition"], view.eye);
    SkyPalette::SetGradient(program_);
    SkyPalette::SetHaze(program_, view.hazeHalfDistance, view.farPlane);
    glUniform1i(program_["uTexture"], 1);
    // DrawText also binds its picture to whichever unit is active, so unit 1 must stay selected
    // until the last text is drawn.
    glActiveTexture(GL_TEXTURE1);
    glBindVertexArray(vertexArray_);
    // The array buffer binding is not part of the vertex array's state, and glBufferData writes to
    // whatever is bound here.
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    // Ribbons and text are single sheets with no back, so culling could hide them from one side.
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Colour blends by source alpha, but alpha itself adds up as coverage: 0.5 over 0.5 gives 0.5
    // + 0.5 * 0.5 = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    int calls = 0;
    if (!vertices_.empty()) {
        // Lines have no picture, so all their vertices point at the middle of the white texture.
        glBindTexture(GL_TEXTURE_2D, textures_.white());
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
                     vertices_.data(), GL_STREAM_DRAW);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
        ++calls;
    }
    // Text is see-through around its glyphs: it writes no depth.
    glDepthMask(GL_FALSE);
    for (const TextMesh* text : texts) {
        calls += DrawText(*text, pose);
    }
    // The depth mask is global and also governs depth clears, so it must be on again for whatever
    // follows.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    return calls;
}

void FlatDrawer::AddLine(const LineRenderer& line, Vec3 eye, const Pose& pose) {
    const auto& points = line.positions();
    if (points.size() < 2) {
        return;
    }
    std::vector<Vec3> p(points.size());
    const Mat4 toWorld = pose(line.object());
    for (std::size_t i = 0; i < points.size(); ++i) {
        p[i] = line.useWorldSpace() ? points[i] : toWorld.MultiplyPoint(points[i]);
    }
    // Width and colour follow the distance along the line.
    float total = 0.0f;
    // Distance from the first point to each point: points at 0, 1 and 4 on an axis give 0, 1 and
    // 4, so t becomes 0, 0.25 and 1.
    std::vector<float> along(p.size(), 0.0f);
    for (std::size_t i = 1; i < p.size(); ++i) {
        total += Vec3::Distance(p[i], p[i - 1]);
        along[i] = total;
    }
    const Color tint = line.material() ? line.material()->color() : Color::White();
    std::vector<Vertex> ribbon;
    for (std::size_t i = 0; i < p.size(); ++i) {
        // The direction runs from the previous point to the next, with the point itself standing
        // in at either end, so a bend shares one averaged edge. Crossing it with the direction to
        // the eye gives the sideways axis that keeps the ribbon facing the viewer.
        const Vec3 tangent = Vec3::Normalize(p[std::min(i + 1, p.size() - 1)] - p[i == 0 ? 0 : i - 1]);
        const Vec3 side = Vec3::Normalize(Vec3::Cross(tangent, eye - p[i]));
        // When all points coincide the total is zero, so the index sets t instead of a division by
        // zero.
        const float t =
            total > 0.0f ? along[i] / total : static_cast<float>(i) / static_cast<float>(p.size() - 1);
        const Vec3 half = side * (line.WidthAt(t) * 0.5f);
        const Color c = line.ColorAt(t);
        const Color k{c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
        for (const Vec3 q : {p[i] - half, p[i] + half}) {
            ribbon.push_back({{q.x, q.y, q.z}, {k.r, k.g, k.b, k.a}, {0.5f, 0.5f}});
        }
    }
    // Point i owns ribbon entries 2i and 2i + 1, so each span makes two triangles from four
    // entries; 3 points give 12 vertices. Separate triangles, unlike a strip, let many lines share
    // one draw without being joined.
    for (std::size_t i = 0; i + 1 < p.size(); ++i) {
        const std::size_t a = i * 2;
        for (std::size_t k : {a, a + 1, a + 2, a + 1, a + 3, a + 2}) {
            vertices_.push_back(ribbon[k]);
        }
    }
}

int FlatDrawer::DrawText(const TextMesh& text, const Pose& pose) {
    if (text.text().empty()) {
        return 0;
    }
    auto picture =
        TextRaster::Instance().Render(text.text(), TextPicturePixels, true, TextRaster::Align::Center);
    if (!picture) {
        return 0;
    }
    // Line breaks set the height: "a\nb" is two lines high. The width then follows from the
    // picture's proportions.
    const auto lines = 1 + std::count(text.text().begin(), text.text().end(), '\n');
    const float h = text.LineHeight() * static_cast<float>(lines);
    const float w = h * static_cast<float>(picture->width()) / static_cast<float>(picture->height());
    // The anchor's column and row put the text's left, centre or right and top, middle or bottom
    // at the object's position.
    const int a = static_cast<int>(text.anchor());
    const float x0 = -w * 0.5f * static_cast<float>(a % 3);
    const float y0 = -h + h * 0.5f * static_cast<float>(a / 3);
    const Mat4 toWorld = pose(text.object());
    const Color c = text.color();
    auto corner = [&](float x, float y, float u, float v) {
        const Vec3 q = toWorld.MultiplyPoint({x0 + x, y0 + y, 0.0f});
        return Vertex{{q.x, q.y, q.z}, {c.r, c.g, c.b, c.a}, {u, v}};
    };
    const Vertex quad[6] = {corner(0, 0, 0, 0), corner(0, h, 0, 1), corner(w, h, 1, 1),
                            corner(0, 0, 0, 0), corner(w, h, 1, 1), corner(w, 0, 1, 0)};
    glBindTexture(GL_TEXTURE_2D, textures_.Get(picture));
    glBufferData(GL_ARRAY_BUFFER, sizeof(quad), quad, GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, 6);
    return 1;
}

} // namespace tw::render
