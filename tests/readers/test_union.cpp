// SPDX-License-Identifier: GPL-2.0-or-later
// The history screen driven through its buttons' mouse events, on a small
// data folder of its own.
#include "Fixture.h"
#include "controls/FXLabel.h"
#include "controls/FXShape.h"
#include "readers/frmUnion.h"
#include "runtime/RuntimeError.h"
#include "shell/Module1.h"
#include "shell/frmSommaire.h"
#include "support/TestMain.h"

using namespace Module1;
using namespace lecteurs_test;

namespace {
const QString kQuatre =
    QStringLiteral("\"Premier, avec une virgule\"\r\n\"Deuxième\"\r\n\"Troisième\"\r\n\"Quatrième\"\r\n");
}

class TestUnion : public QObject {
    Q_OBJECT
    std::unique_ptr<Fixture> data;
    QList<int> sons;

    frmUnion& ecran()
    {
        frmUnion& f = rt::frm<frmUnion>();
        f.Show();
        return f;
    }

private Q_SLOTS:
    void init()
    {
        data = std::make_unique<Fixture>();
        QVERIFY2(data->ready(), "the menu's files could not be copied");
        data->picture(QStringLiteral("Union/Fond.gif"), Qt::darkBlue, QSize(640, 480));
        data->text(QStringLiteral("Data/Union.txt"), kQuatre);
        Chemin = data->root();
        Textes.clear();
        sons.clear();
        setSonObserver([this](int n) { sons << n; });
    }
    void cleanup()
    {
        setSonObserver({});
        delete rt::formSlot<frmUnion>().data();
        delete rt::formSlot<frmSommaire>().data();
    }

    void opensWithTitlesAndAnEmptyText()
    {
        frmUnion& f = ecran();
        QCOMPARE(f.size(), QSize(640, 480));
        QCOMPARE(f.picture().pixelColor(5, 5), QColor(Qt::darkBlue));
        QCOMPARE(f.FXShape2(1)->Caption(), QStringLiteral("Pourquoi a-t-on créé l'Union européenne ?"));
        QCOMPARE(f.FXShape2(2)->Caption(), QStringLiteral("Les débuts de la construction européenne"));
        QCOMPARE(f.FXShape2(3)->Caption(), QStringLiteral("De nouveaux membres pour l'Union européenne"));
        QCOMPARE(f.FXShape2(4)->Caption(), QStringLiteral("En mai, tous pour la fête de l'Union"));
        QCOMPARE(f.FXShape1->Caption(), QStringLiteral("L'UNION EUROPEENNE"));
        for (int i = 1; i <= 4; ++i)
            QVERIFY(f.FXShape2(i)->isVisible());
        QVERIFY(f.FXLTexte->isVisible());
        QVERIFY(f.FXLTexte->Caption().isEmpty());
        QCOMPARE(int(f.FXLTexte->TextEffect()), 0);
        QCOMPARE(Textes(1), QStringLiteral("Premier, avec une virgule"));
        QCOMPARE(Textes(4), QStringLiteral("Quatrième"));
    }

    void chapterShownOnReleaseWithItsSize_data()
    {
        QTest::addColumn<int>("chapitre");
        QTest::addColumn<QString>("texte");
        QTest::addColumn<int>("taille");
        QTest::newRow("1") << 1 << QStringLiteral("Premier, avec une virgule") << 13;
        QTest::newRow("2") << 2 << QStringLiteral("Deuxième") << 12;
        QTest::newRow("3") << 3 << QStringLiteral("Troisième") << 11;
        QTest::newRow("4") << 4 << QStringLiteral("Quatrième") << 14;
    }
    void chapterShownOnReleaseWithItsSize()
    {
        QFETCH(int, chapitre);
        QFETCH(QString, texte);
        QFETCH(int, taille);
        frmUnion& f = ecran();
        FXShape* b = f.FXShape2(chapitre);
        press(b, middle(b));
        // While held: pressed look, the text area lit, nothing shown yet.
        QVERIFY(b->Held());
        QCOMPARE(int(b->ButtonLook()), 1);
        QVERIFY(f.FXLTexte->Highlight());
        QVERIFY(f.FXLTexte->Caption().isEmpty());
        QVERIFY(sons.isEmpty());
        release(b, middle(b));
        QCOMPARE(f.FXLTexte->Caption(), texte);
        QCOMPARE(int(f.FXLTexte->TextSize()), taille);
        QCOMPARE(int(f.FXLTexte->TextEffect()), 10);
        QCOMPARE(int(b->ButtonLook()), 2);
        QVERIFY(!b->Held());
        QVERIFY(!f.FXLTexte->Highlight());
        QCOMPARE(sons, QList<int>{1});
    }

