// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The output of SDL's disk driver (SDL_AUDIODRIVER=disk, with the file named
// by SDL_DISKAUDIOFILE in the test's own .cmake file), read back as the mixer
// wrote it: 16-bit stereo frames at the output's rate.
//
//   const qint64 from = testsupport::diskOutputSize();
//   ... play ...
//   QVERIFY(testsupport::waitForDiskOutput(300));   // 300 ms more written out
//   const QVector<qint16> out = testsupport::diskOutputFrom(from);
#include <QString>
#include <QVector>

namespace testsupport {
QString diskOutputPath();
qint64 diskOutputSize();
// The samples from a byte offset on; empty when the file cannot be read.
QVector<qint16> diskOutputFrom(qint64 byteOffset);
// The stereo frames from a byte offset on that are not silent; -1 when the
// file cannot be read.
qint64 diskSoundingFrames(qint64 byteOffset);
// Waits until the driver has written ms milliseconds of output more than it
// had now: it writes at a device's pace, one buffer after another, so what
// was mixed before is then in the file however slowly the machine runs.
// False after timeoutMs.
bool waitForDiskOutput(int ms, int timeoutMs = 20000);
}
