// SPDX-License-Identifier: GPL-2.0-or-later
#include "runtime/SpeechText.h"
#include "support/TestMain.h"

using rt::speech::spokenForm;

namespace {
const QChar kNbsp(0x00A0);
QString nb(const char* s) { return QString::fromUtf8(s).replace(QLatin1Char('~'), kNbsp); }
}

class TestSpeechText : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // What the voice is given for the figures, units and abbreviations our
    // texts show ("~" is the no-break space of the data files).
    void said_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("said");
        auto row = [](const char* name, const char* shown, const char* said) {
            QTest::newRow(name) << nb(shown) << QString::fromUtf8(said);
        };
        row("decimal figure", "82,4 millions", "82,4 millions");
        row("one euro", "1~€", "1 euro");
        row("euros", "45~€ à Paris", "45 euros à Paris");
        row("euros and cents", "1,80~€", "1 euro 80");
        row("cents only", "0,75~€", "75 centimes");
        row("one cent", "0,01~€", "1 centime");
        row("round price", "15,00~€", "15 euros");
        row("grouped price", "1~936,27~€", "1936 euros 27");
        row("grouped figure", "1~936,27 lires", "1 936,27 lires");
        row("rate in pounds", "1~€ = 0,63~£", "1 euro, égale 0,63 livre");
        row("pounds", "2,50~£ + 1,20~£ = 3,70~£", "2,50 livres + 1,20 livre, égale 3,70 livres");
        row("minus", "5~£ – 3,70~£", "5 livres moins 3,70 livres");
        row("division", "30~£ ÷ 0,63", "30 livres divisé par 0,63");
        row("francs", "1~€ = 6,55957~F", "1 euro, égale 6,55957 francs");
        row("marks", "29,90~DM.", "29,90 marques.");
        row("sign alone", "en livres sterling (£).", "en livres sterling (livre).");
        row("percent", "99~% des habitants", "99 pour cent des habitants");
        row("percent in brackets", "Turcs (2,4~%),", "Turcs (2,4 pour cent),");
        row("square kilometres", "Densité au km2", "Densité au kilomètre carré");
        row("square kilometres sign", "357~000~km²", "357 000 kilomètres carrés");
        row("density", "236 hab./km²", "236 habitants par kilomètre carré");
        row("inhabitants", "236 hab.", "236 habitants");
        row("per unit", "habitants/km²", "habitants par kilomètre carré");
        row("first of a reign", "Juan Carlos Ier", "Rouane Carlosse premier");
        row("François Ier", "le roi François Ier", "le roi François premier");
        row("reign", "Le roi Albert II", "Le roi Albert 2");
        row("reign inside", "Charles XVI Gustave", "Charles 16 Gustave");
        row("century", "au XIXe siècle", "au dix-neuvième siècle");
        row("first century", "au Ier siècle", "au premier siècle");
        row("first of the month", "le 1er janvier 2002", "le premier janvier 2002");
        row("first, feminine", "la 1re fois", "la première fois");
        row("hours", "vers 13~h.", "vers 13 heures.");
        row("hours and minutes", "à 12 h 30", "à 12 heures 30");
        row("two figures", "76 / 81 ans", "76 et 81 ans");
        row("two words", "hommes / femmes", "hommes et femmes");
        row("quotes", "le bouton «~Quitter~»", "le bouton Quitter");
        row("title line", "LES OUTILS\r\nQt 6", "les outils. Qt 6");
        row("sentence lines", "Il neige.\r\n\r\nOn rentre.", "Il neige. On rentre.");
        row("initials stay", "GNU LGPL", "GNU LGPL");
        row("mister", "M. Dupont", "monsieur Dupont");
        row("number sign", "n° 5", "numéro 5");
        row("et cetera", "des frites, etc.", "des frites, et cetera.");
        row("French words the voice takes for English", "Au Danemark, 10 marks.", "Au Danemarque, 10 marques.");
        row("names said the French way", "la reine Élisabeth II et Beethoven", "la reine Élisabette 2 et Bétovène");
        row("plain words", "Capitale : Berlin.", "Capitale : Berlin.");
        row("no reign in a sentence", "Il a dit V", "Il a dit V");
        row("heading in capitals", "LES DONNÉES ET LEURS LICENCES", "les données et leurs licences");
        row("single word in capitals", "ORBALIS", "orbalis");
    }
    void said()
    {
        QFETCH(QString, shown);
        QFETCH(QString, said);
        QCOMPARE(spokenForm(shown).text.trimmed(), said);
    }

    // A word said is found again on the screen: kept words at their own
    // place, a written-out figure on the whole figure shown.
    void spans_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("saidWord");
        QTest::addColumn<QString>("shownWord");
        QTest::newRow("kept word") << nb("Un ballon coûte 1,80~€ à Paris.") << "Paris"
                                   << "Paris";
        QTest::newRow("written-out price") << nb("Un ballon coûte 1,80~€ à Paris.") << "euro" << nb("1,80~€");
        QTest::newRow("after a line break") << QStringLiteral("Titre\r\nLe texte") << "texte"
                                            << "texte";
        QTest::newRow("reign") << QStringLiteral("Le roi Albert II règne") << "règne"
                               << "règne";
        QTest::newRow("percent") << nb("99~% des habitants") << "cent" << nb("99~%");
    }
    void spans()
    {
        QFETCH(QString, shown);
        QFETCH(QString, saidWord);
        QFETCH(QString, shownWord);
        const rt::speech::SpokenText s = spokenForm(shown);
        const int at = int(s.text.indexOf(saidWord));
        QVERIFY2(at >= 0, qPrintable(s.text));
        const auto [start, length] = s.shownSpan(at, int(saidWord.size()));
        QCOMPARE(shown.mid(start, length), shownWord);
    }

    void emptyText()
    {
        const rt::speech::SpokenText s = spokenForm(QString());
        QVERIFY(s.text.isEmpty());
        QCOMPARE(s.shownSpan(0, 3), std::make_pair(0, 0));
    }
};

ORBALIS_TEST_MAIN(TestSpeechText)
#include "test_speechtext.moc"
