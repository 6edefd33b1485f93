/*
 * Checks a registry that makes resources from factories, found by type and path. The fixture
 * registers one material whose factory counts its runs in made, which shows when a resource is
 * really built and when it is shared.
 */
#include "engine/core/Resources.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace tw {
namespace {

struct Material {
    std::string name;
};
// A second type, so that a path registered for one type can be asked for under another.
struct Sound {
    int length = 0;
};

class ResourcesTest : public ::testing::Test {
protected:
    ResourcesTest() {
        log.SetEcho(false);
        resources.SetLog(&log);
        // The factory runs inside Load and writes to the fixture through this.
        resources.Register<Material>("Materials/Wood1", [this] {
            ++made;
            return std::make_shared<Material>(Material{"Wood1"});
        });
    }
    Log log;
    Resources resources;
    int made = 0;
};

TEST_F(ResourcesTest, LoadMakesOnFirstUseAndShares) {
    EXPECT_EQ(made, 0) << "registering makes nothing";
    auto first = resources.Load<Material>("Materials/Wood1");
    auto second = resources.Load<Material>("Materials/Wood1");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->name, "Wood1");
    EXPECT_EQ(first, second);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(resources.missingCount(), 0);
    EXPECT_EQ(log.errorCount(), 0);
}

TEST_F(ResourcesTest, MissesAreCountedAndLoggedOncePerPath) {
    resources.Register<Sound>("Sounds/Empty", [] { return std::shared_ptr<Sound>(); });
    EXPECT_FALSE(resources.Load<Material>("Materials/Nope"));
    EXPECT_FALSE(resources.Load<Material>("Materials/Nope"));
    EXPECT_FALSE(resources.Load<Sound>("Materials/Wood1")) << "the type is part of the key";
    EXPECT_FALSE(resources.Load<Sound>("Sounds/Empty")) << "a factory that makes nothing";
    // All four failed loads are counted, but the repeated "Materials/Nope" is logged once, which
    // leaves three errors.
    EXPECT_EQ(resources.missingCount(), 4);
    EXPECT_EQ(log.errorCount(), 3);
    EXPECT_TRUE(log.Contains("resource not found: Materials/Nope"));
}

TEST_F(ResourcesTest, AliasesResolveUnderASecondPrefix) {
    resources.RegisterAlias("PhysicsMaterials/", "Materials/");
    resources.Register<Material>("PhysicsMaterials/Own",
                                 [] { return std::make_shared<Material>(Material{"own"}); });
    resources.Register<Material>("Materials/Own",
                                 [] { return std::make_shared<Material>(Material{"aliased"}); });
    // Both paths must give the same object, not two equal ones, so the factory runs once in this
    // test.
    EXPECT_EQ(resources.Load<Material>("PhysicsMaterials/Wood1"),
              resources.Load<Material>("Materials/Wood1"));
    EXPECT_EQ(resources.Load<Material>("PhysicsMaterials/Own")->name, "own")
        << "a path's own entry comes first";
    // This path shares only the start of the alias prefix; the whole prefix has to match.
    EXPECT_FALSE(resources.Load<Material>("Physics/Wood1"));
    EXPECT_EQ(made, 1);
}

} // namespace
} // namespace tw
