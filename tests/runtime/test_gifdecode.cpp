// SPDX-License-Identifier: GPL-2.0-or-later
#include "runtime/GifDecode.h"
#include "support/TestMain.h"

#include <QBuffer>
#include <QDirIterator>
#include <QFile>
#include <QImageReader>
#include <QRandomGenerator>
#include <QTest>
#include <map>
#include <vector>

namespace {
const QString kData = QStringLiteral(ORBALIS_DATA_DIR);

QImage byToolkit(QByteArray bytes)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return QImageReader(&buffer, "gif").read();
}

// LZW codes as a GIF reader takes them, least significant bit first.
class BitWriter {
public:
    void put(int code, int width)
    {
        held_ |= std::uint32_t(code) << count_;
        count_ += width;
        while (count_ >= 8) {
            bytes_.append(char(held_ & 0xFF));
            held_ >>= 8;
            count_ -= 8;
        }
    }
    QByteArray finish()
    {
        if (count_ > 0)
            bytes_.append(char(held_ & 0xFF));
        return bytes_;
    }

private:
    QByteArray bytes_;
    std::uint32_t held_ = 0;
    int count_ = 0;
};

// An LZW encoder: at a full table it sends a clear code, or, with
// deferredClear, goes on with the table as it is.
QByteArray compress(const std::vector<unsigned char>& indices, int minCodeSize, bool deferredClear)
{
    const int clear = 1 << minCodeSize;
    BitWriter out;
    std::map<std::pair<int, int>, int> table;
    int next = clear + 2;
    int readerNext = clear + 2;  // the reader's table lags one code behind
    bool firstAfterClear = true;
    auto width = [&] {
        int w = minCodeSize + 1;
        while (w < 12 && readerNext >= (1 << w))
            ++w;
        return w;
    };
    auto emit = [&](int code) {
        out.put(code, width());
        if (!firstAfterClear && readerNext < 4096)
            ++readerNext;
        firstAfterClear = false;
    };
    out.put(clear, minCodeSize + 1);
    int current = indices[0];
    for (std::size_t k = 1; k < indices.size(); ++k) {
        const int c = indices[k];
        if (const auto it = table.find({current, c}); it != table.end()) {
            current = it->second;
            continue;
        }
        emit(current);
        if (next < 4096)
            table[{current, c}] = next++;
        if (next == 4096 && !deferredClear) {
            out.put(clear, width());
            table.clear();
            next = readerNext = clear + 2;
            firstAfterClear = true;
        }
        current = c;
    }
    emit(current);
    out.put(clear + 1, width());
    return out.finish();
}

struct Gif {
    int width = 0, height = 0, colourBits = 1;
    std::vector<unsigned char> indices;
    bool deferredClear = false;
    QByteArray beforePicture;  // extensions
    unsigned char pictureFlags = 0;
    int frameWidth = -1;  // the screen's when negative
};

void word(QByteArray& b, int v)
{
    b.append(char(v & 0xFF));
    b.append(char(v >> 8));
}

QByteArray subBlocks(const QByteArray& data)
{
    QByteArray b;
    for (qsizetype i = 0; i < data.size(); i += 255) {
        const QByteArray part = data.mid(i, 255);
        b.append(char(part.size()));
        b.append(part);
    }
    b.append('\0');
    return b;
}

QByteArray encode(const Gif& g)
{
    QByteArray b("GIF89a");
    word(b, g.width);
    word(b, g.height);
    b.append(char(0x80 | 0x70 | (g.colourBits - 1)));
    b.append('\0');
    b.append('\0');
    for (int c = 0; c < (1 << g.colourBits); ++c) {
        b.append(char(c * 37));
        b.append(char(255 - c * 11));
        b.append(char(c * 5 + 3));
    }
    b.append(g.beforePicture);
    b.append(char(0x2C));
    word(b, 0);
    word(b, 0);
    word(b, g.frameWidth < 0 ? g.width : g.frameWidth);
    word(b, g.height);
    b.append(char(g.pictureFlags));
    if (g.pictureFlags & 0x80)
        b.append(QByteArray(3 * (2 << (g.pictureFlags & 7)), '\x40'));
    const int minCodeSize = std::max(2, g.colourBits);
    b.append(char(minCodeSize));
    b.append(subBlocks(compress(g.indices, minCodeSize, g.deferredClear)));
    b.append(char(0x3B));
    return b;
}

// A picture of w × h pixels; noisy ones fill the code table quickly.
Gif picture(int w, int h, int colourBits, bool noisy, quint32 seed)
{
    Gif g;
    g.width = w;
    g.height = h;
    g.colourBits = colourBits;
    QRandomGenerator random(seed);
    const int colours = 1 << colourBits;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            g.indices.push_back(
                static_cast<unsigned char>(noisy ? random.bounded(colours) : (x / 7 + y / 5) % colours));
    return g;
}
}

