// The obstacle-unit frame: reserved exits, the parent-child link, special properties, successor
// draws and the unset values.

#include "PieceFixture.h"
#include "ballcourse/pieces/ObstaclePlaceHolder.h"
#include "ballcourse/pieces/ZoneDetectorDataInterface.h"

#include <map>

namespace tw::test {
namespace {

using PlaceHolderFrame = PieceFixture;

TEST_F(PlaceHolderFrame, ReservationsCountUpAndGrowByTenKeepingTheirEntries) {
    ExitPreferencesClass prefs;
    // The arrays start with ten slots before anything is reserved, so their size is capacity;
    // NoOfExitPrefs holds the number in use.
    ASSERT_EQ(prefs.ExitType.size(), 10u);
    std::vector<PosDirRotRef> poses;
    for (int i = 0; i < 12; ++i) {
        poses.push_back(MakePosDirRot());
        poses.back()->Position = {static_cast<float>(i), 0.0f, 0.0f};
        // The returned index equals the number of earlier reservations. Types cycle through 1, 2,
        // 3 and locations go up in tens, so a slot that is lost or swapped during growth can be
        // recognised afterwards.
        EXPECT_EQ(prefs.AddExitPreference(i % 3 + 1, 10 * i, poses.back(), nullptr), i);
        // The tenth reservation fills the tenth slot only after the arrays have grown.
        const std::size_t expected = i < 9 ? 10u : 20u;
        EXPECT_EQ(prefs.ExitType.size(), expected);
        // The four arrays are read with one shared index, so they must grow together.
        EXPECT_EQ(prefs.PDRs.size(), expected);
        EXPECT_EQ(prefs.ConnectedOPH.size(), expected);
        EXPECT_EQ(prefs.ExitDiscretizedLoc.size(), expected);
    }
    EXPECT_EQ(prefs.NoOfExitPrefs, 12);
    // Reading back after the growth at the tenth entry proves that the first entries were carried
    // over.
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(prefs.ExitType[i], i % 3 + 1);
        EXPECT_EQ(prefs.ExitDiscretizedLoc[i], 10 * i);
        EXPECT_EQ(prefs.PDRs[i], poses[i]) << "the reservation keeps the caller's pose object";
    }
}

TEST_F(PlaceHolderFrame, ReservingOnAPlainUnitLinksTheChildAndStoresNoPose) {
    auto parent = std::make_shared<ObstaclePlaceHolder>();
    auto first = std::make_shared<ObstaclePlaceHolder>();
    auto second = std::make_shared<ObstaclePlaceHolder>();
    EXPECT_EQ(parent->ConnectOPHToExitPref(first, 1, 4), 0);
    EXPECT_EQ(parent->ConnectOPHToExitPref(second, 3, 7), 1);
    // The index returned to the caller is also stored in the child, so the child can find its own
    // slot in the parent's arrays.
    EXPECT_EQ(second->ConnectionNo, 1);
    EXPECT_EQ(second->FromOPHRef, parent);
    // The parent holds its child weakly, hence the lock before comparing.
    EXPECT_EQ(parent->ExitPrefs.ConnectedOPH[1].lock(), second);
    EXPECT_EQ(parent->ExitPrefs.ExitType[1], 3);
    EXPECT_EQ(parent->ExitPrefs.ExitDiscretizedLoc[1], 7);
    // A linked child of a plain unit gets null here, just like the unlinked unit on the next line,
    // so null does not mean that there is no parent.
    EXPECT_EQ(second->ReservedEntryPose(), nullptr);
    EXPECT_EQ(std::make_shared<ObstaclePlaceHolder>()->ReservedEntryPose(), nullptr);
}

TEST_F(PlaceHolderFrame, ParentAndChildDoNotKeepEachOtherAlive) {
    std::weak_ptr<ObstaclePlaceHolder> parentAlive;
    std::weak_ptr<ObstaclePlaceHolder> childAlive;
    {
        auto parent = std::make_shared<ObstaclePlaceHolder>();
        auto child = std::make_shared<ObstaclePlaceHolder>();
        parent->ConnectOPHToExitPref(child, 1, 0);
        parentAlive = parent;
        childAlive = child;
    }
    EXPECT_TRUE(parentAlive.expired());
    EXPECT_TRUE(childAlive.expired());
}

TEST_F(PlaceHolderFrame, AnUntypedUnitHasBlankPropertiesAndABlankSuccessor) {
    auto unit = std::make_shared<ObstaclePlaceHolder>();
    // A level other than zero shows that the record copies it from the unit, while the other
    // fields keep their blank values.
    unit->OPHGameLevelNo = 5;
    EXPECT_EQ(unit->PrefferedEntrySide, -1);
    const OPHOutVariableStorageCls properties = unit->GetSpecialProperties();
    EXPECT_EQ(properties.ObsTypeNo, 0);
    EXPECT_EQ(properties.OPHGameLevelNo, 5);
    EXPECT_EQ(properties.SpawnPt, Vec3::Zero());
    EXPECT_EQ(properties.HBBottomLevel, 0.0f);
    EXPECT_EQ(properties.HBOutWidth, 0.0f);
    // An empty optional keeps "no axis" apart from a real axis of zero.
    EXPECT_FALSE(properties.BV2BumperAxis.has_value());

    const auto successor = unit->SetOutObs(3);
    // The successor exists but has no poses and no options, so code that walks from unit to unit
    // must test OutPDR before using it.
    ASSERT_NE(successor, nullptr);
    EXPECT_EQ(successor->InPDR, nullptr);
    EXPECT_EQ(successor->OutPDR, nullptr);
    EXPECT_EQ(successor->OutOptions, nullptr);

    // A scene's zone detector hands out the same record.
    auto holder = SceneObject::Create("Zone");
    auto zone = holder->AddComponent<ZoneDetectorDataInterface>();
    zone->ParentOPH = unit;
    EXPECT_EQ(zone->GetData().OPHGameLevelNo, 5);
}

TEST_F(PlaceHolderFrame, SuccessorDrawsAreUniformOverTheAllowedTypes) {
    ObstaclePlaceHolder unit;
    // Room for ten with four types added means that a draw has to be limited to the filled
    // entries.
    unit.OutOptions = std::make_unique<SimpleArrayLisstWithLongValue>(10);
    for (const std::int64_t type : {3, 4, 5, 8}) {
        unit.OutOptions->AddNewItemWithLongValue(type);
    }
    std::map<std::int32_t, int> counts;
    constexpr int Draws = 4000;
    for (int i = 0; i < Draws; ++i) {
        // Indexing the map creates a key for whatever is drawn, so a type outside the list would
        // make the size differ from 4.
        ++counts[unit.GetARandomOut()];
    }
    ASSERT_EQ(counts.size(), 4u);
    for (const std::int32_t type : {3, 4, 5, 8}) {
        // The expected count is 1000 with 200 allowed either way. The standard deviation is about
        // 27, so a uniform draw stays well inside.
        EXPECT_NEAR(counts[type], Draws / 4, Draws / 20) << "type " << type;
    }
    ObstaclePlaceHolder untyped;
    // A unit without options throws instead of returning a type that the caller might build.
    EXPECT_THROW(untyped.GetARandomOut(), std::logic_error);
}

TEST_F(PlaceHolderFrame, EachUnsetValueIsRecognisedOnlyByItsOwnExactTest) {
    EXPECT_TRUE(IsUnset(12345678900.0f));
    // Floats of this size are 1024 apart, so 12345678900 is stored as 12345678848 and both
    // literals are one value.
    EXPECT_TRUE(IsUnset(12345678848.0f)) << "the same single-precision value";
    EXPECT_FALSE(IsUnset(1234567890.0f));
    // This one is 8900 lower, several float steps away, so it must not count as unset.
    EXPECT_FALSE(IsUnset(12345670000.0f));
    EXPECT_TRUE(IsUnsetSmall(1234567890.0f));
    // The two unset values differ by a factor of ten and neither test accepts the other's, so a
    // field has to be checked with the test that matches the value it was given.
    EXPECT_FALSE(IsUnsetSmall(12345678900.0f));
}

} // namespace
} // namespace tw::test
