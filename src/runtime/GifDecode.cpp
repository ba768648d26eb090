// SPDX-License-Identifier: GPL-2.0-or-later
#include "runtime/GifDecode.h"

#include <QImageReader>

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace rt {
namespace {
constexpr int kMaxCodes = 4096;

// The picture's LZW codes, least significant bit first, read from its data
// sub-blocks gathered end to end.
class Bits {
public:
    explicit Bits(std::vector<unsigned char> bytes) : bytes_(std::move(bytes)) { }
    // -1 once the data run out.
    int read(int width)
    {
        while (count_ < width) {
            if (at_ >= bytes_.size())
                return -1;
            held_ |= std::uint32_t(bytes_[at_++]) << count_;
            count_ += 8;
        }
        const int code = int(held_ & ((1u << width) - 1));
        held_ >>= width;
        count_ -= width;
        return code;
    }

private:
    std::vector<unsigned char> bytes_;
    std::size_t at_ = 0;
    std::uint32_t held_ = 0;
    int count_ = 0;
};

// Each code's string is written out once it is read, and every later string
// is one already written and one pixel more: a code is where its string
// first lies in the output, and its length. Copying that run is several
// times quicker than walking a chain of prefixes pixel by pixel.
struct Table {
    std::array<std::uint32_t, kMaxCodes> at;
    std::array<std::uint16_t, kMaxCodes> length;
};

bool decodeCodes(Bits& bits, int minCodeSize, const std::array<QRgb, 256>& colours, int colourCount, QRgb* out,
                 std::size_t total)
{
    const int clear = 1 << minCodeSize;
    const int end = clear + 1;
    auto table = std::make_unique<Table>();
    int width = minCodeSize + 1;
    int next = clear + 2;
    int previous = -1;
    std::size_t previousAt = 0, previousLength = 0;  // where the last code's string was written
    std::size_t done = 0;
    for (;;) {
        const int code = bits.read(width);
        if (code < 0)
            return done == total;  // no end code: whole all the same
        if (code == clear) {
            width = minCodeSize + 1;
            next = clear + 2;
            previous = -1;
            continue;
        }
        if (code == end)
            return done == total;
        if (code < clear) {
            if (code >= colourCount || done == total)
                return false;  // an index the colour table does not have, or a pixel too many
        } else if (previous < 0 || code > next || (code == next && next == kMaxCodes)) {
            return false;
        }
        if (previous >= 0 && next < kMaxCodes) {
            // The last string and the first pixel of this one, written next to it.
            table->at[std::size_t(next)] = std::uint32_t(previousAt);
            table->length[std::size_t(next)] = std::uint16_t(previousLength + 1);
            ++next;
            // A full table takes no more strings until the next clear code.
            if (next == (1 << width) && width < 12)
                ++width;
        }
        std::size_t length = 1;
        if (code < clear) {
            out[done] = colours[std::size_t(code)];
        } else {
            length = table->length[std::size_t(code)];
            if (length > total - done)
                return false;
            const QRgb* from = out + table->at[std::size_t(code)];
            // All but the last pixel lie before done; the last is this
            // string's first pixel again when it is the code just made.
            std::memcpy(out + done, from, (length - 1) * sizeof(QRgb));
            out[done + length - 1] = from[length - 1];
        }
        previous = code;
        previousAt = done;
        previousLength = length;
        done += length;
    }
}
}

QImage decodePlainGif(QByteArrayView data)
{
    const auto* p = reinterpret_cast<const unsigned char*>(data.data());
    const qsizetype n = data.size();
    if (n < 13 || !(data.startsWith("GIF87a") || data.startsWith("GIF89a")))
        return {};
    auto word = [p](qsizetype at) { return int(p[at] | (p[at + 1] << 8)); };
    const int w = word(6);
    const int h = word(8);
    const unsigned char screenFlags = p[10];
    if (w <= 0 || h <= 0 || !(screenFlags & 0x80))
        return {};
    // A picture larger than the toolkit's reader would allocate goes to that
    // reader, which refuses it, rather than claiming gigabytes here.
    if (qint64(w) * h * 4 > qint64(QImageReader::allocationLimit()) * 1024 * 1024)
        return {};
    const int colourCount = 2 << (screenFlags & 0x07);
    qsizetype i = 13;
    if (i + 3 * colourCount > n)
        return {};
    std::array<QRgb, 256> colours{};
    for (int c = 0; c < colourCount; ++c, i += 3)
        colours[std::size_t(c)] = qRgb(p[i], p[i + 1], p[i + 2]);

    QImage image;
    // Gathers a run of sub-blocks from i; false when cut short.
    auto subBlocks = [&](std::vector<unsigned char>* into) {
        while (i < n) {
            const int size = p[i++];
            if (size == 0)
                return true;
            if (i + size > n)
                return false;
            if (into)
                into->insert(into->end(), p + i, p + i + size);
            i += size;
        }
        return false;
    };
    while (i < n) {
        switch (p[i++]) {
        case 0x3B:  // trailer
            return image;
        case 0x21:  // extension
            if (i + 1 >= n)
                return {};
            // A graphic control block that makes an index transparent.
            if (p[i] == 0xF9 && (i + 2 >= n || p[i + 1] < 4 || (p[i + 2] & 0x01)))
                return {};
            ++i;
            if (!subBlocks(nullptr))
                return {};
            break;
        case 0x2C: {  // the picture: at the screen's origin and size, no local table, not interlaced
            if (!image.isNull() || i + 10 > n)
                return {};
            if (word(i) != 0 || word(i + 2) != 0 || word(i + 4) != w || word(i + 6) != h || (p[i + 8] & 0xC0))
                return {};
            const int minCodeSize = p[i + 9];
            i += 10;
            if (minCodeSize < 2 || minCodeSize > 8)
                return {};
            std::vector<unsigned char> bytes;
            if (!subBlocks(&bytes))
                return {};
            Bits bits(std::move(bytes));
            QImage decoded(w, h, QImage::Format_RGB32);
            if (decoded.isNull())
                return {};
            // 32-bit lines have no padding: the pixels run on from line to line.
            if (!decodeCodes(bits, minCodeSize, colours, colourCount, reinterpret_cast<QRgb*>(decoded.bits()),
                             std::size_t(w) * std::size_t(h)))
                return {};
            image = std::move(decoded);
            break;
        }
        default:
            return {};
        }
    }
    return {};  // no trailer
}
}
