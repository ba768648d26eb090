// SPDX-License-Identifier: GPL-2.0-or-later
// Any file as a clip: refused, or decoded within its bounds: sound no larger
// than asked, pictures no larger than a clip's.
#include "FuzzInput.h"
#include "controls/ClipDecoder.h"

#include <QFile>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString path = fuzz::scratchFile(fuzz::bytes(data, size), ".avi");
    const QByteArray native = QFile::encodeName(path);
    if (auto clip = controls::ClipDecoder::open(native)) {
        std::vector<std::uint8_t> pcm;
        constexpr std::size_t kBudget = std::size_t(4) << 20;
        clip->decodeSound(44100, kBudget, pcm, [] { return false; });
        fuzz::require(pcm.size() <= kBudget, "sound beyond its budget");
    }
    if (auto clip = controls::ClipDecoder::open(native)) {
        int frames = 0;
        clip->decodeFrames([&](const QImage& frame, double) {
            fuzz::require(frame.width() <= 4096 && frame.height() <= 4096, "a picture beyond a clip's size");
            return ++frames < 60;
        });
    }
    return 0;
}
