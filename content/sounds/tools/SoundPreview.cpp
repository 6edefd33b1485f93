// Writes every sound and music loop of the game to a 32-bit float WAV file, and prints its length,
// peak and RMS level and how long it took to make. A developer's tool for listening and
// measuring; no part of the game.
//
//   tw_sound_preview OUTPUT_FOLDER

#include "content/sounds/Sounds.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Resources.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

template <class T> void Put(std::ofstream& out, T value) {
    out.write(reinterpret_cast<const char*>(&value), sizeof value);
}

void WriteWav(const std::filesystem::path& file, const tw::AudioClip& clip) {
    auto samples = clip.samples();
    std::ofstream out(file, std::ios::binary);
    auto dataBytes = std::uint32_t(samples.size_bytes());
    out.write("RIFF", 4);
    Put<std::uint32_t>(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    Put<std::uint32_t>(out, 16);
    Put<std::uint16_t>(out, 3); // IEEE float
    Put<std::uint16_t>(out, 1);
    Put<std::uint32_t>(out, std::uint32_t(clip.frequency()));
    Put<std::uint32_t>(out, std::uint32_t(clip.frequency()) * 4);
    Put<std::uint16_t>(out, 4);
    Put<std::uint16_t>(out, 32);
    out.write("data", 4);
    Put<std::uint32_t>(out, dataBytes);
    out.write(reinterpret_cast<const char*>(samples.data()), std::streamsize(dataBytes));
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: tw_sound_preview OUTPUT_FOLDER\n");
        return 2;
    }
    std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    tw::Resources resources;
    tw::RegisterSounds(resources);
    std::printf("%-22s %8s %7s %7s %8s\n", "path", "seconds", "peak", "rms dB", "made ms");
    for (std::string_view path : tw::sounds::AllPaths()) {
        auto clip = resources.Load<tw::AudioClip>(path);
        auto start = std::chrono::steady_clock::now();
        float peak = clip->peak();
        double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        std::string name(path);
        for (char& c : name) {
            c = c == '/' ? '_' : c;
        }
        WriteWav(folder / (name + ".wav"), *clip);
        std::printf("%-22s %8.2f %7.3f %7.1f %8.0f\n", std::string(path).c_str(), clip->length(), peak,
                    20.0 * std::log10(std::max(clip->rms(), 1e-9f)), ms);
    }
    return 0;
}
