/*
 * Turns a root component and the components it owns into layout text. Run finds the root's
 * registered class, and WriteComponent writes one "object" block per component, indented two
 * spaces per level. Each block holds the component's properties first and then the blocks of the
 * owned components that sit on it. Properties come from the class chain, base class first.
 * Sub-objects become dotted lines in the same block, and their nesting is counted in sub_depth_.
 * Values, handlers and references are each turned into text that ReadLayout can resolve again, and
 * empty text means the line is left out.
 */
#include "platform/LayoutWriter.h"

#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Controls.h"
#include "platform/Exceptions.h"
#include "platform/FloatText.h"
#include "platform/LayoutParser.h"
#include "platform/LayoutReader.h"
#include "platform/Properties.h"

namespace vexa {

namespace {

// Bytes 32 to 126 (space to tilde) are written literally; control bytes and every byte from 127 up
// become #nnn codes.
bool Printable(unsigned char c) { return c >= 32 && c < 127; }

// Printable ASCII in quotes (quotes doubled), everything else as #nnn: 'a'#13#10'b'.
std::string FormatString(const std::string& s) {
  // Without this an empty string would give no characters at all, because the loop adds nothing.
  if (s.empty()) return "''";
  std::string out;
  bool quoted = false;
  for (const char ch : s) {
    const auto c = static_cast<unsigned char>(ch);
    if (Printable(c) != quoted) {
      out += '\'';
      quoted = !quoted;
    }
    if (!quoted) {
      // The code is the unsigned byte value, so byte 0xE9 is written #233, never a negative
      // number.
      out += '#' + std::to_string(c);
    } else {
      out += ch == '\'' ? "''" : std::string(1, ch);
    }
  }
  if (quoted) out += '\'';
  return out;
}

// The shortest text that reads back to the same double.
std::string FormatReal(double v) {
  if (std::isnan(v)) return "NAN";
  if (std::isinf(v)) return v < 0 ? "-INF" : "INF";
  char buf[32];
  // std::to_chars without a format or precision gives the shortest text that parses back to the
  // same double.
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  std::string s(buf, r.ptr);
  // An integral value such as 3 is written 3.0, not 3; text with an exponent, such as 1e+20, is
  // left unchanged.
  if (s.find_first_of(".e") == std::string::npos) s += ".0";
  return s;
}

std::string FormatSet(const TEnumInfo& info, int64_t bits) {
  std::string s = "[";
  // Bit i stands for ordinal i, and bits at or above Count are not written. With identifiers A, B,
  // C and bits 0b101, the result is "[A, C]".
  for (int32_t i = 0; i < info.Count(); ++i) {
    if ((bits >> i & 1) == 0) continue;
    // A size above 1 means something has followed the "[", so a separator is needed.
    if (s.size() > 1) s += ", ";
    s += info.Identifier(i);
  }
  return s + "]";
}

std::string FormatColor(int64_t value) {
  const auto color = static_cast<TColor>(value);
  std::string text = ColorToIdent(color);
  // A colour with no identifier is written as "$" followed by IntToHex of its 32-bit value, with 8
  // as the digit count.
  if (text.empty()) text.append("$").append(IntToHex(static_cast<uint32_t>(color), 8));
  return text;
}

// Empty when the value has no spelling (an ordinal outside its enumeration).
std::string FormatValue(const TPropInfo& prop, const TPropValue& value) {
  switch (prop.Kind) {
    case pkReal: return FormatReal(std::get<double>(value));
    case pkString: return FormatString(std::get<std::string>(value));
    // Any nonzero stored value counts as True.
    case pkBool: return std::get<int64_t>(value) != 0 ? "True" : "False";
    case pkSet: return FormatSet(*prop.Enum, std::get<int64_t>(value));
    case pkColor: return FormatColor(std::get<int64_t>(value));
    case pkEnum: {
      const int64_t ordinal = std::get<int64_t>(value);
      // An ordinal outside the enumeration gives empty text, and WriteProperty then leaves the
      // property out.
      return ordinal >= 0 && ordinal < prop.Enum->Count() ? prop.Enum->Identifier(static_cast<int32_t>(ordinal)) : "";
    }
    // The remaining kinds are written as decimal integers.
    default: return std::to_string(std::get<int64_t>(value));
  }
}

class TLayoutWriter {
 public:
  explicit TLayoutWriter(TComponent& root) : root_(root) {}

  std::string Run() {
    const TClassInfo* cls = PropertyRegistry().ClassOf(root_);
    // A root whose class is not registered makes the whole write fail, and no text is returned.
    if (cls == nullptr) throw ELayoutError(std::string("class ") + root_.ClassName() + " publishes no properties");
    // This is kept for HandlerName, which looks up the root's published methods for the handlers
    // of every component, not only the root's.
    root_class_ = cls;
    WriteComponent(root_, *cls, 0);
    return out_;
  }

 private:
  void Line(int32_t depth, const std::string& text) {
    out_.append(static_cast<size_t>(depth) * 2, ' ');
    out_ += text;
    out_ += '\n';
  }

