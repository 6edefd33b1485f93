#pragma once

// Measures of meshes for the mesh-building tests: areas, volumes and closedness.

#include "engine/core/Mesh.h"

#include <cmath>
#include <cstdint>
#include <map>
#include <span>
#include <utility>
#include <vector>

namespace tw::testing {

// Sum of the triangles' areas projected on the unit normal (positive where they face it).
inline float FacingArea(const Mesh& mesh, Vec3 normal) {
    const Vec3 n = Vec3::Normalize(normal);
    const auto& v = mesh.vertices();
    const auto& t = mesh.triangles();
    double sum = 0.0;
    for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
        sum += Vec3::Dot(Vec3::Cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]), n) * 0.5;
    }
    return static_cast<float>(sum);
}

// Signed volume enclosed by the triangles (positive when they face outward).
inline double Volume(std::span<const Vec3> v, std::span<const std::uint32_t> t) {
    double sum = 0.0;
    for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
        sum += Vec3::Dot(v[t[i]], Vec3::Cross(v[t[i + 1]], v[t[i + 2]])) / 6.0;
    }
    return sum;
}
inline double Volume(const Mesh& mesh) {
    return Volume(mesh.vertices(), mesh.triangles());
}

// True when, after welding vertices closer than tolerance, every edge is used once in each
// direction: a closed, consistently wound surface.
inline bool IsClosed(std::span<const Vec3> v, std::span<const std::uint32_t> t, float tolerance = 1e-5f) {
    std::vector<std::size_t> weld(v.size());
    for (std::size_t i = 0; i < v.size(); ++i) {
        weld[i] = i;
        for (std::size_t j = 0; j < i; ++j) {
            if (Vec3::Distance(v[i], v[j]) < tolerance) {
                weld[i] = weld[j];
                break;
            }
        }
    }
    std::map<std::pair<std::size_t, std::size_t>, int> edges;
    for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
        for (std::size_t k = 0; k < 3; ++k) {
            const std::size_t a = weld[t[i + k]];
            const std::size_t b = weld[t[i + (k + 1) % 3]];
            if (a == b) {
                continue;
            }
            edges[{a, b}] += 1;
        }
    }
    for (const auto& [edge, count] : edges) {
        const auto back = edges.find({edge.second, edge.first});
        if (count != 1 || back == edges.end() || back->second != 1) {
            return false;
        }
    }
    return true;
}
inline bool IsClosed(const Mesh& mesh) {
    return IsClosed(mesh.vertices(), mesh.triangles());
}

// Area of a closed outline around a normal (shoelace in 3D).
inline float OutlineArea(std::span<const Vec3> outline, Vec3 normal) {
    Vec3 sum = Vec3::Zero();
    for (std::size_t i = 0; i < outline.size(); ++i) {
        sum = sum + Vec3::Cross(outline[i], outline[(i + 1) % outline.size()]);
    }
    return std::fabs(Vec3::Dot(sum, Vec3::Normalize(normal))) * 0.5f;
}

} // namespace tw::testing
