#pragma once

// One information line to the engine's console log, for the kernel's few consistency checks.

#include <string_view>

namespace tw {

void KernelLogInfo(std::string_view text);

} // namespace tw
