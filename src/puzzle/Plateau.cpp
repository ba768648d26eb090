// SPDX-License-Identifier: GPL-2.0-or-later
#include "puzzle/Plateau.h"

#include "controls/PictureBox.h"
#include "runtime/Form.h"
#include "runtime/Random.h"
#include "runtime/Rounding.h"

#include <QAction>
#include <QGuiApplication>
#include <cmath>

namespace Module2 {
rt::Integer GridCols = 4;
rt::Integer GridRows = 5;
rt::Long PieceWidth = 0;
rt::Long PieceHeight = 0;

namespace {
constexpr int kMoves = 150;

bool fenetreFermee(const Plateau& plateau)
{
    if (!plateau.Fenetre)
        return true;
    const auto* form = qobject_cast<const rt::Form*>(plateau.Fenetre->window());
    return form && form->isUnloaded();
}
}

void creerPlateau(Plateau& plateau, QWidget* client)
{
    plateau.Fenetre = client;
    plateau.Picture2 = new PictureBox(client);
    plateau.Picture2->Move(0, 0, largeurTw(client), hauteurTw(client));
    for (int i = 0; i < kPieces; ++i) {
        auto* piece = new PictureBox(plateau.Picture2);
        piece->setCursor(Qt::SizeAllCursor);
        piece->setBorderStyle(1);
        piece->setCarriable(true);
        piece->Move(2040 * (i / 36), 120 * (i % 36), 1935, 1215);
        piece->hide();
        plateau.Picture1[std::size_t(i)] = piece;
    }
}

rt::Long largeurTw(const QWidget* client) { return rt::Long(client->width()) * rt::kTwipsPerPixel; }
rt::Long hauteurTw(const QWidget* client) { return rt::Long(client->height()) * rt::kTwipsPerPixel; }

QString tagAccueil(rt::Long left, rt::Long top)
{
    return QStringLiteral("%1%2").arg(left, 7, 10, QLatin1Char(' ')).arg(top, 7, 10, QLatin1Char(' '));
}

rt::Long accueilGauche(const QString& tag) { return tag.left(7).trimmed().toInt(); }
rt::Long accueilHaut(const QString& tag) { return tag.right(7).trimmed().toInt(); }

bool etirerUneFois(const PictureBox* board)
{
    constexpr double kLargest = 4.0 * 1024 * 1024;  // pixels, 16 MiB
    const double dpr = board->devicePixelRatioF();
    return double(board->width()) * dpr * double(board->height()) * dpr <= kLargest;
}

void HidePieces(Plateau& plateau)
{
    for (PictureBox* piece : plateau.Picture1) {
        if (piece->Visible())
            piece->hide();
        // A hidden piece is painted again before it shows: what it showed
        // need not be kept, and the board's picture goes with the last piece.
        piece->Cls();
    }
}

void CutPicture(Plateau& plateau)
{
    PictureBox* board = plateau.Picture2;
    PieceWidth = rt::CLng(double(board->Width()) / GridCols);
    PieceHeight = rt::CLng(double(board->Height()) / GridRows);
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    if (plateau.mnuShuffle)
        plateau.mnuShuffle->setEnabled(true);
    board->Cls();
    board->hide();
    // The last cut's picture goes before the next is made, so that the two
    // are never held together.
    for (PictureBox* piece : plateau.Picture1)
        piece->Cls();
    // Painting from an indexed picture would convert it for every piece; the
    // converted picture replaces it, so that one copy is kept for the visit.
    if (plateau.Image1.format() != QImage::Format_RGB32)
        plateau.Image1 = plateau.Image1.convertToFormat(QImage::Format_RGB32);
    const QImage& source = plateau.Image1;
    // The source's regions in single precision, fractions kept, in twips of
    // its design size (a picture of twice the resolution has the same).
    const QSizeF design = source.deviceIndependentSize();
    const float w = float(design.width() * rt::kTwipsPerPixel);
    const float h = float(design.height() * rt::kTwipsPerPixel);
    const float cols = float(GridCols);
    const float rows = float(GridRows);
    // Every piece stretches its region by the same factors. On a screen up
    // to full HD the picture is stretched once to the pieces' pixel grid,
    // where each region is as large as its piece: the pieces show their
    // regions from that one picture, which lives as long as they show it,
    // and none keeps a copy. On a larger screen each piece scales its region
    // of the source itself, whenever it is drawn.
    // On a screen of a larger scale the grid is in the screen's pixels.
    const bool once = etirerUneFois(board);
    QImage stretched;
    float fx = 1, fy = 1;
    if (once) {
        const double screen = board->devicePixelRatioF();
        stretched = source.scaled(int(std::lround(PictureBox::pixelsFor(PieceWidth) * GridCols * screen)),
                                  int(std::lround(PictureBox::pixelsFor(PieceHeight) * GridRows * screen)),
                                  Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        stretched.setDevicePixelRatio(screen);
        fx = float(stretched.deviceIndependentSize().width() / design.width());
        fy = float(stretched.deviceIndependentSize().height() / design.height());
    }
    for (int c = 0; c < GridCols; ++c)
        for (int r = 0; r < GridRows; ++r) {
            PictureBox* piece = plateau.Picture1[std::size_t(c * GridRows + r)];
            piece->setTag(tagAccueil(rt::Long(c) * PieceWidth, rt::Long(r) * PieceHeight));
            piece->setAccessibleName(QStringLiteral("Pièce ligne %1, colonne %2").arg(r + 1).arg(c + 1));
            piece->setSize(PieceWidth, PieceHeight);
            if (once)
                piece->PaintPicture(stretched, 0, 0, float(PieceWidth), float(PieceHeight), float(c) * w / cols * fx,
                                    float(r) * h / rows * fy, w / cols * fx, h / rows * fy);
            else
                piece->showScaledRegion(source, float(c) * w / cols, float(r) * h / rows, w / cols, h / rows);
            piece->show();
        }
    board->show();
    QGuiApplication::restoreOverrideCursor();
    ShufflePieces(plateau);
}

void ShufflePieces(Plateau& plateau)
{
    for (int n = 0; n < kMoves; ++n) {
        // The pieces are seen jumping, and clicks are handled, between moves.
        rt::DoEvents();
        if (fenetreFermee(plateau))
            return;
        const int count = GridRows * GridCols;
        const int k = std::min(int(std::floor(rt::Rnd() * float(GridRows) * float(GridCols))), count - 1);
        PictureBox* piece = plateau.Picture1[std::size_t(k)];
        const float width = float(largeurTw(plateau.Fenetre));
        piece->setLeft(std::floor(double(rt::Rnd() * width) - PieceWidth / 2.0));
        const float height = float(hauteurTw(plateau.Fenetre));
        piece->setTop(std::floor(double(rt::Rnd() * height) - PieceHeight / 2.0));
    }
}
}
