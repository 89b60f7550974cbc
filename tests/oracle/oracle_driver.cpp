// Reads calculations from standard input and prints what the engine makes
// of them, for a checker that recomputes them independently.
//
// Input, one case a line: ValOption and the six field texts (present value,
// number of periods, down payment, installment, interest rate, future value),
// separated by tabs. The symbols are a point for decimals and a comma for
// grouping.
// Output, one line a case:
//   result <tab> shown text <tab> value to 17 digits <tab> search steps
//   report <tab> InvalidInput | InconsistentData | ImpossibleAmortization

#include "calc/calculation.h"

#include <cstdio>
#include <iostream>
#include <string>

namespace {

const char* reportName(calc::Report report)
{
    switch (report) {
    case calc::Report::InvalidInput:
        return "InvalidInput";
    case calc::Report::InconsistentData:
        return "InconsistentData";
    case calc::Report::ImpossibleAmortization:
        return "ImpossibleAmortization";
    case calc::Report::None:
        break;
    }
    return "None";
}

} // namespace

int main()
{
    const calc::NumberSymbols symbols{".", ","};
    std::string line;
    long lineNumber = 0;
    while (std::getline(std::cin, line)) {
        ++lineNumber;
        std::string cells[7];
        std::size_t cell = 0, start = 0;
        for (std::size_t k = 0; k <= line.size(); ++k) {
            if (k == line.size() || line[k] == '\t') {
                if (cell < 7)
                    cells[cell] = line.substr(start, k - start);
                ++cell;
                start = k + 1;
            }
        }
        if (cell != 7) {
            std::fprintf(stderr, "line %ld: expected 7 tab-separated cells, found %zu\n", lineNumber, cell);
            return 2;
        }
        calc::FieldTexts fields;
        for (std::size_t k = 0; k < 6; ++k)
            fields[k] = cells[k + 1];
        const calc::Outcome out = calc::Profiles(std::stoi(cells[0]), fields, symbols);
        if (out.report == calc::Report::None)
            std::printf("result\t%s\t%.17g\t%d\n", out.text.c_str(), out.value, out.steps);
        else
            std::printf("report\t%s\n", reportName(out.report));
    }
    return 0;
}
