// Where the random level's camera looks: a unit ahead of the ball along the main path, across the
// ground, round a turn and no further than the path's end.

#include "content/levels/RandomLevelLook.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace tw::test {
namespace {

// A run east that drops by 1, then a run south that drops by 1 more.
constexpr std::array<Vec3, 3> Path{Vec3{0.0f, 10.0f, 0.0f}, Vec3{5.0f, 9.0f, 0.0f}, Vec3{5.0f, 8.0f, -5.0f}};

struct LookCase {
    const char* where;
    Vec3 ball;
    Vec3 offset;
};

TEST(RandomLevelLook, PointsAlongThePathFromTheBallsPlaceRoundTheTurnAndStopsAtTheEnd) {
    const std::vector<LookCase> cases{
        // Above the track and off its middle: only the place along it counts. The others lie on it.
        {"on the run east", {1.0f, 9.85f, 0.1f}, {1.0f, 0.0f, 0.0f}},
        {"half a unit before the turn", {4.5f, 9.1f, 0.0f}, {0.5f, 0.0f, -0.5f}},
        {"on the run south, below the first", {5.0f, 8.5f, -2.5f}, {0.0f, 0.0f, -1.0f}},
        {"a fifth of a unit before the end", {5.0f, 8.04f, -4.8f}, {0.0f, 0.0f, -0.2f}},
        {"past the end", {5.0f, 7.9f, -5.5f}, {0.0f, 0.0f, 0.0f}},
        {"before the start", {-1.0f, 10.1f, 0.0f}, {1.0f, 0.0f, 0.0f}},
    };
    for (const LookCase& c : cases) {
        const Vec3 offset = PathLookOffset(Path, c.ball, 1.0f);
        EXPECT_NEAR(offset.x, c.offset.x, 1e-4f) << c.where;
        EXPECT_EQ(offset.y, 0.0f) << c.where;
        EXPECT_NEAR(offset.z, c.offset.z, 1e-4f) << c.where;
    }
}

TEST(RandomLevelLook, APathOfOnePointLooksAtTheBall) {
    const Vec3 offset = PathLookOffset(std::span(Path).first(1), {1.0f, 10.0f, 0.0f}, 1.0f);
    EXPECT_EQ(offset, Vec3::Zero());
}

} // namespace
} // namespace tw::test
