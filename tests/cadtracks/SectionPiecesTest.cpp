// Every CAD piece of every section and template, built alone: its slab stays over its own plan
// and between its own profiles, so that no vertex projected over no strip lands far away (at the
// origin) and spans a stray wall through the track.

#include "cadtracks/PseudoPrefabCr.h"
#include "cadtracks/SectionBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace tw::test {
namespace {

struct Box {
    Vec3 min{1e30f, 1e30f, 1e30f};
    Vec3 max{-1e30f, -1e30f, -1e30f};
    void Add(Vec3 p) {
        min = Vec3(std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z));
        max = Vec3(std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z));
    }
    bool Holds(Vec3 p, float margin) const {
        return p.x >= min.x - margin && p.x <= max.x + margin && p.y >= min.y - margin &&
               p.y <= max.y + margin && p.z >= min.z - margin && p.z <= max.z + margin;
    }
};

constexpr float Tolerance = 1e-3f;

// Where a piece's slab may reach: a plain piece within its thickness of its plan; a sectioned
// piece over its plan, between the lowest and highest points of its profiles (widened by the
// plan's own rise where it is tilted).
Box ReachOf(const CadPiece& piece, float& margin) {
    Box box;
    for (Vec3 p : piece.Plan) {
        box.Add(p);
    }
    margin = Tolerance;
    if (!piece.sectioned()) {
        margin += piece.Thickness;
        return box;
    }
    float low = 1e30f;
    float high = -1e30f;
    for (const std::vector<Vec3>* line : {&piece.Bottom, &piece.Top}) {
        for (Vec3 p : *line) {
            low = std::min(low, p.y);
            high = std::max(high, p.y);
        }
    }
    // The profiles are swept across the plan's normal, so a tilted plan's surfaces rise with it:
    // by at most the slope of the plan times its reach from the top profile's plane.
    Vec3 normal = Vec3::Zero();
    for (std::size_t i = 0; i < piece.Plan.size(); ++i) {
        normal = normal + Vec3::Cross(piece.Plan[i], piece.Plan[(i + 1) % piece.Plan.size()]);
    }
    const float slope = std::hypot(normal.x, normal.z) / std::max(std::abs(normal.y), 1e-6f);
    float reach = 0.0f;
    for (Vec3 p : piece.Plan) {
        for (Vec3 q : piece.Top) {
            reach = std::max(reach, std::hypot(p.x - q.x, p.z - q.z));
        }
    }
    const float rise = slope < 1e-4f ? 0.0f : slope * reach;
    box.min.y = low - rise;
    box.max.y = high + rise;
    return box;
}

// Counts the vertices of each piece outside its reach, or not numbers; names the first offender.
void ExpectPiecesStayOnTheirPlans(const std::string& list, const std::vector<const CadPiece*>& pieces) {
    int slot = 0;
    for (const CadPiece* piece : pieces) {
        CadPieceFields fields;
        E3DOCad cad;
        fields.BuildPiece(cad, *piece);
        float margin = 0.0f;
        const Box reach = ReachOf(*piece, margin);
        int stray = 0;
        for (Vec3 v : fields.MeshVar.vertices()) {
            const bool finite = std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
            stray += finite && reach.Holds(v, margin) ? 0 : 1;
        }
        EXPECT_FALSE(fields.MeshVar.vertices().empty()) << list << " piece " << slot;
        EXPECT_EQ(stray, 0) << list << " piece " << slot;
        ++slot;
    }
}

// The height of a profile at u along its run (x or z), or nothing outside it.
std::optional<float> HeightAt(const std::vector<Vec3>& line, bool alongX, float u) {
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        const float a = alongX ? line[i].x : line[i].z;
        const float b = alongX ? line[i + 1].x : line[i + 1].z;
        if (u >= std::min(a, b) && u <= std::max(a, b) && a != b) {
            return line[i].y + (line[i + 1].y - line[i].y) * (u - a) / (b - a);
        }
    }
    return std::nullopt;
}

