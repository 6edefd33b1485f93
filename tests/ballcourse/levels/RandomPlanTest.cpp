// The random level's plan: chain length, first and last types, the successor table, the links
// between the records, and the general two-way linking.

#include "ballcourse/levels/ObsListRLC.h"
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

namespace tw::test {
namespace {

// The plan as the driver makes it, with the chain length drawn from the same generator.
std::vector<std::int32_t> PlanTypes(ObsListRLC& list, Random& random) {
    // The upper bound is exclusive: a draw of 25 stops the loop at 26 items and the finish makes
    // 27, while the highest draw, 39, ends at 41. Drawing the length before the first obstacle
    // fixes the order in which the generator is used, so moving this line would change the plan a
    // seed gives.
    const std::int32_t beforeFinish = random.Range(25, 40);
    list.AddFirstObstacle();
    while (!(list.NoOfItems > beforeFinish)) {
        list.AddConnectionAtEnd();
    }
    list.AddFinishObject();
    std::vector<std::int32_t> types;
    // Ids don't follow chain order, so the walk goes by the out links until -1. A link that looped
    // back would keep it from ending.
    for (std::int64_t id = list.FirstObsNo; id != -1; id = list.Node(id).OutConn.at(0).ObsNoConn) {
        types.push_back(list.Node(id).ObsType);
    }
    return types;
}

// Key: a type; value: the types that may come next. Types 102 and 302 never follow themselves, and
// 104 comes only after 1 or 2. Each type listed as a successor is also a key, so a legal chain
// never makes the lookup throw.
const std::map<std::int32_t, std::set<std::int32_t>> Successors{
    {1, {104, 105}},
    {2, {104, 105, 302}},
    {101, {1, 2, 101, 102, 105, 302}},
    {102, {1, 2, 101, 105, 302}},
    {104, {1, 2, 101, 102, 105, 302}},
    {105, {1, 2, 101, 102, 105, 302}},
    {302, {1, 2, 101, 102, 105}},
};

TEST(RandomPlan, OverManySeedsChainsHold27To41NodesFromTheStartTypesToAnAngledBumperByTheTable) {
    std::set<std::size_t> lengths;
    std::map<std::int32_t, int> afterBumperWithStop;
    for (std::uint64_t seed = 1; seed <= 400; ++seed) {
        Random random(seed);
        ObsListRLC list(200, random);
        const std::vector<std::int32_t> types = PlanTypes(list, random);
        SCOPED_TRACE(seed);
        ASSERT_GE(types.size(), 27u);
        ASSERT_LE(types.size(), 41u);
        // The walk must meet as many nodes as the list counts, so none is left unlinked.
        EXPECT_EQ(static_cast<std::int64_t>(types.size()), list.NoOfItems);
        lengths.insert(types.size());
        EXPECT_TRUE(types.front() == 1 || types.front() == 2 || types.front() == 102);
        EXPECT_EQ(types.back(), 2);
        // The last link is exempt, since the finish is a type 2 placed whatever comes before it,
        // even another 2, which the table forbids. With 27 nodes the last pair checked is 24 to
        // 25. Writing k + 2 also avoids an unsigned subtraction.
        for (std::size_t k = 0; k + 2 < types.size(); ++k) {
            ASSERT_TRUE(Successors.at(types[k]).contains(types[k + 1]))
                << types[k + 1] << " after " << types[k] << " at " << k;
            if (types[k] == 1) {
                ++afterBumperWithStop[types[k + 1]];
            }
        }
        // Every link points both ways; the first in record and the finish's out record are free.
        const ObsForRLC& first = list.Node(list.FirstObsNo);
        EXPECT_EQ(first.InConn.at(0).ObsNoConn, -1);
        EXPECT_EQ(first.InConn.at(0).ConnectedAtInOrOut, -1);
        EXPECT_EQ(list.Node(list.LastObjNo).OutConn.at(0).ObsNoConn, -1);
        for (std::int64_t id = list.FirstObsNo; id != list.LastObjNo;) {
            const ConnDataRLC& out = list.Node(id).OutConn.at(0);
            const ConnDataRLC& back = list.Node(out.ObsNoConn).InConn.at(0);
            // A record names the side it meets on the partner, not its own, so an out record holds
            // In and the matching in record holds Out.
            ASSERT_EQ(out.ConnectedAtInOrOut, RLCSide::In);
            ASSERT_EQ(back.ObsNoConn, id);
            ASSERT_EQ(back.ConnectedAtInOrOut, RLCSide::Out);
            ASSERT_EQ(back.ConnNo, 0);
            id = out.ObsNoConn;
        }
    }
    // Needs both the shortest and the longest draw among the 400 seeds; the seeds are fixed, so
    // the result repeats.
    EXPECT_TRUE(lengths.contains(27u) && lengths.contains(41u)) << "both ends of the length range occur";
    // After a bumper with stop, spikes and the fall shaft are equally likely.
    const int spikes = afterBumperWithStop[104];
    const int shafts = afterBumperWithStop[105];
    EXPECT_NEAR(static_cast<double>(spikes) / (spikes + shafts), 0.5, 0.08);
}

TEST(RandomPlan, OneSeedGivesOnePlan) {
    Random a(12);
    Random b(12);
    ObsListRLC first(200, a);
    ObsListRLC second(200, b);
    // Each list has its own generator, so the order in which the two arguments are evaluated can't
    // matter.
    EXPECT_EQ(PlanTypes(first, a), PlanTypes(second, b));
    // Ids count down from the top of the pool.
    EXPECT_EQ(first.FirstObsNo, 199);
}

TEST(RandomPlan, ConnectObsInsertsAndRelinksTheOldPartner) {
    Random random(1);
    ObsListRLC list(200, random);
    const std::int64_t a = list.AddNewObstacle(105, -1, -1, -1);
    const std::int64_t c = list.AddNewObstacle(105, -1, -1, -1);
    // Starts the chain c -> b; c's out record is then written by hand so that both ends agree
    // before a is linked in.
    const std::int64_t b = list.AddNewObstacle(105, c, RLCSide::Out, 0);
    list.Node(c).OutConn.at(0) = ConnDataRLC();
    list.Node(c).OutConn.at(0).ObsNoConn = b;
    list.Node(c).OutConn.at(0).ConnectedAtInOrOut = RLCSide::In;
    list.Node(c).OutConn.at(0).ConnNo = 0;

    // Taking b's in side, already held by c, must put a between them: c -> a -> b, with c's out
    // moved to a's free in side. Below, 1 stands for In and 2 for Out.
    list.ConnectObs(a, RLCSide::Out, 0, b, RLCSide::In, 0);
    auto is = [](const ConnDataRLC& r, std::int64_t id, std::int32_t side, std::int32_t no) {
        return r.ObsNoConn == id && r.ConnectedAtInOrOut == side && r.ConnNo == no;
    };
    EXPECT_TRUE(is(list.Node(a).OutConn.at(0), b, 1, 0));
    EXPECT_TRUE(is(list.Node(b).InConn.at(0), a, 2, 0));
    EXPECT_TRUE(is(list.Node(c).OutConn.at(0), a, 1, 0));
    EXPECT_TRUE(is(list.Node(a).InConn.at(0), c, 2, 0));
}

} // namespace
} // namespace tw::test
