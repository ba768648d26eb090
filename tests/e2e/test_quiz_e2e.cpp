// SPDX-License-Identifier: GPL-2.0-or-later
// The real program on a virtual X screen: from the menu to the quiz, a flag,
// ten answers (right and wrong in turn), the score, and back to the menu.
// What the screen shows is recognised by drawing the same window here, with
// each candidate text, and taking the closest.
#include "controls/FXShape.h"
#include "controls/ImageList.h"
#include "controls/Label.h"
#include "controls/Toolbar.h"
#include "quiz/FichierQuiz.h"
#include "quiz/frmQuiz.h"
#include "runtime/Files.h"
#include "shell/Module1.h"
#include "support/MenuTiles.h"
#include "support/TestMain.h"
#include "support/VirtualScreen.h"

#include <QFile>
#include <QImage>
#include <QProcess>

namespace {
const QString kData = QStringLiteral(ORBALIS_DATA_DIR);
const QString kTitle = QStringLiteral("^Le Quiz de l'Union$");

// Every pixel counts: the texts differ by little.
double difference(const QImage& a, const QImage& b) { return e2e::meanDifference(a, b, 1); }

struct Question {
    int record;
    QString text;
    QString answers[3];
    int right;
};
}

class TestQuizE2E : public QObject {
    Q_OBJECT
    e2e::VirtualScreen x;
    frmQuiz* model = nullptr;  // the same window drawn here, for the references

    void clickAt(QPoint p) { x.clickAt(p); }

    // The inside of a box: its rounded edge left out.
    static QRect inside(const QWidget* w) { return w->geometry().adjusted(5, 5, -5, -5); }

    // The model's box showing caption, as pixels of the window.
    QImage reference(FXShape* box, const QString& caption)
    {
        box->setCaption(caption);
        return model->grab().toImage().convertToFormat(QImage::Format_RGB32).copy(inside(box));
    }

    // Which of the captions the box of the quiz window shows; -1 when none is close.
    int recognise(const QRect& window, FXShape* box, const QStringList& captions, double* distance = nullptr)
    {
        const QImage shot = x.grab(inside(box).translated(window.topLeft()));
        int best = -1;
        double bestD = 1e9, second = 1e9;
        for (int i = 0; i < captions.size(); ++i) {
            const double d = difference(shot, reference(box, captions[i]));
            if (d < bestD) {
                second = bestD;
                bestD = d;
                best = i;
            } else if (d < second) {
                second = d;
            }
        }
        if (distance)
            *distance = bestD;
        if (qEnvironmentVariableIsSet("QUIZ_E2E_TRACE"))
            qInfo("recognise: best %d at %.2f, next %.2f", best, bestD, second);
        // Close to one drawing and clearly closer than to any other.
        return bestD < 6 && bestD * 2 < second ? best : -1;
    }

private Q_SLOTS:
    void initTestCase()
    {
        ORBALIS_E2E_START(x, "Xvfb", "xdotool", "import");

        // The window as designed, with its background, never shown here.
        Module1::Chemin = kData;
        model = new frmQuiz;
        model->setPicture(rt::loadPicture(kData + QStringLiteral("\\Fiche\\fichetat.gif")));
        model->resize(640, 480);
        // As once active.
        for (QWidget* w : {static_cast<QWidget*>(model->FXShape1[0]), static_cast<QWidget*>(model->FXShape1[1]),
                           static_cast<QWidget*>(model->FXShape1[2]), static_cast<QWidget*>(model->FXShape1[3]),
                           static_cast<QWidget*>(model->Gagne), static_cast<QWidget*>(model->Essai),
                           static_cast<QWidget*>(model->lblSolution)})
            w->setVisible(true);
    }

    void cleanupTestCase()
    {
        delete model;
        x.stop();
    }

