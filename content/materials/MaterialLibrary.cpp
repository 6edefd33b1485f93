#include "content/materials/MaterialLibrary.h"

#include "content/materials/Textures.h"
#include "engine/core/Resources.h"
#include "engine/render/Material.h"

#include <functional>
#include <memory>

namespace tw {

namespace {

using textures::Atlas;
using MakeTexture = std::function<std::shared_ptr<Texture>()>;

Color Hex(unsigned rgb, float alpha = 1.0f) {
    return Color::Hex(rgb, alpha);
}

// One material of the table.
struct Recipe {
    std::string path;
    Color color = Color::White();
    MakeTexture texture;
    float tiling = 1.0f;            // texture repeats per texture-coordinate unit
    float worldTextureScale = 0.0f; // for meshes without texture coordinates
    bool transparent = false;
    float smoothness = 0.2f;
    Color emission = Color::Black();
    bool doubleSided = false;
};

std::string LastSegment(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::shared_ptr<Material> Make(const Recipe& r) {
    auto m = std::make_shared<Material>(LastSegment(r.path), r.color);
    if (r.texture) {
        m->SetMainTexture(r.texture());
    }
    m->SetTextureScale({r.tiling, r.tiling});
    m->SetWorldTextureScale(r.worldTextureScale);
    m->SetBlendMode(r.transparent ? BlendMode::Transparent : BlendMode::Opaque);
    m->SetSmoothness(r.smoothness);
    m->SetEmission(r.emission);
    m->SetDoubleSided(r.doubleSided || r.transparent);
    return m;
}

MakeTexture TileOf(unsigned a, unsigned b, unsigned grout, int tiles, bool checker) {
    return [=] {
        return textures::Tile(Hex(a), Hex(b), Hex(grout), tiles, checker);
    };
}
MakeTexture WoodOf(unsigned light, unsigned dark, int planks) {
    return [=] {
        return textures::Wood(Hex(light), Hex(dark), planks);
    };
}
MakeTexture ConcreteOf(unsigned base, float roughness) {
    return [=] {
        return textures::Concrete(Hex(base), roughness);
    };
}
MakeTexture BrickOf(unsigned brick, unsigned mortar, int rows) {
    return [=] {
        return textures::Brick(Hex(brick), Hex(mortar), rows);
    };
}
MakeTexture WindowOf(unsigned frame, int across, int up) {
    return [=] {
        return textures::WindowGlass(Hex(0x9fd3f0, 0.3f), Hex(frame), across, up);
    };
}

// The atlas of the CAD-piece tracks. Cells by (u, v): the track's cream and blue at (0.4, 0.4) and
// (0.9, 0.1), the accent at (0.9, 0.4), and warm stone for the rails and stair walls at (0.4, 0.1):
// only spikes are red, so that red always means deadly.
const std::array<Color, 16> TrackAtlas = {
    // row 0 (v 0.1): u 0.1, 0.4, 0.6, 0.9
    Hex(0xf0e2c4),
    Hex(0xc9b39c),
    Hex(0x9bd0a8),
    Hex(0x7ec3f0),
    // row 1 (v 0.4)
    Hex(0xd9d4ff),
    Hex(0xf5e6c8),
    Hex(0xffd166),
    Hex(palette::Accent),
    // row 2 (v 0.6)
    Hex(0xb9e4c9),
    Hex(0xf7b2bd),
    Hex(0x8fb8de),
    Hex(0xe8e4da),
    // row 3 (v 0.9)
    Hex(0x6c8ebf),
    Hex(0xc7a27c),
    Hex(0x4f5d75),
    Hex(0xffffff),
};

// The atlas of the CAD tracks' templates: the track's, but for its first cell, which in the
// templates only the flip platform picks, and which wears the accent of what the press moves.
std::array<Color, 16> TemplateAtlas() {
    std::array<Color, 16> cells = TrackAtlas;
    cells[0] = Hex(palette::Accent);
    return cells;
}

// The maze's columns, railings and stairs.
const std::array<Color, 16> MazeAtlas = {
    Hex(0xf4efe6), Hex(0x8fb8de), Hex(0xf7b2bd), Hex(0xb9e4c9), Hex(0x6c8ebf), Hex(0xf5e6c8),
    Hex(0xffd166), Hex(0xc7a27c), Hex(0x9b7fe0), Hex(0x7ec3f0), Hex(0xe8e4da), Hex(0x4f5d75),
    Hex(0xffffff), Hex(0xd9d4ff), Hex(0x9bd0a8), Hex(0x2a2a33),
};

std::vector<Recipe> Recipes() {
    const unsigned accent = palette::Accent;
    const MakeTexture movingWall = TileOf(accent, 0xf57f12, 0xd96d12, 2, true);
    std::vector<Recipe> list = {
        // Track surfaces.
        {.path = "Materials/Beige",
         .texture = TileOf(0xf0e2c4, 0xeadbbb, 0xdcc9a2, 2, false),
         .worldTextureScale = 8},
        {.path = "Materials/PathFloorMat2",
         .texture = TileOf(0xcfe0f2, 0xc4d8ee, 0xaec6e0, 2, true),
         .worldTextureScale = 8},
        {.path = "Materials/PathFloorMat3",
         .texture = TileOf(0xc8ebd2, 0xbde4c8, 0xa3d2b1, 2, true),
         .worldTextureScale = 8},
        {.path = "Materials/PathWallMat", .color = Hex(palette::Sky), .smoothness = 0.35f},
        {.path = "Materials/Clear Plastic",
         .color = Hex(0xc9ecff, 0.2f),
         .transparent = true,
         .smoothness = 0.9f},
        {.path = "Materials/PipeMat",
         .color = Hex(0x6fd0dc, 0.32f),
         .transparent = true,
         .smoothness = 0.85f},
        {.path = "Materials/Test_material", .texture = ConcreteOf(0xd8d4cc, 0.5f), .worldTextureScale = 2},
        {.path = "Materials/Violet", .color = Hex(0x9b7fe0), .smoothness = 0.4f},
        {.path = "Materials/Sand",
         .texture = [] { return textures::Grain(Hex(0xecd39a), 0.6f); },
         .worldTextureScale = 2},
        {.path = "Materials/Black", .color = Hex(palette::Ink), .smoothness = 0.5f},
        {.path = "Materials/Red", .color = Hex(palette::Danger), .smoothness = 0.4f},
        // What the press moves: one orange accent.
        {.path = "Materials/Wood1",
         .texture = WoodOf(0xffa640, 0xe67c14, 4),
         .worldTextureScale = 6,
         .smoothness = 0.3f},
        {.path = "Materials/BumperMat", .color = Hex(accent), .smoothness = 0.6f},
        {.path = "Materials/Grills",
         .texture = [] { return textures::Grille(Hex(0xff9a2e), Hex(0x5a3210), 6); },
         .worldTextureScale = 10,
         .smoothness = 0.5f},
        {.path = "Materials/MovingWallMat",
         .texture = movingWall,
         .worldTextureScale = 6,
         .smoothness = 0.4f},
        // The catchers' moving walls: named blue in the levels, but the press moves them.
        {.path = "Materials/Blue", .texture = movingWall, .worldTextureScale = 6, .smoothness = 0.4f},
        {.path = "Materials/SideBumperMat", .color = Hex(accent), .smoothness = 0.6f},
        // The side bumper's housing stands still.
        {.path = "Materials/SideBumperBodyMat", .color = Hex(0x8fb8de), .smoothness = 0.4f},
        // Deadly: red metal with dark warning stripes and a faint glow.
        {.path = "Materials/SpikeMat",
         .texture = [] { return textures::Hazard(Hex(palette::Danger), Hex(0x3a1114)); },
         .worldTextureScale = 12,
         .smoothness = 0.8f,
         .emission = Hex(0x4a0606)},
        // Buildings.
        {.path = "Materials/Concrete1", .texture = ConcreteOf(0xc9c6bf, 1.0f), .worldTextureScale = 0.5f},
        {.path = "Materials/Concrete textures pack/pattern 02/Concrete pattern 02",
         .texture = TileOf(0xbdb9b0, 0xb3afa6, 0x9d998f, 2, true),
         .worldTextureScale = 0.5f},
        {.path = "Materials/Floor materials pack/Material/Floor_1",
         .texture = WoodOf(0xdcae74, 0xb9854a, 6),
         .worldTextureScale = 0.5f},
        {.path = "Materials/Floor materials pack/Material/Floor_3",
         .texture = TileOf(0xece8de, 0xcfc8b8, 0xb8b0a0, 4, true),
         .worldTextureScale = 0.5f},
        {.path = "Materials/Floor materials pack/Material/Floor_5",
         .texture = TileOf(0xc7dbe6, 0xb6cfdd, 0x9fb8c6, 4, false),
         .worldTextureScale = 0.5f},
        {.path = "Materials/Floor_5",
         .texture = TileOf(0xc7dbe6, 0xb6cfdd, 0x9fb8c6, 4, false),
         .worldTextureScale = 0.5f},
        {.path = "Materials/Floor materials pack/Material/Floor_7",
         .texture = ConcreteOf(0xa9b2ba, 0.8f),
         .worldTextureScale = 0.5f},
        {.path = "Materials/Architecture textures pack/Bricks red rough/Bricks red rough Mat",
         .texture = BrickOf(0xc4553b, 0xe8dccb, 8),
         .worldTextureScale = 0.5f},
        {.path = "Materials/Architecture textures pack/Bricks grey/Bricks grey Mat",
         .texture = BrickOf(0x8d9096, 0xd8d6d0, 8),
         .worldTextureScale = 0.5f},
        {.path = "Materials/Architecture textures pack/Round dot rubber/Round dot rubber Mat",
         .texture = [] { return textures::Dots(Hex(0x4a5563), Hex(0x627085), 6); },
         .worldTextureScale = 1},
        {.path = "Materials/Architecture textures pack/Tiling patchwork/Tiling patchwork Mat",
         .texture =
             [] {
                 return textures::Patchwork({Hex(0xf2c14e), Hex(0xf78154), Hex(0x4d9de0), Hex(0x7bc950)}, 4);
             },
         .worldTextureScale = 0.5f},
        {.path = "Materials/20 Ground Material Sets MAN MADE/INDOOR/Indoor 06 PBS",
         .texture = TileOf(0xe9e1d3, 0xddd2bf, 0xc2b59e, 3, false),
         .worldTextureScale = 0.5f},
        {.path = "Materials/Mediterranian 2",
         .texture = TileOf(0x2f6db5, 0xf4f1e8, 0xffffff, 4, true),
         .worldTextureScale = 1},
        {.path = "Materials/BootStrapBuildingMat",
         .texture = ConcreteOf(0xf0ede4, 0.6f),
         .worldTextureScale = 0.5f},
        {.path = "Materials/BootStrapBluishMat",
         .texture = ConcreteOf(0xa9c4e0, 0.6f),
         .worldTextureScale = 0.5f},
        {.path = "Materials/GriffinDorBuildingMat",
         .texture = BrickOf(0x9e3b3b, 0xe6d8c4, 8),
         .worldTextureScale = 0.5f},
        // Window glass: panes in a frame, seen through.
        {.path = "Materials/WindowMat1",
         .texture = WindowOf(0xffffff, 2, 2),
         .worldTextureScale = 0.5f,
         .transparent = true,
         .smoothness = 0.9f},
        {.path = "Materials/WindowMat2",
         .texture = WindowOf(0x3b4452, 2, 2),
         .worldTextureScale = 0.5f,
         .transparent = true,
         .smoothness = 0.9f},
        {.path = "Materials/WindowMat3",
         .texture = WindowOf(0x8a5a35, 3, 2),
         .worldTextureScale = 0.5f,
         .transparent = true,
         .smoothness = 0.9f},
        {.path = "Materials/WindowMat4",
         .texture = WindowOf(0x2f7f86, 2, 3),
         .worldTextureScale = 0.5f,
         .transparent = true,
         .smoothness = 0.9f},
        {.path = "Materials/BootStrapBuildingWindowMat",
         .texture = WindowOf(0xf4f4f4, 3, 3),
         .worldTextureScale = 0.5f,
         .transparent = true,
         .smoothness = 0.9f},
        {.path = "Materials/GriffinDorBuildingWindowMat",
         .texture = WindowOf(0x7a2a35, 2, 3),
         .worldTextureScale = 0.5f,
         .transparent = true,
         .smoothness = 0.9f},
        // The ball: two colours in segments, so its spin shows.
        {.path = "Materials/Ball",
         .texture = [] { return textures::BallSkin(Hex(0x3d7be0), Hex(0xffd23f)); },
         .smoothness = 0.7f},
        {.path = "Materials/ColourAtlas", .texture = [] { return Atlas(TrackAtlas); }, .smoothness = 0.3f},
        {.path = "Materials/TemplateAtlas",
         .texture = [] { return Atlas(TemplateAtlas()); },
         .smoothness = 0.3f},
        {.path = "Materials/Maze/Atlas", .texture = [] { return Atlas(MazeAtlas); }, .smoothness = 0.3f},
        {.path = "Materials/Maze/Platform", .color = Hex(0xf4efe6)},
        {.path = "Materials/Maze/Overpass", .texture = WoodOf(0xdcae74, 0xb9854a, 4), .worldTextureScale = 1},
        // The ghost: a saturated violet that glows a little, so it stands out on the pale slabs,
        // in the shade of a bridge, and beside the enemies (red, pink, cyan, orange) and gems.
        {.path = "Materials/Maze/Ghost",
         .color = Hex(0x7b52ff),
         .smoothness = 0.6f,
         .emission = Hex(0x3c1fa8)},
        {.path = "Materials/Maze/EyeWhite", .color = Hex(0xffffff), .smoothness = 0.8f},
        {.path = "Materials/Maze/EnemyEye", .color = Hex(0x1d2340), .smoothness = 0.9f},
        {.path = "Materials/Maze/Enemy1", .color = Hex(0xe0323a), .smoothness = 0.5f},
        {.path = "Materials/Maze/Enemy2", .color = Hex(0xff6fb5), .smoothness = 0.5f},
        {.path = "Materials/Maze/Enemy3", .color = Hex(0x2ec4d6), .smoothness = 0.5f},
        {.path = "Materials/Maze/Enemy4", .color = Hex(0xff9f1c), .smoothness = 0.5f},
        {.path = "Materials/Maze/Transparent",
         .color = Hex(0xdde8ff, 0.3f),
         .transparent = true,
         .smoothness = 0.8f},
        {.path = "Materials/Maze/Stasis1",
         .color = Hex(0x7fe7ff, 0.35f),
         .transparent = true,
         .smoothness = 0.9f,
         .emission = Hex(0x3a8fb0)},
        {.path = "Materials/Maze/Stasis2",
         .color = Hex(0xb9a4ff, 0.3f),
         .transparent = true,
         .smoothness = 0.9f,
         .emission = Hex(0x5a4aa0)},
        {.path = "Materials/Maze/Gem",
         .color = Hex(0x3ddc97),
         .smoothness = 0.95f,
         .emission = Hex(0x1c6a48)},
        {.path = "MatForShader", .color = Hex(0xffffff)},
    };
    // Slab colours by height level: from sand at the bottom through mint to sky at the top. Long
    // slabs carry one texture unit per twenty units of length and single squares one per unit, so
    // their picture has no lines that would show as a stripe on the one or a grid on the other.
    const unsigned levels[10] = {0xf0e2c4, 0xe9e6c0, 0xd9e8c4, 0xc8ebd2, 0xbfe6dd,
                                 0xbadfe8, 0xb9d6f0, 0xc2cdf3, 0xcfc6f1, 0xdcc2ec};
    for (int i = 0; i < 10; ++i) {
        list.push_back({.path = "Materials/Maze/Level" + std::to_string(i + 1), .texture = [c = levels[i]] {
                            return textures::Wash(Hex(c), 1.0f);
                        }});
    }
    return list;
}

} // namespace

const std::vector<std::string>& MaterialPaths() {
    static const std::vector<std::string> paths = [] {
        std::vector<std::string> p;
        for (const Recipe& r : Recipes()) {
            p.push_back(r.path);
        }
        return p;
    }();
    return paths;
}

void RegisterMaterials(Resources& resources) {
    for (Recipe& r : Recipes()) {
        resources.Register<Material>(r.path, [recipe = r] { return Make(recipe); });
    }
}

void MakeMaterials(Resources& resources) {
    for (const std::string& path : MaterialPaths()) {
        resources.Load<Material>(path);
    }
}

} // namespace tw
