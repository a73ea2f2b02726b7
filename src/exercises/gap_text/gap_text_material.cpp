/*
 * Holds the gap text as three constant tables and answers questions about it. Gaps and PartsOfGaps
 * are indexed by the gap number, and ReadingOrder names gaps by that same number. The answer
 * exists twice: written out in Gaps, and as grammatical parts from which composeGapAnswer() builds
 * it. The sentence functions read the boxes before and after a gap in ReadingOrder, so capital
 * letters and the quoted sentence depend on the order of that table.
 */
#include "exercises/gap_text/gap_text_material.h"

#include "core/answer_text.h"
#include "exercises/possessive_drill/noun_table.h"
#include "exercises/possessive_drill/possessive_forms.h"

#include <QStringList>

#include <algorithm>
#include <iterator>

using namespace Qt::Literals::StringLiterals;

namespace zumpo
{

namespace
{

// The design text differs from the base word only for "a kislányok", which is written there with
// the capital it has at the start of its sentence.
struct GapWords {
    QStringView baseWord;
    QStringView answer;
    QStringView designText;
};

// The position is the gap number, counted from 0. A row moved here must move in PartsOfGaps too,
// and the gap indexes in ReadingOrder must follow.
constexpr std::array<GapWords, GapCount> Gaps{{
    {u"Budapest", u"Budapesttől", u"Budapest"},
    {u"ház", u"házuk", u"ház"},
    {u"A kert", u"A kertjükből", u"A kert"},
    {u"az erkély", u"az erkélyükről", u"az erkély"},
    {u"a Duna", u"a Dunára", u"a Duna"},
    {u"kutya", u"kutyájuk", u"kutya"},
    {u"a név", u"a neve", u"a név"},
    {u"kedvenc", u"kedvence", u"kedvenc"},
    {u"autó", u"autójuk", u"autó"},
    {u"Kertész Laci", u"Kertész Lacinak", u"Kertész Laci"},
    {u"a nagy fiú", u"a nagy fiúnak", u"a nagy fiú"},
    {u"egy motorkerékpár", u"egy motorkerékpárja", u"egy motorkerékpár"},
    {u"az", u"azon", u"az"},
    {u"a kislányok", u"a kislányoknak", u"A kislányok"},
    {u"bicikli", u"biciklijük", u"bicikli"},
    {u"iskola", u"iskolájuk", u"iskola"},
    {u"a ház", u"a házukhoz", u"a ház"},
    {u"nappali", u"nappalijuk", u"nappali"},
    {u"idő", u"idejükben", u"idő"},
    {u"fürdőszoba", u"fürdőszobájuk", u"fürdőszoba"},
}};

// These two names serve both number columns below, the owners' and the things'. One also fills the
// owner column of gaps that have no owner.
constexpr GrammaticalNumber One = GrammaticalNumber::Singular;
constexpr GrammaticalNumber Several = GrammaticalNumber::Plural;

// The article, unchanged words, base, class, owner, number of the thing and case ending.
constexpr GapParts parts(QStringView article, QStringView unchanged, QStringView base,
    int suffixClass, int person, GrammaticalNumber owners, GrammaticalNumber things,
    QStringView caseEnding)
{
    return {article, unchanged, base, suffixClass, person, owners, things, caseEnding};
}

// Person 0 marks a gap without an owner. For "a házukhoz" the row holds the article "a", the base
// "ház", person 3 with several owners, one thing and the ending "hoz": the noun becomes "házuk"
// and then takes the ending.
constexpr std::array<GapParts, GapCount> PartsOfGaps{{
    parts({}, {}, u"Budapest", 0, 0, One, One, u"től"),
    parts({}, {}, u"ház", 21, 3, Several, One, {}),
    parts(u"A", {}, u"kert", 32, 3, Several, One, u"ből"),
    parts(u"az", {}, u"erkély", 31, 3, Several, One, u"ről"),
    parts(u"a", {}, u"Duna", 0, 0, One, One, u"ra"),
    parts({}, {}, u"kutya", 14, 3, Several, One, {}),
    // "a neve": the dog's name, one owner.
    parts(u"a", {}, u"név", 31, 3, One, One, {}),
    // "a család kedvence": the family's favourite, the family being one owner.
    parts({}, {}, u"kedvenc", 31, 3, One, One, {}),
    parts({}, {}, u"autó", 13, 3, Several, One, {}),
    parts({}, u"Kertész", u"Laci", 0, 0, One, One, u"nak"),
    parts(u"a", u"nagy", u"fiú", 0, 0, One, One, u"nak"),
    // "Lacinak van egy motorkerékpárja": Laci's, one owner.
    parts(u"egy", {}, u"motorkerékpár", 12, 3, One, One, {}),
    parts({}, {}, u"az", 0, 0, One, One, u"on"),
    parts(u"a", {}, u"kislány", 11, 0, One, Several, u"nak"),
    parts({}, {}, u"bicikli", 33, 3, Several, One, {}),
    parts({}, {}, u"iskola", 14, 3, Several, One, {}),
    parts(u"a", {}, u"ház", 21, 3, Several, One, u"hoz"),
    parts({}, {}, u"nappali", 13, 3, Several, One, {}),
    parts({}, {}, u"idő", 43, 3, Several, One, u"ben"),
    parts({}, {}, u"fürdőszoba", 14, 3, Several, One, {}),
}};

constexpr TextBoxPlace piece(int index, int row, int left, int width, QStringView text)
{
    return {TextBoxKind::Piece, index, row, left, width, text};
}

constexpr TextBoxPlace gap(int index, int row, int left, int width)
{
    return {TextBoxKind::Gap, index, row, left, width, {}};
}

// The order of the entries is the order of reading, and opensSentence() and sentenceAround() rely
// on it. Pieces and gaps are numbered separately, each from 0. Neighbours in a row overlap by 15
// units: the first piece ends at 120 + 4215 = 4335, and the gap after it starts at 4320.
const std::array<TextBoxPlace, TextBoxCount> ReadingOrder{{
    piece(0, 1, 120, 4215, u"A Kertész család nem messze lakik"),
    gap(0, 1, 4320, 1935),
    piece(1, 1, 6240, 2895, u", a Duna mellett. Nekik"),

    piece(2, 2, 120, 1335, u"szép nagy"),
    gap(1, 2, 1440, 975),
    piece(3, 2, 2400, 615, u"van. "),
    gap(2, 2, 3000, 1695),
    piece(4, 2, 4680, 495, u"és"),
    gap(3, 2, 5160, 1935),
    piece(5, 2, 7080, 2055, u"szép kilátás van"),

    gap(4, 3, 120, 1455),
    piece(6, 3, 1560, 2655, u". Van egy nagy fekete"),
    gap(5, 3, 4200, 1335),
    piece(7, 3, 5520, 375, u","),
    gap(6, 3, 5880, 1095),
    piece(8, 3, 6960, 2175, u"Bodri. Ő a család"),

    gap(7, 4, 120, 1455),
    piece(9, 4, 1560, 735, u". Két"),
    gap(8, 4, 2280, 1215),
    piece(10, 4, 3480, 3135, u"van, egy nagy és egy kicsi. "),
    gap(9, 4, 6600, 2175),
    piece(11, 4, 8760, 375, u","),

    gap(10, 5, 120, 1935),
    piece(12, 5, 2040, 735, u"van"),
    gap(11, 5, 2760, 2655),
    piece(13, 5, 5400, 495, u", ő"),
    gap(12, 5, 5880, 975),
    piece(14, 5, 6840, 2295, u"jár be Budapestre."),

    gap(13, 6, 120, 2055),
    piece(15, 6, 2160, 855, u"csak"),
    gap(14, 6, 3000, 1455),
    piece(16, 6, 4440, 1455, u"van. Az ő"),
    gap(15, 6, 5880, 1335),
    piece(17, 6, 7200, 1455, u"közel van"),

    gap(16, 7, 120, 1695),
    piece(18, 7, 1800, 3375, u". A földszinten van egy nagy"),
    gap(17, 7, 5160, 1575),
    piece(19, 7, 6720, 2415, u", itt együtt lehetnek"),

    piece(20, 8, 120, 975, u"szabad"),
    gap(18, 8, 1080, 1335),
    piece(21, 8, 2400, 735, u". Két"),
    gap(19, 8, 3120, 1935),
    piece(22, 8, 5040, 4095, u"van, mert nagy a család, és gyakran"),

    piece(23, 9, 120, 3255, u"jönnek hozzájuk vendégek."),
}};

bool endsSentence(QChar c)
{
    return c == u'.' || c == u'?' || c == u'!';
}

// Words and punctuation joined as they are written: no space before a comma or a full stop.
void appendWords(QString &sentence, const QString &words)
{
    // Trimming drops the spaces stored at the ends of pieces, so that the one space added below is
    // the only one. Blank words, such as an unfilled gap, add nothing.
    const QString trimmed = words.trimmed();
    if (trimmed.isEmpty())
        return;
    const QChar first = trimmed.front();
    // After "Budapesttől" the piece ", a Duna mellett. Nekik" attaches without a space.
    const bool attached = first == u',' || first == u';' || first == u':' || endsSentence(first);
    if (!sentence.isEmpty() && !attached)
        sentence += u' ';
    sentence += trimmed;
}

QString Capitalised(const QString &text)
{
    if (text.isEmpty())
        return text;
    // Only the first character changes; the rest stays as it is, so "Kertész Lacinak" keeps its
    // second capital.
    return text.left(1).toUpper() + text.mid(1);
}

// The noun in the form the gap needs before its case ending.
QString inflectedBase(const GapParts &parts)
{
    // A noun found in the lexicon is inflected by its row; the suffix class written in the parts
    // counts only when the row is negative.
    const int row = lexiconRowOf(parts.base);
    const bool several = parts.nounNumber == GrammaticalNumber::Plural;
    QStringList forms;
    if (parts.possessorPerson == 0) {
        if (!several)
            return parts.base.toString();
        forms = row >= 0 ? nounPluralForms(row) : nounPluralForms(parts.base, parts.suffixClass);
    } else if (parts.possessorNumber == GrammaticalNumber::Singular) {
        // One owner with several things has no form here. The empty result makes
        // composeGapAnswer() return an empty text as well.
        if (several)
            return {};
        forms = row >= 0
            ? singularPossessorForms(row, parts.possessorPerson)
            : singularPossessorForms(parts.base, parts.suffixClass, parts.possessorPerson);
    } else if (several) {
        forms = row >= 0
            ? possessedPluralForms(row, parts.possessorPerson)
            : possessedPluralForms(parts.base, parts.suffixClass, parts.possessorPerson);
    } else {
        forms << (row >= 0 ? generateAnswer(row, parts.possessorPerson)
                           : possessiveForm(parts.base, parts.suffixClass, parts.possessorPerson));
    }
    // Where the noun has several accepted forms, the first one stands for all.
    return forms.isEmpty() ? QString() : forms.first();
}

} // namespace

const GapParts &gapParts(int gap)
{
    // A negative gap turns into a huge index in the cast, so at() throws std::out_of_range for it
    // as for one that is too large.
    return PartsOfGaps.at(std::size_t(gap));
}

QString composeGapAnswer(const GapParts &parts)
{
    QString word = inflectedBase(parts);
    if (word.isEmpty())
        return {};
    // The final vowel lengthens only before a case ending: "Duna" with "ra" gives "Dunára", while
    // "a neve" has no ending and keeps its short e. This must come after the possessive form is
    // built, since it is that form's last vowel that counts.
    if (!parts.caseEnding.isEmpty())
        word = lengthenFinalVowel(word).toString() + parts.caseEnding;
    // Empty parts are left out rather than joined, which would leave stray spaces in front of the
    // noun.
    QStringList words;
    for (const QStringView before : {parts.article, parts.unchanged}) {
        if (!before.isEmpty())
            words << before.toString();
    }
    words << word;
    return words.join(u' ');
}

QString baseWord(int gap)
{
    return Gaps.at(std::size_t(gap)).baseWord.toString();
}

QString gapAnswer(int gap)
{
    return Gaps.at(std::size_t(gap)).answer.toString();
}

QString designText(int gap)
{
    return Gaps.at(std::size_t(gap)).designText.toString();
}

const std::array<TextBoxPlace, TextBoxCount> &textReadingOrder()
{
    return ReadingOrder;
}

QString pieceText(int piece)
{
    // A piece's number is not its position in the table: piece 2 is the fourth entry. An unknown
    // number gives an empty text.
    for (const TextBoxPlace &box : ReadingOrder) {
        if (box.kind == TextBoxKind::Piece && box.index == piece)
            return box.pieceText.toString();
    }
    return {};
}

bool opensSentence(int gap)
{
    // Starting at 1 gives each box looked at a predecessor; no gap is missed, because the first
    // entry is a piece.
    for (std::size_t i = 1; i < ReadingOrder.size(); ++i) {
        const TextBoxPlace &box = ReadingOrder.at(i);
        if (box.kind != TextBoxKind::Gap || box.index != gap)
            continue;
        // Only the box directly before counts, and a gap there means no. The trimming matters for
        // pieces such as "van. ", which end in a space after the full stop. Gaps 2, 9 and 13 open
        // a sentence.
        const TextBoxPlace &before = ReadingOrder.at(i - 1);
        return before.kind == TextBoxKind::Piece
            && trimSpaces(before.pieceText.toString()).endsWith(u'.');
    }
    return false;
}

QStringList gapAcceptedForms(int gap, const QString &expected)
{
    // The expected form comes first and is always accepted. Gap 13 takes "a kislányoknak" and "A
    // kislányoknak"; where the answer already has its capital, the list just holds it twice.
    QStringList forms{expected};
    if (opensSentence(gap))
        forms.append(Capitalised(expected));
    return forms;
}

QString sentenceAround(int gap, const std::function<QString(int)> &gapText, const QString &marker)
{
    // Gap 8 shows the whole path: ". Két" before it gives "Két", the piece after it is taken up to
    // its full stop, and the result is "Két", the marker, then "van, egy nagy és egy kicsi."
    const auto at
        = std::find_if(ReadingOrder.cbegin(), ReadingOrder.cend(), [gap](const TextBoxPlace &box) {
              return box.kind == TextBoxKind::Gap && box.index == gap;
          });
    if (at == ReadingOrder.cend())
        return {};

    // Back to the end of the sentence before, then on to the end of this one.
    QStringList before;
    // The reverse iterator made from at points to the box before it, so the gap itself is not
    // visited and gapText is not asked for it. Prepending restores the reading order.
    for (auto it = std::make_reverse_iterator(at); it != ReadingOrder.crend(); ++it) {
        if (it->kind == TextBoxKind::Gap) {
            before.prepend(gapText(it->index));
            continue;
        }
        const QString piece = it->pieceText.toString();
        qsizetype end = piece.size();
        // Stops just after the last sentence end in the piece, or at 0 if there is none. In ".
        // Két" it stops at 1, which leaves " Két" and ends the walk back; at 0 the whole piece
        // belongs to the sentence and the walk goes on.
        while (end > 0 && !endsSentence(piece.at(end - 1)))
            --end;
        before.prepend(piece.mid(end));
        if (end > 0)
            break;
    }
    QString sentence;
    for (const QString &words : std::as_const(before))
        appendWords(sentence, words);
    // The marker stands where the gap's own text would, and follows the same spacing rules as any
    // other words.
    appendWords(sentence, marker);
    for (auto it = at + 1; it != ReadingOrder.cend(); ++it) {
        if (it->kind == TextBoxKind::Gap) {
            appendWords(sentence, gapText(it->index));
            continue;
        }
        const QString piece = it->pieceText.toString();
        // The first sentence end closes the sentence, and the + 1 below keeps the mark itself.
        // From ". Van egy nagy fekete" only the full stop is taken, attached to the word before
        // it.
        const auto stop = std::find_if(piece.cbegin(), piece.cend(), endsSentence);
        if (stop == piece.cend()) {
            appendWords(sentence, piece);
            continue;
        }
        appendWords(sentence, piece.left(stop - piece.cbegin() + 1));
        break;
    }
    return sentence;
}

QString gapSolution(int gap, const QString &expected)
{
    // Shows a single form where gapAcceptedForms() allows two: the capitalised one at the start of
    // a sentence.
    return opensSentence(gap) ? Capitalised(expected) : expected;
}

} // namespace zumpo
