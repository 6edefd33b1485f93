/*
 * Holds a mesh's vertex channels and triangle indices, and derives normals, tangents and bounds
 * from them. Callers set the vertices first, since the index and channel setters check against the
 * vertex count, and then recalculate; tangents build on the normals and UVs. The setters and the
 * normal and tangent passes raise the version, while a bounds pass alone does not. Combine joins
 * several meshes into a new one.
 */
#include "engine/core/Mesh.h"

#include <cmath>
#include <stdexcept>

namespace tw {

void Mesh::SetVertices(std::vector<Vec3> vertices) {
    const bool sameCount = vertices.size() == vertices_.size();
    vertices_ = std::move(vertices);
    // Channels of another length would no longer pair with the vertices. Bounds stay as they were
    // until SetTriangles or RecalculateBounds runs.
    if (!sameCount) {
        uv_.clear();
        uv2_.clear();
        normals_.clear();
        tangents_.clear();
    }
    Touch();
}

void Mesh::SetTriangles(std::vector<std::uint32_t> triangles) {
    if (triangles.size() % 3 != 0) {
        throw std::out_of_range("Mesh::SetTriangles: index count is not a multiple of 3");
    }
    // Checking every index before the move leaves the mesh unchanged on a throw. With 4 vertices,
    // 0 to 3 are accepted.
    for (const std::uint32_t index : triangles) {
        if (index >= vertices_.size()) {
            throw std::out_of_range("Mesh::SetTriangles: index beyond the vertices");
        }
    }
    triangles_ = std::move(triangles);
    RecalculateBounds();
    Touch();
}

void Mesh::SetUV(std::vector<Vec2> uv) {
    // An empty list is accepted and removes the channel.
    if (!uv.empty() && uv.size() != vertices_.size()) {
        throw std::out_of_range("Mesh::SetUV: count differs from the vertices");
    }
    uv_ = std::move(uv);
    Touch();
}

void Mesh::SetUV2(std::vector<Vec2> uv2) {
    if (!uv2.empty() && uv2.size() != vertices_.size()) {
        throw std::out_of_range("Mesh::SetUV2: count differs from the vertices");
    }
    uv2_ = std::move(uv2);
    Touch();
}

void Mesh::SetNormals(std::vector<Vec3> normals) {
    if (!normals.empty() && normals.size() != vertices_.size()) {
        throw std::out_of_range("Mesh::SetNormals: count differs from the vertices");
    }
    normals_ = std::move(normals);
    Touch();
}

void Mesh::Clear() {
    vertices_.clear();
    triangles_.clear();
    uv_.clear();
    uv2_.clear();
    normals_.clear();
    tangents_.clear();
    bounds_ = {};
    // The version rises rather than restarting, so a holder of the old number sees the change.
    Touch();
}

void Mesh::RecalculateNormals() {
    std::vector<Vec3> sums(vertices_.size(), Vec3::Zero());
    for (std::size_t t = 0; t + 2 < triangles_.size(); t += 3) {
        const std::uint32_t a = triangles_[t], b = triangles_[t + 1], c = triangles_[t + 2];
        // The unnormalised cross product weights each face by its area.
        const Vec3 faceNormal = Vec3::Cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
        // One overflowing or NaN face would spoil the normals of all three corners, so it adds
        // nothing.
        if (!faceNormal.IsFinite()) {
            continue;
        }
        sums[a] += faceNormal;
        sums[b] += faceNormal;
        sums[c] += faceNormal;
    }
    normals_.resize(vertices_.size());
    for (std::size_t i = 0; i < sums.size(); ++i) {
        const Vec3 n = Vec3::Normalize(sums[i]);
        // Opposite faces on the same indices can cancel to zero, which has no direction; Up stands
        // in.
        normals_[i] = Vec3::Identical(n, Vec3::Zero()) ? Vec3::Up() : n;
    }
    Touch();
}

void Mesh::RecalculateTangents() {
    // Normals already present in the right number are used as they are, including those given to
    // SetNormals.
    if (normals_.size() != vertices_.size()) {
        RecalculateNormals();
    }
    std::vector<Vec3> sums(vertices_.size(), Vec3::Zero());
    if (uv_.size() == vertices_.size()) {
        for (std::size_t t = 0; t + 2 < triangles_.size(); t += 3) {
            const std::uint32_t a = triangles_[t], b = triangles_[t + 1], c = triangles_[t + 2];
            const Vec3 e1 = vertices_[b] - vertices_[a];
            const Vec3 e2 = vertices_[c] - vertices_[a];
            const Vec2 d1 = uv_[b] - uv_[a];
            const Vec2 d2 = uv_[c] - uv_[a];
            // Solves the two UV edges for the position change per unit of u. With d1 = (2, 0) and
            // d2 = (0, 1), det is 2 and the tangent is e1 / 2. A face whose UVs collapse to a line
            // has det near 0 and is skipped.
            const float det = d1.x * d2.y - d2.x * d1.y;
            if (!(std::fabs(det) > 1e-12f)) {
                continue;
            }
            const Vec3 tangent = (e1 * d2.y - e2 * d1.y) / det;
            if (!tangent.IsFinite()) {
                continue;
            }
            sums[a] += tangent;
            sums[b] += tangent;
            sums[c] += tangent;
        }
    }
    tangents_.resize(vertices_.size());
    for (std::size_t i = 0; i < sums.size(); ++i) {
        const Vec3 n = normals_[i];
        Vec3 t = Vec3::Normalize(sums[i] - n * Vec3::Dot(n, sums[i]));
        // Up is nearly parallel to a normal whose y is 0.9 or more either way, and their cross
        // product would shrink towards zero, so Right is crossed instead.
        if (Vec3::Identical(t, Vec3::Zero())) {
            // Any direction perpendicular to the normal.
            t = Vec3::Normalize(Vec3::Cross(std::fabs(n.y) < 0.9f ? Vec3::Up() : Vec3::Right(), n));
        }
        // A zero normal, which Combine writes for parts without normals, has no perpendicular, so
        // a fixed direction is used.
        if (Vec3::Identical(t, Vec3::Zero())) {
            t = Vec3::Right();
        }
        tangents_[i] = {t.x, t.y, t.z, 1.0f};
    }
    Touch();
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = {};
        return;
    }
    Vec3 lo = vertices_[0];
    Vec3 hi = vertices_[0];
    for (const Vec3& v : vertices_) {
        lo = Vec3::Min(lo, v);
        hi = Vec3::Max(hi, v);
    }
    bounds_ = {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
}

Mesh Mesh::Combine(std::span<const CombinePart> parts, PartNormals normals) {
    Mesh result;
    bool anyUV = false, anyUV2 = false, anyNormals = false;
    std::size_t vertexCount = 0, indexCount = 0;
    // The first pass finds which channels any part has, so each result channel ends up either
    // empty or with one entry per vertex. Every part's mesh pointer must be non-null. Tangents are
    // not carried over.
    for (const CombinePart& part : parts) {
        anyUV = anyUV || !part.mesh->uv_.empty();
        anyUV2 = anyUV2 || !part.mesh->uv2_.empty();
        anyNormals = anyNormals || (normals == PartNormals::Carried && !part.mesh->normals_.empty());
        vertexCount += part.mesh->vertices_.size();
        indexCount += part.mesh->triangles_.size();
    }
    result.vertices_.reserve(vertexCount);
    result.triangles_.reserve(indexCount);
    result.uv_.reserve(anyUV ? vertexCount : 0);
    result.uv2_.reserve(anyUV2 ? vertexCount : 0);
    result.normals_.reserve(anyNormals ? vertexCount : 0);
    for (const CombinePart& part : parts) {
        const Mesh& mesh = *part.mesh;
        const auto base = static_cast<std::uint32_t>(result.vertices_.size());
        for (const Vec3& v : mesh.vertices_) {
            result.vertices_.push_back(part.transform.MultiplyPoint(v));
        }
        for (std::size_t i = 0; i < mesh.vertices_.size(); ++i) {
            if (anyUV) {
                result.uv_.push_back(i < mesh.uv_.size() ? mesh.uv_[i] : Vec2{});
            }
            if (anyUV2) {
                result.uv2_.push_back(i < mesh.uv2_.size() ? mesh.uv2_[i] : Vec2{});
            }
            if (anyNormals) {
                result.normals_.push_back(
                    i < mesh.normals_.size()
                        ? Vec3::Normalize(part.transform.MultiplyVector(mesh.normals_[i]))
                        : Vec3::Zero());
            }
        }
        for (const std::uint32_t index : mesh.triangles_) {
            // With 24 vertices already in the result, a part's index 5 becomes 29.
            result.triangles_.push_back(base + index);
        }
    }
    result.RecalculateBounds();
    result.Touch();
    return result;
}

bool Mesh::IsFinite() const {
    for (const Vec3& v : vertices_) {
        if (!v.IsFinite()) {
            return false;
        }
    }
    return true;
}

} // namespace tw
