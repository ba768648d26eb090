// SPDX-License-Identifier: GPL-2.0-or-later
// The anthem screen on a small data folder of its own, its player's position
// given by the test: the words part by part as the music goes on, the whole
// text when it stops, the scroll bar, and the silent way back to the menu.
#include "anthem/BoutonBascule.h"
#include "anthem/frmMusic.h"
#include "controls/FXLabel.h"
#include "controls/FXShape.h"
#include "controls/FXSnd.h"
#include "controls/FXTimer.h"
#include "readers/Fixture.h"
#include "runtime/RuntimeError.h"
#include "shell/Module1.h"
#include "shell/frmSommaire.h"
#include "support/TestMain.h"
#include "support/Wav.h"

#include <QScrollBar>
#include <QtEndian>
#include <cmath>

using namespace Module1;
using namespace lecteurs_test;

namespace {
const QString kPartie1 = QStringLiteral("Joie, première partie\r\nsur deux lignes\r\n\r\n");
const QString kPartie2 = QStringLiteral("Deuxième partie\r\n\r\n");
const QString kPartie3 = QStringLiteral("Troisième partie\r\n");
const QString kEntete = QStringLiteral("HYMNE EUROPÉEN\r\n\r\n");
const QString kGauche = QStringLiteral("L'hymne, à gauche");

QString hymne()
{
    auto q = [](const QString& s) { return u'"' + s + u'"'; };
    // A sixth field is not read.
    return q(kPartie1) + u',' + q(kPartie2) + u',' + q(kPartie3) + u',' + q(kEntete) + QStringLiteral("\r\n") +
           q(kGauche) + QStringLiteral("\r\n\"de trop\"\r\n");
}

// The start in ms of each section of a recording: the sharpest rise of its
// level, in steps of about 10 ms, within a second of where it is expected.
QList<double> sectionStarts(const QString& wavPath, const QList<double>& expectedMs)
{
    QFile f(wavPath);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = f.readAll();
    const int rate = int(qFromLittleEndian<quint32>(bytes.constData() + 24));
    const int channels = qFromLittleEndian<quint16>(bytes.constData() + 22);
    const qsizetype data = bytes.indexOf("data") + 8;
    const auto* s = reinterpret_cast<const qint16*>(bytes.constData() + data);
    const qsizetype frames = (bytes.size() - data) / (2 * channels);
    const int hop = rate / 100;
    const double stepMs = hop * 1000.0 / rate;
    std::vector<double> db;
    for (qsizetype start = 0; start + hop <= frames; start += hop) {
        double sum = 1e-9;
        for (qsizetype i = start; i < start + hop; ++i) {
            const double v = qFromLittleEndian(s[i * channels]) / 32768.0;
            sum += v * v;
        }
        db.push_back(10 * std::log10(sum / hop));
    }
    QList<double> starts;
    for (const double at : expectedMs) {
        const int centre = int(std::lround(at / stepMs));
        int best = centre;
        double bestRise = -1e9;
        for (int i = centre - 100; i <= centre + 100; ++i) {
            double quietest = 1e9;
            for (int k = i - 15; k < i; ++k)
                quietest = std::min(quietest, db[std::size_t(k)]);
            if (db[std::size_t(i)] - quietest > bestRise) {
                bestRise = db[std::size_t(i)] - quietest;
                best = i;
            }
        }
        starts << best * stepMs;
    }
    return starts;
}
}

class TestMusic : public QObject {
    Q_OBJECT
    std::unique_ptr<Fixture> data;
    QList<int> sons;
    rt::Long position = 0;

    frmMusic& ecran()
    {
        frmMusic& f = rt::frm<frmMusic>();
        f.setLecturePosition([this] { return position; });
        f.Show();
        return f;
    }

    // One tick of the timer at a playing position.
    void tick(frmMusic& f, rt::Long ms)
    {
        position = ms;
        f.Timer1_Timer();
    }

