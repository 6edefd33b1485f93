// picture_change A.xwd B.xwd: how much of the picture changed between two X screenshots (xwd's
// own format, the whole screen in colour). Prints the share, in percent rounded down, of the
// 32 x 32 pixel blocks whose mean colour differs by more than 16 of 255 in any channel. Means over
// blocks see a view that has moved and things that have come or gone, and overlook the shimmer of
// edges under a slowly drifting camera, which changes single pixels all over the picture.
// Exits 2 with a message when a file cannot be read or the two pictures differ in size.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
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

    unsigned char At(std::size_t x, std::size_t y, std::size_t lane) const {
        return bytes[dataOffset + y * bytesPerLine + x * bytesPerPixel + lane];
    }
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
    p.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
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

// Whether the block at (bx, by) differs: the mean of every byte of the pixels (each channel, and
// any padding, which stays the same) compared lane by lane.
bool BlockDiffers(const Picture& a, const Picture& b, std::size_t bx, std::size_t by) {
    for (std::size_t lane = 0; lane < a.bytesPerPixel; ++lane) {
        long sum = 0;
        for (std::size_t y = by; y < by + BlockPixels; ++y) {
            for (std::size_t x = bx; x < bx + BlockPixels; ++x) {
                sum += static_cast<long>(a.At(x, y, lane)) - static_cast<long>(b.At(x, y, lane));
            }
        }
        if (std::labs(sum) > MeanDifference * static_cast<long>(BlockPixels * BlockPixels)) {
            return true;
        }
    }
    return false;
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
        std::size_t blocks = 0;
        std::size_t changed = 0;
        for (std::size_t by = 0; by + BlockPixels <= a.height; by += BlockPixels) {
            for (std::size_t bx = 0; bx + BlockPixels <= a.width; bx += BlockPixels) {
                ++blocks;
                changed += BlockDiffers(a, b, bx, by) ? 1 : 0;
            }
        }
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
