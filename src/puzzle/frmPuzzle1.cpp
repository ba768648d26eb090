// SPDX-License-Identifier: GPL-2.0-or-later
#include "puzzle/frmPuzzle1.h"

#include "controls/PictureBox.h"
#include "puzzle/frmPuzzle2.h"
#include "runtime/Application.h"
#include "runtime/Files.h"
#include "runtime/MsgBox.h"
#include "runtime/Prefetch.h"
#include "runtime/Random.h"
#include "runtime/Rounding.h"
#include "shell/Etats.h"
#include "shell/Module1.h"
#include "shell/Retour.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

using namespace Module1;
using namespace Module2;

namespace {
// The maps of the two menus: Europe, then the states in alphabetical order.
QString nomDeCarte(int i)
{
    return i == 0 ? QStringLiteral("Europe") : QString::fromUtf8(Etats::nomsParOrdreAlphabetique()[std::size_t(i - 1)]);
}
static_assert(frmPuzzle1::kCartes == 1 + Etats::kNombre);
const char* const kGrilles[frmPuzzle1::kOptions] = {"4x4", "4x5", "5x5", "6x6", "7x7", "8x8", "9x9"};

// The board's colour where no piece lies: a deep blue on which every map stands out.
constexpr rt::Long kFond = rt::rgb(0x1E, 0x3A, 0x6E);

// A check mark belongs to the program, not to the menu: a click leaves it as
// it was, and the handler sets the marks itself (or keeps them, on No).
QAction* itemCoche(QMenu* menu, const QString& caption)
{
    QAction* a = menu->addAction(caption);
    a->setCheckable(true);
    QObject::connect(a, &QAction::triggered, a, [a](bool checked) { a->setChecked(!checked); });
    return a;
}

// The source picture, ready to be cut many times.
QImage source(const QString& path) { return rt::loadPicture(path).convertToFormat(QImage::Format_RGB32); }
}

frmPuzzle1::frmPuzzle1()
{
    setBorder(Border::None);
    setCaption(QStringLiteral("Puzzle"));

    Menus = new QMenuBar(this);
    mnuLoadImage = Menus->addMenu(QStringLiteral("&Charger une carte"));
    EuropePhysique = mnuLoadImage->addMenu(QStringLiteral("Europe physique"));
    Europepolitique = mnuLoadImage->addMenu(QStringLiteral("Europe politique"));
    for (int i = 0; i < kCartes; ++i) {
        Europe_Physique[std::size_t(i)] = itemCoche(EuropePhysique, nomDeCarte(i));
        Europe_Politique[std::size_t(i)] = itemCoche(Europepolitique, nomDeCarte(i));
    }
    Europe_Physique[0]->setChecked(true);
    mnuShuffle = Menus->addAction(QStringLiteral("&Mélanger"));
    Options = Menus->addMenu(QStringLiteral("&Options"));
    for (int i = 0; i < kOptions; ++i)
        Op[std::size_t(i)] = itemCoche(Options, QString::fromLatin1(kGrilles[i]));
    Op[1]->setChecked(true);
    Vue = Menus->addAction(QStringLiteral("&Vue"));
    mnuExit = Menus->addAction(QStringLiteral("&Retour"));

    // A size a child reads at a glance on a large screen.
    const QFont police = rt::layoutFont(QStringLiteral("Arial"), 10);
    for (QWidget* w : std::initializer_list<QWidget*>{Menus, mnuLoadImage, EuropePhysique, Europepolitique, Options})
        w->setFont(police);

    Client = new QWidget(this);
    disposer(QSize(640, 480));
    Module2::creerPlateau(Plateau, Client);
    Plateau.Picture2->setBackColor(kFond);
    Plateau.mnuShuffle = mnuShuffle;

    // Handlers of the control arrays receive the element's index first.
    for (int i = 0; i < kCartes; ++i) {
        rt::on(Europe_Physique[std::size_t(i)], &QAction::triggered, this, [this, i] { Europe_Physique_Click(i); });
        rt::on(Europe_Politique[std::size_t(i)], &QAction::triggered, this, [this, i] { Europe_Politique_Click(i); });
    }
    for (int i = 0; i < kOptions; ++i)
        rt::on(Op[std::size_t(i)], &QAction::triggered, this, [this, i] { Op_Click(i); });
    rt::on(mnuShuffle, &QAction::triggered, this, &frmPuzzle1::mnuShuffle_Click);
    rt::on(Vue, &QAction::triggered, this, &frmPuzzle1::Vue_Click);
    rt::on(mnuExit, &QAction::triggered, this, &frmPuzzle1::mnuExit_Click);
    for (int i = 0; i < kPieces; ++i) {
        PictureBox* piece = Plateau.Picture1[std::size_t(i)];
        rt::on(piece, &PictureBox::MouseDown, this,
               [this, i](int b, int s, float x, float y) { Picture1_MouseDown(i, b, s, x, y); });
        rt::on(piece, &PictureBox::MouseMove, this,
               [this, i](int b, int s, float x, float y) { Picture1_MouseMove(i, b, s, x, y); });
        rt::on(piece, &PictureBox::MouseUp, this,
               [this, i](int b, int s, float x, float y) { Picture1_MouseUp(i, b, s, x, y); });
    }
}

