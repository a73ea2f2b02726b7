#include "text_entry/hungarian_keys.h"

namespace zumpo
{

void mapHungarianKey(char16_t &code)
{
    for (const KeyMapping &row : HungarianKeyTable) {
        if (row.typed == code) {
            code = row.produced;
            return;
        }
    }
}

} // namespace zumpo
