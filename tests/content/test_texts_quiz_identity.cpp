// SPDX-License-Identifier: GPL-2.0-or-later
// The quiz file and the identity sheet's file, read back exactly as their
// screens read them, and every text laid out in the box that shows it.
#include "support/TestMain.h"

#include "controls/FXShape.h"
#include "controls/Label.h"
#include "controls/TextLayout.h"
#include "maps/frmEtat.h"
#include "quiz/frmQuiz.h"
#include "runtime/Application.h"
#include "runtime/DataPath.h"
#include "runtime/FieldReader.h"
#include "runtime/RecordFile.h"
#include "runtime/Win1252.h"

#include <QFile>
#include <QFontMetrics>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>

namespace {
const QString kDataFolder = QStringLiteral(ORBALIS_DATA_DIR);

// The quiz's toolbar keys, in button order: records 20k+1 to 20k+20 belong to key k.
const QStringList kQuizKeys = {QStringLiteral("Allemagne"), QStringLiteral("Autriche"),    QStringLiteral("Belgique"),
                               QStringLiteral("Danemark"),  QStringLiteral("Espagne"),     QStringLiteral("Finlande"),
                               QStringLiteral("France"),    QStringLiteral("Royaume-Uni"), QStringLiteral("Grèce"),
                               QStringLiteral("Irlande"),   QStringLiteral("Italie"),      QStringLiteral("Luxembourg"),
                               QStringLiteral("Pays-Bas"),  QStringLiteral("Portugal"),    QStringLiteral("Suède")};

// The identity sheet's list, with its own spelling of "Royaume-uni".
const QStringList kSheetNames = {QStringLiteral("Allemagne"), QStringLiteral("Autriche"),    QStringLiteral("Belgique"),
                                 QStringLiteral("Danemark"),  QStringLiteral("Espagne"),     QStringLiteral("Finlande"),
                                 QStringLiteral("France"),    QStringLiteral("Grèce"),       QStringLiteral("Irlande"),
                                 QStringLiteral("Italie"),    QStringLiteral("Luxembourg"),  QStringLiteral("Pays-Bas"),
                                 QStringLiteral("Portugal"),  QStringLiteral("Royaume-uni"), QStringLiteral("Suède")};

// Every key that some screen searches the data files for.
QSet<QString> allKeys()
{
    QSet<QString> keys(kQuizKeys.begin(), kQuizKeys.end());
    for (const QString& n : kSheetNames)
        keys.insert(n);
    keys.insert(QStringLiteral("Euro"));
    return keys;
}

constexpr int kQuizRecord = 251;
constexpr int kQuizRecords = 300;
constexpr int kPerState = 20;

QString quizPath() { return kDataFolder + QStringLiteral("\\Data\\Quiz.txt"); }
QString sheetPath() { return kDataFolder + QStringLiteral("\\Data\\Identité.txt"); }

// A quiz text as the screen shows it: trimmed of spaces only, after one space.
QString shown(const QByteArray& field)
{
    QByteArray b = field;
    while (!b.isEmpty() && b.front() == ' ')
        b.remove(0, 1);
    while (!b.isEmpty() && b.back() == ' ')
        b.chop(1);
    return QStringLiteral(" ") + rt::fromWin1252(b);
}

struct QuizRecord {
    QByteArray question, answers[3], solution;
};

QList<QuizRecord> readQuiz()
{
    rt::RecordFile file(quizPath(), kQuizRecord);
    QList<QuizRecord> out;
    for (qint64 n = 1; n <= file.recordCount(); ++n) {
        const QByteArray r = file.read(n);
        QuizRecord q;
        q.question = r.mid(0, 100);
        for (int i = 0; i < 3; ++i)
            q.answers[i] = r.mid(100 + 50 * i, 50);
        q.solution = r.mid(250, 1);
        out << q;
    }
    return out;
}

QString fitMessage(const QString& what, const QString& text, const QFont& font, int w, int h)
{
    return QStringLiteral("%1 needs %2 px, its box has %3: «%4»")
        .arg(what)
        .arg(controls::wrappedTextHeight(text, font, w))
        .arg(h)
        .arg(text);
}
}

class TextsQuizIdentityTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // ---- Quiz ----

    void quizHasItsRecordsAndNothingElse()
    {
        QFile f(rt::resolvePath(quizPath()));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.size(), qint64(kQuizRecord) * kQuizRecords);
        const QByteArray all = f.readAll();
        QVERIFY2(!all.contains('\r') && !all.contains('\n'), "line ends between records");
    }

    void quizRecordsAreWellFormed()
    {
        const QList<QuizRecord> quiz = readQuiz();
        QCOMPARE(quiz.size(), kQuizRecords);
        QSet<QString> questions;
        for (int n = 0; n < quiz.size(); ++n) {
            const QuizRecord& q = quiz[n];
            const QString where = QStringLiteral("record %1").arg(n + 1);
            QVERIFY2(q.solution == "0" || q.solution == "1" || q.solution == "2",
                     qPrintable(where + QStringLiteral(": solution «%1»").arg(rt::fromWin1252(q.solution))));
            QVERIFY2(shown(q.question).size() > 1, qPrintable(where + QStringLiteral(": no question")));
            QVERIFY2(shown(q.question).trimmed().endsWith(u'?'),
                     qPrintable(where + QStringLiteral(": not a question")));
            QVERIFY2(!questions.contains(shown(q.question)),
                     qPrintable(where + QStringLiteral(": question asked twice")));
            questions.insert(shown(q.question));
            QSet<QString> answers;
            for (const QByteArray& a : q.answers) {
                QVERIFY2(shown(a).size() > 1, qPrintable(where + QStringLiteral(": empty answer")));
                answers.insert(shown(a).toLower());
            }
            QVERIFY2(answers.size() == 3, qPrintable(where + QStringLiteral(": two answers are the same")));
            // The screen shows texts through Windows-1252; a control byte would show as a box.
            for (const QByteArray* b : {&q.question, &q.answers[0], &q.answers[1], &q.answers[2]})
                for (char c : *b)
                    QVERIFY2(static_cast<unsigned char>(c) >= 0x20,
                             qPrintable(where + QStringLiteral(": control byte")));
        }
    }

    // The right answer sits in each of the three places about a third of the
    // time, for every state and overall, so that no place is a safe guess.
    void quizRightAnswersAreSpread()
    {
        const QList<QuizRecord> quiz = readQuiz();
        QCOMPARE(quiz.size(), kQuizRecords);
        int total[3] = {0, 0, 0};
        for (int s = 0; s < kQuizKeys.size(); ++s) {
            int count[3] = {0, 0, 0};
            for (int n = s * kPerState; n < (s + 1) * kPerState; ++n)
                ++count[quiz[n].solution.at(0) - '0'];
            for (int p = 0; p < 3; ++p) {
                QVERIFY2(
                    count[p] >= 6 && count[p] <= 7,
                    qPrintable(
                        QStringLiteral("%1: %2 right answers in place %3").arg(kQuizKeys[s]).arg(count[p]).arg(p)));
                total[p] += count[p];
            }
        }
        for (int p = 0; p < 3; ++p)
            QVERIFY2(total[p] >= 95 && total[p] <= 105,
                     qPrintable(QStringLiteral("place %1: %2").arg(p).arg(total[p])));
    }

    // The source groups its records by state: the groups must follow the
    // toolbar's order with twenty records each, or a state's range would hold
    // another state's questions.
    void quizSourceGroupsFollowTheToolbar()
    {
        QFile f(QStringLiteral(ORBALIS_SOURCE_DIR "/content/texts/sources/Quiz.json"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QJsonArray groups =
            QJsonDocument::fromJson(f.readAll()).object().value(QStringLiteral("groups")).toArray();
        QCOMPARE(groups.size(), kQuizKeys.size());
        for (int s = 0; s < groups.size(); ++s) {
            const QJsonObject g = groups[s].toObject();
            QCOMPARE(g.value(QStringLiteral("name")).toString(), kQuizKeys[s]);
            QCOMPARE(g.value(QStringLiteral("records")).toArray().size(), kPerState);
        }
    }

    // Every question, answer and verdict in the box of the quiz window that
    // shows it, at that box's own font and width, on one or two lines and
    // within its height: the screen never has to shrink or cut a text.
    void quizTextsFitTheirBoxes()
    {
        frmQuiz screen;  // design only: nothing is read
        auto fontOf = [](controls::FontRef f) { return rt::layoutFont(f.Name(), f.Size(), f.Bold(), f.Italic()); };
        struct Place {
            QString what;
            QFont font;
            int width, height;  // the room the text has, margins included
        };
        // A box's panel takes two pixels more on each side than a bare label.
        auto inBox = [&](const QString& what, FXShape* box) {
            return Place{what, fontOf(box->Font()), box->width() - 4, box->height() - 4};
        };
        const Place question = inBox(QStringLiteral("question"), screen.lblquestion);
        const Place verdict = inBox(QStringLiteral("verdict"), screen.lblSolution);
        QList<Place> answers;
        for (int i = 0; i < 3; ++i)
            answers << Place{QStringLiteral("answer %1").arg(i + 1), fontOf(screen.LblReponse[std::size_t(i)]->Font()),
                             screen.LblReponse[std::size_t(i)]->width(), screen.LblReponse[std::size_t(i)]->height()};

        auto check = [](const Place& p, const QString& text, const QString& where, int& tallest) {
            const int h = controls::wrappedTextHeight(text, p.font, p.width);
            tallest = std::max(tallest, h);
            const int lines = qRound(double(h - 2 * controls::kTextMargin) / QFontMetrics(p.font).lineSpacing());
            return lines <= 2 && controls::textFits(text, p.font, p.width, p.height)
                       ? QString()
                       : fitMessage(where + u' ' + p.what, text, p.font, p.width, p.height) +
                             QStringLiteral(", %1 lines").arg(lines);
        };
        const QList<QuizRecord> quiz = readQuiz();
        QCOMPARE(quiz.size(), kQuizRecords);
        QStringList faults;
        int tallestQuestion = 0, tallestAnswer = 0, tallestVerdict = 0;
        for (int n = 0; n < quiz.size(); ++n) {
            const QString where = QStringLiteral("record %1,").arg(n + 1);
            faults << check(question, shown(quiz[n].question), where, tallestQuestion);
            for (int i = 0; i < 3; ++i) {
                faults << check(answers[i], shown(quiz[n].answers[i]), where, tallestAnswer);
                faults << check(verdict, shown(quiz[n].answers[i]), where, tallestVerdict);
            }
        }
        faults.removeAll(QString());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        qInfo("tallest question %d px of %d, answer %d px of %d, verdict %d px of %d", tallestQuestion, question.height,
              tallestAnswer, answers[0].height, tallestVerdict, verdict.height);
    }

    // ---- Identity sheet ----

    // The whole file as fields: fifteen records of a name and seventeen values,
    // each name once and spelled as the sheet's list spells it.
    void sheetFileHasFifteenRecords()
    {
        rt::FieldReader reader(sheetPath());
        QList<QByteArray> fields;
        while (!reader.atEnd())
            fields << reader.nextBytes();
        QCOMPARE(fields.size(), 15 * 18);
        QSet<QString> names;
        for (int r = 0; r < 15; ++r) {
            const QString name = rt::fromWin1252(fields[r * 18]);
            QVERIFY2(kSheetNames.contains(name),
                     qPrintable(QStringLiteral("record %1 is named «%2»").arg(r + 1).arg(name)));
            QVERIFY2(!names.contains(name), qPrintable(name + QStringLiteral(" twice")));
            names.insert(name);
            for (int k = 1; k <= 17; ++k) {
                const QString value = rt::fromWin1252(fields[r * 18 + k]);
                const QString where = QStringLiteral("%1, field %2").arg(name).arg(k);
                QVERIFY2(!value.trimmed().isEmpty(), qPrintable(where + QStringLiteral(" is empty")));
                // The search compares every field with the name it looks for.
                QVERIFY2(!allKeys().contains(value), qPrintable(where + QStringLiteral(" is a key: ") + value));
            }
        }
    }

    void sheetFindsEachStateAsTheScreenDoes_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString& n : kSheetNames)
            QTest::newRow(qPrintable(n)) << n;
    }

    // The screen's search: read fields until one equals the name, byte for
    // byte, then the next seventeen are the boxes 1 to 17.
    void sheetFindsEachStateAsTheScreenDoes()
    {
        QFETCH(QString, name);
        const QByteArray key = rt::toWin1252(name);
        rt::FieldReader reader(sheetPath());
        bool found = false;
        while (!reader.atEnd()) {
            if (reader.nextBytes() == key) {
                found = true;
                break;
            }
        }
        QVERIFY2(found, qPrintable(name + QStringLiteral(" not found")));
        QStringList values;
        for (int k = 1; k <= 17; ++k)
            values << reader.next();  // a record cut short fails here, as on screen

        // The small boxes hold a number and its unit; a shifted record would not.
        const QRegularExpression number(QStringLiteral("^\\d+(,\\d+)?$"));
        QVERIFY2(number.match(values[0]).hasMatch(), qPrintable(QStringLiteral("population «%1»").arg(values[0])));
        QVERIFY2(values[1].endsWith(QStringLiteral("\u00a0hab.")), qPrintable(values[1]));
        QVERIFY2(values[2].endsWith(QStringLiteral("%")), qPrintable(values[2]));
        const QRegularExpression life(QStringLiteral("^(\\d\\d) / (\\d\\d) ans$"));
        const QRegularExpressionMatch m = life.match(values[3]);
        QVERIFY2(m.hasMatch(), qPrintable(values[3]));
        QVERIFY2(m.captured(1).toInt() < m.captured(2).toInt(), "men / women in that order");
        QVERIFY2(values[4].endsWith(QStringLiteral("%")), qPrintable(values[4]));

        // The population and the density go together: inhabitants per km2
        // must give an area of the right size for a member state.
        const double millions = QString(values[0]).replace(u',', u'.').toDouble();
        const double density = values[1].section(u'\u00a0', 0, 0).toDouble();
        QVERIFY(density > 0);
        const double area = millions * 1e6 / density;
        QVERIFY2(area > 2000 && area < 560000, qPrintable(QStringLiteral("%1 km2").arg(area)));
    }

    // Each value in the sheet's own box, at the box's own font, laid out as
    // the box lays out its caption: every line in its width (a word too long
    // for it would make the box draw the whole text smaller) and every line
    // within its height.
    void sheetValuesFitTheirBoxes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("value");
        rt::FieldReader reader(sheetPath());
        while (!reader.atEnd()) {
            const QString name = reader.next();
            for (int k = 1; k <= 17 && !reader.atEnd(); ++k)
                QTest::addRow("%s %d", qPrintable(name), k) << name << k << reader.next();
        }
    }

    void sheetValuesFitTheirBoxes()
    {
        QFETCH(QString, name);
        QFETCH(int, field);
        QFETCH(QString, value);
        frmEtat sheet;  // its boxes as the screen places them; nothing is loaded
        FXShape* box = sheet.FXFiche[std::size_t(field)];
        QCOMPARE(box->appearance(), FXShape::Appearance::Plain);
        const controls::FontRef f = box->Font();
        const QFont font = controls::FontSpec{f.Name(), f.Size(), f.Bold(), f.Italic()}.toFont();
        const QString what = QStringLiteral("%1, field %2").arg(name).arg(field);
        const int w = box->width(), h = box->height();
        QVERIFY2(controls::textFits(value, font, w, h), qPrintable(fitMessage(what, value, font, w, h)));
        const QRect inner = box->rect().adjusted(controls::kTextMargin, controls::kTextMargin, -controls::kTextMargin,
                                                 -controls::kTextMargin);
        const QRect need =
            QFontMetrics(font).boundingRect(inner, controls::kWrapFlags, controls::normalizeLineBreaks(value));
        QVERIFY2(need.width() <= inner.width(),
                 qPrintable(QStringLiteral("%1 needs %2 px of width, its box has %3: «%4»")
                                .arg(what)
                                .arg(need.width())
                                .arg(inner.width())
                                .arg(value)));
    }
};

ORBALIS_TEST_MAIN(TextsQuizIdentityTest)
#include "test_texts_quiz_identity.moc"
