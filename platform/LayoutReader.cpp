/*
 * Applies a parsed layout to an existing root component. TLayoutApplier walks the tree: it creates
 * each child object through its class's registered factory, sets published properties through the
 * registry's TPropInfo entries once TValueConverter has checked the value's kind and range, binds
 * events to the root's published methods, and sets component references only after every object
 * exists. It keeps what it created, which root fields it filled and which references it set. When
 * anything fails, including a component's Loaded, it clears those fields, restores those
 * references and deletes the new components before the exception goes on.
 */
#include "platform/LayoutReader.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Controls.h"
#include "platform/Exceptions.h"
#include "platform/Forms.h"
#include "platform/LayoutParser.h"
#include "platform/Properties.h"

namespace vexa {

namespace {

std::string Quote(const std::string& s) { return "'" + s + "'"; }

std::string Of(const TPropInfo& prop, const TClassInfo& cls) { return Quote(prop.Name) + " of " + cls.Name(); }

std::string IdentifierList(const TEnumInfo& info) {
  std::string s;
  for (int32_t i = 0; i < info.Count(); ++i) s += (i == 0 ? "" : ", ") + info.Identifier(i);
  return s;
}

// Converts a parsed value into what a property of that kind takes, or names what was expected.
class TValueConverter {
 public:
  TValueConverter(const TPropInfo& prop, const TClassInfo& cls, const TLayoutValue& value, int32_t line)
      : prop_(prop), cls_(cls), value_(value), line_(line) {}

  // ApplyProperty sends object, event, reference and ignored properties elsewhere; any kind not
  // listed here fails as "expected a value".
  TPropValue Convert() const {
    switch (prop_.Kind) {
      case pkInteger: return Integer();
      case pkReal: return Real();
      case pkBool: return Bool();
      case pkString: return String();
      case pkEnum: return Enum();
      case pkSet: return Set();
      case pkColor: return Color();
      default: break;
    }
    Fail("a value");
  }

 private:
  [[noreturn]] void Fail(const std::string& expected) const {
    LayoutError(line_, "expected " + expected + " for " + Of(prop_, cls_));
  }

  int64_t Integer() const {
    if (value_.Kind != TLayoutValue::vInteger) Fail("an integer");
    // A literal beyond 64 bits is always refused; with Min 0 and Max 255, the value 300 fails as
    // "value 300 out of range 0 .. 255 for ...".
    if (!value_.IntFits || value_.Int < prop_.Min || value_.Int > prop_.Max) {
      LayoutError(line_, "value " + value_.Text + " out of range " + std::to_string(prop_.Min) + " .. " +
                             std::to_string(prop_.Max) + " for " + Of(prop_, cls_));
    }
    return value_.Int;
  }

  double Real() const {
    // Integers are accepted through the Real the parser filled; the special names are compared
    // with SameText, and "-INF" is the identifier the parser builds from '-' and INF.
    if (value_.Kind == TLayoutValue::vInteger || value_.Kind == TLayoutValue::vReal) return value_.Real;
    if (value_.Kind == TLayoutValue::vIdent) {
      if (SameText(value_.Text, "NAN")) return std::numeric_limits<double>::quiet_NaN();
      if (SameText(value_.Text, "INF")) return std::numeric_limits<double>::infinity();
      if (SameText(value_.Text, "-INF")) return -std::numeric_limits<double>::infinity();
    }
    Fail("a number");
  }

  int64_t Bool() const {
    if (value_.Kind == TLayoutValue::vIdent) {
      if (SameText(value_.Text, "True")) return 1;
      if (SameText(value_.Text, "False")) return 0;
    }
    Fail("True or False");
  }

  std::string String() const {
    if (value_.Kind != TLayoutValue::vString) Fail("a string");
    return value_.Text;
  }

  int64_t Enum() const {
    const std::optional<int32_t> ordinal =
        value_.Kind == TLayoutValue::vIdent ? prop_.Enum->Ordinal(value_.Text) : std::nullopt;
    if (!ordinal) Fail("one of " + IdentifierList(*prop_.Enum));
    return *ordinal;
  }

