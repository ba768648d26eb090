// SPDX-License-Identifier: GPL-2.0-or-later
// A run-time error raised in a handler ends the program from the handler's
// edge: the error box, then status 1, without the error going through Qt's
// signal or event delivery. The handlers here are connected with a plain
// connect, so the controls' own dispatch is what stops the error.
#include "controls/FXLabel.h"
#include "controls/FXShape.h"
#include "controls/FXTimer.h"
#include "controls/ImageList.h"
#include "controls/Label.h"
#include "controls/ShapeClock.h"
#include "controls/Toolbar.h"
#include "runtime/Application.h"
#include "runtime/Form.h"
#include "runtime/MsgBox.h"
#include "runtime/RuntimeError.h"
#include "support/TestMain.h"

#include <QRegularExpression>

namespace {
QString gFaultyHandler;  // which handler of frmFautif raises the error

[[noreturn]] void lever(const QString& name)
{
    rt::fail(rt::ErrorKind::FileNotFound, QStringLiteral("C:\\Orbalis\\Data\\") + name + QStringLiteral(".txt"));
}

void leverSi(const QString& name)
{
    if (gFaultyHandler == name)
        lever(name);
}
}

// Opened by a click, as the menu opens a screen.
class frmCharge : public rt::Form {
    Q_OBJECT
public:
    frmCharge() { setClientSize(100, 100); }

protected:
    void Form_Load() override { leverSi(QStringLiteral("Form_Load")); }
};

class frmFautif : public rt::Form {
    Q_OBJECT
public:
    frmFautif()
    {
        setClientSize(320, 240);
        bouton = new FXShape(this);
        bouton->setAppearance(FXShape::Appearance::Button);
        bouton->setGeometry(10, 10, 60, 30);
        bouton->setCaption(QStringLiteral(">>"));
        texte = new Label(QStringLiteral("Texte"), this);
        texte->setGeometry(80, 10, 60, 30);
        titre = new FXLabel(this);
        titre->setGeometry(150, 10, 160, 30);
        titre->setCaption(QStringLiteral("Titre"));
        ouvrir = new FXShape(this);
        ouvrir->setGeometry(80, 50, 60, 30);
        image = new FXShape(this);
        image->setGeometry(10, 50, 60, 40);
        minuterie = new FXTimer(this);
        minuterie->setInterval(10);
        images = new ImageList(this);
        QImage swatch(16, 16, QImage::Format_RGB32);
        swatch.fill(Qt::red);
        images->addImage(swatch);
        barre = new Toolbar(this);
        barre->setImageList(images);
        barre->addButton(QStringLiteral("France"), ToolbarButton::tbrDefault, 1, QStringLiteral("France"));
        barre->setGeometry(0, 200, 320, 30);

        connect(bouton, &FXShape::Click, this, [] { lever(QStringLiteral("Click")); });
        connect(ouvrir, &FXShape::Click, this, [] { rt::frm<frmCharge>().Show(); });
        connect(image, &FXShape::MouseUp, this, [] { lever(QStringLiteral("MouseUp")); });
        connect(texte, &Label::Click, this, [] { lever(QStringLiteral("LabelClick")); });
        connect(minuterie, &FXTimer::Timer, this, [] { lever(QStringLiteral("Timer")); });
        connect(titre, &FXLabel::Notify, this, [] { lever(QStringLiteral("LabelNotify")); });
        connect(image, &FXShape::Notify, this, [] { lever(QStringLiteral("ShapeNotify")); });
        connect(barre, &Toolbar::ButtonClick, this, [] { lever(QStringLiteral("ButtonClick")); });
        connect(this, &rt::Form::MouseMove, this, [] { leverSi(QStringLiteral("Form_MouseMove")); });
    }

    FXShape* bouton;
    FXShape* ouvrir;
    Label* texte;
    FXLabel* titre;
    FXShape* image;
    FXTimer* minuterie;
    ImageList* images;
    Toolbar* barre;

protected:
    void Form_Activate() override { leverSi(QStringLiteral("Form_Activate")); }
    void Form_Unload(int&) override { leverSi(QStringLiteral("Form_Unload")); }
};

