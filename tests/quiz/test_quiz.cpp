// SPDX-License-Identifier: GPL-2.0-or-later
// The quiz screen driven through its window's real mouse events, on a data
// folder of its own whose questions say which record they are.
#include "app/Registre.h"
#include "controls/FXShape.h"
#include "controls/FXSnd.h"
#include "controls/FXTimer.h"
#include "controls/ImageList.h"
#include "controls/Label.h"
#include "controls/Toolbar.h"
#include "quiz/FichierQuiz.h"
#include "quiz/frmQuiz.h"
#include "runtime/Audio.h"
#include "runtime/MsgBox.h"
#include "runtime/RuntimeError.h"
#include "runtime/Win1252.h"
#include "shell/Ecrans.h"
#include "shell/Module1.h"
#include "shell/frmSommaire.h"
#include "support/EuroToolbar.h"
#include "support/Files.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QFrame>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QWindow>

using namespace Module1;

namespace {
const QString kData = QStringLiteral(ORBALIS_DATA_DIR);

QByteArray champ(const QString& text, int width)
{
    QByteArray b = rt::toWin1252(text);
    b.append(QByteArray(width - b.size(), ' '));
    return b;
}

// Record n of the fixture: "Q<n> ...?" and three answers "R<n>a" ..., the
// right one at n mod 3, unless a test puts its own record there.
QByteArray enregistrement(int n)
{
    return champ(QStringLiteral("Q%1 : quelle réponse ?").arg(n), 100) + champ(QStringLiteral("R%1a").arg(n), 50) +
           champ(QStringLiteral("R%1b").arg(n), 50) + champ(QStringLiteral("R%1c").arg(n), 50) +
           QByteArray(1, char('0' + n % 3));
}

// The record a caption shows, from its "Q<n>".
int numero(const QString& question)
{
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("^ Q(\\d+) ")).match(question);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

int solution(int n) { return n % 3; }
}

