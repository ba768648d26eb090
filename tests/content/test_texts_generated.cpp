// SPDX-License-Identifier: GPL-2.0-or-later
// The committed French text files are exactly what gen_texts makes of their
// sources, and gen_texts refuses the texts that the program would misread.
#include "support/Files.h"
#include "support/TestMain.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

namespace {
struct Run {
    int exitCode = -1;
    QString errors;
};

Run runGenerator(const QString& sources, const QString& data)
{
    QProcess p;
    p.start(QStringLiteral(GEN_TEXTS_EXE), {sources, data});
    Run r;
    if (!p.waitForFinished(60000))
        return r;
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.errors = QString::fromUtf8(p.readAllStandardError());
    return r;
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

using testsupport::writeFile;

QStringList filesUnder(const QString& folder)
{
    QStringList out;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << QDir(folder).relativeFilePath(it.next());
    return out;
}
}

class TextsGeneratedTest : public QObject {
    Q_OBJECT

    QTemporaryDir generated_;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(generated_.isValid());
        const Run r = runGenerator(QStringLiteral(TEXTS_SOURCES_DIR), generated_.path());
        QVERIFY2(r.exitCode == 0, qPrintable(r.errors));
    }

    void committedFileIsGenerated_data()
    {
        QTest::addColumn<QString>("output");
        const QDir sources(QStringLiteral(TEXTS_SOURCES_DIR));
        const QStringList names = sources.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
        QVERIFY(!names.isEmpty());
        for (const QString& name : names) {
            const QJsonObject source = QJsonDocument::fromJson(readAll(sources.filePath(name))).object();
            const QString output = source.value(QStringLiteral("output")).toString();
            QTest::newRow(qPrintable(name)) << output;
        }
    }

    void committedFileIsGenerated()
    {
        QFETCH(QString, output);
        const QString committedPath = QStringLiteral(ORBALIS_DATA_DIR) + u'/' + output;
        QVERIFY2(QFile::exists(committedPath), qPrintable(output + QStringLiteral(" is not committed in data/")));
        const QByteArray committed = readAll(committedPath);
        const QByteArray fresh = readAll(generated_.filePath(output));
        QVERIFY(!fresh.isEmpty());
        if (committed != fresh) {
            qsizetype at = 0;
            while (at < committed.size() && at < fresh.size() && committed[at] == fresh[at])
                ++at;
            QFAIL(qPrintable(QStringLiteral("%1 differs from its source from byte %2 on: run gen_texts and commit it")
                                 .arg(output)
                                 .arg(at)));
        }
    }

