// SPDX-License-Identifier: GPL-2.0-or-later
// The keyboard's way through every screen and what a screen reader is told:
// each screen's clickable controls reachable, named in French and given their
// role; Tab, the arrows, Enter and Escape doing what the mouse does.
#include "app/Registre.h"
#include "controls/FXShape.h"
#include "controls/FXTimer.h"
#include "controls/ImageList.h"
#include "controls/Label.h"
#include "controls/PictureBox.h"
#include "controls/Toolbar.h"
#include "euro/frmEuro.h"
#include "maps/CarteEurope.h"
#include "puzzle/Plateau.h"
#include "puzzle/frmPuzzle1.h"
#include "quiz/frmQuiz.h"
#include "reliability/Screens.h"
#include "runtime/Audio.h"
#include "runtime/Keyboard.h"
#include "runtime/Launcher.h"
#include "runtime/MsgBox.h"
#include "shell/Ecrans.h"
#include "shell/Module1.h"
#include "shell/frmSommaire.h"
#include "support/TestMain.h"

#include <QAccessible>
#include <QSet>
#include <QTest>
#include <QTimer>

using namespace Module1;

namespace {
QAccessibleInterface* interfaceOf(const rt::keys::Item& it)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(it.widget);
    const int child = rt::keys::targetOf(it.widget)->keyAccessibleChild(it.widget, it.index);
    return child >= 0 && iface ? iface->child(child) : iface;
}

void press(QWidget* w, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) { QTest::keyClick(w, key, mods); }

rt::Form* active() { return rt::Form::activeForm(); }

QString focusedName(rt::Form* f)
{
    const rt::keys::Item it = rt::keys::focused(f);
    if (!it.widget)
        return {};
    QAccessibleInterface* i = interfaceOf(it);
    return i ? i->text(QAccessible::Name) : QString();
}

// Tabs until the named item has the focus; false when a whole round finds none.
bool tabTo(rt::Form* f, const QString& name)
{
    const int n = int(rt::keys::items(f).size());
    for (int i = 0; i <= n; ++i) {
        if (focusedName(f) == name)
            return true;
        press(f, Qt::Key_Tab);
    }
    return false;
}

int spotNamed(FXShape* layer, const QString& name)
{
    for (int i = 0; i < layer->hotSpotMap().count(); ++i)
        if (layer->hotSpotMap().spot(i).name == name)
            return i;
    return -1;
}
}

class TestKeyboard : public QObject {
    Q_OBJECT
    QList<int> sons_;
    QStringList boxes_;
    int answer_ = rt::vbNo;

private Q_SLOTS:
    void initTestCase()
    {
        Chemin = QStringLiteral(ORBALIS_DATA_DIR);
        Ecrans::inscrire(app::ecrans());
        rt::audio::open();
        rt::setLaunchInterceptor([](const QString&) { return true; });
        rt::setMsgBoxResponder([this](const rt::MsgBoxRequest& r) {
            boxes_.append(r.prompt);
            return answer_;
        });
        setSonObserver([this](int n) { sons_.append(n); });
    }
    void cleanupTestCase()
    {
        setSonObserver({});
        rt::setMsgBoxResponder({});
    }
    void init()
    {
        rt::frm<frmSommaire>().Show();
        sons_.clear();
        boxes_.clear();
        answer_ = rt::vbNo;
    }
    void cleanup()
    {
        rt::Application::instance()->clearEnded();
        reliability::closeAll();
    }

