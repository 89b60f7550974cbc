#pragma once

#include "calc/number_symbols.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace calc {

// Which quantity a calculation computes; the numbers are the ValOption
// values of the six solve buttons.
enum class Quantity : std::int16_t {
    PresentValue = 1,
    NumPeriods = 2,
    DownPayment = 3,
    Installment = 4,
    InterestRate = 5,
    FutureValue = 6,
};

// The three ways a calculation can end without a result.
enum class Report {
    None,
    InvalidInput,           // any fault: a field that is not a number, or arithmetic
    InconsistentData,       // the given fields match no profile of the wanted quantity
    ImpossibleAmortization, // the installment never pays off the amount financed
};

// The working values of one calculation.
struct CalcValues {
    double PresentValue = 0.0;
    double NumPeriods = 1.0;
    double DownPayment = 0.0;
    double Installment = 0.0;
    double FutureValue = 0.0;
    double PeriodRate = 0.0;   // fraction per period, floored to 0.00001 in magnitude
    double GrowthFactor = 1.0; // (1 + rate)^NumPeriods from the rate before the floor
    bool Solved = false;
};

// The texts of Text1 .. Text6: present value, number of periods, down
// payment, installment, interest rate in percent per period, future value.
using FieldTexts = std::array<std::string, 6>;

struct Outcome {
    Report report = Report::None;
    std::optional<Quantity> field; // on a result: the field that shows it
    double value = 0.0; // on a result: the computed value
    std::string text;   // on a result: the value in the field's display pattern
    // The new Taxa: the rate read from Text5 once that field was read, and
    // the unrounded computed rate in percent when the rate was wanted.
    std::optional<double> Taxa;
    int steps = 0; // rate searches: the number of steps taken
};

// One whole calculation: reads the fields in order, derives the rate per
// period and the growth factor, runs the block of the wanted quantity and
// ends in a result or one of the three reports. Never lets a NaN or an
// infinity through.
Outcome Profiles(int ValOption, const FieldTexts& fields, const NumberSymbols& symbols);

} // namespace calc
