/*
 * Turns layout text into a TLayoutObject tree in two stages: TLexer cuts the text into tokens that
 * carry the line they start on, and TParser, a recursive-descent parser with one token of
 * lookahead in tok_, builds objects, properties and values from them. Every error goes through
 * LayoutError, so parsing stops at the first problem with a "Line N:" message. Numbers are checked
 * and converted here, which leaves later stages both the text as written and its integer and real
 * values.
 */
#include "platform/LayoutParser.h"

#include <cctype>
#include <charconv>
#include <system_error>

#include "platform/Exceptions.h"
#include "platform/Properties.h"

namespace vexa {

void LayoutError(int32_t line, const std::string& what) {
  throw ELayoutError("Line " + std::to_string(line) + ": " + what);
}

namespace {

enum TTokenKind : uint8_t { tkEnd, tkIdent, tkNumber, tkHex, tkString, tkSymbol };

struct TToken {
  TTokenKind Kind = tkEnd;
  std::string Text;  // identifier, number literal, hex digits, string contents, or the symbol
  int32_t Line = 1;
};

bool IsIdentStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0 || c == '_'; }
bool IsIdentChar(char c) { return IsIdentStart(c) || std::isdigit(static_cast<unsigned char>(c)) != 0; }
bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }
bool IsHexDigit(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

std::string Quoted(const TToken& t) {
  switch (t.Kind) {
    case tkEnd: return "the end of the layout";
    case tkString: return "a string";
    case tkHex: return "'$" + t.Text + "'";
    default: return "'" + t.Text + "'";
  }
}

class TLexer {
 public:
  explicit TLexer(std::string_view text) : text_(text) {}

  TToken Next() {
    SkipSpace();
    TToken t;
    // The line is taken after the spaces are skipped, so a token reports the line it starts on.
    t.Line = line_;
    if (pos_ >= text_.size()) return t;
    const char c = text_[pos_];
    if (IsIdentStart(c)) {
      t.Kind = tkIdent;
      t.Text = Take(IsIdentChar);
    } else if (IsDigit(c)) {
      t.Kind = tkNumber;
      t.Text = Number();
    } else if (c == '$') {
      ++pos_;
      t.Kind = tkHex;
      t.Text = Take(IsHexDigit);
      if (t.Text.empty()) LayoutError(line_, "expected hexadecimal digits after '$'");
    } else if (c == '\'' || c == '#') {
      t.Kind = tkString;
      t.Text = String();
    } else {
      // Any other character becomes a one-character symbol: '=', ':', '.', '+', '-', '[', ']' and
      // ',' all arrive this way.
      ++pos_;
      t.Kind = tkSymbol;
      t.Text = std::string(1, c);
    }
    return t;
  }

 private:
  void SkipSpace() {
    while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t' || text_[pos_] == '\r' || text_[pos_] == '\n')) {
      if (text_[pos_] == '\n') ++line_;
      ++pos_;
    }
  }

  template <class Pred>
  std::string Take(Pred pred) {
    // Takes the longest run the predicate accepts; the result may be empty, and then pos_ stays
    // where it was.
    const size_t start = pos_;
    while (pos_ < text_.size() && pred(text_[pos_])) ++pos_;
    return std::string(text_.substr(start, pos_ - start));
  }

  // Digits, an optional fraction and an optional exponent; the parser converts the text.
  std::string Number() {
    // The number has no sign here, because the parser reads '-' and '+' as symbols. "1.5e-3" comes
    // out as "1.5E-3"; the exponent letter is always written 'E', which DecimalNumber relies on
    // when it looks for ".E".
    std::string s = Take(IsDigit);
    if (pos_ < text_.size() && text_[pos_] == '.') {
      ++pos_;
      s += '.' + Take(IsDigit);
    }
    if (pos_ < text_.size() && (text_[pos_] == 'e' || text_[pos_] == 'E')) {
      s += 'E';
      ++pos_;
      if (pos_ < text_.size() && (text_[pos_] == '+' || text_[pos_] == '-')) s += text_[pos_++];
      const std::string exponent = Take(IsDigit);
      if (exponent.empty()) LayoutError(line_, "expected the digits of an exponent");
      s += exponent;
    }
    return s;
  }

  // Adjacent quoted parts and #nnn character codes form one string: 'a'#13'b'.
  std::string String() {
    std::string s;
    // The parts must touch: a space ends the token, so `'a' 'b'` is two strings, which the parser
    // joins only with '+'.
    while (pos_ < text_.size()) {
      if (text_[pos_] == '\'') {
        QuotedPart(s);
      } else if (text_[pos_] == '#') {
        ++pos_;
        s += CharCode();
      } else {
        break;
      }
    }
    return s;
  }

  // A doubled quote is one literal quote, so 'it''s' reads as it's; a line break before the
  // closing quote is an error, so a quoted part cannot span lines.
  void QuotedPart(std::string& s) {
    ++pos_;
    for (;;) {
      if (pos_ >= text_.size() || text_[pos_] == '\n' || text_[pos_] == '\r') LayoutError(line_, "unterminated string");
      const char c = text_[pos_++];
      if (c != '\'') {
        s += c;
      } else if (pos_ < text_.size() && text_[pos_] == '\'') {
        s += '\'';
        ++pos_;
      } else {
        return;
      }
    }
  }

  char CharCode() {
    const std::string digits = Take(IsDigit);
    if (digits.empty()) LayoutError(line_, "expected a character code after '#'");
    // The length check comes first so that stoi cannot overflow; it also refuses #0065, whose
    // value would fit.
    if (digits.size() > 3 || std::stoi(digits) > 255) LayoutError(line_, "character code #" + digits + " out of range 0 .. 255");
    return static_cast<char>(static_cast<unsigned char>(std::stoi(digits)));
  }

  std::string_view text_;
  size_t pos_ = 0;
  int32_t line_ = 1;
};

