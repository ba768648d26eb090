// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include <QByteArray>
#include <QString>

namespace rt {
// Windows-1252, the code page of every text data file. Decoding is lossless:
// the five bytes the code page leaves undefined map to the C1 controls of the
// same value, so that encoding the result gives the original bytes back.
QString fromWin1252(QByteArrayView bytes);

// Encodes text; characters outside the code page become '?' and, when ok is
// given, set it to false.
QByteArray toWin1252(QStringView text, bool* ok = nullptr);
}
