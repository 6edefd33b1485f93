#pragma once

// The engine's console log. Game code writes information lines; the engine writes error lines for
// callback exceptions and missing resources. Lines are echoed to standard error (unless silenced)
// and the most recent ones are kept in memory so that tests can read them.

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

namespace tw {

enum class LogLevel { Info, Error };

struct LogLine {
    LogLevel level = LogLevel::Info;
    std::string text;
};

class Log {
public:
    // The number of lines kept in memory; older lines are dropped (they were echoed already).
    static constexpr std::size_t kKeptLines = 4096;

    Log() = default;
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;

    void Info(std::string_view text);
    void Error(std::string_view text);

    // Turns the echo to standard error on or off (on by default).
    void SetEcho(bool echo) { echo_ = echo; }
    bool echo() const { return echo_; }

    // The kept lines, oldest first.
    const std::deque<LogLine>& lines() const { return lines_; }
    // True if a kept line's text equals text exactly.
    bool Contains(std::string_view text) const;
    // Error lines written since construction (not reduced when lines are dropped).
    int errorCount() const { return errorCount_; }

private:
    void Write(LogLevel level, std::string_view text);

    std::deque<LogLine> lines_;
    int errorCount_ = 0;
    bool echo_ = true;
};

} // namespace tw
