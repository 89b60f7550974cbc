#include "calc/rate_search.h"

#include "calc/checked_math.h"

#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace calc {
namespace {

// The search ends when a Newton step moves the rate by this much or less.
constexpr double kTolerance = 1e-7;

int signOf(double x) { return (x > 0) - (x < 0); }

// The difference of two terms, or 0 where it is lost in their rounding, so
// that an equation that holds for every rate shows no sign change anywhere.
double difference(double a, double b)
{
    const double d = a - b;
    return std::fabs(d) <= 1e-13 * (std::fabs(a) + std::fabs(b)) ? 0.0 : d;
}

// Trial rates spread over (-1, +inf): close to -1, both sides of 0 and up to
// rates far beyond any real loan. The sign of the equation between them
// shows where a root lies.
const std::vector<double>& gridPoints()
{
    static const std::vector<double> points = [] {
        std::vector<double> p;
        for (int k = 53; k >= 2; --k)
            p.push_back(-1.0 + std::ldexp(1.0, -k));
        for (int k = 1; k <= 40; ++k)
            p.push_back(-std::ldexp(1.0, -k));
        p.push_back(0.0);
        for (int k = 40; k >= 1; --k)
            p.push_back(std::ldexp(1.0, -k));
        for (int k = 0; k <= 1020; k += 4)
            p.push_back(std::ldexp(1.0, k));
        return p;
    }();
    return points;
}

// A safeguarded Newton search. `step(r)` is one Newton step of the program's
// own iteration (the next trial rate, NaN where it is undefined); `equation(r)`
// has the sign of the equation the rate must solve, continuous on (-1, +inf)
// with its limit filled in at r = 0. The root is kept bracketed by the sign
// of `equation`; a bisection step replaces a Newton step that leaves the
// bracket or does not converge, so the search cannot settle anywhere but on
// a true root, and it ends within the step bound.
template <typename Step, typename Equation>
double safeguardedSearch(double start, Step step, Equation equation, int* steps)
{
    // Pick the sign change nearest to the start value.
    const auto& grid = gridPoints();
    std::vector<int> signs(grid.size());
    for (std::size_t k = 0; k < grid.size(); ++k)
        signs[k] = signOf(equation(grid[k]));

    bool found = false;
    std::size_t bestA = 0, bestB = 0;
    double bestDistance = std::numeric_limits<double>::infinity();
    std::size_t previous = grid.size(); // last point with a nonzero sign
    for (std::size_t k = 0; k < grid.size(); ++k) {
        if (signs[k] == 0)
            continue;
        if (previous != grid.size() && signs[previous] != signs[k]) {
            const double distance = start < grid[previous] ? grid[previous] - start
                                    : start > grid[k]      ? start - grid[k]
                                                           : 0.0;
            if (distance < bestDistance) {
                bestDistance = distance;
                bestA = previous;
                bestB = k;
                found = true;
            }
        }
        previous = k;
    }
    if (!found)
        throw ArithmeticFault{}; // no rate above -100 % fits the data

    // Widen the bracket as far as the sign holds on each side.
    const int signLo = signs[bestA];
    while (bestA > 0 && signs[bestA - 1] == signLo)
        --bestA;
    while (bestB + 1 < grid.size() && signs[bestB + 1] == -signLo)
        ++bestB;
    double lo = grid[bestA];
    double hi = grid[bestB];

    auto midpoint = [&] {
        // Halve the bracket in log(1 + r), so that a bracket spanning many
        // orders of magnitude closes quickly, falling back to the plain mean.
        const double m = std::expm1(0.5 * (std::log1p(lo) + std::log1p(hi)));
        return (m > lo && m < hi) ? m : lo + 0.5 * (hi - lo);
    };

    double r = start;
    double lastStep = std::numeric_limits<double>::infinity();
    double stepBefore = lastStep;
    bool forceBisection = false;
    int count = 0;
    while (true) {
        if (++count > kMaxSearchSteps)
            throw ArithmeticFault{};

        const double candidate = step(r);
        const bool newton = !forceBisection && std::isfinite(candidate) && candidate > lo
                            && candidate < hi && std::fabs(candidate - r) <= 0.5 * stepBefore;
        const double next = newton ? candidate : midpoint();
        const double change = std::fabs(next - r);
        stepBefore = lastStep;
        lastStep = change;
        r = next;
        forceBisection = false;

        const int s = signOf(equation(r));
        if (s == 0)
            break;
        if (s == signLo)
            lo = r;
        else
            hi = r;

        if (newton && change <= kTolerance) {
            // Converged: accept only if the equation changes sign right here,
            // not at a root of the multiplied form alone.
            const double delta = kTolerance * std::fmax(1.0, std::fabs(r));
            const int below = r - delta > lo ? signOf(equation(r - delta)) : signLo;
            const int above = r + delta < hi ? signOf(equation(r + delta)) : -signLo;
            if (below != above)
                break;
            forceBisection = true;
        }
        if (hi - lo <= 4 * std::numeric_limits<double>::epsilon() * std::fmax(1.0, std::fabs(r)))
            break; // the bracket cannot close any further
    }
    if (steps)
        *steps = count;
    if (!(r > -1.0) || !std::isfinite(r))
        throw ArithmeticFault{};
    return r;
}

} // namespace

double searchPurchaseRate(double PV, double n, double DP, double PMT, int* steps)
{
    const double q = checked::div(PMT, checked::sub(PV, DP)); // PaymentRatio
    const double exponent = checked::div(n - 1, n);           // (n - 1) / n

    auto step = [&](double r) {
        const double G = std::pow(1 + r, n);
        const double Y = (G * (r - q) + q) * (G - 1);
        const double H = std::pow(G, exponent);
        const double Z = (G * G - G) - n * r * H;
        return r - Y / Z;
    };
    // r (1 + r)^n / ((1 + r)^n - 1) - q, in a form that neither overflows
    // nor loses the sign near r = 0 or r = -1.
    auto equation = [&](double r) {
        const double t = n * std::log1p(r);
        if (t == 0)
            return difference(1 / n, q);
        return difference(-r / std::expm1(-t), q);
    };
    return safeguardedSearch(0.1, step, equation, steps);
}

double searchSavingsRate(double n, double DP, double PMT, double FV, int* steps)
{
    const double S = checked::add(checked::mul(n, PMT), DP); // PaidInTotal
    const double start = S < FV ? 0.1 : -0.1;
    const double d = checked::div(DP, PMT); // DepositRatio
    const double v = checked::div(FV, PMT); // TargetRatio

    auto step = [&](double r) {
        const double G = std::pow(1 + r, n);
        const double u = 1 + d * r;
        const double Y = u * G - v * r - 1;
        const double Z = n * u * std::pow(1 + r, n - 1) + d * G - v;
        return r - Y / Z;
    };
    // (DP (1 + r)^n + PMT ((1 + r)^n - 1) / r - FV) / PMT, divided by
    // (1 + r)^n where that is large; its limit at r = 0 is n + d - v.
    auto equation = [&](double r) {
        if (r == 0)
            return difference(n + d, v);
        const double t = n * std::log1p(r);
        if (t > 0)
            return difference(d + -std::expm1(-t) / r, v * std::exp(-t));
        return difference(d * std::exp(t) + std::expm1(t) / r, v);
    };
    return safeguardedSearch(start, step, equation, steps);
}

} // namespace calc
