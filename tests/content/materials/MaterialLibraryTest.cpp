// The material library: every path the game loads resolves, materials are made on first load and
// shared after, and the colour atlases give each UV point its own cell.

#include "content/materials/MaterialLibrary.h"
#include "content/Scenes.h"
#include "content/materials/Textures.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/render/Material.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

namespace tw {
namespace {

// The paths that the pieces load, as they stand.
const char* const LoadedPaths[] = {
    "Materials/Beige",
    "Materials/PathFloorMat2",
    "Materials/PathFloorMat3",
    "Materials/PathWallMat",
    "Materials/Clear Plastic",
    "Materials/PipeMat",
    "Materials/Wood1",
    "Materials/BumperMat",
    "Materials/Grills",
    "Materials/MovingWallMat",
    "Materials/Blue",
    "Materials/SideBumperMat",
    "Materials/SideBumperBodyMat",
    "Materials/SpikeMat",
    "Materials/Red",
    "Materials/Black",
    "Materials/Sand",
    "Materials/Violet",
    "Materials/Test_material",
    "Materials/Concrete1",
    "Materials/Concrete textures pack/pattern 02/Concrete pattern 02",
    "Materials/Floor materials pack/Material/Floor_1",
    "Materials/Floor materials pack/Material/Floor_3",
    "Materials/Floor materials pack/Material/Floor_5",
    "Materials/Floor materials pack/Material/Floor_7",
    "Materials/Floor_5",
    "Materials/Architecture textures pack/Bricks red rough/Bricks red rough Mat",
    "Materials/Architecture textures pack/Bricks grey/Bricks grey Mat",
    "Materials/Architecture textures pack/Round dot rubber/Round dot rubber Mat",
    "Materials/Architecture textures pack/Tiling patchwork/Tiling patchwork Mat",
    "Materials/20 Ground Material Sets MAN MADE/INDOOR/Indoor 06 PBS",
    "Materials/Mediterranian 2",
    "Materials/WindowMat1",
    "Materials/WindowMat2",
    "Materials/WindowMat3",
    "Materials/WindowMat4",
    "Materials/BootStrapBuildingMat",
    "Materials/BootStrapBluishMat",
    "Materials/BootStrapBuildingWindowMat",
    "Materials/GriffinDorBuildingMat",
    "Materials/GriffinDorBuildingWindowMat",
    "MatForShader",
};

TEST(MaterialLibraryTest, EveryPathTheGameLoadsResolvesOnceAndIsShared) {
    Resources resources;
    RegisterMaterials(resources);
    for (const char* path : LoadedPaths) {
        auto m = resources.Load<Material>(path);
        // This stops the test at the first path that does not resolve, because the next check
        // reads the name through the pointer.
        ASSERT_NE(m, nullptr) << path;
        const std::string p = path;
        // A material's name is the last part of its path: "Materials/Floor_5" must give "Floor_5".
        // "MatForShader" has no slash, so rfind returns npos, adding 1 wraps to 0, and the whole
        // string is expected.
        EXPECT_EQ(m->name(), p.substr(p.rfind('/') + 1));
        // Pointers are compared, not contents: a second load that made an equal copy would fail
        // here.
        EXPECT_EQ(resources.Load<Material>(path), m) << path;
    }
    EXPECT_EQ(resources.missingCount(), 0);
    EXPECT_EQ(resources.Load<Material>("Materials/No such thing"), nullptr);
}

// What the game registers for its scenes: physics materials under both folders (the bumpers look
// under "Materials/") and the bumper's knock.
TEST(MaterialLibraryTest, TheGameRegistersThePhysicsMaterialsAndSoundsItLoads) {
    World world;
    // The game's own registration is used here instead of RegisterMaterials, so the loop over
    // LoadedPaths below also shows that the scenes' setup brings in the whole material library.
    RegisterScenes(world);
    Resources& resources = world.resources();
    for (const char* name : {"VerySmooth", "Low Bounce Very Smooth", "Small Bounce Normal Friction"}) {
        auto physics = resources.Load<PhysicsMaterial>(std::string("PhysicsMaterials/") + name);
        ASSERT_NE(physics, nullptr) << name;
        // Both folders must lead to one and the same object; a second material with equal values
        // would not pass.
        EXPECT_EQ(resources.Load<PhysicsMaterial>(std::string("Materials/") + name), physics) << name;
    }
    for (const char* path : LoadedPaths) {
        EXPECT_NE(resources.Load<Material>(path), nullptr) << path;
    }
    EXPECT_NE(resources.Load<AudioClip>("Sounds/Bumper10"), nullptr);
    // Checked last, so that it covers the physics materials, the render materials and the sound
    // together.
    EXPECT_EQ(resources.missingCount(), 0);
}

TEST(MaterialLibraryTest, SeeThroughThingsAreTransparentAndPressMovedThingsShareTheAccent) {
    Resources resources;
    RegisterMaterials(resources);
    for (const char* path : {"Materials/Clear Plastic", "Materials/PipeMat", "Materials/WindowMat1"}) {
        EXPECT_TRUE(resources.Load<Material>(path)->transparent()) << path;
    }
    // The opaque counterexample: without it, a library that made everything transparent would
    // pass.
    EXPECT_FALSE(resources.Load<Material>("Materials/Beige")->transparent());
    // The accent: the orange hue dominates every press-moved material's look.
    for (const char* path : {"Materials/Wood1", "Materials/BumperMat", "Materials/Grills",
                             "Materials/MovingWallMat", "Materials/Blue", "Materials/SideBumperMat"}) {
        auto m = resources.Load<Material>(path);
        Color c = m->color();
        if (m->mainTexture()) {
            // Where there is a texture, its corner pixel replaces the material's own colour, which
            // is then not judged at all.
            c = m->mainTexture()->GetPixel(0, 0);
        }
        EXPECT_GT(c.r, 0.85f) << path;
        // High red alone would let white through; the gap to blue rules it out, since white has a
        // gap of 0.
        EXPECT_GT(c.r - c.b, 0.5f) << path;
    }
}

TEST(MaterialLibraryTest, MazeSlabsHaveNoLinesThatTheirTextureScaleWouldBlowUp) {
    // Long slabs spread one picture over twenty units: a line in it would cross them as a wide
    // stripe. Every pixel stays close to the slab's colour at its corner.
    Resources resources;
    RegisterMaterials(resources);
    for (int level = 1; level <= 10; ++level) {
        const std::string path = "Materials/Maze/Level" + std::to_string(level);
        const std::shared_ptr<Texture>& t = resources.Load<Material>(path)->mainTexture();
        ASSERT_NE(t, nullptr) << path;
        const Color corner = t->GetPixel(0, 0);
        // The largest difference in any one channel over the whole picture. Measuring from the
        // corner and not from the neighbouring pixel means that a slow drift across the picture
        // counts as well as a sharp line.
        float worst = 0.0f;
        for (int y = 0; y < t->height(); ++y) {
            for (int x = 0; x < t->width(); ++x) {
                const Color c = t->GetPixel(x, y);
                worst = std::max(
                    {worst, std::fabs(c.r - corner.r), std::fabs(c.g - corner.g), std::fabs(c.b - corner.b)});
            }
        }
        // On a scale of 0 to 1, 0.08 is about 20 steps of an 8-bit channel.
        EXPECT_LT(worst, 0.08f) << path;
    }
}

TEST(MaterialLibraryTest, AtlasUvPointsPickTheirCells) {
    std::array<Color, 16> colours;
    for (int i = 0; i < 16; ++i) {
        // Red climbs by 1/15, about 0.067, per cell while blue falls by as much, so even adjacent
        // indices differ by far more than the 0.01 allowed below. Green is the same in every cell
        // and is therefore not compared.
        colours[static_cast<std::size_t>(i)] =
            Color(static_cast<float>(i) / 15.0f, 0.5f, 1.0f - static_cast<float>(i) / 15.0f);
    }
    auto atlas = textures::Atlas(colours);
    // One point inside each quarter of the 0 to 1 range, away from the cell borders at 0.25, 0.5
    // and 0.75.
    const float points[4] = {0.1f, 0.4f, 0.6f, 0.9f};
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            const int x = static_cast<int>(points[column] * static_cast<float>(atlas->width()));
            const int y = static_cast<int>(points[row] * static_cast<float>(atlas->height()));
            const Color got = atlas->GetPixel(x, y);
            // Cells run row by row from y = 0. Row 1, column 2 samples (0.6, 0.4) and expects
            // index 6, with red 0.4 and blue 0.6; with rows and columns swapped it would find
            // index 9, with red 0.6.
            const Color want = colours[static_cast<std::size_t>(row * 4 + column)];
            EXPECT_NEAR(got.r, want.r, 0.01f);
            EXPECT_NEAR(got.b, want.b, 0.01f);
        }
    }
    // Nearest filtering keeps a sample near a border from blending in the neighbouring cell's
    // colour.
    EXPECT_EQ(atlas->filter, Texture::Filter::Nearest);
}

