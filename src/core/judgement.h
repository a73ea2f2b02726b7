#pragma once

// What the judge of an exercise says of one answer: accepted or not, the answer as it was
// checked, and, for a wrong answer, its diagnosis.
//
// A diagnosis is a list of findings. Each finding names one mistake by a kind (a stable text
// key such as "harmony", which the learner's record keeps), in one short English sentence,
// and marks the letters of the checked answer it concerns. Each exercise has an ordered list
// of kinds: the diagnosis looks for the fewest mistakes that build the answer from the item's
// parts, names them in that order, and where two kinds would build the same wrong answer the
// earlier one wins. At most three mistakes are named; an answer that needs more, or that no
// rule explains, has no diagnosis. A diagnosis never names the whole expected form, and never
// changes what is accepted: the judge decides that first.

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstdint>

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
    // The letters of the answer that this mistake made wrong, in order.
    QList<AnswerSpan> spans;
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

// The most mistakes a diagnosis names.
inline constexpr int MostMistakesNamed = 3;
// The most mistakes a diagnosis looks for: one more, so that an answer best explained by more
// mistakes than it names gets none, rather than a worse explanation that fits.
inline constexpr int MostMistakesSought = MostMistakesNamed + 1;

// A set of mistakes as bits over an exercise's ordered kinds: bit i is the kind named i-th.
using MistakeSet = std::uint32_t;

// a explains an answer better than b: fewer mistakes, then the earlier kinds.
bool explainsBetter(MistakeSet a, MistakeSet b);

// The same for two explanations weighed: one for each mistake, except that the accent and
// capital-letter rules weigh one for each letter they cover. So a grammar rule that explains
// a letter is named for it: pohárünk is a stem change and harmony, not two accents. The
// lighter explanation is the better; of equal weight, as above.
bool explainsBetter(MistakeSet a, int weightA, MistakeSet b, int weightB);

int mistakeCount(MistakeSet mistakes);

// One step of the edit script that turns the answer into a form.
struct AnswerEdit {
    enum class Type {
        Substituted, // the answer's letter at `at` stands for another
        Extra, // the answer's letter at `at` is too many
        Missing, // a letter is missing before the answer's position `at`
    };
    Type type = Type::Substituted;
    qsizetype at = 0;

    AnswerSpan span() const { return AnswerSpan{at, type == Type::Missing ? 0 : 1}; }
};

// The fewest single-letter substitutions, insertions and deletions that turn answer into the
// nearest of forms (the first of equally near ones). Of equally short scripts the one with
// the most substitutions, then the one whose edits stand furthest right; in answer order.
QList<AnswerEdit> editScript(QStringView answer, const QStringList &forms);

// The letters editScript() marks, neighbouring letters joined into one span; a missing letter
// is the place between its neighbours.
QList<AnswerSpan> editMarks(QStringView answer, const QStringList &forms);

// spans sorted and joined where they touch or overlap; places of missing letters stay apart
// from letters.
QList<AnswerSpan> joinedSpans(QList<AnswerSpan> spans);

// The answer with the letters its diagnosis marks: the union of the findings' spans.
struct MarkedAnswer {
    QString text;
    QList<AnswerSpan> spans;

    bool isEmpty() const { return spans.isEmpty(); }
    friend bool operator==(const MarkedAnswer &, const MarkedAnswer &) = default;
};

MarkedAnswer markedAnswer(const QString &answer, const Diagnosis &diagnosis);

// The findings' texts, one to a line.
QString diagnosisText(const Diagnosis &diagnosis);

} // namespace zumpo
