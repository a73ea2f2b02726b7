/*
 * Holds the sentence table and the table of possessive cues, and copies the first into the
 * window's working lists. A sentence is known by its position in the table, and the hint list, the
 * choice list, the draw ranges and the cues all refer to that position, so reordering rows means
 * changing them too. The two tables are constant; only the copies made by fillLists() change as a
 * pass goes on.
 */
#include "exercises/missing_word/missing_word_material.h"

namespace zumpo
{

// clang-format off
const std::array<MissingWordItem, ItemCount> MissingWordItems{{
    {u"Nekünk nincs", u"kert", u".", u"kertünk"}, // 0
    {u"Önöknek jó", u"program", u"van.", u"programjuk"}, // 1
    {u"Nektek szép", u"könyvtár", u"van.", u"könyvtáratok"}, // 2
    {u"Nekik nincs", u"telefon", u".", u"telefonjuk"}, // 3
    {u"Nektek van", u"bor", u"?", u"borotok"}, // 4
    {u"Önöknek nincs", u"boríték", u"?", u"borítékjuk"}, // 5
    {u"Nekünk sok", u"vendég", u"van.", u"vendégünk"}, // 6
    {u"Nektek kényelmes", u"lakás", u"van.", u"lakásotok"}, // 7
    {u"", u"", u"is van kutyátok?", u"Nektek"}, // 8
    {u"", u"", u"rossz kedvünk van.", u"Nekünk"}, // 9
    {u"", u"", u"nincs evőeszközük.", u"Nekik"}, // 10
    {u"", u"", u"jó cigarettájuk van.", u"Önöknek"}, // 11
    {u"", u"", u"új igazgatótok van?", u"Nektek"}, // 12
    {u"", u"", u"most magyaróránk van.", u"Nekünk"}, // 13
    {u"", u"", u"nincs kávétok?", u"Nektek"}, // 14
    {u"", u"", u"van bélyegük?", u"Önöknek"}, // 15
    {u"", u"", u"sincs szabad idejük?", u"Önöknek"}, // 16
    {u"", u"", u"jó étvágyatok van?", u"Nektek"}, // 17
    {u"", u"", u"új házunk van.", u"Nekünk"}, // 18
    {u"", u"", u"most van a névnapotok?", u"Nektek"}, // 19
    {u"", u"", u"milyen autótok van?", u"Nektek"}, // 20
    {u"", u"", u"is van jegyük?", u"Nekik"}, // 21
    {u"", u"", u"nagy családunk van.", u"Nekünk"}, // 22
    {u"", u"", u"nincs garázsunk.", u"Nekünk"}, // 23
    {u"", u"", u"sok jó könyvük van.", u"Nekik"}, // 24
    {u"Nekünk nincs", u"szükség", u"tolmácsra.", u"szükségünk"}, // 25
    {u"Nektek is van", u"erkély", u"?", u"erkélyetek"}, // 26
    {u"Önöknek nincs", u"kert", u"?", u"kertjük"}, // 27
    {u"Nekik érdekes", u"munka", u"van.", u"munkájuk"}, // 28
    {u"Nektek is sok", u"dolog", u"van?", u"dolgotok"}, // 29
    {u"Nekünk két nehéz", u"vizsga", u"van.", u"vizsgánk"}, // 30
    {u"Nekik remek", u"titkárnő", u"van.", u"titkárnőjük"}, // 31
    {u"Nektek hány", u"vendég", u"van?", u"vendégetek"}, // 32
}};
// clang-format on

// clang-format off
const std::array<PronounCue, 17> PronounCues{{
    {8, u"kutyátok", u"kutya", 2},
    {9, u"kedvünk", u"kedv", 1},
    {10, u"evőeszközük", u"evőeszköz", 3},
    {11, u"cigarettájuk", u"cigaretta", 3},
    {12, u"igazgatótok", u"igazgató", 2},
    {13, u"magyaróránk", u"magyaróra", 1},
    {14, u"kávétok", u"kávé", 2},
    {15, u"bélyegük", u"bélyeg", 3},
    {16, u"idejük", u"idő", 3},
    {17, u"étvágyatok", u"étvágy", 2},
    {18, u"házunk", u"ház", 1},
    {19, u"névnapotok", u"névnap", 2},
    {20, u"autótok", u"autó", 2},
    {21, u"jegyük", u"jegy", 3},
    {22, u"családunk", u"család", 1},
    {23, u"garázsunk", u"garázs", 1},
    {24, u"könyvük", u"könyv", 3},
}};
// clang-format on

const PronounCue *pronounCueOf(int index)
{
    // The cues carry their own item numbers, so the search compares numbers instead of indexing:
    // 16 finds the row of "idejük", which is the ninth, not the seventeenth.
    for (const PronounCue &cue : PronounCues) {
        if (cue.item == index)
            return &cue;
    }
    // Suffix items and numbers outside the table both end here, so a caller has to test the
    // pointer before using it. A pointer that is found stays valid, as the table is constant and
    // static.
    return nullptr;
}

void fillLists(MissingWordLists &lists)
{
    for (int i = 0; i < ItemCount; ++i) {
        const MissingWordItem &item = MissingWordItems[std::size_t(i)];
        lists.sentenceStartList[std::size_t(i)] = item.sentenceStart.toString();
        // No row has an empty rest, and none may be added with one: an empty rest in the working
        // copy means answered, so such a sentence would count as done from the start.
        lists.sentenceEndList[std::size_t(i)] = item.sentenceEnd.toString();
        lists.wordList[std::size_t(i)] = item.word.toString();
        lists.answerList[std::size_t(i)] = item.answer.toString();
    }
}

} // namespace zumpo
