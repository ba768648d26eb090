// SPDX-License-Identifier: GPL-2.0-or-later
// Which module decodes a clip, and what the small one gives: the program's
// own kind of clip (silent MPEG-4 in AVI) goes to the small module, every
// picture at its time and in its colours; anything else goes to the codec
// libraries as before. Damaged clips of the small module's kind are shown as
// far as they decode, within a clip's bounds.
#include "controls/ClipDecoder.h"
#include "support/TestMain.h"
#include "test_fxvid.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {
bool near(QColor a, QColor b, int tolerance = 40)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

struct Decoded {
    std::vector<QImage> frames;
    std::vector<double> times;
    double end = 0;
};

Decoded decodeAll(controls::ClipDecoder& clip)
{
    Decoded d;
    d.end = clip.decodeFrames([&](const QImage& f, double ms) {
        d.frames.push_back(f);
        d.times.push_back(ms);
        return true;
    });
    return d;
}
}

class TestClipDecoder : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    QString path(const QString& name) const { return dir_.filePath(name); }

private Q_SLOTS:
    void initTestCase() { QVERIFY(dir_.isValid()); }

    void routesAndDecodes_data()
    {
        QTest::addColumn<int>("codec");
        QTest::addColumn<QString>("fourcc");
        QTest::addColumn<bool>("sound");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("fps");
        QTest::addColumn<int>("bFrames");
        QTest::addColumn<QString>("engine");
        // The program's clips: 96 x 72 at 10 a second, tagged as the encoder does.
        QTest::newRow("own kind") << int(AV_CODEC_ID_MPEG4) << QString() << false << 96 << 72 << 10 << 0 << "mpeg4";
        QTest::newRow("other tag, odd size, 25 fps")
            << int(AV_CODEC_ID_MPEG4) << "XVID" << false << 90 << 70 << 25 << 0 << "mpeg4";
        QTest::newRow("pictures out of order")
            << int(AV_CODEC_ID_MPEG4) << QString() << false << 96 << 72 << 10 << 2 << "mpeg4";
        QTest::newRow("with a sound track")
            << int(AV_CODEC_ID_MPEG4) << QString() << true << 96 << 72 << 10 << 0 << "codec libraries";
        QTest::newRow("another codec") << int(AV_CODEC_ID_MJPEG) << QString() << false << 96 << 72 << 10 << 0
                                       << "codec libraries";
    }
    void routesAndDecodes()
    {
        QFETCH(int, codec);
        QFETCH(QString, fourcc);
        QFETCH(bool, sound);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, fps);
        QFETCH(int, bFrames);
        QFETCH(QString, engine);
        testclip::ClipSettings s;
        s.codec = AVCodecID(codec);
        const QByteArray tag = fourcc.toLatin1();
        s.fourcc = fourcc.isEmpty() ? nullptr : tag.constData();
        s.sound = sound;
        s.width = width;
        s.height = height;
        s.fps = fps;
        s.bFrames = bFrames;
        s.frames = 24;
        const QString file = path(QString::fromLatin1(QTest::currentDataTag()) + QStringLiteral(".avi"));
        QVERIFY(testclip::write(file, s));

        auto clip = controls::ClipDecoder::open(QFile::encodeName(file));
        QVERIFY(clip);
        QCOMPARE(QString::fromLatin1(clip->engine()), engine);
        QCOMPARE(clip->hasSoundTrack(), sound);
        const Decoded d = decodeAll(*clip);
        QCOMPARE(int(d.frames.size()), 24);
        const double frameMs = 1000.0 / fps;
        for (int k = 0; k < 24; ++k) {
            QVERIFY2(std::abs(d.times[std::size_t(k)] - k * frameMs) < 0.5, qPrintable(QString::number(k)));
            const QImage& f = d.frames[std::size_t(k)];
            QCOMPARE(f.size(), QSize(width, height));
            QCOMPARE(f.format(), QImage::Format_RGB32);
            // A corner away from the moving square: the half's colour, opaque.
            const QColor c = f.pixelColor(2, 2);
            QCOMPARE(c.alpha(), 255);
            QVERIFY2(near(c, k < 12 ? s.first : s.second),
                     qPrintable(QStringLiteral("frame %1: %2 %3 %4").arg(k).arg(c.red()).arg(c.green()).arg(c.blue())));
        }
        // The white square has moved from the left to the right.
        auto whiteAt = [&](const QImage& f, int x) { return near(f.pixelColor(x, height / 2), Qt::white, 60); };
        QVERIFY(whiteAt(d.frames.front(), height / 8));
        QVERIFY(whiteAt(d.frames.back(), width - 1 - height / 8));
        QVERIFY(std::abs(d.end - 24 * frameMs) < 0.5);
    }

    // Stopped by the callback: the decoding ends there and says so.
    void stopsWhenTold()
    {
        testclip::ClipSettings s;
        s.codec = AV_CODEC_ID_MPEG4;
        s.sound = false;
        QVERIFY(testclip::write(path(QStringLiteral("stop.avi")), s));
        auto clip = controls::ClipDecoder::open(QFile::encodeName(path(QStringLiteral("stop.avi"))));
        QVERIFY(clip);
        int n = 0;
        QCOMPARE(clip->decodeFrames([&](const QImage&, double) { return ++n < 5; }), -1.0);
        QCOMPARE(n, 5);
    }

    // Damaged clips of the small module's kind: refused, or shown as far as
    // they decode, no picture beyond a clip's largest.
    void damaged_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<int>("atLeast");
        QTest::addColumn<int>("atMost");
        QTest::newRow("cut in the middle") << "cut" << 5 << 15;
        QTest::newRow("pictures overwritten") << "noise" << 0 << 20;
        QTest::newRow("chunk sizes beyond the file") << "sizes" << 0 << 20;
        QTest::newRow("a picture a million wide") << "wide" << 0 << 20;
        QTest::newRow("headers only") << "headers" << 0 << 0;
    }
    void damaged()
    {
        QFETCH(QString, damage);
        QFETCH(int, atLeast);
        QFETCH(int, atMost);
        testclip::ClipSettings s;
        s.codec = AV_CODEC_ID_MPEG4;
        s.sound = false;
        const QString file = path(damage + QStringLiteral(".avi"));
        QVERIFY(testclip::write(file, s));
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QByteArray bytes = f.readAll();
        f.close();
        const qsizetype movi = bytes.indexOf("movi");
        QVERIFY(movi > 0);
        if (damage == QLatin1String("cut")) {
            bytes.truncate(movi + (bytes.size() - movi) / 2);
        } else if (damage == QLatin1String("noise")) {
            std::uint32_t seed = 7;
            for (qsizetype i = movi + 200; i < bytes.size(); ++i) {
                seed = seed * 1664525u + 1013904223u;
                if (seed % 5 == 0)
                    bytes[i] = char(seed >> 24);
            }
        } else if (damage == QLatin1String("sizes")) {
            // Every picture chunk claims far more than the file holds.
            for (qsizetype at = bytes.indexOf("00dc", movi); at > 0; at = bytes.indexOf("00dc", at + 8))
                bytes.replace(at + 4, 4, QByteArray("\xf0\xff\xff\x7f", 4));
        } else if (damage == QLatin1String("wide")) {
            const qsizetype strf = bytes.indexOf("strf");
            QVERIFY(strf > 0);
            bytes.replace(strf + 12, 4, QByteArray("\x40\x42\x0f\x00", 4));
        } else {
            bytes.truncate(movi + 4);
        }
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        f.close();

        auto clip = controls::ClipDecoder::open(QFile::encodeName(file));
        // A header the small module does not trust is left to the codec libraries.
        if (clip && damage == QLatin1String("wide"))
            QCOMPARE(QString::fromLatin1(clip->engine()), QStringLiteral("codec libraries"));
        const Decoded d = clip ? decodeAll(*clip) : Decoded{};
        const int n = int(d.frames.size());
        QVERIFY2(n >= atLeast && n <= atMost, qPrintable(QString::number(n)));
        for (const QImage& frame : d.frames)
            QVERIFY(frame.width() <= 4096 && frame.height() <= 4096);
    }
};

ORBALIS_TEST_MAIN(TestClipDecoder)
#include "test_clipdecoder.moc"
