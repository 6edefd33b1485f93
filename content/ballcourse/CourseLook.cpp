/*
 * Supplies the meshes and materials of the course's markers and puts them on scene objects.
 * Library materials are loaded by path through the object's world; the others are made on first
 * use and kept in function-local statics. Since the same pointers are handed out each time,
 * changing one of these materials changes it on every object that wears it.
 */
#include "content/ballcourse/CourseLook.h"

#include "content/materials/MaterialLibrary.h"
#include "engine/core/MeshFilter.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"

#include <array>

namespace tw {

namespace {

std::shared_ptr<Material> Made(const char* name, Color colour, float smoothness,
                               Color emission = Color::Black()) {
    auto material = std::make_shared<Material>(name, colour);
    material->SetSmoothness(smoothness);
    material->SetEmission(emission);
    return material;
}

// The object serves only to reach its world's resources, so it must already belong to a world.
std::shared_ptr<Material> Library(SceneObject& in, const char* path) {
    return in.world().resources().Load<Material>(path);
}

} // namespace

std::shared_ptr<Mesh> Primitive(PrimitiveType type) {
    static std::array<std::shared_ptr<Mesh>, 6> made;
    // A reference into the cache, so the assignment below fills the slot for later calls. A type
    // value of 6 or more makes at() throw.
    auto& mesh = made.at(static_cast<std::size_t>(type));
    if (!mesh) {
        mesh = std::make_shared<Mesh>(MakePrimitiveMesh(type));
    }
    return mesh;
}

// Adds components on each call, so it is meant to run once per object.
void Show(SceneObject& object, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material) {
    object.AddComponent<MeshFilter>(std::move(mesh));
    object.AddComponent<MeshRenderer>()->SetSharedMaterial(std::move(material));
}

std::shared_ptr<Material> BallLook(SceneObject& in) {
    return Library(in, "Materials/Ball");
}

std::shared_ptr<Material> DangerLook(SceneObject& in) {
    return Library(in, "Materials/Red");
}

std::shared_ptr<Material> SmokeLook() {
    static const auto look = Made("ExplosionSmoke", Color::Hex(0x4a4550), 0.1f);
    return look;
}

std::shared_ptr<Material> CheckPointLook() {
    static const auto look = Made("CheckPoint", Color::Hex(0x5fd48a), 0.5f, Color::Hex(0x1f6a3a));
    return look;
}

std::shared_ptr<Material> ConfettiLook(int index) {
    static const std::array<std::shared_ptr<Material>, 4> looks{
        Made("ConfettiAccent", Color::Hex(palette::Accent), 0.6f),
        Made("ConfettiSky", Color::Hex(palette::Sky), 0.6f),
        Made("ConfettiYellow", Color::Hex(0xffc53d), 0.6f),
        Made("ConfettiMint", Color::Hex(0x5fd48a), 0.6f),
    };
    // Wraps round: 5 gives the sky look, and -1 still lands in range, at 3.
    return looks.at(static_cast<std::size_t>(index) % looks.size());
}

void BuildFinishGate(SceneObject& finish) {
    static const auto post = Made("FinishPost", Color::Hex(palette::Cream), 0.4f);
    static const auto dark = Made("FinishDark", Color::Hex(palette::Ink), 0.4f);
    static const auto light = Made("FinishLight", Color::White(), 0.4f);
    // The posts stand at 0.18 either side, just outside the trigger's half width of 0.15.
    constexpr float PostAt = 0.5f * FinishWidth + 0.03f;
    constexpr float PostHeight = FinishHeight + 0.12f;
    for (const float side : {-1.0f, 1.0f}) {
        auto pole = SceneObject::Create("FinishPost");
        pole->SetParent(&finish, false);
        // Lifts the 0.42 tall post by 0.06, so its foot meets the trigger's bottom at -0.15.
        pole->SetLocalPosition({side * PostAt, 0.5f * PostHeight - 0.5f * FinishHeight, 0.0f});
        pole->SetLocalScale({0.025f, PostHeight, 0.025f});
        Show(*pole, Primitive(PrimitiveType::Cube), post);
    }
    constexpr int Squares = 10;
    // Ten squares of 0.036 fill the 0.36 between the post centres.
    constexpr float Square = 2.0f * PostAt / Squares;
    for (int row = 0; row < 2; ++row) {
        for (int i = 0; i < Squares; ++i) {
            auto square = SceneObject::Create("FinishBanner");
            square->SetParent(&finish, false);
            // Rows count down from the post tops at 0.27: centres lie at 0.252 and 0.216, which
            // keeps the banner above the trigger's top at 0.15.
            square->SetLocalPosition(
                {-PostAt + Square * (static_cast<float>(i) + 0.5f),
                 PostHeight - 0.5f * FinishHeight - Square * (static_cast<float>(row) + 0.5f), 0.0f});
            square->SetLocalScale({Square, Square, 0.01f});
            Show(*square, Primitive(PrimitiveType::Cube), (i + row) % 2 == 0 ? dark : light);
        }
    }
}

} // namespace tw
