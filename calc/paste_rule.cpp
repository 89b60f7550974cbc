#include "calc/paste_rule.h"

#include "calc/number_text.h"

namespace calc {

PasteDecision decidePaste(const std::array<std::string, 3>& rows, std::size_t row, const NumberSymbols& symbols)
{
    if (rows[0].empty() && rows[1].empty() && rows[2].empty())
        return {PasteAction::Fetch, 0.0};
    const std::string& text = rows.at(row);
    if (text.empty())
        return {PasteAction::Nothing, 0.0};
    const auto rate = parseNumber(text, symbols);
    if (!rate)
        return {PasteAction::InvalidInput, 0.0};
    return {PasteAction::Send, *rate};
}

} // namespace calc
