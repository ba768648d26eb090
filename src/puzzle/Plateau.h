// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "runtime/Types.h"

#include <QImage>
#include <QPointer>
#include <QString>
#include <array>

class PictureBox;
class QAction;
class QWidget;

// The puzzle board: cuts the source picture into a grid of pieces fitted to
// the board, gives each piece its home position, and scatters the pieces over
// the window. It works on the puzzle window's elements; the window decides
// when to cut and when to shuffle.
namespace Module2 {
// Columns and rows of pieces (4 to 9), set by the puzzle window.
extern rt::Integer GridCols;
extern rt::Integer GridRows;
// The size of every piece, in twips, set by each cut. Positions and sizes are
// 32-bit: a full-HD or 4K screen is wider than 32767 twips.
extern rt::Long PieceWidth;
extern rt::Long PieceHeight;

constexpr int kPieces = 81;  // 9 x 9, the largest grid

// The elements the engine works on.
struct Plateau {
    QPointer<QWidget> Fenetre;                    // the window's client area: the shuffle scatters over it
    PictureBox* Picture2 = nullptr;               // the board, sized to the client area; the pieces lie inside it
    std::array<PictureBox*, kPieces> Picture1{};  // the pieces
    QImage Image1;                                // the source picture, at its own size
    QAction* mnuShuffle = nullptr;                // enabled by every cut
};

// Makes the board and its 81 pieces inside client, each piece hidden at its
// design place (left 2040 x (i div 36), top 120 x (i mod 36), 1935 x 1215).
void creerPlateau(Plateau& plateau, QWidget* client);

// A client area's width and height in twips.
rt::Long largeurTw(const QWidget* client);
rt::Long hauteurTw(const QWidget* client);

// A home position as a piece's tag: left then top, each right-aligned in 7
// characters (up to 9,999,999 twips), and back.
QString tagAccueil(rt::Long left, rt::Long top);
rt::Long accueilGauche(const QString& tag);
rt::Long accueilHaut(const QString& tag);

// Whether the pieces are cut from one copy of the picture stretched to the
// board in the screen's pixels (drawn by copying, the quickest), rather than
// each scaling its region of the picture itself whenever it is drawn. That
// copy costs four bytes a pixel of the board: it is made up to 16 MiB (a
// full-HD screen's board takes 8), not on larger screens (a 4K one's would
// take 32, more than the rest of the puzzle's pictures together).
bool etirerUneFois(const PictureBox* board);

// Hides every piece.
void HidePieces(Plateau& plateau);
// Sizes, tags, paints and shows the pieces of the current grid, then shuffles.
void CutPicture(Plateau& plateau);
// Moves 150 pieces drawn at random (with replacement) to random places,
// letting events run before each move.
void ShufflePieces(Plateau& plateau);
}
