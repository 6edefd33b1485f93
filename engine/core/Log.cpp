/*
 * Appends log lines to a bounded in-memory queue, echoing each to standard error first when asked,
 * and counts errors separately.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace tw {

void Log::Info(std::string_view text) {
    Write(LogLevel::Info, text);
}

void Log::Error(std::string_view text) {
    ++errorCount_;
    Write(LogLevel::Error, text);
}

bool Log::Contains(std::string_view text) const {
    for (const LogLine& line : lines_) {
        if (line.text == text) {
            return true;
        }
    }
    return false;
}

void Log::Write(LogLevel level, std::string_view text) {
    if (echo_) {
        const char* tag = level == LogLevel::Error ? "error" : "info";
        // The text need not end in a null byte, so its length is passed as the precision.
        std::fprintf(stderr, "[%s] %.*s\n", tag, static_cast<int>(text.size()), text.data());
    }
    if (lines_.size() == kKeptLines) {
        lines_.pop_front();
    }
    lines_.push_back(LogLine{level, std::string(text)});
}

} // namespace tw