void frmPuzzle1::disposer(QSize taille)
{
    setClientSize(taille.width(), taille.height());
    const int barre = Menus->sizeHint().height();
    Menus->setGeometry(0, 0, taille.width(), barre);
    Client->setGeometry(0, barre, taille.width(), std::max(0, taille.height() - barre));
}

rt::Long frmPuzzle1::ScaleWidth() const { return Module2::largeurTw(Client); }
rt::Long frmPuzzle1::ScaleHeight() const { return Module2::hauteurTw(Client); }

void frmPuzzle1::Form_Load()
{
    GridCols = 4;
    GridRows = 5;
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect ecran = screen ? screen->geometry() : QRect(0, 0, 640, 480);
    PicturePath =
        Chemin + QStringLiteral("\\Physique\\") + Europe_Physique[0]->text() + QStringLiteral(" physique.gif");
    // Decoded on a thread while the window is shown and first painted.
    rt::prefetch::pictures({PicturePath});
    move(ecran.topLeft());
    disposer(ecran.size());
    Show();
    Plateau.Picture2->Move(0, 0, ScaleWidth(), ScaleHeight());
    rt::DoEvents();
    rt::Randomize();
    Plateau.Image1 = source(PicturePath);
    PictureName = QStringLiteral("Europe");
    RestartPuzzle();
}

void frmPuzzle1::LoadPuzzle(const QString& path)
{
    PicturePath = path;
    Plateau.Image1 = source(path);
    HidePieces(Plateau);
    CutPicture(Plateau);
}

void frmPuzzle1::RestartPuzzle()
{
    HidePieces(Plateau);
    CutPicture(Plateau);
}

void frmPuzzle1::choisirCarte(std::array<QAction*, kCartes>& items, int index, const QString& dossier,
                              const QString& suffixe)
{
    for (int j = 0; j < kCartes; ++j) {
        items[std::size_t(j)]->setChecked(j == index);
        if (j == index)
            PictureName = items[std::size_t(j)]->text();
    }
    LoadPuzzle(Chemin + dossier + items[std::size_t(index)]->text() + suffixe);
    // The window may have been left during the shuffle: no preview for it then.
    if (isUnloaded())
        return;
    frmPuzzle2& apercu = rt::frm<frmPuzzle2>();
    // The board's own source, shared: the map is not decoded and held twice.
    apercu.Image1->setPicture(Plateau.Image1);
    apercu.setCaption(PictureName);
}

void frmPuzzle1::Europe_Physique_Click(int Index)
{
    choisirCarte(Europe_Physique, Index, QStringLiteral("\\Physique\\"), QStringLiteral(" physique.gif"));
}

void frmPuzzle1::Europe_Politique_Click(int Index)
{
    choisirCarte(Europe_Politique, Index, QStringLiteral("\\Politique\\"), QStringLiteral(" politique.gif"));
}

void frmPuzzle1::mnuShuffle_Click() { ShufflePieces(Plateau); }

