/*
 * Generates the built-in shapes as meshes and hands out copies of them. Each shape function fills
 * a MeshBuilder with vertices and wound triangles, then Finish moves them into a Mesh and derives
 * its normals, tangents and bounds. Normals are averaged per index, so faces that meet at a sharp
 * edge use separate vertices. MakePrimitiveMesh builds a shape at its first request and keeps it
 * for later ones.
 */
#include "engine/core/Primitives.h"

#include <array>
#include <cmath>
#include <numbers>
#include <optional>

namespace tw {

namespace {

constexpr float Pi = std::numbers::pi_v<float>;

// Builds a mesh from quads and lathed rings.
class MeshBuilder {
public:
    std::uint32_t Vertex(Vec3 position, Vec2 uv) {
        vertices_.push_back(position);
        uv_.push_back(uv);
        return static_cast<std::uint32_t>(vertices_.size() - 1);
    }
    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        triangles_.insert(triangles_.end(), {a, b, c});
    }
    // A quad (a, b, c, d) listed clockwise as seen from the side it faces (left-handed).
    void Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }
    // A surface of revolution about +y through the profile (radius, height) points, bottom to top.
    void Lathe(const std::vector<Vec2>& profile, int segments, float vStart, float vEnd) {
        // Indices start after the vertices already added, so one builder can hold several
        // surfaces, as in Cylinder.
        const auto base = static_cast<std::uint32_t>(vertices_.size());
        const auto rings = static_cast<std::uint32_t>(profile.size());
        for (std::uint32_t r = 0; r < rings; ++r) {
            // The division by rings - 1 means a profile needs at least two points. v advances
            // evenly per ring, whatever the distance between rings.
            const float v = vStart + (vEnd - vStart) * static_cast<float>(r) / static_cast<float>(rings - 1);
            // The extra vertex at s == segments repeats the first position with u = 1 instead of
            // 0, so the texture does not run backwards across the seam: 24 segments give 25
            // vertices per ring.
            for (int s = 0; s <= segments; ++s) {
                const float u = static_cast<float>(s) / static_cast<float>(segments);
                const float angle = u * 2.0f * Pi;
                Vertex({profile[r].x * std::cos(angle), profile[r].y, profile[r].x * std::sin(angle)},
                       {u, v});
            }
        }
        const auto stride = static_cast<std::uint32_t>(segments + 1);
        for (std::uint32_t r = 0; r + 1 < rings; ++r) {
            for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) {
                const std::uint32_t a = base + r * stride + s;
                const std::uint32_t b = a + stride;
                // Angle grows from +x towards +z, so (a, b, b+1) faces outwards.
                Quad(a, b, b + 1, a + 1);
            }
        }
    }
    void Disc(float radius, float y, int segments, bool facesUp) {
        const std::uint32_t centre = Vertex({0, y, 0}, {0.5f, 0.5f});
        const auto first = static_cast<std::uint32_t>(vertices_.size());
        for (int s = 0; s <= segments; ++s) {
            const float angle = static_cast<float>(s) / static_cast<float>(segments) * 2.0f * Pi;
            Vertex({radius * std::cos(angle), y, radius * std::sin(angle)},
                   {0.5f + 0.5f * std::cos(angle), 0.5f + 0.5f * std::sin(angle)});
        }
        for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) {
            // Seen from the centre, Cross(+z, +x) is +y, so a disc facing up lists the later rim
            // point first and one facing down reverses that.
            if (facesUp) {
                Triangle(centre, first + s + 1, first + s);
            } else {
                Triangle(centre, first + s, first + s + 1);
            }
        }
    }
    Mesh Finish(const char* name) {
        Mesh mesh;
        mesh.name = name;
        // Vertices go in first because the UV and index setters check against their count, and
        // normals precede the tangents built on them. The moves empty the builder, so it yields
        // one mesh. Five of these calls raise the version, leaving it at 5.
        mesh.SetVertices(std::move(vertices_));
        mesh.SetUV(std::move(uv_));
        mesh.SetTriangles(std::move(triangles_));
        mesh.RecalculateNormals();
        mesh.RecalculateTangents();
        mesh.RecalculateBounds();
        return mesh;
    }

private:
    std::vector<Vec3> vertices_;
    std::vector<Vec2> uv_;
    std::vector<std::uint32_t> triangles_;
};

