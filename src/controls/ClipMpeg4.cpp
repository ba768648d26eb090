// SPDX-License-Identifier: GPL-2.0-or-later
// The small clip decoder, built as the module orbalis_mpeg4: AVI files read
// here, MPEG-4 Part 2 pictures decoded by libxvidcore, which needs nothing but
// the C library. The program's own clips are of this kind and silent, so they
// play without the codec libraries and the hundred shared objects they bring
// (some 25 MB of memory). Anything else (another codec, a sound track, an
// odd header) is left to the codec libraries' module.
#include "controls/ClipDecoder.h"

#include <QFile>
#include <QtEndian>
#include <algorithm>
#include <cctype>
#include <cstring>
#include <mutex>

#include <xvid.h>

namespace controls {
namespace {
// A clip of ours is a few hundred kilobytes: a larger file is not read into
// memory here.
constexpr qint64 kMaxFileBytes = qint64(16) << 20;
constexpr int kMaxPictureSide = 4096;
// The decoder reads its input a word at a time: zeros past the end of a chunk.
constexpr std::size_t kPadding = 64;
// How many chunks may go by before the first picture, when the file is tried.
constexpr int kTrialChunks = 8;
// Lists inside lists: a clip has three levels.
constexpr int kMaxDepth = 8;

std::uint32_t le32(const char* p) { return qFromLittleEndian<quint32>(p); }

bool is(const char* p, const char (&tag)[5]) { return std::memcmp(p, tag, 4) == 0; }

// What this module knows of a silent AVI clip with one MPEG-4 picture stream.
struct AviClip {
    QByteArray file;
    int stream = -1;  // the picture stream's number, as its chunks are named
    int width = 0, height = 0;
    double frameMs = 0;
    QByteArray extra;                                     // the decoder's headers stored with the stream, if any
    std::vector<std::pair<qsizetype, qsizetype>> chunks;  // the pictures: offset and size in file
};

bool mpeg4(std::uint32_t fourcc)
{
    char f[4];
    for (int i = 0; i < 4; ++i)
        f[i] = char(std::toupper(int((fourcc >> (8 * i)) & 0xff)));
    for (const char* known : {"FMP4", "XVID", "DIVX", "DX50", "MP4V", "M4S2"})
        if (std::memcmp(f, known, 4) == 0)
            return true;
    return false;
}

class Reader {
public:
    explicit Reader(AviClip& c) : c_(c) { }

    // The headers and the list of picture chunks; false when the file is not
    // a clip this module plays.
    bool read()
    {
        const QByteArray& f = c_.file;
        qsizetype at = 0;
        bool first = true;
        while (at + 12 <= f.size()) {
            const char* p = f.constData() + at;
            const qsizetype size = le32(p + 4);
            if (!is(p, "RIFF") || !(first ? is(p + 8, "AVI ") : is(p + 8, "AVIX")))
                break;
            list(at + 12, std::min(f.size(), at + 8 + size), 0);
            if (first && !headersOk())
                return false;
            first = false;
            at += 8 + size + (size & 1);
        }
        return !first && !c_.chunks.empty();
    }

private:
    bool headersOk() const
    {
        return videoStreams_ == 1 && !otherMedia_ && mpeg4(compression_) && c_.width >= 1 && c_.height >= 1 &&
               c_.width <= kMaxPictureSide && c_.height <= kMaxPictureSide && c_.frameMs >= 1 && c_.frameMs <= 10000;
    }

