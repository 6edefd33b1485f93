#pragma once

// A world for the house tests with its random numbers seeded, and small helpers over meshes.

#include "engine/core/World.h"

#include <gtest/gtest.h>

namespace tw::test {

class HouseWorld : public ::testing::Test {
protected:
    void Seed(unsigned seed) { world.random().Seed(seed); }
    World world;
};

} // namespace tw::test
