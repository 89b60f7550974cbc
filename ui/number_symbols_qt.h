#pragma once

#include "calc/number_symbols.h"

// The decimal and digit grouping symbols of the user's regional settings.
calc::NumberSymbols systemNumberSymbols();
