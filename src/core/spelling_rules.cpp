#include "core/spelling_rules.h"

#include <QVarLengthArray>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace zumpo
{

QChar accentBase(QChar letter)
{
    switch (letter.unicode()) {
    case u'á':
        return u'a';
    case u'é':
        return u'e';
    case u'í':
        return u'i';
    case u'ó':
    case u'ö':
    case u'ő':
        return u'o';
    case u'ú':
    case u'ü':
    case u'ű':
        return u'u';
    case u'Á':
        return u'A';
    case u'É':
        return u'E';
    case u'Í':
        return u'I';
    case u'Ó':
    case u'Ö':
    case u'Ő':
        return u'O';
    case u'Ú':
    case u'Ü':
    case u'Ű':
        return u'U';
    default:
        return letter;
    }
}

qsizetype letterCount(QStringView text)
{
    return text.size() - text.count(u' ');
}

namespace
{

// A letter as the comparison of spelling sees it: no accent, no capital.
QChar bare(QChar c)
{
    return accentBase(c.toCaseFolded());
}

// The letters of a text without its spaces, each with its place, and where the spaces stand
// among them.
struct Letters {
    QVarLengthArray<QChar, 48> bare;
    QVarLengthArray<qsizetype, 48> place;
    QVarLengthArray<qsizetype, 8> spaceBefore; // the letter count before each space
    QVarLengthArray<qsizetype, 8> spacePlace;

    explicit Letters(QStringView text)
    {
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text.at(i) == u' ') {
                spaceBefore.append(bare.size());
                spacePlace.append(i);
                continue;
            }
            bare.append(zumpo::bare(text.at(i)));
            place.append(i);
        }
    }
    qsizetype size() const { return bare.size(); }
    // How many letters stand before a place of the text.
    qsizetype lettersBefore(qsizetype at) const
    {
        return std::lower_bound(place.begin(), place.end(), at) - place.begin();
    }
};

QString quoted(QChar c)
{
    return u'"' + QString(c) + u'"';
}

} // namespace

