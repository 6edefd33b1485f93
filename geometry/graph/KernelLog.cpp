#include "geometry/graph/KernelLog.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <iostream>

namespace tw {

void KernelLogInfo(std::string_view text) {
    if (World::HasCurrent()) {
        World::Current().log().Info(text);
        return;
    }
    // Kernel code also runs without a world (tools, tests): the line then goes to standard error.
    std::clog << text << '\n';
}

} // namespace tw
