// Pictures drawn without a display and read back: the world is not mirrored, the right side of a
// face is culled, a floating object casts a shadow under itself, and clear plastic lets what lies
// behind it show.

#include "content/materials/MaterialLibrary.h"
#include "engine/core/Log.h"
#include "engine/core/MeshFilter.h"
#include "engine/core/Primitives.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OffscreenRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace tw {
namespace {

constexpr int Width = 160;
constexpr int Height = 120;

struct Pixel {
    float r, g, b;
    float Luma() const { return 0.3f * r + 0.59f * g + 0.11f * b; }
};

class PictureTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.log().SetEcho(false);
        RegisterMaterials(world.resources());
        std::string error;
        offscreen = OffscreenRenderer::Create(Width, Height, error);
        ASSERT_NE(offscreen, nullptr) << error;
    }

    // A flat, unlit-looking material of one colour (its glow carries the colour).
    static std::shared_ptr<Material> Flat(Color c) {
        auto m = std::make_shared<Material>("flat", Color::Black());
        m->SetEmission(c);
        m->SetSmoothness(0.0f);
        return m;
    }

    Ref<SceneObject> Add(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material, Vec3 position,
                         Vec3 scale = Vec3::One()) {
        auto o = SceneObject::Create("thing");
        o->AddComponent<MeshFilter>(std::move(mesh));
        o->AddComponent<MeshRenderer>()->SetSharedMaterial(std::move(material));
        o->SetPosition(position);
        o->SetLocalScale(scale);
        return o;
    }
    Ref<SceneObject> AddShape(PrimitiveType type, std::shared_ptr<Material> material, Vec3 position,
                              Vec3 scale = Vec3::One()) {
        return Add(std::make_shared<Mesh>(MakePrimitiveMesh(type)), std::move(material), position, scale);
    }

    void Eye(Vec3 position, Vec3 target) {
        auto eye = SceneObject::Create("eye");
        eye->AddComponent<Camera>()->SetFieldOfView(60.0f);
        eye->SetPosition(position);
        eye->LookAt(target);
    }

    void Sun(Vec3 direction) {
        auto sun = SceneObject::Create("sun");
        sun->AddComponent<Light>();
        sun->SetRotation(Quat::LookRotation(direction, Vec3::Forward()));
    }

    void Draw() {
        offscreen->Draw(world);
        pixels = offscreen->ReadPixels();
        if (const char* dir = std::getenv("TW_PICTURE_DIR")) {
            std::string error;
            offscreen->SavePng(std::string(dir) + "/" +
                                   ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".png",
                               error);
        }
    }
    // x from the left, y from the top.
    Pixel At(int x, int y) const {
        const std::size_t o = (static_cast<std::size_t>(y) * Width + static_cast<std::size_t>(x)) * 4u;
        return {pixels[o] / 255.0f, pixels[o + 1] / 255.0f, pixels[o + 2] / 255.0f};
    }

    World world;
    std::unique_ptr<OffscreenRenderer> offscreen;
    std::vector<std::uint8_t> pixels;
};

// A colour that clearly dominates the other two.
bool IsRed(Pixel p) {
    return p.r > 0.5f && p.r > p.g + 0.3f && p.r > p.b + 0.3f;
}
bool IsBlue(Pixel p) {
    return p.b > 0.5f && p.b > p.r + 0.3f && p.b > p.g + 0.3f;
}
bool IsGreen(Pixel p) {
    return p.g > 0.5f && p.g > p.r + 0.3f && p.g > p.b + 0.3f;
}

TEST_F(PictureTest, RightIsRightAndUpIsUp) {
    // Looking along +z, +x lies on the screen's right and +y at its top.
    Eye({0.0f, 0.0f, -6.0f}, Vec3::Zero());
    AddShape(PrimitiveType::Cube, Flat(Color(1, 0, 0)), {2.0f, 0.0f, 0.0f});
    AddShape(PrimitiveType::Cube, Flat(Color(0, 0, 1)), {-2.0f, 0.0f, 0.0f});
    AddShape(PrimitiveType::Cube, Flat(Color(0, 1, 0)), {0.0f, 1.6f, 0.0f});
    Draw();
    // x = 2 lies 35 pixels from the centre: 80 * 2 / (6 * tan 30 degrees * 4 / 3).
    EXPECT_TRUE(IsRed(At(Width / 2 + 35, Height / 2)));
    EXPECT_TRUE(IsBlue(At(Width / 2 - 35, Height / 2)));
    EXPECT_TRUE(IsGreen(At(Width / 2, Height / 2 - 30)));
    EXPECT_FALSE(IsGreen(At(Width / 2, Height / 2 + 30)));
}

