#pragma once

// What a wrong answer shows besides the wrong-answer text: when the answer is exactly what
// one known mistake produces, one or two short English sentences that name it. Each exercise
// has its own rules (the possessive drill knows the grammar of its forms); the two spelling
// rules here are shared by all: accents only, and capital letters only.
//
// A diagnosis never names the whole expected form, and an answer that no single known
// mistake explains has none.

#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

namespace zumpo
{

// The mistakes a diagnosis can name. When an answer fits several, the first in this order
// is named.
enum class DiagnosisKind {
    StemChange, // the dictionary stem where the stem changes
    Lengthening, // a final a or e kept where it becomes á or é
    ThirdPersonJ, // -uk for -juk and the reverse
    VowelHarmony, // a suffix of the other harmony
    LinkingVowel, // -otok for -atok, -etek for -ötök and the reverse
    OtherPerson, // the right form of another person
    PronounAgreement, // a pronoun that does not agree with the possessive in the sentence
    Accents, // only accent marks differ
    CapitalLetters, // only capital and small letters differ
};

struct AnswerDiagnosis {
    DiagnosisKind kind = DiagnosisKind::Accents;
    QString text;
};

// The answer as the acceptance sees it: outer spaces removed, letters composed (NFC).
QString diagnosedAnswer(const QString &typed);

// The letter without its accent mark: á, ö, ő ... give a, o, o (capitals keep their case).
// Only the accent letters of Hungarian are mapped; any other character is its own base.
QChar accentBase(QChar letter);

// answer equals one of forms except for accent marks: names the first letter that differs,
// against the form with the fewest such letters. None when answer equals a form.
std::optional<AnswerDiagnosis> diagnoseAccents(QStringView answer, const QStringList &forms);

// answer equals one of forms except for capital and small letters; as above.
std::optional<AnswerDiagnosis> diagnoseCapitalLetters(QStringView answer, const QStringList &forms);

// Accents first, then capital letters.
std::optional<AnswerDiagnosis> diagnoseSpelling(QStringView answer, const QStringList &forms);

} // namespace zumpo
