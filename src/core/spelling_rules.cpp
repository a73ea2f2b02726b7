#include "core/spelling_rules.h"

#include <optional>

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

namespace
{

struct Difference {
    QChar expected; // the form's letter at the first place that differs
    QChar typed; // the answer's letter there
    AnswerSpan span; // from the first to the last letter that differs
};

// The form that answer matches letter by letter under `same`, with the fewest letters that
// differ; none when no form matches or one is equal.
template <typename Same>
std::optional<Difference> closestDifference(QStringView answer, const QStringList &forms, Same same)
{
    qsizetype fewest = -1;
    Difference closest;
    for (const QString &form : forms) {
        if (form.size() != answer.size())
            continue;
        qsizetype differing = 0;
        qsizetype first = -1;
        qsizetype last = -1;
        bool matches = true;
        for (qsizetype i = 0; i < form.size() && matches; ++i) {
            if (form.at(i) == answer.at(i))
                continue;
            matches = same(form.at(i), answer.at(i));
            if (first < 0)
                first = i;
            last = i;
            ++differing;
        }
        if (!matches)
            continue;
        if (differing == 0)
            return std::nullopt;
        if (fewest < 0 || differing < fewest) {
            fewest = differing;
            closest = {form.at(first), answer.at(first), AnswerSpan{first, last - first + 1}};
        }
    }
    if (fewest < 0)
        return std::nullopt;
    return closest;
}

QString quoted(QChar letter)
{
    return u'"' + QString(letter) + u'"';
}

Diagnosis finding(FindingKind kind, const QString &lead, const Difference &difference)
{
    return {Finding{kind,
        lead + quoted(difference.expected) + u", not "_s + quoted(difference.typed) + u'.',
        difference.span}};
}

} // namespace

Diagnosis diagnoseAccents(QStringView answer, const QStringList &forms)
{
    const auto difference = closestDifference(
        answer, forms, [](QChar a, QChar b) { return accentBase(a) == accentBase(b); });
    if (!difference)
        return {};
    return finding(SpellingKind::Accents, u"Check the accents: "_s, *difference);
}

Diagnosis diagnoseCapitalLetters(QStringView answer, const QStringList &forms)
{
    const auto difference = closestDifference(
        answer, forms, [](QChar a, QChar b) { return a.toCaseFolded() == b.toCaseFolded(); });
    if (!difference)
        return {};
    return finding(SpellingKind::CapitalLetters, u"Check the capital letters: "_s, *difference);
}

} // namespace zumpo
