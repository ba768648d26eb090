// SPDX-License-Identifier: GPL-2.0-or-later
// The identity sheet's clips in the real program: France's clip plays in its
// area (the pictures change), decoded by the small module alone; the codec
// libraries, a hundred shared objects and some 25 MB, are never loaded.
#include "controls/FXVid.h"
#include "maps/frmEtat.h"
#include "shell/Module1.h"
#include "support/MenuTiles.h"
#include "support/TestMain.h"
#include "support/VirtualScreen.h"

#include <QComboBox>
#include <QFile>
#include <QProcess>

namespace {
QByteArray mappings(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/maps").arg(pid));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
}

class TestClipE2E : public QObject {
    Q_OBJECT
    e2e::VirtualScreen x;

private Q_SLOTS:
    void initTestCase() { ORBALIS_E2E_START(x, "Xvfb", "xdotool", "import"); }
    void cleanupTestCase() { x.stop(); }

    void sheetClipPlaysWithoutTheCodecLibraries()
    {
        const e2e::MenuTiles tiles;
        QProcess app;
        auto stop = qScopeGuard([&] { e2e::end(app); });
        const QString menu = x.launchToMenu(app);
        QVERIFY2(!menu.isEmpty(), "the menu did not appear");
        const QRect m = x.geometryOf(menu);

        const QPoint tile = m.topLeft() + tiles.centre(5);
        x.pointer(tile - QPoint(6, 0));
        x.clickAt(tile);
        const QString fiche =
            x.waitFor(QStringLiteral("^Carte d'identité des Pays de l'Union européenne$"), e2e::kWait);
        QVERIFY2(!fiche.isEmpty(), "the identity sheet did not open");
        const QRect f = x.geometryOf(fiche);
        // The list and the clip's area, from the sheet's own layout.
        Module1::Chemin = QStringLiteral(ORBALIS_DATA_DIR);
        frmEtat layout;
        const QRect box = layout.cbpays->geometry();
        const QRect video = layout.Video->geometry();
        // France from the list: its clip starts. The list is open when it is
        // drawn below its box.
        const QRect liste(f.topLeft() + box.bottomLeft() + QPoint(0, 3), QSize(120, 60));
        const QImage ferme = x.waitStill(liste);
        QVERIFY(!ferme.isNull());
        x.clickAt(f.topLeft() + box.center());
        QVERIFY2(testsupport::waitUntil([&] { return e2e::meanDifference(x.grab(liste), ferme) > 3; }),
                 "the list did not open");
        for (int i = 0; i < 6; ++i)
            x.xdotool({QStringLiteral("key"), QStringLiteral("Down")});
        x.xdotool({QStringLiteral("key"), QStringLiteral("Return")});

        // The clip's area shows pictures that change.
        const QRect area = video.translated(f.topLeft());
        QImage first = x.grab(area);
        double change = 0;
        testsupport::waitUntil(
            [&] {
                change = e2e::meanDifference(x.grab(area), first);
                return change >= 3;
            },
            e2e::kWait, 300);
        QVERIFY2(change >= 3, "the clip's area did not change");

        const QByteArray maps = mappings(app.processId());
        QVERIFY(!maps.isEmpty());
        QVERIFY2(maps.contains("orbalis_mpeg4"), "the small module is not loaded");
        QVERIFY2(!maps.contains("libavcodec") && !maps.contains("libavformat"), "the codec libraries were loaded");
        QVERIFY(app.state() == QProcess::Running);
    }
};

ORBALIS_TEST_MAIN(TestClipE2E)
#include "test_clip_e2e.moc"
