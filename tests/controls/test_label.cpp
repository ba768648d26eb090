// SPDX-License-Identifier: GPL-2.0-or-later
// The plain label: its colours and background as drawn, its alignment, and
// its mouse events in twips with a click only when released over it.
#include "controls/Label.h"
#include "support/TestMain.h"

#include <QSignalSpy>

namespace {
// Columns of the label's picture that hold a pixel of the given colour.
QList<int> columnsWith(const QImage& image, QColor colour)
{
    QList<int> columns;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (image.pixelColor(x, y) == colour) {
                columns << x;
                break;
            }
    return columns;
}
}

class TestLabel : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void drawsItsColoursAndBackground_data()
    {
        QTest::addColumn<int>("backStyle");
        QTest::addColumn<int>("alignment");
        QTest::newRow("transparent, left") << int(Label::BackStyle::Transparent) << int(Label::Alignment::LeftJustify);
        QTest::newRow("opaque, right") << int(Label::BackStyle::Opaque) << int(Label::Alignment::RightJustify);
        QTest::newRow("opaque, centred") << int(Label::BackStyle::Opaque) << int(Label::Alignment::Center);
    }
    void drawsItsColoursAndBackground()
    {
        QFETCH(int, backStyle);
        QFETCH(int, alignment);
        QWidget window;
        window.resize(200, 40);
        QPalette pal = window.palette();
        pal.setColor(QPalette::Window, QColor(0, 0, 255));  // the form's picture
        window.setPalette(pal);
        window.setAutoFillBackground(true);
        Label label(QStringLiteral("III"), &window);
        label.setGeometry(0, 0, 200, 40);
        label.setFont(controls::FontSpec{QStringLiteral("Arial"), 14, true});
        label.setForeColor(rt::rgb(255, 255, 0));
        label.setBackColor(rt::rgb(0, 128, 0));
        label.setBackStyle(Label::BackStyle(backStyle));
        label.setAlignment(Label::Alignment(alignment));
        QCOMPARE(int(label.ForeColor()), 0x00FFFF);
        window.show();
        const QImage shot = window.grab().toImage();
        const QColor back = backStyle == int(Label::BackStyle::Opaque) ? QColor(0, 128, 0) : QColor(0, 0, 255);
        QCOMPARE(shot.pixelColor(199, 39), back);
        const QList<int> text = columnsWith(shot, QColor(255, 255, 0));
        QVERIFY(!text.isEmpty());
        const double middle = (text.first() + text.last()) / 2.0;
        if (alignment == int(Label::Alignment::LeftJustify))
            QVERIFY(text.first() < 10);
        else if (alignment == int(Label::Alignment::RightJustify))
            QVERIFY(text.last() > 189);
        else
            QVERIFY(std::abs(middle - 100) < 6);
    }

    void mouseEventsInTwipsAndAClickOnlyOverIt_data()
    {
        QTest::addColumn<QPoint>("releaseAt");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("events");
        QTest::newRow("released over it") << QPoint(12, 8) << true << "down 1 180 60,up 1 180 120,click";
        QTest::newRow("released outside") << QPoint(80, 8) << true << "down 1 180 60,up 1 1200 120";
        QTest::newRow("disabled") << QPoint(12, 8) << false << "";
    }
    void mouseEventsInTwipsAndAClickOnlyOverIt()
    {
        QFETCH(QPoint, releaseAt);
        QFETCH(bool, enabled);
        QFETCH(QString, events);
        QWidget window;
        window.resize(200, 40);
        Label label(QStringLiteral("Oui"), &window);
        label.setGeometry(0, 0, 60, 20);
        label.setEnabled(enabled);
        QStringList seen;
        const auto log = [&seen](const char* what) {
            return [&seen, what](int button, int, float x, float y) {
                seen << QStringLiteral("%1 %2 %3 %4").arg(QLatin1String(what)).arg(button).arg(x).arg(y);
            };
        };
        connect(&label, &Label::MouseDown, this, log("down"));
        connect(&label, &Label::MouseUp, this, log("up"));
        connect(&label, &Label::Click, this, [&seen] { seen << QStringLiteral("click"); });
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::mousePress(&label, Qt::LeftButton, {}, QPoint(12, 4));
        QTest::mouseRelease(&label, Qt::LeftButton, {}, releaseAt);
        QCOMPARE(seen.join(u','), events);
        QCOMPARE(label.Enabled(), enabled);
    }
};

ORBALIS_TEST_MAIN(TestLabel)
#include "test_label.moc"
