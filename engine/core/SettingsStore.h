#pragma once

// The game's persistent settings: integer values under text keys. A default-constructed store
// lives in memory only. A store opened on a file writes the whole set at every change, replacing
// the file atomically (a temporary file in the same folder, flushed to disk, then renamed over
// the old one), so that a crash leaves either the old or the new set.
//
// File format: UTF-8 text, one entry per line, "key=value" with the value a decimal integer. In
// keys, '\' is written "\\", '=' "\=", a line feed "\n" and a carriage return "\r". The first
// line is a header naming the format.
//
// A damaged file (an unreadable line, bytes that are not text, more than kMaxFileBytes) keeps
// the entries that could be read; the file is renamed aside (to "<name>.damaged-<n>") and one
// error line is logged. When the folder cannot be written, one error line is logged and the
// values stay in memory for the rest of the run.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace tw {

class Log;

class SettingsStore {
public:
    static constexpr std::uintmax_t kMaxFileBytes = 1U << 20U;

    // An empty store in memory.
    SettingsStore() = default;
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;
    ~SettingsStore();

    // A store backed by the file at path, loaded at once. The log receives the messages about a
    // damaged file or an unwritable folder and must outlive the store. Never throws for a bad file.
    static std::unique_ptr<SettingsStore> Open(std::string path, Log& log);

    // $XDG_DATA_HOME/tumbleway/settings.txt, or ~/.local/share/tumbleway/settings.txt; empty when
    // neither variable gives an absolute folder.
    static std::string DefaultPath();

    bool HasKey(std::string_view key) const;
    // The value under key, or fallback when the key is absent.
    int GetInt(std::string_view key, int fallback = 0) const;
    // Stores value under key and, for a file-backed store, writes the file at once.
    void SetInt(std::string_view key, int value);

    const std::map<std::string, int, std::less<>>& values() const { return values_; }
    // The file behind the store; empty for a store in memory.
    const std::string& path() const { return path_; }
    // False once a write has failed: later changes stay in memory only.
    bool writable() const { return writable_; }

    // The text form of a set of values, and its reading. Parse keeps every readable entry and
    // returns false if anything in the text could not be read.
    static std::string Serialize(const std::map<std::string, int, std::less<>>& values);
    static bool Parse(std::string_view text, std::map<std::string, int, std::less<>>& values);

private:
    void Load();
    void Write();
    void SetAside(const char* reason);

    std::map<std::string, int, std::less<>> values_;
    std::string path_;
    Log* log_ = nullptr;
    bool writable_ = true;
};

} // namespace tw
