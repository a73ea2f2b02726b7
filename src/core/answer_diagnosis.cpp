/*
 * Explains a wrong answer that differs from an expected form in accent marks alone or in capitals
 * alone. Both checks run closestDifference() with their own test of when two letters count as the
 * same, and put the pair it returns into a sentence. Answers should come composed, as
 * diagnosedAnswer() returns them: a separate combining accent would make the text longer than the
 * form and prevent a match.
 */
#include "core/answer_diagnosis.h"

#include "core/answer_text.h"

#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace zumpo
{

QString diagnosedAnswer(const QString &typed)
{
    return trimSpaces(typed).normalized(QString::NormalizationForm_C);
}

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

namespace
{

// The form that answer matches letter by letter under `same`, with the fewest letters that
// differ, and the first place where it differs; none when no form matches or one is equal.
template <typename Same>
std::optional<std::pair<QChar, QChar>> closestDifference(
    QStringView answer, const QStringList &forms, Same same)
{
    // -1 stands for no matching form so far.
    qsizetype fewest = -1;
    std::pair<QChar, QChar> letters;
    for (const QString &form : forms) {
        if (form.size() != answer.size())
            continue;
        qsizetype differing = 0;
        qsizetype first = -1;
        bool matches = true;
        for (qsizetype i = 0; i < form.size() && matches; ++i) {
            if (form.at(i) == answer.at(i))
                continue;
            matches = same(form.at(i), answer.at(i));
            if (first < 0)
                first = i;
            ++differing;
        }
        if (!matches)
            continue;
        // An equal form means there is no mistake to name, whatever the other forms would give.
        if (differing == 0)
            return std::nullopt;
        // On a tie the earlier form stays, so the order of forms matters.
        if (fewest < 0 || differing < fewest) {
            fewest = differing;
            // Expected letter first, typed letter second: the form "kertünk" against "kertunk"
            // gives ü and u, told as "ü", not "u".
            letters = {form.at(first), answer.at(first)};
        }
    }
    if (fewest < 0)
        return std::nullopt;
    return letters;
}

QString quoted(QChar letter)
{
    return u'"' + QString(letter) + u'"';
}

} // namespace

std::optional<AnswerDiagnosis> diagnoseAccents(QStringView answer, const QStringList &forms)
{
    const auto letters = closestDifference(
        answer, forms, [](QChar a, QChar b) { return accentBase(a) == accentBase(b); });
    if (!letters)
        return std::nullopt;
    return AnswerDiagnosis{DiagnosisKind::Accents,
        u"Check the accents: "_s + quoted(letters->first) + u", not "_s + quoted(letters->second)
            + u'.'};
}

std::optional<AnswerDiagnosis> diagnoseCapitalLetters(QStringView answer, const QStringList &forms)
{
    const auto letters = closestDifference(
        answer, forms, [](QChar a, QChar b) { return a.toCaseFolded() == b.toCaseFolded(); });
    if (!letters)
        return std::nullopt;
    return AnswerDiagnosis{DiagnosisKind::CapitalLetters,
        u"Check the capital letters: "_s + quoted(letters->first) + u", not "_s
            + quoted(letters->second) + u'.'};
}

std::optional<AnswerDiagnosis> diagnoseSpelling(QStringView answer, const QStringList &forms)
{
    // Each check allows one sort of difference, so an answer with both gets no diagnosis: for
    // "Árunk", typed "arunk" differs in accent and case at the same letter and fails both.
    if (auto accents = diagnoseAccents(answer, forms))
        return accents;
    return diagnoseCapitalLetters(answer, forms);
}

} // namespace zumpo