    void menuQuizTenAnswersScoreAndBack()
    {
        // Danemark's twenty questions, as the screen shows them.
        const int state = 4;
        QList<Question> questions;
        {
            FichierQuiz f;
            f.Ouvrir(kData + QStringLiteral("\\Data\\Quiz.txt"));
            for (int n = 61; n <= 80; ++n) {
                f.Lire(n);
                Question q{n,
                           QStringLiteral(" ") + FichierQuiz::texte(f.Enreg.Question),
                           {QStringLiteral(" ") + FichierQuiz::texte(f.Enreg.Reponse1),
                            QStringLiteral(" ") + FichierQuiz::texte(f.Enreg.Reponse2),
                            QStringLiteral(" ") + FichierQuiz::texte(f.Enreg.Reponse3)},
                           f.Enreg.Solution.toInt()};
                questions << q;
            }
        }
        QStringList questionTexts = {QString()};
        for (const Question& q : questions)
            questionTexts << q.text;

        QProcess app;
        auto stop = qScopeGuard([&] { e2e::end(app); });
        const QString menu = x.launchToMenu(app);
        QVERIFY2(!menu.isEmpty(), "the menu window did not appear");
        const QRect menuRect = x.geometryOf(menu);

        // Hot spot 10 opens the quiz in the menu's place; the menu hides.
        clickAt(menuRect.topLeft() + e2e::MenuTiles().centre(10));
        const QString quiz = x.waitFor(kTitle, e2e::kWait);
        QVERIFY2(!quiz.isEmpty(), "the quiz window did not appear");
        const QRect window = x.geometryOf(quiz);
        QCOMPARE(window, menuRect);
        QVERIFY2(testsupport::waitUntil([&] { return !x.visible(QStringLiteral("^Orbalis$")).contains(menu); }),
                 "the menu stayed");

        // Waiting: no question yet.
        testsupport::waitUntil([&] { return recognise(window, model->lblquestion, questionTexts) == 0; });
        QCOMPARE(recognise(window, model->lblquestion, questionTexts), 0);
        QCOMPARE(recognise(window, model->Gagne, {QStringLiteral("0 / 10"), QStringLiteral("1 / 10")}), 0);

        // The flag: its name below, and a first question of its own.
        clickAt(window.topLeft() + model->Bouton->mapTo(model, model->Bouton->buttonRect(state).center()));
        QStringList names;
        for (int i = 1; i <= 15; ++i)
            names << model->Bouton->Buttons(i)->Key();
        testsupport::waitUntil([&] { return recognise(window, model->Pays, names) == state - 1; });
        QCOMPARE(recognise(window, model->Pays, names), state - 1);

        QSet<int> asked;
        int score = 0;
        int previous = -1;
        for (int k = 1; k <= 10; ++k) {
            // The next question, a different one of the state's twenty.
            int shown = -1;
            testsupport::waitUntil([&] {
                shown = recognise(window, model->lblquestion, questionTexts);
                return shown > 0 && shown != previous;
            });
            double d = 0;
            recognise(window, model->lblquestion, questionTexts, &d);
            QVERIFY2(shown > 0 && shown != previous,
                     qPrintable(QStringLiteral("question %1 not recognised (closest at %2)").arg(k).arg(d)));
            QVERIFY2(!asked.contains(shown), "a question came twice in the round");
            asked.insert(shown);
            previous = shown;
            const Question& q = questions[shown - 1];

            // Right on odd turns, wrong on even ones; the verdict says which.
            const bool right = k % 2 == 1;
            const int chosen = right ? q.right : (q.right + 1) % 3;
            QWidget* answer = model->LblReponse[std::size_t(chosen)];
            clickAt(window.topLeft() + answer->geometry().center());
            score += right ? 1 : 0;
            const QStringList verdicts = {QString(), QStringLiteral("Bonne réponse"), q.answers[q.right]};
            const int expected = right ? 1 : 2;
            testsupport::waitUntil([&] { return recognise(window, model->lblSolution, verdicts) == expected; }, 5000,
                                   50);
            QVERIFY2(recognise(window, model->lblSolution, verdicts) == expected,
                     qPrintable(QStringLiteral("no verdict after answer %1").arg(k)));
            QCOMPARE(recognise(window, model->Gagne,
                               {QStringLiteral("%1 / 10").arg(score), QStringLiteral("%1 / 10").arg(score + 1),
                                QStringLiteral("%1 / 10").arg(score - 1)}),
                     0);
        }

        // The round's end: question cleared, the score stays.
        testsupport::waitUntil([&] { return recognise(window, model->lblquestion, questionTexts) == 0; });
        QCOMPARE(recognise(window, model->lblquestion, questionTexts), 0);
        QStringList scores;
        for (int s = 0; s <= 10; ++s)
            scores << QStringLiteral("%1 / 10").arg(s);
        QCOMPARE(recognise(window, model->Gagne, scores), 5);

        // ">>": the menu again, the quiz gone.
        clickAt(window.topLeft() + model->FXShape2->geometry().center());
        QVERIFY2(x.waitGone(kTitle, e2e::kWait), "the quiz window stayed");
        QVERIFY(!x.waitFor(QStringLiteral("^Orbalis$"), e2e::kWait).isEmpty());
        QVERIFY(app.state() == QProcess::Running);
    }
};

ORBALIS_TEST_MAIN(TestQuizE2E)
#include "test_quiz_e2e.moc"