class TParser {
 public:
  // Reading the first token here means each parsing method starts with tok_ as its current token
  // and leaves it on the token after what it consumed.
  explicit TParser(std::string_view text) : lexer_(text) { Advance(); }

  TLayoutObject Root() {
    TLayoutObject root = Object(0);
    if (tok_.Kind != tkEnd) Expected("the end of the layout");
    return root;
  }

 private:
  void Advance() { tok_ = lexer_.Next(); }
  bool IsSymbol(char c) const { return tok_.Kind == tkSymbol && tok_.Text.size() == 1 && tok_.Text[0] == c; }
  bool IsKeyword(std::string_view word) const { return tok_.Kind == tkIdent && SameText(tok_.Text, word); }

  [[noreturn]] void Expected(const std::string& what) const { LayoutError(tok_.Line, "expected " + what + ", found " + Quoted(tok_)); }

  void Expect(char symbol) {
    if (!IsSymbol(symbol)) Expected(std::string("'") + symbol + "'");
    Advance();
  }

  std::string Identifier(const char* what) {
    if (tok_.Kind != tkIdent) Expected(what);
    std::string s = tok_.Text;
    Advance();
    return s;
  }

  TLayoutObject Object(int32_t depth) {
    if (!IsKeyword("object")) Expected("'object'");
    // The root is depth 0, so 64 levels (depths 0 to 63) are accepted and the 65th nested object
    // is refused.
    if (depth >= kMaxLayoutNesting) LayoutError(tok_.Line, "objects nested deeper than " + std::to_string(kMaxLayoutNesting));
    TLayoutObject obj;
    obj.Line = tok_.Line;
    Advance();
    obj.ClassName = Identifier("a component name or class name");
    // "object Button1: TButton" moves the first identifier into Name; "object TButton" leaves Name
    // empty.
    if (IsSymbol(':')) {
      Advance();
      obj.Name = std::move(obj.ClassName);
      obj.ClassName = Identifier("a class name");
    }
    while (tok_.Kind == tkIdent && !IsKeyword("object") && !IsKeyword("end")) obj.Properties.push_back(Property());
    while (IsKeyword("object")) obj.Children.push_back(Object(depth + 1));
    // Properties come before child objects: a property after a child ends the children loop and
    // fails here as "expected 'object' or 'end'". Because 'object' and 'end' end the property
    // loop, no property can have those names.
    if (!IsKeyword("end")) Expected(obj.Children.empty() ? "a property, 'object' or 'end'" : "'object' or 'end'");
    Advance();
    return obj;
  }

  TLayoutProperty Property() {
    TLayoutProperty p;
    p.Line = tok_.Line;
    // Font.Height = -11 gives Path {"Font", "Height"}; the line recorded is that of the first
    // name.
    p.Path.push_back(Identifier("a property name"));
    while (IsSymbol('.')) {
      Advance();
      p.Path.push_back(Identifier("a property name after '.'"));
    }
    Expect('=');
    p.Value = Value();
    return p;
  }

