#pragma once

// What the judge of an exercise says of one answer: accepted or not, the answer as it was
// checked, and, for a wrong answer, its diagnosis.
//
// A diagnosis is a list of findings. Each finding names one mistake by a kind (a stable text
// key such as "harmony", which the learner's record keeps), in one or two short English
// sentences, and marks the part of the checked answer it concerns. Each exercise has an
// ordered list of small rules; the order is the order in which mistakes are named. A
// diagnosis never names the whole expected form, and an answer that no rule explains has
// none. The diagnosis never changes what is accepted: the judge decides that first.

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <cstddef>

namespace zumpo
{

// A kind of mistake, known by its key.
struct FindingKind {
    QStringView key;

    friend bool operator==(FindingKind a, FindingKind b) { return a.key == b.key; }
};

// Characters [start, start + length) of the checked answer; length 0 marks the place before
// start, where a letter is missing.
struct AnswerSpan {
    qsizetype start = 0;
    qsizetype length = 0;

    friend bool operator==(AnswerSpan a, AnswerSpan b)
    {
        return a.start == b.start && a.length == b.length;
    }
};

struct Finding {
    FindingKind kind;
    QString text;
    AnswerSpan span;
};

using Diagnosis = QList<Finding>;

// The keys of the findings' kinds, in the diagnosis's order, as the learner's record keeps them.
QStringList kindKeys(const Diagnosis &diagnosis);

struct Judgement {
    bool accepted = false;
    // The answer as the check saw it: outer spaces removed and letters composed (NFC), after
    // any edit the exercise makes to the box first.
    QString answer;
    // Rejected: what is wrong, when a rule can tell; empty otherwise.
    Diagnosis diagnosis;
};

// The part of answer that differs from form: what lies between their common beginning and
// their common end.
AnswerSpan differingSpan(QStringView answer, QStringView form);

// The same against the form of forms that leaves the shortest such part (the first of equals).
AnswerSpan differingSpan(QStringView answer, const QStringList &forms);

// One rule of a diagnosis: what it finds in the answer described by its context.
template <typename Context>
using DiagnosisRule = Diagnosis (*)(const Context &);

// Tries the rules in order; the first that explains the answer names it.
template <typename Context, std::size_t Count>
Diagnosis firstExplanation(
    const std::array<DiagnosisRule<Context>, Count> &rules, const Context &context)
{
    for (const DiagnosisRule<Context> rule : rules) {
        Diagnosis found = rule(context);
        if (!found.isEmpty())
            return found;
    }
    return {};
}

} // namespace zumpo
