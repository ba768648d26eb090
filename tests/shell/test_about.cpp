// SPDX-License-Identifier: GPL-2.0-or-later
// The about box: the credits label's Notify sequence, the scrolling loop, the
// switch between automatic and manual scrolling, the link colours and links.
#include "controls/FXLabel.h"
#include "controls/FXTimer.h"
#include "controls/Label.h"
#include "controls/ShapeClock.h"
#include "controls/TextLayout.h"
#include "runtime/Launcher.h"
#include "runtime/RuntimeError.h"
#include "shell/Module1.h"
#include "shell/frmAbout.h"
#include "shell/frmSommaire.h"
#include "support/Mouse.h"
#include "support/TestMain.h"

#include "BuildSettings.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>

using namespace Module1;

namespace {
using testsupport::mouse;
}

class TestAbout : public QObject {
    Q_OBJECT
    frmAbout* box = nullptr;
    QStringList opened;

private Q_SLOTS:
    void initTestCase()
    {
        Chemin = QStringLiteral(ORBALIS_DATA_DIR);
        rt::setLaunchInterceptor([this](const QString& what) {
            opened.append(what);
            return true;
        });
    }

    // Loaded but not shown: the credits label stays hidden and plays nothing,
    // so each test drives the handlers alone.
    void init()
    {
        box = &rt::frm<frmAbout>();
        opened.clear();
    }

    void cleanup()
    {
        delete rt::formSlot<frmAbout>().data();
        delete rt::formSlot<frmSommaire>().data();
        box = nullptr;
    }

    void loadReadsTheCreditsIntoTheSharedTexts()
    {
        QCOMPARE(int(box->Pas), 1);
        QCOMPARE(int(box->Etape), 0);
        QVERIFY(Textes(1).startsWith(QStringLiteral("ORBALIS")));
        // One quoted field: its commas and line breaks are part of it.
        QVERIFY(Textes(1).contains(QStringLiteral("\r\n")));
        QVERIFY(Textes(1).contains(QLatin1Char(',')));
        QVERIFY(!box->FXTimer1->Enabled());
        QCOMPARE(box->Command1->text(), QStringLiteral("Défilement manuel"));
    }

    void theAutomaticLoopShowsTheCreditsToTheirEnd()
    {
        const QString text = controls::normalizeLineBreaks(Textes(1));
        controls::FontRef font = box->FXLabel1->Font();
        const controls::FontSpec settings{font.Name(), font.Size(), font.Bold(), font.Italic()};
        const int height = controls::wrappedTextHeight(text, settings.toFont(), box->FXLabel1->width());
        qInfo("credits: %d pixels high in a label of %d", height, box->FXLabel1->height());
        // At the loop's lowest offset, -849, the last line is inside the
        // label, and the label is still at least half full.
        const int lowest = 849;
        QVERIFY2(height <= lowest + box->FXLabel1->height(), qPrintable(QString::number(height)));
        QVERIFY2(height >= lowest + box->FXLabel1->height() / 2, qPrintable(QString::number(height)));
    }

    void notifySequenceStartsTheScrolling()
    {
        Q_EMIT box->FXLabel1->Notify();
        QCOMPARE(int(box->Etape), 1);
        QCOMPARE(int(box->FXLabel1->AnimationCount()), 1);
        QVERIFY(!box->FXTimer1->Enabled());

        Q_EMIT box->FXLabel1->Notify();
        QCOMPARE(int(box->Etape), 2);
        QCOMPARE(box->FXLabel1->Caption(), Textes(1));
        QCOMPARE(int(box->FXLabel1->AnimationStyle()), 0);
        QVERIFY(!box->FXLabel1->AnimationLoop());
        QVERIFY(box->FXLabel1->Animated());
        QVERIFY(!box->FXTimer1->Enabled());

        for (int later = 0; later < 2; ++later) {
            Q_EMIT box->FXLabel1->Notify();
            QCOMPARE(int(box->Etape), 2);
            QVERIFY(!box->FXLabel1->AnimationHold());
            QVERIFY(box->FXTimer1->Enabled());
            QCOMPARE(box->FXLabel1->Caption(), Textes(1));
        }
    }

    void openingAnimationRunsUpToTheScrolling()
    {
        // The real label: its three finished runs bring the box to scrolling.
        box->Show();
        QTRY_VERIFY_WITH_TIMEOUT(box->FXTimer1->Enabled(), 20000);
        QCOMPARE(int(box->Etape), 2);
        QCOMPARE(box->FXLabel1->Caption(), Textes(1));
        QTRY_VERIFY_WITH_TIMEOUT(box->FXLabel1->ScrollOffset() < 0, 20000);
        QCOMPARE(box->VScroll1->value(), -box->FXLabel1->ScrollOffset());
    }

