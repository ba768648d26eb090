// SPDX-License-Identifier: GPL-2.0-or-later
// Every screen with a text to read has its speaker: in a free place of the
// window, reading the text shown, and silent once the screen is left. On the
// shipped data folder.
#include "anthem/frmMusic.h"
#include "controls/BoutonEcouter.h"
#include "controls/FXLabel.h"
#include "controls/FXShape.h"
#include "controls/ImageList.h"
#include "controls/Label.h"
#include "controls/Toolbar.h"
#include "euro/frmEuro.h"
#include "euro/frmEuro2.h"
#include "maps/frmEtat.h"
#include "quiz/frmQuiz.h"
#include "readers/frmEcole.h"
#include "readers/frmMode.h"
#include "readers/frmParlement.h"
#include "readers/frmTable.h"
#include "readers/frmUnion.h"
#include "runtime/Keyboard.h"
#include "runtime/Speech.h"
#include "shell/Module1.h"
#include "shell/frmAbout.h"
#include "shell/frmSommaire.h"
#include "support/TestMain.h"

#include <QApplication>
#include <QComboBox>

using namespace Module1;

namespace {
struct Ouvert {
    rt::Form* form = nullptr;
    QString attendu;         // what a press reads
    FXLabel* lu = nullptr;   // the label it reads, which it may lie on
    bool parDessus = false;  // it lies on its label, in a corner its text leaves free
    bool fermer = true;      // left by unloading (else by hiding: the euro screen asks first)
};

template <class F> F& ouvrir()
{
    F& f = rt::frm<F>();
    f.Show();
    return f;
}

QString quiz(frmQuiz& f)
{
    QString s = f.lblquestion->Caption().trimmed();
    for (int i = 0; i < 3; ++i)
        s += QStringLiteral("\nRéponse %1 : ").arg(i + 1) + f.LblReponse[std::size_t(i)]->Caption().trimmed();
    return s;
}

Ouvert ouvrirEcran(int n)
{
    switch (n) {
    case 0: {
        auto& f = ouvrir<frmUnion>();
        f.FXShape2_MouseDown(1, 1, 0, 0, 0);
        f.FXShape2_MouseUp(1, 1, 0, 0, 0);
        return {&f, f.FXLTexte->Caption(), f.FXLTexte};
    }
    case 1: {
        auto& f = ouvrir<frmEcole>();
        return {&f, f.FXLTexte->Caption(), f.FXLTexte};
    }
    case 2: {
        auto& f = ouvrir<frmParlement>();
        f.FXShape2_Click(1);
        return {&f, f.FXLTexte->Caption(), f.FXLTexte};
    }
    case 3: {
        auto& f = ouvrir<frmTable>();
        return {&f, f.FXLabel1->Caption(), f.FXLabel1};
    }
    case 4: {
        auto& f = ouvrir<frmMode>();
        return {&f, f.FXMode->Caption(), f.FXMode};
    }
    case 5: {
        auto& f = ouvrir<frmEtat>();
        f.cbpays->setCurrentIndex(0);
        f.cbpays_Click();
        return {&f, QString(), nullptr};
    }
    case 6: {
        auto& f = ouvrir<frmQuiz>();
        f.Bouton->Buttons(7)->setValue(1);
        f.Bouton_ButtonClick(f.Bouton->Buttons(7));
        return {&f, quiz(f), nullptr};
    }
    case 7: {
        auto& f = ouvrir<frmEuro>();
        f.Bouton->Buttons(1)->setValue(1);
        f.Bouton_ButtonClick(f.Bouton->Buttons(1));
        return {&f, f.FXEnonce->Caption(), f.FXEnonce, true, false};
    }
    case 8: {
        auto& f = ouvrir<frmEuro2>();
        return {&f, f.FXLabel1->Caption(), f.FXLabel1, true};
    }
    case 9: {
        auto& f = ouvrir<frmMusic>();
        return {&f, f.FXLabel1->Caption(), f.FXLabel1};
    }
    case 10: {
        auto& f = ouvrir<frmAbout>();
        FXLabel* credits = f.findChildren<FXLabel*>(Qt::FindDirectChildrenOnly).first();  // the first it makes
        return {&f, credits->Caption(), credits};
    }
    }
    return {};
}
}

