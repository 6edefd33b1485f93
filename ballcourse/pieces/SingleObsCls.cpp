/*
 * Gives pieces a destroy helper that skips objects never built, and a build call that does
 * nothing.
 */
#include "ballcourse/pieces/SingleObsCls.h"

#include "geometry/foundations/scene/ClassForDestroyMonoB.h"

namespace tw {

void SingleObsCls::DestroyIfSet(const Ref<SceneObject>& object) {
    if (object) {
        ClassForDestroyMonoB().DestroyThis(object);
    }
}

void SingleObsCls::CreateAnObstacle(std::int32_t /*TypeVar*/) {}

} // namespace tw
