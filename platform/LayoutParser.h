#pragma once
// The syntax of stored layouts: nested `object Name: TClass ... end` blocks holding
// `Path.To.Property = value` lines. Parsing builds the whole tree before anything is applied,
// so a syntax error never leaves a half-read layout behind.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vexa {

struct TLayoutValue {
  enum TKind : uint8_t { vInteger, vReal, vString, vIdent, vSet };
  TKind Kind = vInteger;
  int64_t Int = 0;      // vInteger
  bool IntFits = true;  // false: the literal lies outside the 64-bit range (Real holds it)
  double Real = 0.0;    // vInteger and vReal
  std::string Text;     // vString (Latin-1 bytes), vIdent ("-INF" too), numbers as written
  std::vector<std::string> Items;  // vSet identifiers
};

struct TLayoutProperty {
  std::vector<std::string> Path;  // "Scale1X.Font.Height" -> {"Scale1X", "Font", "Height"}
  TLayoutValue Value;
  int32_t Line = 0;
};

struct TLayoutObject {
  std::string Name;  // may be empty: `object TClass`
  std::string ClassName;
  int32_t Line = 0;
  std::vector<TLayoutProperty> Properties;  // in file order
  std::vector<TLayoutObject> Children;      // in file order
};

// Objects may nest this deep; deeper layouts are refused rather than exhausting the stack.
constexpr int32_t kMaxLayoutNesting = 64;

// Parses a whole layout; raises ELayoutError "Line N: ..." naming what was expected.
TLayoutObject ParseLayout(std::string_view text);

// Raises ELayoutError with the line prefix.
[[noreturn]] void LayoutError(int32_t line, const std::string& what);

}  // namespace vexa
