/*
 * Checks that a seed fixes the whole sequence of Random, pins some exact values, and tests the
 * limits and the spread of its ranges. Integer ranges leave out their second bound, while float
 * ranges can return both ends.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <set>
#include <vector>

namespace tw {
namespace {

TEST(RandomTest, SameSeedSameDrawsAndSeedRestarts) {
    Random a(1234);
    Random b(1234);
    Random c(1235);
    std::vector<std::uint32_t> first;
    int differing = 0;
    for (int i = 0; i < 1000; ++i) {
        const std::uint32_t x = a.NextU32();
        first.push_back(x);
        EXPECT_EQ(x, b.NextU32());
        // Neighbouring seeds must give unrelated sequences; the limit of 990 in 1000 leaves room
        // for chance matches.
        differing += x != c.NextU32() ? 1 : 0;
    }
    EXPECT_GT(differing, 990);
    a.Seed(1234);
    for (std::uint32_t x : first) {
        ASSERT_EQ(x, a.NextU32());
    }
}

// Recorded runs and their state hashes depend on this exact sequence: a change here must be
// deliberate.
TEST(RandomTest, SequenceIsPinned) {
    Random random(42);
    for (std::uint32_t expected : {0xc2f57bd6U, 0x6b07c4a9U, 0x72b7b29bU, 0x44215383U}) {
        EXPECT_EQ(random.NextU32(), expected);
    }
    // Seeding again lets Range start from the first draw above. The results fit that draw scaled
    // to the range: 0xc2f57bd6 is about 0.7616 of 2^32, which gives 761.
    random.Seed(42);
    for (int expected : {761, 418, 448, 266}) {
        EXPECT_EQ(random.Range(0, 1000), expected);
    }
    // This continues after the four ranges, so it also pins how many draws they use up.
    EXPECT_EQ(random.Value(), 0.959707201f);
}

TEST(RandomTest, IntegerRangesStayInBoundsAndCoverThem) {
    struct Case {
        int lo, hi, min, max; // expected closed bounds of the results
    };
    // The first argument can be returned and the second can't, also in reverse order: (10, 0)
    // gives 1 to 10. Equal bounds return that value.
    const Case cases[] = {
        {0, 10, 0, 9},
        {-5, 5, -5, 4},
        {3, 4, 3, 3},
        {7, 7, 7, 7},
        {10, 0, 1, 10},
        {-2, -6, -5, -2},
        {INT_MIN, INT_MAX, INT_MIN, INT_MAX - 1},
    };
    Random random(7);
    for (const Case& c : cases) {
        std::set<int> seen;
        for (int i = 0; i < 20000; ++i) {
            const int v = random.Range(c.lo, c.hi);
            ASSERT_GE(v, c.min) << c.lo << ".." << c.hi;
            ASSERT_LE(v, c.max) << c.lo << ".." << c.hi;
            seen.insert(v);
        }
        // The widest case has far more values than 20000 draws can reach, so only small ranges
        // must be covered in full. Its width doesn't fit an int, hence long long.
        if (static_cast<long long>(c.max) - c.min < 100) {
            EXPECT_EQ(static_cast<long long>(seen.size()), static_cast<long long>(c.max) - c.min + 1)
                << c.lo << ".." << c.hi;
        }
    }
}

TEST(RandomTest, IntegerRangeIsUniform) {
    Random random(99);
    std::array<int, 6> counts{};
    const int draws = 600000;
    for (int i = 0; i < draws; ++i) {
        ++counts[static_cast<std::size_t>(random.Range(0, 6))];
    }
    for (int count : counts) {
        // The expected count is 100000 per value with 2000 allowed either way, about seven
        // standard deviations.
        EXPECT_NEAR(count, draws / 6, draws / 6 / 50); // within 2 %
    }
}

TEST(RandomTest, FloatRangesIncludeBothEnds) {
    Random random(5);
    bool sawZero = false;
    bool sawOne = false;
    double sum = 0.0;
    const long long cap = 400'000'000;
    long long n = 0;
    // Runs until both ends have turned up; the cap keeps a generator that misses one from looping
    // forever.
    for (; n < cap && !(sawZero && sawOne); ++n) {
        const float v = random.Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        sawZero |= v == 0.0f;
        sawOne |= v == 1.0f;
        sum += v;
    }
    EXPECT_TRUE(sawZero && sawOne) << "after " << n << " draws";
    EXPECT_NEAR(sum / static_cast<double>(n), 0.5, 0.001);

    struct Case {
        float lo, hi;
    };
    // The last range is 6e38 wide, more than a float can hold, so a plain float subtraction of its
    // bounds would overflow to infinity.
    const Case cases[] = {{0.1f, 1.1f}, {-3.0f, -2.0f}, {2.5f, 2.5f}, {1.0f, -1.0f}, {-3e38f, 3e38f}};
    for (const Case& c : cases) {
        const float lo = std::min(c.lo, c.hi);
        const float hi = std::max(c.lo, c.hi);
        for (int i = 0; i < 10000; ++i) {
            const float v = random.Range(c.lo, c.hi);
            ASSERT_GE(v, lo);
            ASSERT_LE(v, hi);
        }
    }
}

} // namespace
} // namespace tw