    static void toggle(frmMusic& f) { QTest::mouseClick(f.Check1, Qt::LeftButton); }

private Q_SLOTS:
    void init()
    {
        data = std::make_unique<Fixture>();
        data->picture(QStringLiteral("Media/Fondmusic.gif"), QColor(20, 60, 170), QSize(634, 474));
        data->picture(QStringLiteral("Media/Fondmusic1.gif"), QColor(255, 250, 235), QSize(339, 393));
        data->text(QStringLiteral("Data/Hymne.txt"), hymne());
        data->file(QStringLiteral("Media/Hymne.wav"), testsupport::sineWav(440, 3));
        Chemin = data->root();
        Textes.clear();
        sons.clear();
        position = 0;
        setSonObserver([this](int n) { sons << n; });
    }
    void cleanup()
    {
        setSonObserver({});
        delete rt::formSlot<frmMusic>().data();
        delete rt::formSlot<frmSommaire>().data();
    }

    void opensWithTheWholeText()
    {
        frmMusic& f = ecran();
        QCOMPARE(f.size(), QSize(634, 474));
        QCOMPARE(f.minimumSize(), f.maximumSize());
        QCOMPARE(f.picture().pixelColor(5, 5), QColor(20, 60, 170));
        QCOMPARE(f.FXLabel1->BackPicture().pixelColor(5, 5), QColor(255, 250, 235));
        const struct {
            QWidget* control;
            QRect place;
        } places[] = {
            {f.FXLBeethoven, QRect(12, 11, 236, 453)}, {f.FXLabel3, QRect(264, 13, 328, 37)},
            {f.Check1, QRect(263, 14, 37, 37)},        {f.FXShape1, QRect(598, 14, 32, 30)},
            {f.FXLabel1, QRect(264, 54, 339, 393)},    {f.VScroll1, QRect(603, 54, 23, 393)},
        };
        for (const auto& p : places) {
            QCOMPARE(p.control->geometry(), p.place);
            QVERIFY(p.control->isVisible());
        }
        // The heading right before the three parts, nothing added between.
        QCOMPARE(f.FXLabel1->Caption(), kEntete + kPartie1 + kPartie2 + kPartie3);
        QCOMPARE(f.FXLBeethoven->Caption(), kGauche);
        QCOMPARE(f.FXLabel3->Caption(), QStringLiteral("L'Hymne européen"));
        QCOMPARE(f.FXShape1->Caption(), QStringLiteral(">>"));
        QCOMPARE(Textes(5), kGauche);
        QVERIFY(Textes(6).isEmpty());
        QCOMPARE(int(f.Check1->Value()), 0);
        QVERIFY(!f.Check1->image(false).isNull() && !f.Check1->image(true).isNull());
        QVERIFY(!f.Timer1->Enabled());
        QCOMPARE(int(f.Timer1->Interval()), 100);
        QVERIFY(f.VScroll1->isEnabled());
        QCOMPARE(f.VScroll1->minimum(), 0);
        QCOMPARE(f.VScroll1->maximum(), 1290);
        QCOMPARE(f.VScroll1->singleStep(), 10);
        QCOMPARE(f.VScroll1->pageStep(), 100);
        QCOMPARE(int(f.FXLabel1->ScrollOffset()), 10);
        QVERIFY(sons.isEmpty());
    }

    // The toggle lies over the title label's left end: the title must be
    // drawn clear of it.
    void theTitleIsClearOfTheToggle()
    {
        frmMusic& f = ecran();
        const QImage shown = f.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRect title = f.FXLabel3->geometry();
        int left = INT_MAX, right = -1;
        for (int x = title.left(); x <= title.right(); ++x)
            for (int y = title.top(); y <= title.bottom(); ++y)
                if (!f.Check1->geometry().contains(x, y) && shown.pixel(x, y) != f.picture().pixel(x, y)) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        QVERIFY2(right > left, "no title drawn");
        QVERIFY2(left > f.Check1->geometry().right() + 2, qPrintable(QString::number(left)));
        QVERIFY2(std::abs((left + right) / 2 - title.center().x()) <= 6, qPrintable(QString::number(left + right)));
    }

