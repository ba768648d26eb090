// SPDX-License-Identifier: GPL-2.0-or-later
#include "quiz/FichierQuiz.h"

#include "runtime/Random.h"
#include "runtime/Win1252.h"
#include "shell/Etats.h"

#include <QSet>
#include <QStringList>
#include <cmath>

namespace {
// File numbers in use, as the next free one is taken on opening.
QSet<int>& numerosPris()
{
    static QSet<int> pris;
    return pris;
}

int numeroLibre()
{
    int n = 1;
    while (numerosPris().contains(n))
        ++n;
    return n;
}
}

void FichierQuiz::Ouvrir(const QString& chemin)
{
    Fermer();
    LongEnreg = kLongueur;
    NumFichier = rt::Integer(numeroLibre());
    chemin_ = chemin;
    fichier_.open(chemin, LongEnreg);
    numerosPris().insert(NumFichier);
}

void FichierQuiz::Lire(rt::Long n)
{
    Enreg = QuestionQuiz();
    NumEnreg = n;
    const QByteArray r = fichier_.read(n);
    Enreg.Question = r.mid(0, 100);
    Enreg.Reponse1 = r.mid(100, 50);
    Enreg.Reponse2 = r.mid(150, 50);
    Enreg.Reponse3 = r.mid(200, 50);
    Enreg.Solution = r.mid(250, 1);
}

void FichierQuiz::TirerQuestions()
{
    for (int v = Premiere; v <= Derniere; ++v) {
        ++compteur_;
        Tirage.at(std::size_t(compteur_)) = rt::Integer(v);
    }
    rt::Randomize();
    for (int j = 1; j <= kParEtat; ++j) {
        const int k = int(std::floor(double(rt::Rnd()) * kParEtat + 1));
        std::swap(Tirage.at(std::size_t(j)), Tirage.at(std::size_t(k)));
    }
    compteur_ = 0;
}

void FichierQuiz::Fermer()
{
    if (fichier_.isOpen()) {
        fichier_.close();
        numerosPris().remove(NumFichier);
    }
    LongEnreg = 0;
    NumEnreg = 0;
    Tirage.fill(0);
}

bool FichierQuiz::plage(const QString& cle, rt::Integer& premiere, rt::Integer& derniere)
{
    const int i = Etats::indice(cle);  // key k owns records 20k+1 to 20k+20
    if (i < 0)
        return false;
    premiere = rt::Integer(i * kParEtat + 1);
    derniere = rt::Integer(i * kParEtat + kParEtat);
    return true;
}

QString FichierQuiz::texte(const QByteArray& champ)
{
    qsizetype debut = 0, fin = champ.size();
    while (debut < fin && champ.at(debut) == ' ')
        ++debut;
    while (fin > debut && champ.at(fin - 1) == ' ')
        --fin;
    return rt::fromWin1252(champ.mid(debut, fin - debut));
}
