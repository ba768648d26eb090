// SPDX-License-Identifier: GPL-2.0-or-later
#include "controls/FXShape.h"
#include "controls/ShapeClock.h"
#include "runtime/Application.h"
#include "runtime/RuntimeError.h"
#include "support/TestMain.h"

#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {
const QString kIslands = QStringLiteral(ORBALIS_TEST_DATA "/shape_islands.hsp");

QImage grabOf(QWidget& w) { return w.grab().toImage().convertToFormat(QImage::Format_ARGB32); }

QImage filled(QSize size, QColor colour)
{
    QImage img(size, QImage::Format_ARGB32);
    img.fill(colour);
    return img;
}

// What a mouse handler saw of the shape while it ran.
struct Seen {
    QString event;
    bool buttonDown;
    int hit;
};
}

class TestFXShape : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { controls::effectclock::setManual(false); }

    void captionShowsNumbersAsDecimalText_data()
    {
        QTest::addColumn<double>("number");
        QTest::addColumn<QString>("text");
        QTest::newRow("one") << 1.0 << QStringLiteral("1");
        QTest::newRow("half") << 2.5 << QStringLiteral("2.5");
        QTest::newRow("negative") << -3.0 << QStringLiteral("-3");
        QTest::newRow("tenth") << 0.1 << QStringLiteral("0.1");
        QTest::newRow("ten") << 10.0 << QStringLiteral("10");
    }
    void captionShowsNumbersAsDecimalText()
    {
        QFETCH(double, number);
        QFETCH(QString, text);
        FXShape s;
        s.setCaption(number);
        QCOMPARE(s.Caption(), text);
        QCOMPARE(s.CaptionValue(), number);
    }

    void captionValueReadsTheLeadingNumber_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<double>("value");
        QTest::newRow("empty") << QString() << 0.0;
        QTest::newRow("score") << QStringLiteral("3 / 10") << 3.0;
        QTest::newRow("leading blanks") << QStringLiteral("  12abc") << 12.0;
        QTest::newRow("decimal") << QStringLiteral("-2.5") << -2.5;
        QTest::newRow("word") << QStringLiteral("Essai") << 0.0;
    }
    void captionValueReadsTheLeadingNumber()
    {
        QFETCH(QString, caption);
        QFETCH(double, value);
        FXShape s;
        s.setCaption(caption);
        QCOMPARE(s.CaptionValue(), value);
    }

    void tryCounterCountsUpFromZero()
    {
        // The quiz writes the integer 0, then its numeric value plus one per answer.
        FXShape essai;
        essai.setCaption(0);
        QCOMPARE(essai.Caption(), QStringLiteral("0"));
        for (int i = 0; i < 10; ++i)
            essai.setCaption(essai.CaptionValue() + 1);
        QCOMPARE(essai.Caption(), QStringLiteral("10"));
    }

    void hotSpotHitFollowsThePointer_data()
    {
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<int>("hit");
        // The 200×100 map is stretched to a 400×200 layer.
        QTest::newRow("main island") << QPoint(50, 50) << 0;
        QTest::newRow("second island") << QPoint(140, 40) << 0;
        QTest::newRow("between islands") << QPoint(100, 40) << -1;
        QTest::newRow("arm of the U") << QPoint(240, 60) << 1;
        QTest::newRow("inside the bay") << QPoint(300, 80) << -1;
        QTest::newRow("empty corner") << QPoint(2, 195) << -1;
    }
    void hotSpotHitFollowsThePointer()
    {
        QFETCH(QPoint, pos);
        QFETCH(int, hit);
        FXShape layer;
        layer.resize(400, 200);
        layer.setHotSpotFile(kIslands);
        layer.show();
        QVERIFY(QTest::qWaitForWindowExposed(&layer));
        std::vector<Seen> seen;
        connect(&layer, &FXShape::MouseMove, &layer, [&](int, int, float x, float y) {
            seen.push_back({QStringLiteral("move"), layer.ButtonDown(), layer.HotSpotHit()});
            // Positions come in twips from the control's corner.
            QCOMPARE(QPointF(x, y), QPointF(pos) * 15.0);
        });
        QTest::mouseMove(&layer, pos);
        QCOMPARE(seen.size(), 1u);
        QCOMPARE(seen[0].hit, hit);
        QCOMPARE(seen[0].buttonDown, false);
        QCOMPARE(int(layer.HotSpotHit()), hit);
        QCOMPARE(layer.hotSpotAt(pos), hit);
    }

    void hotSpotHitIsMinusOneOutsideTheLayer()
    {
        // Pressed inside, released outside: the release still comes to the
        // layer and reports no hot spot.
        QWidget form;
        form.resize(600, 300);
        FXShape layer(&form);
        layer.setGeometry(100, 50, 400, 200);
        layer.setHotSpotFile(kIslands);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        int hitAtUp = 99;
        connect(&layer, &FXShape::MouseUp, &layer, [&] { hitAtUp = layer.HotSpotHit(); });
        QTest::mousePress(&layer, Qt::LeftButton, {}, QPoint(50, 50));
        QCOMPARE(int(layer.HotSpotHit()), 0);
        QTest::mouseRelease(&layer, Qt::LeftButton, {}, QPoint(-40, 50));
        QCOMPARE(hitAtUp, -1);
        QCOMPARE(layer.hotSpotAt(QPointF(400, 10)), -1);
        QCOMPARE(layer.hotSpotAt(QPointF(-1, 30)), -1);
    }

    void litIndexReadsBackAndLightsOnlyASpot_data()
    {
        QTest::addColumn<int>("lit");
        QTest::addColumn<bool>("lights");
        QTest::newRow("first spot") << 0 << true;
        QTest::newRow("last spot") << 1 << true;
        QTest::newRow("the count") << 2 << false;
        QTest::newRow("menu's none") << 12 << false;
        QTest::newRow("minus one") << -1 << false;
    }
    void litIndexReadsBackAndLightsOnlyASpot()
    {
        QFETCH(int, lit);
        QFETCH(bool, lights);
        for (bool withPicture : {false, true}) {
            FXShape layer;
            layer.resize(200, 100);
            layer.setHotSpotFile(kIslands);
            if (withPicture)
                layer.setPicture(filled(QSize(200, 100), Qt::red));
            const QImage dark = grabOf(layer);
            layer.setHotSpotLit(rt::Integer(lit));
            QCOMPARE(int(layer.HotSpotLit()), lit);
            const QImage shown = grabOf(layer);
            QCOMPARE(shown != dark, lights);
            if (lights && withPicture) {
                // The highlight picture shows inside the spot, nowhere else.
                const QPoint inside = lit == 0 ? QPoint(25, 25) : QPoint(120, 50);
                QCOMPARE(QColor(shown.pixel(inside)), QColor(Qt::red));
                QCOMPARE(shown.pixel(150, 40), dark.pixel(150, 40));  // the bay of the U
                QCOMPARE(shown.pixel(50, 20), dark.pixel(50, 20));    // the sea between the islands
            }
        }
    }

    void effectTwentyGlows()
    {
        for (bool withPicture : {false, true}) {
            FXShape layer;
            layer.resize(200, 100);
            layer.setHotSpotFile(kIslands);
            if (withPicture)
                layer.setPicture(filled(QSize(200, 100), Qt::green));
            const QImage dark = grabOf(layer);
            layer.setHotSpotLit(1);
            layer.setHotSpotEffect(0);
            const QImage plain = grabOf(layer);
            layer.setHotSpotEffect(20);
            QCOMPARE(layer.HotSpotEffect(), 20);
            const QImage glowing = grabOf(layer);
            QVERIFY(glowing != plain);
            // The glow reaches outside the spot: just left of the U's left arm.
            QCOMPARE(plain.pixel(107, 50), dark.pixel(107, 50));
            QVERIFY(glowing.pixel(107, 50) != dark.pixel(107, 50));
        }
    }

    void buttonDownFromPressUntilMouseUpReturns()
    {
        FXShape button;
        button.resize(60, 40);
        button.setAppearance(FXShape::Appearance::Button);
        button.show();
        QVERIFY(QTest::qWaitForWindowExposed(&button));
        std::vector<Seen> seen;
        auto record = [&](const QString& what) {
            return [&, what] { seen.push_back({what, button.ButtonDown(), button.HotSpotHit()}); };
        };
        connect(&button, &FXShape::MouseDown, &button, record(QStringLiteral("down")));
        connect(&button, &FXShape::MouseMove, &button, record(QStringLiteral("move")));
        connect(&button, &FXShape::MouseUp, &button, record(QStringLiteral("up")));
        connect(&button, &FXShape::Click, &button, record(QStringLiteral("click")));

        QTest::mouseMove(&button, QPoint(10, 10));
        QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(20, 20));
        QTest::mouseMove(&button, QPoint(25, 22));
        QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(25, 22));
        QTest::mouseMove(&button, QPoint(30, 30));

        QStringList order;
        for (const Seen& s : seen)
            order << s.event + (s.buttonDown ? QStringLiteral("+") : QStringLiteral("-"));
        QCOMPARE(order, (QStringList{QStringLiteral("move-"), QStringLiteral("down+"), QStringLiteral("move+"),
                                     QStringLiteral("up+"), QStringLiteral("click-"), QStringLiteral("move-")}));
        QVERIFY(!button.ButtonDown());
    }

    void releaseGoesToThePressedControl()
    {
        QWidget form;
        form.resize(200, 60);
        FXShape a(&form), b(&form);
        a.setGeometry(0, 0, 100, 60);
        b.setGeometry(100, 0, 100, 60);
        a.setIndex(0);
        b.setIndex(1);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QStringList events;
        for (FXShape* s : {&a, &b}) {
            const QString n = QString::number(s->Index());
            connect(s, &FXShape::MouseDown, s, [&events, n] { events << n + QStringLiteral("down"); });
            connect(s, &FXShape::MouseUp, s, [&events, n] { events << n + QStringLiteral("up"); });
            connect(s, &FXShape::Click, s, [&events, n] { events << n + QStringLiteral("click"); });
        }
        QTest::mousePress(&a, Qt::LeftButton, {}, QPoint(50, 30));
        QTest::mouseRelease(&a, Qt::LeftButton, {}, QPoint(150, 30));  // over b
        QCOMPARE(events, (QStringList{QStringLiteral("0down"), QStringLiteral("0up")}));
        QVERIFY(!a.ButtonDown());
        QVERIFY(!b.ButtonDown());
    }

    void disabledShapeIgnoresTheMouse()
    {
        FXShape box;
        box.resize(100, 40);
        box.setEnabled(false);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QSignalSpy down(&box, &FXShape::MouseDown), up(&box, &FXShape::MouseUp), click(&box, &FXShape::Click),
            move(&box, &FXShape::MouseMove);
        QTest::mouseMove(&box, QPoint(10, 10));
        QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(20, 20));
        QCOMPARE(down.count() + up.count() + click.count() + move.count(), 0);
        QVERIFY(!box.ButtonDown());
    }

    void pictureEffectEndsWithOneNotify_data()
    {
        QTest::addColumn<int>("effect");
        QTest::addColumn<int>("param");
        QTest::addColumn<int>("lengthMs");
        QTest::newRow("wipe") << 3 << 0 << 700;
        QTest::newRow("dissolve 200") << 36 << 200 << 800;
        QTest::newRow("dissolve 50") << 36 << 50 << 200;
        QTest::newRow("fade") << 69 << 0 << 900;
        QTest::newRow("another code") << 12 << 0 << 600;
    }
    void pictureEffectEndsWithOneNotify()
    {
        QFETCH(int, effect);
        QFETCH(int, param);
        QFETCH(int, lengthMs);
        controls::effectclock::setManual(true);
        FXShape shape;
        shape.resize(64, 48);
        shape.setPicture(filled(shape.size(), Qt::blue));
        shape.show();
        QVERIFY(QTest::qWaitForWindowExposed(&shape));
        QSignalSpy notify(&shape, &FXShape::Notify);
        shape.setPictureEffect(rt::Integer(effect));
        shape.setPictureEffectParam(rt::Integer(param));
        const QImage before = grabOf(shape);
        shape.setPicture(filled(shape.size(), Qt::yellow));
        QVERIFY(shape.transitionRunning());
        QCOMPARE(grabOf(shape), before);  // nothing has moved yet

        controls::effectclock::advance(lengthMs / 2);
        QImage half;
        QTRY_VERIFY_WITH_TIMEOUT((half = grabOf(shape)) != before, 20000);  // once the ticker has drawn it
        QVERIFY(half != filled(shape.size(), Qt::yellow));
        QCOMPARE(notify.count(), 0);

        controls::effectclock::advance(lengthMs / 2 - 20);
        QTest::qWait(40);
        QCOMPARE(notify.count(), 0);  // its length follows the effect and parameter
        controls::effectclock::advance(25);
        QTRY_COMPARE_WITH_TIMEOUT(notify.count(), 1, 20000);
        QVERIFY(!shape.transitionRunning());
        QCOMPARE(grabOf(shape), filled(shape.size(), Qt::yellow));
        QTest::qWait(60);
        QCOMPARE(notify.count(), 1);
    }

    void effectZeroShowsAtOnceWithoutNotify()
    {
        FXShape shape;
        shape.resize(32, 32);
        shape.show();
        QVERIFY(QTest::qWaitForWindowExposed(&shape));
        QSignalSpy notify(&shape, &FXShape::Notify);
        shape.setPicture(filled(shape.size(), Qt::red));
        QVERIFY(!shape.transitionRunning());
        QCOMPARE(grabOf(shape), filled(shape.size(), Qt::red));
        QTest::qWait(50);
        QCOMPARE(notify.count(), 0);
    }

    void aTransitionCutShortNotifiesOnce()
    {
        // The euro screen may change the picture again before the wipe ends.
        controls::effectclock::setManual(true);
        FXShape shape;
        shape.resize(32, 32);
        shape.show();
        QVERIFY(QTest::qWaitForWindowExposed(&shape));
        QSignalSpy notify(&shape, &FXShape::Notify);
        shape.setPictureEffect(3);
        shape.setPicture(filled(shape.size(), Qt::red));
        controls::effectclock::advance(100);
        QTest::qWait(40);
        QVERIFY(shape.transitionRunning());
        shape.setPicture(filled(shape.size(), Qt::green));
        controls::effectclock::advance(5000);
        QTRY_COMPARE_WITH_TIMEOUT(notify.count(), 1, 20000);
        controls::effectclock::advance(5000);
        QTest::qWait(100);
        QCOMPARE(notify.count(), 1);
        QCOMPARE(grabOf(shape), filled(shape.size(), Qt::green));
    }

    // The table screen clears its picture, loads the state's picture (two
    // changes, one fade) and only then writes the state's name as caption:
    // the fade must already bring in the new name, not show the old one until
    // it ends.
    void captionWrittenDuringATransitionIsPartOfIt()
    {
        controls::effectclock::setManual(true);
        FXShape afterwards, before;
        for (FXShape* s : {&afterwards, &before}) {
            s->resize(120, 90);
            s->setFont(rt::layoutFont(QStringLiteral("Arial"), 14, true));
            s->setCaption(QStringLiteral("Allemagne"));
            s->setPicture(filled(s->size(), Qt::darkGreen));
            s->setPictureEffect(69);
        }
        before.setCaption(QStringLiteral("Autriche"));
        for (FXShape* s : {&afterwards, &before}) {
            s->setPicture(QImage());
            s->setPicture(filled(s->size(), Qt::darkRed));
        }
        afterwards.setCaption(QStringLiteral("Autriche"));
        QVERIFY(afterwards.transitionRunning());

        controls::effectclock::advance(700);  // in the fade's second half: the new picture shows
        QCOMPARE(grabOf(afterwards), grabOf(before));
        controls::effectclock::advance(300);
        QTRY_VERIFY_WITH_TIMEOUT(!afterwards.transitionRunning(), 20000);
        QCOMPARE(grabOf(afterwards), grabOf(before));
    }

    void captionIsPlainText()
    {
        const QString text = QStringLiteral("<b>Gras</b> &amp; <i>x</i>");
        QWidget form;
        form.resize(160, 30);
        FXShape box(&form);
        box.setGeometry(0, 0, 160, 30);
        const QImage empty = grabOf(form);
        box.setCaption(text);
        QImage expected = empty;
        {
            QPainter p(&expected);
            p.setFont(controls::FontSpec().toFont());
            p.setPen(Qt::black);
            p.drawText(QRect(0, 0, 160, 30).adjusted(2, 2, -2, -2), Qt::AlignCenter | Qt::TextWordWrap, text);
        }
        QCOMPARE(grabOf(form), expected);
    }

    void badHotSpotFileIsARunTimeError()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("menu.hsp"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("hotspots 1\nsize 415 390\n\nspot 0 Parlement\npoly 6,20 6.3,17.2 7,x\n");
        f.close();
        FXShape layer;
        layer.resize(415, 390);
        try {
            layer.setHotSpotFile(path);
            QFAIL("a bad map was accepted");
        } catch (const rt::RuntimeError& e) {
            QCOMPARE(e.kind(), rt::ErrorKind::BadFileFormat);
            QCOMPARE(e.detail(), QStringLiteral("ligne 5 : point incorrect « 7,x »"));
        }
        QCOMPARE(layer.hotSpotAt(QPointF(10, 30)), -1);
    }

    void buttonLooksDiffer()
    {
        FXShape b;
        b.resize(42, 32);
        b.setAppearance(FXShape::Appearance::Button);
        b.setCaption(QStringLiteral("Quitter"));
        QImage look[3];
        for (int i = 0; i < 3; ++i) {
            b.setButtonLook(rt::Integer(i));
            QCOMPARE(int(b.ButtonLook()), i);
            look[i] = grabOf(b);
        }
        QVERIFY(look[0] != look[1]);
        QVERIFY(look[0] != look[2]);
        QVERIFY(look[1] != look[2]);
        b.setButtonLook(2);
        b.setHeld(true);
        QVERIFY(b.Held());
        QVERIFY(grabOf(b) != look[2]);
    }
};

ORBALIS_TEST_MAIN(TestFXShape)
#include "test_fxshape.moc"
