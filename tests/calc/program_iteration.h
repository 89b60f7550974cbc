#pragma once

// A plain transcription of the program's own Newton iteration for the
// interest rate, written out step by step as the method defines it, for
// differential tests of the engine's search. Faults are the method's own:
// a division by zero, a result beyond the double range, a negative number
// raised to a fractional power, and a step counter past 32,767.

#include <cmath>

namespace iteration {

struct End {
    bool faulted = false;       // the method faulted (or hit its step bound)
    double rate = 0.0;          // TrialRate when the loop ended
    int steps = 0;              // StepCount
    bool wentBelowMinus100 = false; // some trial rate was at or below -100 %
};

namespace detail {
struct Fault {};
inline double ok(double x)
{
    if (!std::isfinite(x))
        throw Fault{};
    return x;
}
inline double quotient(double a, double b)
{
    if (b == 0)
        throw Fault{};
    return ok(a / b);
}
inline double power(double base, double exponent)
{
    if (base < 0 && std::trunc(exponent) != exponent)
        throw Fault{};
    if (base == 0 && exponent < 0)
        throw Fault{};
    return ok(std::pow(base, exponent));
}
} // namespace detail

// A purchase on installments: PMT pays off PV - DP in n periods.
inline End purchase(double PV, double n, double DP, double PMT)
{
    using namespace detail;
    End end;
    try {
        short StepCount = 0;
        double RateChange = 0.1;
        double TrialRate = 0.1;
        const double PaymentRatio = quotient(PMT, ok(PV - DP));
        const double exponent = quotient(ok(n - 1), n);
        while (RateChange > 0.0000001) {
            if (StepCount == 32767)
                throw Fault{};
            ++StepCount;
            end.steps = StepCount;
            const double r = TrialRate, q = PaymentRatio;
            const double G = power(ok(1 + r), n);
            const double Y = ok(ok(ok(G * ok(r - q)) + q) * ok(G - 1));
            const double H = power(G, exponent);
            const double Z = ok(ok(ok(G * G) - G) - ok(ok(n * r) * H));
            const double next = ok(r - quotient(Y, Z));
            RateChange = std::fabs(ok(r - next));
            TrialRate = next;
            if (TrialRate <= -1)
                end.wentBelowMinus100 = true;
        }
        end.rate = TrialRate;
    } catch (const Fault&) {
        end.faulted = true;
    }
    return end;
}

// A savings plan: a deposit DP and n installments PMT accumulate FV.
inline End savings(double n, double DP, double PMT, double FV)
{
    using namespace detail;
    End end;
    try {
        short StepCount = 0;
        double RateChange = 0.1;
        const double PaidInTotal = ok(ok(n * PMT) + DP);
        double TrialRate = PaidInTotal < FV ? 0.1 : -0.1;
        const double DepositRatio = quotient(DP, PMT);
        const double TargetRatio = quotient(FV, PMT);
        while (RateChange > 0.0000001) {
            if (StepCount == 32767)
                throw Fault{};
            ++StepCount;
            end.steps = StepCount;
            const double r = TrialRate, d = DepositRatio, v = TargetRatio;
            const double G = power(ok(1 + r), n);
            const double u = ok(1 + ok(d * r));
            const double Y = ok(ok(ok(u * G) - ok(v * r)) - 1);
            const double Z = ok(ok(ok(ok(n * u) * power(ok(1 + r), ok(n - 1))) + ok(d * G)) - v);
            const double next = ok(r - quotient(Y, Z));
            RateChange = std::fabs(ok(r - next));
            TrialRate = next;
            if (TrialRate <= -1)
                end.wentBelowMinus100 = true;
        }
        end.rate = TrialRate;
    } catch (const Fault&) {
        end.faulted = true;
    }
    return end;
}

} // namespace iteration
