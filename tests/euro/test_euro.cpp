// SPDX-License-Identifier: GPL-2.0-or-later
// The euro screen and its text window, driven through the toolbar's real
// mouse events over a small data folder of their own: which picture and
// which problem show, the solution's question and boxes, the closing
// question both ways, the song's button, the calculator (intercepted) and the
// text window's notification sequence.
#include "controls/FXLabel.h"
#include "controls/FXShape.h"
#include "controls/FXSnd.h"
#include "controls/ImageList.h"
#include "controls/Toolbar.h"
#include "euro/frmEuro.h"
#include "euro/frmEuro2.h"
#include "runtime/Application.h"
#include "runtime/Audio.h"
#include "runtime/Launcher.h"
#include "runtime/MsgBox.h"
#include "runtime/RuntimeError.h"
#include "runtime/Win1252.h"
#include "shell/Module1.h"
#include "shell/frmSommaire.h"
#include "support/EuroToolbar.h"
#include "support/Files.h"
#include "support/TestMain.h"
#include "support/Wav.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>

using namespace Module1;

namespace {
const QColor kNonEuro(200, 30, 30);
// The states of the fixture that have coins of their own, with their colour.
const QList<QPair<QString, QColor>> kCoins = {
    {QStringLiteral("Irlande"), QColor(20, 160, 60)},
    {QStringLiteral("Italie"), QColor(30, 60, 200)},
    {QStringLiteral("Grèce"), QColor(240, 200, 20)},
};

const QString kEuroText = QStringLiteral("L'euro, notre monnaie,\r\nen douze pays.");

QString q(const QString& field) { return QLatin1Char('"') + field + QLatin1Char('"'); }

QString record(const QString& key, const QString& tag)
{
    QStringList fields{q(key)};
    for (int n = 1; n <= 3; ++n)
        fields << q(QStringLiteral("%1 problème %2, avec une virgule").arg(tag).arg(n))
               << q(QStringLiteral("%1 solution %2\r\nsur deux lignes").arg(tag).arg(n));
    return fields.join(QLatin1Char(',')) + QStringLiteral("\r\n");
}

QString problem(const QString& tag, int n)
{
    return QStringLiteral("%1 problème %2, avec une virgule").arg(tag).arg(n);
}
QString solution(const QString& tag, int n)
{
    return QStringLiteral("%1 solution %2\r\nsur deux lignes").arg(tag).arg(n);
}

using testsupport::writeFile;

void writePicture(const QString& path, QSize size, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QVERIFY(image.save(path, "PNG"));
}

QColor shown(const FXShape* shape) { return shape->Picture().isNull() ? QColor() : shape->Picture().pixelColor(2, 2); }
}

