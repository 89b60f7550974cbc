// Text to number and back: whatever the reader accepts is a finite number,
// and every text the program writes for it reads back as the same number.
// The first input byte picks the decimal and grouping symbols; the rest is
// the text a user typed.

#include "calc/number_text.h"
#include "tests/fuzz/fuzz_support.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// [+|-] (digits [. [digits]] | . digits) [(e|E) [+|-] digits]: the texts the
// C library reads the same way when the decimal symbol is a point and
// nothing is grouped. Anything outside this form is left to the other checks.
bool isPlainDecimal(std::string_view s)
{
    std::size_t k = 0;
    if (k < s.size() && (s[k] == '+' || s[k] == '-'))
        ++k;
    std::size_t digits = 0;
    while (k < s.size() && isDigit(s[k]))
        ++k, ++digits;
    if (k < s.size() && s[k] == '.') {
        ++k;
        while (k < s.size() && isDigit(s[k]))
            ++k, ++digits;
    }
    if (digits == 0)
        return false;
    if (k < s.size() && (s[k] == 'e' || s[k] == 'E')) {
        ++k;
        if (k < s.size() && (s[k] == '+' || s[k] == '-'))
            ++k;
        std::size_t expDigits = 0;
        while (k < s.size() && isDigit(s[k]))
            ++k, ++expDigits;
        if (expDigits == 0)
            return false;
    }
    return k == s.size();
}

std::string_view trimBlanks(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

// The correctly rounded value of a plain decimal text by the C library, as a
// second opinion; empty when the C library overflows.
std::optional<double> cLibraryValue(std::string_view plain)
{
    const std::string copy(plain);
    errno = 0;
    char* end = nullptr;
    const double value = std::strtod(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size())
        fuzz::fail("the C library reads the whole plain decimal", fuzz::quoted(plain));
    if (errno == ERANGE && std::isinf(value))
        return std::nullopt;
    return value;
}

void checkPattern(double value, int decimals, const calc::NumberSymbols& symbols, std::string_view input)
{
    const std::string shown = calc::formatPattern(value, decimals, symbols);
    const auto readBack = calc::parseNumber(shown, symbols);
    const std::string story = "input " + fuzz::quoted(input) + " value " + fuzz::number(value) + " decimals "
                              + std::to_string(decimals) + " shown " + fuzz::quoted(shown);
    if (!readBack)
        fuzz::fail("a pattern text reads back", story);
    if (!fuzz::agreesToShownPrecision(*readBack, value, decimals))
        fuzz::fail("a pattern text reads back to the shown precision", story + " read " + fuzz::number(*readBack));
    // Rounding is idempotent: the number read back shows the same text.
    if (calc::formatPattern(*readBack, decimals, symbols) != shown)
        fuzz::fail("a pattern text read back shows the same text",
                   story + " then " + fuzz::quoted(calc::formatPattern(*readBack, decimals, symbols)));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const calc::NumberSymbols& symbols = fuzz::symbolSet(data[0]);
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    const auto value = calc::parseNumber(text, symbols);

    if (symbols.decimal == "." && isPlainDecimal(trimBlanks(text))) {
        const auto expected = cLibraryValue(trimBlanks(text));
        if (value.has_value() != expected.has_value())
            fuzz::fail("a plain decimal is read exactly when the C library reads it without overflow",
                       fuzz::quoted(text));
        if (value && (*value != *expected || std::signbit(*value) != std::signbit(*expected)))
            fuzz::fail("a plain decimal reads as the correctly rounded double",
                       fuzz::quoted(text) + " read " + fuzz::number(*value) + " expected " + fuzz::number(*expected));
    }
    if (!value)
        return 0;

    if (!std::isfinite(*value))
        fuzz::fail("a number read is finite", fuzz::quoted(text));

    const std::string general = calc::formatGeneral(*value, symbols);
    const auto generalBack = calc::parseNumber(general, symbols);
    const std::string story = "input " + fuzz::quoted(text) + " value " + fuzz::number(*value) + " general "
                              + fuzz::quoted(general);
    if (!generalBack)
        fuzz::fail("the general text reads back", story);
    if (!fuzz::agreesTo15Digits(*generalBack, *value))
        fuzz::fail("the general text reads back to 15 significant digits",
                   story + " read " + fuzz::number(*generalBack));
    // Fifteen digits survive a trip through a double, so the text is stable.
    if (calc::formatGeneral(*generalBack, symbols) != general)
        fuzz::fail("the general text read back shows the same text",
                   story + " then " + fuzz::quoted(calc::formatGeneral(*generalBack, symbols)));

    checkPattern(*value, 2, symbols, text);
    checkPattern(*value, 3, symbols, text);
    return 0;
}
