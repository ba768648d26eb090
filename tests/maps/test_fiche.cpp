// SPDX-License-Identifier: GPL-2.0-or-later
// The identity sheet on a small data folder of its own: which record fills
// the boxes, the video and music paths, the music icon's toggle and the way
// back, driven through the list's, the icon's and the button's mouse events.
#include "controls/FXShape.h"
#include "controls/FXSnd.h"
#include "controls/FXVid.h"
#include "controls/Label.h"
#include "maps/frmEtat.h"
#include "runtime/MsgBox.h"
#include "runtime/Win1252.h"
#include "shell/Module1.h"
#include "shell/frmSommaire.h"
#include "support/Files.h"
#include "support/Mouse.h"
#include "support/TestMain.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMouseEvent>
#include <QTemporaryDir>

using namespace Module1;

namespace {
const QString kData = QStringLiteral(ORBALIS_DATA_DIR);

const QStringList kListe = {QStringLiteral("Allemagne"), QStringLiteral("Autriche"),    QStringLiteral("Belgique"),
                            QStringLiteral("Danemark"),  QStringLiteral("Espagne"),     QStringLiteral("Finlande"),
                            QStringLiteral("France"),    QStringLiteral("Grèce"),       QStringLiteral("Irlande"),
                            QStringLiteral("Italie"),    QStringLiteral("Luxembourg"),  QStringLiteral("Pays-Bas"),
                            QStringLiteral("Portugal"),  QStringLiteral("Royaume-uni"), QStringLiteral("Suède")};

// A record: the name, then seventeen values "<tag> 1" to "<tag> 17".
QStringList fiche(const QString& nom, const QString& tag, int champs = 17)
{
    QStringList r{nom};
    for (int k = 1; k <= champs; ++k)
        r << QStringLiteral("%1 %2").arg(tag).arg(k);
    return r;
}

// The values a record puts in boxes 1 to 17.
QStringList valeurs(const QString& tag) { return fiche(QString(), tag).mid(1); }

using testsupport::writeFile;

// The data file as the content tool writes it: quoted fields, CRLF.
QByteArray fichier(const QList<QStringList>& records)
{
    QByteArray out;
    for (const QStringList& r : records) {
        QStringList quoted;
        for (const QString& f : r)
            quoted << QLatin1Char('"') + f + QLatin1Char('"');
        out += rt::toWin1252(quoted.join(QLatin1Char(','))) + "\r\n";
    }
    return out;
}

// One short note: a tune that ends by itself at once.
QByteArray airCourt()
{
    const QByteArray track("\x00\x90\x3C\x64\x30\x80\x3C\x00\x00\xFF\x2F\x00", 12);
    QByteArray m("MThd\x00\x00\x00\x06\x00\x00\x00\x01\x00\x60", 14);
    m += QByteArray("MTrk\x00\x00\x00", 7) + char(track.size()) + track;
    return m;
}

using testsupport::press;
using testsupport::release;
void click(QWidget* w, QPointF pos = QPointF(8, 8)) { testsupport::click(w, pos); }

QStringList cases(const frmEtat& f)
{
    QStringList out;
    for (int k = 1; k <= 17; ++k)
        out << f.FXFiche[std::size_t(k)]->Caption();
    return out;
}
}

