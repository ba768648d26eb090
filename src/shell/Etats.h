// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include <QImage>
#include <QSize>
#include <QString>
#include <array>

class ImageList;
class Toolbar;

// The fifteen member states, once for the whole program.
namespace Etats {
struct Etat {
    const char* nom;       // the toolbars' key and the quiz file's: "Royaume-Uni"
    const char* surFiche;  // the country sheet's spelling: "Royaume-uni"
    const char* drapeau;   // its flag, ":/controls/images/flags/<drapeau>.png"
    int rangFiche;         // its place in the sheet's list, 0 to 14 (alphabetical)
};

constexpr int kNombre = 15;

// In the toolbars' order (the quiz, the euro, the costumes, the table):
// alphabetical but "Royaume-Uni" eighth, between "France" and "Grèce".
inline constexpr std::array<Etat, kNombre> kEtats = {{
    {"Allemagne", "Allemagne", "allemagne", 0},
    {"Autriche", "Autriche", "autriche", 1},
    {"Belgique", "Belgique", "belgique", 2},
    {"Danemark", "Danemark", "danemark", 3},
    {"Espagne", "Espagne", "espagne", 4},
    {"Finlande", "Finlande", "finlande", 5},
    {"France", "France", "france", 6},
    {"Royaume-Uni", "Royaume-uni", "royaume-uni", 13},
    {"Grèce", "Grèce", "grece", 7},
    {"Irlande", "Irlande", "irlande", 8},
    {"Italie", "Italie", "italie", 9},
    {"Luxembourg", "Luxembourg", "luxembourg", 10},
    {"Pays-Bas", "Pays-Bas", "pays-bas", 11},
    {"Portugal", "Portugal", "portugal", 12},
    {"Suède", "Suède", "suede", 14},
}};

// The sheet's list: its spellings in its order.
constexpr std::array<const char*, kNombre> dansLOrdreDeLaFiche()
{
    std::array<const char*, kNombre> liste{};
    for (const Etat& e : kEtats)
        liste[std::size_t(e.rangFiche)] = e.surFiche;
    return liste;
}

// The toolbars' names in the sheet's (alphabetical) order: the puzzle's maps.
constexpr std::array<const char*, kNombre> nomsParOrdreAlphabetique()
{
    std::array<const char*, kNombre> liste{};
    for (const Etat& e : kEtats)
        liste[std::size_t(e.rangFiche)] = e.nom;
    return liste;
}

// State i (0 to 14, toolbar order) by its toolbar name.
inline QString nom(int i) { return QString::fromUtf8(kEtats[std::size_t(i)].nom); }

// The place (0 to 14) of the state whose toolbar name is nom, -1 for none;
// the names are compared exactly.
int indice(const QString& nom);

// The flag of state i drawn at size (stretched if its picture is another
// size); a missing picture gives a transparent one of that size, so the
// button keeps its place and its neighbours their pictures. Drawn once a
// size: every later call gives that same picture.
QImage drapeau(int i, QSize taille);

// The size the flags are drawn at when the toolbar takes them as they are.
constexpr QSize kTailleDrapeau(20, 15);

// Appends the fifteen flags to images, in toolbar order; returns the index
// of the first one.
int ajouterDrapeaux(ImageList* images, QSize taille = kTailleDrapeau);

// Whether the buttons carry the state's name beside its flag.
enum class Nom { Info, SurLeBouton };

// Appends the fifteen state buttons to bar: one group, key and tooltip the
// state's name, pictures from premiereImage on.
void ajouterBoutons(Toolbar* bar, int premiereImage, Nom nom = Nom::Info);
}
