// Looks for the data that make the interest-rate search take the most steps,
// and so the longest click: seeded random data over wide ranges for the
// purchase (5a) and savings (5b) profiles, then a local search around the
// worst found. Prints the worst fields as typed, their step count and the
// time of one calculation with them.
//
//   worst_rate_search [--seed N] [--tries N]

#include "calc/calculation.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

namespace {

const calc::NumberSymbols kSymbols{".", ","};

std::string text(double x)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.17g", x);
    return buffer;
}

// The numbers of one candidate: 5a uses PV, n, DP, PMT; 5b uses n, DP, PMT, FV.
struct Data {
    bool savings = false;
    double PV = 0, n = 1, DP = 0, PMT = 0, FV = 0;

    calc::FieldTexts fields() const
    {
        if (savings)
            return {"", text(n), text(DP), text(PMT), "", text(FV)};
        return {text(PV), text(n), text(DP), text(PMT), "", ""};
    }
};

int stepsOf(const Data& d)
{
    const calc::Outcome out = calc::Profiles(5, d.fields(), kSymbols);
    return out.report == calc::Report::None ? out.steps : 0;
}

double microsecondsPerClick(const Data& d)
{
    const calc::FieldTexts fields = d.fields();
    const int repeats = 2000;
    const auto start = std::chrono::steady_clock::now();
    for (int k = 0; k < repeats; ++k) {
        const calc::Outcome out = calc::Profiles(5, fields, kSymbols);
        if (out.steps < 0)
            std::abort(); // keeps the call from being optimised away
    }
    const auto end = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::micro>(end - start).count() / repeats;
}

} // namespace

int main(int argc, char** argv)
{
    unsigned seed = 1;
    long tries = 200000;
    for (int k = 1; k + 1 < argc; k += 2) {
        if (std::strcmp(argv[k], "--seed") == 0)
            seed = static_cast<unsigned>(std::strtoul(argv[k + 1], nullptr, 10));
        else if (std::strcmp(argv[k], "--tries") == 0)
            tries = std::strtol(argv[k + 1], nullptr, 10);
    }

    std::mt19937_64 random(seed);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    auto logUniform = [&](double lo, double hi) { return std::pow(10.0, lo + (hi - lo) * unit(random)); };

    Data worst;
    int worstSteps = -1;
    auto consider = [&](const Data& d) {
        const int steps = stepsOf(d);
        if (steps > worstSteps) {
            worstSteps = steps;
            worst = d;
        }
    };

    // Wide random data: whole and fractional periods from 0.001 to 100000,
    // amounts over twelve orders of magnitude, a savings target sometimes
    // right at the sum paid in (a double root at zero).
    for (long t = 0; t < tries; ++t) {
        Data d;
        d.savings = unit(random) < 0.5;
        d.n = unit(random) < 0.5 ? std::floor(logUniform(0, 4)) : logUniform(-3, 5);
        d.PMT = logUniform(-4, 12);
        if (d.savings) {
            d.DP = unit(random) < 0.3 ? 0 : logUniform(-2, 12);
            d.FV = unit(random) < 0.3 ? d.n * d.PMT + d.DP * (1 + (unit(random) - 0.5) * 1e-6) : logUniform(-2, 14);
        } else {
            d.PV = logUniform(-2, 12);
            d.DP = unit(random) < 0.3 ? 0 : d.PV * unit(random) * (unit(random) < 0.2 ? 3 : 1);
        }
        consider(d);
    }
    // Then small moves around the worst, one number at a time.
    std::normal_distribution<double> nudge(0.0, 0.02);
    for (long t = 0; t < tries / 4; ++t) {
        Data d = worst;
        double* numbers[] = {&d.PV, &d.n, &d.DP, &d.PMT, &d.FV};
        double& x = *numbers[random() % 5];
        x *= std::exp(nudge(random));
        consider(d);
    }

    const calc::FieldTexts fields = worst.fields();
    const calc::Outcome out = calc::Profiles(5, fields, kSymbols);
    std::printf("seed %u, %ld random tries and %ld local ones\n", seed, tries, tries / 4);
    std::printf("most steps: %d (%s profile), rate shown %s\n", worstSteps, worst.savings ? "savings" : "purchase",
                out.text.c_str());
    std::printf("fields:");
    for (const auto& f : fields)
        std::printf(" \"%s\"", f.c_str());
    std::printf("\ntime of one calculation with them: %.1f us\n", microsecondsPerClick(worst));
    return 0;
}
