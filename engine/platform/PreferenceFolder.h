#pragma once

// The folder where the system wants this user's files of the game kept (on a phone, the app's
// private storage), made if missing and ending in a separator; empty when the system has none.

#include <string>

namespace tw {

std::string PreferenceFolder();

} // namespace tw