class TestQuiz : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    frmQuiz* quiz = nullptr;
    QList<int> sons;

    QString quizFile() const { return dir.path() + QStringLiteral("/Data/Quiz.txt"); }

    void writeQuiz(int records, const QMap<int, QByteArray>& special = {})
    {
        QFile f(quizFile());
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        for (int n = 1; n <= records; ++n) {
            const QByteArray r = special.value(n, enregistrement(n));
            QCOMPARE(r.size(), 251);
            f.write(r);
        }
    }

    QWindow* window() const { return quiz->windowHandle(); }
    // A point of a control in the window's coordinates.
    QPoint at(QWidget* w, QPoint p) const { return w->mapTo(quiz, p); }
    QPoint centre(QWidget* w) const { return at(w, w->rect().center()); }
    QPoint flag(int i) const { return at(quiz->Bouton, quiz->Bouton->buttonRect(i).center()); }

    void clickAt(QPoint p)
    {
        QTest::mouseMove(window(), p);
        QTest::mouseClick(window(), Qt::LeftButton, {}, p);
    }
    void clickFlag(int i) { clickAt(flag(i)); }
    void clickAnswer(int i) { clickAt(centre(quiz->LblReponse[std::size_t(i)])); }
    // The verdict's second is over.
    void endVerdict()
    {
        QVERIFY(quiz->Timer1->Enabled());
        Q_EMIT quiz->Timer1->Timer();
        QVERIFY(!quiz->Timer1->Enabled());
    }
    int shown() const { return numero(quiz->lblquestion->Caption()); }
    void answerRight()
    {
        const int n = shown();
        QVERIFY(n > 0);
        clickAnswer(solution(n));
    }
    void answerWrong()
    {
        const int n = shown();
        QVERIFY(n > 0);
        clickAnswer((solution(n) + 1) % 3);
    }
    QList<bool> enabledFlags() const
    {
        QList<bool> out;
        for (int i = 1; i <= 15; ++i)
            out << quiz->Bouton->Buttons(i)->Enabled();
        return out;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        for (const char* d : {"Data", "Fiche", "Media", "Sommaire", "Hspot"})
            QVERIFY(QDir(dir.path()).mkpath(QString::fromLatin1(d)));
        // The menu, for the way back.
        QVERIFY(testsupport::copyMenuFiles(kData, dir.path()));
        QVERIFY(QFile::copy(kData + QStringLiteral("/Sommaire/sommaire.gif"),
                            dir.path() + QStringLiteral("/Fiche/fichetat.gif")));
        QVERIFY(QFile::copy(kData + QStringLiteral("/Media/son3.wav"), dir.path() + QStringLiteral("/Media/son8.wav")));
        Chemin = QDir::toNativeSeparators(dir.path());
        rt::audio::open();
        setSonObserver([this](int n) { sons << n; });
        Ecrans::inscrire(app::ecrans());
        rt::frm<frmSommaire>();  // the interface sounds
    }

    // No sound may still be playing when the program's statics go.
    void cleanupTestCase() { rt::audio::haltAll(); }

    void init()
    {
        writeQuiz(300);
        rt::Application::instance()->clearEnded();
        quiz = &rt::frm<frmQuiz>();
        quiz->Show();
        QVERIFY(QTest::qWaitForWindowExposed(quiz));
        sons.clear();
    }

    void cleanup()
    {
        rt::setMsgBoxResponder({});
        delete rt::formSlot<frmQuiz>().data();
        quiz = nullptr;
    }

    // ---- The question file ----

    void fileKeysGiveTheirRecords_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("first");
        for (int i = 0; i < 15; ++i)
            QTest::newRow(qPrintable(testsupport::kToolbarStates[i])) << testsupport::kToolbarStates[i] << 20 * i + 1;
        QTest::newRow("Royaume-uni, the sheet's spelling") << QStringLiteral("Royaume-uni") << -1;
    }
    void fileKeysGiveTheirRecords()
    {
        QFETCH(QString, key);
        QFETCH(int, first);
        rt::Integer p = -7, d = -7;
        QCOMPARE(FichierQuiz::plage(key, p, d), first > 0);
        if (first > 0) {
            QCOMPARE(int(p), first);
            QCOMPARE(int(d), first + 19);
        } else {
            QCOMPARE(int(p), -7);
        }
    }

    // Fields at their offsets, trimmed of spaces only, read as Windows-1252.
    void fileReadsRecordsFieldByField()
    {
        const QByteArray full = QByteArray("Q300 ") + QByteArray(94, 'x') + '?';  // 100 bytes, no padding
        QByteArray r300 = full + champ(QStringLiteral("\tTab gardée"), 50) +
                          champ(QStringLiteral("  Élysée   "), 50).left(50) + champ(QStringLiteral("Œuvre"), 50) + "2";
        QByteArray r299 = champ(QStringLiteral("Q299 ") + QString(93, u'é') + u'?', 100) + enregistrement(1).mid(100);
        QCOMPARE(r299.at(99), ' ');  // 99 characters and one space
        writeQuiz(300, {{300, r300}, {299, r299}});
        QFile raw(quizFile());
        QVERIFY(raw.open(QIODevice::ReadOnly));
        QCOMPARE(raw.readAll().mid(75049, 100), full);

        FichierQuiz f;
        f.Ouvrir(Chemin + QStringLiteral("\\Data\\Quiz.txt"));
        QCOMPARE(int(f.LongEnreg), 251);
        QVERIFY(f.NumFichier > 0);
        f.Lire(300);
        QCOMPARE(int(f.NumEnreg), 300);
        QCOMPARE(f.Enreg.Question, full);
        QCOMPARE(FichierQuiz::texte(f.Enreg.Reponse1), QStringLiteral("\tTab gardée"));
        QCOMPARE(FichierQuiz::texte(f.Enreg.Reponse2), QStringLiteral("Élysée"));
        QCOMPARE(FichierQuiz::texte(f.Enreg.Reponse3), QStringLiteral("Œuvre"));
        QCOMPARE(f.Enreg.Solution, QByteArray("2"));
        f.Lire(299);
        QCOMPARE(FichierQuiz::texte(f.Enreg.Question), QStringLiteral("Q299 ") + QString(93, u'é') + u'?');
        f.Lire(1);
        QCOMPARE(f.Enreg.Question.size(), 100);
        QCOMPARE(FichierQuiz::texte(f.Enreg.Reponse3), QStringLiteral("R1c"));

        f.Premiere = 41;
        f.Derniere = 60;
        f.TirerQuestions();
        f.Fermer();
        QVERIFY(!f.estOuvert());
        QCOMPARE(int(f.LongEnreg), 0);
        QCOMPARE(int(f.NumEnreg), 0);
        for (rt::Integer t : f.Tirage)
            QCOMPARE(int(t), 0);
    }

    // Each draw is the state's twenty records in some order, index 0 unused,
    // and the order changes from draw to draw.
    void fileDrawShufflesTheStatesTwenty()
    {
        FichierQuiz f;
        f.Premiere = 41;
        f.Derniere = 60;
        QSet<QList<int>> orders;
        for (int round = 0; round < 20; ++round) {
            f.TirerQuestions();
            QCOMPARE(int(f.Tirage[0]), 0);
            QList<int> order;
            for (int j = 1; j <= 20; ++j)
                order << f.Tirage[std::size_t(j)];
            QList<int> sorted = order;
            std::sort(sorted.begin(), sorted.end());
            for (int j = 0; j < 20; ++j)
                QCOMPARE(sorted[j], 41 + j);
            orders.insert(order);
        }
        QVERIFY2(orders.size() > 10, "the draws repeat themselves");
    }

    // ---- The screen ----

    void windowIsLaidOutAsDesigned_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("twips");
        QTest::addColumn<bool>("visible");
        QTest::newRow("FXShape1(4)") << "FXShape1(4)" << QRect(165, 135, 3165, 465) << true;
        QTest::newRow("FXShape1(3)") << "FXShape1(3)" << QRect(4755, 180, 960, 465) << true;
        QTest::newRow("Gagne") << "Gagne" << QRect(5805, 180, 1095, 465) << true;
        QTest::newRow("FXShape1(0)") << "FXShape1(0)" << QRect(225, 930, 1365, 465) << true;
        QTest::newRow("Essai") << "Essai" << QRect(1620, 945, 495, 465) << true;
        QTest::newRow("lblquestion") << "lblquestion" << QRect(255, 1515, 9045, 600) << true;
        QTest::newRow("FXShape1(1)") << "FXShape1(1)" << QRect(255, 2190, 1395, 465) << true;
        QTest::newRow("Label1") << "Label1" << QRect(150, 2775, 4290, 2235) << true;
        QTest::newRow("LblReponse(0)") << "LblReponse(0)" << QRect(285, 3075, 3945, 495) << true;
        QTest::newRow("LblReponse(1)") << "LblReponse(1)" << QRect(270, 3795, 3945, 495) << true;
        QTest::newRow("LblReponse(2)") << "LblReponse(2)" << QRect(270, 4515, 3945, 495) << true;
        QTest::newRow("Shape1") << "Shape1" << QRect(4665, 2685, 4440, 2760) << true;
        QTest::newRow("Bouton") << "Bouton" << QRect(4800, 2820, 4200, 870) << true;
        QTest::newRow("FXShape1(2)") << "FXShape1(2)" << QRect(285, 5370, 1320, 510) << true;
        QTest::newRow("Pays") << "Pays" << QRect(4680, 5655, 2910, 495) << true;
        QTest::newRow("lblSolution") << "lblSolution" << QRect(255, 6000, 3945, 600) << true;
        QTest::newRow("FXShape2") << "FXShape2" << QRect(8670, 6315, 480, 450) << true;
    }
    void windowIsLaidOutAsDesigned()
    {
        QFETCH(QString, name);
        QFETCH(QRect, twips);
        QFETCH(bool, visible);
        const QMap<QString, QWidget*> controls = {{"FXShape1(0)", quiz->FXShape1[0]},
                                                  {"FXShape1(1)", quiz->FXShape1[1]},
                                                  {"FXShape1(2)", quiz->FXShape1[2]},
                                                  {"FXShape1(3)", quiz->FXShape1[3]},
                                                  {"FXShape1(4)", quiz->FXShape1[4]},
                                                  {"Gagne", quiz->Gagne},
                                                  {"Essai", quiz->Essai},
                                                  {"lblquestion", quiz->lblquestion},
                                                  {"Label1", quiz->Label1},
                                                  {"LblReponse(0)", quiz->LblReponse[0]},
                                                  {"LblReponse(1)", quiz->LblReponse[1]},
                                                  {"LblReponse(2)", quiz->LblReponse[2]},
                                                  {"Shape1", quiz->Shape1},
                                                  {"Bouton", quiz->Bouton},
                                                  {"Pays", quiz->Pays},
                                                  {"lblSolution", quiz->lblSolution},
                                                  {"FXShape2", quiz->FXShape2}};
        QWidget* w = controls.value(name);
        QVERIFY(w);
        QCOMPARE(w->geometry(), QRect(twips.x() / 15, twips.y() / 15, twips.width() / 15, twips.height() / 15));
        // Shown once the window is active, the hidden ones included.
        QCOMPARE(w->isVisible(), visible);
    }

    void windowStartsWaiting()
    {
        QCOMPARE(quiz->size(), QSize(640, 480));
        QCOMPARE(quiz->picture().size(), QSize(640, 480));
        QCOMPARE(quiz->FXShape1[4]->Caption(), QStringLiteral("Le Quiz de l'Union"));
        QCOMPARE(quiz->Gagne->Caption(), QStringLiteral("0 / 10"));
        QCOMPARE(quiz->Essai->Caption(), QString());
        QCOMPARE(quiz->FXShape2->Caption(), QStringLiteral(">>"));
        QVERIFY(quiz->Fichier.estOuvert());
        QCOMPARE(int(quiz->Fichier.LongEnreg), 251);
        QCOMPARE(int(quiz->Timer1->Interval()), 1000);
        QVERIFY(!quiz->Timer1->Enabled());
        for (Label* r : quiz->LblReponse) {
            QVERIFY(!r->isEnabled());
            QCOMPARE(r->ForeColor(), rt::Long(65535));
            QCOMPARE(r->Font().Size(), 9.75);
            QVERIFY(r->Font().Bold());
            // The hand stored with the window, pointing with its finger tip.
            QCOMPARE(r->cursor().shape(), Qt::BitmapCursor);
            QCOMPARE(r->cursor().pixmap().size(), QSize(32, 32));
            QCOMPARE(r->cursor().hotSpot(), QPoint(13, 1));
        }
        // The fifteen flags in the quiz's order, one group, none pressed, named beside their pictures.
        QCOMPARE(quiz->Bouton->ButtonCount(), 15);
        QCOMPARE(quiz->ImageList1->ListImagesCount(), 15);
        for (int i = 1; i <= 15; ++i) {
            const ToolbarButton* b = quiz->Bouton->Buttons(i);
            QCOMPARE(b->Key(), testsupport::kToolbarStates[i - 1]);
            QCOMPARE(b->Caption(), b->Key());
            QCOMPARE(b->Image(), i);
            QCOMPARE(b->Style(), int(ToolbarButton::tbrButtonGroup));
            QCOMPARE(int(b->Value()), 0);
            QVERIFY(b->Enabled());
            // Every button lies wholly inside the bar, so every one can be clicked.
            QVERIFY2(quiz->Bouton->rect().contains(quiz->Bouton->buttonRect(i)),
                     qPrintable(QStringLiteral("%1 at %2,%3 %4x%5")
                                    .arg(b->Key())
                                    .arg(quiz->Bouton->buttonRect(i).x())
                                    .arg(quiz->Bouton->buttonRect(i).y())
                                    .arg(quiz->Bouton->buttonRect(i).width())
                                    .arg(quiz->Bouton->buttonRect(i).height())));
        }
    }

    // Belgique: sound 1, its name, "0 / 10" and 0, then ten different
    // questions of records 41 to 60, each verdict for a second, the score
    // counted; the tenth's second ends the round with son8.wav, once.
    void belgiqueRoundFromFirstFlagToItsEnd()
    {
        int notify = 0;
        connect(quiz->FXSnd1, &FXSnd::Notify, this, [&] { ++notify; });
        clickFlag(3);
        QCOMPARE(sons, QList<int>{1});
        QCOMPARE(quiz->Pays->Caption(), QStringLiteral("Belgique"));
        QCOMPARE(quiz->Gagne->Caption(), QStringLiteral("0 / 10"));
        QCOMPARE(quiz->Essai->Caption(), QStringLiteral("0"));
        QCOMPARE(int(quiz->Bouton->Buttons(3)->Value()), 1);

        QSet<int> asked;
        int score = 0;
        for (int k = 1; k <= 10; ++k) {
            const int n = shown();
            QVERIFY2(n >= 41 && n <= 60, qPrintable(quiz->lblquestion->Caption()));
            QVERIFY2(!asked.contains(n), "a question asked twice in a round");
            asked.insert(n);
            QCOMPARE(quiz->lblquestion->Caption(), QStringLiteral(" Q%1 : quelle réponse ?").arg(n));
            for (int i = 0; i < 3; ++i) {
                QCOMPARE(quiz->LblReponse[std::size_t(i)]->Caption(),
                         QStringLiteral(" R%1%2").arg(n).arg(QChar(u'a' + i)));
                QVERIFY(quiz->LblReponse[std::size_t(i)]->isEnabled());
            }
            const bool right = k % 3 != 0;
            if (right) {
                answerRight();
                ++score;
                QCOMPARE(quiz->lblSolution->Caption(), QStringLiteral("Bonne réponse"));
            } else {
                answerWrong();
                // The right answer as its label shows it, leading space included.
                QCOMPARE(quiz->lblSolution->Caption(), QStringLiteral(" R%1%2").arg(n).arg(QChar(u'a' + solution(n))));
            }
            QCOMPARE(quiz->Gagne->Caption(), QStringLiteral("%1 / 10").arg(score));
            QCOMPARE(quiz->Essai->Caption(), QString::number(k));
            for (Label* r : quiz->LblReponse)
                QVERIFY(!r->isEnabled());
            // A click on an answer during the verdict counts nothing.
            clickAnswer(0);
            QCOMPARE(quiz->Essai->Caption(), QString::number(k));
            QCOMPARE(quiz->FXSnd1->Command(), rt::Long(0));
            endVerdict();
            QCOMPARE(quiz->lblSolution->Caption(), QString());
        }
        QCOMPARE(sons, QList<int>{1});  // no sound for the answers
        // Waiting again: cleared, flags free, the score and the count stay.
        QCOMPARE(quiz->lblquestion->Caption(), QString());
        QVERIFY(!quiz->lblquestion->isEnabled());
        for (Label* r : quiz->LblReponse) {
            QCOMPARE(r->Caption(), QString());
            QVERIFY(!r->isEnabled());
        }
        QCOMPARE(enabledFlags(), QList<bool>(15, true));
        QCOMPARE(quiz->Gagne->Caption(), QStringLiteral("7 / 10"));
        QCOMPARE(quiz->Essai->Caption(), QStringLiteral("10"));
        QCOMPARE(int(quiz->Compteur), 0);
        QCOMPARE(quiz->FXSnd1->FileName(), Chemin + QStringLiteral("\\Media\\son8.wav"));
        QCOMPARE(quiz->FXSnd1->Command(), rt::Long(5));
        QVERIFY(quiz->FXSnd1->isPlaying());
        QTRY_COMPARE_WITH_TIMEOUT(notify, 1, 10000);
        QTest::qWait(300);
        QCOMPARE(notify, 1);

        // The next round shows its questions in the box that stayed disabled.
        clickFlag(7);
        QVERIFY(shown() >= 121 && shown() <= 140);
        QCOMPARE(quiz->Gagne->Caption(), QStringLiteral("0 / 10"));
    }

    // The first answer of a round, right or wrong, greys the fourteen other
    // flags; a click on a greyed one does nothing; the pressed one restarts
    // the round with a new draw of the same state.
    void firstAnswerGreysTheOtherFlags_data()
    {
        QTest::addColumn<bool>("right");
        QTest::newRow("right answer") << true;
        QTest::newRow("wrong answer") << false;
    }
    void firstAnswerGreysTheOtherFlags()
    {
        QFETCH(bool, right);
        clickFlag(8);  // Royaume-Uni, eighth
        QVERIFY(shown() >= 141 && shown() <= 160);
        QCOMPARE(enabledFlags(), QList<bool>(15, true));
        right ? answerRight() : answerWrong();
        QList<bool> only8(15, false);
        only8[7] = true;
        QCOMPARE(enabledFlags(), only8);
        endVerdict();
        answerRight();
        endVerdict();
        QCOMPARE(quiz->Essai->Caption(), QStringLiteral("2"));

        sons.clear();
        const int before = shown();
        clickFlag(9);  // greyed: nothing
        QCOMPARE(sons, QList<int>{});
        QCOMPARE(shown(), before);
        QCOMPARE(quiz->Pays->Caption(), QStringLiteral("Royaume-Uni"));

        const auto draw = quiz->Fichier.Tirage;
        clickFlag(8);
        QCOMPARE(sons, QList<int>{1});
        QVERIFY2(quiz->Fichier.Tirage != draw, "no new draw");
        QCOMPARE(int(quiz->Compteur), 1);
        QVERIFY(shown() >= 141 && shown() <= 160);
        QCOMPARE(quiz->Gagne->Caption(), QStringLiteral("0 / 10"));
        QCOMPARE(quiz->Essai->Caption(), QStringLiteral("0"));
        QCOMPARE(int(quiz->Bouton->Buttons(8)->Value()), 1);
        for (Label* r : quiz->LblReponse)
            QVERIFY(r->isEnabled());
    }

    // A flag clicked while a verdict is shown starts the new round at once:
    // the old second is stopped, so the new first question stays until it is
    // answered and the round has its ten questions.
    void flagDuringTheVerdictStopsItsSecond()
    {
        clickFlag(3);
        answerRight();
        answerRight();  // disabled: nothing
        QVERIFY(quiz->Timer1->Enabled());
        clickFlag(3);
        QVERIFY(!quiz->Timer1->Enabled());
        QCOMPARE(quiz->lblSolution->Caption(), QString());
        const QString first = quiz->lblquestion->Caption();
        QCOMPARE(int(quiz->Compteur), 1);
        QTest::qWait(1300);  // past the old second
        QCOMPARE(quiz->lblquestion->Caption(), first);
        QCOMPARE(int(quiz->Compteur), 1);

        // The real second, this time, after each of the ten answers.
        for (int k = 1; k <= 10; ++k) {
            QVERIFY2(shown() >= 41, qPrintable(QStringLiteral("answer %1").arg(k)));
            answerRight();
            QTRY_VERIFY_WITH_TIMEOUT(!quiz->Timer1->Enabled(), 5000);
        }
        QCOMPARE(quiz->Gagne->Caption(), QStringLiteral("10 / 10"));
        QCOMPARE(quiz->Essai->Caption(), QStringLiteral("10"));
        QCOMPARE(quiz->lblquestion->Caption(), QString());
    }

    // From the panel onto the second answer: magenta; straight on to the
    // third: it stays yellow, the second magenta; back on the panel: all
    // yellow. The first highlight needs a pass over the panel.
    void hoverLightsTheAnswerReachedFromThePanel()
    {
        clickFlag(1);
        auto colours = [&] {
            QList<rt::Long> c;
            for (Label* r : quiz->LblReponse)
                c << r->ForeColor();
            return c;
        };
        const rt::Long Y = 65535, M = 16711935;
        const QPoint panel = at(quiz->Label1, QPoint(4, 4));
        QVERIFY(quiz->childAt(panel) == quiz->Label1);
        QTest::mouseMove(window(), centre(quiz->LblReponse[1]));
        QCOMPARE(colours(), (QList<rt::Long>{Y, Y, Y}));
        QCOMPARE(int(quiz->Survol), 0);
        QTest::mouseMove(window(), panel);
        QCOMPARE(int(quiz->Survol), -1);
        QTest::mouseMove(window(), centre(quiz->LblReponse[1]));
        QCOMPARE(colours(), (QList<rt::Long>{Y, M, Y}));
        QTest::mouseMove(window(), centre(quiz->LblReponse[1]) + QPoint(5, 0));
        QTest::mouseMove(window(), centre(quiz->LblReponse[2]));
        QCOMPARE(colours(), (QList<rt::Long>{Y, M, Y}));
        QTest::mouseMove(window(), panel);
        QCOMPARE(colours(), (QList<rt::Long>{Y, Y, Y}));
        QTest::mouseMove(window(), centre(quiz->LblReponse[0]));
        QCOMPARE(colours(), (QList<rt::Long>{M, Y, Y}));
    }

    // A damaged Solution byte stops the program with a box naming the file
    // and the record; a right answer to the same record needs no conversion.
    void damagedSolutionIsARunTimeError_data()
    {
        QTest::addColumn<QByteArray>("byte");
        QTest::newRow("digit 7") << QByteArray("7");
        QTest::newRow("space") << QByteArray(" ");
        QTest::newRow("letter") << QByteArray("x");
    }
    void damagedSolutionIsARunTimeError()
    {
        QFETCH(QByteArray, byte);
        QMap<int, QByteArray> special;
        for (int n = 221; n <= 240; ++n)
            special[n] = enregistrement(n).left(250) + byte;
        writeQuiz(300, special);
        delete rt::formSlot<frmQuiz>().data();
        quiz = &rt::frm<frmQuiz>();
        quiz->Show();
        QVERIFY(QTest::qWaitForWindowExposed(quiz));
        QStringList boxes;
        rt::setMsgBoxResponder([&](const rt::MsgBoxRequest& r) {
            boxes << r.prompt;
            return int(rt::vbOK);
        });
        clickFlag(12);  // Luxembourg
        const int n = shown();
        clickAnswer(1);
        QCOMPARE(rt::Application::instance()->endedStatus(), std::optional<int>(1));
        QCOMPARE(boxes.size(), 1);
        QVERIFY2(boxes[0].contains(QStringLiteral("Quiz.txt")), qPrintable(boxes[0]));
        QVERIFY2(boxes[0].contains(QStringLiteral("enregistrement %1").arg(n)), qPrintable(boxes[0]));
    }

    // A file cut short fails when the first missing record is read, naming
    // the file; the states before it play.
    void shortFileFailsAtTheMissingRecord()
    {
        writeQuiz(290);
        {
            QFile f(quizFile());
            QVERIFY(f.open(QIODevice::Append));
            f.write(enregistrement(291).left(100));  // half a record
        }
        delete rt::formSlot<frmQuiz>().data();
        quiz = &rt::frm<frmQuiz>();
        quiz->Show();
        QStringList boxes;
        rt::setMsgBoxResponder([&](const rt::MsgBoxRequest& r) {
            boxes << r.prompt;
            return int(rt::vbOK);
        });
        clickFlag(14);  // Portugal, 261 to 280: all there
        QVERIFY(shown() >= 261 && shown() <= 280);
        QVERIFY(!rt::Application::instance()->endedStatus());
        // Suède's round reads one of 281 to 300 at once; until a missing one comes, answer.
        quiz->Bouton->Buttons(15)->setEnabled(true);
        clickFlag(15);
        for (int k = 0; k < 10 && !rt::Application::instance()->endedStatus(); ++k) {
            QVERIFY(shown() >= 281 && shown() <= 290);
            answerRight();
            Q_EMIT quiz->Timer1->Timer();
        }
        QCOMPARE(rt::Application::instance()->endedStatus(), std::optional<int>(1));
        QCOMPARE(boxes.size(), 1);
        QVERIFY2(boxes[0].contains(QStringLiteral("Quiz.txt")), qPrintable(boxes[0]));
        QVERIFY2(boxes[0].contains(QStringLiteral("fin du fichier")), qPrintable(boxes[0]));
    }

    // ">>": sound 4, the menu shown, the quiz unloaded with its file closed;
    // the next visit starts afresh. The menu's table opens the quiz at spot 10.
    void returnClosesTheFileAndTheMenuReopensIt()
    {
        clickFlag(2);
        answerRight();
        QPointer<frmQuiz> old(quiz);
        bool unloaded = false, fileOpen = true, menuShown = false;
        int survol = -7;
        connect(quiz, &rt::Form::unloaded, this, [&] {
            unloaded = true;
            fileOpen = old->Fichier.estOuvert();
            survol = old->Survol;
            menuShown = rt::frm<frmSommaire>().isVisible();
        });
        clickAt(centre(quiz->FXShape2));
        QCOMPARE(sons.last(), 4);
        QVERIFY(unloaded);
        QVERIFY(menuShown);
        QVERIFY(!fileOpen);
        QCOMPARE(survol, 0);
        QTRY_VERIFY(old.isNull());
        QVERIFY(!rt::isLoaded<frmQuiz>());

        QVERIFY(Ecrans::OuvrirEcran(10));
        quiz = &rt::frm<frmQuiz>();
        QVERIFY(quiz->isVisible());
        QVERIFY(quiz->Fichier.estOuvert());
        QCOMPARE(quiz->Gagne->Caption(), QStringLiteral("0 / 10"));
        QCOMPARE(quiz->Pays->Caption(), QString());
        QCOMPARE(enabledFlags(), QList<bool>(15, true));
    }
};

ORBALIS_TEST_MAIN(TestQuiz)
#include "test_quiz.moc"