    void playThenStop()
    {
        frmMusic& f = ecran();
        f.VScroll1->setValue(300);
        QCOMPARE(int(f.FXLabel1->ScrollOffset()), -290);
        toggle(f);
        QCOMPARE(int(f.Check1->Value()), 1);
        QCOMPARE(f.FXSnd1->FileName(), data->root() + QStringLiteral("\\Media\\Hymne.wav"));
        QCOMPARE(int(f.FXSnd1->Command()), 5);
        QVERIFY(f.FXSnd1->isPlaying());
        QVERIFY(f.Timer1->Enabled());
        QCOMPARE(f.FXLabel1->Caption(), kPartie1);
        // Scrolled down, the short part would be out of sight: the words go
        // back to the top, and the bar cannot move while the music plays.
        QVERIFY(!f.VScroll1->isEnabled());
        QCOMPARE(f.VScroll1->value(), 0);
        QCOMPARE(int(f.FXLabel1->ScrollOffset()), 10);

        tick(f, 42500);
        QCOMPARE(f.FXLabel1->Caption(), kPartie2);
        toggle(f);
        QCOMPARE(int(f.Check1->Value()), 0);
        QCOMPARE(int(f.FXSnd1->Command()), 1);
        QVERIFY(!f.FXSnd1->isPlaying());
        QVERIFY(!f.Timer1->Enabled());
        QCOMPARE(f.FXLabel1->Caption(), f.TexteComplet());
        QVERIFY(f.VScroll1->isEnabled());

        // Played again, the words start from the first part and meet every
        // window again.
        toggle(f);
        QCOMPARE(f.FXLabel1->Caption(), kPartie1);
        tick(f, 30000);
        QCOMPARE(f.FXLabel1->Caption(), kPartie1);
        tick(f, 42500);
        QCOMPARE(f.FXLabel1->Caption(), kPartie2);
        QVERIFY(sons.isEmpty());
    }

    void partsFollowThePosition_data()
    {
        QTest::addColumn<QList<int>>("ticks");    // positions in ms
        QTest::addColumn<QList<int>>("parties");  // the part shown after each
        QTest::newRow("each window met inside") << QList<int>{42450, 85100, 127350} << QList<int>{2, 3, 1};
        QTest::newRow("ticks every 100 ms")
            << QList<int>{42350, 42450, 42550, 42650, 84950, 85050} << QList<int>{1, 2, 2, 2, 2, 3};
        QTest::newRow("the bounds are not in the windows")
            << QList<int>{42400, 42400, 85000, 85200 - 1} << QList<int>{1, 1, 2, 3};
        QTest::newRow("before a window nothing changes") << QList<int>{10000, 42399} << QList<int>{1, 1};
        QTest::newRow("a late tick steps over the first window") << QList<int>{42350, 42700} << QList<int>{1, 2};
        QTest::newRow("a late tick steps over the 100-ms window")
            << QList<int>{85100, 127250, 127450, 150000} << QList<int>{3, 3, 1, 1};
        QTest::newRow("the last tick ends on a window's upper bound") << QList<int>{85150, 127400} << QList<int>{3, 1};
        QTest::newRow("one stall over two windows") << QList<int>{42500, 127500} << QList<int>{2, 1};
        QTest::newRow("the first tick already past two windows") << QList<int>{100000} << QList<int>{3};
        QTest::newRow("a position that does not move (no sound)") << QList<int>{0, 0, 0} << QList<int>{1, 1, 1};
    }
    void partsFollowThePosition()
    {
        QFETCH(QList<int>, ticks);
        QFETCH(QList<int>, parties);
        frmMusic& f = ecran();
        toggle(f);
        for (qsizetype i = 0; i < ticks.size(); ++i) {
            tick(f, ticks[i]);
            QVERIFY2(f.FXLabel1->Caption() == Textes(parties[i]),
                     qPrintable(QStringLiteral("at %1 ms: %2").arg(ticks[i]).arg(f.FXLabel1->Caption())));
        }
    }

