// SPDX-License-Identifier: GPL-2.0-or-later
// F11: the window in front centred on a backdrop of the menu's blue that
// covers its screen, and put back where it was by F11 again, by hiding it or
// by unloading it; a message box over it does not go full screen.
#include "runtime/Form.h"
#include "runtime/FullScreen.h"
#include "support/TestMain.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTest>

namespace {
class frmEssai : public rt::Form {
public:
    frmEssai()
    {
        setBorder(Border::None);
        setClientSize(640, 480);
    }
};

// The program's top-level windows other than the form: the backdrop when
// there is one.
QList<QWidget*> others(const QWidget* form)
{
    QList<QWidget*> out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != form && w->isVisible())
            out << w;
    return out;
}
}

class TestFullScreen : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void f11TogglesTheWindowInFront()
    {
        frmEssai& form = rt::frm<frmEssai>();
        form.move(10, 20);
        form.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QRect screen = form.screen()->geometry();

        QTest::keyClick(&form, Qt::Key_F11);
        QVERIFY(rt::fullscreen::isFullScreen(&form));
        const QList<QWidget*> shown = others(&form);
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first()->geometry(), screen);
        const QImage backdrop = shown.first()->grab().toImage();
        QCOMPARE(backdrop.pixelColor(backdrop.width() / 2, 5), rt::fullscreen::kBackdrop);
        // In the middle, at its size: in proportion.
        QCOMPARE(form.size(), QSize(640, 480));
        QVERIFY(std::abs(form.frameGeometry().center().x() - screen.center().x()) <= 1);
        QVERIFY(std::abs(form.frameGeometry().center().y() - screen.center().y()) <= 1);

        // Escape is not the way out; F11 again is, back to its place.
        QTest::keyClick(&form, Qt::Key_Escape);
        QVERIFY(rt::fullscreen::isFullScreen(&form));
        QTest::keyClick(&form, Qt::Key_F11);
        QVERIFY(!rt::fullscreen::isFullScreen(&form));
        QTRY_VERIFY(others(&form).isEmpty());
        QCOMPARE(form.pos(), QPoint(10, 20));

        // Held down, the key toggles once.
        QTest::keyClick(&form, Qt::Key_F11);
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_F11, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(&form, &repeat);
        QVERIFY(rt::fullscreen::isFullScreen(&form));

        // Hidden (gone back to the menu), it leaves full screen.
        form.Hide();
        QVERIFY(!rt::fullscreen::isFullScreen(&form));
        QTRY_VERIFY(others(&form).isEmpty());
        form.Show();
        QTest::keyClick(&form, Qt::Key_F11);
        QVERIFY(rt::fullscreen::isFullScreen(&form));
        // Unloaded, likewise.
        QCOMPARE(others(&form).size(), 1);
        const QPointer<QWidget> behind = others(&form).first();
        form.Unload();
        QTRY_VERIFY(!behind || !behind->isVisible());
    }

    // A box over the window stays as it is: F11 in it changes nothing.
    void messageBoxDoesNotGoFullScreen()
    {
        frmEssai& form = rt::frm<frmEssai>();
        form.Show();
        QMessageBox box(QMessageBox::Information, QStringLiteral("Orbalis"), QStringLiteral("Bonjour"), QMessageBox::Ok,
                        &form);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QTest::keyClick(&box, Qt::Key_F11);
        QVERIFY(!rt::fullscreen::isFullScreen(&box));
        QVERIFY(!rt::fullscreen::isFullScreen(&form));
        box.close();
        form.Unload();
    }
};

ORBALIS_TEST_MAIN(TestFullScreen)
#include "test_fullscreen.moc"
