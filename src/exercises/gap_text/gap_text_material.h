#pragma once

// The gap text of exercise 4: a connected text about the Kertész family's home, laid out in
// 44 boxes on nine rows. 24 fixed pieces carry the text and its punctuation; 20 gaps each
// show a base word that the learner turns into the form the sentence needs. The answers are
// fixed texts: no rule derives them. Each gap also has hand-written parts (its noun, owner,
// case ending and article), from which the same forms can be built by the drill's rules.

#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <functional>

namespace zumpo
{

inline constexpr int GapCount = 20;
inline constexpr int PieceCount = 24;
inline constexpr int TextBoxCount = GapCount + PieceCount;
inline constexpr int TextRowCount = 9;

// Every box of the text is this high (twips); the rows lie this far apart.
inline constexpr int TextBoxHeight = 435;
inline constexpr int TextRowPitch = 480;
inline constexpr int FirstTextRowTop = 1080;

// What the learner starts from and what the gap expects; gap = index 0..19.
QString baseWord(int gap);
QString gapAnswer(int gap);
// The text a gap holds before the first Start: the base word, except that gap 13, which
// opens a sentence, is stored with its capital ("A kislányok").
QString designText(int gap);

// How many owners, or how many of the thing itself.
enum class GrammaticalNumber { Singular, Plural };

// What a gap's answer is made of, as a grammar book would parse it.
struct GapParts {
    QStringView article; // "a", "az", "A", "egy", or empty
    QStringView unchanged; // words between article and noun that take no ending: "nagy"
    QStringView base; // the noun, name or pronoun that the endings go on
    // The suffix class the noun's forms follow, the lexicon's for a lexicon noun; 0 where the
    // gap needs no possessive or plural form.
    int suffixClass = 0;
    int possessorPerson = 0; // 1, 2, 3 as in the drill; 0: no possessor
    GrammaticalNumber possessorNumber = GrammaticalNumber::Singular;
    GrammaticalNumber nounNumber = GrammaticalNumber::Singular; // of the thing itself
    QStringView caseEnding; // "ből", "ra", "nak" ..., or empty
};

// The hand-written parts of gap 0..19.
const GapParts &gapParts(int gap);

// The answer that parts make: the drill's forms for a lexicon noun (the generator's for several
// owners), the same rules by the class for another noun, then the case ending after a
// lengthened final a or e (Dunára), and the words before. One owner with several things is not
// built: no gap has it, and the result is empty.
QString composeGapAnswer(const GapParts &parts);

enum class TextBoxKind { Piece, Gap };

// One box of the text in reading order: a piece or a gap, by its index.
struct TextBoxPlace {
    TextBoxKind kind = TextBoxKind::Piece;
    int index = 0;
    int row = 1; // 1..9
    int left = 0; // twips
    int width = 0; // twips
    QStringView pieceText; // the fixed text of a piece; empty for a gap

    int top() const { return FirstTextRowTop + (row - 1) * TextRowPitch; }
};

// All 44 boxes, row by row and within a row from left to right.
const std::array<TextBoxPlace, TextBoxCount> &textReadingOrder();

// The fixed text of a piece, spaces at its ends included.
QString pieceText(int piece);

// True when the gap stands at the start of a sentence (the piece before it ends one).
bool opensSentence(int gap);

// The forms a gap accepts, exactly, case and accents included: its expected answer and, where
// the gap opens a sentence, the answer with a capital, since that is how the sentence is spelt.
QStringList gapAcceptedForms(int gap, const QString &expected);

// The answer as the solution shows it: with a capital where the gap opens a sentence.
QString gapSolution(int gap, const QString &expected);

// The sentence a gap stands in, as it reads with the texts the gaps hold now (gapText(i) for
// gap i), the gap itself shown by marker: "Nekik szép nagy gap van." Sentences end only
// inside the fixed pieces, so whatever a gap holds cannot cut one short.
QString sentenceAround(int gap, const std::function<QString(int)> &gapText, const QString &marker);

} // namespace zumpo
