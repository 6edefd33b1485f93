#pragma once

// The root objects of the current scene that carry a name, in scene order.

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

#include <string_view>
#include <vector>

namespace tw::test {

inline std::vector<SceneObject*> RootsNamed(const World& world, std::string_view name) {
    std::vector<SceneObject*> found;
    for (SceneObject* root : world.rootObjects()) {
        if (root->name() == name) {
            found.push_back(root);
        }
    }
    return found;
}

} // namespace tw::test
