#pragma once

namespace calc {

// The rate per period (a fraction) of a purchase on installments: PMT pays
// off PV - DP in n periods. Throws ArithmeticFault where no rate above -100 %
// fits, on PV = DP or n = 0, and past the step bound.
double searchPurchaseRate(double PV, double n, double DP, double PMT, int* steps);

// The rate per period of a savings plan: a deposit DP and n installments PMT
// accumulate FV. Throws ArithmeticFault as above.
double searchSavingsRate(double n, double DP, double PMT, double FV, int* steps);

// The most steps a search may take; the next one is a fault.
inline constexpr int kMaxSearchSteps = 32767;

} // namespace calc