class TestErrorBoundary : public QObject {
    Q_OBJECT
    QList<rt::MsgBoxRequest> boxes;

private Q_SLOTS:
    void init()
    {
        // An error that went through Qt's delivery is a fault, whatever follows.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("went through Qt")));
        boxes.clear();
        rt::Application::instance()->clearEnded();
        rt::setMsgBoxResponder([this](const rt::MsgBoxRequest& r) {
            boxes.append(r);
            return int(rt::vbOK);
        });
        controls::effectclock::setManual(true);
    }

    void cleanup()
    {
        controls::effectclock::setManual(false);
        delete rt::formSlot<frmFautif>().data();
        delete rt::formSlot<frmCharge>().data();
        gFaultyHandler.clear();
        rt::setMsgBoxResponder({});
        rt::Application::instance()->clearEnded();
    }

    void anErrorInAHandlerShowsTheBoxAndEndsWithStatus1_data()
    {
        QTest::addColumn<QString>("handler");
        for (const char* h : {"Click", "MouseUp", "LabelClick", "Timer", "LabelNotify", "ShapeNotify", "ButtonClick",
                              "Form_MouseMove", "Form_Load", "Form_Activate", "Form_Unload"})
            QTest::newRow(h) << QString::fromLatin1(h);
    }
    void anErrorInAHandlerShowsTheBoxAndEndsWithStatus1()
    {
        QFETCH(QString, handler);
        gFaultyHandler.clear();
        frmFautif& f = rt::frm<frmFautif>();
        f.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        gFaultyHandler = handler;

        if (handler == QStringLiteral("Click")) {
            QTest::mouseClick(f.bouton, Qt::LeftButton, {}, QPoint(30, 15));
            QVERIFY(!f.bouton->ButtonDown());
        } else if (handler == QStringLiteral("MouseUp")) {
            QTest::mouseClick(f.image, Qt::LeftButton, {}, QPoint(30, 20));
            QVERIFY(!f.image->ButtonDown());  // the shape's own code after the event still ran
        } else if (handler == QStringLiteral("LabelClick")) {
            QTest::mouseClick(f.texte, Qt::LeftButton, {}, QPoint(10, 10));
        } else if (handler == QStringLiteral("Timer")) {
            f.minuterie->setEnabled(true);
        } else if (handler == QStringLiteral("LabelNotify")) {
            f.titre->setAnimated(true);
            controls::effectclock::advance(5000);
        } else if (handler == QStringLiteral("ShapeNotify")) {
            f.image->setPictureEffect(3);
            QImage picture(60, 40, QImage::Format_RGB32);
            picture.fill(Qt::blue);
            f.image->setPicture(picture);
            controls::effectclock::advance(5000);
        } else if (handler == QStringLiteral("ButtonClick")) {
            QTest::mouseClick(f.barre, Qt::LeftButton, {}, f.barre->buttonRect(1).center());
        } else if (handler == QStringLiteral("Form_MouseMove")) {
            QTest::mouseMove(&f, QPoint(200, 120));
        } else if (handler == QStringLiteral("Form_Load")) {
            QTest::mouseClick(f.ouvrir, Qt::LeftButton, {}, QPoint(30, 15));
        } else if (handler == QStringLiteral("Form_Activate")) {
            // A click on a window that is not the active form activates it.
            gFaultyHandler.clear();
            rt::frm<frmCharge>().Show();
            gFaultyHandler = handler;
            QTest::mouseClick(&f, Qt::LeftButton, {}, QPoint(300, 150));
        } else if (handler == QStringLiteral("Form_Unload")) {
            f.close();
        }
        QTRY_VERIFY_WITH_TIMEOUT(rt::Application::instance()->endedStatus().has_value(), 10000);
        QCOMPARE(*rt::Application::instance()->endedStatus(), 1);
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].prompt, QStringLiteral("Erreur d'exécution\u00a0: fichier introuvable\nC:/Orbalis/Data/") +
                                      handler + QStringLiteral(".txt"));
        QCOMPARE(boxes[0].flags, int(rt::vbOKOnly | rt::vbCritical));
        QCOMPARE(boxes[0].title, QStringLiteral("Orbalis"));
    }
};

ORBALIS_TEST_MAIN(TestErrorBoundary)
#include "test_errorboundary.moc"