// Over the run of a level sectioned piece's plan, its top profile stays above its bottom one:
// a slab turned inside out would let the ball through its top and stop it at its seam.
void ExpectTopsAboveBottoms(const std::string& list, const std::vector<const CadPiece*>& pieces) {
    int slot = 0;
    for (const CadPiece* piece : pieces) {
        if (piece->sectioned() && piece->Top.size() >= 2) {
            const bool alongX =
                std::abs(piece->Top[1].x - piece->Top[0].x) > std::abs(piece->Top[1].z - piece->Top[0].z);
            float lo = 1e30f;
            float hi = -1e30f;
            for (Vec3 p : piece->Plan) {
                lo = std::min(lo, alongX ? p.x : p.z);
                hi = std::max(hi, alongX ? p.x : p.z);
            }
            for (int k = 0; k <= 100; ++k) {
                const float u = lo + (hi - lo) * static_cast<float>(k) / 100.0f;
                const std::optional<float> top = HeightAt(piece->Top, alongX, u);
                const std::optional<float> bottom = HeightAt(piece->Bottom, alongX, u);
                if (top && bottom) {
                    EXPECT_GE(*top, *bottom) << list << " piece " << slot << " at " << u;
                }
            }
        }
        ++slot;
    }
}

template <class Step, class PieceStep> std::vector<const CadPiece*> PiecesOf(std::span<const Step> steps) {
    std::vector<const CadPiece*> pieces;
    for (const Step& step : steps) {
        if (const auto* piece = std::get_if<PieceStep>(&step)) {
            pieces.push_back(&piece->Piece);
        }
    }
    return pieces;
}

// The six sections of both tracks, by name.
struct NamedSection {
    const char* name;
    std::span<const SectionStep> steps;
};

std::vector<NamedSection> Sections() {
    return {{"TestScr4", TestScr4Steps()}, {"TestScr5", TestScr5Steps()}, {"L2Scr1", L2Scr1Steps()},
            {"L2Scr2", L2Scr2Steps()},     {"L2Scr3", L2Scr3Steps()},     {"L2Scr4", L2Scr4Steps()}};
}

TEST(SectionPieces, EverySlabStaysOverItsPlanBetweenItsProfilesTopUp) {
    for (const NamedSection& section : Sections()) {
        ExpectPiecesStayOnTheirPlans(section.name, PiecesOf<SectionStep, SectionPieceStep>(section.steps));
        ExpectTopsAboveBottoms(section.name, PiecesOf<SectionStep, SectionPieceStep>(section.steps));
    }
    ExpectPiecesStayOnTheirPlans("PseudoPrefabCr",
                                 PiecesOf<TemplateStep, TemplatePieceStep>(PseudoPrefabCrSchedule()));
    ExpectPiecesStayOnTheirPlans("PseudoPrefabCrL2",
                                 PiecesOf<TemplateStep, TemplatePieceStep>(PseudoPrefabCrL2Schedule()));
}

// Whether (x, z) lies inside the plan seen from above (even-odd rule).
bool InsidePlanFromAbove(const std::vector<Vec3>& plan, float x, float z) {
    bool inside = false;
    for (std::size_t i = 0, j = plan.size() - 1; i < plan.size(); j = i++) {
        const Vec3 a = plan[i];
        const Vec3 b = plan[j];
        if ((a.z > z) != (b.z > z) && x < a.x + (b.x - a.x) * (z - a.z) / (b.z - a.z)) {
            inside = !inside;
        }
    }
    return inside;
}

