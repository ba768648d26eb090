// SPDX-License-Identifier: GPL-2.0-or-later
#include "runtime/SpeechText.h"

#include <QRegularExpression>
#include <algorithm>
#include <functional>

namespace rt::speech {
namespace {
using Rewrite = std::function<QString(const QRegularExpressionMatch&)>;

// Replaces every match of re in s by what rewrite gives; the characters put
// in stand for the whole shown span of the match, the others keep theirs.
void rewrite(SpokenText& s, const QRegularExpression& re, const Rewrite& by)
{
    SpokenText out;
    qsizetype at = 0;
    auto keep = [&](qsizetype from, qsizetype to) {
        out.text += QStringView(s.text).mid(from, to - from);
        out.from.insert(out.from.end(), s.from.begin() + from, s.from.begin() + to);
        out.to.insert(out.to.end(), s.to.begin() + from, s.to.begin() + to);
    };
    auto it = re.globalMatch(s.text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        if (m.capturedLength() == 0)
            continue;
        keep(at, m.capturedStart());
        const QString put = by(m);
        const int from = s.from[std::size_t(m.capturedStart())];
        const int to = s.to[std::size_t(m.capturedEnd() - 1)];
        out.text += put;
        out.from.insert(out.from.end(), std::size_t(put.size()), from);
        out.to.insert(out.to.end(), std::size_t(put.size()), to);
        at = m.capturedEnd();
    }
    if (at == 0 && out.text.isEmpty())
        return;  // nothing matched
    keep(at, s.text.size());
    s = std::move(out);
}

void rewrite(SpokenText& s, const char* pattern, const Rewrite& by)
{
    rewrite(s, QRegularExpression(QString::fromUtf8(pattern), QRegularExpression::UseUnicodePropertiesOption), by);
}

void rewrite(SpokenText& s, const char* pattern, const char* by)
{
    const QString text = QString::fromUtf8(by);
    rewrite(s, pattern, [&text](const QRegularExpressionMatch& m) {
        QString r = text;
        for (int g = m.lastCapturedIndex(); g >= 1; --g)
            r.replace(QStringLiteral("\\") + QString::number(g), m.captured(g));
        return r;
    });
}

QString digitsOnly(QString n) { return n.remove(QLatin1Char(' ')); }

// French takes the plural from two on: "1,5 livre", "2 livres".
bool plural(const QString& number)
{
    bool ok = false;
    const double v = digitsOnly(number).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok && v >= 2.0;
}

int romanValue(const QString& r)
{
    int total = 0, last = 0;
    for (qsizetype i = r.size() - 1; i >= 0; --i) {
        const int v = r[i] == QLatin1Char('I')   ? 1
                      : r[i] == QLatin1Char('V') ? 5
                      : r[i] == QLatin1Char('X') ? 10
                      : r[i] == QLatin1Char('L') ? 50
                                                 : 0;
        total += v < last ? -v : v;
        last = std::max(last, v);
    }
    return total;
}

// The ordinals of the centuries and reigns our texts name.
QString ordinal(int n)
{
    static const char* const kOrdinaux[] = {
        "",          "premier",         "deuxième",     "troisième",    "quatrième",
        "cinquième", "sixième",         "septième",     "huitième",     "neuvième",
        "dixième",   "onzième",         "douzième",     "treizième",    "quatorzième",
        "quinzième", "seizième",        "dix-septième", "dix-huitième", "dix-neuvième",
        "vingtième", "vingt et unième",
    };
    if (n >= 1 && n < int(std::size(kOrdinaux)))
        return QString::fromUtf8(kOrdinaux[n]);
    return QString::number(n) + QStringLiteral("ème");
}
}

std::pair<int, int> SpokenText::shownSpan(int start, int length) const
{
    if (text.isEmpty() || from.empty())
        return {0, 0};
    const int n = int(from.size());
    const int a = std::clamp(start, 0, n - 1);
    const int b = std::clamp(start + std::max(length, 1) - 1, a, n - 1);
    const int shownFrom = from[std::size_t(a)];
    const int shownTo = std::max(shownFrom, to[std::size_t(b)]);
    return {shownFrom, shownTo - shownFrom};
}

SpokenText spokenForm(const QString& shown)
{
    SpokenText s;
    s.text = shown;
    s.from.resize(std::size_t(shown.size()));
    s.to.resize(std::size_t(shown.size()));
    for (int i = 0; i < int(shown.size()); ++i) {
        s.from[std::size_t(i)] = i;
        s.to[std::size_t(i)] = i + 1;
    }

    // Spaces that keep a figure with its unit or a sign with its word are
    // plain spaces to the voice.
    rewrite(s, "[\\x{00A0}\\x{202F}\\t]", " ");
    // A line that ends without a stop (a title, an item of a list) is said
    // as a sentence of its own, not run into the next one.
    rewrite(s, "([\\p{L}\\p{N})»])[ ]*(\\r?\\n)+", "\\1. ");
    rewrite(s, "(\\r?\\n)+", " ");
    rewrite(s, "[«»\"]", " ");

    // Money. Prices in euros with their cents: "1,80 €" is "1 euro 80",
    // "0,75 €" "75 centimes".
    const char* number = "(\\d{1,3}(?: \\d{3})+|\\d+)";
    rewrite(s, (QByteArray(number) + ",(\\d\\d) ?€").constData(), [](const QRegularExpressionMatch& m) {
        const QString euros = digitsOnly(m.captured(1));
        const QString cents = QString::number(m.captured(2).toInt());
        if (euros.toLongLong() == 0)
            return cents + (cents == QLatin1String("1") ? QStringLiteral(" centime") : QStringLiteral(" centimes"));
        const QString unit = plural(euros) ? QStringLiteral(" euros") : QStringLiteral(" euro");
        return cents == QLatin1String("0") ? euros + unit : euros + unit + QLatin1Char(' ') + cents;
    });
    // Other sums and rates: "1 €", "45 €", "0,63 £", "6,55957 F", "29,90 DM".
    const struct {
        const char* sign;
        const char* one;
        const char* many;
    } kMonnaies[] = {
        {"€", "euro", "euros"},
        {"£", "livre", "livres"},
        {"DM", "mark", "marks"},
        {"F", "franc", "francs"},
    };
    for (const auto& c : kMonnaies) {
        const QString one = QString::fromUtf8(c.one), many = QString::fromUtf8(c.many);
        const QByteArray re = QByteArray(number) + "(,\\d+)? ?" + c.sign + "(?![\\p{L}\\p{N}])";
        rewrite(s, re.constData(), [one, many](const QRegularExpressionMatch& m) {
            const QString n = m.captured(1) + m.captured(2);
            return n + QLatin1Char(' ') + (plural(n) ? many : one);
        });
    }
    rewrite(s, "\\(€\\)", "(euro)");
    rewrite(s, "\\(£\\)", "(livre)");
    rewrite(s, "€", "euro");
    rewrite(s, "£", "livre");

    // Units and figures.
    rewrite(s, "(\\d+(?:,\\d+)?) ?%", "\\1 pour cent");
    rewrite(s, " ?%", " pour cent");
    rewrite(s, "\\bhab\\. ?/ ?km ?[2²]", "habitants par kilomètre carré");
    rewrite(s, "\\bhab\\.", "habitants");
    rewrite(s, " ?/ ?km ?[2²]", " par kilomètre carré");
    rewrite(s, "\\b(au|par|le|un) km ?[2²]", "\\1 kilomètre carré");
    rewrite(s, "\\bkm ?[2²]", "kilomètres carrés");
    rewrite(s, "\\b1 ?km\\b", "1 kilomètre");
    rewrite(s, "\\b(\\d{1,2}) h (\\d\\d)\\b", "\\1 heures \\2");
    rewrite(s, "\\b(\\d{1,2}) h\\b", "\\1 heures");
    rewrite(s, "(\\d) ?/ ?(\\d)", "\\1 et \\2");
    rewrite(s, " / ", " et ");
    rewrite(s, " = ", ", égale ");
    rewrite(s, " [–−-] (?=\\d)", " moins ");
    rewrite(s, " ?× ?", " fois ");
    rewrite(s, " ?÷ ?", " divisé par ");

    // Ordinals: "1er janvier", "1re fois", "XIXe siècle", "Ier siècle".
    rewrite(s, "\\b1er(s?)\\b", "premier\\1");
    rewrite(s, "\\b1re(s?)\\b", "première\\1");
    rewrite(s, "\\b([IVX]+)(?:e|ème)\\b",
            [](const QRegularExpressionMatch& m) { return ordinal(romanValue(m.captured(1))); });
    rewrite(s, "\\bIer\\b", "premier");
    // A reign: "Albert II", "Charles XVI Gustave" (the number of the king).
    rewrite(s, "\\b(\\p{Lu}[\\p{Ll}-]+) ((?:X{0,2})(?:IX|IV|V?I{0,3}))\\b", [](const QRegularExpressionMatch& m) {
        if (m.captured(2).isEmpty())
            return m.captured(0);
        const int n = romanValue(m.captured(2));
        return m.captured(1) + QLatin1Char(' ') + (n == 1 ? QStringLiteral("premier") : QString::number(n));
    });

    // Abbreviations.
    rewrite(s, "\\bM\\. (?=\\p{Lu})", "monsieur ");
    rewrite(s, "\\bMme\\b", "madame");
    rewrite(s, "\\bn° ?", "numéro ");
    rewrite(s, "\\betc\\.", "et cetera.");
    rewrite(s, "\\benv\\.", "environ");
    rewrite(s, "\\bav\\. J\\.-C\\.", "avant Jésus-Christ");
    rewrite(s, "\\bapr\\. J\\.-C\\.", "après Jésus-Christ");
    rewrite(s, "\\bJ\\.-C\\.", "Jésus-Christ");
    // Words in capitals (the headings of the credits) are words, not letters
    // to spell; short ones are initials (GNU, MIT) and stay.
    rewrite(s, "\\b\\p{Lu}{2,}(?: +\\p{Lu}{2,})*\\b", [](const QRegularExpressionMatch& m) {
        static const QStringList kSigles = {QStringLiteral("GNU"), QStringLiteral("LGPL"),  QStringLiteral("GPL"),
                                            QStringLiteral("MIT"), QStringLiteral("GSHHG"), QStringLiteral("WDBII"),
                                            QStringLiteral("SIL"), QStringLiteral("GCC"),   QStringLiteral("CC")};
        QStringList words = m.captured(0).split(QLatin1Char(' '));
        const bool heading = std::any_of(words.begin(), words.end(),
                                         [](const QString& w) { return w.size() >= 4 && !kSigles.contains(w); });
        if (heading)
            for (QString& w : words)
                if (!kSigles.contains(w))
                    w = w.toLower();
        return words.join(QLatin1Char(' '));
    });
    // Words of our texts that the voice takes for English (its guess for a
    // word it does not know), spelt as a French reader says them.
    static const char* const kDits[][2] = {
        {"Danemark", "Danemarque"},
        {"marks", "marques"},
        {"mark", "marque"},
        {"same", "sâme"},
        {"sames", "sâmes"},
        {"Élisabeth", "Élisabette"},
        {"Beatrix", "Béatrix"},
        {"Beethoven", "Bétovène"},
        {"Margrethe", "Margrète"},
        {"pull", "pul"},
        {"pulls", "puls"},
        {"Thessalonique", "Tessalonique"},
        {"Wallonie", "Oualonie"},
        {"Wallons", "Oualons"},
        {"wallons", "oualons"},
        {"Pythagore", "Pitagore"},
        {"spéculoos", "spéculosse"},
        {"Gothard", "Gotard"},
        {"Schönbrunn", "Cheunbroune"},
        {"Gogh", "Gog"},
        {"Wolfgang", "Volfgang"},
        {"Manneken", "Manequène"},
        {"Vikings", "Vikingues"},
        {"Viking", "Vikingue"},
        {"Juan Carlos", "Rouane Carlosse"},
        {"Länder", "Lènndeur"},
        {"espeak-ng", "ispik N G"},
    };
    for (const auto& [ecrit, dit] : kDits)
        rewrite(s, (QByteArray("(?<![\\p{L}-])") + ecrit + "(?![\\p{L}-])").constData(), dit);
    rewrite(s, " {2,}", " ");
    return s;
}
}
