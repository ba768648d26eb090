// SPDX-License-Identifier: GPL-2.0-or-later
// The reading screens' text files (euro problems, table, history, school,
// parliament, anthem), read back exactly as their screens read them, and laid
// out in their text areas with the labels' own layout functions.
#include "support/TestMain.h"

#include "controls/TextLayout.h"
#include "runtime/Application.h"
#include "runtime/FieldReader.h"

#include <QFontMetrics>
#include <QMap>
#include <QRegularExpression>
#include <QStringList>

#include <cmath>
#include <optional>

namespace {
// Toolbar order of the euro and table screens.
const QStringList kStates = {
    QStringLiteral("Allemagne"), QStringLiteral("Autriche"), QStringLiteral("Belgique"), QStringLiteral("Danemark"),
    QStringLiteral("Espagne"),   QStringLiteral("Finlande"), QStringLiteral("France"),   QStringLiteral("Royaume-Uni"),
    QStringLiteral("Grèce"),     QStringLiteral("Irlande"),  QStringLiteral("Italie"),   QStringLiteral("Luxembourg"),
    QStringLiteral("Pays-Bas"),  QStringLiteral("Portugal"), QStringLiteral("Suède"),
};
const QString kEuroKey = QStringLiteral("Euro");

// 1 € in each national currency: the fixed rates, and for the three states
// outside the euro the 2002 rate that their problems use.
const QMap<QString, QString> kRates = {
    {QStringLiteral("Allemagne"), QStringLiteral("1,95583")},
    {QStringLiteral("Autriche"), QStringLiteral("13,7603")},
    {QStringLiteral("Belgique"), QStringLiteral("40,3399")},
    {QStringLiteral("Danemark"), QStringLiteral("7,43")},
    {QStringLiteral("Espagne"), QStringLiteral("166,386")},
    {QStringLiteral("Finlande"), QStringLiteral("5,94573")},
    {QStringLiteral("France"), QStringLiteral("6,55957")},
    {QStringLiteral("Royaume-Uni"), QStringLiteral("0,63")},
    {QStringLiteral("Grèce"), QStringLiteral("340,750")},
    {QStringLiteral("Irlande"), QStringLiteral("0,787564")},
    {QStringLiteral("Italie"), QStringLiteral("1\u00A0936,27")},
    {QStringLiteral("Luxembourg"), QStringLiteral("40,3399")},
    {QStringLiteral("Pays-Bas"), QStringLiteral("2,20371")},
    {QStringLiteral("Portugal"), QStringLiteral("200,482")},
    {QStringLiteral("Suède"), QStringLiteral("9,16")},
};
const QStringList kOutsideEuro = {QStringLiteral("Danemark"), QStringLiteral("Royaume-Uni"), QStringLiteral("Suède")};

QString dataFile(const QString& name) { return QStringLiteral(ORBALIS_DATA_DIR "/Data/") + name; }

QStringList allFields(const QString& name)
{
    rt::FieldReader in(dataFile(name));
    QStringList fields;
    while (!in.atEnd())
        fields << in.next();
    return fields;
}

// What the euro and table screens do with a key: read every field to the end
// of the file; a field equal to the key starts its record, the last one wins.
// Empty when the key is not found; a record cut short is a run-time error.
std::optional<QStringList> searchRecord(const QString& name, const QString& key, int count)
{
    rt::FieldReader in(dataFile(name));
    std::optional<QStringList> found;
    while (!in.atEnd()) {
        if (in.next() != key)
            continue;
        QStringList record;
        for (int i = 0; i < count; ++i)
            record << in.next();
        found = record;
    }
    return found;
}

bool isKey(const QString& field) { return kStates.contains(field) || field == kEuroKey; }

// ---- Arithmetic of the solutions ----------------------------------------
// A worked line reads like "1 290 F ÷ 6,55957 = 196,66 €": numbers with a
// decimal comma (thousands split by a no-break space), each perhaps followed
// by a unit (after a space or a no-break space), joined by × ÷ + and a minus
// (the en dash the texts print, or a hyphen), then "=" and the result.
const QString kNumber = QStringLiteral(R"((?:\d{1,3}(?:\x{00A0}\d{3})+|\d+)(?:,\d+)?)");
const QString kUnit = QStringLiteral(R"((?:[ \x{00A0}]?(?:€|£|[A-Za-zÀ-ÿ]+))?)");
const QString kOperator = QStringLiteral(R"( ?[×÷+\-–] ?)");

double parseNumber(QString text)
{
    text.remove(QChar(0x00A0));
    text.replace(u',', u'.');
    return text.toDouble();
}

int decimalsOf(const QString& number)
{
    const qsizetype comma = number.indexOf(u',');
    return comma < 0 ? 0 : int(number.size() - comma - 1);
}

// The value of "a op b op c ..." with × and ÷ before + and -.
double evaluate(const QList<double>& values, const QList<QChar>& ops)
{
    QList<double> terms{values[0]};
    QList<QChar> signs;
    for (qsizetype i = 0; i < ops.size(); ++i) {
        const QChar op = ops[i];
        if (op == QChar(0x00D7))
            terms.back() *= values[i + 1];
        else if (op == QChar(0x00F7))
            terms.back() /= values[i + 1];
        else {
            signs << op;
            terms << values[i + 1];
        }
    }
    double sum = terms[0];
    for (qsizetype i = 0; i < signs.size(); ++i)
        sum += signs[i] == u'+' ? terms[i + 1] : -terms[i + 1];
    return sum;
}

struct Formula {
    QString text;
    QList<double> operands;
    QList<QChar> ops;
    double shown = 0;
    int decimals = 0;
};

// The worked lines of a text; a line with "=" that is not one of them is
// reported in unparsed.
QList<Formula> formulasOf(const QString& text, QStringList* unparsed)
{
    static const QRegularExpression formula(
        QStringLiteral("(%1%2(?:%3%1%2)+) ?= ?(%1)").arg(kNumber, kUnit, kOperator));
    static const QRegularExpression token(QStringLiteral("(%1)|([×÷+\\-–])").arg(kNumber));
    QList<Formula> out;
    for (const QString& line : controls::normalizeLineBreaks(text).split(u'\n')) {
        bool any = false;
        for (auto it = formula.globalMatch(line); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            Formula f;
            f.text = m.captured(0);
            // Operators are only looked for between operands: a hyphen inside a
            // unit word cannot occur since units are letters only.
            for (auto t = token.globalMatch(m.captured(1)); t.hasNext();) {
                const QRegularExpressionMatch tm = t.next();
                if (tm.capturedLength(1) > 0)
                    f.operands << parseNumber(tm.captured(1));
                else
                    f.ops << tm.captured(2).front();
            }
            f.shown = parseNumber(m.captured(2));
            f.decimals = decimalsOf(m.captured(2));
            out << f;
            any = true;
        }
        if (!any && line.contains(u'=') && unparsed)
            *unparsed << line;
    }
    return out;
}

// A result is right when it is the exact value rounded half up to the
// decimals it shows (euro amounts to the cent, a change between two old
// currencies to the thousandth of a euro, lire and pesetas to the unit).
QString checkFormula(const Formula& f)
{
    if (f.operands.size() != f.ops.size() + 1)
        return QStringLiteral("malformed: ") + f.text;
    const double exact = evaluate(f.operands, f.ops);
    const double scale = std::pow(10.0, f.decimals);
    const double rounded = std::floor(exact * scale + 0.5 + 1e-9) / scale;
    if (std::abs(rounded - f.shown) > 0.5 / scale / 100)
        return QStringLiteral("%1: the exact value is %2").arg(f.text).arg(exact, 0, 'f', 6);
    return {};
}

// ---- Text areas -----------------------------------------------------------
int px(int twips) { return twips / 15; }

QFont arial(double points, bool bold) { return rt::layoutFont(QStringLiteral("Arial"), points, bold); }

// Labels whose font the screens leave at the label's design setting are
// checked at both ends of the sizes a design would use: the text must fit at
// the largest and, where the area scrolls, need the scroll bar at the smallest.
const QFont kDesignSmall = arial(12, false);
const QFont kDesignLarge = arial(14, true);

struct Area {
    int width;       // pixels
    int height;      // pixels
    int scrollable;  // pixels by which the screen can move the text up
};

// Whole text height in the label.
int heightIn(const QString& text, const QFont& font, const Area& a)
{
    return controls::wrappedTextHeight(text, font, a.width);
}

QString overflowMessage(const QString& what, const QString& text, int height, int room)
{
    return QStringLiteral("%1 is %2 px tall, the area shows %3 px: «%4...»")
        .arg(what)
        .arg(height)
        .arg(room)
        .arg(text.left(60));
}

// Areas (twips of the screens, in pixels).
const Area kProblemArea{px(7080), px(3315), 0};
const Area kEuroWindow{px(8700), px(7200), 1290};      // offset = -value, value 0 to 1290
const Area kTableArea{px(3135), px(5895), 1290 - 10};  // offset = 10 - value
const Area kUnionArea{px(4485), px(6300), 0};
const Area kSchoolArea{px(3330), px(6030), 0};
const Area kParliamentArea{px(4680), px(4725), 0};
const Area kParliamentTitle{px(7095), px(750), 0};
const Area kAnthemWords{339, 393, 1290 - 10};  // offset = 10 - value
const Area kAnthemLeft{236, 453, 0};

const QList<int> kUnionSizes = {13, 12, 11, 14};
const QList<int> kSchoolSizes = {9, 12, 10, 10, 12, 12, 10, 14, 14, 14, 14, 10, 11, 12, 12};
// What each hot spot of the school picture shows; the picture is drawn with
// exactly these subjects, so each text opens with its own.
const QStringList kSchoolSubjects = {
    QStringLiteral("L'école en Europe"), QStringLiteral("Le cartable"), QStringLiteral("Les horaires"),
    QStringLiteral("Les vacances"),      QStringLiteral("Les livres"),  QStringLiteral("La carte de l'Europe"),
    QStringLiteral("La récréation"),     QStringLiteral("Les langues"), QStringLiteral("L'ordinateur"),
    QStringLiteral("La trousse"),        QStringLiteral("Le sport"),    QStringLiteral("La cantine"),
    QStringLiteral("Le bulletin"),       QStringLiteral("Le maître"),   QStringLiteral("L'uniforme"),
};
}  // namespace

class TextsReadersTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // ---- Problèmes.txt --------------------------------------------------
    void problemsHoldOneRecordPerKey()
    {
        // Records follow one another: a key, then six fields (a state) or one
        // (the euro text); every key once, no other field equal to a key.
        const QStringList fields = allFields(QStringLiteral("Problèmes.txt"));
        QStringList seen;
        qsizetype i = 0;
        while (i < fields.size()) {
            const QString key = fields[i];
            QVERIFY2(isKey(key), qPrintable(QStringLiteral("field %1 is no key: «%2»").arg(i + 1).arg(key.left(40))));
            QVERIFY2(!seen.contains(key), qPrintable(QStringLiteral("a second record for ") + key));
            seen << key;
            const int count = key == kEuroKey ? 1 : 6;
            QVERIFY2(i + count < fields.size(), qPrintable(QStringLiteral("record cut short: ") + key));
            for (int k = 1; k <= count; ++k) {
                QVERIFY2(!fields[i + k].isEmpty(), qPrintable(QStringLiteral("empty field in ") + key));
                QVERIFY2(!isKey(fields[i + k]), qPrintable(QStringLiteral("a field equal to a key in ") + key));
            }
            i += 1 + count;
        }
        QCOMPARE(seen.size(), kStates.size() + 1);
    }

    void problemsFoundAsTheEuroScreenSearches_data()
    {
        QTest::addColumn<QString>("key");
        for (const QString& s : kStates)
            QTest::newRow(qPrintable(s)) << s;
    }
    void problemsFoundAsTheEuroScreenSearches()
    {
        QFETCH(QString, key);
        const auto record = searchRecord(QStringLiteral("Problèmes.txt"), key, 6);
        QVERIFY2(record.has_value(), "no record for this toolbar key");
        for (int level = 0; level < 3; ++level) {
            const QString problem = (*record)[2 * level];
            const QString solution = (*record)[2 * level + 1];
            QVERIFY(!problem.isEmpty());
            QVERIFY(!solution.isEmpty());
            // The problem label does not scroll.
            for (const QFont& font : {kDesignSmall, kDesignLarge}) {
                const int h = heightIn(problem, font, kProblemArea);
                QVERIFY2(h <= kProblemArea.height,
                         qPrintable(overflowMessage(QStringLiteral("problem %1").arg(level + 1), problem, h,
                                                    kProblemArea.height)));
            }
        }
    }

    void euroTextFoundAndScrolls()
    {
        const auto record = searchRecord(QStringLiteral("Problèmes.txt"), kEuroKey, 1);
        QVERIFY2(record.has_value(), "no euro record");
        const QString text = record->front();
        const int big = heightIn(text, kDesignLarge, kEuroWindow);
        QVERIFY2(big <= kEuroWindow.height + kEuroWindow.scrollable,
                 qPrintable(overflowMessage(QStringLiteral("euro text"), text, big,
                                            kEuroWindow.height + kEuroWindow.scrollable)));
        const int small = heightIn(text, kDesignSmall, kEuroWindow);
        QVERIFY2(small > kEuroWindow.height,
                 qPrintable(QStringLiteral("euro text too short to scroll: %1 px").arg(small)));
        // It gives every fixed rate, as the problems use them.
        for (auto it = kRates.cbegin(); it != kRates.cend(); ++it) {
            if (kOutsideEuro.contains(it.key()))
                continue;
            QVERIFY2(text.contains(QStringLiteral("1\u00A0€ = ") + it.value()), qPrintable(it.key()));
        }
        for (const QString& s : kOutsideEuro)
            QVERIFY2(text.contains(s), qPrintable(s));
    }

    // The checker itself: a wrong result or a wrong rounding is caught.
    void formulaChecker_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("formulas");
        QTest::addColumn<bool>("right");
        QTest::newRow("conversion") << QStringLiteral("40 DM ÷ 1,95583 = 20,45 €") << 1 << true;
        QTest::newRow("rounded down instead of up") << QStringLiteral("70 FB ÷ 40,3399 = 1,73 €") << 1 << false;
        QTest::newRow("thousands") << QStringLiteral("1\u00A0290 F ÷ 6,55957 = 196,66 €") << 1 << true;
        QTest::newRow("to the unit") << QStringLiteral("45 € × 166,386 = 7\u00A0487 pesetas") << 1 << true;
        QTest::newRow("to the unit, wrong") << QStringLiteral("45 € × 166,386 = 7\u00A0488 pesetas") << 1 << false;
        QTest::newRow("precedence") << QStringLiteral("10 - 2 × 1,50 = 7") << 1 << true;
        QTest::newRow("en dash") << QStringLiteral("5 € – 2,65 € = 2,35 €") << 1 << true;
        QTest::newRow("left to right") << QStringLiteral("120 € × 15 ÷ 100 = 18 €") << 1 << true;
        QTest::newRow("change") << QStringLiteral("La monnaie : 5 € - 2,65 € = 2,45 €") << 1 << false;
        QTest::newRow("a line with = but no working is reported") << QStringLiteral("3 francs = 9 €") << 0 << true;
    }
    void formulaChecker()
    {
        QFETCH(QString, line);
        QFETCH(int, formulas);
        QFETCH(bool, right);
        QStringList unparsed;
        const QList<Formula> found = formulasOf(line, &unparsed);
        QCOMPARE(found.size(), formulas);
        QCOMPARE(unparsed.isEmpty(), formulas > 0);
        bool allRight = true;
        for (const Formula& f : found)
            allRight = allRight && checkFormula(f).isEmpty();
        QCOMPARE(allRight, right);
    }

    void solutionsComputeRight_data()
    {
        QTest::addColumn<QString>("key");
        for (const QString& s : kStates)
            QTest::newRow(qPrintable(s)) << s;
    }
    void solutionsComputeRight()
    {
        QFETCH(QString, key);
        const auto record = searchRecord(QStringLiteral("Problèmes.txt"), key, 6);
        QVERIFY(record.has_value());
        const QString rate = kRates.value(key);
        for (int level = 1; level <= 3; ++level) {
            const QString problem = (*record)[2 * level - 2];
            const QString solution = (*record)[2 * level - 1];
            QStringList unparsed;
            const QList<Formula> formulas = formulasOf(solution, &unparsed);
            QVERIFY2(unparsed.isEmpty(),
                     qPrintable(QStringLiteral("level %1, not a worked line: %2").arg(level).arg(unparsed.join(u'|'))));
            QVERIFY2(!formulas.isEmpty(), qPrintable(QStringLiteral("level %1 shows no working").arg(level)));
            for (const Formula& f : formulas) {
                const QString wrong = checkFormula(f);
                QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("level %1, %2").arg(level).arg(wrong)));
            }
            // Level 1 is one conversion at the state's rate, which the problem gives.
            if (level == 1) {
                QCOMPARE(formulas.size(), 1);
                QCOMPARE(formulas[0].ops.size(), 1);
                QVERIFY(formulas[0].ops[0] == QChar(0x00F7) || formulas[0].ops[0] == QChar(0x00D7));
                QCOMPARE(formulas[0].operands[1], parseNumber(rate));
                QVERIFY2(problem.contains(QStringLiteral("1\u00A0€ = ") + rate), qPrintable(problem));
                QCOMPARE(formulas[0].decimals, 2);
            }
            // Outside the euro the rate is one of 2002, and said to be one.
            if (kOutsideEuro.contains(key) && problem.contains(rate))
                QVERIFY2(problem.contains(QStringLiteral("2002")), qPrintable(problem));
        }
    }

    // ---- Table.txt --------------------------------------------------------
    void tableOpensOnAllemagne()
    {
        // The window shows the first record with the picture of Allemagne.
        rt::FieldReader in(dataFile(QStringLiteral("Table.txt")));
        QCOMPARE(in.next(), QStringLiteral("Allemagne"));
        QVERIFY(!in.next().isEmpty());
        QVERIFY(!in.next().isEmpty());
        const QStringList fields = allFields(QStringLiteral("Table.txt"));
        QCOMPARE(fields.size(), 3 * kStates.size());
        for (qsizetype i = 0; i < fields.size(); ++i)
            QCOMPARE(isKey(fields[i]), i % 3 == 0);
    }

    void tableTextFoundAndScrolls_data()
    {
        QTest::addColumn<QString>("key");
        for (const QString& s : kStates)
            QTest::newRow(qPrintable(s)) << s;
    }
    void tableTextFoundAndScrolls()
    {
        QFETCH(QString, key);
        const auto record = searchRecord(QStringLiteral("Table.txt"), key, 2);
        QVERIFY2(record.has_value(), "no record for this toolbar key");
        // As the screen shows it: heading, line feed, carriage return, text.
        const QString shown = (*record)[0] + QChar(10) + QChar(13) + (*record)[1];
        const int room = kTableArea.height + kTableArea.scrollable;
        const int big = heightIn(shown, kDesignLarge, kTableArea);
        QVERIFY2(big <= room, qPrintable(overflowMessage(key, shown, big, room)));
        const int small = heightIn(shown, kDesignSmall, kTableArea);
        QVERIFY2(small > kTableArea.height,
                 qPrintable(QStringLiteral("%1: %2 px, needs no scroll bar").arg(key).arg(small)));
    }

    // ---- Union.txt ----------------------------------------------------------
    void unionChaptersFit()
    {
        const QStringList fields = allFields(QStringLiteral("Union.txt"));
        QCOMPARE(fields.size(), 4);  // one group of four chapters
        for (int k = 0; k < 4; ++k) {
            const QFont font = controls::textSizeFont(kUnionSizes[k], true);
            const int h = heightIn(fields[k], font, kUnionArea);
            QVERIFY2(h <= kUnionArea.height, qPrintable(overflowMessage(QStringLiteral("chapter %1").arg(k + 1),
                                                                        fields[k], h, kUnionArea.height)));
            QVERIFY2(h >= kUnionArea.height / 2,
                     qPrintable(
                         QStringLiteral("chapter %1 fills only %2 px of %3").arg(k + 1).arg(h).arg(kUnionArea.height)));
            QVERIFY(!isKey(fields[k]));
        }
    }

    // ---- Ecole.txt ----------------------------------------------------------
    void schoolTextsFit()
    {
        const QStringList fields = allFields(QStringLiteral("Ecole.txt"));
        QCOMPARE(fields.size(), 15);  // one per hot spot
        for (int spot = 0; spot < 15; ++spot) {
            QCOMPARE(fields[spot].section(QStringLiteral("\r\n"), 0, 0), kSchoolSubjects[spot]);
            const QFont font = controls::textSizeFont(kSchoolSizes[spot], true);
            const int h = heightIn(fields[spot], font, kSchoolArea);
            QVERIFY2(h <= kSchoolArea.height, qPrintable(overflowMessage(QStringLiteral("hot spot %1").arg(spot),
                                                                         fields[spot], h, kSchoolArea.height)));
            QVERIFY2(
                h >= kSchoolArea.height / 2,
                qPrintable(
                    QStringLiteral("hot spot %1 fills only %2 px of %3").arg(spot).arg(h).arg(kSchoolArea.height)));
        }
    }

    // ---- Parlement.txt ------------------------------------------------------
    void parliamentTopicsFit()
    {
        // Seven records read without any test for the end of the file.
        rt::FieldReader in(dataFile(QStringLiteral("Parlement.txt")));
        const QFont title = rt::layoutFont(QStringLiteral("MS Sans Serif"), 12, true);
        const QFont text = arial(11.25, true);
        const int oneLine = heightIn(QStringLiteral("Xg"), title, kParliamentTitle);
        for (int i = 1; i <= 7; ++i) {
            const QString name = in.next();
            const QString body = in.next();
            QVERIFY(!name.isEmpty());
            QVERIFY2(heightIn(name, title, kParliamentTitle) == oneLine,
                     qPrintable(QStringLiteral("topic name on more than one line: ") + name));
            const int h = heightIn(body, text, kParliamentArea);
            QVERIFY2(h <= kParliamentArea.height, qPrintable(overflowMessage(name, body, h, kParliamentArea.height)));
            QVERIFY2(
                h >= kParliamentArea.height / 2,
                qPrintable(QStringLiteral("%1 fills only %2 px of %3").arg(name).arg(h).arg(kParliamentArea.height)));
        }
        QVERIFY2(in.atEnd(), "more than seven records");
    }

    // ---- Hymne.txt ----------------------------------------------------------
    void anthemPartsFollowTheMusic()
    {
        const QStringList fields = allFields(QStringLiteral("Hymne.txt"));
        QCOMPARE(fields.size(), 5);
        const QString heading = fields[3];
        const QStringList parts = {fields[0], fields[1], fields[2]};
        const QString whole = heading + parts[0] + parts[1] + parts[2];
        // Nothing is added between the fields: each ends with its own line break.
        for (const QString& f : {heading, parts[0], parts[1]})
            QVERIFY2(f.endsWith(QStringLiteral("\r\n")),
                     qPrintable(QStringLiteral("no line break at the end of: ") + f.right(30)));

        for (const QFont& font : {kDesignSmall, kDesignLarge}) {
            // While the music plays, a part is shown alone at the scroll bar's
            // position, and the bar cannot move: at the top it starts 10 px down.
            for (int p = 0; p < 3; ++p) {
                const int h = heightIn(parts[p], font, kAnthemWords);
                QVERIFY2(h + 10 <= kAnthemWords.height,
                         qPrintable(overflowMessage(QStringLiteral("part %1").arg(p + 1), parts[p], h + 10,
                                                    kAnthemWords.height)));
            }
            const int h = heightIn(whole, font, kAnthemWords);
            QVERIFY2(h <= kAnthemWords.height + kAnthemWords.scrollable,
                     qPrintable(overflowMessage(QStringLiteral("whole text"), whole, h,
                                                kAnthemWords.height + kAnthemWords.scrollable)));
            const int left = heightIn(fields[4], font, kAnthemLeft);
            QVERIFY2(left <= kAnthemLeft.height,
                     qPrintable(overflowMessage(QStringLiteral("left label"), fields[4], left, kAnthemLeft.height)));
        }
        // The music gives the parts about 42 s each: similar lengths.
        qsizetype shortest = parts[0].size(), longest = parts[0].size();
        for (const QString& p : parts) {
            shortest = std::min(shortest, p.size());
            longest = std::max(longest, p.size());
        }
        QVERIFY2(longest * 4 <= shortest * 5,
                 qPrintable(QStringLiteral("parts of %1 to %2 characters").arg(shortest).arg(longest)));
        for (const QString& f : fields)
            QVERIFY(!isKey(f));
    }
};

ORBALIS_TEST_MAIN(TextsReadersTest)
#include "test_texts_readers.moc"
