/*
 * Derives polygon normals from cross products at the corners and uses them to test whether
 * triangles or polygons share a plane. GetNormalOfPolygon relies on one corner, while
 * GetNormalOfPolygonV2 weighs the corners against each other so that a concave loop still gets its
 * facing from the vertex order. Since the normals keep their cross-product length, the offsets
 * measured against them grow with triangle size and are not plain distances.
 */
#include "geometry/foundations/maths/Normals.h"

#include "geometry/foundations/maths/Checks.h"
#include "geometry/foundations/maths/GeometryLibrary.h"

#include <array>
#include <cmath>
#include <vector>

namespace tw {

namespace {
bool IsZero(Vec3 v) {
    return v.x == 0.0f && v.y == 0.0f && v.z == 0.0f;
}

// A corner whose neighbours lie in line with it, as the kernel's angle sees it: its cosine snaps
// to -1. Its corner normal is zero or a remainder of rounding, whose sign means nothing.
bool StraightCorner(Vec3 corner, Vec3 next, Vec3 previous, Vec3 cornerNormal) {
    return IsZero(cornerNormal) || AngleRules::StraightCorner(corner, next, previous);
}
} // namespace

template <class V> int Normals<V>::FirstCornerIndex(std::span<const Vec3> Poly) {
    const std::size_t n = Poly.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Vec3 a = Poly[i];
        const Vec3 b = Poly[(i + 1) % n];
        const Vec3 c = Poly[(i + 2) % n];
        if (!GeometryLibrary<V>::IsParallel3d(a, b, b, c) && !AngleRules::InLineUpToRounding(a, b, c)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// A reflex corner faces the other way, so for a concave polygon the sign depends on where the
// vertex list starts.
template <class V> Vec3 Normals<V>::GetNormalOfPolygon(std::span<const Vec3> Poly) {
    const int i = FirstCornerIndex(Poly);
    if (i < 0) {
        return Vec3::Zero();
    }
    const std::size_t n = Poly.size();
    return GeometryLibrary<V>::GetNormal(Poly[i], Poly[(i + 1) % n], Poly[(i + 2) % n]);
}

template <class V> Vec3 Normals<V>::GetNormalOfPolygonV2(std::span<const Vec3> VA) {
    using Lib = GeometryLibrary<V>;
    const std::size_t n = VA.size();
    if (n == 0) {
        return Vec3::Zero();
    }
    std::vector<Vec3> corner(n);
    for (std::size_t i = 0; i < n; ++i) {
        // Adding n before subtracting keeps the unsigned index from wrapping below zero at i = 0.
        corner[i] = Lib::GetNormal(VA[i], VA[(i + 1) % n], VA[(i + n - 1) % n]);
    }
    // A straight vertex 0 has no corner normal to vote with; start at the first real corner.
    auto straight = [&](std::size_t i) {
        return StraightCorner(VA[i], VA[(i + 1) % n], VA[(i + n - 1) % n], corner[i]);
    };
    std::size_t start = 0;
    if (straight(0)) {
        while (start < n && straight(start)) {
            ++start;
        }
        if (start == n) {
            // All corners are straight: the result is zero or a rounding remainder, with no usable
            // facing.
            return corner[0];
        }
    }
    const Vec3 reference = corner[start];
    std::vector<Vec3> groupA;
    std::vector<Vec3> groupB;
    for (std::size_t i = 0; i < n; ++i) {
        // The start corner joins its own group without a test, so groupA is never empty.
        if (i == start || Lib::VectSameDir(reference, corner[i], 0.001)) {
            groupA.push_back(VA[i]);
        } else {
            groupB.push_back(VA[i]);
        }
    }
    if (groupB.empty()) {
        return reference;
    }
    // A shorter groupA means the reference came from a reflex corner, so it is flipped. For an L
    // of (1,1), (1,2), (0,2), (0,0), (2,0), (2,1) the reflex corner (1,1) stands alone with
    // perimeter 0 against about 7.4.
    if (GetPerimeterByVetrtices(groupA) < GetPerimeterByVetrtices(groupB)) {
        return -reference;
    }
    return reference;
}

template <class V> float Normals<V>::GetPerimeterByVetrtices(std::span<const Vec3> Vert) {
    const std::size_t n = Vert.size();
    float sum = 0.0f;
    for (std::size_t i = 0; i < n; ++i) {
        sum += Vec3::Distance(Vert[i], Vert[(i + 1) % n]);
    }
    return sum;
}

template <class V> Vec3 Normals<V>::TriangleMidPt(Vec3 P1, Vec3 P2, Vec3 P3) {
    return ((P1 + P2) + P3) / 3.0f;
}

template <class V>
bool Normals<V>::PlanesAreOnSamePlane(std::span<const Vec3> Tr1, std::span<const Vec3> Tr2) {
    using Lib = GeometryLibrary<V>;
    RequirePoints(Tr1, 3, "PlanesAreOnSamePlane needs triangles");
    RequirePoints(Tr2, 3, "PlanesAreOnSamePlane needs triangles");
    const Vec3 n1 = Lib::GetNormal(Tr1[0], Tr1[1], Tr1[2]);
    const Vec3 n2 = Lib::GetNormal(Tr2[0], Tr2[1], Tr2[2]);
    const std::array<float, 6> edges = {Vec3::Distance(Tr1[0], Tr1[1]), Vec3::Distance(Tr2[0], Tr2[1]),
                                        Vec3::Distance(Tr1[1], Tr1[2]), Vec3::Distance(Tr2[1], Tr2[2]),
                                        Vec3::Distance(Tr1[2], Tr1[0]), Vec3::Distance(Tr2[2], Tr2[0])};
    for (float edge : edges) {
        // An edge this short leaves the triangle without a reliable normal, so it matches no
        // plane.
        if (static_cast<double>(edge) < 0.00001) {
            return false;
        }
    }
    if (!Lib::IsParallel3d(Vec3::Zero(), n1, Vec3::Zero(), n2)) {
        return false;
    }
    const Vec3 c1 = TriangleMidPt(Tr1[0], Tr1[1], Tr1[2]);
    const Vec3 c2 = TriangleMidPt(Tr2[0], Tr2[1], Tr2[2]);
    // For parallel planes these four products are equal apart from rounding, so one small value is
    // enough. They scale with n1: right-angled legs of 0.1 give it length 0.01, and a gap of
    // 0.0005 then counts as 0.000005.
    const std::array<float, 4> offsets = {Vec3::Dot(c2 - c1, n1), Vec3::Dot(c2 - Tr1[0], n1),
                                          Vec3::Dot(Tr2[1] - Tr1[1], n1), Vec3::Dot(Tr2[1] - Tr1[2], n1)};
    for (float offset : offsets) {
        if (static_cast<double>(std::fabs(offset)) < 0.00001) {
            return true;
        }
    }
    return false;
}

template <class V>
bool Normals<V>::PlanesAreOnSamePlaneV2(std::span<const Vec3> Tr1, std::span<const Vec3> Tr2) {
    auto corner = [](std::span<const Vec3> poly) {
        // A polygon with no real corner leaves three zero points, whose zero-length edges make
        // PlanesAreOnSamePlane return false.
        std::array<Vec3, 3> t{};
        const int i = FirstCornerIndex(poly);
        if (i >= 0) {
            const std::size_t n = poly.size();
            t = {poly[i], poly[(i + 1) % n], poly[(i + 2) % n]};
        }
        return t;
    };
    const std::array<Vec3, 3> t1 = corner(Tr1);
    const std::array<Vec3, 3> t2 = corner(Tr2);
    return PlanesAreOnSamePlane(t1, t2);
}

template <class V> bool Normals<V>::TrisIsOnSamePlane(std::span<const Vec3> Tr1, std::span<const Vec3> Tr2) {
    using Lib = GeometryLibrary<V>;
    RequirePoints(Tr1, 3, "TrisIsOnSamePlane needs triangles");
    RequirePoints(Tr2, 3, "TrisIsOnSamePlane needs triangles");
    const Vec3 n1 = Lib::GetNormal(Tr1[0], Tr1[1], Tr1[2]);
    const Vec3 n2 = Lib::GetNormal(Tr2[0], Tr2[1], Tr2[2]);
    if (!Lib::VectSameDir(n1, n2, 0.001)) {
        return false;
    }
    const float d =
        Vec3::Dot(TriangleMidPt(Tr2[0], Tr2[1], Tr2[2]) - TriangleMidPt(Tr1[0], Tr1[1], Tr1[2]), n1);
    return d - 0.00001f < 0.0f && d + 0.00001f > 0.0f;
}

template <class V> PosDir Normals<V>::GetNormalPDOfEdge(std::span<const Vec3> V3Var) {
    RequirePoints(V3Var, 1, "GetNormalPDOfEdge needs a polygon");
    return PosDir(V3Var[0], GetNormalOfPolygonV2(V3Var));
}

template <class V> Vec3 Normals<V>::GetTriangleDownDiretion(std::span<const Vec3> TriangleVects) {
    RequirePoints(TriangleVects, 3, "GetTriangleDownDiretion needs a triangle");
    const Vec3 n = GeometryLibrary<V>::GetNormal(TriangleVects[1], TriangleVects[0], TriangleVects[2]);
    // h is level and lies in the triangle's plane. Crossing with n a second time cancels the sign
    // of n, so the winding does not matter: n = (1,1,0) gives h = (0,0,-1) and then (-1,1,0),
    // which is uphill.
    const Vec3 h = Vec3::Cross(n, Vec3::Down());
    // n is not normalised, so a very small sloping triangle also ends here; right-angled legs of
    // 0.001 give n a length of only 0.000001.
    if (Vec3::Magnitude(h) < 0.00001f) {
        return Vec3::Zero();
    }
    return Vec3::Normalize(Vec3::Cross(n, h));
}

template class Normals<FirstVariant>;
template class Normals<ThirdVariant>;

} // namespace tw
