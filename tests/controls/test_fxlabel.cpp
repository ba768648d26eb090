// SPDX-License-Identifier: GPL-2.0-or-later
#include "controls/FXLabel.h"
#include "controls/ShapeClock.h"
#include "controls/TextLayout.h"
#include "runtime/Application.h"
#include "support/TestMain.h"

#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>
#include <climits>

namespace {
QImage grabOf(QWidget& w) { return w.grab().toImage().convertToFormat(QImage::Format_ARGB32); }

QString longText()
{
    QString t;
    for (int i = 1; i <= 120; ++i)
        t += QStringLiteral("Ligne %1 du texte défilant, avec assez de mots pour passer à la ligne.\r\n").arg(i);
    return t;
}

// Rows of img that differ from the background colour taken at its corner.
std::pair<int, int> inkRows(const QImage& img)
{
    const QRgb bg = img.pixel(img.width() - 1, img.height() - 1);
    int first = -1, last = -1;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) != bg) {
                if (first < 0)
                    first = y;
                last = y;
                break;
            }
    return {first, last};
}

// Advances the manual effect clock in small steps so every tick is seen.
void play(qint64 ms)
{
    for (qint64 t = 0; t < ms; t += 50) {
        controls::effectclock::advance(50);
        QTest::qWait(20);
    }
}

// The credits and euro text windows' label, as their forms design it.
void designAsTextWindow(FXLabel& label)
{
    label.setAnimationStyle(4);
    label.setAnimationLoop(true);
    label.setAnimationHold(true);
    label.setAnimated(true);
}
// A window that counts the pointer moves it receives itself, as a screen's
// own MouseMove handler sees them (over its bare background only).
class MoveCountingWindow : public QWidget {
public:
    int moves = 0;
    MoveCountingWindow() { setMouseTracking(true); }

protected:
    void mouseMoveEvent(QMouseEvent*) override { ++moves; }
};
}