    // The chunks from begin to end, lists entered.
    void list(qsizetype begin, qsizetype end, int depth)
    {
        if (depth > kMaxDepth)
            return;
        const QByteArray& f = c_.file;
        qsizetype at = begin;
        while (at + 8 <= end) {
            const char* p = f.constData() + at;
            const qsizetype size = le32(p + 4);
            const qsizetype data = at + 8;
            const qsizetype stop = std::min(end, data + size);
            if (is(p, "LIST") && stop - data >= 4) {
                if (is(p + 8, "strl"))
                    ++stream_;
                if (is(p + 8, "movi") || is(p + 8, "rec "))
                    movi(data + 4, stop, depth + 1);
                else
                    list(data + 4, stop, depth + 1);
            } else if (is(p, "strh") && stop - data >= 28) {
                streamType_ = QByteArray(p + 8, 4);
                if (streamType_ == "vids") {
                    ++videoStreams_;
                    c_.stream = stream_;
                    const std::uint32_t scale = le32(p + 8 + 20), rate = le32(p + 8 + 24);
                    c_.frameMs = scale && rate ? 1000.0 * scale / rate : 0;
                } else if (streamType_ == "auds") {
                    otherMedia_ = true;
                }
            } else if (is(p, "strf") && streamType_ == "vids" && stream_ == c_.stream && stop - data >= 40) {
                const qsizetype header = std::clamp<qsizetype>(le32(p + 8), 40, stop - data);
                c_.width = int(std::min<std::uint32_t>(le32(p + 8 + 4), kMaxPictureSide + 1));
                // A negative height is a picture stored top down: its size is the same.
                const auto h = std::int32_t(le32(p + 8 + 8));
                c_.height = int(std::min<std::int64_t>(std::abs(std::int64_t(h)), kMaxPictureSide + 1));
                compression_ = le32(p + 8 + 16);
                c_.extra = f.mid(data + header, stop - data - header);
            }
            at = data + size + (size & 1);
        }
    }

    void movi(qsizetype begin, qsizetype end, int depth)
    {
        if (depth > kMaxDepth)
            return;
        const QByteArray& f = c_.file;
        qsizetype at = begin;
        while (at + 8 <= end) {
            const char* p = f.constData() + at;
            const qsizetype size = le32(p + 4);
            const qsizetype data = at + 8;
            if (is(p, "LIST")) {
                movi(data + 4, std::min(end, data + size), depth + 1);
            } else if (std::isdigit(static_cast<unsigned char>(p[0])) &&
                       std::isdigit(static_cast<unsigned char>(p[1])) &&
                       (p[0] - '0') * 10 + (p[1] - '0') == c_.stream && p[2] == 'd' && (p[3] == 'c' || p[3] == 'b')) {
                // A chunk cut short by the end of the file gives what it has.
                c_.chunks.emplace_back(data, std::max<qsizetype>(0, std::min(end, data + size) - data));
            }
            at = data + size + (size & 1);
        }
    }

    AviClip& c_;
    int stream_ = -1;
    int videoStreams_ = 0;
    bool otherMedia_ = false;
    QByteArray streamType_;
    std::uint32_t compression_ = 0;
};

void initialiseDecoderLibrary()
{
    static std::once_flag once;
    std::call_once(once, [] {
        xvid_gbl_init_t init{};
        init.version = XVID_VERSION;
        xvid_global(nullptr, XVID_GBL_INIT, &init, nullptr);
    });
}

// One decoding of the picture stream, chunk by chunk.
class Decoding {
public:
    explicit Decoding(const AviClip& clip) : clip_(clip)
    {
        initialiseDecoderLibrary();
        xvid_dec_create_t create{};
        create.version = XVID_VERSION;
        if (xvid_decore(nullptr, XVID_DEC_CREATE, &create, nullptr) == 0)
            handle_ = create.handle;
        if (handle_ && !clip.extra.isEmpty())
            feed(clip.extra.constData(), clip.extra.size(), [](const QImage&) { return true; });
    }
    ~Decoding()
    {
        if (handle_)
            xvid_decore(handle_, XVID_DEC_DESTROY, nullptr, nullptr);
    }
    Decoding(const Decoding&) = delete;
    Decoding& operator=(const Decoding&) = delete;

    bool ready() const { return handle_ != nullptr; }

    // Decodes chunk k; onPicture gets each picture it gives (false: stop).
    template <class F> bool chunk(std::size_t k, F onPicture)
    {
        const auto [offset, size] = clip_.chunks[k];
        return feed(clip_.file.constData() + offset, size, onPicture);
    }

    // The picture the decoder still holds back, if any.
    template <class F> bool flush(F onPicture) { return step(nullptr, -1, onPicture); }

private:
    template <class F> bool feed(const char* data, qsizetype size, F onPicture)
    {
        input_.assign(data, data + size);
        input_.resize(std::size_t(size) + kPadding, 0);
        qsizetype at = 0;
        // One chunk may hold headers and a picture, or two pictures packed.
        while (size - at > 1) {
            int used = 0;
            if (!step(input_.data() + at, int(size - at), onPicture, &used))
                return false;
            if (used <= 0)
                break;
            at += used;
        }
        return true;
    }