  int64_t Set() const {
    if (value_.Kind != TLayoutValue::vSet) Fail("a set [...] of " + IdentifierList(*prop_.Enum));
    int64_t bits = 0;
    for (const std::string& item : value_.Items) {
      const std::optional<int32_t> ordinal = prop_.Enum->Ordinal(item);
      if (!ordinal) Fail("a set of " + IdentifierList(*prop_.Enum) + ", found " + Quote(item));
      // Each identifier sets the bit of its ordinal, so ordinals 0 and 2 give 5; a repeated item
      // changes nothing.
      bits |= int64_t{1} << *ordinal;
    }
    return bits;
  }

  int64_t Color() const {
    if (value_.Kind == TLayoutValue::vIdent) {
      if (const std::optional<TColor> c = IdentToColor(value_.Text)) return *c;
    } else if (value_.Kind == TLayoutValue::vInteger) {
      // Numbers go through Integer(), so they face the property's Min and Max; a hex value with
      // the top bit set arrives here negative.
      return Integer();
    }
    Fail("a colour name or number");
  }

  const TPropInfo& prop_;
  const TClassInfo& cls_;
  const TLayoutValue& value_;
  int32_t line_;
};

class TLayoutApplier {
 public:
  explicit TLayoutApplier(TComponent& root) : root_(root) {}

  void Run(const TLayoutObject& tree) {
    // BeginLoading comes before anything is applied; any exception from applying, resolving or
    // Loaded is rolled back and then rethrown unchanged.
    root_.BeginLoading();
    try {
      Apply(tree);
      // References resolve only after the whole tree is applied, so a property may name a
      // component declared further down the layout.
      ResolveReferences();
      FinishLoading();
    } catch (...) {
      Rollback();
      throw;
    }
  }

 private:
  void Apply(const TLayoutObject& tree) {
    // The root's class comes from the object itself; the layout's class name must match it under
    // SameText, and a root name is set only when the layout gives one.
    root_class_ = PropertyRegistry().ClassOf(root_);
    if (root_class_ == nullptr) LayoutError(tree.Line, std::string("class ") + root_.ClassName() + " publishes no properties");
    if (!SameText(tree.ClassName, root_class_->Name())) {
      LayoutError(tree.Line, "expected an object of class " + root_class_->Name() + ", found " + tree.ClassName);
    }
    if (!tree.Name.empty()) root_.SetName(tree.Name);
    ApplyBlock(root_, *root_class_, tree);
  }

  void ApplyBlock(TComponent& component, const TClassInfo& cls, const TLayoutObject& block) {
    // A block's own properties are set before its children are created.
    for (const TLayoutProperty& p : block.Properties) ApplyProperty(component, component, cls, p);
    for (const TLayoutObject& child : block.Children) CreateChild(component, child);
  }

  void CreateChild(TComponent& enclosing, const TLayoutObject& block) {
    const TClassInfo* cls = PropertyRegistry().FindClass(std::string_view(block.ClassName));
    if (cls == nullptr) LayoutError(block.Line, "unknown class " + Quote(block.ClassName));
    if (!cls->Factory()) LayoutError(block.Line, "class " + cls->Name() + " is not a component a layout can create");
    if (!block.Name.empty() && root_.FindComponent(block.Name) != nullptr) {
      LayoutError(block.Line, "a component named " + Quote(block.Name) + " already exists");
    }
    TComponent* component = cls->Factory()(&root_);
    // The component is recorded at once, so a failure in any later step of this block still
    // deletes it.
    created_.push_back(component);
    // Each child gets BeginLoading here; its Loaded waits for FinishLoading, after every reference
    // is set.
    component->BeginLoading();
    component->SetName(block.Name);
    Place(*component, enclosing, block);
    FillField(*component, block);
    ApplyBlock(*component, *cls, block);
  }

  // A control goes onto the enclosing windowed control; other components only belong to the
  // root. Forms are windows of their own and sit on nothing.
  void Place(TComponent& component, TComponent& enclosing, const TLayoutObject& block) {
    auto* control = dynamic_cast<TControl*>(&component);
    // A component that is no TControl, or whose enclosing component is none, gets no parent.
    if (control == nullptr || dynamic_cast<TControl*>(&enclosing) == nullptr) return;
    auto* parent = dynamic_cast<TWinControl*>(&enclosing);
    if (parent == nullptr || dynamic_cast<TForm*>(control) != nullptr) {
      LayoutError(block.Line, "a " + block.ClassName + " cannot be placed on " + enclosing.ClassName());
    }
    control->SetParent(parent);
  }

