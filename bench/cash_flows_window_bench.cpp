// The cash-flow window working out a register of 100,000 distinct periods:
// the internal rates, the values at the rate and the chart's curve all run
// on the user-interface thread once the edits pause, so together they must
// stay short enough not to be felt as a freeze. Drawn offscreen, so the
// figures leave out the display server.

#include "ui/cash_flows/cash_flow_model.h"
#include "ui/cash_flows/cash_flows_window.h"

#include <QLineEdit>

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

using Flows = std::vector<calc::Flow>;

// 100,000 distinct amounts after a payment now, with a closing cost: two
// sign changes, so the rate search scans its whole range.
Flows distinctFlowsTwoChanges()
{
    Flows flows{{-2.5e6, 1}};
    for (int t = 1; t <= 100000; ++t)
        flows.push_back({100 + 20 * std::sin(t * 0.7), 1});
    flows.back().amount = -1e7;
    return flows;
}

// Everything after an edit: rates, values, chart, drawn once.
void BM_WorkOutRegister(benchmark::State& state)
{
    CashFlowsWindow window;
    window.rateField->setText(QStringLiteral("0.5"));
    window.show();
    window.model()->setFlows(distinctFlowsTwoChanges());
    for (auto _ : state) {
        window.refresh();
        window.repaint();
        benchmark::DoNotOptimize(window.internalRates().rates.size());
    }
}

// One keystroke in the rate field: the two values again, nothing else.
void BM_TypeRate(benchmark::State& state)
{
    CashFlowsWindow window;
    window.show();
    window.model()->setFlows(distinctFlowsTwoChanges());
    window.refresh();
    bool odd = false;
    for (auto _ : state) {
        window.rateField->setText(odd ? QStringLiteral("0.5") : QStringLiteral("0.75"));
        odd = !odd;
    }
}

} // namespace

BENCHMARK(BM_WorkOutRegister)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TypeRate)->Unit(benchmark::kMillisecond);
