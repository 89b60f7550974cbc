#include "calc/cash_flow_text.h"

#include "calc/number_text.h"
#include "calc/schedule_text.h"

#include <charconv>

namespace calc {
namespace {


// A count: plain digits, at least 1. A count beyond what a register can
// hold is told apart from one that is not a count at all.
FlowTextProblem parseCount(std::string_view text, std::int64_t& count)
{
    text = trimBlanks(text);
    if (text.empty())
        return FlowTextProblem::BadCount;
    for (char c : text)
        if (c < '0' || c > '9')
            return FlowTextProblem::BadCount;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    if (error == std::errc::result_out_of_range)
        return FlowTextProblem::TooManyPeriods;
    if (error != std::errc() || end != text.data() + text.size() || count < 1)
        return FlowTextProblem::BadCount;
    if (count > kMaxFlowPeriods + 1)
        return FlowTextProblem::TooManyPeriods;
    return FlowTextProblem::None;
}

bool holdsDigit(std::string_view text)
{
    for (char c : text)
        if (c >= '0' && c <= '9')
            return true;
    return false;
}

} // namespace

FlowTextProblem parseFlowCount(std::string_view text, std::int64_t& count)
{
    std::int64_t read = 0;
    const FlowTextProblem problem = parseCount(text, read);
    if (problem == FlowTextProblem::None)
        count = read;
    return problem;
}

FlowToken parseFlowToken(std::string_view token, const NumberSymbols& symbols)
{
    FlowToken out;
    const std::size_t times = token.find_last_of("xX");
    const std::string_view amountText = token.substr(0, times);
    const auto amount = parseNumber(amountText, symbols);
    if (trimBlanks(amountText).empty() || !amount) {
        out.problem = FlowTextProblem::BadAmount;
        return out;
    }
    out.flow.amount = *amount;
    if (times != std::string_view::npos) {
        out.problem = parseCount(token.substr(times + 1), out.flow.count);
        if (out.problem != FlowTextProblem::None)
            out.flow = {};
    }
    return out;
}

FlowTokens parseFlowTokens(const std::vector<std::string>& tokens, const NumberSymbols& symbols)
{
    FlowTokens out;
    if (tokens.empty()) {
        out.problem = FlowTextProblem::NoFlows;
        return out;
    }
    std::int64_t periods = 0;
    for (std::size_t k = 0; k < tokens.size(); ++k) {
        const FlowToken token = parseFlowToken(tokens[k], symbols);
        if (token.problem == FlowTextProblem::None && token.flow.count > kMaxFlowPeriods + 1 - periods)
            out.problem = FlowTextProblem::TooManyPeriods;
        else
            out.problem = token.problem;
        if (out.problem != FlowTextProblem::None) {
            out.badToken = k;
            out.flows.clear();
            return out;
        }
        periods += token.flow.count;
        out.flows.push_back(token.flow);
    }
    return out;
}

std::string writeFlowsCsv(const std::vector<Flow>& flows, const NumberSymbols& symbols)
{
    // No grouping, so that an amount needs quoting only where the decimal
    // symbol itself is a separator, a quote or a line break.
    const NumberSymbols plain{symbols.decimal, ""};
    const char separator = csvSeparator(symbols.decimal);
    std::string out = "amount";
    out += separator;
    out += "count\r\n";
    for (const Flow& f : flows) {
        out += csvField(formatGeneral(f.amount, plain), separator);
        out += separator;
        out += std::to_string(f.count);
        out += "\r\n";
    }
    return out;
}

FlowsCsv readFlowsCsv(std::string_view text, const NumberSymbols& symbols)
{
    FlowsCsv out;
    const char separator = csvSeparator(symbols.decimal);
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);

    auto fail = [&](FlowTextProblem problem, std::size_t row, std::size_t column) {
        out.problem = problem;
        out.row = row;
        out.column = column;
        out.flows.clear();
        return out;
    };

