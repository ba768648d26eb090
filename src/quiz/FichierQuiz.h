// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "runtime/RecordFile.h"
#include "runtime/Types.h"

#include <QByteArray>
#include <QString>
#include <array>

// One record of the question file: five fixed-length fields of single-byte
// text, padded with spaces on the right.
struct QuestionQuiz {
    QByteArray Question;  // 100 bytes
    QByteArray Reponse1;  // 50
    QByteArray Reponse2;  // 50
    QByteArray Reponse3;  // 50
    QByteArray Solution;  // 1: "0", "1" or "2", the right answer counting from 0
};

// The quiz's question file, "\Data\Quiz.txt": records of 251 bytes, twenty
// per member state in the toolbar's order, and the draw of a round.
class FichierQuiz {
public:
    static constexpr rt::Long kLongueur = 251;
    static constexpr int kParEtat = 20;

    // Opens the file for reading records of LongEnreg bytes; a missing file
    // is a run-time error.
    void Ouvrir(const QString& chemin);
    // Reads record n into Enreg; a record past the end of the file is a
    // run-time error naming the file.
    void Lire(rt::Long n);
    // Fills Tirage(1..20) with Premiere..Derniere, then shuffles them from a
    // generator reseeded from the clock.
    void TirerQuestions();
    // Closes the file and forgets the draw.
    void Fermer();
    bool estOuvert() const { return fichier_.isOpen(); }
    const QString& chemin() const { return chemin_; }

    // The first and last record of a state by its toolbar key; false for a
    // key that is not one of the fifteen.
    static bool plage(const QString& cle, rt::Integer& premiere, rt::Integer& derniere);

    // A field as shown: without its spaces (and only its spaces) at both
    // ends, decoded from Windows-1252.
    static QString texte(const QByteArray& champ);

    QuestionQuiz Enreg;
    rt::Integer NumFichier = 0;
    rt::Long LongEnreg = 0;
    rt::Long NumEnreg = 0;
    rt::Integer Premiere = 0;
    rt::Integer Derniere = 0;
    // Record numbers in drawn order, indexes 1 to 20 (0 unused).
    std::array<rt::Integer, 21> Tirage{};

private:
    rt::RecordFile fichier_;
    QString chemin_;
    rt::Integer compteur_ = 0;  // TirerQuestions' own counter, 0 between calls
};
