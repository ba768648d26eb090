// SPDX-License-Identifier: GPL-2.0-or-later
// The shipped euro problems as their screen shows them: every problem in the
// problem label at the label's own font and size, every solution in the real
// message box with nothing cut and no scroll bar, the euro text in the text
// window's label within the reach of its scroll bar.
#include "support/TestMain.h"

#include "controls/FXLabel.h"
#include "controls/TextLayout.h"
#include "euro/frmEuro.h"
#include "euro/frmEuro2.h"
#include "runtime/FieldReader.h"
#include "runtime/MsgBox.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScrollBar>
#include <QStringList>
#include <QTimer>

namespace {
const QStringList kStates = {"Allemagne", "Autriche",   "Belgique",    "Danemark", "Espagne",
                             "Finlande",  "France",     "Royaume-Uni", "Grèce",    "Irlande",
                             "Italie",    "Luxembourg", "Pays-Bas",    "Portugal", "Suède"};

// The record of key as the euro screen finds it: the last one in the file.
QStringList recordOf(const QString& key, int count)
{
    rt::FieldReader in(QStringLiteral(ORBALIS_DATA_DIR "/Data/Problèmes.txt"));
    QStringList found;
    while (!in.atEnd()) {
        if (in.next() != key)
            continue;
        found.clear();
        for (int i = 0; i < count; ++i)
            found << in.next();
    }
    return found;
}

QFont fontOf(FXLabel* label)
{
    controls::FontRef f = label->Font();
    return controls::FontSpec{f.Name(), f.Size(), f.Bold(), f.Italic()}.toFont();
}

// The message box the screen shows for text, as laid out on this screen.
struct Shown {
    QSize size;
    bool scrollBar = false;
    bool textCut = false;
};
Shown showSolution(const QString& text)
{
    Shown shown;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        shown.size = box->frameGeometry().size();
        for (const QScrollBar* bar : box->findChildren<QScrollBar*>())
            shown.scrollBar = shown.scrollBar || bar->isVisible();
        for (const QLabel* label : box->findChildren<QLabel*>())
            if (label->text() == text)
                shown.textCut = label->height() < label->heightForWidth(label->width());
        box->accept();
    });
    rt::MsgBox(text, rt::vbOKOnly);
    return shown;
}
}

class TextsEuroTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void problemsAndSolutionsFitWhereTheyAreShown_data()
    {
        QTest::addColumn<QString>("key");
        for (const QString& s : kStates)
            QTest::newRow(qPrintable(s)) << s;
    }
    void problemsAndSolutionsFitWhereTheyAreShown()
    {
        QFETCH(QString, key);
        frmEuro screen;
        FXLabel* label = screen.FXEnonce;
        const QStringList record = recordOf(key, 6);
        QCOMPARE(record.size(), 6);
        int tallestProblem = 0;
        QSize largestBox;
        for (int level = 1; level <= 3; ++level) {
            const QString problem = record[2 * level - 2];
            const int h = controls::wrappedTextHeight(problem, fontOf(label), label->width());
            QVERIFY2(h <= label->height(), qPrintable(QStringLiteral("problem %1 is %2 px tall in %3 px: «%4»")
                                                          .arg(level)
                                                          .arg(h)
                                                          .arg(label->height())
                                                          .arg(problem.left(60))));

            // Over the euro window, whole and without a scroll bar.
            const QString solution = record[2 * level - 1];
            const Shown box = showSolution(solution);
            QVERIFY2(box.size.isValid(), "no message box was shown");
            QVERIFY2(!box.scrollBar && !box.textCut, qPrintable(solution.left(60)));
            QVERIFY2(box.size.width() <= screen.width() && box.size.height() <= screen.height(),
                     qPrintable(QStringLiteral("solution %1: a box of %2×%3 px: «%4»")
                                    .arg(level)
                                    .arg(box.size.width())
                                    .arg(box.size.height())
                                    .arg(solution.left(60))));
            tallestProblem = std::max(tallestProblem, h);
            largestBox = largestBox.expandedTo(box.size);
        }
        qInfo("tallest problem %d px of %d; largest solution box %d×%d px", tallestProblem, label->height(),
              largestBox.width(), largestBox.height());
    }

    // The measure itself: a solution taller than the window is caught.
    void aSolutionTooTallIsCaught()
    {
        QStringList lines;
        for (int i = 1; i <= 40; ++i)
            lines << QStringLiteral("Ligne %1 : 12,50 € + 3,20 € = 15,70 €").arg(i);
        const Shown box = showSolution(lines.join(QChar(10)));
        QVERIFY(box.size.isValid());
        QVERIFY(box.scrollBar || box.textCut || box.size.height() > 480);
    }

    void euroTextWithinTheScrollBarsReach()
    {
        frmEuro2 window;
        FXLabel* label = window.FXLabel1;
        const QStringList record = recordOf(QStringLiteral("Euro"), 1);
        QCOMPARE(record.size(), 1);
        const int h = controls::wrappedTextHeight(record[0], fontOf(label), label->width());
        qInfo("euro text: %d px in a label of %d px, the bar reaches %d px further", h, label->height(),
              window.VScroll1->maximum());
        QVERIFY2(h <= label->height() + window.VScroll1->maximum(), qPrintable(QString::number(h)));
        QVERIFY2(h > label->height(), "the text needs no scroll bar");
    }
};

ORBALIS_TEST_MAIN(TextsEuroTest)
#include "test_texts_euro.moc"
