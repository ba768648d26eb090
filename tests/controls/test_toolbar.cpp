// SPDX-License-Identifier: GPL-2.0-or-later
#include "controls/ImageList.h"
#include "controls/Toolbar.h"
#include "runtime/RuntimeError.h"
#include "support/EuroToolbar.h"
#include "support/TestMain.h"

#include <QSignalSpy>
#include <QToolTip>

namespace {
using B = ToolbarButton;

QImage swatch(QColor c, QSize size = QSize(20, 14))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(c);
    return image;
}

const QStringList& kStates = testsupport::kToolbarStates;

// The euro screen's bar: fifteen states (a group), a separator, three levels
// (another group), two plain buttons, a check button and two plain ones.
struct EuroBar {
    QWidget window;
    ImageList images{&window};
    Toolbar* bar = new Toolbar(&window);
    EuroBar()
    {
        for (int i = 0; i < 24; ++i)
            images.addImage(swatch(QColor::fromHsv(i * 15, 220, 230)));
        bar->setImageList(&images);
        testsupport::addEuroButtons(bar);
        bar->Buttons(17)->setValue(1);
        window.resize(640, 60);
        bar->setGeometry(0, 0, 636, 30);
        window.show();
    }
    void click(int i) { QTest::mouseClick(bar, Qt::LeftButton, {}, bar->buttonRect(i).center()); }
    QString pressed() const
    {
        QString s;
        for (int i = 1; i <= bar->ButtonCount(); ++i)
            if (bar->Buttons(i)->Value())
                s += (s.isEmpty() ? "" : ",") + QString::number(i);
        return s;
    }
};
}

