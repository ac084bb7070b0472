#pragma once
// The text of a numeric readout: one value in one of fifteen display types, with the range
// guards, the overflow indicator, the decimal separator and the plus sign. Never depends on the
// process locale.
#include <cstdint>
#include <string>

namespace vexa {

enum TDisplay : uint8_t {
  dtFloat,
  dtFixP,
  dtExp,
  dtHex,
  dtZeroInt,
  dtInt,
  dtDateTime,
  dtState,
  dtBin,
  dtOct,
  dtDeg,
  dtDegMin,
  dtDegMinSec,
  dtEEng,
  dtEEngNoDP
};
constexpr int kDisplayTypeCount = dtEEngNoDP + 1;

// The degree sign in the program's single-byte code page.
constexpr char kDegreeSign = '\xB0';

// The readout settings that decide its text (the readout's defaults).
struct TDisplayFormat {
  double Value = 0.0;
  TDisplay DisplayType = dtFixP;
  int32_t Precision = 2;  // 0 ... 15
  std::string DTFormat = "mmm-dd, yyyy";
  std::string StateText = "undefined";
  std::string OverflowIndicator = "*********";
  bool Comma = false;          // "," as decimal separator instead of "."
  bool ForcePlusSign = false;  // "+" before positive values
};

// The text for `format.Value` by its display type, with the separator and plus-sign step applied
// (the readout's OnBeforeDisplay hook comes after this).
std::string FormatDisplayText(const TDisplayFormat& format);

// The `count` lowest octal digits of n, most significant first; count is limited to 1 ... 11.
std::string OctDigits(uint32_t n, int32_t count);
// The `count` lowest binary digits of n; count is limited to 0 ... 32, and 0 gives one digit.
std::string BinDigits(uint32_t n, int32_t count);
// An angle in degrees (kind 0), degrees and minutes (1) or degrees, minutes and seconds (2) with
// `decimals` (0 ... 8) on the last field. Empty when the value cannot be shown as an angle.
std::string DegreesText(int32_t kind, int32_t decimals, double value);

}  // namespace vexa
