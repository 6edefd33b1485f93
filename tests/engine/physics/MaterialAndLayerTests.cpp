/*
 * Checks the rules that decide which layers collide and how two touching surfaces share one
 * friction value. The layer test compares LayersMeet with a full table, and the material tests
 * cover Combine and the standard materials loaded by name. Those materials must be registered with
 * a Resources before they can be loaded from it.
 */
#include "engine/core/Resources.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PhysicsMaterial.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

TEST(PhysicsLayers, OnlyTheListedPairsMeetBothWays) {
    // Each pair is listed once, smaller layer first; the lookup below tries both orders.
    const std::set<std::pair<int, int>> meeting{{0, 0},   {0, 8},   {8, 9},   {8, 12},  {8, 15},
                                                {10, 11}, {12, 13}, {16, 17}, {16, 18}, {17, 19}};
    for (int a = 0; a < 32; ++a) {
        for (int b = 0; b < 32; ++b) {
            const bool listed = meeting.contains({a, b}) || meeting.contains({b, a});
            EXPECT_EQ(LayersMeet(a, b), listed) << a << "-" << b;
        }
    }
    // Numbers outside 0 to 31 meet nothing, even beside a valid layer.
    EXPECT_FALSE(LayersMeet(-1, 0));
    EXPECT_FALSE(LayersMeet(0, 32));
}

TEST(PhysicsMaterial, TheStrongerCombineModeWins) {
    using C = PhysicsMaterialCombine;
    // Each result tells the modes apart: 0.4 is the mean, 0.02 the minimum where the mean would be
    // 0.31, 0.2 the product where the minimum would be 0.4, and 0.3 the maximum where the product
    // would be 0.03.
    EXPECT_FLOAT_EQ(PhysicsMaterial::Combine(0.6f, C::Average, 0.2f, C::Average), 0.4f);
    EXPECT_FLOAT_EQ(PhysicsMaterial::Combine(0.6f, C::Average, 0.02f, C::Minimum), 0.02f);
    EXPECT_FLOAT_EQ(PhysicsMaterial::Combine(0.5f, C::Minimum, 0.4f, C::Multiply), 0.2f);
    EXPECT_FLOAT_EQ(PhysicsMaterial::Combine(0.1f, C::Multiply, 0.3f, C::Maximum), 0.3f);
}

TEST(PhysicsMaterial, StandardMaterialsLoadFromBothFolders) {
    Resources resources;
    RegisterStandardPhysicsMaterials(resources);
    struct Row {
        const char* name;
        float friction;
        float bounciness;
    };
    for (const Row& row :
         {Row{"VerySmooth", 0.02f, 0.0f}, Row{"Low Bounce Very Smooth", 0.02f, 0.2f},
          Row{"Small Bounce Normal Friction", 0.6f, 0.1f}, Row{"No Bounce Rough", 1.0f, 0.0f}}) {
        auto material = resources.Load<PhysicsMaterial>(std::string("PhysicsMaterials/") + row.name);
        // Stops the test here, as the lines below dereference the material.
        ASSERT_TRUE(material) << row.name;
        EXPECT_EQ(material->name, row.name);
        EXPECT_FLOAT_EQ(material->friction, row.friction);
        EXPECT_FLOAT_EQ(material->bounciness, row.bounciness);
        EXPECT_EQ(resources.Load<PhysicsMaterial>(std::string("Materials/") + row.name), material);
    }
    // Against the default surface the smooth ones still slide.
    auto smooth = resources.Load<PhysicsMaterial>("PhysicsMaterials/VerySmooth");
    // The result must be the smooth material's own 0.02; averaging with a friction of 0.6, say,
    // would lift it to 0.31.
    const PhysicsMaterial& standard = DefaultPhysicsMaterial();
    EXPECT_FLOAT_EQ(PhysicsMaterial::Combine(standard.friction, standard.frictionCombine, smooth->friction,
                                             smooth->frictionCombine),
                    0.02f);
}

} // namespace
} // namespace tw
