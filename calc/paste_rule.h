#pragma once

#include "calc/number_symbols.h"

#include <array>
#include <cstddef>
#include <string>

namespace calc {

// What a paste button of the rate conversion window does. The direction is
// the whole window's, not the row's: only a window whose three rate fields
// are all empty fetches the main window's rate; otherwise the pressed row
// sends its own text, and a row left empty sends nothing.
enum class PasteAction {
    Fetch,        // write the main window's rate into the pressed row
    Send,         // give the row's text and rate to the main window
    Nothing,      // the pressed row is empty while another is not
    InvalidInput, // the pressed row holds a text that is not a number
};

struct PasteDecision {
    PasteAction action = PasteAction::Nothing;
    double rate = 0.0; // on Send: the row's rate in percent, read from its text
};

// `rows` are the texts of the daily, monthly and yearly fields as they
// stand (a field holding only blanks is not empty); `row` (0..2) is the
// pressed one.
PasteDecision decidePaste(const std::array<std::string, 3>& rows, std::size_t row, const NumberSymbols& symbols);

} // namespace calc