class TestEcouter : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        if (!rt::speech::available())
            QSKIP("no French voice on this machine");
        Chemin = QStringLiteral(ORBALIS_DATA_DIR);
        rt::frm<frmSommaire>();  // the interface sounds
    }

    void speakerOnEveryScreen_data()
    {
        QTest::addColumn<int>("ecran");
        const char* const noms[] = {"history", "school", "parliament", "table",  "costumes", "identity sheet",
                                    "quiz",    "euro",   "euro text",  "anthem", "about box"};
        for (int i = 0; i < int(std::size(noms)); ++i)
            QTest::newRow(noms[i]) << i;
    }
    void speakerOnEveryScreen()
    {
        QFETCH(int, ecran);
        const Ouvert o = ouvrirEcran(ecran);
        QVERIFY(o.form);
        const QList<BoutonEcouter*> boutons = o.form->findChildren<BoutonEcouter*>();
        QCOMPARE(boutons.size(), 1);
        BoutonEcouter* b = boutons.first();
        QVERIFY(b->isVisible());
        QVERIFY(QRect(QPoint(0, 0), o.form->size()).contains(b->geometry()));
        // It covers no other control; on its own label, none of the text shown.
        for (QWidget* w : o.form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (w == b || !w->isVisible() || !w->geometry().intersects(b->geometry()))
                continue;
            QVERIFY2(o.parDessus && w == o.lu,
                     qPrintable(w->metaObject()->className() + QStringLiteral(" ") + w->objectName()));
            const QRect surLabel = b->geometry().translated(-w->pos());
            for (const QRectF& r : o.lu->markedRects())
                QVERIFY(!r.intersects(surLabel));
        }
        if (o.lu && o.parDessus) {
            o.lu->setMarkedRange(0, int(o.lu->Caption().size()));
            const QRect surLabel = b->geometry().translated(-o.lu->pos());
            for (const QRectF& r : o.lu->markedRects())
                QVERIFY2(!r.intersects(surLabel), "the speaker lies on the text");
            o.lu->setMarkedRange(0, 0);
        }

        b->click();
        QVERIFY(b->reading());
        if (ecran == 5) {
            QVERIFY2(b->texteLu().contains(QStringLiteral("Capitale : Berlin.")), qPrintable(b->texteLu()));
            QVERIFY(b->texteLu().startsWith(QStringLiteral("Population en millions d'habitants : ")));
        } else {
            QVERIFY(!o.attendu.trimmed().isEmpty());
            QCOMPARE(b->texteLu(), o.attendu);
        }
        if (o.fermer)
            o.form->Unload();
        else
            o.form->hide();
        QVERIFY(!rt::speech::Voice::instance().speaking());
        if (!o.fermer)
            delete o.form;
    }

    // From the keyboard: the speaker is reached as any button, Enter reads
    // and Enter again stops; moving on with Tab or the arrows goes on reading.
    void byTheKeyboard()
    {
        auto& f = rt::frm<frmUnion>();
        f.Show();
        f.FXShape2_MouseDown(1, 1, 0, 0, 0);
        f.FXShape2_MouseUp(1, 1, 0, 0, 0);
        auto* b = f.findChild<BoutonEcouter*>();
        QVERIFY(b);
        bool reached = false;
        for (const rt::keys::Item& it : rt::keys::items(&f))
            reached = reached || it.widget == b;
        QVERIFY(reached);
        rt::keys::focus(&f, b, 0);
        QCOMPARE(rt::keys::focused(&f).widget, b);
        // Sent to the window, as the keyboard tests do (the window walks its items).
        auto press = [&f](int key) { QTest::keyClick(&f, Qt::Key(key)); };
        press(Qt::Key_Return);
        QVERIFY(b->reading());
        press(Qt::Key_Down);
        QVERIFY(b->reading());
        rt::keys::focus(&f, b, 0);
        press(Qt::Key_Space);
        QVERIFY(!b->reading());
        f.Unload();
    }
};

ORBALIS_TEST_MAIN(TestEcouter)
#include "test_ecouter.moc"
