// SPDX-License-Identifier: GPL-2.0-or-later
// The real program driven by the keyboard alone, as a child who cannot hold
// a mouse would drive it: each of the twelve activities opened from the menu
// with Tab and Enter, tried, and left again with Escape (the euro screen's
// question answered by key); then Escape in the menu and "o" for « Oui » end
// the program.
#include "support/TestMain.h"
#include "support/VirtualScreen.h"

#include <QProcess>
#include <QSet>
#include <functional>

namespace {
constexpr int kWait = 20000;
}

class TestKeyboardE2E : public QObject {
    Q_OBJECT
    e2e::VirtualScreen x;
    QProcess app_;
    QString menu_;

    // Polls until the condition holds; false when it did not within the time.
    static bool waitUntil(const std::function<bool()>& condition, int timeoutMs = kWait)
    {
        return testsupport::waitUntil(condition, timeoutMs, 50);
    }

    QStringList shown() const { return x.windowsOf(app_.processId()); }
    // The program's windows shown besides the menu.
    QStringList others() const
    {
        QStringList w = shown();
        w.removeAll(menu_);
        return w;
    }
    void keys(const QStringList& k) const
    {
        QStringList args{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("30")};
        x.xdotool(args + k);
    }
    QString titleOf(const QString& window) const
    {
        return QString::fromUtf8(x.xdotool({QStringLiteral("getwindowname"), window})).trimmed();
    }

private Q_SLOTS:
    void initTestCase()
    {
        ORBALIS_E2E_START(x, "Xvfb", "xdotool");
        QVERIFY(x.launch(app_));
        menu_ = x.waitFor(QStringLiteral("^Orbalis$"), kWait);
        QVERIFY2(!menu_.isEmpty(), "the menu window did not appear");
        x.xdotool({QStringLiteral("windowfocus"), menu_});
    }
    void cleanupTestCase()
    {
        e2e::end(app_);
        x.stop();
    }

    // Tile h is the h-th in reading order: from the tile left last, one Tab
    // reaches the next.
    void activities_data()
    {
        QTest::addColumn<int>("spot");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("use");  // keys that try the screen, before Escape
        QTest::addColumn<QString>("opens");    // a window the use opens, left with Escape
        QTest::newRow("parlement") << 0 << "Orbalis" << QStringList{"Tab", "Return"} << QString();
        QTest::newRow("carte politique") << 1 << "Carte politique de l'Europe" << QStringList{"Tab", "Right", "Return"}
                                         << "Carte";
        QTest::newRow("puzzle") << 2 << "Puzzle" << QStringList{"Tab", "Tab", "Tab",    "Tab",         "Tab",
                                                                "Tab", "Tab", "Return", "Shift+Right", "Return"}
                                << QString();
        QTest::newRow("euro") << 3 << "L'euro" << QStringList{"Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Return"}
                              << QString();
        QTest::newRow("école") << 4 << "Orbalis" << QStringList{"Tab", "Down", "Return"} << QString();
        QTest::newRow("fiche") << 5 << "Carte d'identité des Pays de l'Union européenne"
                               << QStringList{"Tab", "Tab", "Down"} << QString();
        QTest::newRow("costumes") << 6 << "Orbalis" << QStringList{"Tab", "Right", "Return"} << QString();
        QTest::newRow("histoire") << 7 << "Orbalis" << QStringList{"Tab", "Return", "Tab", "Return"} << QString();
        QTest::newRow("hymne") << 8 << "Orbalis" << QStringList{"Tab", "space"} << QString();
        QTest::newRow("table") << 9 << "Orbalis" << QStringList{"Tab", "Tab", "Return"} << QString();
        QTest::newRow("quiz") << 10 << "Le Quiz de l'Union" << QStringList{"Tab", "Return", "Left", "Return"}
                              << QString();
        QTest::newRow("carte physique") << 11 << "Carte physique de l'Europe" << QStringList{"Tab", "Return"}
                                        << "Carte";
    }
    void activities()
    {
        QFETCH(int, spot);
        QFETCH(QString, title);
        QFETCH(QStringList, use);
        QFETCH(QString, opens);
        QVERIFY2(waitUntil([&] { return shown() == QStringList{menu_}; }), "the menu is not alone on the screen");
        keys({QStringLiteral("Tab"), QStringLiteral("Return")});
        QString screen;
        QVERIFY2(waitUntil([&] {
                     const QStringList o = others();
                     screen = o.value(0);
                     return o.size() == 1 && !shown().contains(menu_);
                 }),
                 qPrintable(QStringLiteral("tile %1 opened no screen").arg(spot)));
        QCOMPARE(titleOf(screen), title);
        QVERIFY2(waitUntil([&] { return x.hasFocus(screen); }), "the screen did not take the keys");

        keys(use);
        if (!opens.isEmpty()) {
            // A state's own map opens over the map, and Escape closes it.
            QString carte;
            QVERIFY2(waitUntil([&] {
                         carte = x.visible(QStringLiteral("^") + opens + QStringLiteral("$")).value(0);
                         return !carte.isEmpty();
                     }),
                     "the state's map did not open");
            QVERIFY2(waitUntil([&] { return x.hasFocus(carte); }), "the state's map did not take the keys");
            keys({QStringLiteral("Escape")});
            QVERIFY2(waitUntil([&] { return !others().contains(carte); }), "the state's map did not close");
        }
        QVERIFY2(others().contains(screen), "trying the screen left it");

        keys({QStringLiteral("Escape")});
        if (spot == 3) {
            // « Tu veux quitter " l'euro " ? », answered « Oui » by its key.
            QVERIFY2(waitUntil([&] { return others().size() == 2; }), "the euro screen asked nothing");
            keys({QStringLiteral("o")});
        }
        QVERIFY2(waitUntil([&] { return shown() == QStringList{menu_}; }),
                 qPrintable(QStringLiteral("Escape did not go back from tile %1").arg(spot)));
        x.xdotool({QStringLiteral("windowfocus"), menu_});
    }

    // Escape in the menu asks the quit question: Return keeps the default
    // « Non », the menu stays; again, and « o » ends the program.
    void quitByKeys()
    {
        keys({QStringLiteral("Escape")});
        QVERIFY2(waitUntil([&] { return others().size() == 1; }), "no quit question");
        keys({QStringLiteral("Return")});
        QVERIFY(waitUntil([&] { return shown() == QStringList{menu_}; }));
        QCOMPARE(app_.state(), QProcess::Running);
        x.xdotool({QStringLiteral("windowfocus"), menu_});
        keys({QStringLiteral("Escape")});
        QVERIFY2(waitUntil([&] { return others().size() == 1; }), "no quit question the second time");
        keys({QStringLiteral("o")});
        QVERIFY(app_.waitForFinished(kWait));
        QCOMPARE(app_.exitStatus(), QProcess::NormalExit);
        QCOMPARE(app_.exitCode(), 0);
    }
};

ORBALIS_TEST_MAIN(TestKeyboardE2E)
#include "test_keyboard_e2e.moc"
