// picture_change A.xwd B.xwd: how much of the picture changed between two X screenshots (xwd's
// own format, the whole screen in colour). Prints the share, in percent rounded down, of the
// 32 x 32 pixel blocks whose mean colour differs by more than 16 of 255 in any channel. Means over
// blocks see a view that has moved and things that have come or gone, and overlook the shimmer of
// edges under a slowly drifting camera, which changes single pixels all over the picture.
// Exits 2 with a message when a file cannot be read or the two pictures differ in size.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr std::size_t BlockPixels = 32;
constexpr long MeanDifference = 16;

struct Picture {
    std::size_t width = 0;
    std::size_t height = 0;
    std::size_t bytesPerPixel = 0;
    std::size_t bytesPerLine = 0;
    std::vector<unsigned char> bytes;
    std::size_t dataOffset = 0;

    const unsigned char* Line(std::size_t y) const { return bytes.data() + dataOffset + y * bytesPerLine; }
};

// The header is a run of 32-bit big-endian fields; these are the ones needed.
enum HeaderField : std::size_t {
    HeaderSize = 0,
    PixmapFormat = 2,
    PixmapWidth = 4,
    PixmapHeight = 5,
    BitsPerPixel = 11,
    BytesPerLine = 12,
    ColourCount = 19,
    FieldCount = 25,
};
constexpr std::uint32_t ZPixmap = 2;
constexpr std::size_t ColourEntryBytes = 12;

std::uint32_t Field(const std::vector<unsigned char>& bytes, HeaderField field) {
    const std::size_t at = 4 * static_cast<std::size_t>(field);
    return (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) |
           (std::uint32_t{bytes[at + 2]} << 8) | std::uint32_t{bytes[at + 3]};
}

Picture Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot open " + path);
    }
    Picture p;
    in.seekg(0, std::ios::end);
    p.bytes.resize(static_cast<std::size_t>(std::max<std::streamoff>(in.tellg(), 0)));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(p.bytes.data()), static_cast<std::streamsize>(p.bytes.size()))) {
        throw std::runtime_error("cannot read " + path);
    }
    if (p.bytes.size() < 4 * FieldCount) {
        throw std::runtime_error(path + " is too short for a screenshot");
    }
    const std::uint32_t bits = Field(p.bytes, BitsPerPixel);
    if (Field(p.bytes, PixmapFormat) != ZPixmap || bits % 8 != 0 || bits < 24) {
        throw std::runtime_error(path + " is not a colour screenshot of whole pixels");
    }
    p.width = Field(p.bytes, PixmapWidth);
    p.height = Field(p.bytes, PixmapHeight);
    p.bytesPerPixel = bits / 8;
    p.bytesPerLine = Field(p.bytes, BytesPerLine);
    p.dataOffset = std::size_t{Field(p.bytes, HeaderSize)} + ColourEntryBytes * Field(p.bytes, ColourCount);
    if (p.bytesPerLine < p.width * p.bytesPerPixel || p.dataOffset > p.bytes.size() ||
        (p.bytes.size() - p.dataOffset) / p.bytesPerLine < p.height) {
        throw std::runtime_error(path + " holds fewer pixels than its header says");
    }
    return p;
}

// The number of 32-pixel blocks (whole ones only) in a and b, and how many of them differ: the
// mean of every byte of a block's pixels (each channel, and any padding, which stays the same)
// compared lane by lane. One pass down the lines, summing each block row's differences.
std::pair<std::size_t, std::size_t> ChangedBlocks(const Picture& a, const Picture& b) {
    const std::size_t across = a.width / BlockPixels;
    const std::size_t lanes = a.bytesPerPixel;
    const long limit = MeanDifference * static_cast<long>(BlockPixels * BlockPixels);
    std::vector<long> sums(across * lanes);
    std::size_t blocks = 0;
    std::size_t changed = 0;
    for (std::size_t by = 0; by + BlockPixels <= a.height; by += BlockPixels) {
        std::fill(sums.begin(), sums.end(), 0L);
        for (std::size_t y = by; y < by + BlockPixels; ++y) {
            const unsigned char* pa = a.Line(y);
            const unsigned char* pb = b.Line(y);
            for (std::size_t i = 0; i < across * BlockPixels * lanes; ++i) {
                sums[(i / (BlockPixels * lanes)) * lanes + i % lanes] += long{pa[i]} - long{pb[i]};
            }
        }
        for (std::size_t block = 0; block < across; ++block) {
            bool differs = false;
            for (std::size_t lane = 0; lane < lanes; ++lane) {
                differs = differs || std::labs(sums[block * lanes + lane]) > limit;
            }
            ++blocks;
            changed += differs ? 1 : 0;
        }
    }
    return {blocks, changed};
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: picture_change A.xwd B.xwd\n");
        return 2;
    }
    try {
        const Picture a = Read(argv[1]);
        const Picture b = Read(argv[2]);
        if (a.width != b.width || a.height != b.height || a.bytesPerPixel != b.bytesPerPixel) {
            throw std::runtime_error("the two screenshots differ in size");
        }
        const auto [blocks, changed] = ChangedBlocks(a, b);
        if (blocks == 0) {
            throw std::runtime_error("the screenshots are smaller than one block");
        }
        std::printf("%zu\n", 100 * changed / blocks);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "picture_change: %s\n", e.what());
        return 2;
    }
    return 0;
}
