// SPDX-License-Identifier: GPL-2.0-or-later
#include "controls/BoutonEcouter.h"
#include "controls/FXLabel.h"
#include "runtime/Speech.h"
#include "support/NoVoice.h"
#include "support/TestMain.h"

#include <QLabel>
#include <QScrollBar>
#include <QSignalSpy>
#include <QWidget>

using rt::speech::Voice;

namespace {
// A window with a text and its speaker, as a screen puts them.
struct Ecran {
    QWidget window;
    FXLabel* texte;
    BoutonEcouter* ecouter;
    QLabel* ailleurs;
    explicit Ecran(const QString& caption)
    {
        window.resize(640, 480);
        texte = new FXLabel(&window);
        texte->setGeometry(40, 40, 400, 300);
        texte->setFont(controls::FontSpec{QStringLiteral("Arial"), 12, true});
        texte->setCaption(caption);
        ecouter = new BoutonEcouter(&window, 450, 40, texte);
        ailleurs = new QLabel(QStringLiteral("ailleurs"), &window);
        ailleurs->setGeometry(40, 400, 100, 30);
        window.show();
    }
};

const char* const kTexte = "Le matin, les enfants mangent du pain, des petits pains, du fromage et de la confiture. "
                           "À midi, on mange souvent un plat chaud.";
}

