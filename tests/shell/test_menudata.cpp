// SPDX-License-Identifier: GPL-2.0-or-later
// The main menu's data files: the picture and its hot spots drawn from one
// geometry, the highlight image, and the six interface sounds.
#include "app/Registre.h"
#include "controls/HotSpotMap.h"
#include "runtime/Audio.h"
#include "runtime/Files.h"
#include "support/TestMain.h"
#include "support/Wav.h"

#include <QImage>
#include <SDL.h>
#include <SDL_mixer.h>
#include <cmath>

namespace {
const QString kData = QStringLiteral(ORBALIS_DATA_DIR);
const QPoint kLayer(120, 49);
// The two small buttons, in window pixels.
const QRect kAPropos(19, 421, 42, 32);
const QRect kQuitter(573, 432, 42, 32);

int lightness(const QImage& img, QPointF p) { return QColor(img.pixel(p.toPoint())).lightness(); }

struct Pcm {
    int format = 0, channels = 0, rate = 0, bits = 0;
    std::vector<double> samples;  // first channel, -1..1
};

// Reads a canonical PCM WAVE image; an empty result when it is not one.
Pcm readWav(const QByteArray& b)
{
    const testsupport::WavData d = testsupport::readWav(b);
    Pcm w{d.format, d.channels, d.rate, d.bits, {}};
    for (std::size_t i = 0; d.channels > 0 && i + std::size_t(d.channels) <= d.samples.size();
         i += std::size_t(d.channels))
        w.samples.push_back(d.samples[i] / 32768.0);
    return w;
}
}

class TestMenuData : public QObject {
    Q_OBJECT
    QImage menu, lit;
    controls::HotSpotMap map;

private Q_SLOTS:
    void initTestCase()
    {
        menu =
            rt::loadPicture(kData + QStringLiteral("\\Sommaire\\sommaire.gif")).convertToFormat(QImage::Format_RGB32);
        lit =
            rt::loadPicture(kData + QStringLiteral("\\Sommaire\\sommaire2.gif")).convertToFormat(QImage::Format_RGB32);
        map = controls::HotSpotMap::load(kData + QStringLiteral("\\Hspot\\Hspot.HSP"));
        rt::audio::open();
    }

    void picturesHaveTheWindowAndLayerSizes()
    {
        QCOMPARE(menu.size(), QSize(640, 480));
        QCOMPARE(lit.size(), QSize(415, 390));
        QCOMPARE(map.size(), QSize(415, 390));
        QCOMPARE(map.count(), int(app::ecrans().size()));  // one hot spot a screen
    }

    void spotsAreSeparateAndClearOfTheButtons()
    {
        const QRectF layer(QPointF(0, 0), QSizeF(map.size()));
        for (int i = 0; i < map.count(); ++i) {
            const QRectF b = map.spot(i).bounds;
            QVERIFY2(layer.contains(b), qPrintable(QString::number(i)));
            QVERIFY(b.width() > 60 && b.height() > 60);  // big enough for a child's pointer
            for (int j = i + 1; j < map.count(); ++j)
                QVERIFY2(!b.intersects(map.spot(j).bounds), qPrintable(QStringLiteral("%1 %2").arg(i).arg(j)));
            const QRectF inWindow = b.translated(kLayer);
            QVERIFY(!inWindow.intersects(kAPropos));
            QVERIFY(!inWindow.intersects(kQuitter));
        }
    }

    // Each hot spot covers its picture: light tile inside the outline, the
    // dark blue background just outside it.
    void eachSpotCoversItsPicture_data()
    {
        QTest::addColumn<int>("spot");
        for (int i = 0; i < map.count(); ++i)
            QTest::addRow("%d", i) << i;
    }
    void eachSpotCoversItsPicture()
    {
        QFETCH(int, spot);
        const QRectF b = map.spot(spot).bounds.translated(kLayer);
        const QPointF c = b.center();
        // Just inside each edge's middle: the tile's face, the hot spot.
        const QPointF inside[] = {
            {c.x(), b.top() + 3}, {c.x(), b.bottom() - 4}, {b.left() + 3, c.y()}, {b.right() - 4, c.y()}};
        const QPointF outside[] = {{c.x(), b.top() - 3}, {b.left() - 3, c.y()}};
        for (const QPointF& p : inside) {
            QVERIFY2(lightness(menu, p) > 150, qPrintable(QStringLiteral("inside at %1,%2").arg(p.x()).arg(p.y())));
            QCOMPARE(map.hit(p - kLayer), spot);
        }
        for (const QPointF& p : outside) {
            QVERIFY2(lightness(menu, p) < 120, qPrintable(QStringLiteral("outside at %1,%2").arg(p.x()).arg(p.y())));
            QCOMPARE(map.hit(p - kLayer), -1);
        }
        // Lit, the picture is clearly different: the highlight image is not a copy.
        double diff = 0;
        int n = 0;
        for (int y = int(b.top()) + 4; y < int(b.bottom()) - 4; y += 2)
            for (int x = int(b.left()) + 4; x < int(b.right()) - 4; x += 2) {
                const QColor m(menu.pixel(x, y)), l(lit.pixel(x - kLayer.x(), y - kLayer.y()));
                diff += std::abs(m.red() - l.red()) + std::abs(m.green() - l.green()) + std::abs(m.blue() - l.blue());
                ++n;
            }
        QVERIFY2(diff / n > 30, qPrintable(QString::number(diff / n)));
    }

    void soundsAreShortSoftAndDistinct_data()
    {
        QTest::addColumn<int>("number");
        for (int n = 1; n <= 6; ++n)
            QTest::addRow("son%d", n) << n;
    }
    void soundsAreShortSoftAndDistinct()
    {
        QFETCH(int, number);
        const QByteArray bytes =
            rt::readFileBytes(kData + QStringLiteral("\\Media\\son%1.wav").arg(number), rt::FileKind::Wave);
        const Pcm w = readWav(bytes);
        QCOMPARE(w.format, 1);
        QCOMPARE(w.bits, 16);
        QVERIFY(w.rate == 22050 || w.rate == 44100);
        QVERIFY(!w.samples.empty());
        const double seconds = double(w.samples.size()) / w.rate;
        QVERIFY2(seconds >= 0.05 && seconds < 0.5, qPrintable(QString::number(seconds)));
        double peak = 0;
        for (double s : w.samples)
            peak = std::max(peak, std::abs(s));
        // Audible but never at full scale; no click at either end.
        QVERIFY2(peak > 0.2 && peak < 0.7, qPrintable(QString::number(peak)));
        QVERIFY(std::abs(w.samples.front()) < 0.02);
        QVERIFY(std::abs(w.samples.back()) < 0.02);
        // The mixer decodes it (a sound it cannot read is silently not heard).
        SDL_RWops* rw = SDL_RWFromConstMem(bytes.constData(), int(bytes.size()));
        Mix_Chunk* chunk = Mix_LoadWAV_RW(rw, 1);
        QVERIFY2(chunk, Mix_GetError());
        Mix_FreeChunk(chunk);
        // Unlike every other interface sound.
        for (int other = 1; other <= 6; ++other)
            if (other != number)
                QVERIFY(rt::readFileBytes(kData + QStringLiteral("\\Media\\son%1.wav").arg(other),
                                          rt::FileKind::Wave) != bytes);
    }
};

ORBALIS_TEST_MAIN(TestMenuData)
#include "test_menudata.moc"
