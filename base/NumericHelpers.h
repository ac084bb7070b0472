#pragma once
// Small numeric routines shared by the controls: engineering notation, a guarded base-10
// logarithm, an integer floor, a contrast colour for text and value exchanges.
#include <cstdint>
#include <string>
#include <utility>

#include "platform/Color.h"

namespace vexa {

// V in engineering notation with an SI prefix letter ("1.2k", "4.6m"); a negative Digits gives
// the form in which the letter takes the place of the decimal point ("1k2"). Digits is limited
// to -9 ... 9; prefixes run from "a" (1E-18) to "T" (1E12).
std::string FormatEngineering(int32_t digits, double v);

// Base-10 logarithm, exact at powers of ten; raises EMathError for V <= 0 and not-a-number.
double SafeLog10(double v);

// The largest integer not above V (saturating at the 32-bit range; not-a-number gives 0).
int32_t FloorInt(double v);

// Black for light colours, white for dark ones; system colour codes are read as plain bytes.
TColor ContrastColor(TColor col);

inline void ExchangeInt32(int32_t& a, int32_t& b) { std::swap(a, b); }
inline void ExchangeDouble(double& a, double& b) { std::swap(a, b); }
inline void ExchangeExtended(long double& a, long double& b) { std::swap(a, b); }

}  // namespace vexa
