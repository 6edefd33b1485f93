/*
 * Keeps integer settings in memory under string keys and mirrors them to a small text file, one
 * escaped "key=value" line each after a header line. Open clears old temporaries, then loads; from
 * then on a SetInt that changes something rewrites the whole file through a temporary and a
 * rename. A damaged or oversized file is renamed aside, and the entries that could be read go into
 * a fresh one. If the existing file can be neither used nor moved, frozen_ is set and SetInt
 * changes memory only. Failures reach the caller through the log, not as exceptions or return
 * codes.
 */
#include "engine/core/SettingsStore.h"

#include "engine/core/Log.h"

#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tw {

namespace fs = std::filesystem;

namespace {

// Parse compares the first line with this text exactly, so changing it makes existing files count
// as damaged.
constexpr std::string_view kHeader = "# tumbleway settings 1";
constexpr std::string_view kTempMarker = ".tmp.";

// Takes a saved errno value, since later calls may overwrite errno, and copies the text out of
// strerror's buffer, which a later call may reuse.
std::string Describe(int error) {
    return std::strerror(error);
}

// Lower case only, matching the digits EscapeKey writes; "\xC3" is therefore rejected as damage.
bool IsHex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}

// Needs a character that IsHex accepted. The single comparison works because the ASCII digits sort
// before the letters.
int HexValue(char c) {
    return c <= '9' ? c - '0' : c - 'a' + 10;
}

// Appends key to out so that the result is printable ASCII on one line and its first bare '=' ends
// the key. UnescapeKey reverses it, so the two must change together.
void EscapeKey(std::string_view key, std::string& out) {
    static constexpr char kDigits[] = "0123456789abcdef";
    for (std::size_t i = 0; i < key.size(); ++i) {
        const char c = key[i];
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\') {
            out += "\\\\";
        } else if (c == '=') {
            out += "\\=";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (byte < 0x20 || byte >= 0x7f || (c == '#' && i == 0)) {
            // A leading '#' would read as a comment line.
            out += "\\x";
            // High half first: byte 0xc3 gives 12 and 3, written as "\xc3". A multi-byte UTF-8
            // character becomes one such escape per byte.
            out += kDigits[byte >> 4U];
            out += kDigits[byte & 15U];
        } else {
            out += c;
        }
    }
}

// Reads an escaped key up to its unescaped '='; rest receives what follows the '='.
bool UnescapeKey(std::string_view line, std::string& key, std::string_view& rest) {
    key.clear();
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '=') {
            rest = line.substr(i + 1);
            return true;
        }
        if (c != '\\') {
            key += c;
            continue;
        }
        // Steps onto the character after the backslash; a backslash at the end of the line has
        // nothing to escape.
        if (++i == line.size()) {
            return false;
        }
        switch (line[i]) {
        case '\\':
            key += '\\';
            break;
        case '=':
            key += '=';
            break;
        case 'n':
            key += '\n';
            break;
        case 'r':
            key += '\r';
            break;
        case 'x':
            if (i + 2 >= line.size() || !IsHex(line[i + 1]) || !IsHex(line[i + 2])) {
                return false;
            }
            // For "\xc3" this is 12 * 16 + 3 = 195, cast back to the same byte. The loop's own ++i
            // then passes the last digit.
            key += static_cast<char>(HexValue(line[i + 1]) * 16 + HexValue(line[i + 2]));
            i += 2;
            break;
        default:
            return false;
        }
    }
    // The line ended without an unescaped '=', so it holds no value.
    return false;
}

// The whole text must be one int: "12x" stops early at the 'x' and fails, and a number too large
// for int fails through the error code.
bool ParseValue(std::string_view text, int& value) {
    if (text.empty() || text.front() == '+') {
        return false;
    }
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

// EscapeKey leaves no raw control or non-ASCII bytes, so finding one means the line was not
// written by Serialize. A carriage return from edited line endings counts too.
bool PrintableLine(std::string_view line) {
    for (char c : line) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte >= 0x7f) {
            return false;
        }
    }
    return true;
}

// Writes all of text to fd; false with errno set on failure.
bool WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        // write may accept only part of the text; the loop goes on with the remainder.
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

} // namespace

// Nothing is flushed here, because SetInt saves at the time of each change.
SettingsStore::~SettingsStore() = default;