    // Every screen: what a child can click is reachable, each with a French
    // name and the role of a control that acts, and the named ones are there.
    void namesAndRoles_data()
    {
        QTest::addColumn<int>("spot");  // -1 the menu itself
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("atLeast");
        const QStringList drapeaux{"Allemagne", "Autriche",   "Belgique",    "Danemark", "Espagne",
                                   "Finlande",  "France",     "Royaume-Uni", "Grèce",    "Irlande",
                                   "Italie",    "Luxembourg", "Pays-Bas",    "Portugal", "Suède"};
        const QString retour = QStringLiteral("Retour au sommaire");
        QTest::newRow("menu") << -1
                              << QStringList{"Le Parlement",     "Carte politique",  "Puzzle",   "L'euro",
                                             "L'école",          "Fiche d'identité", "Costumes", "Histoire de l'Union",
                                             "L'hymne européen", "À table !",        "Quiz",     "Carte physique",
                                             "A propos",         "Quitter"}
                              << 14;
        QTest::newRow("parlement") << 0 << QStringList{retour} << 8;
        QTest::newRow("carte politique") << 1 << (drapeaux + QStringList{retour}) << 16;
        QTest::newRow("puzzle") << 2 << QStringList{"Pièce ligne 1, colonne 1",
                                                    "Pièce ligne 5, colonne 4",
                                                    "Charger une carte",
                                                    "Mélanger",
                                                    "Options",
                                                    "Vue",
                                                    "Retour"}
                                << 25;
        QTest::newRow("euro") << 3
                              << (drapeaux + QStringList{"Niveau 1", "Niveau 2", "Niveau 3", "Euro ?",
                                                         "Calculer en euro", "Calculette", "Solution", "Retour"})
                              << 24;
        QTest::newRow("école") << 4 << QStringList{"Le cartable", "L'uniforme", retour} << 16;
        // The list of states is named by its choice, as the toolkit's lists are.
        QTest::newRow("fiche") << 5 << QStringList{"Allemagne", "Musique", retour} << 3;
        QTest::newRow("costumes") << 6 << (drapeaux + QStringList{"Retour"}) << 16;
        QTest::newRow("histoire") << 7 << QStringList{retour} << 3;
        QTest::newRow("hymne") << 8 << QStringList{"Jouer l'hymne", retour} << 2;
        QTest::newRow("table") << 9 << (drapeaux + QStringList{"Retour"}) << 16;
        QTest::newRow("quiz") << 10 << (drapeaux + QStringList{retour}) << 16;
        QTest::newRow("carte physique") << 11 << (drapeaux + QStringList{retour}) << 16;
    }
    void namesAndRoles()
    {
        QFETCH(int, spot);
        QFETCH(QStringList, names);
        QFETCH(int, atLeast);
        if (spot >= 0)
            QVERIFY(Ecrans::OuvrirEcran(spot));
        rt::Form* f = active();
        QVERIFY(f);
        const QSet<QAccessible::Role> acting{QAccessible::Button,      QAccessible::CheckBox,  QAccessible::RadioButton,
                                             QAccessible::ComboBox,    QAccessible::ScrollBar, QAccessible::MenuItem,
                                             QAccessible::EditableText};
        const auto all = rt::keys::items(f);
        QVERIFY2(int(all.size()) >= atLeast, qPrintable(QString::number(all.size())));
        QStringList seen;
        for (const rt::keys::Item& it : all) {
            QAccessibleInterface* i = interfaceOf(it);
            QVERIFY(i);
            const QString name = i->text(QAccessible::Name);
            QVERIFY2(!name.trimmed().isEmpty(), it.widget->metaObject()->className());
            QVERIFY2(name != QLatin1String(">>"), "a return button named by its arrows");
            QVERIFY2(acting.contains(i->role()),
                     qPrintable(name + QStringLiteral(": role ") + QString::number(int(i->role()))));
            QVERIFY2(!i->state().invisible, qPrintable(name));
            QVERIFY2(!i->state().disabled, qPrintable(name));
            seen << name;
        }
        for (const QString& n : names)
            QVERIFY2(seen.contains(n), qPrintable(n + QStringLiteral(" not among ") + seen.join(u'|')));
    }

