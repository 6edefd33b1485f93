/*
 * Records link and quit requests without acting on them, and logs each one.
 */
#include "engine/core/Application.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace tw {

namespace {
// A given log wins over the world's; with neither, the text is dropped but the caller's record
// remains.
void Note(Log* log, const std::string& text) {
    if (log == nullptr && World::HasCurrent()) {
        log = &World::Current().log();
    }
    if (log != nullptr) {
        log->Info(text);
    }
}
} // namespace

void RecordingApplication::OpenURL(std::string_view url) {
    links_.emplace_back(url);
    Note(log_, "open link (not opened here): " + std::string(url));
}

void RecordingApplication::Quit() {
    ++quitRequests_;
    Note(log_, "quit requested");
}

} // namespace tw