class TestFiche : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QList<int> sons;

    void donnees(const QList<QStringList>& records)
    {
        writeFile(dir.path() + QStringLiteral("/Data/Identité.txt"), fichier(records));
    }

    frmEtat& ouvrir()
    {
        frmEtat& f = rt::frm<frmEtat>();
        f.Show();
        return f;
    }

    // Opens the list and clicks an entry, as the child does.
    void choisir(frmEtat& f, const QString& nom)
    {
        const int i = f.cbpays->findText(nom);
        QVERIFY2(i >= 0, qPrintable(nom));
        // A window that becomes active closes an open list: let the sheet's
        // own activation come first.
        QVERIFY(QTest::qWaitForWindowActive(&f));
        click(f.cbpays, QPointF(20, f.cbpays->height() / 2));
        QAbstractItemView* vue = f.cbpays->view();
        QTRY_VERIFY(vue->isVisible());
        const QRect r = vue->visualRect(f.cbpays->model()->index(i, 0));
        QVERIFY(!r.isEmpty());
        // The list ignores a release that comes as quickly as a double click
        // after it opened: the end of the click that opened it.
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        QMouseEvent survol(QEvent::MouseMove, r.center(), vue->viewport()->mapToGlobal(r.center()), Qt::NoButton,
                           Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(vue->viewport(), &survol);
        click(vue->viewport(), r.center());
        QTRY_VERIFY(!vue->isVisible());
        QCOMPARE(f.cbpays->currentText(), nom);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        Chemin = kData;
        rt::frm<frmSommaire>();  // fills the sound bank
        QImage feuille(640, 480, QImage::Format_RGB32);
        feuille.fill(QColor(250, 246, 232));
        // Any picture the program reads does: a PNG under the sheet's name.
        QVERIFY(QDir().mkpath(dir.path() + QStringLiteral("/Fiche")));
        QVERIFY(feuille.save(dir.path() + QStringLiteral("/Fiche/fichetat.gif"), "PNG"));
        setSonObserver([this](int n) { sons.append(n); });
    }

    void init()
    {
        Chemin = dir.path();
        sons.clear();
        donnees({fiche(QStringLiteral("Allemagne"), QStringLiteral("de")),
                 fiche(QStringLiteral("France"), QStringLiteral("fr"))});
    }

    void cleanup()
    {
        rt::setMsgBoxResponder({});
        rt::Application::instance()->clearEnded();
        if (rt::isLoaded<frmEtat>())
            delete rt::formSlot<frmEtat>().data();
        rt::frm<frmSommaire>().Hide();
    }

    void opensOnAllemagneWithSound5Once()
    {
        frmEtat& f = ouvrir();
        QCOMPARE(f.windowTitle(), QStringLiteral("Carte d'identité des Pays de l'Union européenne"));
        QCOMPARE(f.size(), QSize(640, 480));
        QStringList liste;
        for (int i = 0; i < f.cbpays->count(); ++i)
            liste << f.cbpays->itemText(i);
        QCOMPARE(liste, kListe);
        QCOMPARE(f.cbpays->currentText(), QStringLiteral("Allemagne"));
        QCOMPARE(cases(f), valeurs(QStringLiteral("de")));
        QCOMPARE(sons, QList<int>{5});
        QVERIFY(f.Video->isVisible());
        QCOMPARE(f.Video->FileName(), Chemin + QStringLiteral("\\Fiche\\Allemagne.avi"));
        QCOMPARE(int(f.fxson->Command()), int(FXSnd::CommandStop));
        QVERIFY(!f.Musique);
        QCOMPARE(f.picture().size(), QSize(640, 480));
    }

    // Box 14 (imports) lies under "Importation", box 15 (exports) under
    // "Exportation"; no caption covers a box or another caption, and each
    // caption's text fits its label.
    void captionsStandByTheirBoxes()
    {
        frmEtat& f = ouvrir();
        const auto box = [&](int k) { return f.FXFiche[std::size_t(k)]->geometry(); };
        const auto lbl = [&](int k) { return f.lblFiche[std::size_t(k)]; };
        QCOMPARE(lbl(15)->text(), QStringLiteral("Importation"));
        QCOMPARE(lbl(14)->text(), QStringLiteral("Exportation"));
        QCOMPARE(box(14), QRect(12, 272, 308, 62));
        QCOMPARE(box(15), QRect(327, 273, 303, 62));
        for (const auto& [caption, k] : {std::pair{15, 14}, std::pair{14, 15}}) {
            const QRect c = lbl(caption)->geometry();
            QVERIFY(c.bottom() < box(k).top() && box(k).top() - c.bottom() < 8);
            QVERIFY(std::abs(c.left() - box(k).left()) < 8);
        }
        QCOMPARE(cases(f)[13], QStringLiteral("de 14"));
        QCOMPARE(cases(f)[14], QStringLiteral("de 15"));

        QList<std::pair<QString, QRect>> zones;
        for (int k = 1; k <= 17; ++k) {
            zones.append({QStringLiteral("box %1").arg(k), box(k)});
            Label* l = lbl(k);
            QVERIFY2(l->heightForWidth(l->width()) <= l->height(), qPrintable(l->text()));
            zones.append({l->text(), l->geometry()});
        }
        zones.append({QStringLiteral("list"), f.cbpays->geometry()});
        zones.append({QStringLiteral("music"), f.Image2->geometry()});
        zones.append({QStringLiteral("video"), f.Video->geometry()});
        zones.append({QStringLiteral(">>"), f.FXShape1->geometry()});
        for (int i = 0; i < zones.size(); ++i) {
            QVERIFY2(QRect(0, 0, 640, 480).contains(zones[i].second), qPrintable(zones[i].first));
            for (int j = i + 1; j < zones.size(); ++j)
                QVERIFY2(!zones[i].second.intersects(zones[j].second),
                         qPrintable(zones[i].first + QStringLiteral(" overlaps ") + zones[j].first));
        }
    }

    // Which record fills the sheet: the first field equal to the name, byte
    // for byte; a name not in the file leaves the sheet as it was.
    void choosingAStateFillsItsSheet_data()
    {
        QTest::addColumn<QList<QStringList>>("records");
        QTest::addColumn<QString>("choix");
        QTest::addColumn<QString>("attendu");  // tag of the values shown
        const QStringList de = fiche(QStringLiteral("Allemagne"), QStringLiteral("de"));
        QTest::newRow("Royaume-uni") << QList<QStringList>{de,
                                                           fiche(QStringLiteral("Royaume-uni"), QStringLiteral("uk"))}
                                     << QStringLiteral("Royaume-uni") << QStringLiteral("uk");
        QTest::newRow("Royaume-Uni is another name")
            << QList<QStringList>{de, fiche(QStringLiteral("Royaume-Uni"), QStringLiteral("UK"))}
            << QStringLiteral("Royaume-uni") << QStringLiteral("de");
        QTest::newRow("the first of two records wins")
            << QList<QStringList>{de, fiche(QStringLiteral("Autriche"), QStringLiteral("at1")),
                                  fiche(QStringLiteral("Autriche"), QStringLiteral("at2"))}
            << QStringLiteral("Autriche") << QStringLiteral("at1");
        QTest::newRow("accented name, in the middle of the file")
            << QList<QStringList>{de, fiche(QStringLiteral("Grèce"), QStringLiteral("gr")),
                                  fiche(QStringLiteral("Suède"), QStringLiteral("se"))}
            << QStringLiteral("Grèce") << QStringLiteral("gr");
        QTest::newRow("not in the file") << QList<QStringList>{de} << QStringLiteral("Portugal")
                                         << QStringLiteral("de");
    }
    void choosingAStateFillsItsSheet()
    {
        QFETCH(QList<QStringList>, records);
        QFETCH(QString, choix);
        QFETCH(QString, attendu);
        donnees(records);
        frmEtat& f = ouvrir();
        sons.clear();
        choisir(f, choix);
        QCOMPARE(cases(f), valeurs(attendu));
        QCOMPARE(sons, QList<int>{5});
        QCOMPARE(f.Video->FileName(), Chemin + QStringLiteral("\\Fiche\\") + choix + QStringLiteral(".avi"));
        QVERIFY(!rt::Application::instance()->endedStatus());
    }

    // A record with sixteen values before the end of the file: the read past
    // the end is a run-time error, and the program ends.
    void aRecordCutShortEndsTheProgram()
    {
        donnees({fiche(QStringLiteral("Allemagne"), QStringLiteral("de")),
                 fiche(QStringLiteral("France"), QStringLiteral("fr"), 16)});
        QString message;
        rt::setMsgBoxResponder([&](const rt::MsgBoxRequest& r) {
            message = r.prompt;
            return int(rt::vbOK);
        });
        frmEtat& f = ouvrir();
        QVERIFY(!rt::Application::instance()->endedStatus());
        choisir(f, QStringLiteral("France"));
        QCOMPARE(rt::Application::instance()->endedStatus(), std::optional<int>(1));
        QVERIFY2(message.contains(QStringLiteral("Identité.txt")), qPrintable(message));
    }

    // The icon plays and stops in turn; a new state stops the music, and the
    // next click plays the new state's tune.
    void musicIconToggles()
    {
        frmEtat& f = ouvrir();
        const QString mid = Chemin + QStringLiteral("\\Fiche\\%1.mid");
        struct Etape {
            const char* choix;  // a state chosen in the list first, or nullptr for an icon click
            rt::Long command;
            bool musique;
            const char* tune;
        };
        const Etape etapes[] = {
            {nullptr, FXSnd::CommandPlay, true, "Allemagne"}, {nullptr, FXSnd::CommandStop, false, "Allemagne"},
            {nullptr, FXSnd::CommandPlay, true, "Allemagne"}, {"France", FXSnd::CommandStop, false, "Allemagne"},
            {nullptr, FXSnd::CommandPlay, true, "France"},
        };
        for (const Etape& e : etapes) {
            if (e.choix)
                choisir(f, QString::fromUtf8(e.choix));
            else
                click(f.Image2, QPointF(16, 16));
            QCOMPARE(int(f.fxson->Command()), int(e.command));
            QCOMPARE(f.Musique, e.musique);
            QCOMPARE(f.fxson->FileName(), mid.arg(QString::fromUtf8(e.tune)));
        }
    }

    // Music that ends by itself leaves Musique true: the next click only
    // stops, the one after plays again.
    void aTuneThatEndsLeavesTheIconOn()
    {
        writeFile(dir.path() + QStringLiteral("/Fiche/Allemagne.mid"), airCourt());
        auto retirer = qScopeGuard([&] { QFile::remove(dir.path() + QStringLiteral("/Fiche/Allemagne.mid")); });
        frmEtat& f = ouvrir();
        click(f.Image2, QPointF(16, 16));
        if (!f.fxson->isPlaying())
            QSKIP("no MIDI synthesiser on this machine");
        QTRY_VERIFY_WITH_TIMEOUT(!f.fxson->isPlaying(), 20000);
        QVERIFY(f.Musique);
        click(f.Image2, QPointF(16, 16));
        QCOMPARE(int(f.fxson->Command()), int(FXSnd::CommandStop));
        QVERIFY(!f.Musique);
        QVERIFY(!f.fxson->isPlaying());
        click(f.Image2, QPointF(16, 16));
        QCOMPARE(int(f.fxson->Command()), int(FXSnd::CommandPlay));
        QVERIFY(f.fxson->isPlaying());
    }

    // ">>" and the title bar's close button go back to the menu with sound 4;
    // the next visit starts over with Allemagne.
    void returnToTheMenuAndStartOver_data()
    {
        QTest::addColumn<bool>("parLeBouton");
        QTest::newRow(">>") << true;
        QTest::newRow("title bar") << false;
    }
    void returnToTheMenuAndStartOver()
    {
        QFETCH(bool, parLeBouton);
        frmEtat& f = ouvrir();
        QPointer<frmEtat> fiche(&f);
        choisir(f, QStringLiteral("France"));
        click(f.Image2, QPointF(16, 16));
        QVERIFY(f.Musique);
        sons.clear();
        if (parLeBouton) {
            press(f.FXShape1, QPointF(16, 15));
            QCOMPARE(int(f.FXShape1->ButtonLook()), 1);
            release(f.FXShape1, QPointF(16, 15));
        } else {
            f.close();
        }
        QCOMPARE(sons, QList<int>{4});
        QVERIFY(rt::frm<frmSommaire>().isVisible());
        QVERIFY(!fiche || fiche->isUnloaded());
        QTRY_VERIFY(!fiche);

        sons.clear();
        frmEtat& encore = ouvrir();
        QCOMPARE(encore.cbpays->currentText(), QStringLiteral("Allemagne"));
        QCOMPARE(cases(encore), valeurs(QStringLiteral("de")));
        QCOMPARE(sons, QList<int>{5});
        QVERIFY(!encore.Musique);
    }
};

ORBALIS_TEST_MAIN(TestFiche)
#include "test_fiche.moc"