    // The parts of the real words change with the sections of the real
    // recording, whatever the phase of the ticks against the music.
    void partsChangeWithTheRecordingsSections()
    {
        const QString wav = QStringLiteral(ORBALIS_DATA_DIR) + QStringLiteral("/Media/Hymne.wav");
        const QList<double> starts = sectionStarts(wav, {42400, 85000, 127300});
        QCOMPARE(starts.size(), 3);
        frmMusic& f = ecran();
        for (const int phase : {0, 1, 37, 50, 99}) {
            f.Check1->setValue(0);
            toggle(f);
            QList<double> changes;
            QString shown = f.FXLabel1->Caption();
            for (int ms = phase; ms < 140000; ms += 100) {
                tick(f, ms);
                if (f.FXLabel1->Caption() != shown) {
                    shown = f.FXLabel1->Caption();
                    changes << ms;
                }
            }
            QCOMPARE(changes.size(), 3);
            for (int k = 0; k < 3; ++k)
                QVERIFY2(std::abs(changes[k] - starts[k]) <= 200,
                         qPrintable(QStringLiteral("phase %1: part shown at %2 ms, section at %3 ms")
                                        .arg(phase)
                                        .arg(changes[k])
                                        .arg(starts[k])));
        }
    }

    void theEndOfTheMusicShowsTheWholeText()
    {
        frmMusic& f = ecran();
        toggle(f);
        tick(f, 85100);
        QCOMPARE(f.FXLabel1->Caption(), kPartie3);
        Q_EMIT f.FXSnd1->Notify();
        QVERIFY(!f.Timer1->Enabled());
        QCOMPARE(int(f.Check1->Value()), 0);
        QCOMPARE(f.FXLabel1->Caption(), f.TexteComplet());
        QVERIFY(f.VScroll1->isEnabled());
        // The toggle is off again: the next click plays.
        toggle(f);
        QCOMPARE(int(f.Check1->Value()), 1);
        QCOMPARE(f.FXLabel1->Caption(), kPartie1);
    }

    void theScrollBarMovesTheText_data()
    {
        QTest::addColumn<int>("action");  // QAbstractSlider::SliderAction, or -1: the value is set
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("offset");
        QTest::newRow("top") << -1 << 0 << 10;
        QTest::newRow("one small step") << int(QAbstractSlider::SliderSingleStepAdd) << 10 << 0;
        QTest::newRow("one large step") << int(QAbstractSlider::SliderPageStepAdd) << 100 << -90;
        QTest::newRow("middle") << -1 << 645 << -635;
        QTest::newRow("bottom") << int(QAbstractSlider::SliderToMaximum) << 1290 << -1280;
    }
    void theScrollBarMovesTheText()
    {
        QFETCH(int, action);
        QFETCH(int, value);
        QFETCH(int, offset);
        frmMusic& f = ecran();
        f.VScroll1->setValue(1);
        if (action < 0)
            f.VScroll1->setValue(value);
        else {
            f.VScroll1->setValue(0);
            f.VScroll1->triggerAction(QAbstractSlider::SliderAction(action));
        }
        QCOMPARE(f.VScroll1->value(), value);
        QCOMPARE(int(f.FXLabel1->ScrollOffset()), offset);
    }

    void theWheelOverTheWordsScrollsWhileTheMusicIsOff()
    {
        frmMusic& f = ecran();
        auto wheel = [&f](int degrees8) { testsupport::wheel(f.FXLabel1, QPointF(100, 100), degrees8); };
        wheel(-120);
        const int down = f.VScroll1->value();
        QVERIFY(down > 0);
        QCOMPARE(int(f.FXLabel1->ScrollOffset()), 10 - down);
        toggle(f);  // playing: the words are back at the top and stay there
        wheel(-120);
        QCOMPARE(f.VScroll1->value(), 0);
        toggle(f);
        wheel(-120);
        QCOMPARE(f.VScroll1->value(), down);
        wheel(120);
        QCOMPARE(f.VScroll1->value(), 0);
    }

