#include "calc/calculation.h"
#include "calc/messages.h"
#include "calc/number_text.h"
#include "cli/commands.h"
#include "cli/number_options.h"

#include <CLI/App.hpp>
#include <CLI/Validators.hpp>

#include <array>
#include <cstdio>
#include <set>
#include <memory>
#include <string>

namespace {

// The command-line names of the six quantities, in the order of the fields
// (and of calc::Quantity).
constexpr std::array<const char*, 6> kQuantityNames{"present-value", "periods",     "down-payment",
                                                    "installment",   "rate",        "future-value"};
constexpr std::array<const char*, 6> kFieldDescriptions{
    "Present Value", "Number of Periods", "Down Payment", "Installment", "Interest Rate in percent per period",
    "Future Value"};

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

struct SolveRequest {
    std::string quantity;
    calc::FieldTexts fields;
    NumberOptions numbers;
    bool raw = false;
};

int runSolve(const SolveRequest& request)
{
    int ValOption = 0;
    for (std::size_t i = 0; i < kQuantityNames.size(); ++i)
        if (request.quantity == kQuantityNames[i])
            ValOption = static_cast<int>(i) + 1;

    const calc::NumberSymbols symbols = request.numbers.symbols();
    const calc::Outcome outcome = calc::Profiles(ValOption, request.fields, symbols);
    const std::string taxa = outcome.Taxa ? calc::formatGeneral(*outcome.Taxa, symbols) : std::string();

    if (request.raw) {
        if (outcome.report == calc::Report::None)
            std::printf("result\t%s\t%.17g\t%d\t%s\n", outcome.text.c_str(), outcome.value, outcome.steps,
                        taxa.c_str());
        else
            std::printf("report\t%s\t%s\n", reportName(outcome.report), taxa.c_str());
    } else if (outcome.report == calc::Report::None) {
        std::printf("%s\n", outcome.text.c_str());
    }
    if (outcome.report == calc::Report::None)
        return 0;
    std::fprintf(stderr, "%s\n", calc::reportText(outcome.report).source);
    return 1;
}

} // namespace

Command addSolveCommand(CLI::App& program)
{
    auto request = std::make_shared<SolveRequest>();
    CLI::App* command = program.add_subcommand(
        "solve", "Computes one quantity from the others, as the main window's solve buttons do");
    command->footer(
        "Each option is the text of a field of the main window, read exactly as the window reads it; a field\n"
        "left out is blank. The result is printed as the window shows it in the wanted field. When the data\n"
        "give no result, the main window's message goes to standard error and the exit status is 1.\n"
        "\n"
        "With --raw, one tab-separated line instead:\n"
        "  result TEXT VALUE STEPS TAXA   (VALUE to 17 significant digits with a point, STEPS of the rate\n"
        "                                  search or 0)\n"
        "  report NAME TAXA               (NAME: InvalidInput, InconsistentData or ImpossibleAmortization;\n"
        "                                  the message still goes to standard error, status 1)\n"
        "TAXA is the interest rate the main window keeps after the calculation, as the conversion window\n"
        "fetches it, or empty when the calculation leaves it as it was.");

    command->add_option("QUANTITY", request->quantity, "The quantity to compute")
        ->required()
        ->check(CLI::IsMember(std::set<std::string>(kQuantityNames.begin(), kQuantityNames.end())));
    for (std::size_t i = 0; i < kQuantityNames.size(); ++i)
        command->add_option(std::string("--") + kQuantityNames[i], request->fields[i], kFieldDescriptions[i]);
    request->numbers.addTo(*command);
    command->add_flag("--raw", request->raw, "Print the machine-readable line described below");

    return {command, [request] { return runSolve(*request); }};
}
