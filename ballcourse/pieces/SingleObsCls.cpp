#include "ballcourse/pieces/SingleObsCls.h"

namespace tw {

void SingleObsCls::CreateAnObstacle(std::int32_t /*TypeVar*/) {}

} // namespace tw
