// SPDX-License-Identifier: GPL-2.0-or-later
// The costume screen driven through its toolbar, on a small data folder of
// its own; its fifteen paragraphs checked against the table they follow.
#include "Fixture.h"
#include "controls/FXLabel.h"
#include "controls/FXShape.h"
#include "controls/FXSnd.h"
#include "controls/ImageList.h"
#include "controls/ShapeClock.h"
#include "controls/TextLayout.h"
#include "controls/Toolbar.h"
#include "readers/frmMode.h"
#include "runtime/Application.h"
#include "runtime/MsgBox.h"
#include "shell/Module1.h"
#include "shell/Module2.h"
#include "shell/frmSommaire.h"
#include "support/TestMain.h"

using namespace Module1;
using namespace lecteurs_test;

namespace {
const QStringList kCles = {"Allemagne", "Autriche",    "Belgique", "Danemark", "Espagne", "Finlande",
                           "France",    "Royaume-Uni", "Grèce",    "Irlande",  "Italie",  "Luxembourg",
                           "Pays-Bas",  "Portugal",    "Suède",    "Retour"};
const QColor kFond(20, 40, 90);

// Whether any pixel of the row or column differs from the background.
bool encre(const QImage& img, bool colonne, int at)
{
    const int n = colonne ? img.height() : img.width();
    for (int i = 0; i < n; ++i) {
        const QColor c = colonne ? img.pixelColor(at, i) : img.pixelColor(i, at);
        if (std::abs(c.red() - kFond.red()) + std::abs(c.green() - kFond.green()) + std::abs(c.blue() - kFond.blue()) >
            30)
            return true;
    }
    return false;
}
}

class TestMode : public QObject {
    Q_OBJECT
    std::unique_ptr<Fixture> data;
    QList<int> sons;

    frmMode& ecran()
    {
        frmMode& f = rt::frm<frmMode>();
        f.Show();
        return f;
    }
    void choose(frmMode& f, const QString& key)
    {
        const QRect r = f.Bouton->buttonRect(int(kCles.indexOf(key)) + 1);
        QVERIFY(!r.isEmpty());
        click(f.Bouton, QPointF(r.center()));
    }
    // Runs the label's animation to its end on the manual clock.
    static void finish(FXLabel* label)
    {
        for (int i = 0; i < 200 && label->animationRunning(); ++i) {
            controls::effectclock::advance(50);
            QTest::qWait(1);
        }
    }

private Q_SLOTS:
    void init()
    {
        data = std::make_unique<Fixture>();
        QVERIFY2(data->ready(), "the menu's files could not be copied");
        data->picture(QStringLiteral("Mode/Personnages.gif"), kFond, QSize(640, 480));
        for (int i = 0; i < 15; ++i)
            data->picture(QStringLiteral("Mode/%1.gif").arg(kCles[i]), QColor::fromHsv(i * 20, 200, 200));
        Chemin = data->root();
        sons.clear();
        setSonObserver([this](int n) { sons << n; });
        controls::effectclock::setManual(true);
    }
    void cleanup()
    {
        setSonObserver({});
        rt::setMsgBoxResponder({});
        rt::Application::instance()->clearEnded();
        controls::effectclock::setManual(false);
        delete rt::formSlot<frmMode>().data();
        delete rt::formSlot<frmSommaire>().data();
    }