    // The title springs up with an overshoot: at every frame it stays inside
    // the label, its first letter included.
    void openingAnimationKeepsTheTitleInside()
    {
        controls::effectclock::setManual(true);
        box->Show();
        QVERIFY(box->FXLabel1->animationRunning());
        int frames = 0;
        while (box->FXLabel1->animationRunning() && frames < 100) {
            const QImage frame = box->grab(box->FXLabel1->geometry()).toImage();
            for (int y = 0; y < frame.height(); ++y)
                for (int x : {0, frame.width() - 1}) {
                    const QColor c = frame.pixelColor(x, y);
                    QVERIFY2(c.red() < 160 || c.green() < 160,
                             qPrintable(QStringLiteral("frame %1: text at %2, %3").arg(frames).arg(x).arg(y)));
                }
            controls::effectclock::advance(20);
            QTest::qWait(20);  // the label's ticker picks the clock up
            ++frames;
        }
        controls::effectclock::setManual(false);
        QVERIFY(frames > 10);
    }

    void noTitleText()
    {
        QCOMPARE(box->Caption(), QString());
        // Qt would show the program's name in an empty title bar.
        QVERIFY(!box->windowTitle().isEmpty());
        QCOMPARE(box->windowTitle().trimmed(), QString());
    }

    void automaticLoopRestartsAfter850Ticks()
    {
        for (int tick = 1; tick <= 850; ++tick) {
            box->FXTimer1_Timer();
            const int expected = tick < 850 ? -tick : 0;
            QCOMPARE(int(box->FXLabel1->ScrollOffset()), expected);
            QCOMPARE(box->VScroll1->value(), -expected);
        }
        box->FXTimer1_Timer();
        QCOMPARE(int(box->FXLabel1->ScrollOffset()), -1);
    }

    void scrollBarMovesTheText_data()
    {
        QTest::addColumn<int>("value");
        QTest::newRow("top") << 0;
        QTest::newRow("a step") << 10;
        QTest::newRow("end of the bar") << 1290;
    }
    void scrollBarMovesTheText()
    {
        QFETCH(int, value);
        box->VScroll1->setValue(5);
        box->VScroll1->setValue(value);
        QCOMPARE(int(box->FXLabel1->ScrollOffset()), -value);
    }

    void switchBetweenAutomaticAndManual()
    {
        box->FXTimer1->setEnabled(true);
        for (int i = 0; i < 40; ++i)
            box->FXTimer1_Timer();

        box->Command1_Click();
        QCOMPARE(box->Command1->text(), QStringLiteral("Défilement automatique"));
        QVERIFY(!box->FXTimer1->Enabled());
        QCOMPARE(int(box->FXLabel1->ScrollOffset()), 0);
        QCOMPARE(box->VScroll1->value(), 0);

        // By hand, then back to automatic: the text restarts from the top and
        // the bar keeps its place until the next tick.
        box->VScroll1->setValue(300);
        box->Command1_Click();
        QCOMPARE(box->Command1->text(), QStringLiteral("Défilement Manuel"));
        QVERIFY(box->FXTimer1->Enabled());
        QCOMPARE(int(box->FXLabel1->ScrollOffset()), 0);
        QCOMPARE(box->VScroll1->value(), 300);
        box->FXTimer1_Timer();
        QCOMPARE(box->VScroll1->value(), 1);

        // "Défilement Manuel" is not the manual mode's caption: the next click stops again.
        box->Command1_Click();
        QCOMPARE(box->Command1->text(), QStringLiteral("Défilement automatique"));
        QVERIFY(!box->FXTimer1->Enabled());
    }

    void linkColours_data()
    {
        QTest::addColumn<QString>("steps");  // B background, M1/M4 move over a link, C1/C4 click it
        QTest::addColumn<int>("label1");
        QTest::addColumn<int>("label4");
        const int Y = frmAbout::kJaune, O = frmAbout::kOrangeClair, L = frmAbout::kJauneClair, G = frmAbout::kVertClair;
        QTest::newRow("design colours") << QString() << Y << Y;
        QTest::newRow("over a link before the background") << "M1 M4" << Y << Y;
        QTest::newRow("background") << "B" << O << O;
        QTest::newRow("background again") << "B B" << O << O;
        QTest::newRow("straight from web link to mail link") << "B M4 M1" << O << L;
        QTest::newRow("straight from mail link to web link") << "B M1 M4" << L << O;
        QTest::newRow("click") << "B M1 C1" << G << O;
        QTest::newRow("click, still over the link") << "B M1 C1 M1" << G << O;
        QTest::newRow("click, then the background") << "B M4 C4 B" << O << O;
        QTest::newRow("back and forth") << "B M4 B M1" << L << O;
    }
    void linkColours()
    {
        QFETCH(QString, steps);
        QFETCH(int, label1);
        QFETCH(int, label4);
        // Moves over the window's own background: a point no control covers.
        const QPoint background(4, 300);
        QCOMPARE(box->childAt(background), nullptr);
        for (const QString& step : steps.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            Label* link = step.endsWith(QLatin1Char('1')) ? box->Label1 : box->Label4;
            const QPointF inside(5, 5);
            if (step == QStringLiteral("B")) {
                mouse(box, QEvent::MouseMove, background, Qt::NoButton, Qt::NoButton);
            } else if (step.startsWith(QLatin1Char('M'))) {
                mouse(link, QEvent::MouseMove, inside, Qt::NoButton, Qt::NoButton);
            } else {
                mouse(link, QEvent::MouseButtonPress, inside, Qt::LeftButton, Qt::LeftButton);
                mouse(link, QEvent::MouseButtonRelease, inside, Qt::LeftButton, Qt::NoButton);
            }
        }
        QCOMPARE(int(box->Label1->ForeColor()), label1);
        QCOMPARE(int(box->Label4->ForeColor()), label4);
        QCOMPARE(box->Label1->palette().color(QPalette::WindowText),
                 QColor(label1 & 0xFF, (label1 >> 8) & 0xFF, (label1 >> 16) & 0xFF));
    }

