/*
 * Explains a wrong answer by building wrong forms from right ones and keeping the one that matches
 * the answer with the fewest mistakes. An Analysis serves one question: it gets the right forms of
 * a shape and person as stem and ending, varies both, adds the case ending and compares the result
 * with the answer, spelling mistakes allowed. Each variation carries its mistakes as bits, which
 * are joined on the way from explain through tryShape to tryBuild. tryBuild is the one place where
 * the shared result, best, changes. The right forms are cached, since the item's harmony and the
 * asked stem need them as well as the search.
 */
#include "exercises/possessive_drill/possessive_explanation.h"

#include "exercises/possessive_drill/noun_table.h"
#include "exercises/possessive_drill/possessive_forms.h"

#include <QList>
#include <QVarLengthArray>

#include <algorithm>
#include <array>

using namespace Qt::Literals::StringLiterals;

namespace zumpo::possessive
{

namespace
{

// Knows lower-case letters only, like the tests below; a capital vowel counts as no vowel.
bool isBackVowel(QChar c)
{
    return QStringView(u"aáoóuú").contains(c);
}

bool isFrontVowel(QChar c)
{
    return QStringView(u"eéöőüű").contains(c);
}

} // namespace

// i and í are vowels here but belong to neither harmony set, so they decide whether a stem ends in
// a vowel without affecting harmonyOf.
bool isVowel(QChar c)
{
    return isBackVowel(c) || isFrontVowel(c) || c == u'i' || c == u'í';
}

// True for the front rounded vowels only: o, ó, u and ú give false.
bool isRounded(QChar c)
{
    return QStringView(u"öőüű").contains(c);
}

// Mixed needs a vowel of both sets; None means no vowel of either, as in an empty text, nk or a
// text whose vowels are all i. So unk is Back, etek is Front and nk is None.
Harmony harmonyOf(QStringView text)
{
    bool back = false;
    bool front = false;
    for (const QChar c : text) {
        back = back || isBackVowel(c);
        front = front || isFrontVowel(c);
    }
    if (back && front)
        return Harmony::Mixed;
    return back ? Harmony::Back : front ? Harmony::Front : Harmony::None;
}

namespace
{

// The same ending in the other vowel harmony: every back vowel for a front one or the
// reverse. Where a vowel has two counterparts (o: e or ö) both are given.
QStringList harmonyCounterparts(QStringView ending)
{
    // A mixed or neutral ending has no counterpart: the empty list makes the caller add no harmony
    // variant.
    const Harmony harmony = harmonyOf(ending);
    if (harmony != Harmony::Back && harmony != Harmony::Front)
        return {};
    QString first;
    QString second;
    // Set once the two spellings part, which happens at o and e. hoz gives hez and höz, while ban
    // gives ben alone; without it ben would be listed twice. Within one spelling the same choice
    // holds for every vowel, so etek gives atak and otok but not atok.
    bool choice = false;
    for (const QChar c : ending) {
        QChar a = c;
        QChar b = c;
        switch (c.unicode()) {
        case u'a':
            a = b = u'e';
            break;
        case u'á':
            a = b = u'é';
            break;
        case u'o':
            a = u'e';
            b = u'ö';
            break;
        case u'ó':
            a = b = u'ő';
            break;
        case u'u':
            a = b = u'ü';
            break;
        case u'ú':
            a = b = u'ű';
            break;
        case u'e':
            a = u'a';
            b = u'o';
            break;
        case u'é':
            a = b = u'á';
            break;
        case u'ö':
            a = b = u'o';
            break;
        case u'ő':
            a = b = u'ó';
            break;
        case u'ü':
            a = b = u'u';
            break;
        case u'ű':
            a = b = u'ú';
            break;
        default:
            break;
        }
        choice = choice || a != b;
        first.append(a);
        second.append(b);
    }
    return choice ? QStringList{first, second} : QStringList{first};
}

// The ending of several owners, taken apart: its harmony, its linking vowel and its j.
struct OwnersEnding {
    Person person = 1;
    bool back = true;
    bool rounded = false; // front, 2nd person: -ötök, -tök
    QChar link; // null: none; the back 2nd person's o or a
    bool j = false;
};

// Recognises the endings of several owners by exact text. Anything else gives nullopt, and
// tryShape then falls back to the plain harmony variants. endingOf puts the parts together again,
// so a new ending must be added to both.
std::optional<OwnersEnding> partsOfEnding(QStringView ending, Person person, bool frontItem)
{
    OwnersEnding parts;
    parts.person = person;
    const auto is = [&](QStringView text) { return ending == text; };
    switch (person) {
    case 1:
        if (is(u"unk") || is(u"ünk")) {
            parts.back = is(u"unk");
            parts.link = ending.front();
        } else if (is(u"nk")) {
            // nk has no vowel to show its harmony, so the item decides. It matters when a linking
            // vowel is added: after autó, unk then costs the extra vowel alone, but ünk costs the
            // wrong harmony too.
            parts.back = !frontItem;
        } else {
            return std::nullopt;
        }
        return parts;
    case 2:
        if (is(u"otok") || is(u"atok")) {
            parts.link = ending.front();
        } else if (is(u"etek") || is(u"ötök")) {
            parts.back = false;
            parts.rounded = is(u"ötök");
            parts.link = ending.front();
        } else if (is(u"tek") || is(u"tök")) {
            parts.back = false;
            parts.rounded = is(u"tök");
        } else if (!is(u"tok")) {
            // tok passes this test and keeps the defaults: back, not rounded, no linking vowel.
            return std::nullopt;
        }
        return parts;
    case 3:
        if (!(is(u"uk") || is(u"ük") || is(u"juk") || is(u"jük")))
            return std::nullopt;
        parts.j = ending.front() == u'j';
        // u and ü are different characters, so ük and jük come out as front.
        parts.back = ending.contains(u'u');
        return parts;
    default:
        return std::nullopt;
    }
}

QString endingOf(const OwnersEnding &parts)
{
    // rounded has no effect on a back ending, so it may keep its old value when the harmony is
    // flipped.
    const QChar vowel = parts.back ? u'o' : parts.rounded ? u'ö' : u'e';
    switch (parts.person) {
    case 1:
        // In the 1st person only the presence of the link counts; the letter written is u or ü by
        // harmony.
        return (parts.link.isNull() ? QString() : QString(parts.back ? u'u' : u'ü')) + u"nk"_s;
    case 2: {
        QString ending;
        // A back ending writes the link itself, as in atok with link a; a front one repeats its
        // own vowel, giving etek or ötök whatever letter the link holds.
        if (!parts.link.isNull())
            ending.append(parts.back ? parts.link : vowel);
        return ending + u't' + vowel + u'k';
    }
    default:
        return (parts.j ? u"j"_s : QString()) + (parts.back ? u'u' : u'ü') + u'k';
    }
}

// One way an ending may have been written, and the mistakes that make it so.
struct Variant {
    QString text;
    // Empty for the right ending itself.
    MistakeSet mistakes = 0;
};

// Keeps the variant that needs the fewest mistakes for each text.
void addVariant(QList<Variant> &variants, const QString &text, MistakeSet mistakes)
{
    // Different choices can give the same text: nk stays nk when its harmony is flipped, and must
    // not then be charged with a harmony mistake.
    for (Variant &variant : variants) {
        if (variant.text == text) {
            if (explainsBetter(mistakes, variant.mistakes))
                variant.mistakes = mistakes;
            return;
        }
    }
    variants.append({text, mistakes});
}

struct EndingRules {
    bool harmony = true; // the item has one harmony: the other one is a mistake
    bool j = true; // the forms of the person agree on the j
    // Taken from the stem being tried, not from the right one; it allows an extra linking vowel
    // and rules out a missing one.
    bool vowelFinalStem = false;
};

// Every ending of several owners that the kinds 3 to 8 make of a right one.
QList<Variant> ownersEndingVariants(const OwnersEnding &right, const EndingRules &rules)
{
    // Combines every choice of harmony, rounding, linking vowel and j, each with its own mistake
    // bit. From ötök after a consonant come, among others, etek (rounding), otok (harmony) and tök
    // (linking vowel missing).
    QList<Variant> variants;
    const bool second = right.person == 2;
    for (const bool harmonyFlipped : {false, true}) {
        // An item that accepts both harmonies cannot have a wrong one.
        if (harmonyFlipped && !rules.harmony)
            continue;
        const bool back = harmonyFlipped ? !right.back : right.back;
        const MistakeSet harmony = harmonyFlipped ? bit(HarmonyKind) : 0;
        // Rounding and the back linking vowel: free once the harmony is wrong anyway.
        QList<std::pair<bool, MistakeSet>> roundings{{right.rounded, 0}};
        // Rounding exists only in the front 2nd person. For a right atok, both etek and ötök cost
        // the harmony mistake alone, since the right form sets no rounding to miss.
        if (second && !back) {
            if (harmonyFlipped)
                roundings = {{false, 0}, {true, 0}};
            else
                roundings.append({!right.rounded, bit(RoundingKind)});
        }
        QList<std::pair<QChar, MistakeSet>> links;
        const bool hadLink = !right.link.isNull();
        if (hadLink) {
            if (second && back) {
                const QChar other = right.link == u'o' ? u'a' : u'o';
                // From a front ending neither o nor a is the expected vowel, so otok and atok both
                // cost only the harmony mistake.
                if (harmonyFlipped || !right.back)
                    links = {{u'o', 0}, {u'a', 0}};
                else
                    links = {{right.link, 0}, {other, bit(LinkingKind)}};
            } else {
                // The e merely says that there is a link; endingOf chooses the letter in the cases
                // that come here.
                links = {{u'e', 0}};
            }
            if (second && !rules.vowelFinalStem)
                links.append({QChar(), bit(LinkingMissingKind)});
        } else {
            links = {{QChar(), 0}};
            // The 3rd person is left out because endingOf ignores its link, so an extra one would
            // change no text.
            if (right.person != 3 && rules.vowelFinalStem) {
                if (second && back)
                    links += {{u'o', bit(LinkingExtraKind)}, {u'a', bit(LinkingExtraKind)}};
                else
                    links.append({u'e', bit(LinkingExtraKind)});
            }
        }
        QList<std::pair<bool, MistakeSet>> js{{right.j, 0}};
        if (right.person == 3 && rules.j)
            js.append({!right.j, bit(JKind)});
        for (const auto &[rounded, roundingMistake] : roundings) {
            for (const auto &[link, linkMistake] : links) {
                for (const auto &[j, jMistake] : js) {
                    OwnersEnding parts = right;
                    parts.back = back;
                    parts.rounded = rounded;
                    parts.link = link;
                    parts.j = j;
                    addVariant(variants, endingOf(parts),
                        harmony | roundingMistake | linkMistake | jMistake);
                }
            }
        }
    }
    return variants;
}

// Every other ending (one owner's, several things, the plural sign, a case ending): itself,
// the other harmony, and the j of one owner's 3rd person.
QList<Variant> otherEndingVariants(const QString &right, const EndingRules &rules, bool jOfOneOwner)
{
    // The right ending comes first and free of mistakes, because the fault may lie in the stem,
    // the shape or the spelling alone.
    QList<Variant> variants{{right, 0}};
    if (rules.harmony) {
        for (const QString &other : harmonyCounterparts(right))
            addVariant(variants, other, bit(HarmonyKind));
    }
    // Harmony and j are not combined here: ja gives je and a, but not e.
    if (jOfOneOwner && rules.j) {
        // The two lists are paired by index, a with ja and e with je, so their order must stay the
        // same.
        static const QStringList ones{u"a"_s, u"e"_s};
        static const QStringList js{u"ja"_s, u"je"_s};
        const qsizetype one = ones.indexOf(right);
        const qsizetype j = js.indexOf(right);
        if (one >= 0)
            addVariant(variants, js.at(one), bit(JKind));
        if (j >= 0)
            addVariant(variants, ones.at(j), bit(JKind));
    }
    return variants;
}

// One right form of a shape and person, as stem and ending.
struct RightForm {
    QString stem;
    QString ending;
    // The ending the unchanged stem takes instead: öcs + ünk beside öcsé + nk.
    QString unchangedEnding;
    bool parsed = true; // the stem is the generator's: its variants can be built
};

// Keeps references to the question and the answer, so both must outlive it.
class Analysis
{
public:
    Analysis(const PossessiveQuestion &question, const QString &answer)
        : q(question),
          answer(answer),
          answerLetters(letterCount(answer)),
          dictionaryStem(lengthenFinalVowel(question.noun).toString())
    {
        // Done in the body because harmonyOfItem may use m_rightForms, which is declared after
        // itemHarmony and would not yet be constructed in the initialiser list.
        itemHarmony = harmonyOfItem();
    }