class TestBoutonEcouter : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        if (!rt::speech::available())
            QSKIP("no French voice on this machine");
    }

    // A library that is there but is no synthesiser: the press fails
    // quietly and the button goes away. (First: the real one is not loaded yet.)
    void brokenLibraryHidesTheButton()
    {
        rt::speech::setEngineForTests(QStringLiteral("fontconfig"), QString());
        {
            Ecran e(QString::fromUtf8(kTexte));
            QVERIFY(e.ecouter->isVisible());
            QSignalSpy finished(&Voice::instance(), &Voice::finished);
            e.ecouter->click();
            QTRY_VERIFY_WITH_TIMEOUT(!e.ecouter->isVisible(), 5000);
            QVERIFY(!Voice::instance().speaking());
            QCOMPARE(e.texte->markedLength(), 0);
        }
        rt::speech::setEngineForTests(QString(), QString());
    }

    // Without the synthesiser or its French voice the button is never shown,
    // even when the screen shows its controls.
    void absentWithoutVoice_data() { testsupport::addNoVoiceRows(); }
    void absentWithoutVoice()
    {
        QFETCH(QString, library);
        QFETCH(QString, voice);
        rt::speech::setEngineForTests(library, voice);
        Ecran e(QString::fromUtf8(kTexte));
        QVERIFY(!e.ecouter->isVisible());
        e.ecouter->setVisible(true);
        QVERIFY(!e.ecouter->isVisible());
        rt::speech::setEngineForTests(QString(), QString());
    }

    void reachableAndNamed()
    {
        Ecran e(QString::fromUtf8(kTexte));
        QVERIFY(e.ecouter->isVisible());
        QCOMPARE(e.ecouter->accessibleName(), QStringLiteral("Écouter"));
        QVERIFY(e.ecouter->focusPolicy() & Qt::TabFocus);
        QVERIFY(!e.ecouter->geometry().intersects(e.texte->geometry()));
    }

    // The press reads the label from its start; the word marked in the label
    // moves on through the text, always on one of its words; pressing again
    // stops the voice and clears the mark.
    void wordsFollowedThenStopped()
    {
        Ecran e(QString::fromUtf8(kTexte));
        e.ecouter->click();
        QVERIFY(e.ecouter->reading());
        QCOMPARE(e.ecouter->texteLu(), QString::fromUtf8(kTexte));
        QStringList marked;
        int last = -1;
        while (marked.size() < 6) {
            QTRY_VERIFY_WITH_TIMEOUT(e.texte->markedStart() > last && e.texte->markedLength() > 0, 5000);
            last = e.texte->markedStart();
            marked << e.texte->Caption().mid(last, e.texte->markedLength());
            QVERIFY(!e.texte->markedRects().isEmpty());
            QVERIFY(QRectF(e.texte->rect()).contains(e.texte->markedRects().first().center()));
        }
        QCOMPARE(marked.first(), QStringLiteral("Le"));
        QCOMPARE(marked.mid(1, 3),
                 (QStringList{QStringLiteral("matin"), QStringLiteral("les"), QStringLiteral("enfants")}));
        e.ecouter->click();
        QVERIFY(!e.ecouter->reading());
        QVERIFY(!Voice::instance().speaking());
        QCOMPARE(e.texte->markedLength(), 0);
    }

    // Choosing something else, leaving the window or a new text on the
    // label stops the voice.
    void stoppedBy_data()
    {
        QTest::addColumn<int>("how");
        QTest::newRow("a click elsewhere") << 0;
        QTest::newRow("a key elsewhere") << 1;
        QTest::newRow("the window hidden") << 2;
        QTest::newRow("another text shown") << 3;
        QTest::newRow("the window closed") << 4;
    }
    void stoppedBy()
    {
        QFETCH(int, how);
        auto e = std::make_unique<Ecran>(QString::fromUtf8(kTexte));
        e->ecouter->click();
        QTRY_VERIFY_WITH_TIMEOUT(e->texte->markedLength() > 0, 5000);
        switch (how) {
        case 0:
            QTest::mouseClick(e->ailleurs, Qt::LeftButton);
            break;
        case 1:
            QTest::keyClick(e->ailleurs, Qt::Key_Return);
            break;
        case 2:
            e->window.hide();
            break;
        case 3:
            e->texte->setCaption(QStringLiteral("Un autre texte, tout autre."));
            break;
        case 4:
            e.reset();
            break;
        }
        QTRY_VERIFY_WITH_TIMEOUT(!Voice::instance().speaking(), 2000);
        if (e)
            QCOMPARE(e->texte->markedLength(), 0);
    }

    // Moving about with Tab, or a click on the text being read, chooses
    // nothing: the voice goes on.
    void tabOrTextDoesNotStop()
    {
        Ecran e(QString::fromUtf8(kTexte));
        e.ecouter->click();
        QTest::keyClick(&e.window, Qt::Key_Tab);
        QVERIFY(Voice::instance().speaking());
        QTest::keyClick(e.ailleurs, Qt::Key_Right);
        QVERIFY(Voice::instance().speaking());
        QTest::mouseClick(e.texte, Qt::LeftButton);
        QVERIFY(Voice::instance().speaking());
        e.ecouter->stopReading();
        QVERIFY(!Voice::instance().speaking());
    }

    // A text taller than its label is scrolled by its bar so that the word
    // being said stays in view.
    void wordKeptInView()
    {
        Ecran e(QString::fromUtf8(kTexte));
        e.texte->setGeometry(40, 40, 160, 60);
        auto* bar = new QScrollBar(Qt::Vertical, &e.window);
        bar->setGeometry(200, 40, 16, 60);
        bar->setRange(0, 1290);
        connect(bar, &QScrollBar::valueChanged, e.texte, [&e](int v) { e.texte->setScrollOffset(rt::Integer(-v)); });
        bar->show();
        e.ecouter->suivreAvec(bar);
        e.ecouter->click();
        QTRY_VERIFY_WITH_TIMEOUT(bar->value() > 0, 10000);
        const QVector<QRectF> rects = e.texte->markedRects();
        QVERIFY(!rects.isEmpty());
        QVERIFY(rects.first().top() >= 0 && rects.first().bottom() <= e.texte->height());
        e.ecouter->stopReading();
    }

    // Pieces shown in other controls: the control being read is marked, one
    // after the other, the words said before a piece with it.
    void zonesFollowed()
    {
        Ecran e{QString()};
        auto* question = new QLabel(QStringLiteral("Quelle est la capitale de la France ?"), &e.window);
        question->setGeometry(40, 360, 300, 20);
        auto* reponse = new QLabel(QStringLiteral("Paris"), &e.window);
        reponse->setGeometry(40, 440, 300, 20);
        question->show();
        reponse->show();
        e.ecouter->setSource([=] {
            return QVector<BoutonEcouter::Morceau>{
                {QString(), question->text(), nullptr, 0, question},
                {QStringLiteral("Réponse 1 : "), reponse->text(), nullptr, 0, reponse},
            };
        });
        e.ecouter->click();
        QTRY_COMPARE_WITH_TIMEOUT(e.ecouter->zoneMarquee(), question, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(e.ecouter->zoneMarquee(), reponse, 8000);
        // Choosing the answer read out stops the voice.
        QTest::mouseClick(reponse, Qt::LeftButton);
        QVERIFY(!Voice::instance().speaking());
        QCOMPARE(e.ecouter->zoneMarquee(), nullptr);
    }

    // Pieces are said one after the other, with what is said before them.
    void piecesAreJoined()
    {
        Ecran e{QString()};
        e.ecouter->setSource([] {
            return QVector<BoutonEcouter::Morceau>{
                {QString(), QStringLiteral("Quelle est la capitale ?")},
                {QStringLiteral("Réponse 1 : "), QStringLiteral("Berlin")},
                {QStringLiteral("Réponse 2 : "), QStringLiteral("   ")},
                {QStringLiteral("Réponse 3 : "), QStringLiteral("Rome")},
            };
        });
        e.ecouter->click();
        QCOMPARE(e.ecouter->texteLu(),
                 QStringLiteral("Quelle est la capitale ?\nRéponse 1 : Berlin\nRéponse 3 : Rome"));
        e.ecouter->stopReading();
        // Nothing to read: nothing starts.
        e.ecouter->setSource([] { return QVector<BoutonEcouter::Morceau>{}; });
        e.ecouter->click();
        QVERIFY(!Voice::instance().speaking());
    }
};

ORBALIS_TEST_MAIN(TestBoutonEcouter)
#include "test_boutonecouter.moc"