class TestFXLabel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { controls::effectclock::setManual(false); }

    // The three-Notify sequence of the credits and euro text windows, with
    // their writes in their order, on the real clock.
    void textWindowSequencePlaysOut_data()
    {
        QTest::addColumn<bool>("hiddenAtCreation");
        QTest::newRow("credits (shown with its window)") << false;
        QTest::newRow("euro text (shown on activation)") << true;
    }
    void textWindowSequencePlaysOut()
    {
        QFETCH(bool, hiddenAtCreation);
        QWidget form;
        form.resize(420, 260);
        FXLabel label(&form);
        label.setGeometry(9, 7, 400, 244);
        label.setCaption(QStringLiteral("Orbalis"));
        designAsTextWindow(label);
        if (hiddenAtCreation)
            label.hide();
        const QString text = longText();
        int etape = 0;
        QStringList steps;
        connect(&label, &FXLabel::Notify, &label, [&] {
            steps << QString::number(etape);
            if (etape == 0) {
                label.setAnimationCount(1);
                etape = 1;
                label.Refresh();
            } else if (etape == 1) {
                label.setAnimated(false);
                label.setAnimationLoop(false);
                label.setAnimationStyle(0);
                etape = 2;
                label.setAnimated(true);
                label.setCaption(text);
            } else {
                label.setAnimationHold(false);
            }
        });
        QSignalSpy notify(&label, &FXLabel::Notify);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        if (hiddenAtCreation) {
            QTest::qWait(1500);
            QCOMPARE(notify.count(), 0);  // a hidden label plays nothing
            label.setScrollOffset(-40);   // the bar moved before the text is shown
            label.show();
        }
        QTRY_COMPARE_WITH_TIMEOUT(notify.count(), 3, 8000);
        QCOMPARE(steps, (QStringList{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")}));
        QTest::qWait(2500);
        QCOMPARE(notify.count(), 3);  // the sequence has come to rest
        QVERIFY(!label.animationRunning());
        QCOMPARE(label.Caption(), text);
        QCOMPARE(int(label.ScrollOffset()), hiddenAtCreation ? -40 : 0);

        // At rest the text is shown as a still label shows it.
        FXLabel still(&form);
        still.setGeometry(label.geometry());
        still.setCaption(text);
        still.setScrollOffset(label.ScrollOffset());
        still.show();
        QCOMPARE(grabOf(label), grabOf(still));
        QVERIFY(inkRows(grabOf(label)).first >= 0);
    }

    void oneNotifyPerFinishedRun_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("hold");
        QTest::addColumn<int>("style");
        QTest::newRow("one run") << 1 << false << 0;
        QTest::newRow("three runs") << 3 << false << 4;
        QTest::newRow("three held runs") << 3 << true << 4;
        QTest::newRow("zero counts as one") << 0 << false << 1;
    }
    void oneNotifyPerFinishedRun()
    {
        QFETCH(int, count);
        QFETCH(bool, hold);
        QFETCH(int, style);
        controls::effectclock::setManual(true);
        FXLabel label;
        label.resize(200, 60);
        label.setCaption(QStringLiteral("Titre"));
        label.setAnimationStyle(rt::Integer(style));
        label.setAnimationCount(rt::Integer(count));
        label.setAnimationHold(hold);
        label.setAnimated(true);
        QSignalSpy notify(&label, &FXLabel::Notify);
        play(3000);
        QCOMPARE(notify.count(), 0);  // not shown yet: the first run waits
        label.show();
        QVERIFY(QTest::qWaitForWindowExposed(&label));
        play(950);
        QCOMPARE(notify.count(), 0);
        const int runs = std::max(1, count);
        play(runs * 1600);
        QCOMPARE(notify.count(), runs);
        QVERIFY(!label.animationRunning());
    }

    void loopRunsUntilStopped()
    {
        controls::effectclock::setManual(true);
        FXLabel label;
        label.resize(200, 60);
        label.setCaption(QStringLiteral("Titre"));
        label.setAnimationLoop(true);
        label.setAnimated(true);
        label.show();
        QVERIFY(QTest::qWaitForWindowExposed(&label));
        QSignalSpy notify(&label, &FXLabel::Notify);
        play(4100);
        QCOMPARE(notify.count(), 4);
        label.setAnimated(false);
        play(3000);
        QCOMPARE(notify.count(), 4);
    }

    void newCaptionRestartsTheRun()
    {
        // A run cut short by a new caption raises nothing; the new run does.
        controls::effectclock::setManual(true);
        FXLabel label;
        label.resize(200, 60);
        label.setCaption(QStringLiteral("A la mode"));
        label.setAnimationStyle(4);
        label.setAnimated(true);
        label.show();
        QVERIFY(QTest::qWaitForWindowExposed(&label));
        QSignalSpy notify(&label, &FXLabel::Notify);
        play(600);
        label.setCaption(QStringLiteral("Les Belges suivent les modes européennes"));
        play(700);
        QCOMPARE(notify.count(), 0);
        play(500);
        QCOMPARE(notify.count(), 1);
        play(2000);
        QCOMPARE(notify.count(), 1);
    }

    void captionIsPlainTextInTheSharedLayout()
    {
        const QString text = QStringLiteral("<b>Gras</b> &amp; <i>italique</i> <br>et une phrase assez longue "
                                            "pour revenir à la ligne.\r\nSuite");
        FXLabel label;
        label.resize(150, 120);
        label.setTextSize(12);
        const QImage empty = grabOf(label);
        label.setCaption(text);
        const QImage shown = grabOf(label);

        QImage expected = empty;
        {
            QPainter p(&expected);
            p.setFont(controls::textSizeFont(12));
            p.setPen(Qt::black);
            const int m = controls::kTextMargin;
            p.drawText(QRect(m, m, label.width() - 2 * m, INT_MAX / 4), controls::kWrapFlags,
                       controls::normalizeLineBreaks(text));
        }
        QCOMPARE(shown, expected);
        const auto [first, last] = inkRows(shown);
        QVERIFY(first >= 0);
        QVERIFY(last < controls::wrappedTextHeight(text, controls::textSizeFont(12), label.width()));
    }

    void fontWaysAgree()
    {
        // Font().setSize, TextSize and a layout QFont name the same text size.
        const QString text = QStringLiteral("Les Espagnols aiment être bien habillés.");
        FXLabel bySize, byTextSize, byQFont, bigger;
        for (FXLabel* l : {&bySize, &byTextSize, &byQFont, &bigger}) {
            l->resize(200, 60);
            l->setCaption(text);
        }
        bySize.Font().setSize(13);
        byTextSize.setTextSize(13);
        QCOMPARE(int(byTextSize.TextSize()), 13);
        byQFont.setFont(rt::layoutFont(QStringLiteral("Arial"), 13));
        bigger.Font().setSize(14);
        QCOMPARE(bySize.Font().Size(), 13.0);
        QCOMPARE(grabOf(bySize), grabOf(byTextSize));
        QCOMPARE(grabOf(byQFont), grabOf(byTextSize));
        QVERIFY(grabOf(bigger) != grabOf(bySize));
    }

    void scrollOffsetMovesTheText_data()
    {
        QTest::addColumn<int>("offset");
        QTest::newRow("largest bar value") << -1290;
        QTest::newRow("end of the loop") << -849;
        QTest::newRow("a step") << -1;
        QTest::newRow("top") << 0;
        QTest::newRow("below the top") << 10;
    }
    void scrollOffsetMovesTheText()
    {
        QFETCH(int, offset);
        const int w = 300, h = 200;
        FXLabel tall;
        tall.resize(w, h + 1300);
        tall.setCaption(longText());
        QVERIFY(controls::wrappedTextHeight(longText(), controls::textSizeFont(8), w) > 1290 + h);
        const QImage whole = grabOf(tall);

        FXLabel label;
        label.resize(w, h);
        label.setCaption(longText());
        label.setScrollOffset(rt::Integer(offset));
        QCOMPARE(int(label.ScrollOffset()), offset);
        const QImage shown = grabOf(label);
        if (offset <= 0) {
            QCOMPARE(shown, whole.copy(0, -offset, w, h));
        } else {
            QCOMPARE(shown.copy(0, offset, w, h - offset), whole.copy(0, 0, w, h - offset));
            QCOMPARE(inkRows(shown.copy(0, 0, w, offset)).first, -1);  // the gap above the text is empty
        }
    }

    // The credits box and the parliament screen change their links and text
    // when the pointer crosses their bare background; a move over a text
    // label is the label's own and does not reach the window.
    void pointerMovesStayWithTheLabel()
    {
        MoveCountingWindow window;
        window.resize(300, 200);
        auto* label = new FXLabel(&window);
        label->setGeometry(50, 50, 200, 100);
        label->setCaption(QStringLiteral("Tous à vos cartables !"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QSignalSpy labelMoves(label, &FXLabel::MouseMove);

        QTest::mouseMove(&window, QPoint(20, 20));
        QTRY_COMPARE(window.moves, 1);
        QTest::mouseMove(&window, QPoint(100, 90));
        QTest::mouseMove(&window, QPoint(120, 95));
        QTRY_COMPARE(labelMoves.count(), 2);
        QCOMPARE(window.moves, 1);
        QCOMPARE(labelMoves.at(1).at(2).toFloat(), float((120 - 50) * 15));  // twips in the label
        QTest::mouseMove(&window, QPoint(280, 180));
        QTRY_COMPARE(window.moves, 2);
    }

    void textEffectEndsWithTheText_data()
    {
        QTest::addColumn<int>("effect");
        QTest::newRow("wipe") << 1;
        QTest::newRow("fade") << 10;
        QTest::newRow("curtain") << 53;
    }
    void textEffectEndsWithTheText()
    {
        QFETCH(int, effect);
        controls::effectclock::setManual(true);
        const QString text = QStringLiteral(
            "A l'école maternelle, les enfants jouent et apprennent ensemble.\nEnsuite vient l'école primaire.");
        FXLabel still;
        still.resize(200, 100);
        still.setCaption(text);
        const QImage finished = grabOf(still);

        FXLabel label;
        label.resize(200, 100);
        label.show();
        QVERIFY(QTest::qWaitForWindowExposed(&label));
        label.setTextEffect(rt::Integer(effect));
        label.setCaption(text);
        QVERIFY(label.textEffectRunning());
        play(300);
        const QImage midway = grabOf(label);
        QVERIFY(midway != finished);
        QVERIFY(inkRows(midway).first >= 0);  // part of it is already there
        play(600);
        QVERIFY(!label.textEffectRunning());
        QCOMPARE(grabOf(label), finished);
    }
};

ORBALIS_TEST_MAIN(TestFXLabel)
#include "test_fxlabel.moc"
