// SPDX-License-Identifier: GPL-2.0-or-later
// The identity sheet's panels: drawn by the window itself, pixel for pixel as
// the styled frames they stand for, and its picture made ahead with them on
// it while the menu waits, the same sheet to the pixel as one made on the
// spot. Run again at other scales (test_panneaux.cmake).
#include "app/Registre.h"
#include "controls/FXVid.h"
#include "maps/Panneau.h"
#include "maps/frmEtat.h"
#include "runtime/DisplayScale.h"
#include "runtime/Form.h"
#include "shell/Ecrans.h"
#include "shell/Module1.h"
#include "support/Errors.h"
#include "support/Files.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFrame>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QWidget>
#include <optional>

using namespace Module1;

namespace {
const QString kData = QStringLiteral(ORBALIS_DATA_DIR);

// A ground with stripes of three colours, so that the panels' antialiased
// edges blend over more than one; the panel drawn on it last when given.
class Fond : public QWidget {
public:
    std::optional<QRect> panneau;
    QColor fond, bord;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), QColor(250, 246, 232));
        const QColor bandes[] = {QColor(30, 60, 160), QColor(240, 200, 20), QColor(200, 40, 40)};
        for (int x = 0, i = 0; x < width(); x += 5, ++i)
            p.fillRect(QRect(x, 0, 2, height()), bandes[i % 3]);
        if (panneau)
            panneau::dessiner(p, *panneau, fond, bord);
    }
};

// A sheet opened with the data folder as it is, its clip stopped so that no
// frame of it comes between two pictures of the window.
QImage fiche()
{
    frmEtat& f = rt::frm<frmEtat>();
    f.Show();
    f.Video->setFileName(QString());
    return f.grab().toImage();
}

void fermer()
{
    if (rt::isLoaded<frmEtat>())
        delete rt::formSlot<frmEtat>().data();
}
}

