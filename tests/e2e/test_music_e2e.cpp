// SPDX-License-Identifier: GPL-2.0-or-later
// The real program on a virtual X screen: from the menu to the anthem, the
// music started (the first part of the words alone), stopped (the whole text
// again, then scrolled), and ">>" back to the menu.
#include "anthem/BoutonBascule.h"
#include "anthem/frmMusic.h"
#include "controls/FXLabel.h"
#include "controls/FXShape.h"
#include "shell/Module1.h"
#include "support/MenuTiles.h"
#include "support/TestMain.h"
#include "support/VirtualScreen.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QScrollBar>

namespace {
const QSize kMenu(640, 480);
const QSize kAnthem(634, 474);
}

class TestMusicE2E : public QObject {
    Q_OBJECT
    e2e::VirtualScreen x;

    // Waits until the program shows exactly one window, of the given size.
    QRect waitForOnly(qint64 pid, QSize size)
    {
        QRect found;
        testsupport::waitUntil(
            [&] {
                QList<QRect> shown;
                for (const QString& w : x.windowsOf(pid)) {
                    const QRect r = x.geometryOf(w);
                    if (r.width() > 1 && r.height() > 1)
                        shown << r;
                }
                found = shown.size() == 1 && shown[0].size() == size ? shown[0] : QRect();
                return found.isValid();
            },
            e2e::kWait);
        return found;
    }

    // Which of the candidate pictures the words area looks like (-1: none is
    // close), waiting a while for it to become the expected one.
    int wordsShown(const QRect& area, const QList<QImage>& candidates, int expected)
    {
        int found = -1;
        testsupport::waitUntil(
            [&] {
                const QImage now = x.grab(area);
                found = -1;
                double best = 6;  // rendering on another screen may differ by a little
                for (qsizetype i = 0; i < candidates.size(); ++i) {
                    const double d = e2e::meanDifference(now, candidates[i]);
                    if (d < best) {
                        best = d;
                        found = int(i);
                    }
                }
                return found == expected;
            },
            e2e::kWait, 200);
        return found;
    }

private Q_SLOTS:
    void initTestCase() { ORBALIS_E2E_START(x, "Xvfb", "xdotool", "import"); }

    void cleanupTestCase()
    {
        x.stop();
        delete rt::formSlot<frmMusic>().data();
    }

    void playStopScrollAndBack()
    {
        // What the words area must look like, drawn here from the shipped
        // data by the screen itself: the whole text, the first part, and the
        // whole text three large steps down.
        const QString data = QStringLiteral(ORBALIS_DATA_DIR);
        Module1::Chemin = data;
        frmMusic& layout = rt::frm<frmMusic>();
        layout.Show();
        const QRect words = layout.FXLabel1->geometry();
        const QPoint toggle = layout.Check1->geometry().center();
        const QPoint retour = layout.FXShape1->geometry().center();
        const QPoint belowHandle = layout.VScroll1->geometry().bottomLeft() + QPoint(11, -40);
        auto drawn = [&layout](const QString& caption, int scroll) {
            layout.FXLabel1->setCaption(caption);
            layout.VScroll1->setValue(scroll);
            return layout.FXLabel1->grab().toImage().convertToFormat(QImage::Format_RGB32);
        };
        const QList<QImage> kinds = {drawn(layout.TexteComplet(), 0), drawn(Module1::Textes(1), 0),
                                     drawn(layout.TexteComplet(), 300)};
        enum { Whole, FirstPart, WholeScrolled };
        QVERIFY(e2e::meanDifference(kinds[Whole], kinds[FirstPart]) > 10);
        QVERIFY(e2e::meanDifference(kinds[Whole], kinds[WholeScrolled]) > 10);

        const e2e::MenuTiles tiles;
        QProcess app;
        auto stop = qScopeGuard([&] { e2e::end(app); });
        QVERIFY(x.launch(app));
        const QRect sommaire = waitForOnly(app.processId(), kMenu);
        QVERIFY2(sommaire.isValid(), "the menu did not appear");
        QVERIFY2(!x.waitForMenu().isEmpty(), "the menu was not painted");
        const QString shots = qEnvironmentVariable("ORBALIS_SHOTS");

        const QPoint spot = sommaire.topLeft() + tiles.centre(8);
        x.pointer(spot - QPoint(5, 5));
        x.clickAt(spot);
        const QRect w = waitForOnly(app.processId(), kAnthem);
        QVERIFY2(w.isValid(), "the anthem did not open alone");
        const QRect area = words.translated(w.topLeft());
        QCOMPARE(wordsShown(area, kinds, Whole), int(Whole));

        x.clickAt(w.topLeft() + toggle);
        QCOMPARE(wordsShown(area, kinds, FirstPart), int(FirstPart));
        if (!shots.isEmpty())
            x.grab(w).save(shots + QStringLiteral("/anthem-playing.png"));

        x.clickAt(w.topLeft() + toggle);
        QCOMPARE(wordsShown(area, kinds, Whole), int(Whole));
        // Three large steps, each seen on the screen before the next click.
        for (int i = 0; i < 3; ++i) {
            const QImage before = x.grab(area);
            x.clickAt(w.topLeft() + belowHandle);
            testsupport::waitUntil([&] { return e2e::meanDifference(x.grab(area), before) > 1; }, 5000);
        }
        QCOMPARE(wordsShown(area, kinds, WholeScrolled), int(WholeScrolled));
        if (!shots.isEmpty())
            x.grab(w).save(shots + QStringLiteral("/anthem-scrolled.png"));

        x.clickAt(w.topLeft() + retour);
        QVERIFY2(waitForOnly(app.processId(), kMenu).isValid(), "the menu did not come back alone");
        QVERIFY(app.state() == QProcess::Running);
    }
};

ORBALIS_TEST_MAIN(TestMusicE2E)
#include "test_music_e2e.moc"
