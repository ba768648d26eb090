// SPDX-License-Identifier: GPL-2.0-or-later
#include "runtime/Launcher.h"
#include "runtime/MsgBox.h"
#include "runtime/Random.h"
#include "runtime/RuntimeError.h"
#include "shell/Module1.h"
#include "support/TestMain.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <set>

class TestServices : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup()
    {
        rt::setLaunchInterceptor({});
        rt::setMsgBoxResponder({});
    }

    void msgBoxDefaultsToTheProgramTitle()
    {
        rt::MsgBoxRequest seen;
        rt::setMsgBoxResponder([&](const rt::MsgBoxRequest& r) {
            seen = r;
            return int(rt::vbYes);
        });
        const int answer = rt::MsgBox(QStringLiteral("Veux-tu vraiment accéder à la solution\nde ton problème ?"),
                                      rt::vbYesNo | rt::vbQuestion, QStringLiteral("Solution"));
        QCOMPARE(answer, int(rt::vbYes));
        QCOMPARE(seen.title, QStringLiteral("Solution"));
        QCOMPARE(seen.flags, int(rt::vbYesNo | rt::vbQuestion));
        rt::MsgBox(QStringLiteral("x"));
        QCOMPARE(seen.title, QStringLiteral("Orbalis"));
    }

    // A box is centred on the window it belongs to, not on whichever window
    // happens to be active (the puzzle's preview, say).
    void msgBoxIsCentredOnItsOwner()
    {
        QWidget owner;
        owner.setGeometry(40, 60, 700, 500);
        owner.show();
        QWidget other;
        other.setGeometry(760, 600, 200, 120);
        other.show();
        other.activateWindow();
        QPoint centre;
        QWidget* parent = nullptr;
        QTimer::singleShot(0, [&] {
            QWidget* box = QApplication::activeModalWidget();
            if (!box)
                return;
            centre = box->frameGeometry().center();
            parent = box->parentWidget();
            box->close();
        });
        rt::MsgBox(QStringLiteral("Le changement d'option provoque"), rt::vbOKOnly, {}, &owner);
        QCOMPARE(parent, &owner);
        const QPoint ecart = centre - owner.frameGeometry().center();  // rounding of odd sizes
        QVERIFY2(std::abs(ecart.x()) <= 2 && std::abs(ecart.y()) <= 2,
                 qPrintable(QStringLiteral("%1,%2").arg(centre.x()).arg(centre.y())));
    }

    void links_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("passed");
        QTest::newRow("mail") << "mailto:contact@example.org" << true;
        QTest::newRow("web") << "https://www.example.org/" << true;
        QTest::newRow("plain http") << "http://www.example.org/" << true;
        QTest::newRow("local file") << "file:///etc/passwd" << false;
        QTest::newRow("script") << "javascript:alert(1)" << false;
        QTest::newRow("no scheme") << "www.example.org" << false;
        QTest::newRow("program") << "/usr/bin/xterm" << false;
    }

    void links()
    {
        QFETCH(QString, address);
        QFETCH(bool, passed);
        QStringList opened;
        rt::setLaunchInterceptor([&](const QString& what) {
            opened << what;
            return true;
        });
        QCOMPARE(rt::openLink(address), passed);
        QCOMPARE(opened.size(), passed ? 1 : 0);
    }

    void programsByFullPathOnly()
    {
        QStringList started;
        rt::setLaunchInterceptor([&](const QString& what) {
            started << what;
            return true;
        });
        QTemporaryDir dir;
        // A name a shell would split and run twice is only a file name here.
        const QString odd = dir.filePath(QStringLiteral("calc; touch pwned"));
        QFile f(odd);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\n");
        f.close();
        QVERIFY(!rt::startProgram(odd));  // not executable
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
        QVERIFY(rt::startProgram(odd));
        QCOMPARE(started, QStringList{odd});
        QVERIFY(!rt::startProgram(QStringLiteral("calc")));                   // not a full path
        QVERIFY(!rt::startProgram(QStringLiteral("C:\\WINDOWS\\CALC.EXE")));  // absent here
    }

    void calculatorSetting()
    {
        QTemporaryDir dir;
        auto program = [&](const char* name, bool executable) {
            QFile f(dir.filePath(QString::fromLatin1(name)));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("#!/bin/sh\n");
            f.close();
            if (executable)
                f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
        };
        const QStringList folders{dir.path()};
        const QString windows = QStringLiteral("C:\\WINDOWS\\CALC.EXE");
        QCOMPARE(rt::findCalculator({}, folders), windows);  // none here: the default
        program("xcalc", true);
        program("gnome-calculator", false);  // not runnable: passed over
        program("galculator", true);
        QCOMPARE(rt::findCalculator({}, folders), dir.filePath(QStringLiteral("galculator")));
        QCOMPARE(rt::findCalculator(QStringLiteral("/opt/calc/bin/calc"), folders),
                 QStringLiteral("/opt/calc/bin/calc"));
        // What the program starts is a full path or the default, never a bare name.
        const QString chosen = rt::calculatorPath();
        QVERIFY2(chosen == windows || QFileInfo(chosen).isAbsolute(), qPrintable(chosen));
    }

    void randomDraws()
    {
        rt::seedRandom(42);
        std::vector<float> first;
        for (int i = 0; i < 5; ++i)
            first.push_back(rt::Rnd());
        rt::seedRandom(42);
        for (int i = 0; i < 5; ++i)
            QCOMPARE(rt::Rnd(), first[std::size_t(i)]);

        // Each of 12 hot spots comes up, and nothing outside 0..11.
        std::set<int> seen;
        int counts[12] = {};
        for (int i = 0; i < 12000; ++i) {
            const int k = rt::RndInt(12);
            QVERIFY(k >= 0 && k < 12);
            ++counts[k];
            seen.insert(k);
        }
        QCOMPARE(int(seen.size()), 12);
        for (int c : counts)
            QVERIFY2(c > 800 && c < 1200, qPrintable(QString::number(c)));
        for (int i = 0; i < 1000; ++i) {
            const int k = rt::RndInt(20, 1);
            QVERIFY(k >= 1 && k <= 20);
        }
    }

    void qtOwnTextsAreFrench()
    {
        // The context menus Qt draws itself (scroll bars, text boxes).
        QCOMPARE(QCoreApplication::translate("QWidgetTextControl", "&Copy"), QStringLiteral("Cop&ier"));
        QVERIFY(QCoreApplication::translate("QScrollBar", "Scroll here") != QStringLiteral("Scroll here"));
    }

    void sharedSlotsAreBounded()
    {
        Module1::Textes(1) = QStringLiteral("un");
        Module1::Textes(15) = QStringLiteral("quinze");
        QCOMPARE(Module1::Textes(15), QStringLiteral("quinze"));
        QVERIFY_THROWS_EXCEPTION(rt::RuntimeError, Module1::Textes(0));
        QVERIFY_THROWS_EXCEPTION(rt::RuntimeError, Module1::Textes(16));
        Module1::Textes.clear();
        QVERIFY(Module1::Textes(1).isEmpty());
    }
};

ORBALIS_TEST_MAIN(TestServices)
#include "test_services.moc"
