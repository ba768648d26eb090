// SPDX-License-Identifier: GPL-2.0-or-later
// The parliament screen driven through the mouse over its topic buttons and
// its bare background, on a small data folder of its own.
#include "Fixture.h"
#include "controls/FXLabel.h"
#include "controls/FXShape.h"
#include "readers/Lecteurs.h"
#include "readers/frmParlement.h"
#include "runtime/RuntimeError.h"
#include "shell/Module1.h"
#include "shell/frmSommaire.h"
#include "support/TestMain.h"

using namespace Module1;
using namespace lecteurs_test;

namespace {
QString paires(int fields)
{
    QStringList f;
    for (int k = 0; k < fields; ++k)
        f << (k % 2 == 0 ? QStringLiteral("\"Sujet %1\"").arg(k / 2 + 1)
                         : QStringLiteral("\"Texte %1, avec une virgule\"").arg(k / 2 + 1));
    QString out;
    for (int k = 0; k < fields; ++k)
        out += f[k] + (k % 2 == 0 ? QStringLiteral(",") : QStringLiteral("\r\n"));
    return out;
}
// A point of the bare background, right of the text area.
const QPointF kFond(520, 100);
}

class TestParlement : public QObject {
    Q_OBJECT
    std::unique_ptr<Fixture> data;
    QList<int> sons;

    frmParlement& ecran()
    {
        frmParlement& f = rt::frm<frmParlement>();
        f.Show();
        return f;
    }

private Q_SLOTS:
    void init()
    {
        data = std::make_unique<Fixture>();
        QVERIFY2(data->ready(), "the menu's files could not be copied");
        data->text(QStringLiteral("Data/Parlement.txt"), paires(14) + QStringLiteral("\"de trop\",\"jamais lu\"\r\n"));
        Chemin = data->root();
        for (int k = 1; k <= 15; ++k)
            Textes(k) = QStringLiteral("avant");
        sons.clear();
        setSonObserver([this](int n) { sons << n; });
    }
    void cleanup()
    {
        setSonObserver({});
        delete rt::formSlot<frmParlement>().data();
        delete rt::formSlot<frmSommaire>().data();
    }

    void opensOnTheTitleWithSevenTopics()
    {
        frmParlement& f = ecran();
        QCOMPARE(f.FXShape1->Caption(), QStringLiteral("Le  Parlement européen"));
        QCOMPARE(f.picture().size(), QSize(640, 480));
        for (int i = 1; i <= 7; ++i) {
            QCOMPARE(f.Noms(i), QStringLiteral("Sujet %1").arg(i));
            QCOMPARE(Textes(i), QStringLiteral("Texte %1, avec une virgule").arg(i));
            QVERIFY(f.FXShape2(i)->isVisible());
            QVERIFY(f.FXShape2(i)->Caption().isEmpty());
        }
        for (int k = 8; k <= 15; ++k)
            QVERIFY(Textes(k).isEmpty());
        QVERIFY(f.FXLTexte->isVisible() && f.FXLTexte->Caption().isEmpty());
        QVERIFY(f.Survol);
    }

    void aTopicIsAnnouncedOnceWhenThePointerComesFromTheBackground()
    {
        frmParlement& f = ecran();
        FXShape* b = f.FXShape2(3);
        // Straight from loading onto the button: nothing to announce yet.
        moveTo(b);
        QCOMPARE(f.FXShape1->Caption(), QStringLiteral("Le  Parlement européen"));
        moveTo(&f, kFond);
        QVERIFY(!f.Survol);
        for (int x = 5; x < b->width(); x += 10)
            moveTo(b, QPointF(x, 10));
        QCOMPARE(f.FXShape1->Caption(), QStringLiteral("Sujet 3"));
        QCOMPARE(sons, QList<int>{2});
        // Straight onto another topic, without crossing the background: nothing.
        moveTo(f.FXShape2(4));
        QCOMPARE(f.FXShape1->Caption(), QStringLiteral("Sujet 3"));
        QCOMPARE(sons, QList<int>{2});
        moveTo(&f, kFond);
        moveTo(f.FXShape2(4));
        QCOMPARE(f.FXShape1->Caption(), QStringLiteral("Sujet 4"));
        QCOMPARE(sons, (QList<int>{2, 2}));
    }

