/*
 * Merges the surface values of two touching colliders and supplies shared materials: a default
 * built on first use and four named ones entered into the resources. Registration copies a named
 * material once, and its factory hands out that same object at every call.
 */
#include "engine/physics/PhysicsMaterial.h"

#include "engine/core/Resources.h"

#include <algorithm>
#include <array>

namespace tw {

float PhysicsMaterial::Combine(float a, PhysicsMaterialCombine modeA, float b, PhysicsMaterialCombine modeB) {
    // The enumerators' order is the precedence, so reordering them changes results: 0.02 with
    // Minimum against 0.6 with Average takes Minimum and gives 0.02, not 0.31.
    switch (std::max(modeA, modeB)) {
    case PhysicsMaterialCombine::Average:
        return (a + b) * 0.5f;
    case PhysicsMaterialCombine::Minimum:
        return std::min(a, b);
    case PhysicsMaterialCombine::Multiply:
        return a * b;
    case PhysicsMaterialCombine::Maximum:
        return std::max(a, b);
    }
    return (a + b) * 0.5f;
}

const PhysicsMaterial& DefaultPhysicsMaterial() {
    static const PhysicsMaterial material{.name = "Default"};
    return material;
}

void RegisterStandardPhysicsMaterials(Resources& resources) {
    using Combine = PhysicsMaterialCombine;
    // The smooth ones slide whatever they touch: friction is combined by the minimum.
    static const std::array<PhysicsMaterial, 4> standard{{
        {.name = "VerySmooth", .friction = 0.02f, .bounciness = 0.0f, .frictionCombine = Combine::Minimum},
        {.name = "Low Bounce Very Smooth",
         .friction = 0.02f,
         .bounciness = 0.2f,
         .frictionCombine = Combine::Minimum},
        {.name = "Small Bounce Normal Friction", .friction = 0.6f, .bounciness = 0.1f},
        {.name = "No Bounce Rough", .friction = 1.0f, .bounciness = 0.0f},
    }};
    for (const PhysicsMaterial& material : standard) {
        // One object under both paths.
        auto shared = std::make_shared<PhysicsMaterial>(material);
        // The captured pointer keeps the material alive for as long as a factory exists.
        auto factory = [shared] {
            return shared;
        };
        resources.Register<PhysicsMaterial>("PhysicsMaterials/" + material.name, factory);
        resources.Register<PhysicsMaterial>("Materials/" + material.name, factory);
    }
}

} // namespace tw