class TestGifDecode : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The data folder's pictures all take the quick way, and come out as the
    // toolkit's reader gives them, format and every pixel.
    void everyShippedPictureAsTheToolkitReadsIt()
    {
        int count = 0;
        QDirIterator it(kData, {QStringLiteral("*.gif"), QStringLiteral("*.GIF")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QByteArray bytes = f.readAll();
            const QImage quick = rt::decodePlainGif(bytes);
            QVERIFY2(!quick.isNull(), qPrintable(path));
            const QImage reference = byToolkit(bytes);
            QCOMPARE(quick.format(), reference.format());
            QVERIFY2(quick == reference, qPrintable(path));
            ++count;
        }
        QVERIFY(count > 100);
    }

    void codesAsTheToolkitReadsThem_data()
    {
        QTest::addColumn<QByteArray>("gif");
        QTest::newRow("1×1, two colours") << encode(picture(1, 1, 1, false, 1));
        QTest::newRow("odd width, four colours") << encode(picture(13, 7, 2, true, 2));
        QTest::newRow("16 colours, smooth") << encode(picture(200, 90, 4, false, 3));
        QTest::newRow("256 colours, noise: clear at a full table") << encode(picture(301, 211, 8, true, 4));
        Gif deferred = picture(301, 211, 8, true, 5);
        deferred.deferredClear = true;
        QTest::newRow("256 colours, noise: full table kept") << encode(deferred);
        Gif few = picture(257, 130, 3, true, 6);
        few.deferredClear = true;
        QTest::newRow("8 colours, full table kept") << encode(few);
        Gif extensions = picture(40, 30, 5, true, 7);
        // An opaque graphic control block, a comment and a looping block.
        extensions.beforePicture = QByteArray("\x21\xF9\x04\x04\x0A\x00\x00\x00", 8) +
                                   QByteArray("\x21\xFE\x03hey\x00", 7) +
                                   QByteArray("\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00", 19);
        QTest::newRow("with extensions") << encode(extensions);
    }
    void codesAsTheToolkitReadsThem()
    {
        QFETCH(QByteArray, gif);
        const QImage quick = rt::decodePlainGif(gif);
        QVERIFY(!quick.isNull());
        const QImage reference = byToolkit(gif);
        QCOMPARE(quick.format(), reference.format());
        QVERIFY(quick == reference);
    }

    // Any other kind of GIF, or damaged data, is left to the toolkit's reader.
    void othersLeftToTheToolkit_data()
    {
        QTest::addColumn<QByteArray>("gif");
        const Gif plain = picture(20, 10, 4, true, 8);
        const QByteArray whole = encode(plain);
        Gif transparent = plain;
        transparent.beforePicture = QByteArray("\x21\xF9\x04\x01\x00\x00\x03\x00", 8);
        QTest::newRow("transparent index") << encode(transparent);
        Gif interlaced = plain;
        interlaced.pictureFlags = 0x40;
        QTest::newRow("interlaced") << encode(interlaced);
        Gif local = plain;
        local.pictureFlags = 0x83;
        QTest::newRow("local colour table") << encode(local);
        Gif narrow = plain;
        narrow.frameWidth = 19;
        narrow.indices.resize(19 * 10);
        QTest::newRow("picture smaller than the screen") << encode(narrow);
        QTest::newRow("two pictures") << whole.left(whole.size() - 1) + whole.mid(13 + 3 * 16);
        QTest::newRow("no trailer") << whole.left(whole.size() - 1);
        QTest::newRow("cut in its codes") << whole.left(whole.size() - 20);
        Gif shortData = plain;
        shortData.indices.resize(150);
        QTest::newRow("fewer pixels than the screen") << encode(shortData);
        Gif longData = plain;
        longData.indices.resize(260, 1);
        QTest::newRow("more pixels than the screen") << encode(longData);
        Gif beyond = picture(6, 2, 1, false, 9);
        beyond.indices[4] = 3;  // codes of two bits, a table of two colours
        QTest::newRow("index beyond the colour table") << encode(beyond);
        QByteArray noTable = whole;
        noTable[10] = char(noTable[10] & 0x7F);
        QTest::newRow("no global colour table") << noTable;
        QTest::newRow("not a GIF") << QByteArray("PNG89a") + whole.mid(6);
    }
    void othersLeftToTheToolkit()
    {
        QFETCH(QByteArray, gif);
        QVERIFY(rt::decodePlainGif(gif).isNull());
    }
};

ORBALIS_TEST_MAIN(TestGifDecode)
#include "test_gifdecode.moc"
