// Formats one double in every display type and precision, with the separator and sign options
// the input picks. The first byte chooses how the next eight become the double: as raw bits (so
// infinities and not-a-number occur), as a denormal, or with an exponent near +-1E308. A
// readout text is never longer than a few dozen characters; only a date/time text grows with
// its pattern (the rest of the input).
#include <algorithm>
#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "readout/FormatDisplay.h"

namespace {

constexpr size_t kLongestText = 64;
constexpr size_t kLongestPattern = 32;
constexpr uint64_t kMantissaBits = (uint64_t{1} << 52) - 1;
constexpr uint64_t kSignBit = uint64_t{1} << 63;

double ValueOf(uint8_t mode, uint64_t bits) {
  switch (mode % 3) {
    case 1: bits &= kSignBit | kMantissaBits; break;                       // denormal or zero
    case 2: bits = (bits & (kSignBit | kMantissaBits)) | (uint64_t{0x7FE} << 52); break;  // ~1E308
    default: break;
  }
  double value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

}  // namespace

// Formatting must not follow the process locale, so the fuzzer runs under a decimal comma.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::setlocale(LC_ALL, "de_DE.UTF-8");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 9) return 0;
  uint64_t bits;
  std::memcpy(&bits, data + 1, sizeof bits);
  vexa::TDisplayFormat format;
  format.Value = ValueOf(data[0], bits);
  format.Comma = (data[0] & 0x40) != 0;
  format.ForcePlusSign = (data[0] & 0x80) != 0;
  format.DTFormat.assign(reinterpret_cast<const char*>(data + 9), std::min(size - 9, kLongestPattern));
  for (int type = 0; type < vexa::kDisplayTypeCount; ++type) {
    format.DisplayType = static_cast<vexa::TDisplay>(type);
    for (int32_t precision = 0; precision <= 15; ++precision) {
      format.Precision = precision;
      const std::string text = vexa::FormatDisplayText(format);
      if (format.DisplayType != vexa::dtDateTime && text.size() > kLongestText) std::abort();
    }
  }
  return 0;
}
