// Runs calculations for the checks of the user manual: each input line is
// a ValOption and the six field texts, separated by tabs; each output line
// is what the main window would show: the result text, or the message.
// Numbers use a point for decimals and a comma for grouping, as the manual's
// examples do.

#include "calc/calculation.h"

#include <charconv>
#include <iostream>
#include <string>

int main()
{
    const calc::NumberSymbols symbols{".", ","};
    std::string line;
    while (std::getline(std::cin, line)) {
        calc::FieldTexts fields;
        int ValOption = 0;
        std::size_t start = 0;
        for (int column = 0; column < 7; ++column) {
            const std::size_t end = line.find('\t', start);
            if ((column < 6) == (end == std::string::npos)) {
                std::cerr << "expected seven tab-separated columns: " << line << '\n';
                return 2;
            }
            const std::string cell = line.substr(start, end == std::string::npos ? std::string::npos : end - start);
            if (column == 0) {
                const auto [ptr, ec] = std::from_chars(cell.data(), cell.data() + cell.size(), ValOption);
                if (ec != std::errc{} || ptr != cell.data() + cell.size() || ValOption < 1 || ValOption > 6) {
                    std::cerr << "not a ValOption: " << cell << '\n';
                    return 2;
                }
            } else {
                fields[column - 1] = cell;
            }
            start = end + 1;
        }
        const calc::Outcome outcome = calc::Profiles(ValOption, fields, symbols);
        if (outcome.report == calc::Report::None)
            std::cout << outcome.text << '\n';
        else
            std::cout << calc::reportMessage(outcome.report) << '\n';
    }
    return 0;
}