void frmPuzzle1::Op_Click(int Index)
{
    const int answer =
        rt::MsgBox(QStringLiteral("Le changement d'option provoque\nle brassage des pièces du "
                                  "puzzle\nVoulez-vous continuez ?"),
                   rt::vbYesNo | rt::vbQuestion | rt::vbDefaultButton1, QStringLiteral("Changement d'option"), this);
    if (answer != rt::vbYes)
        return;
    for (int j = 0; j < kOptions; ++j)
        Op[std::size_t(j)]->setChecked(j == Index);
    const QString caption = Op[std::size_t(Index)]->text();
    GridCols = rt::Integer(caption.front().digitValue());
    GridRows = rt::Integer(caption.back().digitValue());
    RestartPuzzle();
}

void frmPuzzle1::Vue_Click()
{
    frmPuzzle2& apercu = rt::frm<frmPuzzle2>();
    // The board's own source, shared: the map is not decoded and held twice.
    apercu.Image1->setPicture(Plateau.Image1);
    apercu.setCaption(PictureName);
    apercu.Show();
}

void frmPuzzle1::mnuExit_Click() { RetourAuSommaire(this); }

void frmPuzzle1::keyEscape() { mnuExit->trigger(); }

void frmPuzzle1::Picture1_MouseDown(int Index, int, int, float X, float Y)
{
    Plateau.Picture1[std::size_t(Index)]->ZOrder();
    DragX = rt::CLng(X);
    DragY = rt::CLng(Y);
}

void frmPuzzle1::Picture1_MouseMove(int Index, int Button, int, float X, float Y)
{
    if (Button != 1)
        return;
    PictureBox* piece = Plateau.Picture1[std::size_t(Index)];
    piece->setLeft(piece->Left() + X - DragX);
    piece->setTop(piece->Top() + Y - DragY);
}

void frmPuzzle1::Picture1_MouseUp(int Index, int, int, float, float)
{
    PictureBox* piece = Plateau.Picture1[std::size_t(Index)];
    const rt::Long hx = accueilGauche(piece->Tag());
    const rt::Long hy = accueilHaut(piece->Tag());
    const rt::Long px = rt::CLng(piece->Left());
    const rt::Long py = rt::CLng(piece->Top());
    // Strictly within 300 twips on both axes: 299 snaps, 300 does not.
    if (hx - 300 < px && px < hx + 300 && hy - 300 < py && py < hy + 300) {
        JouerSon(5);
        piece->setLeft(hx);
        piece->setTop(hy);
        // Behind every piece still to place, so that none disappears under it.
        // Pieces at home never overlap one another.
        piece->ZOrder(1);
    }
    bool fini = true;
    for (int k = 0; k < GridCols * GridRows; ++k) {
        const PictureBox* p = Plateau.Picture1[std::size_t(k)];
        if (p->Left() != accueilGauche(p->Tag()) || p->Top() != accueilHaut(p->Tag()))
            fini = false;
    }
    if (!fini)
        return;
    HidePieces(Plateau);
    mnuShuffle->setEnabled(false);
    // The picture's design size, whatever its resolution.
    const float w = float(Plateau.Image1.deviceIndependentSize().width() * rt::kTwipsPerPixel);
    const float h = float(Plateau.Image1.deviceIndependentSize().height() * rt::kTwipsPerPixel);
    // Where the pieces scale their regions as they are drawn, the whole
    // picture is scaled so too, rather than kept at the board's size.
    if (etirerUneFois(Plateau.Picture2))
        Plateau.Picture2->PaintPicture(Plateau.Image1, 0, 0, float(ScaleWidth()), float(ScaleHeight()), 0, 0, w, h);
    else
        Plateau.Picture2->showScaledRegion(Plateau.Image1, 0, 0, w, h);
    // The whole picture is on the screen before the message, which opens
    // over the puzzle (the preview may have been the last window shown).
    Plateau.Picture2->Refresh();
    activateWindow();
    rt::MsgBox(QStringLiteral("Félicitation! Le puzzle est terminé"), rt::vbOKOnly | rt::vbInformation,
               QStringLiteral("C'est gagné!"), this);
}

void frmPuzzle1::Form_Unload(int&)
{
    if (rt::isLoaded<frmPuzzle2>())
        rt::frm<frmPuzzle2>().Unload();
}
