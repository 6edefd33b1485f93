/*
 * Keeps the one folder setting of the note files, turns numbers into text and writes files line by
 * line. A NoteFile remembers a failed write until it is opened again, so a caller may check each
 * line or only Close.
 */
#include "devtools/NoteText.h"

#include "engine/core/World.h"

#include <array>
#include <charconv>

namespace tw::notes {

namespace {
std::filesystem::path& FolderSetting() {
    // Made at first use, so it is ready even for calls during static initialisation.
    static std::filesystem::path folder = ".";
    return folder;
}
} // namespace

void SetFolder(std::filesystem::path folder) {
    FolderSetting() = std::move(folder);
}

const std::filesystem::path& Folder() {
    return FolderSetting();
}

std::string Number(float value) {
    // Far more room than the shortest form of a float needs, so the result's error code is not
    // looked at.
    std::array<char, 64> text{};
    const auto result = std::to_chars(text.data(), text.data() + text.size(), value);
    return std::string(text.data(), result.ptr);
}

std::string Number(std::int64_t value) {
    return std::to_string(value);
}

std::string GameTime() {
    return Number(World::HasCurrent() ? World::Current().time().time : 0.0f);
}

bool IsPlainFileName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
           name.find('\\') == std::string_view::npos;
}

bool NoteFile::Open(std::string_view name) {
    failed_ = false;
    if (!IsPlainFileName(name)) {
        return false;
    }
    stream_.open(Folder() / std::filesystem::path(std::string(name)),
                 std::ios::out | std::ios::trunc | std::ios::binary);
    return stream_.is_open();
}

bool NoteFile::Line(std::string_view text) {
    if (!stream_.is_open() || failed_) {
        failed_ = true;
        return false;
    }
    stream_ << text << '\n';
    failed_ = !stream_.good();
    return !failed_;
}

bool NoteFile::Close() {
    if (!stream_.is_open()) {
        return false;
    }
    // Buffered text may fail only here, so the flush comes before the verdict.
    stream_.flush();
    const bool ok = !failed_ && stream_.good();
    stream_.close();
    return ok;
}

} // namespace tw::notes