    std::optional<Explanation> explain();

    const PossessiveQuestion &q;
    const QString &answer;
    qsizetype answerLetters = 0;
    // The noun with its final a or e lengthened, iskolá for iskola; equal to the noun when nothing
    // lengthens.
    QString dictionaryStem;
    Harmony itemHarmony = Harmony::None;

    Shape askedShape() const
    {
        // Person 0 means that no owner is asked for, so owners is not looked at.
        if (q.person == 0)
            return q.severalThings ? Shape::NounPlural : Shape::Bare;
        return q.owners == Owners::One ? Shape::OneOwner : Shape::SeveralOwners;
    }
    // The right forms of a shape and person, worked out once.
    const QList<RightForm> &rightForms(Shape shape, Person person) const;

private:
    QList<RightForm> formsOf(Shape shape, Person person) const;
    Harmony harmonyOfItem() const;
    void tryShape(Shape shape, Person person, MistakeSet mistakes);
    void tryBuild(const Build &build);

    std::optional<Explanation> best;
    // Five shapes by persons 0 to 3, where 0 serves the shapes without an owner. A further shape
    // needs a larger array, as rightForms does not check its index.
    mutable std::array<std::optional<QList<RightForm>>, 5 * 4> m_rightForms;
};

const QList<RightForm> &Analysis::rightForms(Shape shape, Person person) const
{
    // The slots do not move when others are filled, so tryShape can hold references to two of them
    // at once.
    std::optional<QList<RightForm>> &cached
        = m_rightForms[std::size_t(shape) * 4 + std::size_t(person)];
    if (!cached)
        cached = formsOf(shape, person);
    return *cached;
}

QList<RightForm> Analysis::formsOf(Shape shape, Person person) const
{
    // A negative row means a noun outside the lexicon, whose forms are built from its suffix
    // class.
    const bool inLexicon = q.row >= 0;
    QStringList forms;
    QStringList stems;
    const QString lengthened = dictionaryStem;
    const auto stemOf = [&](Person p) {
        return applyStemChange(q.noun, p, lengthenFinalVowel(q.noun)).toString();
    };
    switch (shape) {
    case Shape::SeveralOwners:
        // This noun's stem and ending are listed in parts, with a second ending for the unchanged
        // stem, which the general split below could not supply.
        if (q.row == OcsRow) {
            const SpecialForm &special = OcsForms[std::size_t(person - 1)];
            return {{special.stem.toString(), special.ending.toString(),
                special.regularEnding.toString(), true}};
        }
        forms = inLexicon ? acceptedForms(q.row, person)
                          : QStringList{possessiveForm(q.noun, q.suffixClass, person)};
        stems = {stemOf(person)};
        break;
    case Shape::OneOwner:
        forms = inLexicon ? singularPossessorForms(q.row, person)
                          : singularPossessorForms(q.noun, q.suffixClass, person);
        stems = {stemOf(person)};
        break;
    case Shape::SeveralThings:
        forms = inLexicon ? possessedPluralForms(q.row, person)
                          : possessedPluralForms(q.noun, q.suffixClass, person);
        // Tried in this order, and the first one that begins the form wins. The lengthened stem
        // precedes the plain noun.
        stems = {stemOf(3), lengthened, q.noun.toString()};
        break;
    case Shape::NounPlural:
        forms = inLexicon ? nounPluralForms(q.row) : nounPluralForms(q.noun, q.suffixClass);
        stems = {stemOf(1)};
        break;
    case Shape::Bare:
        return {{q.noun.toString(), QString(), QString(), true}};
    }
    QList<RightForm> right;
    for (const QString &form : std::as_const(forms)) {
        RightForm split;
        for (const QString &stem : std::as_const(stems)) {
            if (form.startsWith(stem)) {
                // The ending also serves the unchanged stem, so a missed stem change such as
                // pohárunk keeps the unk of poharunk.
                split = {stem, form.sliced(stem.size()), form.sliced(stem.size()), true};
                break;
            }
        }
        if (split.stem.isEmpty()) {
            // A form listed whole (narancslevünk): only itself, not taken apart.
            qsizetype common = 0;
            // Cuts where the form leaves the noun: narancslevünk against narancslé gives narancsl
            // and evünk. The cut is no real stem, hence parsed is false.
            while (common < form.size() && common < q.noun.size()
                && form.at(common) == q.noun.at(common))
                ++common;
            split = {form.first(common), form.sliced(common), QString(), false};
        }
        right.append(split);
    }
    return right;
}

Harmony Analysis::harmonyOfItem() const
{
    // Without an owner the only ending that can show harmony is the case ending.
    if (q.person == 0)
        return harmonyOf(q.caseEnding);
    bool back = false;
    bool front = false;
    // Looks at all three persons whatever the question asks, because one ending may tell nothing:
    // nk has no vowel. A back ending beside a front one makes the item Mixed, which turns off the
    // harmony mistake for its possessive endings.
    for (Person p = 1; p <= 3; ++p) {
        for (const RightForm &form : rightForms(Shape::SeveralOwners, p)) {
            const Harmony h = harmonyOf(form.ending);
            back = back || h == Harmony::Back;
            front = front || h == Harmony::Front;
        }
    }
    if (back && front)
        return Harmony::Mixed;
    return back ? Harmony::Back : front ? Harmony::Front : Harmony::None;
}

std::optional<Explanation> Analysis::explain()
{
    const Shape asked = askedShape();
    // With no owner asked, possessive forms are not sought; what remains is the stem, the endings
    // and the spelling.
    if (asked == Shape::Bare || asked == Shape::NounPlural) {
        tryShape(asked, 0, 0);
        return best;
    }
    // The remainders walk round the three persons: 2 gives 2, 3, 1 and 3 gives 3, 1, 2.
    const Person p = q.person;
    // The same person first, then the other two: the first of equals is named.
    const std::array<Person, 3> persons{p, p % 3 + 1, (p + 1) % 3 + 1};
    const Shape other = asked == Shape::SeveralOwners ? Shape::OneOwner : Shape::SeveralOwners;
    for (const Person person : persons)
        tryShape(asked, person, person == p ? 0 : bit(PersonKind));
    // Another person costs nothing more here: házam for házuk is one mistake of owner number, not
    // two.
    for (const Person person : persons)
        tryShape(other, person, bit(OwnersKind));
    if (asked == Shape::SeveralOwners) {
        for (const Person person : persons)
            tryShape(Shape::SeveralThings, person,
                bit(ThingsKind) | (person == p ? 0 : bit(PersonKind)));
    }
    tryShape(Shape::NounPlural, 0, bit(PluralKind));
    tryShape(Shape::Bare, 0, bit(BareKind));
    return best;
}

// Tries each right form of one shape and person with every stem and ending it may have been given.
// shapeMistakes is the price of having chosen this shape and person at all.
void Analysis::tryShape(Shape shape, Person person, MistakeSet shapeMistakes)
{
    const QList<RightForm> &forms = rightForms(shape, person);
    if (forms.isEmpty())
        return;
    // The forms of several owners of one person agree on the j, or neither j is a mistake.
    bool jAgreed = true;
    // A form listed whole also turns the j mistake off, since its j cannot be told from its stem.
    // With uk and juk both accepted, neither is wrong.
    for (const RightForm &form : forms) {
        jAgreed = jAgreed && form.parsed
            && form.ending.startsWith(u'j') == forms.front().ending.startsWith(u'j');
    }
    // The stem of the asked form stays right when the answer is another person's or shape's.
    const QList<RightForm> &asked = rightForms(askedShape(), q.person);
    const QString askedStem = asked.isEmpty() ? QString() : asked.front().stem;
    const bool frontItem = itemHarmony == Harmony::Front;

    for (const RightForm &right : forms) {
        // The stems the answer may have: the right one, the asked one, and the stem a missed
        // change or lengthening leaves.
        QList<std::pair<QString, MistakeSet>> stems{{right.stem, 0}};
        if (right.parsed && shape != Shape::Bare) {
            // Free of charge, as keeping the asked stem before another person's ending is no
            // separate mistake.
            if (!askedStem.isEmpty() && askedStem != right.stem && asked.front().parsed)
                stems.append({askedStem, 0});
            const QString noun = q.noun.toString();
            // The right stem differs from both plain forms, so it is a changed one: for poharunk
            // the missed change leaves pohár. The bare noun is added when its final vowel would
            // have lengthened, with still the one mistake.
            if (right.stem != dictionaryStem && right.stem != noun) {
                stems.append({dictionaryStem, bit(StemKind)});
                if (dictionaryStem != noun)
                    stems.append({noun, bit(StemKind)});
            } else if (right.stem == dictionaryStem && dictionaryStem != noun) {
                stems.append({noun, bit(LengtheningKind)});
            }
        }
        for (const auto &[stem, stemMistakes] : stems) {
            // The unchanged stem of öcs takes the ending of its vowels.
            const bool unchanged = (stemMistakes & bit(StemKind)) != 0;
            const QString ending = unchanged && !right.unchangedEnding.isEmpty()
                ? right.unchangedEnding
                : right.ending;
            EndingRules rules;
            rules.harmony = itemHarmony != Harmony::Mixed;
            rules.j = jAgreed;
            // Depends on the stem tried, so a stem change that alters the last letter also alters
            // which linking vowel mistakes are possible.
            rules.vowelFinalStem = !stem.isEmpty() && isVowel(stem.back());
            QList<Variant> endings;
            const std::optional<OwnersEnding> parts = shape == Shape::SeveralOwners && right.parsed
                ? partsOfEnding(ending, person, frontItem)
                : std::nullopt;
            // Endings that were taken apart get the full set of variants, other non-empty ones
            // harmony and perhaps j; an empty ending or a form listed whole stays as it is.
            if (parts)
                endings = ownersEndingVariants(*parts, rules);
            else if (right.parsed && !ending.isEmpty())
                endings
                    = otherEndingVariants(ending, rules, shape == Shape::OneOwner && person == 3);
            else
                endings = {{ending, 0}};
            for (const Variant &variant : std::as_const(endings)) {
                Build build;
                build.shape = shape;
                build.person = person;
                build.stem = stem;
                build.ending = variant.text;
                build.rightStem = right.stem;
                // The ending that suits the stem tried: beside the unchanged öcs it is ünk, not
                // nk.
                build.rightEnding = ending;
                build.mistakes = shapeMistakes | stemMistakes | variant.mistakes;
                // Later steps only add mistakes, so a build already over the limit can be dropped
                // here. One with no mistakes goes on, as the spelling may still be wrong.
                if (mistakeCount(build.mistakes) <= MostMistakesSought)
                    tryBuild(build);
            }
        }
    }
}

// Adds the case ending and the words before, then compares the whole with the answer. It may run
// many times for one answer, so the cheap tests come before matchSpelling.
void Analysis::tryBuild(const Build &build)
{
    // The case ending as written, its harmony, and whether the word's final a or e
    // lengthened before it (a Dunára).
    struct CaseVariant {
        QString text;
        MistakeSet mistakes = 0;
        bool lengthens = false;
    };
    // Room for the right case ending and at most two of the other harmony, each with and without
    // lengthening.
    QVarLengthArray<CaseVariant, 6> cases;
    const QString word = build.stem + build.ending;
    const bool lengthening
        = !q.caseEnding.isEmpty() && !lengthenFinalVowel(word).lengthened.isNull();
    if (q.caseEnding.isEmpty()) {
        // One empty entry, so that the loop below still runs once for a question without a case
        // ending.
        cases.append({});
    } else {
        // Default rules on purpose of the case ending itself: its harmony is checked even where
        // the item's possessive endings are Mixed.
        for (const Variant &variant :
            otherEndingVariants(q.caseEnding.toString(), EndingRules{}, false)) {
            cases.append({variant.text, variant.mistakes, lengthening});
            // Dunara beside Dunára: the kept short vowel is a mistake, the lengthened one is
            // right.
            if (lengthening)
                cases.append({variant.text, variant.mistakes | bit(LengtheningKind), false});
        }
    }
    for (const CaseVariant &caseVariant : cases) {
        Build built = build;
        built.mistakes |= caseVariant.mistakes;
        if (mistakeCount(built.mistakes) > MostMistakesSought)
            continue;
        built.caseEnding = caseVariant.text;
        if (caseVariant.lengthens) {
            // The vowel that lengthens belongs to the ending if there is one, otherwise to the
            // stem. With háza before hoz, ház stays and the ending becomes á. The slice relies on
            // the stem keeping its length.
            const QString lengthened = lengthenFinalVowel(word).toString();
            if (built.ending.isEmpty())
                built.stem = lengthened;
            else
                built.ending = lengthened.sliced(built.stem.size());
        }
        // Forms more than one letter longer or shorter than the answer are dropped before the
        // spelling is compared.
        const qsizetype letters = letterCount(q.wordsBefore) + built.stem.size()
            + built.ending.size() + built.caseEnding.size();
        if (letters < answerLetters - 1 || letters > answerLetters + 1)
            continue;
        const QString form = q.wordsBefore + built.stem + built.ending + built.caseEnding;
        // Marks where the stem lies in the form, counted from the start of the words before.
        const LetterRegion noun{q.wordsBefore.size(), q.wordsBefore.size() + built.stem.size()};
        SpellingMatch spelling = matchSpelling(answer, form, noun, q.capitalFree);
        if (!spelling.matches)
            continue;
        MistakeSet mistakes = built.mistakes;
        mistakes |= spelling.kinds(LetterKind);
        // A match without any mistake explains nothing about a wrong answer, so it must not become
        // the best.
        if (mistakes == 0 || mistakeCount(mistakes) > MostMistakesSought)
            continue;
        // Spelling kinds are masked out of the count because spelling.weight() already stands for
        // them. The weight has to be worked out before spelling is moved from below.
        const int weight = mistakeCount(mistakes & GrammarKinds) + spelling.weight();
        if (!best || explainsBetter(mistakes, weight, best->mistakes, best->weight))
            best = Explanation{built, std::move(spelling), form, mistakes, weight, itemHarmony};
    }
}

} // namespace

// Empty when no form within the limit of mistakes matches. The Analysis lives only for this call,
// while the Explanation is returned by value.
std::optional<Explanation> explain(const PossessiveQuestion &question, const QString &answer)
{
    return Analysis(question, answer).explain();
}

} // namespace zumpo::possessive