TEST_F(PictureTest, MultisampledAndEdgeSmoothedPicturesAgree) {
    // The graphics-card path (four samples a pixel, resolved) and the software path (one sample,
    // then the edge pass) show the same scene.
    Eye({0.0f, 0.0f, -6.0f}, Vec3::Zero());
    AddShape(PrimitiveType::Cube, Flat(Color(1, 0, 0)), {2.0f, 0.0f, 0.0f});
    for (int samples : {4, 1}) {
        RenderQuality q = offscreen->renderer().quality();
        q.samples = samples;
        offscreen->renderer().SetQuality(q);
        Draw();
        EXPECT_TRUE(IsRed(At(Width / 2 + 35, Height / 2))) << samples;
        EXPECT_FALSE(IsRed(At(Width / 2 - 35, Height / 2))) << samples;
    }
}

TEST_F(PictureTest, TrianglesShowTheSideTheyFace) {
    // A triangle (a, b, c) faces Cross(b - a, c - a). The eye looks along +z, so a triangle facing
    // -z shows and its reverse does not.
    Eye({0.0f, 0.0f, -4.0f}, Vec3::Zero());
    const Vec3 a{-1.0f, -1.0f, 0.0f}, b{0.0f, 1.0f, 0.0f}, c{1.0f, -1.0f, 0.0f};
    ASSERT_LT(Vec3::Cross(b - a, c - a).z, 0.0f);
    auto facing = std::make_shared<Mesh>();
    facing->SetVertices({a, b, c});
    facing->SetTriangles({0, 1, 2});
    facing->RecalculateNormals();
    facing->RecalculateBounds();
    auto away = std::make_shared<Mesh>(*facing);
    away->SetTriangles({0, 2, 1});
    away->RecalculateNormals();
    auto shown = Add(facing, Flat(Color(1, 0, 0)), Vec3::Zero());
    Draw();
    EXPECT_TRUE(IsRed(At(Width / 2, Height / 2 + 5)));
    // A negative scale mirrors the object, and its faces keep their outer side: mirrored across
    // x the triangle still faces -z (its corners now wind the other way), mirrored across z it
    // faces +z.
    shown->SetLocalScale({-1.0f, 1.0f, 1.0f});
    Draw();
    EXPECT_TRUE(IsRed(At(Width / 2, Height / 2 + 5)));
    shown->SetLocalScale({1.0f, 1.0f, -1.0f});
    Draw();
    EXPECT_FALSE(IsRed(At(Width / 2, Height / 2 + 5)));
    shown->SetLocalScale(Vec3::One());
    shown->SetActive(false);
    Add(away, Flat(Color(1, 0, 0)), Vec3::Zero());
    Draw();
    EXPECT_FALSE(IsRed(At(Width / 2, Height / 2 + 5)));
}

TEST_F(PictureTest, AFloatingBallCastsItsShadowStraightDown) {
    Sun(Vec3::Down());
    Eye({0.0f, 3.0f, -6.0f}, Vec3::Zero());
    auto white = std::make_shared<Material>("white", Color(0.9f, 0.9f, 0.9f));
    auto ground = AddShape(PrimitiveType::Plane, white, Vec3::Zero());
    auto ball = AddShape(PrimitiveType::Sphere, Flat(Color(0, 0, 1)), {0.0f, 1.2f, 0.0f});
    Draw();
    // The ground's origin sits at the centre of the picture; (2, 0, 0) lies on the same row.
    const Pixel under = At(Width / 2, Height / 2);
    const Pixel aside = At(Width / 2 + 30, Height / 2);
    EXPECT_LT(under.Luma(), aside.Luma() * 0.75f);
    // A ground that takes no shadows stays lit.
    ground->GetComponent<MeshRenderer>()->SetReceiveShadows(false);
    Draw();
    EXPECT_NEAR(At(Width / 2, Height / 2).Luma(), aside.Luma(), 0.05f);
    ground->GetComponent<MeshRenderer>()->SetReceiveShadows(true);
    // Moved away, the ball leaves the ground lit.
    ball->SetPosition({0.0f, 1.2f, 30.0f});
    Draw();
    EXPECT_NEAR(At(Width / 2, Height / 2).Luma(), aside.Luma(), 0.05f);
}

