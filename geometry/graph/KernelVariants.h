#pragma once

// What differs between the three kernel variants of the graph and mesh code, side by side.
// Everything else (every other tolerance, order and step) is shared.
//
// The maths library of each variant decides the same-direction test (componentwise in the first and
// second variants, within half a degree in the third) and the on-segment tests it is called with.

#include "geometry/foundations/maths/M3iscFunctions.h"
#include "geometry/foundations/maths/MiscFunction2s.h"
#include "geometry/foundations/maths/MiscFunctions.h"
#include "geometry/foundations/maths/SegmentProximity.h"
#include "geometry/graph/ReachBounds.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>
#include <type_traits>
#include <vector>

namespace tw {

struct KernelVariant1 {
    static constexpr int Index = 1;
    using Math = MiscFunctions;
    // A node lying on a candidate link, in the companion graph's scans and the crawl's tests.
    static constexpr double OnSegmentTolerance = 0.001;
    static constexpr const char* NodeMismatchLog =
        "Node number not same @ CollV2NodeLingForobj3d insertAPointInCOnnectionSystem";
};

struct KernelVariant2 {
    static constexpr int Index = 2;
    using Math = MiscFunction2s;
    static constexpr double OnSegmentTolerance = 0.001;
    static constexpr const char* NodeMismatchLog =
        "Node number not same @ CollV2Nod2eLingForobj3d insertAPointInCOnnectionSystem";
};

struct KernelVariant3 {
    static constexpr int Index = 3;
    using Math = M3iscFunctions;
    static constexpr double OnSegmentTolerance = 0.00001;
    static constexpr const char* NodeMismatchLog =
        "Node number not same @ CollV32NodeLingForobj3d insertAPointInCOnnectionSystem";
};

} // namespace tw

namespace tw {

// The first variant's users call their maths library through an object of their own, the field
// MF; the other variants call static classes. The operations are static in every variant.
template <class V> struct MathsObject {};

template <> struct MathsObject<KernelVariant1> { MiscFunctions MF; };

} // namespace tw

namespace tw {

// The kernel's on-segment test (PointLineCheck3dV2, end points included), after the exact box
// rejection of ReachBounds.h.
template <class V> bool PointOnSegment(Vec3 Pt, Vec3 SPt, Vec3 EPt, double Tolerance) {
    return !SegmentReach::Excludes(SPt, EPt, Tolerance, Pt) &&
           V::Math::PointLineCheck3dV2(Pt, SPt, EPt, Tolerance);
}

// The same test for many points against one segment, with the box worked out once.
template <class V> class SegmentOnTest {
public:
    SegmentOnTest(Vec3 SPt, Vec3 EPt, double Tolerance)
        : s_(SPt), e_(EPt), tolerance_(Tolerance), reach_(SPt, EPt, Tolerance) {}
    bool Holds(Vec3 Pt) const {
        return !reach_.Excludes(Pt) && V::Math::PointLineCheck3dV2(Pt, s_, e_, tolerance_);
    }

private:
    Vec3 s_;
    Vec3 e_;
    double tolerance_;
    SegmentReach reach_;
};

} // namespace tw

