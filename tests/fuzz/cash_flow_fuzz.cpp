// Uneven cash flows: flow tokens and a symbol set go in; every rate the
// engine reports is finite, above -100 %, ascending, and the net present
// value there is zero to within what the rate's last bits can tell, worked
// out independently in long double. The flows also go through CSV and come
// back to 15 significant digits.
//
// Input, as lines: a header whose first byte picks the symbol set, then one
// flow token per line (AMOUNT or AMOUNTxCOUNT), at most 64 of them.

#include "calc/cash_flow.h"
#include "calc/cash_flow_text.h"
#include "tests/fuzz/fuzz_support.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace {

constexpr std::size_t kMaxLines = 64;

std::string describe(const std::vector<calc::Flow>& flows, const calc::InternalRates& out)
{
    std::string s = "flows";
    for (const calc::Flow& f : flows)
        s += " " + fuzz::number(f.amount) + "x" + std::to_string(f.count);
    s += " -> status " + std::to_string(static_cast<int>(out.status)) + " beyond "
         + std::to_string(out.beyondReach) + ", rates";
    for (const auto& r : out.rates)
        s += " " + fuzz::number(r.percent) + (r.touches ? "(touches)" : "");
    return s;
}

// The net present value at `percent` relative to the sum of the flows'
// magnitudes at that rate, straight from the definition: each term's
// logarithm, then the terms scaled by the largest, in long double.
long double relativeResidual(const std::vector<calc::Flow>& flows, double percent)
{
    const long double x = std::log1p(static_cast<long double>(percent) / 100);
    long double largest = -std::numeric_limits<long double>::infinity();
    std::int64_t t = 0;
    for (const calc::Flow& f : flows) {
        for (std::int64_t j = 0; j < f.count; ++j, ++t)
            if (f.amount != 0)
                largest = std::fmax(largest, std::log(std::fabs(static_cast<long double>(f.amount))) - t * x);
    }
    long double sum = 0, magnitude = 0;
    t = 0;
    for (const calc::Flow& f : flows) {
        for (std::int64_t j = 0; j < f.count; ++j, ++t) {
            if (f.amount == 0)
                continue;
            const long double term = std::exp(std::log(std::fabs(static_cast<long double>(f.amount))) - t * x - largest);
            sum += f.amount > 0 ? term : -term;
            magnitude += term;
        }
    }
    return std::fabs(sum) / magnitude;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const calc::NumberSymbols& symbols = fuzz::symbolSet(data[0]);
    std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    if (const auto end = rest.find('\n'); end != std::string_view::npos)
        rest.remove_prefix(end + 1);
    else
        rest = {};
    std::vector<std::string> tokens;
    for (const std::string& line : fuzz::splitLines(rest, kMaxLines))
        if (!line.empty())
            tokens.push_back(line);

    const calc::FlowTokens parsed = calc::parseFlowTokens(tokens, symbols);
    if (parsed.problem != calc::FlowTextProblem::None) {
        if (!parsed.flows.empty())
            fuzz::fail("nothing is read from a list with a bad token", fuzz::quoted(tokens.empty() ? "" : tokens[0]));
        return 0;
    }
    const std::vector<calc::Flow>& flows = parsed.flows;
    if (calc::checkFlows(flows) != calc::FlowsProblem::None)
        fuzz::fail("flows read from tokens are fit to work with", fuzz::quoted(rest));

    const calc::InternalRates out = calc::internalRates(flows);
    const std::string story = describe(flows, out);

    bool allZero = true;
    for (const calc::Flow& f : flows)
        allZero = allZero && f.amount == 0;
    using S = calc::InternalRates::Status;
    if (allZero != (out.status == S::AllZero))
        fuzz::fail("every rate fits exactly when every flow is zero", story);
    const std::size_t total = out.rates.size() + (out.beyondReach ? 1 : 0);
    if ((out.status == S::One && (out.rates.size() != 1 || out.beyondReach))
        || (out.status == S::Several && total < 2) || (out.status == S::None && total != 0)
        || (out.status == S::OutOfReach && !out.rates.empty()) || out.status == S::BadFlows)
        fuzz::fail("the status agrees with the rates found", story);

    const double span = static_cast<double>(calc::lastPeriod(flows));
    for (std::size_t k = 0; k < out.rates.size(); ++k) {
        const double percent = out.rates[k].percent;
        if (!std::isfinite(percent) || !(percent > -100))
            fuzz::fail("a reported rate is finite and above -100 %", story);
        if (k > 0 && !(out.rates[k - 1].percent < percent))
            fuzz::fail("the rates are ascending", story);
        // A change of the rate by its last bits moves each term by up to
        // `span` times the change of ln(1 + r); the search itself stops
        // within a few roundings of the flows' magnitude.
        const double r = percent / 100;
        const double eps = std::numeric_limits<double>::epsilon();
        const double tolerance = 1e-12 + span * 8 * eps * (1 + std::fabs(r) / (1 + r));
        const long double residual = relativeResidual(flows, percent);
        if (!(residual <= tolerance))
            fuzz::fail("the net present value is zero at a reported rate",
                       story + " residual " + fuzz::number(static_cast<double>(residual)) + " at "
                           + fuzz::number(percent));
    }

    // The flows written as CSV read back as the same register.
    const calc::FlowsCsv back = calc::readFlowsCsv(calc::writeFlowsCsv(flows, symbols), symbols);
    if (back.problem != calc::FlowTextProblem::None || back.flows.size() != flows.size())
        fuzz::fail("written flows read back", story);
    for (std::size_t k = 0; k < flows.size(); ++k)
        if (back.flows[k].count != flows[k].count || !fuzz::agreesTo15Digits(back.flows[k].amount, flows[k].amount))
            fuzz::fail("written flows read back to 15 significant digits", story);
    return 0;
}
