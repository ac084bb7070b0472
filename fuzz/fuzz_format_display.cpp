// Formats random doubles (raw bit patterns, so denormals, infinities, not-a-number and values
// near +-1E308 all occur) in every display type and precision with both separator and sign
// options. The text must stay short: a readout box never needs more than a few dozen characters.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "readout/FormatDisplay.h"

namespace {

constexpr size_t kLongestText = 64;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 10) return 0;
  vexa::TDisplayFormat format;
  format.DisplayType = static_cast<vexa::TDisplay>(data[0] % vexa::kDisplayTypeCount);
  format.Precision = data[1] % 16;
  format.Comma = (data[1] & 0x40) != 0;
  format.ForcePlusSign = (data[1] & 0x80) != 0;
  std::memcpy(&format.Value, data + 2, sizeof(double));
  if (format.DisplayType == vexa::dtDateTime && size > 10)
    format.DTFormat.assign(reinterpret_cast<const char*>(data + 10), size - 10 > 32 ? 32 : size - 10);
  const std::string text = vexa::FormatDisplayText(format);
  if (format.DisplayType != vexa::dtDateTime && text.size() > kLongestText) std::abort();
  return 0;
}