    std::size_t pos = 0;
    std::size_t row = 0;
    bool seenRow = false;
    std::int64_t periods = 0;
    while (pos < text.size()) {
        ++row;
        // One record: fields up to a line end outside quotes.
        std::vector<std::string> cells;
        bool recordEnds = false;
        while (!recordEnds) {
            std::string cell;
            if (pos < text.size() && text[pos] == '"') {
                ++pos;
                bool closed = false;
                while (pos < text.size()) {
                    if (text[pos] == '"') {
                        if (pos + 1 < text.size() && text[pos + 1] == '"') {
                            cell += '"';
                            pos += 2;
                            continue;
                        }
                        ++pos;
                        closed = true;
                        break;
                    }
                    cell += text[pos++];
                }
                if (!closed)
                    return fail(FlowTextProblem::BadQuoting, row, cells.size() + 1);
                if (pos < text.size() && text[pos] != separator && text[pos] != '\r' && text[pos] != '\n')
                    return fail(FlowTextProblem::BadQuoting, row, cells.size() + 1);
            } else {
                while (pos < text.size() && text[pos] != separator && text[pos] != '\r' && text[pos] != '\n')
                    cell += text[pos++];
            }
            cells.push_back(std::move(cell));
            if (pos >= text.size()) {
                recordEnds = true;
            } else if (text[pos] == separator) {
                ++pos;
            } else {
                if (text[pos] == '\r')
                    ++pos;
                if (pos < text.size() && text[pos] == '\n')
                    ++pos;
                recordEnds = true;
            }
        }

        bool blank = true;
        for (const std::string& c : cells)
            blank = blank && trimBlanks(c).empty();
        if (blank)
            continue;
        const bool first = !seenRow;
        seenRow = true;
        if (first && !holdsDigit(cells[0]))
            continue; // a heading

        for (std::size_t k = 2; k < cells.size(); ++k)
            if (!trimBlanks(cells[k]).empty())
                return fail(FlowTextProblem::ExtraCell, row, k + 1);
        Flow flow;
        const auto amount = parseNumber(cells[0], symbols);
        if (trimBlanks(cells[0]).empty() || !amount)
            return fail(FlowTextProblem::BadAmount, row, 1);
        flow.amount = *amount;
        if (cells.size() > 1 && !trimBlanks(cells[1]).empty()) {
            const FlowTextProblem problem = parseCount(cells[1], flow.count);
            if (problem != FlowTextProblem::None)
                return fail(problem, row, 2);
        }
        if (flow.count > kMaxFlowPeriods + 1 - periods)
            return fail(FlowTextProblem::TooManyPeriods, row, cells.size() > 1 ? 2 : 1);
        periods += flow.count;
        out.flows.push_back(flow);
    }
    if (out.flows.empty())
        return fail(FlowTextProblem::NoFlows, 0, 0);
    return out;
}

Message flowTextMessage(FlowTextProblem problem)
{
    switch (problem) {
    case FlowTextProblem::None:
        return {};
    case FlowTextProblem::BadAmount:
        return {TAVRIN_TR_NOOP("calc", "The amount of a flow is not a number.")};
    case FlowTextProblem::BadCount:
        return {TAVRIN_TR_NOOP("calc", "The count of a flow must be a whole number of at least 1.")};
    case FlowTextProblem::TooManyPeriods:
        return {TAVRIN_TR_NOOP("calc", "The flows reach beyond 100,000 periods.")};
    case FlowTextProblem::NoFlows:
        return {TAVRIN_TR_NOOP("calc", "There are no flows.")};
    case FlowTextProblem::BadQuoting:
        return {TAVRIN_TR_NOOP("calc", "A quoted cell of the file is not closed properly.")};
    case FlowTextProblem::ExtraCell:
        return {TAVRIN_TR_NOOP("calc", "A row has more than two cells: an amount and a count.")};
    }
    return {};
}

} // namespace calc
