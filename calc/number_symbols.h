#pragma once

#include <string>

namespace calc {

// The user's number symbols, as UTF-8 text. The windows take them from the
// regional settings; the engine never looks at a global locale.
struct NumberSymbols {
    std::string decimal = ".";
    std::string grouping = ",";
};

} // namespace calc