SpellingMatch matchSpelling(
    QStringView answer, QStringView form, LetterRegion region, bool firstLetterFree)
{
    SpellingMatch match;
    const Letters a(answer);
    const Letters f(form);
    const qsizetype la = a.size();
    const qsizetype lf = f.size();
    if (la - lf < -1 || la - lf > 1)
        return match;
    qsizetype prefix = 0;
    while (prefix < la && prefix < lf && a.bare[prefix] == f.bare[prefix])
        ++prefix;
    qsizetype suffix = 0;
    while (suffix < la && suffix < lf && a.bare[la - 1 - suffix] == f.bare[lf - 1 - suffix])
        ++suffix;
    // The letters of the region, counted in the form's letters.
    const qsizetype regionStart = f.lettersBefore(region.start);
    const qsizetype regionEnd = f.lettersBefore(region.end);

    // For every letter of the answer, the form's letter it stands for; -1 for one too many.
    QVarLengthArray<qsizetype, 48> formLetterOf(la);
    for (qsizetype k = 0; k < la; ++k)
        formLetterOf[k] = k;
    qsizetype editLetter = -1; // the answer letter (or, when missing, the place) of the edit
    qsizetype missingAt = -1;
    if (la == lf && prefix < la) {
        const qsizetype width = la - prefix - std::min(suffix, la - prefix);
        if (width == 1 && regionStart <= prefix && prefix < regionEnd) {
            match.letter = LetterEdit::Wrong;
        } else if (width == 2 && a.bare[prefix] == f.bare[prefix + 1]
            && a.bare[prefix + 1] == f.bare[prefix] && regionStart <= prefix
            && prefix + 1 < regionEnd) {
            match.letter = LetterEdit::Swapped;
            formLetterOf[prefix] = prefix + 1;
            formLetterOf[prefix + 1] = prefix;
        } else {
            return match;
        }
        editLetter = prefix;
    } else if (la == lf + 1) {
        // One letter too many: it may stand at any place where the rest agrees; the
        // rightmost one between two letters of the word.
        const qsizetype low = std::max<qsizetype>(0, la - 1 - suffix);
        const qsizetype extra = std::min({prefix, la - 1, regionEnd - 1});
        if (extra < low || extra <= regionStart)
            return match;
        match.letter = LetterEdit::Extra;
        editLetter = extra;
        formLetterOf[extra] = -1;
        for (qsizetype k = extra + 1; k < la; ++k)
            formLetterOf[k] = k - 1;
    } else if (la + 1 == lf) {
        const qsizetype low = std::max<qsizetype>(0, lf - 1 - suffix);
        const qsizetype missing = std::min({prefix, lf - 1, regionEnd - 1});
        if (missing < low || missing < regionStart)
            return match;
        match.letter = LetterEdit::Missing;
        missingAt = missing;
        for (qsizetype k = missing; k < la; ++k)
            formLetterOf[k] = k + 1;
    }

    // The letters that stand for each other differ at most by accent and capital.
    for (qsizetype k = 0; k < la; ++k) {
        const qsizetype j = formLetterOf[k];
        const bool edited = (match.letter == LetterEdit::Wrong && k == editLetter)
            || (match.letter == LetterEdit::Swapped && (k == editLetter || k == editLetter + 1));
        if (j < 0 || edited)
            continue;
        const QChar typed = answer.at(a.place[k]);
        const QChar right = form.at(f.place[j]);
        if (typed == right)
            continue;
        // Their bare letters are the same: they differ by the accent, the case or both.
        const bool accentDiffers = typed.toCaseFolded() != right.toCaseFolded();
        const bool caseDiffers = typed.isUpper() != right.isUpper();
        if (accentDiffers) {
            if (match.accents.isEmpty()) {
                match.accentRight = typed.isUpper() ? right.toUpper() : right.toLower();
                match.accentTyped = typed;
            }
            match.accents.append(a.place[k]);
        }
        if (caseDiffers && !(firstLetterFree && f.place[j] == 0 && typed.isUpper())) {
            if (match.capitals.isEmpty()) {
                match.capitalRight = right.isUpper() ? typed.toUpper() : typed.toLower();
                match.capitalTyped = typed;
            }
            match.capitals.append(a.place[k]);
        }
    }

    // The form's spaces must be the answer's too; the answer's others stand inside a word.
    QVarLengthArray<qsizetype, 8> spaceAt; // each answer space's place among the form's letters
    for (const qsizetype before : a.spaceBefore) {
        qsizetype at = before;
        if (match.letter == LetterEdit::Extra && before > editLetter)
            at = before - 1;
        else if (match.letter == LetterEdit::Missing && before > missingAt)
            at = before + 1;
        spaceAt.append(at);
    }
    QVarLengthArray<bool, 8> used(spaceAt.size());
    std::fill(used.begin(), used.end(), false);
    for (const qsizetype formSpace : f.spaceBefore) {
        qsizetype found = -1;
        for (qsizetype s = 0; s < spaceAt.size() && found < 0; ++s) {
            if (!used[s] && spaceAt[s] == formSpace)
                found = s;
        }
        if (found < 0)
            return match;
        used[found] = true;
    }
    for (qsizetype s = 0; s < spaceAt.size(); ++s) {
        if (used[s])
            continue;
        if (spaceAt[s] <= 0 || spaceAt[s] >= lf)
            return match;
        match.spaces.append(a.spacePlace[s]);
    }

    // Every place of the answer, as a place of the form.
    const auto formPlaceOfLetter
        = [&](qsizetype j) { return j < lf ? f.place[j] : qsizetype(form.size()); };
    match.formPlace.resize(answer.size() + 1);
    for (qsizetype k = 0; k < la; ++k) {
        // Swapped letters stand each in the other's place: as places they keep their own.
        const qsizetype j = match.letter == LetterEdit::Swapped ? k : formLetterOf[k];
        match.formPlace[a.place[k]] = formPlaceOfLetter(j >= 0 ? j : k);
    }
    for (qsizetype s = 0; s < spaceAt.size(); ++s) {
        qsizetype place = formPlaceOfLetter(spaceAt[s]);
        if (used[s]) {
            // The form's own space, just before its letter.
            place = std::max<qsizetype>(0, place - 1);
        }
        match.formPlace[a.spacePlace[s]] = place;
    }
    match.formPlace[answer.size()] = form.size();

    if (match.letter == LetterEdit::Missing)
        match.letterAt = missingAt < la ? a.place[missingAt] : answer.size();
    else if (match.letter != LetterEdit::None)
        match.letterAt = a.place[editLetter];
    match.matches = true;
    return match;
}

QString accentsText(const SpellingMatch &match)
{
    return u"Check the accents: "_s + quoted(match.accentRight) + u", not "_s
        + quoted(match.accentTyped) + u'.';
}

QString capitalLettersText(const SpellingMatch &match)
{
    return u"Check the capital letters: "_s + quoted(match.capitalRight) + u", not "_s
        + quoted(match.capitalTyped) + u'.';
}

QString spaceText(const SpellingMatch &match)
{
    return match.spaces.size() > 1 ? u"Write the word without the spaces inside it."_s
                                   : u"Write the word without the space inside it."_s;
}

QString letterText(const SpellingMatch &match, QStringView word)
{
    const QString lead = u"Check the spelling of \""_s + word.toString() + u"\": "_s;
    switch (match.letter) {
    case LetterEdit::Wrong:
        return lead + u"a letter is wrong."_s;
    case LetterEdit::Missing:
        return lead + u"a letter is missing."_s;
    case LetterEdit::Extra:
        return lead + u"one letter is too many."_s;
    case LetterEdit::Swapped:
        return lead + u"two letters are swapped."_s;
    case LetterEdit::None:
        break;
    }
    return {};
}

} // namespace zumpo
