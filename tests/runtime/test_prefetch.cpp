// SPDX-License-Identifier: GPL-2.0-or-later
#include "runtime/Application.h"
#include "runtime/Files.h"
#include "runtime/Prefetch.h"
#include "runtime/RuntimeError.h"
#include "support/Errors.h"
#include "support/Files.h"
#include "support/TestMain.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#if defined(ORBALIS_HAVE_FONTCONFIG)
#include <fontconfig/fontconfig.h>
#endif

namespace {
// Two different pictures of the data folder.
QByteArray gif(int which)
{
    QFile f(QStringLiteral(ORBALIS_DATA_DIR) +
            (which == 1 ? QStringLiteral("/Media/Fondmusic1.gif") : QStringLiteral("/Media/Fondmusic.gif")));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

using testsupport::writeFile;

}

class TestPrefetch : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

private Q_SLOTS:
    void aheadGivesTheDiskPictureOnceThenTheDiskAgain()
    {
        const QString path = dir.path() + QStringLiteral("/un.gif");
        writeFile(path, gif(1));
        const QImage plain = rt::loadPictureFromDisk(path);
        QVERIFY(!plain.isNull());

        rt::prefetch::pictures({path});
        const QImage ahead = rt::loadPicture(path);
        QCOMPARE(ahead, plain);
        QCOMPARE(ahead.format(), plain.format());

        // Taken once: the next load reads the file as it is now.
        writeFile(path, gif(2));
        QVERIFY(!rt::prefetch::takePicture(path).has_value());
        QCOMPARE(rt::loadPicture(path), rt::loadPictureFromDisk(path));
        QVERIFY(rt::loadPicture(path) != plain);
    }

    void aheadUnderItsExactPathOnly()
    {
        const QString path = dir.path() + QStringLiteral("/deux.gif");
        writeFile(path, gif(2));
        rt::prefetch::pictures({path});
        QVERIFY(!rt::prefetch::takePicture(dir.path() + QStringLiteral("/DEUX.gif")).has_value());
        QVERIFY(rt::prefetch::takePicture(path).has_value());
    }

    // A picture that did not decode ahead is loaded again where it is used,
    // and fails there exactly as it would have without the head start.
    void errorsStillComeWhereThePictureIsUsed_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("exists");
        const QByteArray whole = gif(1);
        QTest::newRow("missing") << "absent.gif" << QByteArray() << false;
        QTest::newRow("cut short") << "court.gif" << whole.left(whole.size() - 8) << true;
        QTest::newRow("not a picture") << "texte.gif" << QByteArray("pas une image\n") << true;
    }
    void errorsStillComeWhereThePictureIsUsed()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, exists);
        const QString path = dir.path() + u'/' + name;
        if (exists)
            writeFile(path, bytes);
        const rt::ErrorKind plain = testsupport::errorKindOf([&] { rt::loadPictureFromDisk(path); });
        QVERIFY(plain != rt::ErrorKind(-1));
        rt::prefetch::pictures({path});
        QCOMPARE(testsupport::errorKindOf([&] { rt::loadPicture(path); }), plain);
    }

    void fontFilesTheSystemOffersAreNotAddedAgain()
    {
#if !defined(ORBALIS_HAVE_FONTCONFIG)
        QSKIP("built without the font configuration library");
#else
        const QStringList system = rt::fontFiles();
        if (system.isEmpty())
            QSKIP("the Liberation fonts are not installed");
        // A copy the configuration has never seen, and a file that does not exist.
        const QString copy = dir.path() + QStringLiteral("/copie.ttf");
        QVERIFY(QFile::copy(system.first(), copy));
        const QString absent = dir.path() + QStringLiteral("/absente.ttf");
        const QStringList asked = system + QStringList{copy, absent};
        rt::prefetch::startFontConfiguration(asked);
        QCOMPARE(rt::prefetch::waitFontConfiguration(asked), (QStringList{copy, absent}));
        // Asked about other files than it was started for: all of them are to add.
        QCOMPARE(rt::prefetch::waitFontConfiguration({copy}), QStringList{copy});
        // The configuration the toolkit will use offers the program's family
        // and none of the machine's other fonts (their caches go unread).
        if (qEnvironmentVariableIsSet("FONTCONFIG_FILE") || qEnvironmentVariableIsSet("FONTCONFIG_PATH"))
            return;  // the user's own configuration is used as it is
        const QString folder = QFileInfo(system.first()).path() + QLatin1Char('/');
        FcPattern* all = FcPatternCreate();
        FcObjectSet* objects = FcObjectSetBuild(FC_FILE, nullptr);
        FcFontSet* listed = FcFontList(nullptr, all, objects);
        QStringList others;
        for (int i = 0; listed && i < listed->nfont; ++i) {
            FcChar8* file = nullptr;
            if (FcPatternGetString(listed->fonts[i], FC_FILE, 0, &file) == FcResultMatch &&
                !QString::fromUtf8(reinterpret_cast<const char*>(file)).startsWith(folder))
                others << QString::fromUtf8(reinterpret_cast<const char*>(file));
        }
        const int count = listed ? listed->nfont : 0;
        if (listed)
            FcFontSetDestroy(listed);
        FcObjectSetDestroy(objects);
        FcPatternDestroy(all);
        QVERIFY2(others.isEmpty(), qPrintable(others.join(QLatin1Char(' '))));
        QVERIFY(count >= system.size());
#endif
    }
};

ORBALIS_TEST_MAIN(TestPrefetch)
#include "test_prefetch.moc"
