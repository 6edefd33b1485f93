#pragma once

// The surface of a collider: friction and bounciness, and how each combines with the other
// collider's value. Colliders share materials through std::shared_ptr; a collider without one
// uses DefaultPhysicsMaterial().

#include <memory>
#include <string>

namespace tw {

class Resources;

// When two colliders' modes differ, the later one in this list wins (Maximum over Multiply over
// Minimum over Average).
enum class PhysicsMaterialCombine { Average, Minimum, Multiply, Maximum };

struct PhysicsMaterial {
    std::string name;
    float friction = 0.6f;   // Coulomb coefficient, 0 and up
    float bounciness = 0.0f; // restitution, 0 to 1; applies above BounceThreshold units/s
    PhysicsMaterialCombine frictionCombine = PhysicsMaterialCombine::Average;
    PhysicsMaterialCombine bounceCombine = PhysicsMaterialCombine::Average;

    // Impacts slower than this (units/s along the normal) do not bounce.
    static constexpr float BounceThreshold = 1.0f;

    static float Combine(float a, PhysicsMaterialCombine modeA, float b, PhysicsMaterialCombine modeB);
};

// Friction 0.6, bounciness 0, both averaged.
const PhysicsMaterial& DefaultPhysicsMaterial();

// The game's named materials ("VerySmooth", "Low Bounce Very Smooth", "Small Bounce Normal Friction",
// "No Bounce Rough"), registered as PhysicsMaterial under "PhysicsMaterials/" + name and, for the
// bumper builders that look there, under "Materials/" + name.
void RegisterStandardPhysicsMaterials(Resources& resources);

} // namespace tw
