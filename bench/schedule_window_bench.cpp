// Opening the payment schedule window on the longest schedule it lists, and
// following a calculation while it is open: both run on the user-interface
// thread, so they must stay well under the time a user notices. The window
// is drawn offscreen, so the figures leave out the display server.

#include "ui/schedule/schedule_window.h"

#include <QTableView>

#include <benchmark/benchmark.h>

namespace {

const calc::FieldTexts k100000{"10000000", "100000", "", "100.5", "0.001", ""};
const calc::FieldTexts k360{"200000", "360", "", "1199.11", "0.5", ""};

// From nothing to a window drawn once with the schedule in it.
void BM_OpenScheduleWindow(benchmark::State& state, calc::FieldTexts fields)
{
    for (auto _ : state) {
        ScheduleWindow window;
        window.showFields(fields);
        window.show();
        window.repaint();
        benchmark::DoNotOptimize(window.table->model()->rowCount());
    }
}

// An open window following a calculation: the new schedule listed and drawn.
void BM_FollowCalculation(benchmark::State& state, calc::FieldTexts fields)
{
    ScheduleWindow window;
    window.show();
    window.repaint();
    for (auto _ : state) {
        window.showFields(fields);
        window.repaint();
        window.clearSchedule();
    }
}

} // namespace

BENCHMARK_CAPTURE(BM_OpenScheduleWindow, 360, k360)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenScheduleWindow, 100000, k100000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FollowCalculation, 100000, k100000)->Unit(benchmark::kMillisecond);
