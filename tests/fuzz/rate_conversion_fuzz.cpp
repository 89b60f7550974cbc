// The rate conversion: three field texts and a symbol set go in; out comes
// three finite rates whose texts read back to them, or a report.
//
// Input, as lines: a header whose first byte picks the symbol set, then the
// texts of the Daily, Monthly and Yearly fields.

#include "calc/number_text.h"
#include "calc/rate_conversion.h"
#include "tests/fuzz/fuzz_support.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

using Status = calc::RateConversion::Status;

std::string describe(const std::array<std::string, 3>& fields, const calc::RateConversion& out)
{
    std::string s = "fields";
    for (const auto& f : fields)
        s += " " + fuzz::quoted(f);
    s += " -> status " + std::to_string(static_cast<int>(out.status));
    for (std::size_t k = 0; k < 3; ++k)
        s += " " + fuzz::number(out.rates[k]) + " " + fuzz::quoted(out.texts[k]);
    return s;
}

// The rate of the target period from the typed rate r, straight from the
// source period with the exponent of the pair: (f^e - 1) x 100 with
// f = r x 0.01 + 1. A month is 30 days, a year 365 days or 12 months.
double expectedRate(double r, std::size_t source, std::size_t target)
{
    const double exponents[3][3] = {
        {1.0, 30.0, 365.0},
        {1.0 / 30, 1.0, 12.0},
        {1.0 / 365, 1.0 / 12, 1.0},
    };
    if (source == target)
        return r;
    const double f = r * 0.01 + 1;
    return (std::pow(f, exponents[source][target]) - 1) * 100;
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
    const auto lines = fuzz::splitLines(rest, 3);
    const std::array<std::string, 3> fields{lines[0], lines[1], lines[2]};

    const calc::RateConversion out = calc::convertRates(fields, symbols);
    const std::string story = describe(fields, out);

    std::size_t filled = 0, source = 0;
    for (std::size_t k = 0; k < 3; ++k)
        if (!fields[k].empty())
            ++filled, source = k;

    if (filled != 1) {
        if (out.status != Status::NotExactlyOne)
            fuzz::fail("not exactly one filled field is reported as such", story);
        return 0;
    }
    const auto typed = calc::parseNumber(fields[source], symbols);
    if (!typed) {
        if (out.status != Status::InvalidInput)
            fuzz::fail("a typed rate that is not a number is invalid input", story);
        return 0;
    }

    // The rates the conversion must produce, where they exist.
    std::array<double, 3> expected{};
    bool allFinite = true;
    for (std::size_t k = 0; k < 3; ++k) {
        expected[k] = expectedRate(*typed, source, k);
        allFinite = allFinite && std::isfinite(expected[k]);
    }
    if (!allFinite) {
        if (out.status != Status::InvalidInput)
            fuzz::fail("a rate with no finite value is invalid input", story);
        return 0;
    }
    if (out.status != Status::Converted)
        fuzz::fail("one readable rate with finite conversions is converted", story);

    for (std::size_t k = 0; k < 3; ++k) {
        const double rate = out.rates[k];
        if (!std::isfinite(rate))
            fuzz::fail("a converted rate is finite", story);
        if (rate != expected[k])
            fuzz::fail("each rate comes straight from the typed rate with its own exponent",
                       story + " expected " + fuzz::number(expected[k]) + " in row " + std::to_string(k));
        if (out.texts[k] != calc::formatGeneral(rate, symbols))
            fuzz::fail("a converted text is the general text of its rate", story);
        const auto readBack = calc::parseNumber(out.texts[k], symbols);
        if (!readBack || !std::isfinite(*readBack))
            fuzz::fail("a converted text reads back", story);
        if (!fuzz::agreesTo15Digits(*readBack, rate))
            fuzz::fail("a converted text reads back to 15 significant digits", story);
    }
    return 0;
}
