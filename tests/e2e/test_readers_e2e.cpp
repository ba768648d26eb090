// SPDX-License-Identifier: GPL-2.0-or-later
// The real program on a virtual X screen: from the menu, each of the five
// reading screens opens, shows one text when the child asks for it, and goes
// back to the menu.
#include "controls/FXLabel.h"
#include "controls/FXShape.h"
#include "controls/HotSpotMap.h"
#include "controls/ImageList.h"
#include "controls/Toolbar.h"
#include "readers/Lecteurs.h"
#include "readers/frmEcole.h"
#include "readers/frmMode.h"
#include "readers/frmParlement.h"
#include "readers/frmTable.h"
#include "readers/frmUnion.h"
#include "shell/Module1.h"
#include "support/MenuTiles.h"
#include "support/TestMain.h"
#include "support/VirtualScreen.h"

#include <QFile>
#include <QImage>
#include <QProcess>

namespace {
// What the child does on a screen: where to point first (perhaps nowhere),
// what to click to see a text, the text's area, and the way back.
struct Visite {
    const char* nom;
    int spot;       // hot spot of the menu
    QPoint avant;   // a move before the click (-1: none)
    QPoint choix;   // the click that shows a text
    QRect texte;    // where the text appears
    QPoint retour;  // ">>" or "Retour"
};
}

class TestReadersE2E : public QObject {
    Q_OBJECT
    e2e::VirtualScreen x;

    // The program's visible windows of 640 by 480 pixels.
    QStringList screens(qint64 pid)
    {
        QStringList found;
        for (const QString& w : x.windowsOf(pid))
            if (x.geometryOf(w).size() == QSize(640, 480))
                found << w;
        return found;
    }

    // Waits until the one visible screen is not `other`; returns it.
    QString waitForScreen(qint64 pid, const QString& other)
    {
        QString found;
        testsupport::waitUntil(
            [&] {
                const QStringList s = screens(pid);
                found = s.size() == 1 && s[0] != other ? s[0] : QString();
                return !found.isEmpty();
            },
            e2e::kWait);
        return found;
    }

    // Where toolbar button i (from 1) of the costume and table screens lies.
    static QPoint toolbarButton(int index)
    {
        ImageList images;
        Lecteurs::remplirDrapeaux(&images);
        Toolbar bar;
        bar.setImageList(&images);
        Lecteurs::ajouterBoutons(&bar);
        bar.setGeometry(0, 0, 640, 50);
        return bar.buttonRect(index).center();
    }

private Q_SLOTS:
    void initTestCase() { ORBALIS_E2E_START(x, "Xvfb", "xdotool", "import"); }

    void cleanupTestCase() { x.stop(); }

    void eachReaderShowsATextAndGoesBack()
    {
        const QString data = QStringLiteral(ORBALIS_DATA_DIR);
        const e2e::MenuTiles menu;
        const controls::HotSpotMap ecole = controls::HotSpotMap::load(data + QStringLiteral("\\Hspot\\Hspotecole.hsp"));
        // Where to click and where the text shows, from the screens' own
        // layouts (built here, never shown); the text's area inside its label.
        Module1::Chemin = data;
        const auto inside = [](const QWidget* w) { return w->geometry().adjusted(6, 6, -6, -6); };
        const auto centre = [](const QWidget* w) { return w->geometry().center(); };
        frmParlement parlement;
        frmEcole ecoleForm;
        // The school's map is stretched to its layer.
        const QRect layerEcole = ecoleForm.FXShape1->geometry();
        const QPointF tableau = ecole.spot(5).bounds.center();
        const QPoint spotEcole =
            layerEcole.topLeft() + QPoint(int(tableau.x() * layerEcole.width() / ecole.size().width()),
                                          int(tableau.y() * layerEcole.height() / ecole.size().height()));
        frmMode mode;
        frmUnion unionForm;
        frmTable table;
        const QList<Visite> visites = {
            {"parlement", 0, QPoint(300, 90), centre(parlement.FXShape2(1)), inside(parlement.FXLTexte),
             centre(parlement.FXShape3)},
            {"ecole", 4, spotEcole, spotEcole, inside(ecoleForm.FXLTexte), centre(ecoleForm.FXShape2)},
            {"mode", 6, QPoint(-1, -1), toolbarButton(7), inside(mode.FXMode), toolbarButton(16)},
            {"union", 7, QPoint(-1, -1), centre(unionForm.FXShape2(1)), inside(unionForm.FXLTexte),
             centre(unionForm.FXShape3)},
            {"table", 9, QPoint(-1, -1), toolbarButton(7), inside(table.FXLabel1), toolbarButton(16)},
        };

        QProcess app;
        auto stop = qScopeGuard([&] { e2e::end(app); });
        QVERIFY(x.launch(app));
        const QString sommaire = waitForScreen(app.processId(), QString());
        QVERIFY2(!sommaire.isEmpty(), "the menu did not appear");
        QVERIFY2(x.waitForMenu() == sommaire, "the menu was not painted");
        const QRect fenetre = x.geometryOf(sommaire);
        const QString shots = qEnvironmentVariable("ORBALIS_SHOTS");

        for (const Visite& v : visites) {
            const QString nom = QString::fromLatin1(v.nom);
            const QPoint spot = menu.centre(v.spot);
            x.pointer(fenetre.topLeft() + spot - QPoint(5, 5));
            x.clickAt(fenetre.topLeft() + spot);
            const QString ecran = waitForScreen(app.processId(), sommaire);
            QVERIFY2(!ecran.isEmpty(), qPrintable(nom + QStringLiteral(": the screen did not open")));
            const QRect r = x.geometryOf(ecran);
            const QRect texte = v.texte.translated(r.topLeft());
            if (v.avant.x() >= 0) {
                x.pointer(r.topLeft() + v.avant - QPoint(3, 0));
                x.pointer(r.topLeft() + v.avant);
            }
            // The text's area before the click, once the opening animations
            // (and a hover's effect) have ended: what changes after the click
            // is the text's doing.
            const QImage avant = x.waitStill(texte);
            QVERIFY2(!avant.isNull(), qPrintable(nom + QStringLiteral(": the screen kept moving before the click")));
            x.clickAt(r.topLeft() + v.choix);
            // The text appears, with its effect, and stays once the effect has ended.
            testsupport::waitUntil([&] { return e2e::meanDifference(x.grab(texte), avant) >= 8; }, e2e::kWait, 200);
            const QImage shown = x.waitStill(texte);
            QVERIFY2(!shown.isNull(), qPrintable(nom + QStringLiteral(": the text kept moving")));
            const double changed = e2e::meanDifference(shown, avant);
            QVERIFY2(changed >= 8, qPrintable(QStringLiteral("%1: no text appeared (%2)").arg(nom).arg(changed)));
            if (!shots.isEmpty())
                x.waitStill(r).save(shots + QStringLiteral("/%1.png").arg(nom));
            x.clickAt(r.topLeft() + v.retour);
            QVERIFY2(waitForScreen(app.processId(), ecran) == sommaire,
                     qPrintable(nom + QStringLiteral(": the menu did not come back")));
            QVERIFY2(x.waitForMenu() == sommaire, qPrintable(nom + QStringLiteral(": the menu was not painted again")));
            QVERIFY(app.state() == QProcess::Running);
        }
    }
};

ORBALIS_TEST_MAIN(TestReadersE2E)
#include "test_readers_e2e.moc"
