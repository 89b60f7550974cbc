// Speed of the cash-flow engine. The window recomputes the rates after an
// edit of the register, on the user-interface thread, so a search must stay
// well within the time of a keystroke even for 100,000 periods.

#include "calc/cash_flow.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using Flows = std::vector<calc::Flow>;

// A bond bought at par: one sign change, written with counts.
Flows bondWithCounts() { return {{-1000, 1}, {50, 99999}, {1050, 1}}; }

// 100,000 periods, each with its own amount: one sign change.
Flows distinctFlows()
{
    Flows flows{{-2.5e6, 1}};
    for (int t = 1; t <= 100000; ++t)
        flows.push_back({100 + 20 * std::sin(t * 0.7), 1});
    return flows;
}

// 100,000 distinct periods with a closing cost: two sign changes, so the
// whole range is scanned.
Flows distinctFlowsTwoChanges()
{
    Flows flows = distinctFlows();
    flows.back().amount = -1e7;
    return flows;
}

// The register that made the search sum the most times, as found by
// worst_cash_flow_search (seed 2, 80000 tries, 24 lines): 22 sign changes
// and no rate, so every extremum between the scan's points is searched.
Flows slowestKnown()
{
    return {
        {0.0012315694578469813, 1}, {-0.071769890262258912, 1}, {1.8765554372617159, 1},
        {-29.155743507360818, 1}, {301.53523537820433, 1}, {-2205.1945177871653, 1}, {11830.738621279783, 1},
        {-47692.629539605208, 1}, {146816.11626012274, 1}, {-348861.33846690215, 1}, {644177.69501790835, 1},
        {-927489.99387516652, 1}, {1041735.1574065326, 1}, {-910542.41602981486, 1}, {615994.12146842899, 1},
        {-319688.0893253705, 1}, {125616.69185852807, 1}, {-36678.228478277248, 1}, {7748.4965981262612, 1},
        {-1138.7080225978509, 1}, {109.37525460280185, 1}, {-6.1236422740840428, 1}, {0.15062293305741997, 1},
    };
}

void BM_InternalRates(benchmark::State& state, Flows flows)
{
    int evaluations = 0;
    std::size_t rates = 0;
    for (auto _ : state) {
        const calc::InternalRates out = calc::internalRates(flows);
        evaluations = out.evaluations;
        rates = out.rates.size();
        benchmark::DoNotOptimize(out);
    }
    state.counters["sums"] = evaluations;
    state.counters["rates"] = static_cast<double>(rates);
}

void BM_NetPresentValue(benchmark::State& state, Flows flows)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(calc::netPresentValue(flows, 0.75));
}

const bool kRegistered = [] {
    benchmark::RegisterBenchmark("InternalRates/two_rates", BM_InternalRates, Flows{{-100, 1}, {230, 1}, {-132, 1}})
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("InternalRates/double_root", BM_InternalRates, Flows{{-1, 1}, {2, 1}, {-1, 1}})
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("InternalRates/100000_periods_with_counts", BM_InternalRates, bondWithCounts())
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("InternalRates/100000_distinct_periods", BM_InternalRates, distinctFlows())
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("InternalRates/100000_distinct_periods_two_sign_changes", BM_InternalRates,
                                 distinctFlowsTwoChanges())
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("InternalRates/slowest_known", BM_InternalRates, slowestKnown())
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("NetPresentValue/100000_periods_with_counts", BM_NetPresentValue, bondWithCounts())
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("NetPresentValue/100000_distinct_periods", BM_NetPresentValue, distinctFlows())
        ->Unit(benchmark::kMicrosecond);
    return true;
}();

} // namespace

BENCHMARK_MAIN();