  void WriteComponent(TComponent& c, const TClassInfo& cls, int32_t depth) {
    // An unnamed component is written as "object TButton", with no name and no colon.
    Line(depth, "object " + (c.Name().empty() ? "" : c.Name() + ": ") + cls.Name());
    WriteProperties(c, cls, "", depth + 1);
    // Each block scans all components the root owns, so nested blocks keep creation order. A
    // component appears only in the block of its LayoutParent, which places it exactly once.
    for (int32_t i = 0; i < root_.ComponentCount(); ++i) {
      TComponent& child = *root_.Components(i);
      const TClassInfo* child_class = PropertyRegistry().ClassOf(child);
      // Unregistered classes, and registered classes without a factory, are skipped along with
      // everything that would nest inside them.
      if (child_class != nullptr && child_class->Factory() && LayoutParent(child) == &c) {
        WriteComponent(child, *child_class, depth + 1);
      }
    }
    Line(depth, "end");
  }

  // The block a component is written in: the control it sits on when that is written too.
  TComponent* LayoutParent(TComponent& c) const {
    const auto* control = dynamic_cast<TControl*>(&c);
    TWinControl* parent = control != nullptr ? control->Parent() : nullptr;
    // A control whose parent the root does not own (the root itself included) is written directly
    // in the root's block.
    if (parent != nullptr && parent->Owner() == &root_) return parent;
    return &root_;
  }

  // Parents' properties first; `prefix` is the dotted path of a sub-object. A property that a
  // derived class declares again (with its own storage default) is written once, as declared there.
  void WriteProperties(TObject& object, const TClassInfo& cls, const std::string& prefix, int32_t depth) {
    std::vector<const TClassInfo*> chain;
    // Inserting at the front builds the chain base class first.
    for (const TClassInfo* c = &cls; c != nullptr; c = c->Parent()) chain.insert(chain.begin(), c);
    for (const TClassInfo* c : chain) {
      for (const TPropInfo& prop : c->Properties()) {
        // FindProperty on the most derived class returns the entry that class declared, so a base
        // entry that has been declared again fails this test. For a button, TWinControl's TabStop
        // is skipped and TButtonControl's TabStop (default true) is written.
        if (cls.FindProperty(prop.Name) == &prop) WriteProperty(object, prop, prefix, depth);
      }
    }
  }

  void WriteProperty(TObject& object, const TPropInfo& prop, const std::string& prefix, int32_t depth) {
    // This skips properties marked not stored, ignored kinds, and properties whose condition
    // rejects the object, such as Font while ParentFont is true.
    if (!prop.Stored || prop.Kind == pkIgnored || (prop.StoredWhen && !prop.StoredWhen(object))) return;
    if (prop.Kind == pkObject) {
      WriteSubObject(object, prop, prefix, depth);
      return;
    }
    const std::string text = prop.Kind == pkEvent       ? HandlerName(object, prop)
                             : prop.Kind == pkReference ? ReferenceName(object, prop)
                                                        : StoredText(object, prop);
    // The prefix gives sub-object lines such as "Font.Height = -17".
    if (!text.empty()) Line(depth, prefix + prop.Name + " = " + text);
  }

  // A sub-object that leads back to itself ends at the nesting limit.
  void WriteSubObject(TObject& object, const TPropInfo& prop, const std::string& prefix, int32_t depth) {
    TObject* sub = prop.SubObject(object);
    const TClassInfo* cls = sub != nullptr ? PropertyRegistry().ClassOf(*sub, prop.StaticType) : nullptr;
    // A null sub-object or one with an unregistered class is skipped. Once kMaxLayoutNesting
    // sub-objects are open, deeper ones are dropped.
    if (cls == nullptr || sub_depth_ >= kMaxLayoutNesting) return;
    ++sub_depth_;
    // The depth is unchanged because sub-object properties are dotted lines in the same block.
    WriteProperties(*sub, *cls, prefix + prop.Name + ".", depth);
    --sub_depth_;
  }

  std::string StoredText(TObject& object, const TPropInfo& prop) const {
    const TPropValue value = prop.Get(object);
    // A value equal to its storage default is left out. Properties with no storage default, such
    // as Left or Height, are always written.
    if (prop.StorageDefault && *prop.StorageDefault == value) return "";
    return FormatValue(prop, value);
  }

  // Empty for null, and for a component that the name would not find again when read.
  std::string ReferenceName(TObject& object, const TPropInfo& prop) const {
    TComponent* component = prop.GetReference(object);
    // The name is written only if looking it up through LayoutComponent finds this very component.
    // A component owned elsewhere, or one that another component of the same case-insensitive name
    // shadows, is left out.
    if (component == nullptr || LayoutComponent(root_, component->Name()) != component) return "";
    return component->Name();
  }

  std::string HandlerName(TObject& object, const TPropInfo& prop) const {
    const void* fn = prop.EventFunction(object);
    // The search starts at the root's own class and moves to its parents, and the first method of
    // the event's type that is bound to this function wins.
    for (const TClassInfo* c = root_class_; c != nullptr; c = c->Parent()) {
      for (const TMethodInfo& m : c->Methods()) {
        if (m.Type == prop.StaticType && m.IsBoundIn(root_, fn)) return m.Name;
      }
    }
    return "";
  }

  TComponent& root_;
  const TClassInfo* root_class_ = nullptr;
  std::string out_;
  int32_t sub_depth_ = 0;
};

}  // namespace

// The registry must be filled before Run looks up any class.
std::string WriteLayout(TComponent& root) {
  RegisterPlatformClasses();
  return TLayoutWriter(root).Run();
}

}  // namespace vexa