    void aClickShowsTheTextAndTheBackgroundClearsIt()
    {
        frmParlement& f = ecran();
        // The first move over the background clears the empty text and its effect.
        f.FXLTexte->setTextEffect(1);
        moveTo(&f, kFond);
        QCOMPARE(int(f.FXLTexte->TextEffect()), 0);
        FXShape* b = f.FXShape2(3);
        moveTo(b);
        press(b, middle(b));
        QCOMPARE(int(b->ButtonLook()), 0);
        release(b, middle(b));
        QCOMPARE(int(b->ButtonLook()), 2);
        QCOMPARE(f.FXLTexte->Caption(), QStringLiteral("Texte 3, avec une virgule"));
        QCOMPARE(int(f.FXLTexte->TextEffect()), 1);
        QCOMPARE(sons, (QList<int>{2, 6}));
        // Moving over the text itself keeps it; crossing the background clears it.
        moveTo(f.FXLTexte);
        QCOMPARE(f.FXLTexte->Caption(), QStringLiteral("Texte 3, avec une virgule"));
        moveTo(&f, kFond);
        QVERIFY(f.FXLTexte->Caption().isEmpty());
        QCOMPARE(int(f.FXLTexte->TextEffect()), 0);
        // The used look stays.
        QCOMPARE(int(b->ButtonLook()), 2);
    }

    // The icon drawn beside each topic is part of it: coming onto it names the
    // topic, clicking it shows the topic's text with the button's looks.
    void theIconBesideATopicActsAsTheTopic_data()
    {
        QTest::addColumn<int>("sujet");
        for (int i : {1, 4, 7})
            QTest::addRow("%d", i) << i;
    }
    void theIconBesideATopicActsAsTheTopic()
    {
        QFETCH(int, sujet);
        frmParlement& f = ecran();
        FXShape* b = f.FXShape2(sujet);
        // The icon's middle: half-way from the window's edge to the button.
        const QPoint icone(b->x() / 2, b->y() + b->height() / 2);
        QWidget* dessus = f.childAt(icone);
        QVERIFY(dessus);
        QVERIFY(dessus != b);
        const QPointF local = dessus->mapFrom(&f, QPointF(icone));
        moveTo(&f, kFond);
        sons.clear();
        moveTo(dessus, local);
        QCOMPARE(f.FXShape1->Caption(), QStringLiteral("Sujet %1").arg(sujet));
        press(dessus, local);
        QCOMPARE(int(b->ButtonLook()), 0);
        release(dessus, local);
        QCOMPARE(int(b->ButtonLook()), 2);
        QCOMPARE(f.FXLTexte->Caption(), QStringLiteral("Texte %1, avec une virgule").arg(sujet));
        QCOMPARE(sons, (QList<int>{2, 6}));
    }

    void fewerThanSevenPairsIsARunTimeError()
    {
        data->text(QStringLiteral("Data/Parlement.txt"), paires(13));
        try {
            rt::frm<frmParlement>();
            QFAIL("the screen loaded");
        } catch (const rt::RuntimeError& e) {
            QCOMPARE(e.kind(), rt::ErrorKind::ReadPastEnd);
        }
    }

    void returnButtonGoesBackToTheMenu() { returnsToTheMenu(ecran(), sons); }

    // Decoded ahead while the menu waits, or not (after the menu hid, or
    // never asked for): the screen shows the same picture.
    void backgroundDecodedAheadOrNot()
    {
        const QImage own(QStringLiteral(":/readers/images/parlement.png"));
        QVERIFY(!own.isNull());
        for (const bool ahead : {true, false, true}) {
            if (ahead)
                Lecteurs::anticiperImages();
            else
                Lecteurs::oublierImagesAnticipees();
            QCOMPARE(ecran().picture(), own);
            delete rt::formSlot<frmParlement>().data();
        }
    }
};

ORBALIS_TEST_MAIN(TestParlement)
#include "test_parlement.moc"
