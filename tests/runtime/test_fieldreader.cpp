// SPDX-License-Identifier: GPL-2.0-or-later
#include "runtime/FieldReader.h"
#include "runtime/RuntimeError.h"
#include "runtime/Win1252.h"
#include "support/TestMain.h"

#include <QTest>

using rt::FieldReader;

class TestFieldReader : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fields_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QStringList>("expected");

        auto row = [](const char* name, QByteArray in, QStringList out) { QTest::newRow(name) << in << out; };
        row("plain comma separated", "a,b,c", {"a", "b", "c"});
        row("leading spaces skipped, trailing dropped", "  a  ,   b c  ", {"a", "b c"});
        row("quoted with comma", "\"x, y\",z", {"x, y", "z"});
        row("quoted keeps its spaces", "\"  x  \"", {"  x  "});
        row("quoted with CRLF inside", "\"l1\r\nl2\",n", {"l1\r\nl2", "n"});
        row("quoted with LF inside", "\"l1\nl2\"", {"l1\nl2"});
        row("text after closing quote dropped", "\"ab\"cd,e", {"ab", "e"});
        row("unterminated quote runs to the end", "\"abc, def", {"abc, def"});
        row("CRLF separates", "a\r\nb\r\n", {"a", "b"});
        row("LF separates", "a\nb\n", {"a", "b"});
        row("lone CR separates", "a\rb", {"a", "b"});
        row("empty fields between commas", "a,,b", {"a", "", "b"});
        row("empty line gives an empty field", "a\r\n\r\nb", {"a", "", "b"});
        row("comma then line end", "a,\r\nb", {"a", "", "b"});
        row("a trailing comma ends the file", "a,", {"a"});
        row("quoted empty", "\"\",x", {"", "x"});
        row("spaces before a quote", "   \"q\"  ,r", {"q", "r"});
        row("decimal comma needs quotes", "\"82,2\",5,3", {"82,2", "5", "3"});
        row("record of a data file", "\"Grèce\",\"10,6 millions\"\r\n", {"Grèce", "10,6 millions"});
    }

    void fields()
    {
        QFETCH(QByteArray, input);
        QFETCH(QStringList, expected);
        // The test rows are written in UTF-8; the files are Windows-1252.
        FieldReader reader(rt::toWin1252(QString::fromUtf8(input)), QStringLiteral("mémoire"));
        QStringList got;
        while (!reader.atEnd())
            got << reader.next();
        QCOMPARE(got, expected);
    }

    void windows1252Bytes()
    {
        // "Grèce", "Suède", "Problèmes", "€ œ" as the files hold them.
        const QByteArray bytes("Gr\xE8"
                               "ce,Su\xE8"
                               "de,\"Probl\xE8"
                               "mes\",\x80 \x9C");
        FieldReader reader(bytes, QStringLiteral("m"));
        QCOMPARE(reader.next(), QStringLiteral("Grèce"));
        QCOMPARE(reader.next(), QStringLiteral("Suède"));
        QCOMPARE(reader.next(), QStringLiteral("Problèmes"));
        QCOMPARE(reader.next(), QStringLiteral("€ œ"));
        QVERIFY(reader.atEnd());
    }

    // The code page's own table for 0x80-0x9F (the five bytes it leaves
    // undefined kept as the C1 controls of the same value), both ways.
    void windows1252UpperControlRange()
    {
        const char16_t table[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
        for (int i = 0; i < 32; ++i) {
            const QByteArray byte(1, char(0x80 + i));
            const QString expected(QChar(table[i]));
            QCOMPARE(rt::fromWin1252(byte), expected);
            bool ok = false;
            QCOMPARE(rt::toWin1252(expected, &ok), byte);
            QVERIFY(ok);
        }
    }

    void keysAreCaseSensitive()
    {
        FieldReader reader(QByteArray("Royaume-Uni,Royaume-uni"), QStringLiteral("m"));
        QVERIFY(reader.next() != QStringLiteral("Royaume-uni"));
        QCOMPARE(reader.next(), QStringLiteral("Royaume-uni"));
    }

    void readPastEndIsARuntimeError()
    {
        FieldReader reader(QByteArray("seul\r\n"), QStringLiteral("\\Data\\Court.txt"));
        QCOMPARE(reader.next(), QStringLiteral("seul"));
        QVERIFY(reader.atEnd());
        try {
            reader.next();
            QFAIL("no error raised");
        } catch (const rt::RuntimeError& e) {
            QCOMPARE(e.kind(), rt::ErrorKind::ReadPastEnd);
            QVERIFY(e.message().contains(QStringLiteral("Court.txt")));
        }
    }

    void emptyFileIsAtEnd()
    {
        FieldReader reader(QByteArray(), QStringLiteral("vide"));
        QVERIFY(reader.atEnd());
        QVERIFY_THROWS_EXCEPTION(rt::RuntimeError, reader.next());
    }

    void win1252RoundTripIsLossless()
    {
        QByteArray all;
        for (int b = 0; b < 256; ++b)
            all.append(char(b));
        bool ok = false;
        QCOMPARE(rt::toWin1252(rt::fromWin1252(all), &ok), all);
        QVERIFY(ok);
        rt::toWin1252(QStringLiteral("日本"), &ok);
        QVERIFY(!ok);
    }
};

ORBALIS_TEST_MAIN(TestFieldReader)
#include "test_fieldreader.moc"
