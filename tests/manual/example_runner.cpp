// Runs calculations for the checks of the user manual. Each input line is
// one request, its columns separated by tabs; each output line is what the
// program would show:
//   <ValOption> <six field texts>  -> the result text, or the message
//   rate <ValOption> <six texts>   -> the main window's rate (Taxa) after
//                                     that calculation, as the conversion
//                                     window fetches it
//   convert <daily> <monthly> <yearly>
//                                  -> the three texts of the conversion
//                                     window after Calculate, tab-separated,
//                                     or "not exactly one" / "invalid input"
// Numbers use a point for decimals and a comma for grouping, as the manual's
// examples do.

#include "calc/calculation.h"
#include "calc/messages.h"
#include "calc/number_text.h"
#include "calc/rate_conversion.h"

#include <charconv>
#include <iostream>
#include <string>
#include <vector>

namespace {

const calc::NumberSymbols kSymbols{".", ","};

std::vector<std::string> splitTabs(const std::string& line)
{
    std::vector<std::string> cells;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = line.find('\t', start);
        cells.push_back(line.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            return cells;
        start = end + 1;
    }
}

bool readValOption(const std::string& cell, int& ValOption)
{
    const auto [ptr, ec] = std::from_chars(cell.data(), cell.data() + cell.size(), ValOption);
    return ec == std::errc{} && ptr == cell.data() + cell.size() && ValOption >= 1 && ValOption <= 6;
}

// A calculation from cells[first] (the ValOption) and the six texts after it.
bool calculate(const std::vector<std::string>& cells, std::size_t first, calc::Outcome& outcome)
{
    int ValOption = 0;
    if (cells.size() != first + 7 || !readValOption(cells[first], ValOption))
        return false;
    calc::FieldTexts fields;
    for (std::size_t i = 0; i < 6; ++i)
        fields[i] = cells[first + 1 + i];
    outcome = calc::Profiles(ValOption, fields, kSymbols);
    return true;
}

} // namespace

int main()
{
    std::string line;
    while (std::getline(std::cin, line)) {
        const std::vector<std::string> cells = splitTabs(line);
        calc::Outcome outcome;
        if (cells[0] == "convert" && cells.size() == 4) {
            const calc::RateConversion conversion = calc::convertRates({cells[1], cells[2], cells[3]}, kSymbols);
            switch (conversion.status) {
            case calc::RateConversion::Status::Converted:
                std::cout << conversion.texts[0] << '\t' << conversion.texts[1] << '\t' << conversion.texts[2] << '\n';
                break;
            case calc::RateConversion::Status::NotExactlyOne:
                std::cout << "not exactly one\n";
                break;
            case calc::RateConversion::Status::InvalidInput:
                std::cout << "invalid input\n";
                break;
            }
        } else if (cells[0] == "rate" && calculate(cells, 1, outcome)) {
            // Before any calculation that reads the rate field, Taxa is 0.
            std::cout << calc::formatGeneral(outcome.Taxa.value_or(0.0), kSymbols) << '\n';
        } else if (calculate(cells, 0, outcome)) {
            if (outcome.report == calc::Report::None)
                std::cout << outcome.text << '\n';
            else
                std::cout << calc::reportText(outcome.report).source << '\n';
        } else {
            std::cerr << "not a request: " << line << '\n';
            return 2;
        }
    }
    return 0;
}