  TLayoutValue Value() {
    TLayoutValue v;
    if (tok_.Kind == tkString) {
      v.Kind = TLayoutValue::vString;
      v.Text = ConcatenatedString();
    } else if (tok_.Kind == tkIdent) {
      v.Kind = TLayoutValue::vIdent;
      v.Text = Identifier("a value");
    } else if (IsSymbol('[')) {
      v.Kind = TLayoutValue::vSet;
      v.Items = SetItems();
    } else {
      SignedNumber(v);
    }
    return v;
  }

  // 'part' + 'part' across lines.
  std::string ConcatenatedString() {
    std::string s = tok_.Text;
    Advance();
    while (IsSymbol('+')) {
      Advance();
      if (tok_.Kind != tkString) Expected("a string after '+'");
      s += tok_.Text;
      Advance();
    }
    return s;
  }

  std::vector<std::string> SetItems() {
    Advance();
    std::vector<std::string> items;
    // An empty set [] is allowed; a trailing comma is not, since ']' is no identifier.
    if (IsSymbol(']')) {
      Advance();
      return items;
    }
    for (;;) {
      items.push_back(Identifier("an identifier in the set"));
      if (IsSymbol(']')) break;
      if (!IsSymbol(',')) Expected("',' or ']'");
      Advance();
    }
    Advance();
    return items;
  }

  void SignedNumber(TLayoutValue& v) {
    bool negative = false;
    if (IsSymbol('-') || IsSymbol('+')) {
      negative = IsSymbol('-');
      Advance();
      // -INF: the writer's spelling of a negative infinite real.
      if (negative && IsKeyword("INF")) {
        v.Kind = TLayoutValue::vIdent;
        v.Text = "-" + tok_.Text;
        Advance();
        return;
      }
    }
    if (tok_.Kind == tkHex) {
      HexNumber(v, negative);
    } else if (tok_.Kind == tkNumber) {
      DecimalNumber(v, negative);
    } else {
      Expected("a value");
    }
    Advance();
  }

  // Hexadecimal literals are 32-bit patterns, as colours are written: $FF00000F is a system colour.
  void HexNumber(TLayoutValue& v, bool negative) {
    // Leading zeros do not count toward the 8-digit limit, so $000000FF is accepted.
    const size_t first = tok_.Text.find_first_not_of('0');
    const std::string digits = first == std::string::npos ? "0" : tok_.Text.substr(first);
    if (digits.size() > 8) LayoutError(tok_.Line, "hexadecimal number $" + tok_.Text + " out of the 32-bit range");
    const auto bits = static_cast<uint32_t>(std::stoul(digits, nullptr, 16));
    // The 32 bits are read as a signed value: $FFFFFFFF gives -1, and -$FFFFFFFF gives 1.
    const auto value = static_cast<int64_t>(static_cast<int32_t>(bits));
    v.Kind = TLayoutValue::vInteger;
    v.Text = (negative ? "-$" : "$") + tok_.Text;
    v.Int = negative ? -value : value;
    v.Real = static_cast<double>(v.Int);
  }

  void DecimalNumber(TLayoutValue& v, bool negative) {
    const std::string text = (negative ? "-" : "") + tok_.Text;
    const char* begin = text.data();
    const char* end = begin + text.size();
    // Integer literals get both Int and Real. On a 64-bit overflow from_chars leaves Int at 0 and
    // IntFits becomes false, so "99999999999999999999" is kept only as Real, about 1e20.
    const bool integer = text.find_first_of(".E") == std::string::npos;
    v.Kind = integer ? TLayoutValue::vInteger : TLayoutValue::vReal;
    v.Text = text;
    if (integer) {
      const auto r = std::from_chars(begin, end, v.Int);
      v.IntFits = r.ec == std::errc();
    }
    const auto r = std::from_chars(begin, end, v.Real);
    if (r.ec != std::errc() || r.ptr != end) LayoutError(tok_.Line, "number " + text + " out of range");
  }

  TLexer lexer_;
  TToken tok_;
};

}  // namespace

TLayoutObject ParseLayout(std::string_view text) { return TParser(text).Root(); }

}  // namespace vexa
