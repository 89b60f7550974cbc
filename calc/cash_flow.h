#pragma once

#include "calc/messages.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace calc {

// One line of a cash-flow register: an amount that falls due `count` times
// in a row, one period apart. The lines follow each other in time: the first
// amount of the first line is CF0 (now, never discounted), the next amount
// falls at the end of period 1, and so on.
struct Flow {
    double amount = 0;
    std::int64_t count = 1;
};

// The last period a register may reach: CF0 and up to this many periods.
inline constexpr std::int64_t kMaxFlowPeriods = 100000;

enum class FlowsProblem {
    None,
    NoFlows,        // the register is empty
    BadFlow,        // an amount that is not finite, or a count below 1
    TooManyPeriods, // the flows reach beyond kMaxFlowPeriods
};

// Whether the flows can be worked with at all; every function below
// answers an empty value or status for flows that fail this check.
FlowsProblem checkFlows(const std::vector<Flow>& flows);

// The period of the last flow: the number of periods the register spans.
std::int64_t lastPeriod(const std::vector<Flow>& flows);

struct FlowValue {
    enum class Status {
        Value,       // `value` holds the amount
        TooLarge,    // the amount lies beyond the range of a double; `sign` holds its sign
        BadRate,     // the rate is not a finite rate above -100 %
        BadFlows,    // checkFlows() reports a problem
    };
    Status status = Status::BadFlows;
    double value = 0;
    int sign = 0;
};

// The sum of the flows discounted to now at `ratePercent` per period.
FlowValue netPresentValue(const std::vector<Flow>& flows, double ratePercent);

// The sum of the flows carried forward to the period of the last flow.
FlowValue netFutureValue(const std::vector<Flow>& flows, double ratePercent);

struct InternalRate {
    double percent = 0; // per period, above -100 %
    bool touches = false; // the net present value touches zero here without changing sign
};

struct InternalRates {
    enum class Status {
        One,             // exactly one rate fits
        Several,         // more than one rate fits: every one is listed, ascending
        None,            // no rate above -100 % fits
        AllZero,         // every flow is zero, so every rate fits
        OutOfReach,      // a rate fits, but too close to -100 % or too large to be written as a double
        BadFlows,        // checkFlows() reports a problem
    };
    Status status = Status::BadFlows;
    std::vector<InternalRate> rates; // ascending
    // A rate fits beyond the rates a double can write (nearer to -100 % than
    // -99.99999999999999 %, or above about 1e306 %); counted in `status`,
    // absent from `rates`.
    bool beyondReach = false;
    // How many times the net present value was summed: the search's cost
    // is this times the number of lines of the register.
    int evaluations = 0;
};

// Every rate per period above -100 % at which the net present value of the
// flows is zero.
InternalRates internalRates(const std::vector<Flow>& flows);

// The effective yearly rate, in percent, of `ratePercent` per period
// compounded `periodsPerYear` times a year, as the schedule's yearly cost
// works it out (the choices are kPeriodsPerYearChoices); empty when the rate
// is not above -100 %, the count is below 1 or the result is beyond the
// double range.
std::optional<double> effectiveYearlyRate(double ratePercent, int periodsPerYear);

// The English words for each outcome; Status::One has no message.
Message internalRatesMessage(InternalRates::Status status);
Message flowsMessage(FlowsProblem problem);
Message flowValueMessage(FlowValue::Status status);

} // namespace calc
