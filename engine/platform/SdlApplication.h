#pragma once

// The desktop and phone form of the application services: links go to the system's browser or
// store through SDL, which starts the opener directly with the link as its one argument (never a
// shell); a quit request ends the game loop after the current frame. Text that is not a link
// (no scheme, control characters) is not handed on; it and every failure are logged as errors.

#include "engine/core/Application.h"

#include <string_view>

namespace tw {

class Log;

// True for text of the form "scheme:rest": a letter, then letters, digits, '+', '-' or '.', a
// colon and at least one more character, with no control characters or spaces anywhere.
bool IsLink(std::string_view text);

class SdlApplication : public Application {
public:
    // Logs through log when given, else through the current world's log.
    explicit SdlApplication(Log* log = nullptr) : log_(log) {}

    void OpenURL(std::string_view url) override;
    void Quit() override { quitRequested_ = true; }

    bool quitRequested() const { return quitRequested_; }

private:
    void ReportError(const std::string& text);

    Log* log_;
    bool quitRequested_ = false;
};

} // namespace tw