    void releaseOutsideTheButtonStillShowsItsChapter()
    {
        frmUnion& f = ecran();
        FXShape* b = f.FXShape2(2);
        press(b, middle(b));
        // Released far below, over the next chapter's button.
        release(b, QPointF(10, b->height() + 40));
        QCOMPARE(f.FXLTexte->Caption(), QStringLiteral("Deuxième"));
        QCOMPARE(int(f.FXShape2(3)->ButtonLook()), 0);
        QCOMPARE(int(b->ButtonLook()), 2);
    }

    void aChapterReadTwiceSoundsTwiceAndKeepsItsLook()
    {
        frmUnion& f = ecran();
        click(f.FXShape2(3));
        click(f.FXShape2(1));
        f.FXLTexte->setTextEffect(0);
        click(f.FXShape2(3));
        QCOMPARE(f.FXLTexte->Caption(), QStringLiteral("Troisième"));
        QCOMPARE(int(f.FXLTexte->TextEffect()), 10);
        QCOMPARE(int(f.FXLTexte->TextSize()), 11);
        QCOMPARE(sons, (QList<int>{1, 1, 1}));
        // Chapters already read keep the used look; the others stay raised.
        QCOMPARE(int(f.FXShape2(1)->ButtonLook()), 2);
        QCOMPARE(int(f.FXShape2(4)->ButtonLook()), 0);
    }

    void groupsOfFourReadToTheEnd_data()
    {
        QTest::addColumn<QString>("contenu");
        QTest::addColumn<QStringList>("attendu");
        const QStringList avant = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")};
        QTest::newRow("two groups: the last wins") << QStringLiteral("un,deux,trois,quatre\r\ncinq,six,sept,huit\r\n")
                                                   << QStringList{QStringLiteral("cinq"), QStringLiteral("six"),
                                                                  QStringLiteral("sept"), QStringLiteral("huit")};
        QTest::newRow("empty file: the slots keep what they held") << QString() << avant;
    }
    void groupsOfFourReadToTheEnd()
    {
        QFETCH(QString, contenu);
        QFETCH(QStringList, attendu);
        for (int k = 1; k <= 4; ++k)
            Textes(k) = QString(QChar(u'a' + k - 1));
        data->text(QStringLiteral("Data/Union.txt"), contenu);
        frmUnion& f = ecran();
        for (int k = 1; k <= 4; ++k) {
            click(f.FXShape2(k));
            QCOMPARE(f.FXLTexte->Caption(), attendu[k - 1]);
        }
    }

    void aGroupCutShortIsARunTimeError()
    {
        data->text(QStringLiteral("Data/Union.txt"), QStringLiteral("un,deux,trois,quatre\r\ncinq,six\r\n"));
        try {
            rt::frm<frmUnion>();
            QFAIL("the screen loaded");
        } catch (const rt::RuntimeError& e) {
            QCOMPARE(e.kind(), rt::ErrorKind::ReadPastEnd);
        }
        data->remove(QStringLiteral("Union/Fond.gif"));
        delete rt::formSlot<frmUnion>().data();
        try {
            rt::frm<frmUnion>();
            QFAIL("the screen loaded without its picture");
        } catch (const rt::RuntimeError& e) {
            QCOMPARE(e.kind(), rt::ErrorKind::FileNotFound);
        }
    }

    void returnButtonGoesBackToTheMenu() { returnsToTheMenu(ecran(), sons); }
};

ORBALIS_TEST_MAIN(TestUnion)
#include "test_union.moc"
