/*
 * Builds closed solids by handing AddLoop one vertex loop per face, wound so that the cross
 * product of successive edges points out of the solid. Cylinder and OblongPrism make a flat
 * outline and pass it through ExtrudedShape; the quarter columns prepare matching top and bottom
 * rings for Column; arch rings are returned as bare outlines. Nothing is kept between calls, so
 * winding and ring order are the contract between these functions.
 */
#include "geometry/polysolids/PrimitiveSolids.h"

#include <cmath>
#include <numbers>

namespace tw {

namespace {

constexpr float HalfPi = std::numbers::pi_v<float> / 2.0f;
// A Thickness of exactly this value means half the radius.
constexpr float HalfRadiusThickness = -12345.0f;

} // namespace

// Each face is one loop in one subgroup, so the subgroup list is the single start index 0.
template <class V> void PrimitiveSolids<V>::AddLoop(Solid& solid, std::span<const Vec3> loop, Vec2 uv) {
    const int loopStart = 0;
    solid.InsertEdgeWithSubGroups(loop, 1, std::span<const int>(&loopStart, 1), uv);
}

template <class V>
typename PrimitiveSolids<V>::Solid PrimitiveSolids<V>::CreateBlock(float XX, float YY, float ZZ,
                                                                   Vec3 CenterPt, float UVXPt, float UVYPt) {
    const Vec3 h{XX / 2.0f, YY / 2.0f, ZZ / 2.0f};
    auto c = [&](float sx, float sy, float sz) {
        return CenterPt + Vec3(sx * h.x, sy * h.y, sz * h.z);
    };
    const Vec2 uv{UVXPt, UVYPt};
    Solid block;
    const std::vector<std::vector<Vec3>> faces{
        {c(1, -1, -1), c(1, 1, -1), c(1, 1, 1), c(1, -1, 1)},
        {c(-1, -1, -1), c(-1, -1, 1), c(-1, 1, 1), c(-1, 1, -1)},
        {c(1, -1, 1), c(1, 1, 1), c(-1, 1, 1), c(-1, -1, 1)},
        {c(1, -1, -1), c(-1, -1, -1), c(-1, 1, -1), c(1, 1, -1)},
        {c(-1, 1, -1), c(-1, 1, 1), c(1, 1, 1), c(1, 1, -1)},
        {c(-1, -1, -1), c(1, -1, -1), c(1, -1, 1), c(-1, -1, 1)},
    };
    for (const std::vector<Vec3>& face : faces) {
        AddLoop(block, face, uv);
    }
    return block;
}

// Poses a copy of the outline as the front face, then derives the back face and one quad per
// outline edge from it. The outline has to run clockwise with x right and y up, because a reversed
// one would turn the normals inwards.
template <class V>
typename PrimitiveSolids<V>::Solid PrimitiveSolids<V>::ExtrudedShape(std::span<const Vec3> XYV3s,
                                                                     const PosDir& PD, Vec2 UVPt) {
    std::vector<Vec3> front(XYV3s.begin(), XYV3s.end());
    V::Math::RotateV3sV4(Vec3::Zero(), Vec3::Forward(), Vec3::Normalize(PD.Direction), front);
    V::Math::MoveV3s(PD.Position, front);
    // Normalised for the turn above but used at full length here, because the length is the depth:
    // (0, 0, 3) extrudes by 3.
    const Vec3 D = PD.Direction;
    std::vector<Vec3> back = V::Math::ReverseV3ArrOrder(front);
    V::Math::MoveV3s(D, back);

    Solid solid;
    AddLoop(solid, front, UVPt);
    AddLoop(solid, back, UVPt);
    const std::size_t n = front.size();
    // The modulo closes the outline by joining the last vertex to the first.
    for (std::size_t j = 0; j < n; ++j) {
        const Vec3 a = front[j];
        const Vec3 b = front[(j + 1) % n];
        const std::vector<Vec3> side{a + D, b + D, b, a};
        AddLoop(solid, side, UVPt);
    }
    return solid;
}

template <class V>
typename PrimitiveSolids<V>::Solid PrimitiveSolids<V>::Cylinder(const PosDir& PD, Vec2 UVPt,
                                                                int NoOfCircLines, float Radius) {
    std::vector<Vec3> outline;
    outline.reserve(static_cast<std::size_t>(std::max(NoOfCircLines, 0)));
    // Sine goes to x and cosine to y, so the points start at the top and run clockwise as
    // ExtrudedShape needs: 4 lines give (0, R), (R, 0), (0, -R), (-R, 0).
    for (int i = 0; i < NoOfCircLines; ++i) {
        const float t =
            2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(NoOfCircLines);
        outline.emplace_back(Radius * std::sin(t), Radius * std::cos(t), 0.0f);
    }
    return ExtrudedShape(outline, PD, UVPt);
}

template <class V>
typename PrimitiveSolids<V>::Solid PrimitiveSolids<V>::OblongPrism(const PosDir& PD, Vec2 UVPt,
                                                                   float HMidLength, float VMidLength,
                                                                   float Radius, float ArcLength, float Tol) {
    return ExtrudedShape(OblongXYV3s(HMidLength, VMidLength, Radius, ArcLength, Tol), PD, UVPt);
}

template <class V>
std::vector<Vec3> PrimitiveSolids<V>::OblongXYV3s(float HMidLength, float VMidLength, float Radius,
                                                  float ArcLength, float Tol) {
    // Rounding up keeps the step within the requested angle, and dividing the quarter by the count
    // makes the arc end at 90 degrees: an angle of 0.4 gives ceil(3.93) = 4 steps of 0.393.
    const int a = static_cast<int>(std::ceil(HalfPi / V::Math::GetAngleToCreateArc(Radius, ArcLength)));
    const float beta = HalfPi / static_cast<float>(a);
    const float h = HMidLength / 2.0f;
    const float v = VMidLength / 2.0f;
    const Vec3 centres[4] = {{h, v, 0.0f}, {h, -v, 0.0f}, {-h, -v, 0.0f}, {-h, v, 0.0f}};
    // The arc's end point is kept only when a straight stretch follows it.
    const bool keepEnd[4] = {VMidLength > Tol, HMidLength > Tol, VMidLength > Tol, HMidLength > Tol};
    std::vector<Vec3> outline;
    // Corner k starts where corner k - 1 ended if no straight stretch lies between them, and
    // keepEnd drops that repeated point. With both lengths 0 the result is a circle of 4a points;
    // with both above Tol it has 4(a + 1).
    for (int k = 0; k < 4; ++k) {
        const float theta0 = static_cast<float>(k) * HalfPi;
        const int last = keepEnd[k] ? a : a - 1;
        for (int j = 0; j <= last; ++j) {
            const float theta = theta0 + static_cast<float>(j) * beta;
            outline.push_back(centres[k] + Vec3(Radius * std::sin(theta), Radius * std::cos(theta), 0.0f));
        }
    }
    return outline;
}

// Walks the outer edge from left to right over the top and the inner edge back, giving one
// clockwise ring. The concentric form widens the outer arcs to R + T; the eccentric form keeps
// radius R and shifts their centres outwards and up by T.
template <class V>
std::vector<Vec3> PrimitiveSolids<V>::HalfOblongXYV3s(float HMidLength, float VMidLength, float Radius,
                                                      float ArcLength, float Thickness, float Tol,
                                                      bool IsEccentric) requires(V::Index == 3) {
    const int a = static_cast<int>(std::ceil(HalfPi / V::Math::GetAngleToCreateArc(Radius, ArcLength)));
    const float beta = HalfPi / static_cast<float>(a);
    const float h = HMidLength / 2.0f;
    const float T = Thickness == HalfRadiusThickness ? Radius / 2.0f : Thickness;
    // With no flat top the two inner arcs meet in one point at x = 0, so the second starts at j =
    // 1 to avoid a duplicate; the concentric outer arcs meet in the same way.
    const int s = HMidLength <= Tol ? 1 : 0;
    const bool legs = VMidLength > Tol;
    const float R = Radius;
    std::vector<Vec3> ring;
    auto add = [&ring](float x, float y) {
        ring.emplace_back(x, y, 0.0f);
    };
    auto theta = [beta](int j) {
        return static_cast<float>(j) * beta;
    };

    // The feet at y = 0 are added only when the legs have length; otherwise they would fall on the
    // ends of the inner arcs, which lie at y = VMidLength.
    if (legs) {
        add(-(h + R + T), 0.0f);
    }
    for (int j = 0; j <= a; ++j) { // outer left arc
        const float t = theta(j);
        if (IsEccentric) {
            add(-(h + T + R * std::cos(t)), VMidLength + T + R * std::sin(t));
        } else {
            add(-(h + (T + R) * std::cos(t)), VMidLength + (T + R) * std::sin(t));
        }
    }
    for (int j = s; j <= a; ++j) { // outer right arc
        const float t = theta(j);
        if (IsEccentric) {
            add(h + T + R * std::sin(t), VMidLength + T + R * std::cos(t));
        } else {
            add(h + (T + R) * std::sin(t), VMidLength + (T + R) * std::cos(t));
        }
    }
    if (legs) {
        add(h + R + T, 0.0f);
        add(h + R, 0.0f);
    }
    for (int j = 0; j <= a; ++j) { // inner right arc
        const float t = theta(j);
        add(h + R * std::cos(t), VMidLength + R * std::sin(t));
    }
    for (int j = s; j <= a; ++j) { // inner left arc
        const float t = theta(j);
        add(-h - R * std::sin(t), VMidLength + R * std::cos(t));
    }
    if (legs) {
        add(-(h + R), 0.0f);
    }
    return ring;
}

// Both rings hold the axis point at index 0 and N + 1 arc points after it, the top in arc order
// and the bottom reversed, so arc point i is top[1 + i] and bottom[N + 1 - i]. With N = 4 the
// first side joins top[1], bottom[5], bottom[4] and top[2].
template <class V>
typename PrimitiveSolids<V>::Solid PrimitiveSolids<V>::Column(std::span<const Vec3> top,
                                                              std::span<const Vec3> bottom, int NoOfSides,
                                                              Vec2 UVPt) {
    const auto N = static_cast<std::size_t>(NoOfSides);
    Solid solid;
    AddLoop(solid, top, UVPt);
    AddLoop(solid, bottom, UVPt);
    for (std::size_t k = 0; k < N; ++k) {
        const std::vector<Vec3> side{top[1 + k], bottom[N + 1 - k], bottom[N - k], top[2 + k]};
        AddLoop(solid, side, UVPt);
    }
    const std::vector<Vec3> firstCut{bottom[0], bottom[N + 1], top[1], top[0]};
    const std::vector<Vec3> lastCut{top[0], top[N + 1], bottom[1], bottom[0]};
    AddLoop(solid, firstCut, UVPt);
    AddLoop(solid, lastCut, UVPt);
    return solid;
}

// NoOfSides is a divisor and must be at least 1; above 90 the whole-degree step becomes 0 and the
// arc points coincide.
template <class V>
typename PrimitiveSolids<V>::Solid PrimitiveSolids<V>::EccentricPolyQ1CW(int NoOfSides, float TopRad,
                                                                         float BotRad, float Ht, Vec2 UVPt) {
    // Whole degrees: 90 / 4 gives 22, which the maze columns were laid out with.
    const int step = 90 / NoOfSides;
    auto rot = [](int degrees) {
        return V::Math::RotateV3AroundPointV3(Vec3::Forward(), Vec3::Zero(), Vec3::Up(),
                                              static_cast<float>(degrees));
    };
    const Vec3 apex{0.0f, Ht, 0.0f};
    std::vector<Vec3> top{apex};
    std::vector<Vec3> bottom{Vec3::Zero()};
    for (int i = 0; i <= NoOfSides; ++i) {
        top.push_back(apex + rot(step * i) * TopRad);
    }
    // Filled backwards so that the bottom face looks down and Column's reversed indexing finds the
    // matching points.
    for (int i = NoOfSides; i >= 0; --i) {
        bottom.push_back(rot(step * i) * BotRad);
    }
    return Column(top, bottom, NoOfSides, UVPt);
}

template <class V>
typename PrimitiveSolids<V>::Solid
PrimitiveSolids<V>::EccentricPolyQ1CWV2(int NoOfSides, float TopRad, float BotRad, float Ht, Vec2 UVPt) {
    const int step = 90 / NoOfSides;
    auto rot = [](int degrees) {
        return V::Math::RotateV3AroundPointV3(Vec3::Forward(), Vec3::Zero(), Vec3::Up(),
                                              static_cast<float>(degrees));
    };
    // Inner points lie on the corners of the polygon circumscribing the circle.
    const float widen = 1.0f / std::cos(static_cast<float>(step) * std::numbers::pi_v<float> / 180.0f);
    const Vec3 apex{0.0f, Ht, 0.0f};
    // The ends are set directly on the axes because whole-degree steps can miss 90: 4 sides put
    // inner points at 22, 44 and 66 degrees, widened by 1 / cos(22) = 1.079, and the last at 90.
    // With one side there is no inner point and widen is not applied.
    auto ring = [&](float radius, int i) {
        if (i == 0) {
            return Vec3(0.0f, 0.0f, radius);
        }
        if (i == NoOfSides) {
            return Vec3(radius, 0.0f, 0.0f);
        }
        return rot(step * i) * (radius * widen);
    };
    std::vector<Vec3> top{apex};
    std::vector<Vec3> bottom{Vec3::Zero()};
    for (int i = 0; i <= NoOfSides; ++i) {
        top.push_back(apex + ring(TopRad, i));
    }
    for (int i = NoOfSides; i >= 0; --i) {
        bottom.push_back(ring(BotRad, i));
    }
    return Column(top, bottom, NoOfSides, UVPt);
}

// The member bodies are in this source file, so a variant has to be instantiated here to link; the
// constraint on HalfOblongXYV3s leaves it out of the second.
template class PrimitiveSolids<PolySecondVariant>;
template class PrimitiveSolids<PolyThirdVariant>;

} // namespace tw