// Every bumper and flapper stands over the plan of the piece it names, a piece laid before it, so
// that the vertical through its point meets that piece's top.
TEST(SectionPieces, EveryFixtureStandsOverItsPiece) {
    for (const NamedSection& section : Sections()) {
        std::vector<const CadPiece*> laid;
        for (const SectionStep& step : section.steps) {
            if (const auto* piece = std::get_if<SectionPieceStep>(&step)) {
                laid.push_back(&piece->Piece);
                continue;
            }
            std::optional<std::pair<std::int32_t, Vec3>> fixture;
            if (const auto* bumper = std::get_if<BumperStep>(&step)) {
                fixture.emplace(bumper->Piece, bumper->Pt1);
            } else if (const auto* flapper = std::get_if<FlapperStep>(&step)) {
                fixture.emplace(flapper->Piece, flapper->Pt1);
            }
            if (!fixture) {
                continue;
            }
            const auto [piece, point] = *fixture;
            ASSERT_LT(static_cast<std::size_t>(piece), laid.size()) << section.name << " piece " << piece;
            EXPECT_TRUE(InsidePlanFromAbove(laid[static_cast<std::size_t>(piece)]->Plan, point.x, point.z))
                << section.name << " fixture on piece " << piece;
        }
    }
}

// The ranges the sections' descriptions give their level data, so that no edit of a shape leaves
// them: what is measured, over which pieces, and its bounds. Where `reached` is set the data must
// also touch both bounds (a profile that runs from one given height to the other).
// A piece's height is that of its plan if it is plain, of its profiles if it is sectioned (whose
// plan's own height does not matter).
enum class Measure { BuiltX, BuiltZ, PlanX, PlanZ, PieceY, TopY, BottomY };

struct Range {
    const char* section;
    int first; // pieces first to last, counted in step order
    int last;
    Measure what;
    float low;
    float high;
    bool reached = false;
};

std::span<const SectionStep> StepsOf(const char* name) {
    for (const NamedSection& section : Sections()) {
        if (std::string(section.name) == name) {
            return section.steps;
        }
    }
    return {};
}

// The lowest and highest value of `what` over one piece.
std::pair<float, float> Extent(const CadPiece& piece, Measure what) {
    std::vector<Vec3> points;
    if (what == Measure::BuiltX || what == Measure::BuiltZ) {
        CadPieceFields fields;
        E3DOCad cad;
        fields.BuildPiece(cad, piece);
        points = fields.MeshVar.vertices();
    } else if (what == Measure::PieceY && piece.sectioned()) {
        points = piece.Top;
        points.insert(points.end(), piece.Bottom.begin(), piece.Bottom.end());
    } else {
        points = what == Measure::TopY ? piece.Top : what == Measure::BottomY ? piece.Bottom : piece.Plan;
    }
    std::pair<float, float> extent{1e30f, -1e30f};
    for (Vec3 p : points) {
        const float v = what == Measure::BuiltX || what == Measure::PlanX   ? p.x
                        : what == Measure::BuiltZ || what == Measure::PlanZ ? p.z
                                                                            : p.y;
        extent = {std::min(extent.first, v), std::max(extent.second, v)};
    }
    return extent;
}

TEST(SectionPieces, EverySectionKeepsToItsGivenRanges) {
    const Range ranges[] = {
        {"TestScr4", 0, 70, Measure::PlanX, 36.99f, 40.77f},
        {"TestScr4", 0, 70, Measure::PieceY, -4.75f, 1.94f},
        {"TestScr4", 0, 70, Measure::PlanZ, 20.21f, 25.17f},
        {"TestScr5", 0, 14, Measure::PlanX, 38.16f, 41.71f},
        {"TestScr5", 0, 14, Measure::PlanZ, 20.31f, 24.27f},
        {"TestScr5", 0, 7, Measure::TopY, -3.61f, -1.89f},
        {"TestScr5", 12, 12, Measure::TopY, -3.61f, -1.89f},
        {"TestScr5", 6, 6, Measure::BottomY, -7.8441653f, -3.1655297f, true},
        {"TestScr5", 7, 7, Measure::BottomY, -2.736316f, -2.595381f, true},
        {"L2Scr1", 0, 14, Measure::BuiltX, 42.88f, 45.59f},
        {"L2Scr1", 0, 14, Measure::BuiltZ, 20.57f, 24.44f},
    };
    for (const Range& range : ranges) {
        const std::vector<const CadPiece*> pieces =
            PiecesOf<SectionStep, SectionPieceStep>(StepsOf(range.section));
        ASSERT_LT(range.last, static_cast<int>(pieces.size())) << range.section;
        for (int i = range.first; i <= range.last; ++i) {
            const auto [low, high] = Extent(*pieces[static_cast<std::size_t>(i)], range.what);
            const std::string where = std::string(range.section) + " piece " + std::to_string(i) +
                                      " measure " + std::to_string(static_cast<int>(range.what));
            EXPECT_GE(low, range.low - Tolerance) << where;
            EXPECT_LE(high, range.high + Tolerance) << where;
            if (range.reached) {
                EXPECT_NEAR(low, range.low, Tolerance) << where;
                EXPECT_NEAR(high, range.high, Tolerance) << where;
            }
        }
    }
}

