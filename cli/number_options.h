#pragma once

#include "calc/number_symbols.h"

#include <string>

namespace CLI {
class App;
}

// The regional symbols of a command's numbers: a point for decimals and a
// comma for grouping, or the other way round with --decimal-comma. Option
// values are read, and results written, in them, as in a window under such
// regional settings.
class NumberOptions {
public:
    void addTo(CLI::App& command);
    calc::NumberSymbols symbols() const;

private:
    bool m_decimalComma = false;
};