    // The menu: the first Tab lights the first tile with the hover's sound;
    // Enter opens the focused tile's screen with the click's sound; Escape
    // asks the quit question, and No keeps the menu with its tiles.
    void menuByKeys()
    {
        frmSommaire& m = rt::frm<frmSommaire>();
        press(&m, Qt::Key_Tab);
        QCOMPARE(int(m.FXShape1->HotSpotLit()), 0);
        QCOMPARE(m.FXShape1->HotSpotEffect(), rt::Long(FXShape::HotSpotEffectGlow));
        QCOMPARE(sons_, QList<int>{2});
        QVERIFY(!m.Timer1->Enabled());
        QCOMPARE(focusedName(&m), QStringLiteral("Le Parlement"));
        // Lit as under the pointer, it needs no frame; once another tile is
        // lit (the pointer, the random lighting), a frame marks it.
        const auto frame = [&] { return m.findChild<QWidget*>(QStringLiteral("orbalis_focusFrame")); };
        QVERIFY(!frame() || !frame()->isVisible());
        m.FXShape1->setHotSpotLit(7);
        QVERIFY(frame() && frame()->isVisible());
        QVERIFY(
            frame()->geometry().contains(m.FXShape1->geometry().topLeft() + m.FXShape1->hotSpotCentre(0).toPoint()));
        m.FXShape1->setHotSpotLit(0);
        QVERIFY(!frame()->isVisible());
        // Down goes to the tile below, Right to the one beside it.
        press(&m, Qt::Key_Down);
        QCOMPARE(focusedName(&m), QStringLiteral("L'école"));
        press(&m, Qt::Key_Right);
        QCOMPARE(focusedName(&m), QStringLiteral("Fiche d'identité"));
        press(&m, Qt::Key_Up);
        QCOMPARE(focusedName(&m), QStringLiteral("Carte politique"));
        QCOMPARE(int(m.FXShape1->HotSpotLit()), 1);

        press(&m, Qt::Key_Escape);
        QCOMPARE(boxes_, QStringList{QStringLiteral("Tu veux quitter \"Orbalis ?\" ?")});
        QVERIFY(m.isVisible());
        QVERIFY(m.FXShape1->isVisible());

        QVERIFY(tabTo(&m, QStringLiteral("Quiz")));
        sons_.clear();
        press(&m, Qt::Key_Return);
        QVERIFY(rt::isLoaded<frmQuiz>());
        QCOMPARE(active(), &rt::frm<frmQuiz>());
        QVERIFY(!m.isVisible());
        QCOMPARE(sons_.value(0), 1);
    }

    // "A propos" by Enter opens the about box, whose Escape closes it; the
    // menu then plays sound 4, as after a click on "OK".
    void aboutByKeys()
    {
        frmSommaire& m = rt::frm<frmSommaire>();
        QVERIFY(tabTo(&m, QStringLiteral("A propos")));
        bool shown = false;
        QTimer::singleShot(0, this, [&] {
            QVERIFY(rt::isLoaded<frmAbout>());
            frmAbout& about = rt::frm<frmAbout>();
            shown = about.isVisible() && about.isShownModal();
            press(&about, Qt::Key_Escape);
        });
        press(&m, Qt::Key_Return);
        QVERIFY(shown);
        QVERIFY(!rt::isLoaded<frmAbout>() || !rt::frm<frmAbout>().isVisible());
        QCOMPARE(sons_.value(sons_.size() - 1), 4);
        QCOMPARE(active(), &m);
    }