// Keeps a pointer to log, which must outlive the store. An empty path gives a working store that
// never touches the disk.
std::unique_ptr<SettingsStore> SettingsStore::Open(std::string path, Log& log) {
    auto store = std::make_unique<SettingsStore>();
    store->path_ = std::move(path);
    store->log_ = &log;
    if (store->path_.empty()) {
        store->Report(Problem::Read, "Settings: no folder for the settings file was found; "
                                     "settings are kept in memory for this run only.");
        return store;
    }
    store->RemoveStaleTemporaries();
    store->Load();
    return store;
}

// Relative or unset variables are passed over. With only HOME=/home/user the result is
// /home/user/.local/share/tumbleway/settings.txt; with neither usable it is empty, which Open
// takes as memory only.
std::string SettingsStore::DefaultPath() {
    fs::path folder;
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    if (dataHome != nullptr && dataHome[0] == '/') {
        folder = dataHome;
    } else if (home != nullptr && home[0] == '/') {
        folder = fs::path(home) / ".local" / "share";
    } else {
        return {};
    }
    return (folder / "tumbleway" / "settings.txt").string();
}

bool SettingsStore::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

int SettingsStore::GetInt(std::string_view key, int fallback) const {
    auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second;
}

// An unchanged value returns early, sparing a full rewrite and sync of the file.
void SettingsStore::SetInt(std::string_view key, int value) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), value);
    } else if (it->second == value) {
        return; // nothing changed
    } else {
        it->second = value;
    }
    // writable_ is not tested, so after a failed save the next change tries again and carries all
    // earlier changes with it.
    if (!path_.empty() && !frozen_) {
        Write();
    }
}

std::string SettingsStore::Serialize(const Values& values) {
    std::string text(kHeader);
    text += '\n';
    for (const auto& [key, value] : values) {
        EscapeKey(key, text);
        text += '=';
        text += std::to_string(value);
        text += '\n';
    }
    return text;
}

// Returns false if anything was wrong, yet still fills values with every good line before a
// cut-off end. For a key that appears twice, the later line wins.
bool SettingsStore::Parse(std::string_view text, Values& values) {
    bool clean = true;
    bool first = true;
    std::string key;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        if (end == std::string_view::npos) {
            return false; // a last line without its line feed was cut short
        }
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end + 1);
        if (first) {
            first = false;
            // A wrong first line marks the file damaged but is still tried as an entry below, so a
            // file that lost only its header keeps its first setting.
            if (line != kHeader) {
                clean = false;
            } else {
                continue;
            }
        }
        if (line.empty()) {
            continue;
        }
        std::string_view number;
        int value = 0;
        if (!PrintableLine(line) || line.front() == '#' || !UnescapeKey(line, key, number) ||
            !ParseValue(number, value)) {
            clean = false;
            continue;
        }
        values[key] = value;
    }
    return clean;
}

void SettingsStore::Load() {
    const int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        // A missing file or folder is the normal first run: the store stays unfrozen and the first
        // SetInt creates both.
        if (error != ENOENT && error != ENOTDIR) {
            // Unreadable but present: leave it alone rather than replace what it may hold.
            frozen_ = true;
            Report(Problem::Read,
                   "Settings: cannot read " + path_ + " (" + Describe(error) +
                       "); the file is left as it is and settings are kept in memory for this run.");
        }
        return;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        frozen_ = true;
        Report(Problem::Read,
               "Settings: " + path_ + " is not a regular file; settings are kept in memory for this run.");
        return;
    }
    if (static_cast<std::uintmax_t>(info.st_size) > kMaxFileBytes) {
        ::close(fd);
        SetAside("it is larger than 1 MiB and was not read");
        return;
    }
    std::string text;
    // One byte above the limit, so a file that grew after fstat shows up as size > kMaxFileBytes
    // instead of being silently cut.
    text.resize(static_cast<std::size_t>(kMaxFileBytes) + 1);
    std::size_t size = 0;
    while (size < text.size()) {
        const ssize_t got = ::read(fd, text.data() + size, text.size() - size);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            break;
        }
        size += static_cast<std::size_t>(got);
    }
    ::close(fd);
    if (size > kMaxFileBytes) {
        SetAside("it is larger than 1 MiB and was not read");
        return;
    }
    text.resize(size);
    // An empty file counts as having no settings, not as damage, and stays in place.
    if (text.empty()) {
        return;
    }
    Values read;
    if (Parse(text, read)) {
        values_ = std::move(read);
        return;
    }
    // Must come before SetAside, which counts values_ for its message and writes them to the new
    // file.
    values_ = std::move(read);
    SetAside("it is damaged");
}

