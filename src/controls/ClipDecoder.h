// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include <QByteArray>
#include <QImage>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace controls {
// One clip file opened for decoding. The codec libraries are large and the
// menu never plays a clip, so they live in a module of their own
// (orbalis_clip, beside the executable) loaded when they are first needed.
// A silent AVI clip of MPEG-4 pictures, the program's own kind, is decoded
// by a much smaller module (orbalis_mpeg4) and does not load them at all.
// A file that is missing, does not decode, or whose header asks for absurd
// work (a sound track at 1 Hz, a picture a million pixels wide) does not
// open; nor does any clip when no module can be loaded.
class ClipDecoder {
public:
    static std::unique_ptr<ClipDecoder> open(const QByteArray& nativePath);
    virtual ~ClipDecoder() = default;

    // Which module decodes it: "mpeg4" or "codec libraries".
    virtual const char* engine() const = 0;

    virtual bool hasSoundTrack() const = 0;

    // Appends the whole sound track to pcm as 16-bit stereo at rate frames a
    // second, at most maxBytes of it (the rest is dropped); stops early when
    // stop() says so. False when there is no sound track that decodes.
    virtual bool decodeSound(int rate, std::size_t maxBytes, std::vector<std::uint8_t>& pcm,
                             const std::function<bool()>& stop) = 0;

    // Gives each picture with its time in milliseconds from the clip's start;
    // onFrame returns false to stop. Returns the end of the last picture
    // (its time plus its duration), or a negative value when stopped.
    virtual double decodeFrames(const std::function<bool(const QImage& frame, double ms)>& onFrame) = 0;

    // Whether the codec libraries' module is there (loads it).
    static bool available();
};
}

// Each module's one entry: the clip opened, or nullptr.
extern "C" controls::ClipDecoder* orbalisOpenClip(const char* nativePath);
extern "C" controls::ClipDecoder* orbalisOpenMpeg4Clip(const char* nativePath);
