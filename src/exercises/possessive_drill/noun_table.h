#pragma once

// The noun lexicon of the possessive drill: 219 nouns, each with a four-digit morphology
// code. Rows are numbered 0 to 218; the drill draws them by number and a few rules refer to
// rows by number, so the order is fixed. Rows 0 to 47 are the core set, 0 to 218 the
// extended set.
//
// The constant table is compiled in. Each drill run copies it into a working NounTable,
// empties the rows the learner masters and never draws an empty row again.

#include <QString>
#include <QStringView>
#include <array>
#include <string_view>

namespace zumpo
{

inline constexpr int NounRowCount = 219;
inline constexpr int CoreRowCount = 48;

// One noun as the lexicon lists it: grouped by code, each with its row number.
struct ListedNoun {
    int morphCode = 0;
    int row = 0;
    std::u16string_view noun;
};

// The lexicon in its listed order: by code, and within a code by row.
extern const std::array<ListedNoun, NounRowCount> NounsByCode;

// One row of the constant table.
struct NounEntry {
    std::u16string_view noun;
    int morphCode = 0;

    QStringView nounView() const { return QStringView(noun.data(), qsizetype(noun.size())); }
};

// The constant table in row order, built from NounsByCode.
const std::array<NounEntry, NounRowCount> &nounTableRows();

// The row of a noun in its dictionary form; -1 when the lexicon does not have it.
int lexiconRowOf(QStringView noun);

// The first two digits of a morphology code: the only part the generator reads.
constexpr int suffixClass(int morphCode)
{
    return morphCode / 100;
}

struct NounRow {
    QString noun; // empty: used up in this run
    int morphCode = 0;
};

// The working table of a drill run. It holds nothing until loadNounTable() fills it.
class NounTable
{
public:
    const NounRow &row(int row) const { return m_rows.at(std::size_t(row)); }
    const QString &noun(int row) const { return m_rows.at(std::size_t(row)).noun; }
    int morphCode(int row) const { return m_rows.at(std::size_t(row)).morphCode; }
    bool isRowEmpty(int row) const { return noun(row).isEmpty(); }
    // The learner has mastered the row: its noun goes, its code stays.
    void emptyRow(int row) { m_rows.at(std::size_t(row)).noun.clear(); }

private:
    friend void loadNounTable(NounTable &table);
    std::array<NounRow, NounRowCount> m_rows;
};

// Writes all 219 rows from the constant table, whatever the previous run emptied.
void loadNounTable(NounTable &table);

} // namespace zumpo