// Moves the bad file to the first free name, such as settings.txt.damaged-1, then saves values_
// under the original path. If the move fails, the store freezes so that no later save overwrites
// the file.
void SettingsStore::SetAside(const std::string& reason) {
    const std::size_t kept = values_.size();
    std::string problem = "Settings: " + path_;
    problem += " could not be used because " + reason;
    problem += "; kept " + std::to_string(kept) + (kept == 1 ? " entry" : " entries") + " that could be read";
    // Reported as it stands if all 1000 names are taken; a failed rename replaces it and ends the
    // search.
    int renameError = EEXIST;
    for (int n = 1; n <= 1000; ++n) {
        const std::string aside = path_ + ".damaged-" + std::to_string(n);
        std::error_code error;
        // The check is needed because rename would replace an earlier damaged copy. symlink_status
        // does not follow links, so a dangling link also counts as taken.
        if (fs::symlink_status(aside, error).type() != fs::file_type::not_found) {
            continue;
        }
        if (::rename(path_.c_str(), aside.c_str()) == 0) {
            Report(Problem::Damaged, problem + " and moved the file to " + aside + ".");
            Write();
            return;
        }
        renameError = errno;
        break;
    }
    frozen_ = true;
    problem += ", but the file could not be moved aside (" + Describe(renameError);
    problem += "), so it is left as it is and settings are kept in memory for this run.";
    Report(Problem::Damaged, problem);
}

// Replaces the file in one step: the text goes to a temporary beside it, is synced, then renamed
// over it. A crash part way leaves the old file intact.
void SettingsStore::Write() {
    const fs::path target(path_);
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::error_code folderError;
    fs::create_directories(folder, folderError);

    // The process id in the name lets RemoveStaleTemporaries tell whether the writer is still
    // running.
    const std::string temporary = path_ + std::string(kTempMarker) + std::to_string(::getpid());
    const std::string text = Serialize(values_);
    int error = 0;
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = errno;
    } else {
        // The sync must precede the rename, or a power loss could leave the new name pointing at
        // incomplete data.
        if (!WriteAll(fd, text) || ::fsync(fd) != 0) {
            error = errno;
        }
        // close can report a late write error; the first error is kept because it is the one to
        // explain.
        if (::close(fd) != 0 && error == 0) {
            error = errno;
        }
        if (error == 0 && ::rename(temporary.c_str(), path_.c_str()) != 0) {
            error = errno;
        }
        if (error != 0) {
            ::unlink(temporary.c_str());
        }
    }
    if (error != 0) {
        writable_ = false;
        Report(Problem::Write, "Settings: cannot save to " + path_ + " (" + Describe(error) +
                                   "); play goes on and changes are kept in memory for this run.");
        return;
    }
    writable_ = true;
    // Make the rename itself durable.
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

void SettingsStore::RemoveStaleTemporaries() {
    // A process killed while writing leaves "<name>.tmp.<pid>" behind; remove those whose
    // process is gone.
    const fs::path target(path_);
    const std::string prefix = target.filename().string() + std::string(kTempMarker);
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(prefix)) {
            continue;
        }
        int pid = 0;
        const std::string_view digits = std::string_view(name).substr(prefix.size());
        // For "settings.txt.tmp.4242" the digits are "4242". Names with anything else after the
        // marker are left alone.
        const auto [end, bad] = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
        if (bad != std::errc() || end != digits.data() + digits.size() || pid <= 0) {
            continue;
        }
        // Signal 0 only tests whether the process exists; ESRCH means it is gone, while a
        // permission error means it is alive. Our own id also counts as stale, since this store
        // has written nothing yet and the file must predate it.
        if (pid == ::getpid() || (::kill(pid, 0) != 0 && errno == ESRCH)) {
            std::error_code ignored;
            fs::remove(entry.path(), ignored);
        }
    }
}

// Each Problem value has its own bit in reported_, so a repeated failure, such as a full disk on
// every change, is logged once.
void SettingsStore::Report(Problem problem, const std::string& message) {
    const auto bit = static_cast<unsigned>(1U << static_cast<unsigned>(problem));
    if ((reported_ & bit) != 0 || log_ == nullptr) {
        return;
    }
    reported_ |= bit;
    log_->Error(message);
}

} // namespace tw