class TestPanneaux : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup()
    {
        frmEtat::OublierFond();
        fermer();
        Chemin = kData;
    }

    void panelIsTheStyledFrame_data()
    {
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<QString>("fond");
        QTest::addColumn<QString>("bord");
        QTest::newRow("a figure's box") << QRect(332, 28, 62, 26) << QStringLiteral("#fff6cc")
                                        << QStringLiteral("#e0b400");
        QTest::newRow("a sentence's box, wide")
            << QRect(72, 380, 558, 46) << QStringLiteral("#e3f5dc") << QStringLiteral("#5fae4f");
        QTest::newRow("tall and narrow, at the window's corner")
            << QRect(0, 0, 11, 90) << QStringLiteral("#e2ecff") << QStringLiteral("#6f95d8");
        QTest::newRow("odd sizes") << QRect(7, 13, 307, 63) << QStringLiteral("#ffe9d6") << QStringLiteral("#e08a3c");
    }
    void panelIsTheStyledFrame()
    {
        QFETCH(QRect, rect);
        QFETCH(QString, fond);
        QFETCH(QString, bord);
        Fond styled;
        styled.setFixedSize(640, 480);
        auto* frame = new QFrame(&styled);
        frame->setGeometry(rect);
        frame->setStyleSheet(
            QStringLiteral("QFrame { background: %1; border: 1px solid %2; border-radius: 5px; }").arg(fond, bord));
        Fond drawn;
        drawn.setFixedSize(640, 480);
        drawn.panneau = rect;
        drawn.fond = QColor(fond);
        drawn.bord = QColor(bord);
        const QImage attendu = styled.grab().toImage();
        QCOMPARE(attendu.devicePixelRatio(), rt::displayscale::current());
        QCOMPARE(drawn.grab().toImage(), attendu);
    }

    // The picture made ahead is taken by the sheet that opens, which then
    // looks as one that read its picture and drew its panels itself.
    void sheetMadeAheadIsTheSameSheet()
    {
        Chemin = kData;
        const QImage surLeChamp = fiche();
        QVERIFY(!rt::frm<frmEtat>().panneauxDansLeFond());
        fermer();

        // Made ahead at a scale of 1 only: the twin picture of the larger
        // scales would weigh on the menu's memory.
        frmEtat::AnticiperFond();
        QCOMPARE(frmEtat::FondAnticipeEnAttente(), rt::displayscale::current() < 1.5);
        const QImage anticipee = fiche();
        QVERIFY(!frmEtat::FondAnticipeEnAttente());
        QCOMPARE(rt::frm<frmEtat>().panneauxDansLeFond(), rt::displayscale::current() == 1.0);
        QCOMPARE(anticipee, surLeChamp);

        // Nothing is made while the sheet is open, nor for the next one.
        frmEtat::AnticiperFond();
        QVERIFY(!frmEtat::FondAnticipeEnAttente());
    }

    // A picture made ahead for another data folder, or forgotten with the
    // menu, is not the one shown.
    void onlyTheSheetsOwnPictureIsTaken()
    {
        QTemporaryDir a, b;
        for (const auto& [dir, couleur] : {std::pair{&a, QColor(200, 30, 30)}, std::pair{&b, QColor(20, 140, 40)}}) {
            QImage image(640, 480, QImage::Format_RGB32);
            image.fill(couleur);
            testsupport::writeFile(dir->path() + QStringLiteral("/Data/Identité.txt"), QByteArray());
            QVERIFY(QDir().mkpath(dir->path() + QStringLiteral("/Fiche")));
            // Any picture the program reads does: a PNG under the sheet's name.
            QVERIFY(image.save(dir->path() + QStringLiteral("/Fiche/fichetat.gif"), "PNG"));
        }
        const auto coin = [] { return rt::frm<frmEtat>().picture().pixelColor(1, 1); };

        Chemin = a.path();
        frmEtat::AnticiperFond();
        Chemin = b.path();
        rt::frm<frmEtat>().Show();
        QCOMPARE(coin(), QColor(20, 140, 40));
        QVERIFY(!rt::frm<frmEtat>().panneauxDansLeFond());
        fermer();

        frmEtat::AnticiperFond();
        frmEtat::OublierFond();
        QVERIFY(!frmEtat::FondAnticipeEnAttente());
        rt::frm<frmEtat>().Show();
        QCOMPARE(coin(), QColor(20, 140, 40));
        QVERIFY(!rt::frm<frmEtat>().panneauxDansLeFond());
    }

    // Another screen opened from the menu lets the picture go before it
    // loads (the menu hides only after); the sheet's own row takes it.
    void anotherScreenLetsThePictureGo()
    {
        Chemin = kData;
        const auto ecran = [](const char* classe) {
            for (const Ecrans::Ecran& e : app::ecrans())
                if (qstrcmp(e.nom(), classe) == 0)
                    return e;
            qFatal("no screen %s", classe);
        };
        frmEtat::AnticiperFond();
        const Ecrans::Ecran ecole = ecran("frmEcole");
        ecole.ouvrir();
        QVERIFY(!frmEtat::FondAnticipeEnAttente());
        ecole.fermer();

        frmEtat::AnticiperFond();
        ecran("frmEtat").ouvrir();
        QVERIFY(!frmEtat::FondAnticipeEnAttente());
        QCOMPARE(rt::frm<frmEtat>().panneauxDansLeFond(), rt::displayscale::current() == 1.0);
    }

    // A picture that is not there is the sheet's run-time error all the
    // same, raised when it opens.
    void aMissingPictureIsReportedWhenTheSheetOpens()
    {
        QTemporaryDir vide;
        testsupport::writeFile(vide.path() + QStringLiteral("/Data/Identité.txt"), QByteArray());
        Chemin = vide.path();
        frmEtat::AnticiperFond();
        const auto e = testsupport::errorOf([] { rt::frm<frmEtat>().Show(); });
        QVERIFY(e);
        QCOMPARE(e->kind(), rt::ErrorKind::FileNotFound);
        QVERIFY(!frmEtat::FondAnticipeEnAttente());
    }
};

ORBALIS_TEST_MAIN(TestPanneaux)
#include "test_panneaux.moc"
