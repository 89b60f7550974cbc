#pragma once

#include "calc/number_symbols.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

// Shared by the fuzz targets: the symbol sets a user may have, the reading
// of an input into texts, and a check that stops the run with the input's
// story when a property fails.
namespace fuzz {

// Point/comma, comma/point, comma/space and comma/no-break space: the
// decimal and grouping symbols of the regional settings seen in practice.
inline const calc::NumberSymbols& symbolSet(std::uint8_t selector)
{
    static const calc::NumberSymbols sets[4] = {
        {".", ","},
        {",", "."},
        {",", " "},
        {",", "\xC2\xA0"},
    };
    switch (selector) {
    case 'p':
        return sets[0];
    case 'c':
        return sets[1];
    case 's':
        return sets[2];
    case 'n':
        return sets[3];
    default:
        return sets[selector % 4];
    }
}

// The input as lines; a missing line is an empty text. A carriage return
// before a line feed stays part of the line: it is one more character a
// field may hold.
inline std::vector<std::string> splitLines(std::string_view input, std::size_t count)
{
    std::vector<std::string> lines(count);
    for (std::size_t k = 0; k < count && !input.empty(); ++k) {
        const auto end = input.find('\n');
        lines[k] = std::string(input.substr(0, end));
        if (end == std::string_view::npos)
            break;
        input.remove_prefix(end + 1);
    }
    return lines;
}

// Shows a text with its bytes escaped, so a failure report can be pasted
// back into a test.
inline std::string quoted(std::string_view text)
{
    std::string out = "\"";
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c >= 0x20 && c < 0x7f) {
            out += static_cast<char>(c);
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
        }
    }
    return out + "\"";
}

[[noreturn]] inline void fail(const char* property, const std::string& detail)
{
    std::fprintf(stderr, "property failed: %s\n%s\n", property, detail.c_str());
    std::abort();
}

inline std::string number(double x)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.17g", x);
    return buffer;
}

// A value written with `decimals` decimals, read back, may differ from the
// value by half a unit of the last shown decimal, plus the rounding of the
// reading itself.
inline bool agreesToShownPrecision(double readBack, double value, int decimals)
{
    const double half = 0.5 * std::pow(10.0, -decimals);
    const double slack = 4 * 2.220446049250313e-16 * std::fmax(1.0, std::fabs(value));
    return std::fabs(readBack - value) <= half + slack;
}

// Fifteen significant digits: half a unit of the fifteenth digit relative to
// the value, plus the rounding of the reading.
inline bool agreesTo15Digits(double readBack, double value)
{
    if (readBack == value)
        return true;
    return std::fabs(readBack - value) <= 5.5e-15 * std::fabs(value);
}

} // namespace fuzz
