/*
 * Implements the lookup side of the published-property registry: case-insensitive name matching,
 * enumeration identifier tables, per-class searches that walk the parent chain, class registration
 * keyed by both name and C++ type, and colour identifier conversion. TClassInfo keeps a reference
 * to its registry so it can resolve its parent by type index. The registry owns each TClassInfo
 * through a unique_ptr, so the pointers it hands out stay valid while more classes are added. The
 * enumeration tables and the registry itself are function-local statics, built on first call.
 */
#include "platform/Properties.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace vexa {

// The lengths are compared first, so "abc" and "ABCD" differ without looking at any character. The
// cast to unsigned char keeps tolower's argument in range for bytes above 127.
bool SameText(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

TEnumInfo::TEnumInfo(std::string type_name, std::initializer_list<const char*> identifiers)
    : type_name_(std::move(type_name)), identifiers_(identifiers.begin(), identifiers.end()) {}

// Linear search in list order that returns the first match, so "psdash" in PenStyleInfo gives 1.
std::optional<int32_t> TEnumInfo::Ordinal(std::string_view identifier) const {
  for (size_t i = 0; i < identifiers_.size(); ++i) {
    if (SameText(identifiers_[i], identifier)) return static_cast<int32_t>(i);
  }
  return std::nullopt;
}

// The main name is checked before the aliases, so a property declared with Alias("LRim") is found
// by "lrim" too.
bool TPropInfo::HasName(std::string_view name) const {
  if (SameText(Name, name)) return true;
  return std::any_of(Aliases.begin(), Aliases.end(), [name](const std::string& a) { return SameText(a, name); });
}

TClassInfo::TClassInfo(TPropertyRegistry& registry, std::string name, std::type_index type,
                       std::optional<std::type_index> parent)
    : registry_(registry), name_(std::move(name)), type_(type), parent_(parent) {}

// Parents are looked up when asked, so classes may register in any order.
const TClassInfo* TClassInfo::Parent() const { return parent_ ? registry_.FindClass(*parent_) : nullptr; }

// The walk starts at this class, so a class inherits from itself. It ends at the first parent that
// is not registered, and then the answer is false.
bool TClassInfo::InheritsFrom(const TClassInfo& other) const {
  for (const TClassInfo* c = this; c != nullptr; c = c->Parent()) {
    if (c == &other) return true;
  }
  return false;
}

// Each class's own list is searched before its parent's, so a property redeclared in a derived
// class shadows the parent's. Within one class the first declaration wins. The pointer refers into
// properties_, which a later AddProperty on that class may reallocate.
const TPropInfo* TClassInfo::FindProperty(std::string_view name) const {
  for (const TClassInfo* c = this; c != nullptr; c = c->Parent()) {
    for (const TPropInfo& p : c->properties_) {
      if (p.HasName(name)) return &p;
    }
  }
  return nullptr;
}

// Methods and fields are matched on their name only, with no aliases, in the same derived-first
// order.
const TMethodInfo* TClassInfo::FindMethod(std::string_view name) const {
  for (const TClassInfo* c = this; c != nullptr; c = c->Parent()) {
    for (const TMethodInfo& m : c->methods_) {
      if (SameText(m.Name, name)) return &m;
    }
  }
  return nullptr;
}

const TFieldInfo* TClassInfo::FindField(std::string_view name) const {
  for (const TClassInfo* c = this; c != nullptr; c = c->Parent()) {
    for (const TFieldInfo& f : c->fields_) {
      if (SameText(f.Name, name)) return &f;
    }
  }
  return nullptr;
}

// Returns the stored element, so the builder can go on filling it in. The reference is only good
// until the next AddProperty on this class.
TPropInfo& TClassInfo::AddProperty(TPropInfo info) {
  properties_.push_back(std::move(info));
  return properties_.back();
}

// A duplicate name (case-insensitive) or type gives null, and Class and Component then skip the
// body. This makes repeated registration harmless.
TClassInfo* TPropertyRegistry::Add(std::string name, std::type_index type, std::optional<std::type_index> parent) {
  if (FindClass(name) != nullptr || by_type_.count(type) != 0) return nullptr;
  classes_.push_back(std::make_unique<TClassInfo>(*this, std::move(name), type, parent));
  by_type_[type] = classes_.back().get();
  return classes_.back().get();
}

const TClassInfo* TPropertyRegistry::FindClass(std::string_view name) const {
  for (const auto& c : classes_) {
    if (SameText(c->Name(), name)) return c.get();
  }
  return nullptr;
}

const TClassInfo* TPropertyRegistry::FindClass(std::type_index type) const {
  const auto it = by_type_.find(type);
  return it != by_type_.end() ? it->second : nullptr;
}

// Tries the dynamic type first. Next comes ClassName(), which finds a registered name for an
// unregistered subclass that reports it. Last is the caller's fallback, such as a pkObject
// property's StaticType.
const TClassInfo* TPropertyRegistry::ClassOf(const TObject& object, std::type_index fallback) const {
  if (const TClassInfo* c = FindClass(std::type_index(typeid(object)))) return c;
  if (const TClassInfo* c = FindClass(std::string_view(object.ClassName()))) return c;
  return FindClass(fallback);
}

// Constructed on first call, so registrations made from other static initialisers find it already
// built.
TPropertyRegistry& PropertyRegistry() {
  static TPropertyRegistry registry;
  return registry;
}

// Ordinals are list positions, and the builder stores enum values as their integer cast, so the
// order here has to follow the enumerators' values.
const TEnumInfo& PenStyleInfo() {
  static const TEnumInfo info("TPenStyle",
                              {"psSolid", "psDash", "psDot", "psDashDot", "psDashDotDot", "psClear", "psInsideFrame"});
  return info;
}

const TEnumInfo& FontStyleInfo() {
  static const TEnumInfo info("TFontStyle", {"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"});
  return info;
}

const TEnumInfo& AlignmentInfo() {
  static const TEnumInfo info("TAlignment", {"taLeftJustify", "taRightJustify", "taCenter"});
  return info;
}

const TEnumInfo& AnchorKindInfo() {
  static const TEnumInfo info("TAnchorKind", {"akLeft", "akTop", "akRight", "akBottom"});
  return info;
}

const TEnumInfo& AlignInfo() {
  static const TEnumInfo info("TAlign", {"alNone", "alTop", "alBottom", "alLeft", "alRight", "alClient"});
  return info;
}

namespace {

struct TColorIdent {
  TColor Color;
  const char* Ident;
};

// The first name of a colour is the one written; later ones are accepted when read.
constexpr std::array<TColorIdent, 45> kColorIdents{{
    {clBlack, "clBlack"},
    {clMaroon, "clMaroon"},
    {clGreen, "clGreen"},
    {clOlive, "clOlive"},
    {clNavy, "clNavy"},
    {clPurple, "clPurple"},
    {clTeal, "clTeal"},
    {clGray, "clGray"},
    {clSilver, "clSilver"},
    {clRed, "clRed"},
    {clLime, "clLime"},
    {clYellow, "clYellow"},
    {clBlue, "clBlue"},
    {clFuchsia, "clFuchsia"},
    {clAqua, "clAqua"},
    {clWhite, "clWhite"},
    {clNone, "clNone"},
    {clDefault, "clDefault"},
    {clScrollBar, "clScrollBar"},
    {clBackground, "clBackground"},
    {clActiveCaption, "clActiveCaption"},
    {clInactiveCaption, "clInactiveCaption"},
    {clMenu, "clMenu"},
    {clWindow, "clWindow"},
    {clWindowFrame, "clWindowFrame"},
    {clMenuText, "clMenuText"},
    {clWindowText, "clWindowText"},
    {clCaptionText, "clCaptionText"},
    {clActiveBorder, "clActiveBorder"},
    {clInactiveBorder, "clInactiveBorder"},
    {clAppWorkSpace, "clAppWorkSpace"},
    {clHighlight, "clHighlight"},
    {clHighlightText, "clHighlightText"},
    {clBtnFace, "clBtnFace"},
    {clBtnShadow, "clBtnShadow"},
    {clGrayText, "clGrayText"},
    {clBtnText, "clBtnText"},
    {clInactiveCaptionText, "clInactiveCaptionText"},
    {clBtnHighlight, "clBtnHighlight"},
    {cl3DDkShadow, "cl3DDkShadow"},
    {cl3DLight, "cl3DLight"},
    {clInfoText, "clInfoText"},
    {clInfoBk, "clInfoBk"},
    {clSilver, "clLtGray"},
    {clGray, "clDkGray"},
}};

}  // namespace

// Linear scan that returns the first entry. A colour not in the table, such as an arbitrary RGB
// value, gives an empty string.
std::string ColorToIdent(TColor color) {
  for (const TColorIdent& c : kColorIdents) {
    if (c.Color == color) return c.Ident;
  }
  return std::string();
}

// Case-insensitive, so "clltgray" gives clSilver. An unknown identifier gives nullopt.
std::optional<TColor> IdentToColor(std::string_view ident) {
  for (const TColorIdent& c : kColorIdents) {
    if (SameText(c.Ident, ident)) return c.Color;
  }
  return std::nullopt;
}

}  // namespace vexa