TEST_F(PictureTest, ShadowsOfThingsThatStoodStillFollowThemWhenTheyChange) {
    Sun(Vec3::Down());
    Eye({0.0f, 3.0f, -6.0f}, Vec3::Zero());
    AddShape(PrimitiveType::Plane, std::make_shared<Material>("white", Color(0.9f, 0.9f, 0.9f)),
             Vec3::Zero());
    auto mesh = std::make_shared<Mesh>(MakePrimitiveMesh(PrimitiveType::Sphere));
    auto ball = Add(mesh, Flat(Color(0, 0, 1)), {0.0f, 1.2f, 0.0f});
    // Long enough to count as standing still, so its shadow sits in the kept map.
    for (int i = 0; i < 40; ++i) {
        Draw();
    }
    const float lit = At(Width / 2 + 30, Height / 2).Luma();
    EXPECT_LT(At(Width / 2, Height / 2).Luma(), lit * 0.75f);
    // Its vertices rewritten far away, the transform unchanged: the shadow goes with them.
    auto away = mesh->vertices();
    for (Vec3& v : away) {
        v.z += 30.0f;
    }
    mesh->SetVertices(away);
    Draw();
    EXPECT_NEAR(At(Width / 2, Height / 2).Luma(), lit, 0.05f);
    // Back, still again, and then moved: the shadow goes as well.
    for (Vec3& v : away) {
        v.z -= 30.0f;
    }
    mesh->SetVertices(away);
    for (int i = 0; i < 40; ++i) {
        Draw();
    }
    EXPECT_LT(At(Width / 2, Height / 2).Luma(), lit * 0.75f);
    ball->SetPosition({0.0f, 1.2f, 30.0f});
    Draw();
    EXPECT_NEAR(At(Width / 2, Height / 2).Luma(), lit, 0.05f);
}

TEST_F(PictureTest, ClearPlasticShowsWhatLiesBehind) {
    Eye({0.0f, 0.0f, -5.0f}, Vec3::Zero());
    AddShape(PrimitiveType::Cube, Flat(Color(1, 0, 0)), {0.0f, 0.0f, 2.0f}, {3.0f, 3.0f, 0.1f});
    auto pane = AddShape(PrimitiveType::Cube, world.resources().Load<Material>("Materials/Clear Plastic"),
                         Vec3::Zero(), {2.0f, 2.0f, 0.02f});
    Draw();
    const Pixel through = At(Width / 2, Height / 2);
    EXPECT_TRUE(IsRed(through)) << through.r << " " << through.g << " " << through.b;
    // The same pane in an opaque material hides the red.
    pane->GetComponent<MeshRenderer>()->SetSharedMaterial(
        world.resources().Load<Material>("Materials/PathWallMat"));
    Draw();
    EXPECT_FALSE(IsRed(At(Width / 2, Height / 2)));
}

TEST_F(PictureTest, ClearPlasticGleamsOnItsNearSideOnly) {
    // The sun's highlight falls on a clear quad straight in front of a dark backdrop. Turned away
    // from the eye, the same quad is seen from inside: it keeps its tint but adds no gleam, so a
    // thin clear part, whose two sides line up, does not gleam twice and turn white.
    Eye({0.0f, 0.0f, -5.0f}, Vec3::Zero());
    Sun({0.0f, 0.0f, 1.0f});
    AddShape(PrimitiveType::Cube, Flat(Color(0.05f, 0.05f, 0.05f)), {0.0f, 0.0f, 2.0f}, {6.0f, 6.0f, 0.1f});
    auto quad = AddShape(PrimitiveType::Quad, world.resources().Load<Material>("Materials/Clear Plastic"),
                         Vec3::Zero(), {2.0f, 2.0f, 1.0f});
    Draw();
    const float near = At(Width / 2, Height / 2).Luma();
    quad->SetRotation(Quat::Euler(0.0f, 180.0f, 0.0f));
    Draw();
    const Pixel inside = At(Width / 2, Height / 2);
    const float backdrop = At(Width / 2 + 32, Height / 2).Luma();
    EXPECT_GT(inside.Luma(), backdrop + 0.02f) << "the tint stays";
    EXPECT_LT(inside.Luma(), near - 0.1f) << near << " " << inside.Luma();
}

