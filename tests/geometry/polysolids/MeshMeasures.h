#pragma once

// Outcome measures of meshes for the solid tests: signed volume (positive for a closed surface
// whose triangles face out), area, the area seen along a direction, and finite, off-origin
// vertices. Correct meshes here may have T-junctions, so closure is judged by volume, not edges.

#include "engine/core/Mesh.h"
#include "engine/core/Vec3.h"

#include <cmath>
#include <cstddef>

namespace tw::test {

inline Vec3 Corner(const Mesh& m, std::size_t t, int k) {
    return m.vertices().at(m.triangles().at(3 * t + static_cast<std::size_t>(k)));
}

inline std::size_t TriangleCount(const Mesh& m) {
    return m.triangles().size() / 3;
}

// Sum over triangles of a . (b x c) / 6, taken about a reference point to keep precision far out.
inline double SignedVolume(const Mesh& m, Vec3 about = Vec3()) {
    double sum = 0.0;
    for (std::size_t t = 0; t < TriangleCount(m); ++t) {
        const Vec3 a = Corner(m, t, 0) - about;
        const Vec3 b = Corner(m, t, 1) - about;
        const Vec3 c = Corner(m, t, 2) - about;
        sum += (double(a.x) * (double(b.y) * c.z - double(b.z) * c.y) -
                double(a.y) * (double(b.x) * c.z - double(b.z) * c.x) +
                double(a.z) * (double(b.x) * c.y - double(b.y) * c.x)) /
               6.0;
    }
    return sum;
}

inline Vec3 FaceVector(const Mesh& m, std::size_t t) {
    return Vec3::Cross(Corner(m, t, 1) - Corner(m, t, 0), Corner(m, t, 2) - Corner(m, t, 0));
}

inline double Area(const Mesh& m) {
    double sum = 0.0;
    for (std::size_t t = 0; t < TriangleCount(m); ++t) {
        sum += 0.5 * FaceVector(m, t).magnitude();
    }
    return sum;
}

// The area of the triangles facing along dir (unit), projected onto the plane across it.
inline double ProjectedArea(const Mesh& m, Vec3 dir) {
    double sum = 0.0;
    for (std::size_t t = 0; t < TriangleCount(m); ++t) {
        const double d = 0.5 * Vec3::Dot(FaceVector(m, t), dir);
        if (d > 0.0) {
            sum += d;
        }
    }
    return sum;
}

inline bool HasVertexAtOrigin(const Mesh& m) {
    for (const Vec3& v : m.vertices()) {
        if (v.magnitude() < 1e-6f) {
            return true;
        }
    }
    return false;
}

} // namespace tw::test
