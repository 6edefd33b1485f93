#pragma once

// Text output of the note writers: the folder their files go to (the working directory unless
// set), the number forms of the dumps (decimal integers; floats in the shortest form that reads
// back as the same 32-bit value, the same in every locale) and a text file written line by line.
// A file that cannot be opened or written reports false; it is closed on the way out.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace tw::notes {

// The folder of every note file; tests point it at a folder of their own.
void SetFolder(std::filesystem::path folder);
const std::filesystem::path& Folder();

std::string Number(float value);
std::string Number(std::int64_t value);

// The game time in seconds, as a note file names and headers give it.
std::string GameTime();

// A plain text file (UTF-8, no byte-order mark) replacing any file of that name, or appended to.
class NoteFile {
public:
    NoteFile() = default;
    // Opens (replacing) a file of the note folder; a name holding a path separator is refused.
    bool Open(std::string_view name);
    bool IsOpen() const { return stream_.is_open(); }
    // Writes one whole line and its line end; false once any write has failed.
    bool Line(std::string_view text);
    // Flushes and closes; false when anything written did not reach the file.
    bool Close();

private:
    std::ofstream stream_;
    bool failed_ = false;
};

// True for a file name that stays inside its folder: no separator, not empty, not "." or "..".
bool IsPlainFileName(std::string_view name);

} // namespace tw::notes
