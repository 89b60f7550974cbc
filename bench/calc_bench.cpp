// Speed of the engine: one press of a solve button is one call of Profiles,
// and it runs on the user-interface thread, so its time is the time a click
// takes to show its result. The goal is well under a millisecond for any
// data, the slowest rate search included.

#include "calc/calculation.h"
#include "calc/number_text.h"
#include "calc/rate_conversion.h"

#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <vector>

namespace {

const calc::NumberSymbols kSymbols{".", ","};

struct Case {
    const char* name;
    int ValOption;
    calc::FieldTexts fields; // present value, periods, down payment, installment, rate, future value
};

// Typical data for every profile of every wanted quantity.
const std::vector<Case>& typicalCases()
{
    static const std::vector<Case> cases = {
        {"1a_present_value_of_future_amount", 1, {"", "12", "", "", "1", "1000"}},
        {"1b_present_value_of_installments", 1, {"", "12", "200", "100", "1", ""}},
        {"2a_periods_of_growth", 2, {"1000", "", "", "", "1", "2000"}},
        {"2b_periods_of_amortization", 2, {"1000", "", "200", "100", "1", ""}},
        {"2c_periods_of_accumulation", 2, {"", "", "500", "100", "1", "2000"}},
        {"3a_down_payment_of_purchase", 3, {"1500", "12", "", "100", "1", ""}},
        {"3b_deposit_of_savings_plan", 3, {"", "12", "", "100", "1", "2000"}},
        {"4a_installment_of_purchase", 4, {"10000", "12", "2000", "", "1", ""}},
        {"4b_installment_of_savings_plan", 4, {"", "12", "1000", "", "1", "10000"}},
        {"5a_rate_of_purchase", 5, {"10000", "12", "2000", "1000", "", ""}},
        {"5b_rate_of_savings_plan", 5, {"", "12", "500", "1000", "", "15000"}},
        {"5c_rate_of_single_sum", 5, {"10000", "12", "", "", "", "20000"}},
        {"6a_future_value_of_single_sum", 6, {"10000", "12", "", "", "1", ""}},
        {"6b_future_value_of_savings_plan", 6, {"", "12", "1000", "500", "1", ""}},
        {"360_monthly_installments_grouped", 4, {"250,000.00", "360", "50,000.00", "", "0.5", ""}},
        {"report_inconsistent_data", 4, {"10000", "12", "", "", "1", "5000"}},
        {"report_invalid_input", 1, {"", "12", "", "1OO", "1", ""}},
    };
    return cases;
}

void runCase(benchmark::State& state, const Case& c)
{
    int steps = 0;
    for (auto _ : state) {
        const calc::Outcome out = calc::Profiles(c.ValOption, c.fields, kSymbols);
        steps = out.steps;
        benchmark::DoNotOptimize(out);
    }
    state.counters["steps"] = steps;
}

// The slowest rate searches found by worst_rate_search, and the searches
// that need the second phase: the Newton iteration that ends on r = 0 of
// its multiplied equation or cycles, then the scan with its turning points.
// The field texts are as typed.
const std::vector<Case>& slowestSearches()
{
    static const std::vector<Case> cases = {
        {"5b_savings_fractional_periods", 5,
         {"", "3.4101561832826692", "0", "0.02796993949540328", "", "0.12178387367741897"}},
        {"5b_savings_fractional_periods_deposit", 5,
         {"", "2.4134816109082977", "162065381.4544096", "6557.1740188300846", "", "291331860.14179891"}},
        {"5b_savings_double_root", 5, {"", "12", "1000", "500", "", "7000"}},
        {"5a_purchase_down_payment_above_present_value", 5, {"1000", "12", "1500", "100", "", ""}},
        {"5b_savings_iteration_slow_near_a_double_root", 5,
         {"", "7161.8457351555353", "662647051.18760514", "38351.770059553608", "", "937326942.86719108"}},
        {"5b_savings_far_from_the_start_value", 5, {"", "12", "", "10", "", "1000"}},
        {"5b_savings_two_rates_between_scan_points", 5, {"", "22", "-28.85", "9.55", "", "1235.67"}},
        {"5b_savings_iteration_cycles", 5, {"", "221", "38336.7", "28.0053", "", "8856.53"}},
    };
    return cases;
}

void BM_ParseNumber(benchmark::State& state, std::string text)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(calc::parseNumber(text, kSymbols));
}

void BM_FormatMoney(benchmark::State& state, double value)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(calc::formatMoney(value, kSymbols));
}

void BM_FormatCountOrRate(benchmark::State& state, double value)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(calc::formatCountOrRate(value, kSymbols));
}

void BM_FormatGeneral(benchmark::State& state, double value)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(calc::formatGeneral(value, kSymbols));
}

void BM_ConvertRates(benchmark::State& state, std::array<std::string, 3> fields)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(calc::convertRates(fields, kSymbols));
}

const bool kRegistered = [] {
    for (const Case& c : typicalCases())
        benchmark::RegisterBenchmark((std::string("Profiles/") + c.name).c_str(), runCase, c);
    for (const Case& c : slowestSearches())
        benchmark::RegisterBenchmark((std::string("Profiles/slowest/") + c.name).c_str(), runCase, c);

    benchmark::RegisterBenchmark("ParseNumber/plain", BM_ParseNumber, std::string("10000"));
    benchmark::RegisterBenchmark("ParseNumber/grouped", BM_ParseNumber, std::string("1,234,567.89"));
    benchmark::RegisterBenchmark("ParseNumber/exponent", BM_ParseNumber, std::string("1.79769313486231E+308"));
    benchmark::RegisterBenchmark("ParseNumber/not_a_number", BM_ParseNumber, std::string("12a"));
    benchmark::RegisterBenchmark("FormatMoney/typical", BM_FormatMoney, 1125.5077);
    benchmark::RegisterBenchmark("FormatMoney/largest_double", BM_FormatMoney, 1.7976931348623157e308);
    benchmark::RegisterBenchmark("FormatMoney/smallest_subnormal", BM_FormatMoney, 4.9406564584124654e-324);
    benchmark::RegisterBenchmark("FormatCountOrRate/typical", BM_FormatCountOrRate, 10.588644);
    benchmark::RegisterBenchmark("FormatGeneral/typical", BM_FormatGeneral, 34.7848915333);
    benchmark::RegisterBenchmark("FormatGeneral/exponent", BM_FormatGeneral, 1.0e286);
    benchmark::RegisterBenchmark("ConvertRates/daily", BM_ConvertRates, std::array<std::string, 3>{"1", "", ""});
    benchmark::RegisterBenchmark("ConvertRates/yearly", BM_ConvertRates, std::array<std::string, 3>{"", "", "12"});
    return true;
}();

} // namespace

BENCHMARK_MAIN();
