// SPDX-License-Identifier: GPL-2.0-or-later
// The table screen driven through its toolbar and scroll bar, on a small data
// folder of its own.
#include "Fixture.h"
#include "controls/FXLabel.h"
#include "controls/FXShape.h"
#include "controls/ImageList.h"
#include "controls/ShapeClock.h"
#include "controls/Toolbar.h"
#include "readers/frmTable.h"
#include "runtime/Application.h"
#include "runtime/Colour.h"
#include "runtime/DisplayScale.h"
#include "runtime/Files.h"
#include "runtime/MsgBox.h"
#include "runtime/Prefetch.h"
#include "runtime/RuntimeError.h"
#include "shell/Module1.h"
#include "shell/frmSommaire.h"
#include "support/TestMain.h"

#include <QApplication>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

using namespace Module1;
using namespace lecteurs_test;

namespace {
// Records in any order; "Italie" twice; the heading of Danemark's record is
// the word "Suède", so the search that compares every field finds it there.
const QString kTable = QStringLiteral("\"France\",\"Le premier\",\"Texte du premier, avec une virgule\"\r\n"
                                      "\"Italie\",\"Pâtes\",\"Premier texte italien\"\r\n"
                                      "\"Danemark\",\"Suède\",\"Texte danois\"\r\n"
                                      "\"Grèce\",\"Olives\",\"Texte grec\"\r\n"
                                      "\"Italie\",\"Pizza\",\"Second texte italien\"\r\n");

QString shown(const QString& heading, const QString& text) { return heading + QChar(10) + QChar(13) + text; }
}

class TestTable : public QObject {
    Q_OBJECT
    std::unique_ptr<Fixture> data;
    QList<int> sons;

    frmTable& ecran()
    {
        frmTable& f = rt::frm<frmTable>();
        f.Show();
        return f;
    }
    // A toolbar button's index from its key.
    static int index(const QString& key)
    {
        static const QStringList keys = {"Allemagne", "Autriche",    "Belgique", "Danemark", "Espagne", "Finlande",
                                         "France",    "Royaume-Uni", "Grèce",    "Irlande",  "Italie",  "Luxembourg",
                                         "Pays-Bas",  "Portugal",    "Suède",    "Retour"};
        return int(keys.indexOf(key)) + 1;
    }
    void choose(frmTable& f, const QString& key)
    {
        const QRect r = f.Bouton->buttonRect(index(key));
        QVERIFY(!r.isEmpty());
        click(f.Bouton, QPointF(r.center()));
    }

private Q_SLOTS:
    void init()
    {
        data = std::make_unique<Fixture>();
        QVERIFY2(data->ready(), "the menu's files could not be copied");
        data->picture(QStringLiteral("Table/Allemagne.gif"), Qt::red);
        data->picture(QStringLiteral("Table/Italie.gif"), Qt::green);
        data->picture(QStringLiteral("Table/Danemark.gif"), Qt::blue);
        data->picture(QStringLiteral("Table/Table1.gif"), Qt::yellow);
        data->text(QStringLiteral("Data/Table.txt"), kTable);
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
        controls::effectclock::setManual(false);
        delete rt::formSlot<frmTable>().data();
        delete rt::formSlot<frmSommaire>().data();
    }

    void opensOnTheFirstRecordWithAllemagne()
    {
        frmTable& f = ecran();
        // Whatever the first record's key, with Allemagne's picture and button.
        QCOMPARE(f.FXLabel1->Caption(),
                 shown(QStringLiteral("Le premier"), QStringLiteral("Texte du premier, avec une virgule")));
        QCOMPARE(f.ImageTable->Picture().pixelColor(1, 1), QColor(Qt::red));
        QCOMPARE(f.FXLabel1->BackPicture().pixelColor(1, 1), QColor(Qt::yellow));
        QCOMPARE(int(f.Bouton->Buttons(1)->Value()), 1);
        for (int i = 2; i <= 16; ++i)
            QCOMPARE(int(f.Bouton->Buttons(i)->Value()), 0);
        QCOMPARE(f.Bouton->Buttons(8)->Key(), QStringLiteral("Royaume-Uni"));
        QCOMPARE(f.Bouton->Buttons(9)->ToolTipText(), QStringLiteral("Grèce"));
        QVERIFY(f.FXLabel1->isVisible());
        QVERIFY(f.ImageTable->isVisible());
        QCOMPARE(f.VScroll1->maximum(), 1290);
        QVERIFY(sons.isEmpty());
    }