    void movesOverThePlainLabelsAreNotTheBackground()
    {
        for (Label* plain : {box->Label2, box->Label3, box->Label5})
            mouse(plain, QEvent::MouseMove, QPointF(3, 3), Qt::NoButton, Qt::NoButton);
        QCOMPARE(int(box->Label1->ForeColor()), int(frmAbout::kJaune));
        QVERIFY(!box->Survol);
    }

    // The buttons, the scroll bar and the two media labels are controls of
    // their own: a move over them is not a move over the window.
    void movesOverTheOtherControlsAreNotTheBackground_data()
    {
        QTest::addColumn<QString>("control");
        for (const char* name : {"Command1", "cmdExit", "VScroll1", "FXLabel1", "FXLabel2"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void movesOverTheOtherControlsAreNotTheBackground()
    {
        QFETCH(QString, control);
        const QHash<QString, QWidget*> controls = {{QStringLiteral("Command1"), box->Command1},
                                                   {QStringLiteral("cmdExit"), box->cmdExit},
                                                   {QStringLiteral("VScroll1"), box->VScroll1},
                                                   {QStringLiteral("FXLabel1"), box->FXLabel1},
                                                   {QStringLiteral("FXLabel2"), box->FXLabel2}};
        QWidget* w = controls.value(control);
        w->setVisible(true);
        mouse(w, QEvent::MouseMove, QPointF(4, 4), Qt::NoButton, Qt::NoButton);
        QVERIFY(!box->Survol);
        QCOMPARE(int(box->Label1->ForeColor()), int(frmAbout::kJaune));
        QCOMPARE(int(box->Label4->ForeColor()), int(frmAbout::kJaune));
    }

    void linksOpenTheMailAndTheWebPage()
    {
        QCOMPARE(box->Label1->text(), QStringLiteral(ORBALIS_AUTHORS_EMAIL));
        QCOMPARE(box->Label4->text(), QStringLiteral(ORBALIS_AUTHORS_NAME));
        box->Label1_Click();
        box->Label4_Click();
        QCOMPARE(opened, QStringList({QStringLiteral("mailto:" ORBALIS_AUTHORS_EMAIL),
                                      QUrl(QStringLiteral(ORBALIS_AUTHORS_WEB)).toString()}));
    }

    void okUnloadsTheBoxAndShowsTheMenu()
    {
        QPointer<frmAbout> guard(box);
        box->Show();
        box->cmdExit_Click();
        QVERIFY(box->isUnloaded());
        QVERIFY(rt::isLoaded<frmSommaire>());
        QVERIFY(rt::frm<frmSommaire>().isVisible());
        QCOMPARE(rt::Form::activeForm(), &rt::frm<frmSommaire>());
        QTRY_VERIFY(!guard);
        // The next opening reads the file again and replays the animation.
        frmAbout& again = rt::frm<frmAbout>();
        QCOMPARE(int(again.Etape), 0);
        QCOMPARE(again.FXLabel1->Caption(), QStringLiteral("Orbalis\nL'Europe des Quinze"));
    }

    void missingCreditsFileStopsTheLoad()
    {
        cleanup();
        QTemporaryDir empty;
        Chemin = empty.path();
        bool failed = false;
        try {
            rt::frm<frmAbout>();
        } catch (const rt::RuntimeError& e) {
            failed = e.kind() == rt::ErrorKind::FileNotFound && e.file().endsWith(QStringLiteral("Apropos.txt"));
        }
        Chemin = QStringLiteral(ORBALIS_DATA_DIR);
        QVERIFY(failed);
        box = &rt::frm<frmAbout>();
    }
};

ORBALIS_TEST_MAIN(TestAbout)
#include "test_about.moc"
