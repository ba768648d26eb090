// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The two ways the French voice can be missing on a machine, as the rows of
// a data-driven test: the synthesiser's library absent, or the library there
// without its French voice.
//
//   void absentWithoutVoice_data() { testsupport::addNoVoiceRows(); }
//   void absentWithoutVoice()
//   {
//       QFETCH(QString, library);
//       QFETCH(QString, voice);
//       rt::speech::setEngineForTests(library, voice);
#include <QString>
#include <QTest>

namespace testsupport {
inline void addNoVoiceRows()
{
    QTest::addColumn<QString>("library");
    QTest::addColumn<QString>("voice");
    QTest::newRow("no library") << QStringLiteral("espeak-ng-absent") << QString();
    QTest::newRow("no French voice") << QString() << QStringLiteral("zz");
}
}