Mesh Cube() {
    MeshBuilder b;
    // Each face: its normal and two axes spanning it, so that Cross(u, v) = normal.
    const struct {
        Vec3 normal, u, v;
    } faces[] = {
        {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
        {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {0, 1, 0}, {1, 0, 0}},
    };
    for (const auto& f : faces) {
        const Vec3 c = f.normal * 0.5f;
        // For the +x face, u is +y and v is +z, so a is (0.5, -0.5, -0.5) and p is (0.5, 0.5,
        // -0.5). Four vertices per face, 24 in all, keep the edges sharp.
        const std::uint32_t a = b.Vertex(c - f.u * 0.5f - f.v * 0.5f, {0, 0});
        const std::uint32_t p = b.Vertex(c + f.u * 0.5f - f.v * 0.5f, {1, 0});
        const std::uint32_t q = b.Vertex(c + f.u * 0.5f + f.v * 0.5f, {1, 1});
        const std::uint32_t d = b.Vertex(c - f.u * 0.5f + f.v * 0.5f, {0, 1});
        b.Quad(a, p, q, d);
    }
    return b.Finish("Cube");
}

Mesh Sphere() {
    MeshBuilder b;
    std::vector<Vec2> profile;
    constexpr int Rings = 16;
    for (int r = 0; r <= Rings; ++r) {
        // r = 0 gives (0, -0.5), r = 8 the equator at (0.5, 0) and r = 16 the top near (0, 0.5). A
        // pole ring shrinks to a point, so one triangle of each quad there has next to no area.
        const float polar = Pi * static_cast<float>(r) / Rings; // from the bottom pole
        profile.push_back({0.5f * std::sin(polar), -0.5f * std::cos(polar)});
    }
    b.Lathe(profile, 24, 0.0f, 1.0f);
    return b.Finish("Sphere");
}

Mesh Cylinder() {
    MeshBuilder b;
    b.Lathe({{0.5f, -1.0f}, {0.5f, 1.0f}}, 24, 0.0f, 1.0f);
    // The caps have their own rim vertices, so their normals do not blend with the wall's.
    b.Disc(0.5f, 1.0f, 24, true);
    b.Disc(0.5f, -1.0f, 24, false);
    return b.Finish("Cylinder");
}

Mesh Capsule() {
    MeshBuilder b;
    std::vector<Vec2> profile;
    constexpr int CapRings = 8;
    for (int r = 0; r <= CapRings; ++r) {
        const float polar = 0.5f * Pi * static_cast<float>(r) / CapRings;
        profile.push_back({0.5f * std::sin(polar), -0.5f - 0.5f * std::cos(polar)});
    }
    // The lower cap ends at (0.5, -0.5) and this one starts at (0.5, 0.5); the lathe joins those
    // two rings into the straight side. The whole capsule is 2 high.
    for (int r = 0; r <= CapRings; ++r) {
        const float polar = 0.5f * Pi + 0.5f * Pi * static_cast<float>(r) / CapRings;
        profile.push_back({0.5f * std::sin(polar), 0.5f - 0.5f * std::cos(polar)});
    }
    b.Lathe(profile, 24, 0.0f, 1.0f);
    return b.Finish("Capsule");
}

Mesh Plane() {
    MeshBuilder b;
    constexpr int Cells = 10;
    for (int z = 0; z <= Cells; ++z) {
        for (int x = 0; x <= Cells; ++x) {
            b.Vertex({static_cast<float>(x) - 5.0f, 0.0f, static_cast<float>(z) - 5.0f},
                     {static_cast<float>(x) / Cells, static_cast<float>(z) / Cells});
        }
    }
    for (std::uint32_t z = 0; z < Cells; ++z) {
        for (std::uint32_t x = 0; x < Cells; ++x) {
            const std::uint32_t a = z * (Cells + 1) + x;
            // Rows are 11 vertices long: z = 2, x = 3 gives 25, 36, 37, 26. Going along +z first
            // and then +x makes the cell face up.
            b.Quad(a, a + Cells + 1, a + Cells + 2, a + 1);
        }
    }
    return b.Finish("Plane");
}

Mesh QuadMesh() {
    MeshBuilder b;
    // The corners go up first and then right, and Cross(+y, +x) is -z, so the quad faces -z.
    const std::uint32_t a = b.Vertex({-0.5f, -0.5f, 0}, {0, 0});
    const std::uint32_t p = b.Vertex({-0.5f, 0.5f, 0}, {0, 1});
    const std::uint32_t q = b.Vertex({0.5f, 0.5f, 0}, {1, 1});
    const std::uint32_t d = b.Vertex({0.5f, -0.5f, 0}, {1, 0});
    b.Quad(a, p, q, d);
    return b.Finish("Quad");
}

} // namespace

namespace {

Mesh BuildPrimitiveMesh(PrimitiveType type) {
    switch (type) {
    case PrimitiveType::Cube:
        return Cube();
    case PrimitiveType::Sphere:
        return Sphere();
    case PrimitiveType::Cylinder:
        return Cylinder();
    case PrimitiveType::Capsule:
        return Capsule();
    case PrimitiveType::Plane:
        return Plane();
    case PrimitiveType::Quad:
        return QuadMesh();
    }
    return {};
}

} // namespace

Mesh MakePrimitiveMesh(PrimitiveType type) {
    // Each kind is built once and copied after: levels make many of them, and a copy holds the
    // same data, bit for bit, with the same version as a fresh build.
    static std::array<std::optional<Mesh>, PrimitiveTypeCount> built;
    // A type beyond the table makes at throw std::out_of_range before anything is built.
    std::optional<Mesh>& prototype = built.at(static_cast<std::size_t>(type));
    if (!prototype) {
        prototype = BuildPrimitiveMesh(type);
    }
    // Returned by value, so a caller may edit its mesh without changing the prototype.
    return *prototype;
}

} // namespace tw
