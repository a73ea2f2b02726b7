#include "core/rule_names.h"

#include <array>

using namespace Qt::Literals::StringLiterals;

namespace zumpo
{

namespace
{

struct RuleName {
    QStringView key;
    QStringView name;
};

// The keys are those the diagnosis modules give their kinds; they never change once recorded.
constexpr std::array<RuleName, 9> Names{{
    {u"stem-change", u"the stem change"},
    {u"lengthening", u"the long \u00E1 or \u00E9 at the end of the stem"},
    {u"j", u"the j of the 3rd person"},
    {u"harmony", u"vowel harmony"},
    {u"linking-vowel", u"the linking vowel"},
    {u"other-person", u"the person of the suffix"},
    {u"pronoun-agreement", u"the pronoun that agrees with the suffix"},
    {u"accents", u"accents"},
    {u"capitals", u"capital letters"},
}};

const RuleName *find(QStringView key)
{
    for (const RuleName &entry : Names) {
        if (entry.key == key)
            return &entry;
    }
    return nullptr;
}

} // namespace

QString ruleName(QStringView key)
{
    if (const RuleName *entry = find(key))
        return entry->name.toString();
    return key.toString().replace(u'-', u' ');
}

bool hasRuleName(QStringView key)
{
    return find(key) != nullptr;
}

} // namespace zumpo