    template <class F> bool step(char* bits, int length, F& onPicture, int* used = nullptr)
    {
        xvid_dec_frame_t frame{};
        frame.version = XVID_VERSION;
        frame.bitstream = bits;
        frame.length = length;
        // Until the picture's size is known (and is a clip's), nothing is written.
        frame.output.csp = image_.isNull() ? XVID_CSP_NULL : XVID_CSP_BGRA;
        if (!image_.isNull()) {
            frame.output.plane[0] = image_.bits();
            frame.output.stride[0] = int(image_.bytesPerLine());
        }
        xvid_dec_stats_t stats{};
        stats.version = XVID_VERSION;
        const int n = xvid_decore(handle_, XVID_DEC_DECODE, &frame, &stats);
        if (used)
            *used = n;
        if (n < 0)
            return true;  // a damaged part: the next chunk may decode
        if (stats.type == XVID_TYPE_VOL) {
            const int w = stats.data.vol.width, h = stats.data.vol.height;
            if (w >= 1 && h >= 1 && w <= kMaxPictureSide && h <= kMaxPictureSide)
                image_ = QImage(w, h, QImage::Format_RGB32);
            else
                image_ = QImage();
        } else if (stats.type > 0 && !image_.isNull()) {
            // The decoder leaves the fourth byte as it was: opaque, as RGB32 wants.
            for (int y = 0; y < image_.height(); ++y) {
                auto* line = reinterpret_cast<std::uint32_t*>(image_.scanLine(y));
                for (int x = 0; x < image_.width(); ++x)
                    line[x] |= 0xff000000u;
            }
            const QImage picture = image_;
            image_ = QImage(image_.size(), QImage::Format_RGB32);  // the next one is a new picture
            if (!onPicture(picture))
                return false;
        }
        return true;
    }

    const AviClip& clip_;
    void* handle_ = nullptr;
    std::vector<char> input_;
    QImage image_;
};

class Mpeg4Clip final : public ClipDecoder {
public:
    explicit Mpeg4Clip(AviClip clip) : clip_(std::move(clip)) { }

    const char* engine() const override { return "mpeg4"; }
    bool hasSoundTrack() const override { return false; }
    bool decodeSound(int, std::size_t, std::vector<std::uint8_t>&, const std::function<bool()>&) override
    {
        return false;
    }

    double decodeFrames(const std::function<bool(const QImage& frame, double ms)>& onFrame) override
    {
        Decoding decoding(clip_);
        if (!decoding.ready())
            return 0;
        // Pictures come one for each chunk, in the order they are shown (a
        // decoder that holds one back gives it with the next chunk): the
        // n-th picture is shown at n frame durations; an empty chunk is a
        // frame the encoder dropped, where the previous picture stays.
        int shown = 0;
        auto give = [&](const QImage& picture) { return onFrame(picture, shown++ * clip_.frameMs); };
        for (std::size_t k = 0; k < clip_.chunks.size(); ++k) {
            if (clip_.chunks[k].second == 0) {
                ++shown;
                continue;
            }
            if (!decoding.chunk(k, give))
                return -1;
        }
        if (!decoding.flush(give))
            return -1;
        return shown * clip_.frameMs;
    }

    // Whether the first chunks give a picture: a stream the decoder cannot
    // read is left to the other module.
    bool decodes() const
    {
        Decoding decoding(clip_);
        bool got = false;
        auto seen = [&](const QImage&) { return !(got = true); };
        std::size_t k = 0;
        for (; decoding.ready() && !got && k < clip_.chunks.size() && int(k) < kTrialChunks; ++k)
            decoding.chunk(k, seen);
        if (decoding.ready() && !got && k == clip_.chunks.size())
            decoding.flush(seen);  // a clip of one picture held back
        return got;
    }

private:
    AviClip clip_;
};
}
}

extern "C" __attribute__((visibility("default"))) controls::ClipDecoder* orbalisOpenMpeg4Clip(const char* nativePath)
{
    QFile file(QFile::decodeName(nativePath));
    if (!file.open(QIODevice::ReadOnly) || file.isSequential() || file.size() > controls::kMaxFileBytes)
        return nullptr;
    controls::AviClip clip;
    // Never more than the bound, whatever the file says of its size.
    clip.file = file.read(controls::kMaxFileBytes + 1);
    if (clip.file.size() > controls::kMaxFileBytes)
        return nullptr;
    if (!controls::Reader(clip).read())
        return nullptr;
    auto decoder = std::make_unique<controls::Mpeg4Clip>(std::move(clip));
    return decoder->decodes() ? decoder.release() : nullptr;
}
