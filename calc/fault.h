#pragma once

namespace calc {

// Ends a calculation with the invalid-input report: a field that is not a
// number, or an arithmetic fault (a division by zero, a result beyond the
// double range, an invalid operation). Thrown where it happens and caught
// in one place by each calculation.
struct InvalidInputFault {};

} // namespace calc