class TestToolbar : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void buttonsInOrder()
    {
        EuroBar t;
        QCOMPARE(t.bar->ButtonCount(), 24);
        QCOMPARE(t.bar->Buttons(8)->Key(), QString("Royaume-Uni"));
        QCOMPARE(t.bar->Buttons(8)->Index(), rt::Integer(8));
        QCOMPARE(t.bar->Buttons(21)->ToolTipText(), QString("Calculer en euro"));
        QCOMPARE(t.bar->Buttons(16)->Style(), int(B::tbrSeparator));
        QVERIFY_THROWS_EXCEPTION(rt::RuntimeError, t.bar->Buttons(0));
        QVERIFY_THROWS_EXCEPTION(rt::RuntimeError, t.bar->Buttons(25));
        for (int i = 1; i < 24; ++i)  // one row, left to right, apart
            QVERIFY(t.bar->buttonRect(i).right() < t.bar->buttonRect(i + 1).left());
    }

    // Clicks by pointer: the pressed set after each click, and what
    // ButtonClick passed (with the Value it already had then).
    void clicks_data()
    {
        QTest::addColumn<QList<int>>("clicks");
        QTest::addColumn<QString>("pressed");
        QTest::newRow("a state") << QList<int>{3} << "3,17";
        QTest::newRow("state after state") << QList<int>{3, 7} << "7,17";
        QTest::newRow("same state twice stays") << QList<int>{5, 5} << "5,17";
        QTest::newRow("level leaves the states") << QList<int>{9, 18} << "9,18";
        QTest::newRow("levels release each other") << QList<int>{19, 17, 18} << "18";
        QTest::newRow("check toggles on") << QList<int>{21} << "17,21";
        QTest::newRow("check toggles off") << QList<int>{21, 21} << "17";
        QTest::newRow("plain button keeps nothing") << QList<int>{20, 22} << "17";
        QTest::newRow("separator is no button") << QList<int>{16} << "17";
    }
    void clicks()
    {
        QFETCH(QList<int>, clicks);
        QFETCH(QString, pressed);
        EuroBar t;
        QList<QPair<int, int>> seen;  // index and Value inside the handler
        QObject::connect(t.bar, &Toolbar::ButtonClick, t.bar, [&](ToolbarButton* b) {
            seen.append({b->Index(), b->Value()});
        });
        QList<QPair<int, int>> expected;
        for (int i : clicks) {
            const int before = t.bar->Buttons(i)->Value();
            t.click(i);
            const B* b = t.bar->Buttons(i);
            if (b->Style() != B::tbrSeparator)
                expected.append({i, b->Style() == B::tbrCheck ? 1 - before : b->Style() == B::tbrButtonGroup ? 1 : 0});
        }
        QCOMPARE(t.pressed(), pressed);
        QCOMPARE(seen, expected);
    }

    // Writing Value does what a click does to the group, without ButtonClick.
    void valueWrites()
    {
        EuroBar t;
        QSignalSpy clicked(t.bar, &Toolbar::ButtonClick);
        t.bar->Buttons(19)->setValue(1);
        QCOMPARE(t.pressed(), QString("19"));
        t.bar->Buttons(21)->setValue(1);
        t.bar->Buttons(1)->setValue(1);
        t.bar->Buttons(15)->setValue(1);
        QCOMPARE(t.pressed(), QString("15,19,21"));
        t.bar->Buttons(21)->setValue(0);  // the euro screen when the song ends
        t.bar->Buttons(15)->setValue(0);
        QCOMPARE(t.pressed(), QString("19"));
        QCOMPARE(clicked.count(), 0);
    }

    // A disabled button ignores clicks and is drawn grey; enabled again, it works.
    void disabledButton()
    {
        EuroBar t;
        QSignalSpy clicked(t.bar, &Toolbar::ButtonClick);
        B* b = t.bar->Buttons(21);
        const QRect r = t.bar->buttonRect(21);
        const QColor enabledColour = t.bar->grab().toImage().pixelColor(r.center());
        QVERIFY(enabledColour.hsvSaturation() > 150);
        b->setEnabled(false);
        t.click(21);
        QCOMPARE(clicked.count(), 0);
        QCOMPARE(b->Value(), rt::Integer(0));
        const QColor grey = t.bar->grab().toImage().pixelColor(r.center());
        QVERIFY2(grey.hsvSaturation() < 20 && grey.lightness() > 150, qPrintable(grey.name()));
        b->setEnabled(true);
        t.click(21);
        QCOMPARE(clicked.count(), 1);
    }

    // Pressed on one button, released on another: no click at all.
    void dragOffIsNoClick()
    {
        EuroBar t;
        QSignalSpy clicked(t.bar, &Toolbar::ButtonClick);
        QTest::mousePress(t.bar, Qt::LeftButton, {}, t.bar->buttonRect(3).center());
        QTest::mouseRelease(t.bar, Qt::LeftButton, {}, t.bar->buttonRect(4).center());
        QCOMPARE(clicked.count(), 0);
        QCOMPARE(t.pressed(), QString("17"));
    }

    void tooltip()
    {
        EuroBar t;
        const QPoint at = t.bar->buttonRect(21).center();
        QHelpEvent help(QEvent::ToolTip, at, t.bar->mapToGlobal(at));
        QCoreApplication::sendEvent(t.bar, &help);
        QTRY_COMPARE(QToolTip::text(), QString("Calculer en euro"));
    }

    // The quiz's bar: fifteen flags named beside them in 280 x 58 px. The
    // buttons wrap onto rows, stay inside the bar, apart, with room for their names.
    void namedFlagsWrapInTheQuizBar()
    {
        QWidget window;
        ImageList images(&window);
        Toolbar* bar = new Toolbar(&window);
        for (int i = 0; i < 15; ++i)
            images.addImage(swatch(QColor::fromHsv(i * 24, 200, 220), QSize(16, 11)));
        bar->setImageList(&images);
        for (int i = 0; i < 15; ++i)
            bar->addButton(kStates[i], B::tbrButtonGroup, i + 1, kStates[i], kStates[i]);
        bar->setGeometry(0, 0, 280, 58);
        window.resize(300, 70);
        window.show();
        QSet<int> rows;
        for (int i = 1; i <= 15; ++i) {
            const QRect r = bar->buttonRect(i);
            QVERIFY2(QRect(0, 0, 280, 58).contains(r), qPrintable(kStates[i - 1]));
            QVERIFY(r.width() > 16 + 20);  // picture and a name
            rows.insert(r.top());
            for (int j = 1; j < i; ++j)
                QVERIFY(!bar->buttonRect(j).intersects(r));
        }
        QVERIFY(rows.size() >= 2);
        QSignalSpy clicked(bar, &Toolbar::ButtonClick);
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->buttonRect(15).center());
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.at(0).at(0).value<ToolbarButton*>()->Key(), QString("Suède"));
    }
};

ORBALIS_TEST_MAIN(TestToolbar)
#include "test_toolbar.moc"