    void opensOnTheTitleWithItsMusic()
    {
        frmMode& f = ecran();
        QVERIFY(Module2::estAuPremierPlan(&f));
        QCOMPARE(f.FXMode->Caption(), QStringLiteral("A la mode... Europééenne"));
        QCOMPARE(f.FXMode->Font().Size(), 27.75);
        QVERIFY(f.FXMode->Font().Bold());
        QCOMPARE(int(f.FXMode->AnimationStyle()), 4);
        QCOMPARE(f.FXSnd1->FileName(), Chemin + QStringLiteral("\\Mode\\Music.mid"));
        QCOMPARE(int(f.FXSnd1->Command()), int(FXSnd::CommandPlay));
        QVERIFY(f.FXMode->isVisible());
        QVERIFY(!f.Imagemode->isVisible());
        QCOMPARE(int(f.Imagemode->PictureEffect()), 36);
        QCOMPARE(int(f.Imagemode->PictureEffectParam()), 200);
        for (int i = 1; i <= 16; ++i) {
            QCOMPARE(f.Bouton->Buttons(i)->Key(), kCles[i - 1]);
            QCOMPARE(f.Bouton->Buttons(i)->ToolTipText(), kCles[i - 1]);
            QCOMPARE(int(f.Bouton->Buttons(i)->Value()), 0);
        }
        // The bars come with the end of the title's animation.
        QVERIFY(!f.FXLabel1->isVisible() && !f.FXLabel2->isVisible());
        finish(f.FXMode);
        QVERIFY(f.FXLabel1->isVisible() && f.FXLabel2->isVisible());
    }

    void theTitleStaysWholeWhileItBounces()
    {
        frmMode& f = ecran();
        QVERIFY(f.FXMode->animationRunning());
        int frames = 0;
        for (int i = 0; i < 200 && f.FXMode->animationRunning(); ++i, ++frames) {
            const QImage img = f.grab(f.FXMode->geometry()).toImage();
            for (int edge : {0, img.width() - 1})
                QVERIFY2(!encre(img, true, edge), qPrintable(QStringLiteral("cut at x=%1, frame %2").arg(edge).arg(i)));
            QVERIFY2(!encre(img, false, 0), qPrintable(QStringLiteral("cut at the top, frame %1").arg(i)));
            controls::effectclock::advance(20);
        }
        QVERIFY(frames > 10);
        // And the title is there at the end.
        QVERIFY(encre(f.grab(f.FXMode->geometry()).toImage(), false, 20));
    }

