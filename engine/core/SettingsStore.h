#pragma once

// The game's persistent settings: integer values under text keys. A default-constructed store
// lives in memory only. A store opened on a file writes the whole set at every change, replacing
// the file atomically (a temporary file in the same folder, flushed to disk, then renamed over
// the old one), so that a crash leaves either the old or the new set.
//
// File format: printable ASCII, a header line naming the format, then one "key=value" line per
// entry, each ending in a line feed, the value a decimal integer. Keys round-trip any bytes:
// '\' is written "\\", '=' "\=", a line feed "\n", a carriage return "\r", and other bytes
// outside printable ASCII (and a leading '#') as "\xhh".
//
// A damaged file (an unreadable line, a last line cut short, bytes that are not text, more than
// kMaxFileBytes) keeps the entries that could be read; the file is renamed aside (to
// "<name>.damaged-<n>", never over an earlier one), one error line is logged, and the readable
// entries are written to a fresh file. When the folder cannot be written, one error line is
// logged and play goes on with the values in memory. A file that exists but cannot be read is
// left untouched for the run. Not for use by two processes at once.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace tw {

class Log;

class SettingsStore {
public:
    using Values = std::map<std::string, int, std::less<>>;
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

    const Values& values() const { return values_; }
    // The file behind the store; empty for a store in memory.
    const std::string& path() const { return path_; }
    // True while changes reach the file: false for a store in memory, after a failed write (each
    // change tries again; the message comes once) and for a file left untouched.
    bool writable() const { return !path_.empty() && !frozen_ && writable_; }

    // The text form of a set of values, and its reading. Parse keeps every readable entry and
    // returns false if anything in the text could not be read.
    static std::string Serialize(const Values& values);
    static bool Parse(std::string_view text, Values& values);

private:
    void Load();
    void Write();
    void SetAside(const std::string& reason);
    void RemoveStaleTemporaries();
    enum class Problem { Read, Damaged, Write };
    // Logs message as an error, once per kind of problem and run.
    void Report(Problem problem, const std::string& message);

    Values values_;
    std::string path_;
    Log* log_ = nullptr;
    bool writable_ = true;
    bool frozen_ = false;   // the file on disk is never touched again in this run
    unsigned reported_ = 0; // bit per Problem already logged
};

} // namespace tw