namespace tw {

// The meeting point of two coplanar lines, as GetIntPtAtSamePlane finds it; where that point is not
// finite though the lines do meet, it is solved again in the projection where they meet most
// clearly. GetIntPtAtSamePlane takes the first projection that its parallel test does not call
// parallel, and that test reads the angle from the sides' lengths: a direction whose projection is
// only a few micrometres long (a segment a hair off an axis in a plane of that axis) gets an angle
// of float noise, so two lines at a wide angle can be solved in a projection where they coincide
// and yield no point. Lines within the parallel test's angle still yield no point.
inline bool IsFinitePoint(Vec3 p) {
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

// LinesMeetingPoint from the kernel's meeting point First, already found.
inline Vec3 LinesMeetingPointFrom(Vec3 first, Vec3 v1s, Vec3 v1e, Vec3 v2s, Vec3 v2e) {
    if (IsFinitePoint(first)) {
        return first;
    }
    const Vec3 d1 = v1e - v1s;
    const Vec3 d2 = v2e - v2s;
    const auto l1 = static_cast<double>(Vec3::Magnitude(d1));
    const auto l2 = static_cast<double>(Vec3::Magnitude(d2));
    const std::array<double, 3> u1{d1.x / l1, d1.y / l1, d1.z / l1};
    const std::array<double, 3> u2{d2.x / l2, d2.y / l2, d2.z / l2};
    const std::array<double, 3> d{static_cast<double>(v2s.x - v1s.x), static_cast<double>(v2s.y - v1s.y),
                                  static_cast<double>(v2s.z - v1s.z)};
    // Lines within the parallel test's angle (a cosine above 0.9999) stay without a point.
    const double cx = u1[1] * u2[2] - u1[2] * u2[1];
    const double cy = u1[2] * u2[0] - u1[0] * u2[2];
    const double cz = u1[0] * u2[1] - u1[1] * u2[0];
    if (!(cx * cx + cy * cy + cz * cz > 1.0 - 0.9999 * 0.9999)) {
        return first;
    }
    // The projections onto the (a, b) planes: XY, ZY and XZ.
    constexpr std::array<std::array<std::size_t, 2>, 3> planes{{{0, 1}, {2, 1}, {0, 2}}};
    double num = 0.0;
    double den = 0.0;
    for (const auto& [a, b] : planes) {
        const double planeDen = u1[b] * u2[a] - u1[a] * u2[b];
        if (std::fabs(planeDen) > std::fabs(den)) {
            den = planeDen;
            num = u1[a] * d[b] - u1[b] * d[a];
        }
    }
    if (!(std::fabs(den) > 0.0)) {
        return first;
    }
    const double r = num / den;
    return {static_cast<float>(v2s.x + u2[0] * r), static_cast<float>(v2s.y + u2[1] * r),
            static_cast<float>(v2s.z + u2[2] * r)};
}

template <class V> Vec3 LinesMeetingPoint(Vec3 v1s, Vec3 v1e, Vec3 v2s, Vec3 v2e) {
    return LinesMeetingPointFrom(V::Math::GetIntPtAtSamePlane(v1s, v1e, v2s, v2e), v1s, v1e, v2s, v2e);
}

// SegmentsCrossSolved from the kernel's meeting point First, already found: the kernel's checks on
// it, and where it is not finite the same checks on the point solved again.
template <class V>
bool SegmentsCrossSolvedFrom(Vec3 first, Vec3 v1s, Vec3 v1e, Vec3 v2s, Vec3 v2e, Vec3& RetIntPt) {
    RetIntPt = first;
    if (V::Math::SegmentsCrossAtExcludeEndPtEndPtConn(v1s, v1e, v2s, v2e, first)) {
        return true;
    }
    if (IsFinitePoint(first)) {
        return false;
    }
    RetIntPt = LinesMeetingPointFrom(first, v1s, v1e, v2s, v2e);
    return IsFinitePoint(RetIntPt) &&
           V::Math::SegmentsCrossAtExcludeEndPtEndPtConn(v1s, v1e, v2s, v2e, RetIntPt);
}

// LineLineCheckSamePlaneExcludeEndPtEndPtConn, whose checks also run on the point that
// LinesMeetingPoint solves again where the kernel's meeting point is not finite.
template <class V> bool SegmentsCrossSolved(Vec3 v1s, Vec3 v1e, Vec3 v2s, Vec3 v2e, Vec3& RetIntPt) {
    return SegmentsCrossSolvedFrom<V>(V::Math::GetIntPtAtSamePlane(v1s, v1e, v2s, v2e), v1s, v1e, v2s, v2e,
                                      RetIntPt);
}

// The kernel's crossing test of two segments (LineLineCheckSamePlaneExcludeEndPtEndPtConn), after
// the quick rejections of SegmentProximity.h.
template <class V> bool SegmentsCross(Vec3 v1s, Vec3 v1e, Vec3 v2s, Vec3 v2e, Vec3& RetIntPt) {
    if (SegmentsNeverCross(v1s, v1e, v2s, v2e)) {
        return false;
    }
    return V::Math::LineLineCheckSamePlaneExcludeEndPtEndPtConn(v1s, v1e, v2s, v2e, RetIntPt);
}

// The box of a segment grown by the crossing test's margin, in the same float arithmetic as
// SegmentBoxesOverlap, so that a box worked out once answers exactly as the test would.
struct GrownSegmentBox {
    static constexpr float Margin = 0.002f;
    std::array<float, 3> lo{};
    std::array<float, 3> hi{};

    GrownSegmentBox() = default;
    GrownSegmentBox(Vec3 a, Vec3 b)
        : lo{std::min(a.x, b.x) - Margin, std::min(a.y, b.y) - Margin, std::min(a.z, b.z) - Margin},
          hi{std::max(a.x, b.x) + Margin, std::max(a.y, b.y) + Margin, std::max(a.z, b.z) + Margin} {}
    // SegmentBoxesOverlap of the two segments, with this box as the first. The six comparisons
    // are combined without jumps: which side a box lies beyond follows no pattern.
    bool Overlaps(const GrownSegmentBox& other) const {
        const int apart = static_cast<int>(hi[0] < other.lo[0]) | static_cast<int>(other.hi[0] < lo[0]) |
                          static_cast<int>(hi[1] < other.lo[1]) | static_cast<int>(other.hi[1] < lo[1]) |
                          static_cast<int>(hi[2] < other.lo[2]) | static_cast<int>(other.hi[2] < lo[2]);
        return apart == 0;
    }
};

// Remembered answers of the costly part of CandidateSegment::Crosses (from the lines' meeting point
// on), which depends on nothing but the two segments' ends: keyed by their bits, so a crossing met
// again (the companion and the triangulator test the same candidates against many of the same
// links) is not worked out twice. A fixed table, emptied by Forget; once half full it takes no more.
// Its table is made on first use.
class CrossingMemo {
public:
    struct Answer {
        bool crosses = false;
        Vec3 at;
    };

    // Empties the table in constant time.
    void Forget() {
        ++generation_;
        used_ = 0;
    }
    const Answer* Find(const std::array<Vec3, 4>& ends) const {
        if (table_.empty()) {
            return nullptr;
        }
        const Key key = KeyOf(ends);
        for (std::size_t i = Slot(key);; i = (i + 1) & (Size - 1)) {
            const Entry& entry = table_[i];
            if (entry.generation != generation_) {
                return nullptr;
            }
            if (entry.key == key) {
                return &entry.answer;
            }
        }
    }
    void Remember(const std::array<Vec3, 4>& ends, Answer answer) {
        if (used_ >= Size / 2) {
            return;
        }
        if (table_.empty()) {
            table_.resize(Size);
        }
        const Key key = KeyOf(ends);
        std::size_t i = Slot(key);
        while (table_[i].generation == generation_) {
            i = (i + 1) & (Size - 1);
        }
        table_[i] = Entry{generation_, key, answer};
        ++used_;
    }

private:
    static constexpr std::size_t Size = 256;
    using Key = std::array<std::uint32_t, 12>;
    struct Entry {
        std::uint64_t generation = 0;
        Key key{};
        Answer answer;
    };
    static Key KeyOf(const std::array<Vec3, 4>& ends) {
        Key key{};
        for (std::size_t i = 0; i < 4; ++i) {
            for (int c = 0; c < 3; ++c) {
                key[3 * i + static_cast<std::size_t>(c)] = std::bit_cast<std::uint32_t>(ends[i][c]);
            }
        }
        return key;
    }
    // The words in pairs, each pair multiplied on its own, so that the products do not wait on
    // each other.
    static std::size_t Slot(const Key& key) {
        constexpr std::array<std::uint64_t, 6> Odd{0x9e3779b97f4a7c15ull, 0xff51afd7ed558ccdull,
                                                   0xc4ceb9fe1a85ec53ull, 0x94d049bb133111ebull,
                                                   0xbf58476d1ce4e5b9ull, 0xd6e8feb86659fd93ull};
        std::uint64_t h = 0;
        for (std::size_t i = 0; i < 6; ++i) {
            const std::uint64_t pair = static_cast<std::uint64_t>(key[2 * i]) << 32 | key[2 * i + 1];
            h ^= pair * Odd[i];
        }
        h ^= h >> 29;
        return static_cast<std::size_t>(h * 0x94d049bb133111ebull >> 56) & (Size - 1);
    }

    // Made on first use: most graphs meet few crossings.
    std::vector<Entry> table_;
    std::uint64_t generation_ = 1;
    std::size_t used_ = 0;
};

// One candidate segment tested against many others: SegmentsCross and the on-segment test with
// the candidate's boxes worked out once.
template <class V> class CandidateSegment {
public:
    CandidateSegment(Vec3 s, Vec3 e, double OnTolerance)
        : s_(s), e_(e), box_(s, e),
          on_(s, e, OnTolerance), direction_{static_cast<double>(e.x) - s.x, static_cast<double>(e.y) - s.y,
                                             static_cast<double>(e.z) - s.z} {
        // A candidate with a coordinate of 1e6 or more (or not finite) is never found far.
        const bool small = std::fabs(s.x) < 1e6f && std::fabs(s.y) < 1e6f && std::fabs(s.z) < 1e6f &&
                           std::fabs(e.x) < 1e6f && std::fabs(e.y) < 1e6f && std::fabs(e.z) < 1e6f;
        direction2_ = small ? Square(direction_[0]) + Square(direction_[1]) + Square(direction_[2]) : 0.0;
    }

    // False when the crossing test cannot find a meeting point (see SegmentsNeverCross).
    bool MayCross(Vec3 os, Vec3 oe, const GrownSegmentBox& otherBox) const {
        return box_.Overlaps(otherBox) && !FarFromLine(os, oe) &&
               !(SegmentSegmentDistance(s_, e_, os, oe) > 0.005);
    }
    // SegmentsCross(s, e, Other start, Other end). The test first takes the two lines' meeting
    // point and refuses one within 0.001 of an end of each segment whatever its on-segment checks
    // (the costly part) would say, so such a meeting point is refused before them.
    bool Crosses(Vec3 os, Vec3 oe, const GrownSegmentBox& otherBox, Vec3& RetIntPt) const {
        if (!MayCross(os, oe, otherBox)) {
            return false;
        }
        return CrossesAfterRejection(os, oe, RetIntPt);
    }
    bool Crosses(Vec3 os, Vec3 oe, Vec3& RetIntPt) const {
        return Crosses(os, oe, GrownSegmentBox(os, oe), RetIntPt);
    }
    // The same answer, looked up in Memo or remembered there. The segments' distance is not
    // measured first: after the box and line rejections it seldom rejects, and the crossing test
    // refuses such a pair by itself (see SegmentsNeverCross); only the meeting point of a refused
    // pair may differ.
    bool Crosses(Vec3 os, Vec3 oe, Vec3& RetIntPt, CrossingMemo& Memo) const {
        if (!box_.Overlaps(GrownSegmentBox(os, oe)) || FarFromLine(os, oe)) {
            return false;
        }
        const std::array<Vec3, 4> ends{s_, e_, os, oe};
        if (const CrossingMemo::Answer* known = Memo.Find(ends)) {
            RetIntPt = known->at;
            return known->crosses;
        }
        const bool crosses = CrossesAfterRejection(os, oe, RetIntPt);
        Memo.Remember(ends, {crosses, RetIntPt});
        return crosses;
    }
    // PointOnSegment(Pt, s, e, OnTolerance).
    bool Holds(Vec3 Pt) const { return on_.Holds(Pt); }
    const GrownSegmentBox& box() const { return box_; }

private:
    // Crosses for a segment that the quick rejections let through.
    bool CrossesAfterRejection(Vec3 os, Vec3 oe, Vec3& RetIntPt) const {
        RetIntPt = V::Math::GetIntPtAtSamePlane(s_, e_, os, oe);
        if (!IsFinitePoint(RetIntPt)) {
            return SegmentsCrossSolvedFrom<V>(RetIntPt, s_, e_, os, oe, RetIntPt);
        }
        if ((NearPoint(RetIntPt, s_) || NearPoint(RetIntPt, e_)) &&
            (NearPoint(RetIntPt, os) || NearPoint(RetIntPt, oe))) {
            return false;
        }
        return V::Math::SegmentsCrossAtExcludeEndPtEndPtConn(s_, e_, os, oe, RetIntPt);
    }
    // True when every point of the other segment lies more than 0.005 from this one's line, so
    // that the segments' distance is above 0.005 too, found without the distance's divisions: the
    // cross products of the other's ends with this direction, c1 and c2, are |d| times their
    // distances from the line, and along the other segment the cross product runs linearly from c1
    // to c2; with c1 . c2 > 0 it stays longer than the shorter of the two over the square root of
    // 2. The margins cover the double rounding many times over, for coordinates below 1e6.
    bool FarFromLine(Vec3 os, Vec3 oe) const {
        if (!(direction2_ > 0.0)) {
            return false;
        }
        const auto cross = [this](Vec3 p) {
            const double x = static_cast<double>(p.x) - s_.x;
            const double y = static_cast<double>(p.y) - s_.y;
            const double z = static_cast<double>(p.z) - s_.z;
            return std::array<double, 3>{y * direction_[2] - z * direction_[1],
                                         z * direction_[0] - x * direction_[2],
                                         x * direction_[1] - y * direction_[0]};
        };
        const std::array<double, 3> c1 = cross(os);
        const std::array<double, 3> c2 = cross(oe);
        const double both = c1[0] * c2[0] + c1[1] * c2[1] + c1[2] * c2[2];
        const double limit = 2.0002 * 0.005 * 0.005 * direction2_;
        return both > 0.0 && c1[0] * c1[0] + c1[1] * c1[1] + c1[2] * c1[2] > limit &&
               c2[0] * c2[0] + c2[1] * c2[1] + c2[2] * c2[2] > limit && std::fabs(os.x) < 1e6f &&
               std::fabs(os.y) < 1e6f && std::fabs(os.z) < 1e6f && std::fabs(oe.x) < 1e6f &&
               std::fabs(oe.y) < 1e6f && std::fabs(oe.z) < 1e6f;
    }
    static double Square(double v) { return v * v; }

    // Within the crossing test's end tolerance, measured as the test measures it.
    static bool NearPoint(Vec3 meeting, Vec3 q) {
        return static_cast<double>(Vec3::Magnitude(meeting - q)) < 0.001;
    }

    Vec3 s_;
    Vec3 e_;
    GrownSegmentBox box_;
    SegmentOnTest<V> on_;
    // e - s in double, and its squared length (0 when the far-from-line test is not used).
    std::array<double, 3> direction_;
    double direction2_ = 0.0;
};

} // namespace tw

namespace tw {

// The variant's same-direction rule with its first vector already normalised: VectSameDir
// normalises both vectors before it compares them, so normalising the fixed one once gives the
// same answer.
template <class Library> struct UnitSameDirection;
template <class Variant> struct UnitSameDirection<GeometryLibrary<Variant>> {
    static bool Holds(Vec3 unitFirst, Vec3 second, float tolerance) {
        const Vec3 u2 = Vec3::Normalize(second);
        if constexpr (std::is_same_v<typename Variant::SameDirection, ComponentwiseSameDirection>) {
            for (int c = 0; c < 3; ++c) {
                if (!(unitFirst[c] - tolerance < u2[c] && u2[c] < unitFirst[c] + tolerance)) {
                    return false;
                }
            }
            return true;
        } else {
            static_assert(std::is_same_v<typename Variant::SameDirection, AngleSameDirection>);
            return Vec3::Angle(unitFirst, u2) < AngleSameDirection::MaxDegrees;
        }
    }
};

// The same-direction test of the exact winding sum (ScaleUp, then the variant's rule against the
// normalised reference) decided from the normal's true direction where that settles it: true or
// false when every rounding of the float test (a few units in the last place of a unit vector, far
// below 1e-5) keeps its answer, nothing when the normal is short enough to be scaled up or the
// direction lies within the margin of the rule's limit.
template <class Library> struct SureSameDirection;
template <class Variant> struct SureSameDirection<GeometryLibrary<Variant>> {
    static constexpr double Margin = 1e-5;

    // The decision against one reference, with what depends on the reference alone worked out once.
    class Against {
    public:
        explicit Against(Vec3 unitReference)
            : unit_(unitReference), rx_(unitReference.x), ry_(unitReference.y), rz_(unitReference.z),
              reference2_(rx_ * rx_ + ry_ * ry_ + rz_ * rz_) {
            const double spread = 1.0 + reference2_;
            close_ = (spread - Close) * (spread - Close);
            far_ = (spread - Far) * (spread - Far);
        }

        // Of(normal) as +1 for true and -1 for false where the cheap comparisons settle it, and 0
        // where Of must be asked; the comparisons are combined without jumps, since the signs of a
        // winding sum's terms follow no pattern a guess could learn.
        int SignOf(Vec3 normal) const {
            if constexpr (std::is_same_v<typename Variant::SameDirection, ComponentwiseSameDirection>) {
                const double x = normal.x;
                const double y = normal.y;
                const double z = normal.z;
                const double length2 = x * x + y * y + z * z;
                const double along = x * rx_ + y * ry_ + z * rz_;
                const double scaled = 4.0 * along * along;
                const bool positive = along > 0.0;
                const bool close = positive & (scaled > close_ * length2);
                const bool far = !positive | (scaled < far_ * length2);
                // Of's own first test: a short or not finite normal is left to it.
                const bool usable = (length2 >= 1.0001e-8) & std::isfinite(length2);
                const int sure = static_cast<int>(usable & (close | far));
                return sure * (2 * static_cast<int>(close) - 1);
            } else {
                const std::optional<bool> same = Of(normal);
                return same ? (*same ? 1 : -1) : 0;
            }
        }

        std::optional<bool> Of(Vec3 normal) const {
            const double x = normal.x;
            const double y = normal.y;
            const double z = normal.z;
            const double length2 = x * x + y * y + z * z;
            // ScaleUp leaves a normal longer than 1e-4 as it is; a shorter (or not finite) one is
            // not decided here.
            if (!(length2 >= 1.0001e-8) || !std::isfinite(length2)) {
                return std::nullopt;
            }
            // The normal along the reference, times the normal's length: a cosine without a root.
            const double along = x * rx_ + y * ry_ + z * rz_;
            if constexpr (std::is_same_v<typename Variant::SameDirection, ComponentwiseSameDirection>) {
                // The unit normal lies sqrt(1 + reference2 - 2 along / length) from the reference:
                // below 0.001 - Margin every component is close, above sqrt(3) (0.001 + Margin) one
                // is far. Both are compared squared, with along of the right sign.
                if (along > 0.0 && 4.0 * along * along > close_ * length2) {
                    return true;
                }
                if (!(along > 0.0) || 4.0 * along * along < far_ * length2) {
                    return false;
                }
                // Between the two, component by component.
                const double length = std::sqrt(length2);
                const std::array<double, 3> unit{x / length, y / length, z / length};
                bool allClose = true;
                for (int c = 0; c < 3; ++c) {
                    const double gap =
                        std::fabs(unit[static_cast<std::size_t>(c)] - static_cast<double>(unit_[c]));
                    if (gap > 0.001 + Margin) {
                        return false;
                    }
                    allClose = allClose && gap < 0.001 - Margin;
                }
                return allClose ? std::optional<bool>(true) : std::nullopt;
            } else {
                static_assert(std::is_same_v<typename Variant::SameDirection, AngleSameDirection>);
                // The normalised reference is a unit vector unless the reference was (nearly) zero.
                if (!(reference2_ > 0.5)) {
                    return std::nullopt;
                }
                // The rule's limit is 0.5 degree; the float test's cosine is within 1e-6 of the
                // true one, along / sqrt(length2 reference2), which is compared squared.
                constexpr double CloseAngle = (CloseCosine + 1e-6) * (CloseCosine + 1e-6);
                constexpr double FarAngle = (FarCosine - 1e-6) * (FarCosine - 1e-6);
                const double scale = length2 * reference2_;
                if (along > 0.0 && along * along > CloseAngle * scale) {
                    return true;
                }
                if (!(along > 0.0) || along * along < FarAngle * scale) {
                    return false;
                }
                return std::nullopt;
            }
        }

    private:
        Vec3 unit_;
        double rx_;
        double ry_;
        double rz_;
        double reference2_;
        double close_ = 0.0;
        double far_ = 0.0;
    };

    static std::optional<bool> Of(Vec3 unitReference, Vec3 normal) {
        return Against(unitReference).Of(normal);
    }

private:
    static constexpr double Close = (0.001 - Margin) * (0.001 - Margin);
    static constexpr double Far = 3.0 * (0.001 + Margin) * (0.001 + Margin);
    // The cosines of 0.49 and 0.51 degree.
    static constexpr double CloseCosine = 0.99996343;
    static constexpr double FarCosine = 0.99996039;
};

} // namespace tw
