#include "cli/number_options.h"

#include <CLI/App.hpp>

void NumberOptions::addTo(CLI::App& command)
{
    command.add_flag("--decimal-comma", m_decimalComma,
                     "Numbers use a comma for decimals and a point for grouping, in input and output");
}

calc::NumberSymbols NumberOptions::symbols() const
{
    return m_decimalComma ? calc::NumberSymbols{",", "."} : calc::NumberSymbols{".", ","};
}
