// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Files a test writes for the code under test (into a QTemporaryDir, never
// into the data folder):
//
//   testsupport::writeFile(dir.filePath(QStringLiteral("Euro/Euro.wav")), testsupport::sineWav(440, 0.3));
//
// The file's folders are made first; a file already there is replaced. Where
// it cannot be written the test fails (the check is recorded in the calling
// test function, which then goes on to fail on the missing file).
#include <QByteArray>
#include <QString>

namespace testsupport {
void writeFile(const QString& path, const QByteArray& bytes);

// Copies the menu's own files (its two pictures, its hot spots and its six
// interface sounds) from the program's data folder into a test's data
// folder, for a screen under test that goes back to the menu. False when one
// could not be copied.
bool copyMenuFiles(const QString& dataFolder, const QString& intoFolder);

// Copies the whole data folder, for a test that may damage any file of it.
// False when one could not be copied.
bool copyDataFolder(const QString& dataFolder, const QString& intoFolder);
}