    void eachStateShowsItsParagraph_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("opening");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("size");
        auto row = [](const char* k, const char* o, int l, int s) {
            QTest::newRow(k) << QString::fromUtf8(k) << QString::fromUtf8(o) << l << s;
        };
        row("Allemagne", "Les Allemands préfèrent avoir des vêtements décontractés", 525, 12);
        row("Autriche", "Les Autrichiens suivent la mode européenne.", 343, 12);
        row("Belgique", "Les Belges suivent les modes européennes", 105, 14);
        row("Danemark", "Les Danois préfèrent s'habiller avec des vêtements", 146, 14);
        row("Espagne", "Les Espagnols aiment être bien habillés.", 317, 13);
        row("Finlande", "Les vêtements des Finlandais sont portés", 499, 12);
        row("France", "Les Français sont préoccupés par leur apparence", 331, 12);
        row("Royaume-Uni", "Les Anglais respectent les coutumes", 371, 12);
        row("Grèce", "Les Grecs portent des tenues traditionnelles", 217, 14);
        row("Irlande", "Les Irlandais ne se distinguent guère", 131, 14);
        row("Italie", "Milan est la principale ville de la mode", 156, 14);
        row("Luxembourg", "Les Luxembourgeois suivent la mode européenne.", 107, 14);
        row("Pays-Bas", "Les Néerlandais sont attirés par le modèle américain", 347, 14);
        row("Portugal", "Les Portugais s'habillent de manière classique.", 510, 12);
        row("Suède", "Les costumes traditionnels changent pour les fêtes", 104, 14);
    }
    void eachStateShowsItsParagraph()
    {
        QFETCH(QString, key);
        QFETCH(QString, opening);
        QFETCH(int, length);
        QFETCH(int, size);
        frmMode& f = ecran();
        choose(f, key);
        const QString text = f.FXMode->Caption();
        QVERIFY2(text.startsWith(opening), qPrintable(text.left(80)));
        QCOMPARE(text.size(), length);
        QVERIFY(!text.contains(u'\n') && !text.contains(u'\r'));
        QCOMPARE(text.contains(u'"'), key == "Allemagne" || key == "Autriche" || key == "Pays-Bas");
        QCOMPARE(f.FXMode->Font().Size(), double(size));
        QCOMPARE(int(f.FXMode->ForeColor()), 65535);
        // It fits the label at its size, without scrolling.
        controls::FontRef font = f.FXMode->Font();
        const QFont shown = controls::FontSpec{font.Name(), font.Size(), font.Bold(), font.Italic()}.toFont();
        const int h = controls::wrappedTextHeight(text, shown, f.FXMode->width());
        QVERIFY2(h <= f.FXMode->height(), qPrintable(QStringLiteral("%1 px of %2").arg(h).arg(f.FXMode->height())));
        QCOMPARE(f.Imagemode->Picture().pixelColor(1, 1).rgb(),
                 QColor::fromHsv(int(kCles.indexOf(key)) * 20, 200, 200).rgb());
        QVERIFY(f.Imagemode->isVisible());
        QCOMPARE(sons, QList<int>{1});
        QCOMPARE(int(f.Bouton->Buttons(int(kCles.indexOf(key)) + 1)->Value()), 1);
    }

    void theShadowOfAllemagneStaysForTheVisit()
    {
        frmMode& f = ecran();
        const int design = f.FXMode->TextStyle();
        QVERIFY(design != 7);
        choose(f, QStringLiteral("France"));
        QCOMPARE(int(f.FXMode->TextStyle()), design);
        choose(f, QStringLiteral("Allemagne"));
        QCOMPARE(int(f.FXMode->TextStyle()), 7);
        choose(f, QStringLiteral("France"));
        QVERIFY(f.FXMode->Caption().startsWith(QStringLiteral("Les Français sont préoccupés")));
        QCOMPARE(int(f.FXMode->TextStyle()), 7);
    }

    void choosingHidesTheBarsUntilTheNextNotify()
    {
        frmMode& f = ecran();
        finish(f.FXMode);
        QVERIFY(f.FXLabel1->isVisible());
        choose(f, QStringLiteral("Italie"));
        QVERIFY(!f.FXLabel1->isVisible() && !f.FXLabel2->isVisible());
        finish(f.FXMode);
        QVERIFY(f.FXLabel1->isVisible() && f.FXLabel2->isVisible());
    }

    void theSameStateTwiceSoundsAndLoadsTwice()
    {
        frmMode& f = ecran();
        choose(f, QStringLiteral("Grèce"));
        controls::effectclock::advance(5000);
        QTRY_VERIFY_WITH_TIMEOUT(!f.Imagemode->transitionRunning(), 5000);
        choose(f, QStringLiteral("Grèce"));
        QVERIFY(f.Imagemode->transitionRunning());
        QCOMPARE(sons, (QList<int>{1, 1}));
        // The music was never started again.
        QCOMPARE(int(f.FXSnd1->Command()), int(FXSnd::CommandPlay));
    }

    void retourPlaysBothSoundsAndLoadsNoPicture()
    {
        frmMode& f = ecran();
        QPointer<frmMode> garde(&f);
        choose(f, QStringLiteral("Retour"));
        QCOMPARE(sons, (QList<int>{1, 4}));
        QVERIFY(rt::frm<frmSommaire>().isVisible());
        QVERIFY(garde && garde->isUnloaded());
        QVERIFY(garde->Imagemode->Picture().isNull());
        QCOMPARE(int(garde->FXSnd1->Command()), int(FXSnd::CommandStop));
        QVERIFY(!rt::Application::instance()->endedStatus());
    }

    void aMissingCostumeIsARunTimeErrorAfterTheParagraph()
    {
        data->remove(QStringLiteral("Mode/Suède.gif"));
        rt::setMsgBoxResponder([](const rt::MsgBoxRequest&) { return int(rt::vbOK); });
        frmMode& f = ecran();
        choose(f, QStringLiteral("Suède"));
        QCOMPARE(rt::Application::instance()->endedStatus(), std::optional<int>(1));
        QVERIFY(f.FXMode->Caption().startsWith(QStringLiteral("Les costumes traditionnels changent")));
    }
};

ORBALIS_TEST_MAIN(TestMode)
#include "test_mode.moc"
