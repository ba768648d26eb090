// SPDX-License-Identifier: GPL-2.0-or-later
// The real program on a virtual X screen: from the menu to the euro screen,
// a state's problem at level 2, its solution after "Oui", the euro text in
// its own window closed by ">>", then "Retour", "Oui" and the menu again.
#include "controls/FXLabel.h"
#include "controls/ImageList.h"
#include "controls/Toolbar.h"
#include "euro/frmEuro.h"
#include "euro/frmEuro2.h"
#include "runtime/Files.h"
#include "support/MenuTiles.h"
#include "support/TestMain.h"
#include "support/VirtualScreen.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QPushButton>
#include <functional>

class TestEuroE2E : public QObject {
    Q_OBJECT
    e2e::VirtualScreen x;

    // A title as a pattern of xdotool's regular expressions.
    static QString anchored(const QString& title)
    {
        QString out;
        for (const QChar c : title) {
            if (QStringLiteral(".[]()*+?{}|^$\\").contains(c))
                out += QLatin1Char('\\');
            out += c;
        }
        return out;
    }

    // The visible windows whose title is exactly name.
    QStringList windows(const QString& name) { return x.visible(QLatin1Char('^') + anchored(name) + QLatin1Char('$')); }
    // Polls (generously) until the one visible window of that name appears,
    // other than the ones given; empty when none did.
    QString waitFor(const QString& name, const QStringList& except = {})
    {
        QString found;
        waitUntil([&] {
            for (const QString& w : windows(name))
                if (!except.contains(w))
                    found = w;
            return !found.isEmpty();
        });
        return found;
    }
    bool waitGone(const QString& window, const QString& name)
    {
        return waitUntil([&] { return !windows(name).contains(window); });
    }
    static bool waitUntil(const std::function<bool()>& condition)
    {
        return testsupport::waitUntil(condition, e2e::kWait, 150);
    }

private Q_SLOTS:
    void initTestCase() { ORBALIS_E2E_START(x, "Xvfb", "xdotool", "import"); }

    void cleanupTestCase() { x.stop(); }

    void menuToEuroAndBack()
    {
        const QString data = QStringLiteral(ORBALIS_DATA_DIR);
        const e2e::MenuTiles tiles;
        // Where the screen's buttons lie, from the screen's own toolbar.
        frmEuro layout;
        auto button = [&](int i) {
            return layout.Bouton->geometry().topLeft() + layout.Bouton->buttonRect(i).center();
        };
        const QRect enonce = layout.FXEnonce->geometry();

        QProcess app;
        auto stop = qScopeGuard([&] { e2e::end(app); });
        const QString menu = x.launchToMenu(app);
        QVERIFY2(!menu.isEmpty(), "the menu window did not appear");
        const QRect menuRect = x.geometryOf(menu);

        // The euro tile.
        const QPoint tile = tiles.centre(3);
        x.xdotool({QStringLiteral("mousemove"), QString::number(menuRect.x() + tile.x() - 8),
                   QString::number(menuRect.y() + tile.y())});
        x.clickAt(menuRect.topLeft() + tile);
        const QString euro = waitFor(QStringLiteral("L'euro"));
        QVERIFY2(!euro.isEmpty(), "the euro screen did not appear");
        QVERIFY(waitGone(menu, QStringLiteral("Orbalis")));
        const QRect window = x.geometryOf(euro);
        QCOMPARE(window.size(), QSize(640, 480));

        // Level 2, then France: the problem is written.
        // The screen is painted: the problem area shows its bare picture.
        const QImage paper =
            rt::loadPicture(data + QStringLiteral("\\Euro\\Fond2.gif")).convertToFormat(QImage::Format_RGB32);
        QVERIFY2(waitUntil([&] { return e2e::meanDifference(x.grab(enonce.translated(window.topLeft())), paper) < 2; }),
                 "the problem area does not show its picture");
        x.clickAt(window.topLeft() + button(frmEuro::kNiveau1 + 1));
        x.clickAt(window.topLeft() + button(7));
        QVERIFY2(waitUntil([&] { return e2e::meanDifference(x.grab(enonce.translated(window.topLeft())), paper) > 6; }),
                 "no problem text appeared");

        // "Solution": the question, "Oui", the solution, "OK".
        x.clickAt(window.topLeft() + button(frmEuro::kSolution));
        const QString question = waitFor(QStringLiteral("Solution"));
        QVERIFY2(!question.isEmpty(), "the solution question did not appear");
        x.key(question, QStringLiteral("alt+o"));
        QVERIFY(waitGone(question, QStringLiteral("Solution")));
        const QString answer = waitFor(QStringLiteral("Orbalis"));
        QVERIFY2(!answer.isEmpty(), "the solution did not appear");
        x.key(answer, QStringLiteral("Return"));
        QVERIFY2(waitGone(answer, QStringLiteral("Orbalis")), "the solution box did not close on OK");

        // "Euro ?": the text window, its opening, then its text; ">>" closes it.
        x.clickAt(window.topLeft() + button(frmEuro::kEuro));
        const QString text = waitFor(QStringLiteral("Euro ?"));
        QVERIFY2(!text.isEmpty(), "the text window did not appear");
        const QRect textRect = x.geometryOf(text);
        QCOMPARE(textRect.size(), QSize(640, 480));
        // Centred on the 1024×768 screen.
        QVERIFY(std::abs(textRect.center().x() - 512) <= 1 && std::abs(textRect.center().y() - 384) <= 1);
        frmEuro2 textLayout;
        const QRect label = textLayout.FXLabel1->geometry().translated(textRect.topLeft());
        const QImage background = rt::loadPicture(data + QStringLiteral("\\Euro\\Fond.gif"))
                                      .convertToFormat(QImage::Format_RGB32)
                                      .copy(QRect(QPoint(0, 0), label.size()));
        // The long text fills the label, where the opening title takes two
        // short lines; then it stays still.
        QImage settled;
        QVERIFY2(waitUntil([&] {
                     settled = x.waitStill(label, 5000);
                     return !settled.isNull() && e2e::meanDifference(settled, background) > 6;
                 }),
                 "the euro text did not settle in its window");
        x.clickAt(textRect.topLeft() + textLayout.Command1->geometry().center());
        QVERIFY2(waitGone(text, QStringLiteral("Euro ?")), "\">>\" did not close the text window");

        // "Retour", "Oui": the menu again.
        x.clickAt(window.topLeft() + button(24));
        const QString closing = waitFor(QStringLiteral("Orbalis"));
        QVERIFY2(!closing.isEmpty(), "the closing question did not appear");
        QVERIFY(windows(QStringLiteral("L'euro")).contains(euro));
        x.key(closing, QStringLiteral("alt+o"));
        QVERIFY2(waitGone(euro, QStringLiteral("L'euro")), "the euro screen did not close");
        QVERIFY2(waitUntil([&] { return windows(QStringLiteral("Orbalis")).contains(menu); }),
                 "the menu did not come back");
        QCOMPARE(windows(QStringLiteral("Orbalis")).size(), 1);
        QVERIFY(app.state() == QProcess::Running);
    }
};

ORBALIS_TEST_MAIN(TestEuroE2E)
#include "test_euro_e2e.moc"
