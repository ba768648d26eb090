// SPDX-License-Identifier: GPL-2.0-or-later
#include "runtime/DataPath.h"
#include "runtime/Files.h"
#include "runtime/RecordFile.h"
#include "runtime/RuntimeError.h"
#include "shell/Module1.h"
#include "support/Files.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {
using testsupport::writeFile;
}

class TestFiles : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QString root;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        root = dir.path();
        writeFile(root + QStringLiteral("/Data/Identité.txt"), "x");
        writeFile(root + QStringLiteral("/physique/France physique.gif"), "p");
        writeFile(root + QStringLiteral("/Hspot/Hspot.HSP"), "h");
        // An accent written decomposed on disk (e + combining grave).
        writeFile(root + QStringLiteral("/Data/Proble\u0300mes.txt"), "d");
        writeFile(root + QStringLiteral("/Data/empty.bin"), "");
    }

    void resolve_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("onDisk");
        QTest::newRow("backslashes, exact") << "\\Data\\Identité.txt"
                                            << "/Data/Identité.txt";
        QTest::newRow("folder case differs") << "\\Physique\\France physique.gif"
                                             << "/physique/France physique.gif";
        QTest::newRow("file case differs") << "\\hspot\\hspot.hsp"
                                           << "/Hspot/Hspot.HSP";
        QTest::newRow("accent case differs") << "\\DATA\\IDENTITÉ.TXT"
                                             << "/Data/Identité.txt";
        QTest::newRow("composed vs decomposed accent") << "\\Data\\Problèmes.txt"
                                                       << "/Data/Proble\u0300mes.txt";
        QTest::newRow("forward slashes too") << "/Data/Identité.txt"
                                             << "/Data/Identité.txt";
    }

    void resolve()
    {
        QFETCH(QString, program);
        QFETCH(QString, onDisk);
        const QString resolved = rt::resolvePath(root + program);
        QCOMPARE(resolved, root + onDisk);
        QVERIFY(QFile::exists(resolved));
    }

    void missingStaysMissing()
    {
        const QString r = rt::resolvePath(root + QStringLiteral("\\Data\\Absent.txt"));
        QVERIFY(!QFile::exists(r));
        try {
            rt::readFileBytes(root + QStringLiteral("\\Data\\Absent.txt"), rt::FileKind::Text);
            QFAIL("no error");
        } catch (const rt::RuntimeError& e) {
            QCOMPARE(e.kind(), rt::ErrorKind::FileNotFound);
            QVERIFY(e.message().startsWith(QStringLiteral("Erreur d'exécution\u00a0: fichier introuvable")));
            QVERIFY(e.message().contains(QStringLiteral("Absent.txt")));
        }
    }

    void folderIsUnreadable()
    {
        QVERIFY_THROWS_EXCEPTION(rt::RuntimeError,
                                 rt::readFileBytes(root + QStringLiteral("\\Data"), rt::FileKind::Text));
    }

    void appFolderRootRule_data()
    {
        QTest::addColumn<QString>("exeFolder");
        QTest::addColumn<QString>("chemin");
        QTest::newRow("root folder") << "/"
                                     << "";
        QTest::newRow("drive root") << "C:\\"
                                    << "C:";
        QTest::newRow("ordinary folder") << "/opt/orbalis"
                                         << "/opt/orbalis";
    }

    void appFolderRootRule()
    {
        QFETCH(QString, exeFolder);
        QFETCH(QString, chemin);
        QCOMPARE(rt::appFolderFrom(exeFolder), chemin);
        // On the root folder, data paths start at the root.
        if (chemin.isEmpty())
            QCOMPARE(rt::resolvePath(chemin + QStringLiteral("\\etc")), QStringLiteral("/etc"));
    }

    void pictureErrorsCanBeCaughtWhereAStepIsSkipped()
    {
        writeFile(root + QStringLiteral("/Euro/Casse.gif"), "GIF89a not really");
        QImage shown(4, 4, QImage::Format_RGB32);
        shown.fill(Qt::blue);
        for (const char* name : {"\\Euro\\Absent.gif", "\\Euro\\Casse.gif"}) {
            try {
                shown = rt::loadPicture(root + QString::fromLatin1(name));
            } catch (const rt::RuntimeError&) {
                // the picture already shown stays
            }
        }
        QCOMPARE(shown.pixelColor(0, 0), QColor(Qt::blue));
        QVERIFY_THROWS_EXCEPTION(rt::RuntimeError, rt::loadPicture(root + QStringLiteral("\\Euro\\Casse.gif")));
    }

    void lireFichierIsExact()
    {
        QByteArray bytes;
        for (int i = 0; i < 70000; ++i)
            bytes.append(char((i * 7919) & 0xFF));
        bytes.append("\r\n\x1A", 3);  // nothing is translated or cut at a Ctrl-Z
        writeFile(root + QStringLiteral("/Media/son1.wav"), bytes);
        QCOMPARE(Module1::LireFichier(root + QStringLiteral("\\Media\\son1.wav")), bytes);
        const QByteArray empty = Module1::LireFichier(root + QStringLiteral("\\Data\\empty.bin"));
        QVERIFY(empty.isEmpty());
    }

    void recordsAtTheirOffsets()
    {
        // 300 records of 251 bytes, each filled with a pattern of its number.
        QByteArray file;
        for (int n = 1; n <= 300; ++n) {
            QByteArray rec(251, ' ');
            const QByteArray tag = QByteArray::number(n);
            rec.replace(0, tag.size(), tag);
            rec[250] = char('0' + n % 3);
            file += rec;
        }
        writeFile(root + QStringLiteral("/Data/Quiz.txt"), file);
        rt::RecordFile records(root + QStringLiteral("\\Data\\Quiz.txt"), 251);
        QCOMPARE(records.recordCount(), 300);
        const QByteArray r300 = records.read(300);
        QCOMPARE(r300.size(), 251);
        QVERIFY(r300.startsWith("300 "));
        QCOMPARE(r300[250], file[75299]);  // record 300's last byte is the file's byte 75299
        QVERIFY(records.read(1).startsWith("1 "));
        QVERIFY(records.read(141).startsWith("141 "));
        QVERIFY_THROWS_EXCEPTION(rt::RuntimeError, records.read(301));
        QVERIFY_THROWS_EXCEPTION(rt::RuntimeError, records.read(0));
        records.close();
        QVERIFY(!records.isOpen());
    }

    void recordFileMissing()
    {
        rt::RecordFile records;
        QVERIFY_THROWS_EXCEPTION(rt::RuntimeError, records.open(root + QStringLiteral("\\Data\\Nope.txt"), 251));
    }
};

ORBALIS_TEST_MAIN(TestFiles)
#include "test_files.moc"
