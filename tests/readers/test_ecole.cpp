// SPDX-License-Identifier: GPL-2.0-or-later
// The school screen driven through its hot-spot layer's mouse events, on a
// small data folder with a map of fifteen rectangles.
#include "Fixture.h"
#include "controls/FXLabel.h"
#include "controls/FXShape.h"
#include "controls/FXSnd.h"
#include "readers/frmEcole.h"
#include "runtime/Application.h"
#include "runtime/MsgBox.h"
#include "shell/Module1.h"
#include "shell/frmSommaire.h"
#include "support/TestMain.h"

#include <QFontMetrics>

using namespace Module1;
using namespace lecteurs_test;

namespace {
// Hot spot k: a 100 by 70 rectangle, three to a row, in a layer of 374 by 434 pixels.
QRect tache(int k) { return QRect(10 + (k % 3) * 120, 10 + (k / 3) * 85, 100, 70); }

QByteArray carte()
{
    QByteArray m = "hotspots 1\nsize 374 434\n";
    for (int k = 0; k < 15; ++k) {
        const QRect r = tache(k);
        m += "spot " + QByteArray::number(k) + "\npoly ";
        for (const QPoint& p : {r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()})
            m += QByteArray::number(p.x()) + ',' + QByteArray::number(p.y()) + ' ';
        m += '\n';
    }
    return m;
}

QString champs(int n)
{
    QStringList f;
    for (int k = 1; k <= n; ++k)
        f << QStringLiteral("\"Texte %1, de l'école\"").arg(k);
    return f.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

// Between the spots of the first two rows.
const QPointF kHorsTache(5, 82);
}

class TestEcole : public QObject {
    Q_OBJECT
    std::unique_ptr<Fixture> data;
    QList<int> sons;

    frmEcole& ecran()
    {
        frmEcole& f = rt::frm<frmEcole>();
        f.Show();
        return f;
    }
    static QPointF dans(int k) { return QRectF(tache(k)).center(); }

private Q_SLOTS:
    void init()
    {
        data = std::make_unique<Fixture>();
        QVERIFY2(data->ready(), "the menu's files could not be copied");
        data->picture(QStringLiteral("Ecole/Ecole.gif"), Qt::darkGreen, QSize(640, 480));
        data->picture(QStringLiteral("Ecole/HEcole.gif"), Qt::yellow, QSize(374, 434));
        data->file(QStringLiteral("Hspot/Hspotecole.hsp"), carte());
        data->text(QStringLiteral("Data/Ecole.txt"), champs(15));
        Chemin = data->root();
        Textes.clear();
        sons.clear();
        setSonObserver([this](int n) { sons << n; });
    }
    void cleanup()
    {
        setSonObserver({});
        rt::setMsgBoxResponder({});
        rt::Application::instance()->clearEnded();
        delete rt::formSlot<frmEcole>().data();
        delete rt::formSlot<frmSommaire>().data();
    }

    void opensOnTheHeading()
    {
        frmEcole& f = ecran();
        QCOMPARE(f.FXLTexte->Caption(), QStringLiteral("Tous à vos cartables !"));
        QVERIFY(f.FXShape1->isVisible() && f.FXLTexte->isVisible() && f.FXShape2->isVisible());
        QCOMPARE(f.FXShape1->hotSpotMap().count(), 15);
        QCOMPARE(f.FXShape1->geometry(), QRect(16, 14, 374, 434));
        QCOMPARE(Textes(15), QStringLiteral("Texte 15, de l'école"));
    }

    void releaseOnASpotShowsItsTextAtItsSize_data()
    {
        QTest::addColumn<int>("spot");
        QTest::addColumn<int>("taille");
        QTest::newRow("0") << 0 << 9;
        QTest::newRow("1") << 1 << 12;
        QTest::newRow("6") << 6 << 10;
        QTest::newRow("7") << 7 << 14;
        QTest::newRow("12") << 12 << 11;
        QTest::newRow("14") << 14 << 12;
    }
    void releaseOnASpotShowsItsTextAtItsSize()
    {
        QFETCH(int, spot);
        QFETCH(int, taille);
        frmEcole& f = ecran();
        moveTo(f.FXShape1, dans(spot));
        click(f.FXShape1, dans(spot));
        QCOMPARE(f.FXLTexte->Caption(), QStringLiteral("Texte %1, de l'école").arg(spot + 1));
        QCOMPARE(int(f.FXLTexte->TextSize()), taille);
        QCOMPARE(int(f.FXLTexte->TextEffect()), 53);
        QCOMPARE(f.FXSnd1->FileName(), Chemin + QStringLiteral("\\Media\\son10.wav"));
        QCOMPARE(int(f.FXSnd1->Command()), int(FXSnd::CommandPlay));
        QVERIFY(sons.isEmpty());
    }