// The stepped tops of the main section hold a flight of at least five steps of treads of about
// 0.05 and risers of 0.06.
TEST(SectionPieces, TheMainSectionsSteppedTopsKeepTheirTreadsAndRisers) {
    const std::vector<const CadPiece*> pieces = PiecesOf<SectionStep, SectionPieceStep>(TestScr4Steps());
    for (const std::size_t slot : {17u, 18u, 67u}) {
        ASSERT_LT(slot, pieces.size());
        const std::vector<Vec3>& top = pieces[slot]->Top;
        const bool alongX = std::abs(top.back().x - top.front().x) > std::abs(top.back().z - top.front().z);
        const auto run = [&](std::size_t i) {
            return std::abs(alongX ? top[i + 1].x - top[i].x : top[i + 1].z - top[i].z);
        };
        const auto rise = [&](std::size_t i) {
            return std::abs(top[i + 1].y - top[i].y);
        };
        const auto isTread = [&](std::size_t i) {
            return rise(i) < 0.01f && std::abs(run(i) - 0.05f) <= 0.01f;
        };
        const auto isRiser = [&](std::size_t i) {
            return std::abs(rise(i) - 0.06f) <= 0.01f && run(i) < rise(i);
        };
        int longest = 0;
        for (std::size_t start = 0; start + 2 < top.size(); ++start) {
            // A flight from `start`, whether it begins with a tread or a riser.
            int steps = 0;
            for (std::size_t i = start; i + 2 < top.size(); i += 2) {
                const bool step = (isTread(i) && isRiser(i + 1)) || (isRiser(i) && isTread(i + 1));
                if (!step) {
                    break;
                }
                ++steps;
            }
            longest = std::max(longest, steps);
        }
        EXPECT_GE(longest, 5) << "piece " << slot;
    }
}

// The point counts of each piece of the second set's four sections (plan, bottom profile,
// top profile; a plain piece has no profiles), as their step lists give them: the level data may
// move every point but keep every count.
struct Counts {
    std::size_t plan;
    std::size_t bottom;
    std::size_t top;
};

void ExpectCounts(const char* name, std::span<const SectionStep> steps, std::span<const Counts> counts) {
    const std::vector<const CadPiece*> pieces = PiecesOf<SectionStep, SectionPieceStep>(steps);
    ASSERT_EQ(pieces.size(), counts.size()) << name;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        EXPECT_EQ(pieces[i]->Plan.size(), counts[i].plan) << name << " piece " << i;
        EXPECT_EQ(pieces[i]->Bottom.size(), counts[i].bottom) << name << " piece " << i;
        EXPECT_EQ(pieces[i]->Top.size(), counts[i].top) << name << " piece " << i;
    }
}

