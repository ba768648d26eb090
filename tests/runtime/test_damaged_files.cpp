// SPDX-License-Identifier: GPL-2.0-or-later
// Data files damaged or pointing elsewhere: each is a run-time error that
// names the file, in a box that fits the screen.
#include "runtime/Files.h"
#include "runtime/RuntimeError.h"
#include "support/Errors.h"
#include "support/Files.h"
#include "support/TestMain.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

class TestDamagedFiles : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    QString root_;

    static QByteArray menuGif()
    {
        QFile f(QStringLiteral(ORBALIS_DATA_DIR "/Sommaire/sommaire.gif"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        root_ = dir_.path() + QStringLiteral("/app");
        testsupport::writeFile(dir_.path() + QStringLiteral("/secret.txt"), "secret");
        testsupport::writeFile(root_ + QStringLiteral("/Data/a.txt"), "a");
        QVERIFY(!menuGif().isEmpty());
    }

    // A path that climbs out of the data folder reads nothing, even where a
    // file lies at its end.
    void pathsStayInTheDataFolder_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("out of the folder") << "\\Data\\..\\..\\secret.txt";
        QTest::newRow("up and back in") << "\\Data\\..\\Data\\a.txt";
        QTest::newRow("forward slashes") << "/../secret.txt";
    }
    void pathsStayInTheDataFolder()
    {
        QFETCH(QString, path);
        const auto e = testsupport::errorOf([&] { rt::readFileBytes(root_ + path, rt::FileKind::Text); });
        QVERIFY(e);
        QCOMPARE(e->kind(), rt::ErrorKind::FileNotFound);
        QCOMPARE(e->file(), root_ + path);
        QVERIFY(!rt::fileExists(root_ + path));
        QCOMPARE(rt::readFileBytes(root_ + QStringLiteral("\\Data\\.\\a.txt"), rt::FileKind::Text), QByteArray("a"));
    }

    // Qt's reader would show a GIF cut short as far as it goes, black below.
    void gifCutShortIsDamaged_data()
    {
        const QByteArray gif = menuGif();
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("cut in half") << gif.left(gif.size() / 2);
        QTest::newRow("trailer missing") << gif.left(gif.size() - 1);
        QTest::newRow("header only") << gif.left(13);
    }
    void gifCutShortIsDamaged()
    {
        QFETCH(QByteArray, bytes);
        testsupport::writeFile(root_ + QStringLiteral("/Sommaire/cut.gif"), bytes);
        const auto e = testsupport::errorOf([&] { rt::loadPicture(root_ + QStringLiteral("\\Sommaire\\cut.gif")); });
        QVERIFY(e);
        QCOMPARE(e->kind(), rt::ErrorKind::FileUnreadable);
        QVERIFY(e->message().contains(QStringLiteral("cut.gif")));
    }

    // Every picture the program ships is whole by the same rule.
    void shippedGifsAreWhole()
    {
        QDirIterator it(QStringLiteral(ORBALIS_DATA_DIR), {QStringLiteral("*.gif")}, QDir::Files,
                        QDirIterator::Subdirectories);
        int seen = 0;
        while (it.hasNext()) {
            const QString file = it.next();
            const auto e = testsupport::errorOf([&] { rt::loadPicture(file); });
            QVERIFY2(!e, qPrintable(file + QStringLiteral(": ") + (e ? e->message() : QString())));
            ++seen;
        }
        QVERIFY(seen > 0);
    }

    // A detail quoting a 30 KB line of a damaged file stays a few short lines;
    // the file's name stays whole however long.
    void errorTextIsBounded()
    {
        const QString file = root_ + QStringLiteral("\\Hspot\\") + QString(150, u'h') + QStringLiteral(".hsp");
        const QString line =
            QStringLiteral("ligne 3 : point incorrect « ") + QString(30000, u'7') + QStringLiteral(" »");
        QStringList many;
        for (int i = 0; i < 40; ++i)
            many << QStringLiteral("ligne %1").arg(i);
        for (const QString& detail : {line, many.join(u'\n')}) {
            const QString text = rt::RuntimeError(rt::ErrorKind::BadFileFormat, file, detail).message();
            const QStringList lines = text.split(u'\n');
            QVERIFY2(lines.size() <= 6, qPrintable(text));
            QVERIFY(lines.contains(QDir::toNativeSeparators(QString(file).replace(u'\\', u'/'))));
            for (const QString& l : lines.mid(2))
                QVERIFY2(l.size() <= 110, qPrintable(l.left(200)));
            QVERIFY(lines.at(2).startsWith(detail.section(u'\n', 0, 0).left(20)));
        }
    }
};

ORBALIS_TEST_MAIN(TestDamagedFiles)
#include "test_damaged_files.moc"
