#pragma once

#include "calc/number_symbols.h"

#include <string>

// A number written with a point as decimal symbol and a comma as grouping
// symbol, rewritten for `symbols` (so one table row serves every set).
inline std::string localized(const std::string& text, const calc::NumberSymbols& symbols)
{
    std::string out;
    for (char c : text) {
        if (c == '.')
            out += symbols.decimal;
        else if (c == ',')
            out += symbols.grouping;
        else
            out += c;
    }
    return out;
}