TEST_F(PictureTest, FarSurfacesKeepTheirColourAndSinkIntoWhatLiesBehindThem) {
    // The default camera: haze half distance 60, far clip 400; the eye looks level along +z.
    Eye(Vec3::Zero(), {0.0f, 0.0f, 1.0f});
    const float focal = 0.5f * Height / std::tan(30.0f * 3.14159265f / 180.0f);
    const auto column = [&](float x, float z) {
        return Width / 2 + static_cast<int>(focal * x / z);
    };
    const auto row = [&](float y, float z) {
        return Height / 2 - static_cast<int>(focal * y / z);
    };
    // 250 away a red box is still plainly red.
    AddShape(PrimitiveType::Cube, Flat(Color(1, 0, 0)), {-60.0f, 0.0f, 265.0f}, Vec3::One() * 30.0f);
    // Near the far clip distance a box has all but vanished into the sky beside it.
    AddShape(PrimitiveType::Cube, Flat(Color(1, 0, 0)), {0.0f, 0.0f, 392.0f}, Vec3::One() * 16.0f);
    // Far below the horizon a black box fades into the ground's colour behind it, not into the
    // horizon's.
    AddShape(PrimitiveType::Cube, Flat(Color::Black()), {0.0f, -90.0f, 210.0f}, Vec3::One() * 20.0f);
    Draw();
    const Pixel red = At(column(-60.0f, 250.0f), Height / 2);
    EXPECT_GT(red.r, std::max(red.g, red.b) + 0.1f) << red.r << " " << red.g << " " << red.b;

    const auto difference = [](Pixel a, Pixel b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    };
    const Pixel farthest = At(Width / 2, Height / 2);
    EXPECT_LT(difference(farthest, At(Width / 2 + 12, Height / 2)), 0.1f);

    const int low = row(-90.0f, 200.0f);
    const Pixel black = At(Width / 2, low);
    const Pixel ground = At(Width / 2 + 16, low);
    const Pixel horizon = At(Width / 2 + 16, Height / 2);
    EXPECT_LT(difference(black, ground), difference(black, horizon))
        << black.r << " " << black.g << " " << black.b;
}

TEST_F(PictureTest, RewrittenVerticesAndSwappedMaterialsShowInTheNextFrame) {
    Eye({0.0f, 0.0f, -4.0f}, Vec3::Zero());
    auto mesh = std::make_shared<Mesh>(MakePrimitiveMesh(PrimitiveType::Quad));
    auto quad = Add(mesh, Flat(Color(1, 0, 0)), Vec3::Zero());
    Draw();
    EXPECT_TRUE(IsRed(At(Width / 2, Height / 2)));
    // Slide the quad's vertices off to the right: the centre shows the sky again. The bounds are
    // left as they were, as a mesh rewritten every frame may leave them.
    auto moved = mesh->vertices();
    for (Vec3& v : moved) {
        v.x += 1.5f;
    }
    mesh->SetVertices(moved);
    Draw();
    EXPECT_FALSE(IsRed(At(Width / 2, Height / 2)));
    EXPECT_TRUE(IsRed(At(Width / 2 + 40, Height / 2)));
    quad->GetComponent<MeshRenderer>()->SetSharedMaterial(Flat(Color(0, 0, 1)));
    Draw();
    EXPECT_TRUE(IsBlue(At(Width / 2 + 40, Height / 2)));
    // Moved far out of view and back, still without new bounds: culling follows the vertices.
    for (Vec3& v : moved) {
        v.x -= 20.0f;
    }
    mesh->SetVertices(moved);
    Draw();
    EXPECT_EQ(offscreen->renderer().stats().visibleObjects, 0);
    for (Vec3& v : moved) {
        v.x += 20.0f;
    }
    mesh->SetVertices(moved);
    Draw();
    EXPECT_TRUE(IsBlue(At(Width / 2 + 40, Height / 2)));
}