    void returnWhilePlayingIsSilentAndSendsNoStop()
    {
        frmMusic& f = ecran();
        QPointer<frmMusic> garde(&f);
        QPointer<FXSnd> snd(f.FXSnd1);
        toggle(f);
        QVERIFY(snd->isPlaying());
        press(f.FXShape1, middle(f.FXShape1));
        QCOMPARE(int(f.FXShape1->ButtonLook()), 1);
        release(f.FXShape1, middle(f.FXShape1));
        QVERIFY(sons.isEmpty());
        QVERIFY(rt::frm<frmSommaire>().isVisible());
        QVERIFY(!garde || garde->isUnloaded());
        // Unloading the window stopped the music, not a command.
        if (snd) {
            QCOMPARE(int(snd->Command()), 5);
            QVERIFY(!snd->isPlaying());
        }
        QVERIFY(!rt::isLoaded<frmMusic>());
    }

    void closingTheWindowGoesBackToTheMenuAndANewVisitRereads()
    {
        frmMusic& f = ecran();
        toggle(f);
        f.close();
        QVERIFY(rt::frm<frmSommaire>().isVisible());
        QVERIFY(!rt::isLoaded<frmMusic>());
        QVERIFY(sons.isEmpty());
        data->text(QStringLiteral("Data/Hymne.txt"), QStringLiteral("un,deux,trois,quatre,cinq\r\n"));
        frmMusic& g = ecran();
        QCOMPARE(g.FXLabel1->Caption(), QStringLiteral("quatreundeuxtrois"));
        QCOMPARE(g.FXLBeethoven->Caption(), QStringLiteral("cinq"));
        QCOMPARE(int(g.Check1->Value()), 0);
    }

    void aMissingOrShortFileStopsTheLoad_data()
    {
        QTest::addColumn<QString>("fichier");
        QTest::addColumn<QString>("contenu");  // empty: the file is removed
        QTest::addColumn<int>("erreur");
        QTest::newRow("no words") << "Data/Hymne.txt" << QString() << int(rt::ErrorKind::FileNotFound);
        QTest::newRow("four fields") << "Data/Hymne.txt"
                                     << "un,deux,trois,quatre\r\n"
                                     << int(rt::ErrorKind::ReadPastEnd);
        QTest::newRow("no background") << "Media/Fondmusic.gif" << QString() << int(rt::ErrorKind::FileNotFound);
        QTest::newRow("no paper") << "Media/Fondmusic1.gif" << QString() << int(rt::ErrorKind::FileNotFound);
    }
    void aMissingOrShortFileStopsTheLoad()
    {
        QFETCH(QString, fichier);
        QFETCH(QString, contenu);
        QFETCH(int, erreur);
        if (contenu.isEmpty())
            data->remove(fichier);
        else
            data->text(fichier, contenu);
        try {
            rt::frm<frmMusic>();
            QFAIL("the screen loaded");
        } catch (const rt::RuntimeError& e) {
            QCOMPARE(int(e.kind()), erreur);
        }
    }

    // Without its music the toggle still works: the first part stays.
    void noMusicFileKeepsTheFirstPart()
    {
        data->remove(QStringLiteral("Media/Hymne.wav"));
        frmMusic& f = rt::frm<frmMusic>();
        f.Show();
        toggle(f);
        QVERIFY(!f.FXSnd1->isPlaying());
        QCOMPARE(int(f.FXSnd1->Position()), 0);
        f.Timer1_Timer();
        f.Timer1_Timer();
        QCOMPARE(f.FXLabel1->Caption(), kPartie1);
        toggle(f);
        QCOMPARE(f.FXLabel1->Caption(), f.TexteComplet());
    }
};

ORBALIS_TEST_MAIN(TestMusic)
#include "test_music.moc"