  void FillField(TComponent& component, const TLayoutObject& block) {
    if (block.Name.empty()) return;
    const TFieldInfo* field = root_class_->FindField(block.Name);
    if (field == nullptr) return;
    // A named block with no published field of that name on the root class is created all the
    // same; a field that exists but refuses the component is an error.
    if (!field->Assign(root_, &component)) {
      LayoutError(block.Line, "field " + Quote(field->Name) + " of " + root_class_->Name() + " cannot hold a " + block.ClassName);
    }
    fields_.push_back(field);
  }

  void ApplyProperty(TComponent& holder, TObject& object, const TClassInfo& object_class, const TLayoutProperty& p) {
    TObject* target = &object;
    const TClassInfo* cls = &object_class;
    // Every path part but the last must be an object property: for Font.Height the Font sub-object
    // is fetched, its class is looked up with the property's static type, and Height is then found
    // there.
    for (size_t i = 0; i + 1 < p.Path.size(); ++i) {
      const TPropInfo& sub = Find(*cls, p.Path[i], p.Line);
      if (sub.Kind != pkObject) LayoutError(p.Line, Of(sub, *cls) + " has no properties of its own");
      target = sub.SubObject(*target);
      if (target == nullptr) LayoutError(p.Line, Of(sub, *cls) + " is not set");
      const TClassInfo* sub_class = PropertyRegistry().ClassOf(*target, sub.StaticType);
      if (sub_class == nullptr) LayoutError(p.Line, Of(sub, *cls) + " publishes no properties");
      cls = sub_class;
    }
    const TPropInfo& prop = Find(*cls, p.Path.back(), p.Line);
    switch (prop.Kind) {
      case pkIgnored: return;
      case pkObject: LayoutError(p.Line, Of(prop, *cls) + " is an object; expected one of its properties, as in " + prop.Name + ".Name");
      case pkEvent: BindEvent(*target, *cls, prop, p); return;
      // The holder stays the block's component even when the reference sits on a sub-object, so
      // rollback can tell whether the holder is about to be deleted.
      case pkReference: DeferReference(holder, *target, *cls, prop, p); return;
      default: SetValue(*target, *cls, prop, p);
    }
  }

  const TPropInfo& Find(const TClassInfo& cls, const std::string& name, int32_t line) const {
    const TPropInfo* prop = cls.FindProperty(name);
    if (prop == nullptr) LayoutError(line, "unknown property " + Quote(name) + " of " + cls.Name());
    return *prop;
  }

  // A setter's own refusal is reported with the line it came from.
  void SetValue(TObject& target, const TClassInfo& cls, const TPropInfo& prop, const TLayoutProperty& p) {
    const TPropValue value = TValueConverter(prop, cls, p.Value, p.Line).Convert();
    // Conversion errors already carry the line; only the setter's own Exception is caught and
    // rewrapped, and other exception types pass through as they are.
    try {
      prop.Set(target, value);
    } catch (const Exception& e) {
      LayoutError(p.Line, Of(prop, cls) + ": " + e.what());
    }
  }

  void BindEvent(TObject& target, const TClassInfo& cls, const TPropInfo& prop, const TLayoutProperty& p) {
    if (p.Value.Kind != TLayoutValue::vIdent) LayoutError(p.Line, "expected a handler name for " + Of(prop, cls));
    // Handlers are looked up on the root's class whatever object holds the event, and are bound to
    // the root instance.
    const TMethodInfo* method = root_class_->FindMethod(p.Value.Text);
    if (method == nullptr) {
      LayoutError(p.Line, root_class_->Name() + " has no published method " + Quote(p.Value.Text) + " for " + Of(prop, cls));
    }
    if (method->Type != prop.StaticType) {
      LayoutError(p.Line, "method " + Quote(method->Name) + " of " + root_class_->Name() + " does not match the type of " + Of(prop, cls));
    }
    method->Bind(root_, target, prop);
  }

  void DeferReference(TComponent& holder, TObject& target, const TClassInfo& cls, const TPropInfo& prop,
                      const TLayoutProperty& p) {
    if (p.Value.Kind != TLayoutValue::vIdent) LayoutError(p.Line, "expected a component name for " + Of(prop, cls));
    // Only pointers are stored; they point into the tree that ReadLayout keeps alive for the whole
    // Run.
    references_.push_back({&holder, &target, &cls, &prop, &p, nullptr, nullptr});
  }

