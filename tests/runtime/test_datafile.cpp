// SPDX-License-Identifier: GPL-2.0-or-later
// The gate every data file passes: only a regular file within its kind's
// bounds is read, nothing blocks on a pipe, and what a text or a picture
// declares is bounded too.
#include "runtime/DataFile.h"
#include "runtime/FieldReader.h"
#include "runtime/Files.h"
#include "runtime/Prefetch.h"
#include "runtime/RuntimeError.h"
#include "support/Errors.h"
#include "support/Files.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using testsupport::writeFile;

class TestDataFile : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    QString root_;

    QString program(const QString& name) const { return root_ + u'\\' + name; }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        root_ = dir_.path();
        writeFile(root_ + QStringLiteral("/plain.txt"), "a,b\r\n");
        QVERIFY(::mkfifo(QFile::encodeName(root_ + QStringLiteral("/pipe.txt")).constData(), 0600) == 0);
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), root_ + QStringLiteral("/zero.wav")));
        QVERIFY(QFile::link(root_ + QStringLiteral("/plain.txt"), root_ + QStringLiteral("/link.txt")));
        QVERIFY(QFile::link(root_ + QStringLiteral("/loop1"), root_ + QStringLiteral("/loop2")));
        QVERIFY(QFile::link(root_ + QStringLiteral("/loop2"), root_ + QStringLiteral("/loop1")));
        QVERIFY(QDir().mkdir(root_ + QStringLiteral("/folder.gif")));
        QFile sparse(root_ + QStringLiteral("/huge.gif"));
        QVERIFY(sparse.open(QIODevice::WriteOnly) && sparse.resize(qint64(8) << 30));
    }

    // What lies at the path, and what the gate says of it.
    void refusals_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("error");  // -1: accepted
        QTest::newRow("regular file") << "plain.txt" << int(rt::FileKind::Text) << -1;
        QTest::newRow("link to a regular file") << "link.txt" << int(rt::FileKind::Text) << -1;
        QTest::newRow("pipe") << "pipe.txt" << int(rt::FileKind::Text) << int(rt::ErrorKind::NotAFile);
        QTest::newRow("link to a device") << "zero.wav" << int(rt::FileKind::Wave) << int(rt::ErrorKind::NotAFile);
        QTest::newRow("folder") << "folder.gif" << int(rt::FileKind::Picture) << int(rt::ErrorKind::NotAFile);
        QTest::newRow("sparse 8 GB") << "huge.gif" << int(rt::FileKind::Picture) << int(rt::ErrorKind::FileTooLarge);
        QTest::newRow("8 GB, whatever its kind")
            << "huge.gif" << int(rt::FileKind::Clip) << int(rt::ErrorKind::FileTooLarge);
        QTest::newRow("missing") << "absent.txt" << int(rt::FileKind::Text) << int(rt::ErrorKind::FileNotFound);
        QTest::newRow("loop of links") << "loop1" << int(rt::FileKind::Text) << int(rt::ErrorKind::FileNotFound);
    }
    void refusals()
    {
        QFETCH(QString, name);
        QFETCH(int, kind);
        QFETCH(int, error);
        std::optional<rt::RuntimeError> why;
        auto file = rt::DataFile::tryOpen(program(name), rt::FileKind(kind), &why);
        if (error < 0) {
            QVERIFY2(file, qPrintable(why ? why->message() : QString()));
            QCOMPARE(file->readAll(), QByteArray("a,b\r\n"));
            return;
        }
        QVERIFY(!file);
        QVERIFY(why);
        QCOMPARE(int(why->kind()), error);
        QVERIFY2(why->message().contains(name), qPrintable(why->message()));
        // The same refusal raised, as the screens meet it.
        const auto raised = testsupport::errorOf([&] { rt::readFileBytes(program(name), rt::FileKind(kind)); });
        QVERIFY(raised);
        QCOMPARE(raised->message(), why->message());
    }

    void reasonsAreFrench()
    {
        const auto pipe =
            testsupport::errorOf([&] { rt::readFileBytes(program(QStringLiteral("pipe.txt")), rt::FileKind::Text); });
        QVERIFY(pipe);
        QVERIFY2(pipe->message().startsWith(QStringLiteral("Erreur d'exécution\u00a0: ce n'est pas un fichier")),
                 qPrintable(pipe->message()));
        const auto huge = testsupport::errorOf([&] { rt::loadPicture(program(QStringLiteral("huge.gif"))); });
        QVERIFY(huge);
        QVERIFY2(huge->message().startsWith(QStringLiteral("Erreur d'exécution\u00a0: fichier trop grand")),
                 qPrintable(huge->message()));
        QVERIFY2(huge->message().contains(QStringLiteral("16 Mo au plus")), qPrintable(huge->message()));
    }

    // Each kind takes a file of exactly its limit, and refuses one byte more.
    void limitsHoldToTheByte_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("text") << int(rt::FileKind::Text);
        QTest::newRow("hot spots") << int(rt::FileKind::HotSpots);
        QTest::newRow("midi") << int(rt::FileKind::Midi);
    }
    void limitsHoldToTheByte()
    {
        QFETCH(int, kind);
        const qint64 limit = rt::limitsOf(rt::FileKind(kind)).maxBytes;
        const QString path = root_ + QStringLiteral("/edge.bin");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.resize(limit));
        f.close();
        QCOMPARE(rt::readFileBytes(program(QStringLiteral("edge.bin")), rt::FileKind(kind)).size(), limit);
        QVERIFY(f.resize(limit + 1));
        const auto e =
            testsupport::errorOf([&] { rt::readFileBytes(program(QStringLiteral("edge.bin")), rt::FileKind(kind)); });
        QVERIFY(e);
        QCOMPARE(e->kind(), rt::ErrorKind::FileTooLarge);
    }

    // A file that grows once opened is read as it was: never past its size.
    void growingFileIsNotFollowed()
    {
        const QString path = root_ + QStringLiteral("/growing.txt");
        writeFile(path, "12345");
        rt::DataFile file = rt::DataFile::open(program(QStringLiteral("growing.txt")), rt::FileKind::Text);
        QFile more(path);
        QVERIFY(more.open(QIODevice::Append) && more.write(QByteArray(1000, 'x')) == 1000);
        more.close();
        QCOMPARE(file.readAll(), QByteArray("12345"));
    }

    // The name handed to a library opens the file the gate checked, even
    // when another has taken its place since.
    void reopenPathIsTheCheckedFile()
    {
        const QString path = root_ + QStringLiteral("/swapped.avi");
        writeFile(path, "checked");
        rt::DataFile file = rt::DataFile::open(program(QStringLiteral("swapped.avi")), rt::FileKind::Clip);
        QVERIFY(QFile::remove(path));
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
        QFile again(QFile::decodeName(file.reopenPath()));
        QVERIFY(again.open(QIODevice::ReadOnly));
        QCOMPARE(again.readAll(), QByteArray("checked"));
    }

    // A field longer than any text a screen shows is refused, with the file.
    void fieldsAreBounded_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("refused");
        const QByteArray longest(rt::kMaxFieldBytes, 'x');
        QTest::newRow("plain at the limit") << longest + ",b" << false;
        QTest::newRow("quoted at the limit") << '"' + longest + "\",b" << false;
        QTest::newRow("plain one byte over") << longest + "x,b" << true;
        QTest::newRow("quoted one byte over") << '"' + longest + "x\",b" << true;
        QTest::newRow("quoted, never closed") << '"' + QByteArray(3 << 20, 'x') << true;
        QTest::newRow("one endless line") << QByteArray(3 << 20, 'x') << true;
    }
    void fieldsAreBounded()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, refused);
        writeFile(root_ + QStringLiteral("/field.txt"), text);
        rt::FieldReader f(program(QStringLiteral("field.txt")));
        const auto e = testsupport::errorOf([&] {
            QCOMPARE(f.next().size(), rt::kMaxFieldBytes);
            QCOMPARE(f.next(), QStringLiteral("b"));
        });
        QCOMPARE(bool(e), refused);
        if (e) {
            QCOMPARE(e->kind(), rt::ErrorKind::FieldTooLong);
            QVERIFY(e->message().contains(QStringLiteral("field.txt")));
        }
    }

    // A GIF whose header declares a picture beyond the bound is refused
    // before a pixel is decoded; one just within is read.
    void declaredPictureSizeIsBounded_data()
    {
        QTest::addColumn<int>("side");
        QTest::addColumn<bool>("refused");
        QTest::newRow("within") << 640 << false;
        QTest::newRow("beyond") << rt::limitsOf(rt::FileKind::Picture).maxPictureSide + 1 << true;
        QTest::newRow("largest a GIF can say") << 65535 << true;
    }
    void declaredPictureSizeIsBounded()
    {
        QFETCH(int, side);
        QFETCH(bool, refused);
        // The menu's GIF, the size in its header rewritten.
        QByteArray gif;
        {
            QFile f(QStringLiteral(ORBALIS_DATA_DIR "/Sommaire/sommaire.gif"));
            QVERIFY(f.open(QIODevice::ReadOnly));
            gif = f.readAll();
        }
        QVERIFY(gif.startsWith("GIF8"));
        auto put16 = [&](qsizetype at, int v) {
            gif[at] = char(v & 0xFF);
            gif[at + 1] = char((v >> 8) & 0xFF);
        };
        put16(6, side);
        put16(8, side);
        writeFile(root_ + QStringLiteral("/declared.gif"), gif);
        const auto e = testsupport::errorOf([&] { rt::loadPicture(program(QStringLiteral("declared.gif"))); });
        QCOMPARE(bool(e), refused);
        if (e) {
            QCOMPARE(e->kind(), rt::ErrorKind::FileTooLarge);
            QVERIFY2(e->message().contains(QStringLiteral("pixels")), qPrintable(e->message()));
        }
    }

    // The read-ahead at start takes no notice of a pipe (it would wait for a
    // writer for good), a device or a huge file; the test ends only if so.
    void readAheadNeverBlocks()
    {
        rt::prefetch::files({program(QStringLiteral("pipe.txt")), program(QStringLiteral("zero.wav")),
                             program(QStringLiteral("huge.gif")), program(QStringLiteral("folder.gif")),
                             program(QStringLiteral("plain.txt"))});
        // Nor does it leave the pipe open: a writer finds no reader there.
        const int w = ::open(QFile::encodeName(root_ + QStringLiteral("/pipe.txt")).constData(), O_WRONLY | O_NONBLOCK);
        QCOMPARE(w, -1);
        QCOMPARE(errno, ENXIO);
    }
};

ORBALIS_TEST_MAIN(TestDataFile)
#include "test_datafile.moc"