TEST_F(PictureTest, BorderStripsShowAboveTheirFace) {
    // A strip 0.0001 above its face, marked by the second texture coordinate (123, 123), at a
    // grazing view far enough away that the depth buffer cannot tell the two apart.
    Eye({0.0f, 4.0f, -30.0f}, Vec3::Zero());
    auto face = std::make_shared<Mesh>(MakePrimitiveMesh(PrimitiveType::Plane));
    auto strip = std::make_shared<Mesh>(*face);
    auto lifted = strip->vertices();
    for (Vec3& v : lifted) {
        v.y += 0.0001f;
    }
    strip->SetVertices(lifted);
    strip->SetUV2(std::vector<Vec2>(lifted.size(), Vec2{123.0f, 123.0f}));
    strip->RecalculateNormals();
    strip->RecalculateBounds();
    // The strip is drawn first, so that the face would win wherever depths tie.
    Add(strip, Flat(Color(0, 0, 1)), Vec3::Zero(), {2.0f, 1.0f, 2.0f});
    Add(face, Flat(Color(1, 0, 0)), Vec3::Zero(), {2.0f, 1.0f, 2.0f});
    Draw();
    int blue = 0;
    int red = 0;
    for (int y = Height / 2 - 4; y < Height / 2 + 4; ++y) {
        for (int x = Width / 2 - 30; x < Width / 2 + 30; ++x) {
            blue += IsBlue(At(x, y)) ? 1 : 0;
            red += IsRed(At(x, y)) ? 1 : 0;
        }
    }
    EXPECT_GT(blue, 300);
    EXPECT_EQ(red, 0);
}

TEST_F(PictureTest, ManyObjectsGrowTheBuffersAndDestroyedOnesMakeRoom) {
    // 400 spheres of 425 vertices each overflow the first vertex buffer several times over.
    Eye({0.0f, 0.0f, -12.0f}, Vec3::Zero());
    const Mesh sphere = MakePrimitiveMesh(PrimitiveType::Sphere);
    std::vector<Ref<SceneObject>> balls;
    for (int i = 0; i < 400; ++i) {
        const float x = static_cast<float>(i % 20) * 0.6f - 5.7f;
        const float y = static_cast<float>(i / 20) * 0.45f - 4.3f;
        balls.push_back(
            Add(std::make_shared<Mesh>(sphere), Flat(Color(1, 0, 0)), {x, y, 0.0f}, {0.5f, 0.5f, 0.5f}));
    }
    Draw();
    EXPECT_EQ(offscreen->renderer().stats().visibleObjects, 400);
    // The first ball (bottom left, at (-5.7, -4.3)) and the last (top right, at (5.7, 4.25)) both
    // show: 49 pixels across and 37 up or down from the centre.
    EXPECT_TRUE(IsRed(At(Width / 2 - 49, Height / 2 + 37)));
    EXPECT_TRUE(IsRed(At(Width / 2 + 49, Height / 2 - 37)));
    for (auto& ball : balls) {
        SceneObject::Destroy(ball);
    }
    world.RunFrame(1.0 / 60.0);
    AddShape(PrimitiveType::Cube, Flat(Color(0, 0, 1)), Vec3::Zero(), {2.0f, 2.0f, 2.0f});
    Draw();
    EXPECT_EQ(offscreen->renderer().stats().objects, 1);
    EXPECT_TRUE(IsBlue(At(Width / 2, Height / 2)));
    EXPECT_FALSE(IsRed(At(Width / 2 + 49, Height / 2 - 37)));
}