class TestEuro : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    frmEuro* euro = nullptr;
    QList<rt::MsgBoxRequest> asked;
    QList<int> answers;  // given in turn; OK when none is left
    QList<int> sons;
    QStringList started;
    bool startWorks = true;

    void click(int index)
    {
        const QRect r = euro->Bouton->buttonRect(index);
        QVERIFY(!r.isEmpty());
        QTest::mouseClick(euro->Bouton, Qt::LeftButton, {}, r.center());
    }
    QString pressed() const
    {
        QStringList s;
        for (int i = 1; i <= euro->Bouton->ButtonCount(); ++i)
            if (euro->Bouton->Buttons(i)->Value())
                s << QString::number(i);
        return s.join(u',');
    }
    int indexOf(const QString& key) const
    {
        for (int i = 1; i <= euro->Bouton->ButtonCount(); ++i)
            if (euro->Bouton->Buttons(i)->Key() == key)
                return i;
        return -1;
    }
    void writeProblems(const QString& body)
    {
        writeFile(dir.filePath(QStringLiteral("Data/Problèmes.txt")), rt::toWin1252(body));
    }
    static QString defaultProblems()
    {
        return record(QStringLiteral("Allemagne"), QStringLiteral("DE")) + q(QStringLiteral("Euro")) +
               QLatin1Char(',') + q(kEuroText) + QStringLiteral("\r\n") +
               record(QStringLiteral("Danemark"), QStringLiteral("DK")) +
               record(QStringLiteral("Italie"), QStringLiteral("IT-ancien")) +
               record(QStringLiteral("Royaume-Uni"), QStringLiteral("UK")) +
               record(QStringLiteral("Irlande"), QStringLiteral("IE")) +
               record(QStringLiteral("Grèce"), QStringLiteral("GR")) +
               record(QStringLiteral("Suède"), QStringLiteral("SE")) +
               record(QStringLiteral("Italie"), QStringLiteral("IT"));
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        // The menu comes from the program's own data folder, loaded once.
        Chemin = QStringLiteral(ORBALIS_DATA_DIR);
        rt::audio::open();
        rt::frm<frmSommaire>();
        Chemin = dir.path();

        setSonObserver([this](int n) { sons << n; });
        rt::setMsgBoxResponder([this](const rt::MsgBoxRequest& r) {
            asked << r;
            return answers.isEmpty() ? int(rt::vbOK) : answers.takeFirst();
        });
        rt::setLaunchInterceptor([this](const QString& what) {
            started << what;
            return startWorks;
        });
    }

    void init()
    {
        writePicture(dir.filePath(QStringLiteral("Euro/Fond1.gif")), QSize(640, 480), QColor(230, 240, 255));
        writePicture(dir.filePath(QStringLiteral("Euro/Fond2.gif")), QSize(472, 221), QColor(255, 250, 230));
        writePicture(dir.filePath(QStringLiteral("Euro/Fond.gif")), QSize(640, 480), QColor(250, 250, 240));
        writePicture(dir.filePath(QStringLiteral("Euro/NonEuro.gif")), QSize(640, 224), kNonEuro);
        for (const auto& [key, colour] : kCoins)
            writePicture(dir.filePath(QStringLiteral("Euro/%1.gif").arg(key)), QSize(640, 224), colour);
        writeFile(dir.filePath(QStringLiteral("Euro/Euro.wav")), testsupport::sineWav(440, 0.3));
        writeProblems(defaultProblems());
        Textes(5) = QStringLiteral("left by another screen");
        euro = &rt::frm<frmEuro>();
        euro->Show();
        asked.clear();
        answers.clear();
        sons.clear();
        started.clear();
        startWorks = true;
    }

    void cleanup()
    {
        delete rt::formSlot<frmEuro>().data();
        delete rt::formSlot<frmEuro2>().data();
        QVERIFY(!rt::Application::instance()->endedStatus());
    }

    void designedAsTheToolbarTestsBuildIt()
    {
        Toolbar reference;
        testsupport::addEuroButtons(&reference);
        QCOMPARE(euro->Bouton->ButtonCount(), 24);
        for (int i = 1; i <= 24; ++i) {
            const ToolbarButton* b = euro->Bouton->Buttons(i);
            const ToolbarButton* r = reference.Buttons(i);
            QCOMPARE(b->Key(), r->Key());
            QCOMPARE(b->ToolTipText(), r->ToolTipText());
            QCOMPARE(b->Style(), r->Style());
            QCOMPARE(b->Image(), r->Image());
            QVERIFY(b->Caption().isEmpty());
            // One row within the bar.
            if (b->Style() != ToolbarButton::tbrSeparator)
                QVERIFY2(QRect(QPoint(0, 0), euro->Bouton->size()).contains(euro->Bouton->buttonRect(i)),
                         qPrintable(b->Key()));
        }
        QCOMPARE(euro->ImageList1->ListImagesCount(), 23);
        QCOMPARE(pressed(), QStringLiteral("17"));
        QCOMPARE(euro->size(), QSize(640, 480));
        QCOMPARE(euro->Bouton->geometry(), QRect(0, 0, 636, 30));
        QCOMPARE(euro->ImageEuro->geometry(), QRect(0, 30, 640, 224));
        QCOMPARE(euro->FXEnonce->geometry(), QRect(0, 257, 472, 221));
        QCOMPARE(euro->FXLabel1->Caption(), QStringLiteral("Bloc-notes"));
        QCOMPARE(euro->Text1->palette().color(QPalette::Base), QColor(255, 224, 192));
        // Loading empties every shared text.
        for (int i = 1; i <= 15; ++i)
            QVERIFY(Textes(i).isEmpty());
        QCOMPARE(euro->picture().pixelColor(5, 5), QColor(230, 240, 255));
        QCOMPARE(euro->FXEnonce->BackPicture().size(), QSize(472, 221));
    }

    void stateShowsItsCoinsOrTheNonEuroPicture_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QColor>("picture");
        QTest::newRow("Danemark, no picture") << "Danemark"
                                              << "DK" << kNonEuro;
        QTest::newRow("Royaume-Uni, no picture") << "Royaume-Uni"
                                                 << "UK" << kNonEuro;
        QTest::newRow("Suède, no picture") << "Suède"
                                           << "SE" << kNonEuro;
        QTest::newRow("Allemagne, no picture in this folder") << "Allemagne"
                                                              << "DE" << kNonEuro;
        QTest::newRow("Irlande") << "Irlande"
                                 << "IE" << kCoins[0].second;
        QTest::newRow("Grèce, its accent in the file and the key") << "Grèce"
                                                                   << "GR" << kCoins[2].second;
        QTest::newRow("Italie twice: the last record") << "Italie"
                                                       << "IT" << kCoins[1].second;
    }
    void stateShowsItsCoinsOrTheNonEuroPicture()
    {
        QFETCH(QString, key);
        QFETCH(QString, tag);
        QFETCH(QColor, picture);
        const int i = indexOf(key);
        click(i);
        QCOMPARE(pressed(), QStringLiteral("%1,17").arg(i));
        QCOMPARE(shown(euro->ImageEuro), picture);
        QCOMPARE(euro->FXEnonce->Caption(), problem(tag, 1));
        for (int n = 1; n <= 3; ++n) {
            QCOMPARE(Textes(n), problem(tag, n));
            QCOMPARE(euro->Solutions[std::size_t(n)], solution(tag, n));
        }
        QVERIFY(asked.isEmpty());
        // The picture came with the wipe; its Notify sets the effect back.
        QCOMPARE(int(euro->ImageEuro->PictureEffect()), 3);
        QTRY_COMPARE_WITH_TIMEOUT(int(euro->ImageEuro->PictureEffect()), 0, 10000);
        QCOMPARE(shown(euro->ImageEuro), picture);
    }

    void levelsShowTheChosenStatesProblems()
    {
        // Before any state: empty problems, whatever the level.
        click(frmEuro::kNiveau1 + 1);
        QCOMPARE(euro->FXEnonce->Caption(), QString());
        // Niveau3, then a state: its third problem.
        click(frmEuro::kNiveau1 + 2);
        click(indexOf(QStringLiteral("Irlande")));
        QCOMPARE(pressed(), QStringLiteral("10,19"));
        QCOMPARE(euro->FXEnonce->Caption(), problem(QStringLiteral("IE"), 3));
        // Each level at once, the picture staying.
        QTRY_COMPARE_WITH_TIMEOUT(int(euro->ImageEuro->PictureEffect()), 0, 10000);
        for (int n : {1, 2, 3, 1}) {
            click(frmEuro::kNiveau1 - 1 + n);
            QCOMPARE(euro->FXEnonce->Caption(), problem(QStringLiteral("IE"), n));
            QCOMPARE(pressed(), QStringLiteral("10,%1").arg(16 + n));
        }
        QCOMPARE(shown(euro->ImageEuro), kCoins[0].second);
        // A state the file does not have: the previous problems stay under its picture.
        click(indexOf(QStringLiteral("Portugal")));
        QCOMPARE(euro->FXEnonce->Caption(), problem(QStringLiteral("IE"), 1));
        QCOMPARE(shown(euro->ImageEuro), kNonEuro);
    }

    void solutionOnAnEmptyProblemAsksNothing()
    {
        click(frmEuro::kSolution);
        QVERIFY(asked.isEmpty());
        QCOMPARE(euro->FXEnonce->Caption(), QString());
    }

    void solutionAfterItsQuestion_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("answer");
        QTest::newRow("level 1, no") << 1 << int(rt::vbNo);
        QTest::newRow("level 1, yes") << 1 << int(rt::vbYes);
        QTest::newRow("level 2, yes") << 2 << int(rt::vbYes);
        QTest::newRow("level 3, yes") << 3 << int(rt::vbYes);
    }
    void solutionAfterItsQuestion()
    {
        QFETCH(int, level);
        QFETCH(int, answer);
        click(indexOf(QStringLiteral("Danemark")));
        click(frmEuro::kNiveau1 - 1 + level);
        const QString before = pressed();
        answers << answer;
        click(frmEuro::kSolution);
        QVERIFY(asked.size() >= 1);
        QCOMPARE(asked[0].prompt, QStringLiteral("Veux-tu vraiment accéder à la solution\nde ton problème ?"));
        QCOMPARE(asked[0].flags, int(rt::vbYesNo | rt::vbQuestion | rt::vbDefaultButton1));
        QCOMPARE(asked[0].title, QStringLiteral("Solution"));
        if (answer == rt::vbYes) {
            QCOMPARE(asked.size(), 2);
            QCOMPARE(asked[1].prompt, solution(QStringLiteral("DK"), level));
            QCOMPARE(asked[1].flags, int(rt::vbOKOnly));
            QCOMPARE(asked[1].title, QStringLiteral("Orbalis"));
        } else {
            QCOMPARE(asked.size(), 1);
        }
        QCOMPARE(pressed(), before);
        QCOMPARE(euro->FXEnonce->Caption(), problem(QStringLiteral("DK"), level));
    }

    void closingAsksFirst_data()
    {
        QTest::addColumn<bool>("byRetour");
        QTest::addColumn<int>("answer");
        QTest::newRow("Retour, no") << true << int(rt::vbNo);
        QTest::newRow("Retour, yes") << true << int(rt::vbYes);
        QTest::newRow("close button, no") << false << int(rt::vbNo);
        QTest::newRow("close button, yes") << false << int(rt::vbYes);
    }
    void closingAsksFirst()
    {
        QFETCH(bool, byRetour);
        QFETCH(int, answer);
        frmSommaire& menu = rt::frm<frmSommaire>();
        menu.Hide();
        click(indexOf(QStringLiteral("Italie")));
        click(frmEuro::kNiveau1 + 1);
        euro->Text1->setPlainText(QStringLiteral("12 + 3"));
        QPointer<frmEuro> screen(euro);
        answers << answer;
        if (byRetour)
            click(24);
        else
            euro->close();
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked[0].prompt, QStringLiteral("Tu veux quitter \" l'euro \" ?"));
        QCOMPARE(asked[0].flags, int(rt::vbYesNo | rt::vbQuestion | rt::vbDefaultButton2));
        QCOMPARE(asked[0].title, QStringLiteral("Orbalis"));
        if (answer == rt::vbNo) {
            // As it was.
            QVERIFY(screen && euro->isVisible() && !euro->isUnloaded());
            QCOMPARE(rt::Form::activeForm(), euro);
            QVERIFY(!menu.isVisible());
            QVERIFY(sons.isEmpty());
            QCOMPARE(pressed(), QStringLiteral("11,18"));
            QCOMPARE(euro->FXEnonce->Caption(), problem(QStringLiteral("IT"), 2));
            QCOMPARE(euro->Text1->toPlainText(), QStringLiteral("12 + 3"));
            return;
        }
        QCOMPARE(sons, QList<int>{4});
        QVERIFY(menu.isVisible());
        QCOMPARE(rt::Form::activeForm(), &menu);
        QVERIFY(!rt::isLoaded<frmEuro>());
        QTRY_VERIFY(!screen);
        // The next visit starts afresh.
        euro = &rt::frm<frmEuro>();
        QCOMPARE(pressed(), QStringLiteral("17"));
        QCOMPARE(euro->FXEnonce->Caption(), QString());
        QVERIFY(euro->Text1->toPlainText().isEmpty());
        QCOMPARE(asked.size(), 1);
    }

    void songButtonStartsStopsAndPopsUp()
    {
        QCOMPARE(euro->FXSnd1->FileName(), dir.path() + QStringLiteral("\\Euro\\Euro.wav"));
        click(frmEuro::kComptine);
        QCOMPARE(int(euro->FXSnd1->Command()), 5);
        QVERIFY(euro->FXSnd1->isPlaying());
        click(frmEuro::kComptine);
        QCOMPARE(int(euro->FXSnd1->Command()), 1);
        QVERIFY(!euro->FXSnd1->isPlaying());
        QCOMPARE(pressed(), QStringLiteral("17"));
        // Pressed once: the button comes up by itself when the song ends.
        click(frmEuro::kComptine);
        QCOMPARE(pressed(), QStringLiteral("17,21"));
        QTRY_COMPARE_WITH_TIMEOUT(pressed(), QStringLiteral("17"), 10000);
        QVERIFY(!euro->FXSnd1->isPlaying());
    }

    void calculatorStartedByItsFullPath()
    {
        const QString path = rt::calculatorPath();
        const QFileInfo info(path);
        const bool there = info.isAbsolute() && info.isFile() && info.isExecutable();
        click(frmEuro::kCalculette);
        if (there) {
            QCOMPARE(started, QStringList{path});
            QVERIFY(asked.isEmpty());
        } else {
            QVERIFY(started.isEmpty());
            QCOMPARE(asked.size(), 1);
        }
    }

    void calculatorThatCannotStartIsSaidKindly()
    {
        startWorks = false;
        click(frmEuro::kCalculette);
        QCOMPARE(asked.size(), 1);
        QVERIFY(asked[0].prompt.startsWith(QStringLiteral("La calculette n'a pas pu s'ouvrir")));
        QCOMPARE(asked[0].flags, int(rt::vbOKOnly | rt::vbInformation));
        QVERIFY(euro->isVisible());
        QCOMPARE(pressed(), QStringLiteral("17"));
    }

    // ---- the text window ---------------------------------------------------

    void textWindowShowsTheTextAfterTwoNotifys()
    {
        click(frmEuro::kEuro);
        QVERIFY(rt::isLoaded<frmEuro2>());
        frmEuro2& w = rt::frm<frmEuro2>();
        QVERIFY(w.isVisible());
        QCOMPARE(rt::Form::activeForm(), &w);
        QCOMPARE(Textes(4), kEuroText);
        QCOMPARE(int(w.Etape), 0);
        const QString design = w.FXLabel1->Caption();
        QVERIFY(design != kEuroText);

        // The bar moved before the text: the text comes with that offset.
        w.VScroll1->setValue(300);
        QCOMPARE(int(w.FXLabel1->ScrollOffset()), -300);

        Q_EMIT w.FXLabel1->Notify();
        QCOMPARE(int(w.Etape), 1);
        QCOMPARE(int(w.FXLabel1->AnimationCount()), 1);
        QCOMPARE(w.FXLabel1->Caption(), design);

        Q_EMIT w.FXLabel1->Notify();
        QCOMPARE(int(w.Etape), 2);
        QCOMPARE(w.FXLabel1->Caption(), kEuroText);
        QVERIFY(w.FXLabel1->Animated());
        QVERIFY(!w.FXLabel1->AnimationLoop());
        QCOMPARE(int(w.FXLabel1->AnimationStyle()), 0);
        QCOMPARE(int(w.FXLabel1->ScrollOffset()), -300);

        for (int later = 0; later < 2; ++later) {
            Q_EMIT w.FXLabel1->Notify();
            QCOMPARE(int(w.Etape), 2);
            QVERIFY(!w.FXLabel1->AnimationHold());
            QCOMPARE(w.FXLabel1->Caption(), kEuroText);
        }
        w.VScroll1->setValue(w.VScroll1->maximum());
        QCOMPARE(w.VScroll1->maximum(), 1290);
        QCOMPARE(int(w.FXLabel1->ScrollOffset()), -1290);
    }

    void textWindowsOwnAnimationLeadsToTheText()
    {
        click(frmEuro::kEuro);
        frmEuro2* w = &rt::frm<frmEuro2>();
        QCOMPARE(w->VScroll1->value(), 0);
        QCOMPARE(w->VScroll1->singleStep(), 10);
        QCOMPARE(w->VScroll1->pageStep(), 100);
        // Centred on the screen.
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QVERIFY(std::abs(w->geometry().center().x() - screen.center().x()) <= 1);
        QVERIFY(std::abs(w->geometry().center().y() - screen.center().y()) <= 1);
        QTRY_COMPARE_WITH_TIMEOUT(w->FXLabel1->Caption(), kEuroText, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(!w->FXLabel1->AnimationHold(), 20000);

        // "Euro ?" again: the same window, its text kept.
        click(frmEuro::kEuro);
        QCOMPARE(&rt::frm<frmEuro2>(), w);
        QCOMPARE(int(w->Etape), 2);
        QCOMPARE(w->FXLabel1->Caption(), kEuroText);
        int windows = 0;
        for (QWidget* top : QApplication::topLevelWidgets())
            windows += qobject_cast<frmEuro2*>(top) && !static_cast<frmEuro2*>(top)->isUnloaded();
        QCOMPARE(windows, 1);

        // ">>" unloads it; the next "Euro ?" plays the opening again.
        QPointer<frmEuro2> old(w);
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        QVERIFY(!rt::isLoaded<frmEuro2>());
        QTRY_VERIFY(!old);
        QVERIFY(euro->isVisible());
        click(frmEuro::kEuro);
        w = &rt::frm<frmEuro2>();
        QCOMPARE(int(w->Etape), 0);
        QVERIFY(w->FXLabel1->Caption() != kEuroText);
        QTRY_COMPARE_WITH_TIMEOUT(w->FXLabel1->Caption(), kEuroText, 20000);
    }

    void textWindowOutlivesTheEuroScreen()
    {
        click(frmEuro::kEuro);
        frmEuro2& w = rt::frm<frmEuro2>();
        answers << int(rt::vbYes);
        euro->close();
        QVERIFY(!rt::isLoaded<frmEuro>());
        QVERIFY(rt::isLoaded<frmEuro2>());
        QVERIFY(w.isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(w.FXLabel1->Caption(), kEuroText, 20000);
    }

    // ---- run-time errors ------------------------------------------------------

    void aMissingPictureOfTheWindowStopsItsLoad_data()
    {
        QTest::addColumn<QString>("absent");
        QTest::newRow("background") << QStringLiteral("Euro/Fond1.gif");
        QTest::newRow("behind the problem") << QStringLiteral("Euro/Fond2.gif");
    }
    void aMissingPictureOfTheWindowStopsItsLoad()
    {
        QFETCH(QString, absent);
        delete rt::formSlot<frmEuro>().data();
        QVERIFY(QFile::remove(dir.filePath(absent)));
        try {
            rt::frm<frmEuro>();
            QFAIL("the screen loaded");
        } catch (const rt::RuntimeError& e) {
            QCOMPARE(e.kind(), rt::ErrorKind::FileNotFound);
        }
    }

    void aMissingFileOrAShortRecordIsARunTimeError_data()
    {
        QTest::addColumn<QString>("absent");
        QTest::addColumn<QString>("problems");  // the file's text, empty: as in init
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("named");  // in the error box
        QTest::newRow("the problems") << "Data/Problèmes.txt"
                                      << ""
                                      << "Irlande"
                                      << "Problèmes.txt";
        QTest::newRow("NonEuro") << "Euro/NonEuro.gif"
                                 << ""
                                 << "Irlande"
                                 << "NonEuro.gif";
        QTest::newRow("the text window's picture") << "Euro/Fond.gif"
                                                   << ""
                                                   << "Euro"
                                                   << "Fond.gif";
        QTest::newRow("a state cut short") << "" << record("Allemagne", "DE") + "\"Irlande\",\"un\",\"deux\"\r\n"
                                           << "Irlande"
                                           << "Problèmes.txt";
        QTest::newRow("the euro record cut short") << "" << record("Allemagne", "DE") + "\"Euro\"\r\n"
                                                   << "Euro"
                                                   << "Problèmes.txt";
    }
    void aMissingFileOrAShortRecordIsARunTimeError()
    {
        QFETCH(QString, absent);
        QFETCH(QString, problems);
        QFETCH(QString, key);
        QFETCH(QString, named);
        if (!absent.isEmpty())
            QVERIFY(QFile::remove(dir.filePath(absent)));
        if (!problems.isEmpty())
            writeProblems(problems);
        click(indexOf(key));
        QCOMPARE(rt::Application::instance()->endedStatus(), std::optional<int>(1));
        rt::Application::instance()->clearEnded();
        QCOMPARE(asked.size(), 1);
        QVERIFY2(asked[0].prompt.contains(named), qPrintable(asked[0].prompt));
    }

    void noEuroRecordOpensNoWindow()
    {
        writeProblems(record(QStringLiteral("Allemagne"), QStringLiteral("DE")));
        click(frmEuro::kEuro);
        QVERIFY(!rt::isLoaded<frmEuro2>());
        QVERIFY(Textes(4).isEmpty());
    }
};

ORBALIS_TEST_MAIN(TestEuro)
#include "test_euro.moc"