    // What the two kinds of source become, byte for byte.
    void writesBothKinds()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("src")));
        // "è" given decomposed (e + U+0300) must still be the one byte E8.
        writeFile(dir.filePath(QStringLiteral("src/a.json")),
                  "{\"output\": \"Data/Identit\xc3\xa9.txt\", \"kind\": \"fields\", \"records\": ["
                  "[\"Gr\xc3\xa8"
                  "ce\", \"82,2\", [\"Deux lignes,\", \"la seconde \xe2\x82\xac \xc5\x93.\"]],"
                  "[\"Sue\xcc\x80"
                  "de\"]]}");
        writeFile(dir.filePath(QStringLiteral("src/b.json")),
                  "{\"output\": \"Data/Quiz.txt\", \"kind\": \"records\", \"widths\": [6, 4, 1], \"groups\": ["
                  "{\"name\": \"Allemagne\", \"records\": [[\"\xc3\x89t\xc3\xa9 ?\", \"Oui\", \"0\"]]},"
                  "{\"name\": \"Autriche\", \"records\": [[\"abcdef\", \"\", \"2\"]]}]}");
        const Run r = runGenerator(dir.filePath(QStringLiteral("src")), dir.filePath(QStringLiteral("out")));
        QVERIFY2(r.exitCode == 0, qPrintable(r.errors));
        QCOMPARE(readAll(dir.filePath(QStringLiteral("out/Data/Identit\u00e9.txt"))),
                 QByteArray("\"Gr\xe8"
                            "ce\",\"82,2\",\"Deux lignes,\r\nla seconde \x80 \x9c.\"\r\n"
                            "\"Su\xe8"
                            "de\"\r\n"));
        QCOMPARE(readAll(dir.filePath(QStringLiteral("out/Data/Quiz.txt"))),
                 QByteArray("\xc9t\xe9 ? Oui 0abcdef    2"));
    }

    void refusesWhatTheReadersWouldMisread_data()
    {
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<QString>("place");  // what the message must name
        const QByteArray fields =
            "{\"output\": \"Data/T.txt\", \"kind\": \"fields\", \"records\": [[\"Allemagne\", \"ok\"], ";
        const QByteArray quiz =
            "{\"output\": \"Data/Q.txt\", \"kind\": \"records\", \"widths\": [5, 1], \"records\": [[\"ok\", \"0\"], ";
        QTest::newRow("double quote") << fields + "[\"Autriche\", \"un \\\"mot\\\"\"]]}"
                                      << "record 2, field 2";
        QTest::newRow("leading space") << fields + "[\"Autriche\", \" texte\"]]}"
                                       << "record 2, field 2";
        QTest::newRow("trailing space of the last line") << fields + "[\"Autriche\", [\"a\", \"b \"]]]}"
                                                         << "record 2, field 2";
        QTest::newRow("outside Windows-1252") << fields + "[\"Autriche\", \"1 \xe2\x86\x92 2\"]]}"
                                              << "U+2192";
        QTest::newRow("narrow no-break space") << fields + "[\"Autriche\", \"10\xe2\x80\xaf%\"]]}"
                                               << "U+202f";
        QTest::newRow("tab") << fields + "[\"Autriche\", \"a\\tb\"]]}"
                             << "record 2, field 2";
        QTest::newRow("line feed inside a string") << fields + "[\"Autriche\", \"a\\nb\"]]}"
                                                   << "record 2, field 2";
        QTest::newRow("not a string") << fields + "[\"Autriche\", 12]]}"
                                      << "record 2, field 2";
        QTest::newRow("too long for its field") << quiz + "[\"\xc3\xa9t\xc3\xa9s !\", \"1\"]]}"
                                                << "record 2, field 1: 6 bytes";
        QTest::newRow("fields count against widths") << quiz + "[\"abc\"]]}"
                                                     << "record 2";
        QTest::newRow("broken JSON") << fields + "[\"Autriche\" \"x\"]]}"
                                     << "JSON error";
        QTest::newRow("unknown kind")
            << QByteArray("{\"output\": \"Data/T.txt\", \"kind\": \"lines\", \"records\": [[\"a\"]]}") << "unknown";
    }

    void refusesWhatTheReadersWouldMisread()
    {
        QFETCH(QByteArray, source);
        QFETCH(QString, place);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("src")));
        // A good source beside the bad one: nothing at all may be written.
        writeFile(dir.filePath(QStringLiteral("src/a_good.json")),
                  "{\"output\": \"Data/G.txt\", \"kind\": \"fields\", \"records\": [[\"Allemagne\"]]}");
        writeFile(dir.filePath(QStringLiteral("src/bad.json")), source);
        const Run r = runGenerator(dir.filePath(QStringLiteral("src")), dir.filePath(QStringLiteral("out")));
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.errors.contains(QStringLiteral("bad.json")), qPrintable(r.errors));
        QVERIFY2(r.errors.contains(place, Qt::CaseInsensitive), qPrintable(r.errors));
        QCOMPARE(filesUnder(dir.filePath(QStringLiteral("out"))), QStringList());
    }

    void refusesTwoSourcesForOneFile()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("src")));
        const QByteArray one = "{\"output\": \"Data/T.txt\", \"kind\": \"fields\", \"records\": [[\"a\"]]}";
        writeFile(dir.filePath(QStringLiteral("src/one.json")), one);
        writeFile(dir.filePath(QStringLiteral("src/two.json")), one);
        const Run r = runGenerator(dir.filePath(QStringLiteral("src")), dir.filePath(QStringLiteral("out")));
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.errors.contains(QStringLiteral("two.json")), qPrintable(r.errors));
    }
};

ORBALIS_TEST_MAIN(TextsGeneratedTest)
#include "test_texts_generated.moc"
