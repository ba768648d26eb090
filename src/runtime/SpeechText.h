// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include <QString>
#include <utility>
#include <vector>

// What the voice is given for a text on the screen: the same words, with the
// figures, units and abbreviations of our texts written out as they are
// said ("1,80 €" becomes "1 euro 80", "km²" "kilomètres carrés", "Ier"
// "premier"), and for every character said, the span of the shown text it
// comes from, so that the word being said can be found on the screen.
namespace rt::speech {
struct SpokenText {
    QString text;
    // For each character of text: the shown span [from, to) it stands for.
    std::vector<int> from, to;

    // The shown span of the said characters [start, start + length), as
    // (start, length); clamped to the text.
    std::pair<int, int> shownSpan(int start, int length) const;
};

SpokenText spokenForm(const QString& shown);
}
