#pragma once

#include "engine/core/Mat4.h"
#include "engine/core/Vec2.h"
#include "engine/core/Vec3.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace tw {

// A tangent with its handedness in w.
struct Vec4 {
    float x = 0.0f, y = 0.0f, z = 0.0f, w = 0.0f;
};

// An axis-aligned box as centre and half extents.
struct Bounds {
    Vec3 center;
    Vec3 extents;
    Vec3 Min() const { return center - extents; }
    Vec3 Max() const { return center + extents; }
    Vec3 Size() const { return extents * 2.0f; }
};

// A triangle mesh held on the CPU, with 32-bit indices and optional UV and UV2 channels.
//
// A triangle (a, b, c) faces along Cross(b - a, c - a). Vertices may be rewritten every frame;
// `version` counts changes so that a renderer or collider knows when to upload again.
class Mesh {
public:
    std::string name;

    const std::vector<Vec3>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& triangles() const { return triangles_; }
    const std::vector<Vec2>& uv() const { return uv_; }
    const std::vector<Vec2>& uv2() const { return uv2_; }
    const std::vector<Vec3>& normals() const { return normals_; }
    const std::vector<Vec4>& tangents() const { return tangents_; }
    const Bounds& bounds() const { return bounds_; }
    std::size_t vertexCount() const { return vertices_.size(); }
    std::uint64_t version() const { return version_; }

    // Setting vertices keeps the other channels only when their length still matches.
    void SetVertices(std::vector<Vec3> vertices);
    // Indices must lie below the vertex count; a bad index throws std::out_of_range.
    void SetTriangles(std::vector<std::uint32_t> triangles);
    void SetUV(std::vector<Vec2> uv);
    void SetUV2(std::vector<Vec2> uv2);
    void SetNormals(std::vector<Vec3> normals);
    void Clear();

    // Normals average the face normals of the triangles that share an index (never a position).
    // Vertices of no triangle or of zero-area triangles only get (0, 1, 0), so normals stay finite.
    void RecalculateNormals();
    // Tangents follow the UV's u direction; without UVs they are perpendicular to the normal.
    void RecalculateTangents();
    void RecalculateBounds();

    // One part of a combined mesh: a mesh and the transform that takes it into the result's space.
    struct CombinePart {
        const Mesh* mesh = nullptr;
        Mat4 transform;
    };
    // Whether a combination carries the parts' normals over, or leaves them out because its caller
    // recalculates them from the combined triangles (which overwrites every one of them).
    enum class PartNormals { Carried, Recalculated };
    // Appends the parts in order, welding nothing; channels missing in a part are zero-filled.
    static Mesh Combine(std::span<const CombinePart> parts, PartNormals normals = PartNormals::Carried);

    // True when every vertex is a finite number.
    bool IsFinite() const;

private:
    void Touch() { ++version_; }

    std::vector<Vec3> vertices_;
    std::vector<std::uint32_t> triangles_;
    std::vector<Vec2> uv_;
    std::vector<Vec2> uv2_;
    std::vector<Vec3> normals_;
    std::vector<Vec4> tangents_;
    Bounds bounds_;
    std::uint64_t version_ = 0;
};

} // namespace tw
