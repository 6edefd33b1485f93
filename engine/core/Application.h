#pragma once

// The application services the game calls: opening a link and quitting. The desktop form hands a
// link to the system's opener as one argument of a directly started program, never through a
// shell, so that no text inside a link is ever run as a command. RecordingApplication, the
// default, opens nothing: it logs and records the requests so that tests can read them.

#include <string>
#include <string_view>
#include <vector>

namespace tw {

class Log;

class Application {
public:
    virtual ~Application() = default;
    // Opens the link in the system's browser or store; returns at once.
    virtual void OpenURL(std::string_view url) = 0;
    // Ends the application after the current frame.
    virtual void Quit() = 0;
};

class RecordingApplication : public Application {
public:
    // Logs through the world's log when there is one, or through log when given.
    explicit RecordingApplication(Log* log = nullptr) : log_(log) {}

    void OpenURL(std::string_view url) override;
    void Quit() override;

    const std::vector<std::string>& openedLinks() const { return links_; }
    int quitRequests() const { return quitRequests_; }

private:
    Log* log_;
    std::vector<std::string> links_;
    int quitRequests_ = 0;
};

} // namespace tw
