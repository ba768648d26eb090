// The identity sheet's clips in the real program: France's clip plays in its
// area (the pictures change), decoded by the small module alone; the codec
// libraries, a hundred shared objects and some 25 MB, are never loaded.
#include "controls/HotSpotMap.h"
#include "support/TestMain.h"
#include "support/VirtualScreen.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>

namespace {
const QPoint kLayer(120, 49);        // the menu's hot-spot layer
const QRect kVideo(11, 12, 96, 72);  // the clip's area in the sheet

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
        const controls::HotSpotMap map =
            controls::HotSpotMap::load(QStringLiteral(ORBALIS_DATA_DIR) + QStringLiteral("\\Hspot\\Hspot.HSP"));
        QProcess app;
        auto stop = qScopeGuard([&] { e2e::end(app); });
        QVERIFY(x.launch(app));
        const QString menu = x.waitFor(QStringLiteral("^Orbalis$"), 20000);
        QVERIFY2(!menu.isEmpty(), "the menu did not appear");
        const QRect m = x.geometryOf(menu);
        QThread::msleep(300);

        const QPoint tile = m.topLeft() + kLayer + map.spot(5).bounds.center().toPoint();
        x.pointer(tile - QPoint(6, 0));
        x.clickAt(tile, 150);
        const QString fiche = x.waitFor(QStringLiteral("^Carte d'identité des Pays de l'Union européenne$"), 20000);
        QVERIFY2(!fiche.isEmpty(), "the identity sheet did not open");
        const QRect f = x.geometryOf(fiche);
        // France from the list: its clip starts.
        x.clickAt(f.topLeft() + QPoint(455 + 60, 13 + 10), 150);
        QThread::msleep(500);
        for (int i = 0; i < 6; ++i)
            x.xdotool({QStringLiteral("key"), QStringLiteral("Down")});
        x.xdotool({QStringLiteral("key"), QStringLiteral("Return")});

        // The clip's area shows pictures that change.
        const QRect area = kVideo.translated(f.topLeft());
        QImage first = x.grab(area);
        QElapsedTimer t;
        t.start();
        double change = 0;
        while (change < 3 && t.elapsed() < 15000) {
            QThread::msleep(300);
            change = e2e::meanDifference(x.grab(area), first);
        }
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