    // Tab walks the controls from the top left, wraps at the end, and
    // Shift+Tab goes back; a new window's first Tab is on its first control.
    void tabOrder()
    {
        frmSommaire& m = rt::frm<frmSommaire>();
        QStringList forward;
        for (int i = 0; i < 15; ++i) {
            press(&m, Qt::Key_Tab);
            forward << focusedName(&m);
        }
        QCOMPARE(forward.mid(0, 4), (QStringList{"Le Parlement", "Carte politique", "Puzzle", "L'euro"}));
        QCOMPARE(forward.mid(12, 3), (QStringList{"A propos", "Quitter", "Le Parlement"}));
        press(&m, Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(focusedName(&m), QStringLiteral("Quitter"));
        press(&m, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(focusedName(&m), QStringLiteral("A propos"));
    }

    // On a map the arrows go to the neighbouring state, Enter opens its map
    // and Escape goes back to the menu with sound 4.
    void mapArrows_data()
    {
        QTest::addColumn<int>("spot");
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("to");
        QTest::newRow("political: east of France") << 1 << "France" << int(Qt::Key_Right) << "Luxembourg";
        QTest::newRow("political: east of Luxembourg") << 1 << "Luxembourg" << int(Qt::Key_Right) << "Allemagne";
        QTest::newRow("political: south of France") << 1 << "France" << int(Qt::Key_Down) << "Espagne";
        QTest::newRow("political: west of Espagne") << 1 << "Espagne" << int(Qt::Key_Left) << "Portugal";
        QTest::newRow("physical: north of Allemagne") << 11 << "Allemagne" << int(Qt::Key_Up) << "Danemark";
        QTest::newRow("physical: south of Autriche") << 11 << "Autriche" << int(Qt::Key_Down) << "Italie";
    }
    void mapArrows()
    {
        QFETCH(int, spot);
        QFETCH(QString, from);
        QFETCH(int, key);
        QFETCH(QString, to);
        QVERIFY(Ecrans::OuvrirEcran(spot));
        auto* carte = qobject_cast<CarteEurope*>(active());
        QVERIFY(carte);
        const int i = spotNamed(carte->FXShape1, from);
        QVERIFY(i >= 0);
        rt::keys::focus(carte, carte->FXShape1, i);
        QCOMPARE(int(carte->FXShape1->HotSpotLit()), i);
        sons_.clear();
        press(carte, Qt::Key(key));
        QCOMPARE(focusedName(carte), to);
        QCOMPARE(int(carte->FXShape1->HotSpotLit()), spotNamed(carte->FXShape1, to));
        QCOMPARE(sons_, QList<int>{2});

        press(carte, Qt::Key_Return);
        QVERIFY(rt::isLoaded<frmCarte>());
        frmCarte& petite = rt::frm<frmCarte>();
        QVERIFY(petite.isVisible());
        press(&petite, Qt::Key_Escape);
        QVERIFY(!rt::isLoaded<frmCarte>());
        QCOMPARE(active(), carte);
        sons_.clear();
        press(carte, Qt::Key_Escape);
        QCOMPARE(sons_, QList<int>{4});
        QCOMPARE(active(), &rt::frm<frmSommaire>());
    }

    // The quiz: a flag by keys starts a round; the answers are reachable only
    // while they can be clicked; Enter on one gives its verdict.
    void quizByKeys()
    {
        QVERIFY(Ecrans::OuvrirEcran(10));
        auto& q = rt::frm<frmQuiz>();
        auto answers = [&] {
            int n = 0;
            for (const auto& it : rt::keys::items(&q))
                n += qobject_cast<Label*>(it.widget) ? 1 : 0;
            return n;
        };
        QCOMPARE(answers(), 0);
        QVERIFY(tabTo(&q, QStringLiteral("France")));
        press(&q, Qt::Key_Space);
        QCOMPARE(q.Pays->Caption(), QStringLiteral("France"));
        QVERIFY(!q.lblquestion->Caption().trimmed().isEmpty());
        QCOMPARE(answers(), 3);
        // The question and the answers read as they are shown.
        QCOMPARE(QAccessible::queryAccessibleInterface(q.lblquestion)->text(QAccessible::Name),
                 q.lblquestion->Caption().trimmed());
        QCOMPARE(QAccessible::queryAccessibleInterface(q.lblquestion)->role(), QAccessible::StaticText);
        QVERIFY(tabTo(&q, q.LblReponse[1]->Caption().trimmed()));
        QCOMPARE(rt::keys::focused(&q).widget, q.LblReponse[1]);
        press(&q, Qt::Key_Return);
        QVERIFY(!q.lblSolution->Caption().isEmpty());
        QCOMPARE(q.Essai->Caption(), QStringLiteral("1"));
        QCOMPARE(answers(), 0);
        // The focus left with the answer: no frame is left on a disabled one.
        QVERIFY(!rt::keys::focused(&q).widget);
        auto* frame = q.findChild<QWidget*>(QStringLiteral("orbalis_focusFrame"));
        QVERIFY(frame && !frame->isVisible());
    }

    // What a screen reader asks: the layer's spots as its children, the
    // focused one marked and given as the focus child, texts as shown now.
    // (The change events themselves reach only a live bridge: the AT-SPI
    // end-to-end test hears them.)
    void accessibleFocus()
    {
        frmSommaire& m = rt::frm<frmSommaire>();
        QAccessibleInterface* layer = QAccessible::queryAccessibleInterface(m.FXShape1);
        QCOMPARE(layer->childCount(), 12);
        QVERIFY(!layer->focusChild());
        press(&m, Qt::Key_Tab);
        press(&m, Qt::Key_Tab);
        QAccessibleInterface* focused = layer->focusChild();
        QVERIFY(focused);
        QCOMPARE(focused, layer->child(1));
        QCOMPARE(focused->text(QAccessible::Name), QStringLiteral("Carte politique"));
        QVERIFY(focused->state().focused);
        QVERIFY(!layer->child(0)->state().focused);
        QCOMPARE(layer->indexOfChild(focused), 1);
        QCOMPARE(focused->parent(), layer);
        const QRect spot = focused->rect();
        QVERIFY(QRect(m.FXShape1->mapToGlobal(QPoint(0, 0)), m.FXShape1->size()).contains(spot));
        press(&m, Qt::Key_Tab);
        QVERIFY(!focused->state().focused);

        QVERIFY(Ecrans::OuvrirEcran(10));
        auto& q = rt::frm<frmQuiz>();
        q.lblquestion->setCaption(QStringLiteral(" Une\nquestion ?"));
        QCOMPARE(QAccessible::queryAccessibleInterface(q.lblquestion)->text(QAccessible::Name),
                 QStringLiteral("Une question ?"));
    }

    // The puzzle without dragging: Enter picks the piece up, the arrows move
    // it a pixel (ten with Shift), Enter puts it down with the snap test; a
    // click that does not drag picks it up as well, and the next click puts
    // it down where the pointer brought it.
    void puzzleCarry()
    {
        QVERIFY(Ecrans::OuvrirEcran(2));
        auto& p = rt::frm<frmPuzzle1>();
        PictureBox* piece = p.Plateau.Picture1[0];
        const double hx = Module2::accueilGauche(piece->Tag()), hy = Module2::accueilHaut(piece->Tag());
        // 40 pixels right of and 3 below its place: out of snapping reach.
        piece->setLeft(hx + 600);
        piece->setTop(hy + 45);
        rt::keys::focus(&p, piece, 0);
        press(&p, Qt::Key_Return);
        QVERIFY(piece->carried());
        press(&p, Qt::Key_Left, Qt::ShiftModifier);
        QCOMPARE(piece->Left(), hx + 450);
        press(&p, Qt::Key_Left, Qt::ShiftModifier);
        press(&p, Qt::Key_Left);
        QCOMPARE(piece->Left(), hx + 285);
        QCOMPARE(piece->Top(), hy + 45);
        sons_.clear();
        press(&p, Qt::Key_Return);
        QVERIFY(!piece->carried());
        QCOMPARE(sons_, QList<int>{5});
        QCOMPARE(piece->Left(), hx);
        QCOMPARE(piece->Top(), hy);

        // By the mouse: a click without a drag, a move with no button, a click.
        PictureBox* other = p.Plateau.Picture1[1];
        other->setLeft(Module2::accueilGauche(other->Tag()) + 3000);
        other->setTop(Module2::accueilHaut(other->Tag()));
        const double startLeft = other->Left();
        reliability::click(other, QPointF(20, 20));
        QVERIFY(other->carried());
        reliability::mouse(other, QEvent::MouseMove, QPointF(-30, 20), Qt::NoButton, Qt::NoButton);
        QCOMPARE(other->Left(), startLeft - 750);
        reliability::mouse(other, QEvent::MouseButtonPress, QPointF(20, 20), Qt::LeftButton, Qt::LeftButton);
        reliability::mouse(other, QEvent::MouseButtonRelease, QPointF(20, 20), Qt::LeftButton, Qt::NoButton);
        QVERIFY(!other->carried());
        QCOMPARE(other->Left(), startLeft - 750);
    }

    // The euro screen's Escape asks its question; No stays, Yes goes back.
    void euroQuestion()
    {
        QVERIFY(Ecrans::OuvrirEcran(3));
        auto& e = rt::frm<frmEuro>();
        press(&e, Qt::Key_Escape);
        QCOMPARE(boxes_, QStringList{QStringLiteral("Tu veux quitter \" l'euro \" ?")});
        QVERIFY(rt::isLoaded<frmEuro>());
        QVERIFY(e.isVisible());
        answer_ = rt::vbYes;
        sons_.clear();
        press(&e, Qt::Key_Escape);
        QVERIFY(!rt::isLoaded<frmEuro>());
        QCOMPARE(sons_, QList<int>{4});
        QCOMPARE(active(), &rt::frm<frmSommaire>());
    }
};

ORBALIS_TEST_MAIN(TestKeyboard)
#include "test_keyboard.moc"