  // Every name is looked up and checked before any reference is set, so that a wrong name
  // changes nothing.
  void ResolveReferences() {
    for (TReference& r : references_) {
      r.component = LayoutComponent(root_, r.line->Value.Text);
      if (r.component == nullptr) {
        LayoutError(r.line->Line, "expected the name of a component of the layout, found " + Quote(r.line->Value.Text) +
                                      " for " + Of(*r.prop, *r.cls));
      }
      if (!r.prop->Accepts(*r.component)) {
        LayoutError(r.line->Line, Quote(r.component->Name()) + " is a " + r.component->ClassName() + ", which " +
                                      Of(*r.prop, *r.cls) + " cannot refer to");
      }
    }
    for (TReference& r : references_) {
      // The old value is read before the set; references_set_ grows only after a set succeeds, so
      // rollback restores exactly the references that were set.
      r.previous = r.prop->GetReference(*r.target);
      try {
        r.prop->SetReference(*r.target, r.component);
      } catch (const Exception& e) {
        LayoutError(r.line->Line, Of(*r.prop, *r.cls) + ": " + e.what());
      }
      ++references_set_;
    }
  }

  // Every component gets its Loaded even when an earlier one fails; the first failure wins.
  void FinishLoading() {
    std::exception_ptr failure;
    // Creation order puts each component before its children; the root comes last.
    for (TComponent* c : created_) CallLoaded(*c, failure);
    // This is set before the root's Loaded runs, so Rollback never calls it a second time, even
    // when it threw.
    root_loaded_ = true;
    CallLoaded(root_, failure);
    if (failure) std::rethrow_exception(failure);
  }

  static void CallLoaded(TComponent& c, std::exception_ptr& failure) {
    try {
      c.Loaded();
    } catch (...) {
      if (!failure) failure = std::current_exception();
    }
  }

  // Newest first, so that children go before the controls they sit on.
  void Rollback() {
    // Fields are cleared first so that the root keeps no pointer to a component about to be
    // deleted.
    for (const TFieldInfo* field : fields_) field->Assign(root_, nullptr);
    // References must be restored while created_ is still filled, since RestoreReferences uses it
    // to skip holders that are about to go.
    RestoreReferences();
    for (auto it = created_.rbegin(); it != created_.rend(); ++it) delete *it;
    created_.clear();
    // If the failure came before FinishLoading reached the root, the root's Loaded still runs once
    // here, and any exception from it is ignored.
    if (!root_loaded_) {
      std::exception_ptr ignored;
      CallLoaded(root_, ignored);
    }
  }

  // Components that outlive the failed read get back, newest first, what their references held
  // before it, so none is left pointing at a component about to be destroyed.
  void RestoreReferences() {
    // Walks indices references_set_ - 1 down to 0: with 3 set, it visits 2, 1 and 0.
    for (size_t i = references_set_; i-- > 0;) {
      const TReference& r = references_[i];
      if (std::ranges::find(created_, r.holder) != created_.end()) continue;
      try {
        r.prop->SetReference(*r.target, r.previous);
      } catch (const Exception&) {
        // The read has failed already; its error is the one to report.
      }
    }
  }

  // These pointers refer into the parsed tree, the registry and the components, and are used only
  // while Run lasts.
  struct TReference {
    TComponent* holder;  // the component whose block holds the line
    TObject* target;     // the holder or its sub-object
    const TClassInfo* cls;
    const TPropInfo* prop;
    const TLayoutProperty* line;
    TComponent* component;  // what the name resolved to
    TComponent* previous;   // what the property held before it was set
  };

  TComponent& root_;
  const TClassInfo* root_class_ = nullptr;
  std::vector<TComponent*> created_;
  std::vector<const TFieldInfo*> fields_;
  std::vector<TReference> references_;
  size_t references_set_ = 0;
  bool root_loaded_ = false;
};

}  // namespace

TComponent* LayoutComponent(TComponent& root, std::string_view name) {
  if (TComponent* owned = root.FindComponent(name)) return owned;
  return !name.empty() && SameText(root.Name(), name) ? &root : nullptr;
}

void ReadLayout(TComponent& root, std::string_view text) {
  RegisterPlatformClasses();
  // The whole text is parsed before the root is touched, so a syntax error leaves the root
  // unchanged; the tree lives here until Run returns, as the stored reference lines require.
  const TLayoutObject tree = ParseLayout(text);
  TLayoutApplier(root).Run(tree);
}

}  // namespace vexa