TEST(SectionPieces, TheSecondSetKeepsEveryPointCount) {
    const Counts l2Scr1[] = {{14, 2, 8},  {20, 2, 10}, {20, 8, 10}, {8, 0, 0},   {8, 0, 0},
                             {4, 2, 12},  {4, 12, 4},  {28, 22, 5}, {8, 10, 2},  {13, 2, 2},
                             {51, 15, 2}, {5, 2, 2},   {25, 15, 2}, {30, 2, 16}, {10, 2, 3}};
    const Counts l2Scr2[] = {{4, 2, 2},  {60, 0, 0}, {60, 0, 0}, {60, 0, 0}, {4, 0, 0}, {32, 0, 0},
                             {32, 0, 0}, {32, 0, 0}, {32, 0, 0}, {32, 0, 0}, {32, 0, 0}};
    const Counts l2Scr3[] = {{6, 0, 0},  {12, 5, 4}, {6, 0, 0},  {6, 0, 0},  {6, 0, 0},
                             {4, 0, 0},  {8, 0, 0},  {4, 0, 0},  {32, 0, 0}, {4, 2, 2},
                             {32, 0, 0}, {32, 0, 0}, {32, 0, 0}, {32, 0, 0}, {32, 0, 0}};
    const Counts l2Scr4[] = {{9, 0, 0},  {4, 0, 0},  {6, 0, 0},  {4, 0, 0},  {8, 0, 0},  {4, 0, 0},
                             {8, 0, 0},  {12, 0, 0}, {10, 0, 0}, {10, 0, 0}, {19, 0, 0}, {4, 0, 0},
                             {10, 0, 0}, {9, 0, 0},  {4, 0, 0},  {6, 0, 0},  {4, 0, 0},  {8, 0, 0},
                             {4, 0, 0},  {8, 0, 0},  {12, 0, 0}, {8, 0, 0},  {4, 0, 0}};
    ExpectCounts("L2Scr1", L2Scr1Steps(), l2Scr1);
    ExpectCounts("L2Scr2", L2Scr2Steps(), l2Scr2);
    ExpectCounts("L2Scr3", L2Scr3Steps(), l2Scr3);
    ExpectCounts("L2Scr4", L2Scr4Steps(), l2Scr4);
}

// The fourth section's pieces 13 to 20 repeat its pieces 0 to 7 point for point, with their UV
// points and thicknesses, a quarter turn about the vertical away.
TEST(SectionPieces, TheFourthSectionsSecondPavilionIsTheFirstAQuarterTurnAway) {
    const std::vector<const CadPiece*> pieces = PiecesOf<SectionStep, SectionPieceStep>(L2Scr4Steps());
    ASSERT_EQ(pieces.size(), 23u);
    for (std::size_t k = 0; k < 8; ++k) {
        const CadPiece& first = *pieces[k];
        const CadPiece& repeat = *pieces[k + 13];
        EXPECT_EQ(repeat.UV, first.UV) << "piece " << k + 13;
        EXPECT_EQ(repeat.Thickness, first.Thickness) << "piece " << k + 13;
        ASSERT_EQ(repeat.Plan.size(), first.Plan.size()) << "piece " << k + 13;
        for (std::size_t i = 0; i < first.Plan.size(); ++i) {
            const Vec3 p = first.Plan[i];
            const Vec3 turned(33.613647f - (p.z - 23.855f), p.y, 19.814398f + (p.x - 45.348667f));
            EXPECT_NEAR(repeat.Plan[i].x, turned.x, 3e-6f) << "piece " << k + 13 << " point " << i;
            EXPECT_NEAR(repeat.Plan[i].y, turned.y, 3e-6f) << "piece " << k + 13 << " point " << i;
            EXPECT_NEAR(repeat.Plan[i].z, turned.z, 3e-6f) << "piece " << k + 13 << " point " << i;
        }
    }
    // The walls of the repeat stand in the plane x = 33.713646.
    for (std::size_t k = 16; k <= 20; ++k) {
        for (Vec3 p : pieces[k]->Plan) {
            EXPECT_NEAR(p.x, 33.713646f, 3e-6f) << "piece " << k;
        }
    }
}

} // namespace
} // namespace tw::test