TEST(MaterialLibraryTest, TexturesTileSeamlessly) {
    // A repeating texture's opposite edges meet: the left column is close to the right one.
    auto check = [](const std::shared_ptr<Texture>& t, const char* what) {
        float worst = 0.0f;
        for (int y = 0; y < t->height(); ++y) {
            const Color a = t->GetPixel(0, y);
            const Color b = t->GetPixel(t->width() - 1, y);
            // The three channel differences are added up here, unlike in the slab test, and the
            // worst row decides. A row off by 0.1 in each channel gives 0.3 and passes; 0.12 in
            // each gives 0.36 and fails. Some difference is normal, as the two columns are
            // neighbours in the tiling and not the same column.
            worst = std::max(worst, std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b));
        }
        EXPECT_LT(worst, 0.35f) << what;
    };
    // The patterns are made directly by their generators, without the library, so a failure here
    // points at the pattern itself and not at a material that uses it.
    check(textures::Concrete(Color::Hex(0xc9c6bf), 1.0f), "concrete");
    check(textures::Grain(Color::Hex(0xecd39a), 1.0f), "grain");
    check(textures::Wash(Color::Hex(0xf0e2c4), 1.0f), "wash");
    check(textures::Wood(Color::Hex(0xffa640), Color::Hex(0xe67c14), 4), "wood");
}

} // namespace
} // namespace tw