    void theSpotLitLastStaysLitOffTheSpots()
    {
        frmEcole& f = ecran();
        moveTo(f.FXShape1, dans(3));
        QCOMPARE(int(f.FXShape1->HotSpotLit()), 3);
        QCOMPARE(int(f.FXShape1->HotSpotEffect()), 20);
        moveTo(f.FXShape1, kHorsTache);
        QCOMPARE(int(f.FXShape1->HotSpotLit()), 3);
        const int avant = f.FXLTexte->TextSize();
        // Released off every spot (with the right button): the lit spot's text, the size unchanged.
        press(f.FXShape1, kHorsTache, Qt::RightButton);
        release(f.FXShape1, kHorsTache, Qt::RightButton);
        QCOMPARE(f.FXLTexte->Caption(), QStringLiteral("Texte 4, de l'école"));
        QCOMPARE(int(f.FXLTexte->TextSize()), avant);
        QCOMPARE(int(f.FXSnd1->Command()), int(FXSnd::CommandPlay));
        // Hovering plays no interface sound.
        QVERIFY(sons.isEmpty());
    }

    // Released off every spot, the text of the spot lit last keeps the size
    // of the text before; a long one in a large size still shows whole.
    void aLongTextKeptAtALargerSizeStillFits()
    {
        QStringList f;
        const QString longue = QStringLiteral("Les grandes vacances ne durent pas le même temps partout en Europe. ")
                                   .repeated(12)
                                   .trimmed();
        f << QStringLiteral("\"%1\"").arg(longue);
        for (int k = 2; k <= 15; ++k)
            f << QStringLiteral("\"Texte %1\"").arg(k);
        data->text(QStringLiteral("Data/Ecole.txt"), f.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
        frmEcole& e = ecran();
        FXLabel* texte = e.FXLTexte;
        auto hauteur = [texte] {
            const QRect room(0, 0, texte->width() - 4, 100000);
            return QFontMetrics(texte->shownFont())
                .boundingRect(room, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, texte->Caption())
                .height();
        };
        moveTo(e.FXShape1, dans(7));
        click(e.FXShape1, dans(7));
        QCOMPARE(int(texte->TextSize()), 14);
        QCOMPARE(texte->shownFont().pointSizeF(), 14.0);  // a short text keeps its size
        moveTo(e.FXShape1, dans(0));
        moveTo(e.FXShape1, kHorsTache);
        click(e.FXShape1, kHorsTache);
        QCOMPARE(texte->Caption(), longue);
        QCOMPARE(int(texte->TextSize()), 14);
        QVERIFY2(texte->shownFont().pointSizeF() < 14.0, qPrintable(QString::number(texte->shownFont().pointSizeF())));
        QVERIFY2(hauteur() <= texte->height() - 4, qPrintable(QString::number(hauteur())));
        // Released on its own spot, its own size, which fits as well.
        click(e.FXShape1, dans(0));
        QCOMPARE(int(texte->TextSize()), 9);
        QVERIFY(hauteur() <= texte->height() - 4);
    }

    void movingWithinASpotLightsItOnce()
    {
        frmEcole& f = ecran();
        moveTo(f.FXShape1, dans(5));
        // Marked by hand: a second lighting of the same spot would write 20 again.
        f.FXShape1->setHotSpotEffect(0);
        moveTo(f.FXShape1, dans(5) + QPointF(20, 10));
        QCOMPARE(int(f.FXShape1->HotSpotEffect()), 0);
        moveTo(f.FXShape1, dans(8));
        QCOMPARE(int(f.FXShape1->HotSpotLit()), 8);
        QCOMPARE(int(f.FXShape1->HotSpotEffect()), 20);
    }

    void beforeAnySpotIsLitAReleaseShowsNothing()
    {
        // A read outside slots 1 to 15 would be a run-time error: its box answered, the end recorded.
        rt::setMsgBoxResponder([](const rt::MsgBoxRequest&) { return int(rt::vbOK); });
        frmEcole& f = ecran();
        Textes(1) = QStringLiteral("jamais");
        moveTo(f.FXShape1, kHorsTache);
        click(f.FXShape1, kHorsTache);
        QCOMPARE(f.FXLTexte->Caption(), QStringLiteral("Tous à vos cartables !"));
        QCOMPARE(int(f.FXSnd1->Command()), 0);
        QVERIFY(f.FXShape1->HotSpotLit() < 0);
        QVERIFY(!rt::Application::instance()->endedStatus());
    }

    void aShortFileLeavesTheLaterSlotsAsTheyWere()
    {
        for (int k = 1; k <= 15; ++k)
            Textes(k) = QStringLiteral("avant %1").arg(k);
        data->text(QStringLiteral("Data/Ecole.txt"), champs(10));
        frmEcole& f = ecran();
        QCOMPARE(Textes(10), QStringLiteral("Texte 10, de l'école"));
        moveTo(f.FXShape1, dans(12));
        click(f.FXShape1, dans(12));
        QCOMPARE(f.FXLTexte->Caption(), QStringLiteral("avant 13"));
    }

    void returnStopsTheSoundAndGoesBack()
    {
        frmEcole& f = ecran();
        QPointer<frmEcole> garde(&f);
        moveTo(f.FXShape1, dans(2));
        click(f.FXShape1, dans(2));
        press(f.FXShape2, middle(f.FXShape2));
        QCOMPARE(int(f.FXShape2->ButtonLook()), 1);
        release(f.FXShape2, middle(f.FXShape2));
        QCOMPARE(sons, QList<int>{4});
        QVERIFY(rt::frm<frmSommaire>().isVisible());
        QVERIFY(garde && garde->isUnloaded());
        QCOMPARE(int(garde->FXSnd1->Command()), int(FXSnd::CommandStop));
    }
};

ORBALIS_TEST_MAIN(TestEcole)
#include "test_ecole.moc"