    void searchComparesEveryFieldAndTheLastMatchWins_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QColor>("couleur");
        QTest::newRow("a key found twice")
            << QStringLiteral("Italie") << shown(QStringLiteral("Pizza"), QStringLiteral("Second texte italien"))
            << QColor(Qt::green);
        QTest::newRow("a key found as a heading")
            << QStringLiteral("Suède") << shown(QStringLiteral("Texte danois"), QStringLiteral("Grèce")) << QColor();
        QTest::newRow("a key found once")
            << QStringLiteral("Danemark") << shown(QStringLiteral("Suède"), QStringLiteral("Texte danois"))
            << QColor(Qt::blue);
        QTest::newRow("a key not in the file: the text stays")
            << QStringLiteral("Portugal")
            << shown(QStringLiteral("Le premier"), QStringLiteral("Texte du premier, avec une virgule")) << QColor();
    }
    void searchComparesEveryFieldAndTheLastMatchWins()
    {
        QFETCH(QString, key);
        QFETCH(QString, texte);
        QFETCH(QColor, couleur);
        frmTable& f = ecran();
        choose(f, key);
        QCOMPARE(f.FXLabel1->Caption(), texte);
        QCOMPARE(Textes(2), texte.section(QChar(13), 1));
        // Missing pictures are no error: the area stays empty, named after the state.
        if (couleur.isValid())
            QCOMPARE(f.ImageTable->Picture().pixelColor(1, 1), couleur);
        else
            QVERIFY(f.ImageTable->Picture().isNull());
        QCOMPARE(f.ImageTable->Caption(), key);
        QCOMPARE(sons, QList<int>{1});
        QCOMPARE(int(f.Bouton->Buttons(index(key))->Value()), 1);
        QCOMPARE(int(f.Bouton->Buttons(1)->Value()), 0);
        QVERIFY(!rt::Application::instance()->endedStatus());
    }

    void theScrollBarMovesTheTextAndEveryChoiceBringsItBack()
    {
        frmTable& f = ecran();
        const int initial = f.FXLabel1->ScrollOffset();
        // Without scrolling, a choice leaves the label's offset alone.
        choose(f, QStringLiteral("Italie"));
        QCOMPARE(int(f.FXLabel1->ScrollOffset()), initial);
        // Two clicks below the thumb: two large steps.
        const QPoint bas(f.VScroll1->width() / 2, f.VScroll1->height() - 25);
        click(f.VScroll1, QPointF(bas));
        click(f.VScroll1, QPointF(bas));
        QCOMPARE(f.VScroll1->value(), 200);
        QCOMPARE(int(f.FXLabel1->ScrollOffset()), 10 - 200);
        f.VScroll1->setValue(1290);
        QCOMPARE(int(f.FXLabel1->ScrollOffset()), 10 - 1290);
        choose(f, QStringLiteral("Danemark"));
        QCOMPARE(f.VScroll1->value(), 0);
        QCOMPARE(int(f.FXLabel1->ScrollOffset()), 10);
    }

    // As on the anthem's words, the wheel over the text turns the scroll bar.
    void theWheelOverTheTextScrollsIt()
    {
        frmTable& f = ecran();
        auto wheel = [&f](int degrees8) { testsupport::wheel(f.FXLabel1, QPointF(50, 50), degrees8); };
        wheel(-120);
        const int down = f.VScroll1->value();
        QVERIFY(down > 0);
        QCOMPARE(int(f.FXLabel1->ScrollOffset()), 10 - down);
        wheel(-120);
        QCOMPARE(f.VScroll1->value(), 2 * down);
        wheel(120);
        wheel(120);
        QCOMPARE(f.VScroll1->value(), 0);
        QCOMPARE(int(f.FXLabel1->ScrollOffset()), 10);
    }

    // A state without its picture shows its name on the cream ground: dark,
    // and white again over the next picture's ribbon.
    void aStateWithoutPictureKeepsItsNameReadable()
    {
        const auto luminance = [](const QColor& c) {
            const auto lin = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
            return 0.2126 * lin(c.redF()) + 0.7152 * lin(c.greenF()) + 0.0722 * lin(c.blueF());
        };
        frmTable& f = ecran();
        choose(f, QStringLiteral("Grèce"));  // no Table/Grèce.gif in this folder
        QCOMPARE(f.ImageTable->Caption(), QStringLiteral("Grèce"));
        QVERIFY(f.ImageTable->Picture().isNull());
        const QColor texte = rt::toQColor(f.ImageTable->ForeColor());
        const QColor fond = f.picture().pixelColor(f.ImageTable->geometry().center());
        const double a = luminance(texte) + 0.05, b = luminance(fond) + 0.05;
        QVERIFY2(std::max(a, b) / std::min(a, b) >= 4.5, qPrintable(QString::number(std::max(a, b) / std::min(a, b))));
        choose(f, QStringLiteral("Italie"));
        QCOMPARE(rt::toQColor(f.ImageTable->ForeColor()), QColor(Qt::white));
    }

    void laterPicturesFadeInOnceTheFirstHasArrived()
    {
        controls::effectclock::setManual(true);
        frmTable& f = ecran();
        QVERIFY(f.ImageTable->transitionRunning());
        QVERIFY(f.ImageTable->PictureEffect() != 69);
        controls::effectclock::advance(10000);
        QTRY_COMPARE_WITH_TIMEOUT(int(f.ImageTable->PictureEffect()), 69, 10000);
        choose(f, QStringLiteral("Italie"));
        QVERIFY(f.ImageTable->transitionRunning());
        QCOMPARE(int(f.ImageTable->PictureEffect()), 69);
    }

    // A state chosen: the area fades from what it shows, through white, to
    // that state's picture, or to the cream ground when it has none.
    void aStateChosenFadesFromThePictureShown_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QColor>("couleur");  // the picture's, invalid for none
        QTest::newRow("with its picture") << QStringLiteral("Italie") << QColor(Qt::green);
        QTest::newRow("without one") << QStringLiteral("Grèce") << QColor();
    }
    void aStateChosenFadesFromThePictureShown()
    {
        QFETCH(QString, key);
        QFETCH(QColor, couleur);
        controls::effectclock::setManual(true);
        frmTable& f = ecran();
        controls::effectclock::advance(10000);
        QTRY_VERIFY_WITH_TIMEOUT(!f.ImageTable->transitionRunning(), 10000);
        const QRect zone = f.ImageTable->geometry();
        // Away from the caption at the bottom.
        const QPoint milieu = QPoint(zone.width() / 2, zone.height() / 3);
        const QImage avant = f.grab(zone).toImage();
        QCOMPARE(avant.pixelColor(milieu * avant.devicePixelRatio()), QColor(Qt::red));
        choose(f, key);
        QVERIFY(f.ImageTable->transitionRunning());
        QCOMPARE(f.grab(zone).toImage(), avant);
        controls::effectclock::advance(450);
        const QImage blanc = f.grab(zone).toImage();
        QCOMPARE(blanc.pixelColor(milieu * blanc.devicePixelRatio()), QColor(Qt::white));
        controls::effectclock::advance(10000);
        QTRY_VERIFY_WITH_TIMEOUT(!f.ImageTable->transitionRunning(), 10000);
        const QImage apres = f.grab(zone).toImage();
        const QColor attendu = couleur.isValid() ? couleur : f.picture().pixelColor(zone.topLeft() + milieu);
        QCOMPARE(apres.pixelColor(milieu * apres.devicePixelRatio()), attendu);
    }

    void retourPlaysOnlyTheReturnSound()
    {
        frmTable& f = ecran();
        QPointer<frmTable> garde(&f);
        choose(f, QStringLiteral("Retour"));
        QCOMPARE(sons, QList<int>{4});
        QVERIFY(rt::frm<frmSommaire>().isVisible());
        QVERIFY(!garde || garde->isUnloaded());
    }

    // The shipped pictures keep a ribbon at the bottom for the state's name:
    // the name must stand out from it.
    void theStateNameIsReadableOnTheShippedRibbon()
    {
        const auto luminance = [](const QColor& c) {
            const auto lin = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
            return 0.2126 * lin(c.redF()) + 0.7152 * lin(c.greenF()) + 0.0722 * lin(c.blueF());
        };
        Chemin = QStringLiteral(ORBALIS_DATA_DIR);
        frmTable& f = ecran();
        const QColor texte = rt::toQColor(f.ImageTable->ForeColor());
        for (const QString& key :
             {QStringLiteral("Allemagne"), QStringLiteral("Royaume-Uni"), QStringLiteral("Suède")}) {
            choose(f, key);
            QCOMPARE(f.ImageTable->Caption(), key);
            const QImage image(QStringLiteral(ORBALIS_DATA_DIR "/Table/") + key + QStringLiteral(".gif"));
            QVERIFY(!image.isNull());
            // Inside the ribbon, left of the name.
            const QColor ruban = image.pixelColor(100, 377);
            const double a = luminance(texte) + 0.05, b = luminance(ruban) + 0.05;
            const double contraste = std::max(a, b) / std::min(a, b);
            QVERIFY2(contraste >= 4.5, qPrintable(key + QStringLiteral(": contrast %1").arg(contraste)));
        }
    }

    void aFileEndingAfterAMatchingKeyIsARunTimeError()
    {
        data->text(QStringLiteral("Data/Table.txt"), kTable + QStringLiteral("\"Espagne\",\"Tapas\""));
        QStringList boxes;
        rt::setMsgBoxResponder([&](const rt::MsgBoxRequest& r) {
            boxes << r.prompt;
            return int(rt::vbOK);
        });
        frmTable& f = ecran();
        choose(f, QStringLiteral("Espagne"));
        QCOMPARE(rt::Application::instance()->endedStatus(), std::optional<int>(1));
        QCOMPARE(boxes.size(), 1);
        QVERIFY2(boxes[0].contains(QStringLiteral("Table.txt")), qPrintable(boxes[0]));
    }

    // The opening's two pictures are decoded ahead while the screen is made:
    // shown as the files give them at this scale, and none left waiting once
    // the screen has loaded, or failed to (a picture left there would be held
    // for the rest of the run).
    void theOpeningPicturesAreReadOnceWhateverHappens_data()
    {
        QTest::addColumn<QString>("absent");
        QTest::newRow("both there") << QString();
        QTest::newRow("first picture missing") << QStringLiteral("Table/Allemagne.gif");
        QTest::newRow("label background missing") << QStringLiteral("Table/Table1.gif");
    }
    void theOpeningPicturesAreReadOnceWhateverHappens()
    {
        QFETCH(QString, absent);
        const QString premiere = Chemin + QStringLiteral("\\Table\\Allemagne.gif");
        const QString fond = Chemin + QStringLiteral("\\Table\\Table1.gif");
        if (absent.isEmpty()) {
            frmTable& f = ecran();
            QCOMPARE(f.ImageTable->Picture(), rt::loadPictureFromDisk(premiere, rt::displayscale::current()));
            QCOMPARE(f.FXLabel1->BackPicture(), rt::loadPictureFromDisk(fond, rt::displayscale::current()));
        } else {
            data->remove(absent);
            QVERIFY_THROWS_EXCEPTION(rt::RuntimeError, rt::frm<frmTable>());
        }
        QVERIFY(!rt::prefetch::takePicture(premiere));
        QVERIFY(!rt::prefetch::takePicture(fond));
    }

    void aMissingFirstPictureOrTextIsARunTimeError_data()
    {
        QTest::addColumn<QString>("absent");
        QTest::newRow("Allemagne") << QStringLiteral("Table/Allemagne.gif");
        QTest::newRow("label background") << QStringLiteral("Table/Table1.gif");
        QTest::newRow("texts") << QStringLiteral("Data/Table.txt");
    }
    void aMissingFirstPictureOrTextIsARunTimeError()
    {
        QFETCH(QString, absent);
        data->remove(absent);
        try {
            rt::frm<frmTable>();
            QFAIL("the screen loaded");
        } catch (const rt::RuntimeError& e) {
            QCOMPARE(e.kind(), rt::ErrorKind::FileNotFound);
        }
    }
};

ORBALIS_TEST_MAIN(TestTable)
#include "test_table.moc"