TEST_F(PictureTest, ALargeMeshIsDrawnOnlyWhereItIsInView) {
    // A floor of 100 by 100 squares, 2 units each, seen from 4 units above one corner region.
    constexpr int Side = 100;
    Mesh floor;
    std::vector<Vec3> vertices;
    std::vector<std::uint32_t> triangles;
    for (int i = 0; i < Side; ++i) {
        for (int k = 0; k < Side; ++k) {
            const auto base = static_cast<std::uint32_t>(vertices.size());
            const Vec3 p{2.0f * static_cast<float>(i), 0.0f, 2.0f * static_cast<float>(k)};
            vertices.insert(vertices.end(), {p, p + Vec3{0.0f, 0.0f, 2.0f}, p + Vec3{2.0f, 0.0f, 2.0f},
                                             p + Vec3{2.0f, 0.0f, 0.0f}});
            triangles.insert(triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        }
    }
    floor.SetVertices(std::move(vertices));
    floor.SetTriangles(std::move(triangles));
    floor.RecalculateNormals();
    auto holder = Add(std::make_shared<Mesh>(std::move(floor)), Flat(Color(1, 0, 0)), Vec3::Zero());
    Eye({21.0f, 4.0f, 21.0f}, {21.0f, 0.0f, 21.1f});
    Draw();
    const std::int64_t seen = offscreen->renderer().stats().triangles;
    EXPECT_GT(seen, 0);
    EXPECT_LT(seen, Side * Side * 2 / 4);
    EXPECT_TRUE(IsRed(At(Width / 2, Height / 2)));
    EXPECT_TRUE(IsRed(At(5, 5)));
    EXPECT_TRUE(IsRed(At(Width - 5, Height - 5)));
    // Moved under the eye's far corner, the floor is still drawn there: its parts' boxes moved too.
    holder->SetPosition({-150.0f, 0.0f, -150.0f});
    world.RunFrame(1.0 / 60.0);
    Draw();
    EXPECT_TRUE(IsRed(At(Width / 2, Height / 2)));
    EXPECT_TRUE(IsRed(At(5, 5)));
    EXPECT_LT(offscreen->renderer().stats().triangles, Side * Side * 2 / 4);
}

TEST_F(PictureTest, AMaterialThatShowsThroughIsSeenBehindAWall) {
    Eye({0.0f, 0.0f, -6.0f}, Vec3::Zero());
    auto hiddenMaterial = std::make_shared<Material>("red", Color(1, 0, 0));
    AddShape(PrimitiveType::Cube, hiddenMaterial, {0.0f, 0.0f, 2.0f});
    AddShape(PrimitiveType::Cube, Flat(Color(0, 0, 1)), {0.0f, 0.0f, -1.0f}, {3.0f, 3.0f, 0.2f});
    Draw();
    const Pixel wall = At(Width / 2, Height / 2);
    EXPECT_TRUE(IsBlue(wall));
    hiddenMaterial->SetShowsThrough(true);
    Draw();
    const Pixel through = At(Width / 2, Height / 2);
    EXPECT_GT(through.r, wall.r + 0.25f);
    // Only where the wall hides it: the wall's edge, beside the cube, stays blue.
    EXPECT_TRUE(IsBlue(At(Width / 2 + 22, Height / 2)));
}

// A white material whose colour is all texture (the maze's enemies) shows its texture's colour
// through the wall, not the white of its base colour.
TEST_F(PictureTest, ATexturedMaterialShowsThroughInItsTexturesColour) {
    Eye({0.0f, 0.0f, -6.0f}, Vec3::Zero());
    auto textured = std::make_shared<Material>("textured", Color::White());
    textured->SetMainTexture(std::make_shared<Texture>(4, 4, Color(0, 1, 0)));
    textured->SetShowsThrough(true);
    AddShape(PrimitiveType::Cube, textured, {0.0f, 0.0f, 2.0f});
    AddShape(PrimitiveType::Cube, Flat(Color(0, 0, 1)), {0.0f, 0.0f, -1.0f}, {3.0f, 3.0f, 0.2f});
    Draw();
    const Pixel through = At(Width / 2, Height / 2);
    EXPECT_GT(through.g, through.r + 0.3f);
    EXPECT_GT(through.g, 0.4f);
}

TEST_F(PictureTest, RenderersWithoutMaterialOrMeshAreHarmless) {
    Eye({0.0f, 0.0f, -4.0f}, Vec3::Zero());
    auto bare = SceneObject::Create("bare");
    bare->AddComponent<MeshRenderer>();
    auto noMaterial = SceneObject::Create("no material");
    noMaterial->AddComponent<MeshFilter>(std::make_shared<Mesh>(MakePrimitiveMesh(PrimitiveType::Cube)));
    noMaterial->AddComponent<MeshRenderer>();
    auto empty = SceneObject::Create("empty mesh");
    empty->AddComponent<MeshFilter>(std::make_shared<Mesh>());
    empty->AddComponent<MeshRenderer>()->SetSharedMaterial(Flat(Color(1, 0, 0)));
    Draw();
    EXPECT_EQ(offscreen->renderer().stats().objects, 2);
    EXPECT_EQ(offscreen->renderer().stats().visibleObjects, 1);
}

} // namespace
} // namespace tw
