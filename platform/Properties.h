#pragma once
// The published-property registry. Every class that appears in a stored layout registers its
// published properties once: name, kind, getter, setter, storage default and old names (aliases)
// that layouts may still use. The layout reader and writer work only through this registry.
//
// Registration is explicit and idempotent, so it survives static linking:
//
//   void TDigibox::RegisterProperties() {
//     RegisterPlatformClasses();  // parents first is not required, but harmless
//     PropertyRegistry().Component<TDigibox, TCustomControl>("TDigibox", [](auto& r) {
//       r.Real("Value", &TDigibox::Value, &TDigibox::SetValue, 0.0);
//       r.Enum("FrameStyle", &TDigibox::FrameStyle, &TDigibox::SetFrameStyle, FrameStyleInfo(), fsLowered);
//       r.Color("ColorLabBakG", &TDigibox::ColorLabBakG, &TDigibox::SetColorLabBakG, clYellow);
//       r.Int("MarginLeft", &TPlotra::MarginLeft, &TPlotra::SetMarginLeft).Alias("LRim");
//       r.Object("Font", &TDigibox::Font);
//       r.Reference("Partner", &TDigibox::Partner, &TDigibox::SetPartner);
//       r.Event("OnChange", &TDigibox::OnChange);
//     });
//   }
//
// A storage default of std::nullopt means "always stored". A derived class may declare a
// property of its parent again, with its own storage default; lookups and the writer then use
// its version. Getters and setters are anything
// std::invoke can call on the class (member functions, or lambdas taking the object).
// Names (properties, classes, enumeration identifiers, methods) compare case-insensitively.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <variant>
#include <vector>

#include "platform/Color.h"
#include "platform/Graphics.h"
#include "platform/Sets.h"

namespace vexa {

class TComponent;

enum TPropKind : uint8_t {
  pkInteger,
  pkReal,
  pkBool,
  pkString,
  pkEnum,
  pkSet,
  pkColor,
  pkObject,   // a sub-object reached through a getter (Font, Scale1X): dotted paths
  pkReference,  // another component of the layout, stored by name (UseDataOf = Plotra1)
  pkEvent,    // a handler bound by name to a published method of the root form
  pkIgnored,  // accepted in a layout with any value, never written (Font.Charset)
};

// Identifier <-> ordinal table of an enumeration; the ordinal is the position in the list.
class TEnumInfo {
 public:
  TEnumInfo(std::string type_name, std::initializer_list<const char*> identifiers);
  const std::string& TypeName() const { return type_name_; }
  int32_t Count() const { return static_cast<int32_t>(identifiers_.size()); }
  // The identifier of an ordinal in 0 .. Count() - 1.
  const std::string& Identifier(int32_t ordinal) const { return identifiers_.at(static_cast<size_t>(ordinal)); }
  // The ordinal of an identifier (case-insensitive), or nullopt.
  std::optional<int32_t> Ordinal(std::string_view identifier) const;

 private:
  std::string type_name_;
  std::vector<std::string> identifiers_;
};

// Integers, booleans, enumeration ordinals, set bits and colours travel as int64_t.
using TPropValue = std::variant<int64_t, double, std::string>;

struct TPropInfo {
  std::string Name;
  TPropKind Kind = pkInteger;
  std::vector<std::string> Aliases;
  // Omitted by the writer when the value equals it; nullopt: always written.
  std::optional<TPropValue> StorageDefault;
  // False for properties read from layouts but never written (Font.Size beside Font.Height).
  bool Stored = true;
  // When set, the writer stores the property only where it answers true (Font unless ParentFont).
  std::function<bool(TObject&)> StoredWhen;
  int64_t Min = 0;  // integer and colour range
  int64_t Max = 0;
  const TEnumInfo* Enum = nullptr;  // enumerations and sets
  std::function<TPropValue(TObject&)> Get;
  std::function<void(TObject&, const TPropValue&)> Set;
  // pkObject: the sub-object (may be null) and the class to use when its own is not registered.
  std::function<TObject*(TObject&)> SubObject;
  std::type_index StaticType = typeid(void);
  // pkReference: the component referred to (may be null), whether a component is of the class
  // the property refers to, and the setter (taking null, or a component it accepts).
  std::function<TComponent*(TObject&)> GetReference;
  std::function<bool(const TComponent&)> Accepts;
  std::function<void(TObject&, TComponent*)> SetReference;
  // pkEvent: EventType is the std::function type; EventFunction gives the address of the stored
  // std::function, SetEvent assigns one (passed by address).
  std::function<const void*(TObject&)> EventFunction;
  std::function<void(TObject&, const void*)> SetEvent;

  bool HasName(std::string_view name) const;
};

// A method the root form publishes for handlers; bound to event properties by name.
struct TMethodInfo {
  std::string Name;
  std::type_index Type = typeid(void);  // the std::function type it can be stored in
  // Stores a callable that runs this method of `form` into event `prop` of `target`.
  std::function<void(TObject& form, TObject& target, const TPropInfo& prop)> Bind;
  // Whether the std::function at `fn` (of type Type) runs this method of `form`.
  std::function<bool(TObject& form, const void* fn)> IsBoundIn;
};

// A published field of the root form (`Plotra1`), set to the component of that name once read.
struct TFieldInfo {
  std::string Name;
  // False when the component is not of the field's class; null clears the field.
  std::function<bool(TObject& form, TObject* component)> Assign;
};

class TPropertyRegistry;

class TClassInfo {
 public:
  using TFactory = std::function<TComponent*(TComponent* owner)>;

  TClassInfo(TPropertyRegistry& registry, std::string name, std::type_index type,
             std::optional<std::type_index> parent);
  const std::string& Name() const { return name_; }
  std::type_index Type() const { return type_; }
  const TClassInfo* Parent() const;
  // Whether this class is `other` or derives from it.
  bool InheritsFrom(const TClassInfo& other) const;

  // Own declarations in registration order (parents' are reached through Parent()).
  const std::vector<TPropInfo>& Properties() const { return properties_; }
  // Searches this class, then its parents, by name or alias.
  const TPropInfo* FindProperty(std::string_view name) const;
  const TMethodInfo* FindMethod(std::string_view name) const;
  const TFieldInfo* FindField(std::string_view name) const;
  const std::vector<TMethodInfo>& Methods() const { return methods_; }
  // Null for classes a layout cannot create (settings objects, abstract bases).
  const TFactory& Factory() const { return factory_; }

  TPropInfo& AddProperty(TPropInfo info);
  TPropInfo& LastProperty() { return properties_.back(); }
  void AddMethod(TMethodInfo info) { methods_.push_back(std::move(info)); }
  void AddField(TFieldInfo info) { fields_.push_back(std::move(info)); }
  void SetFactory(TFactory factory) { factory_ = std::move(factory); }

 private:
  TPropertyRegistry& registry_;
  std::string name_;
  std::type_index type_;
  std::optional<std::type_index> parent_;
  std::vector<TPropInfo> properties_;
  std::vector<TMethodInfo> methods_;
  std::vector<TFieldInfo> fields_;
  TFactory factory_;
};

// Callable stored in an event: runs a published method of a form.
template <class C, class... Args>
struct TMethodBinding {
  C* Self;
  void (C::*Method)(Args...);
  void operator()(Args... args) const { (Self->*Method)(std::forward<Args>(args)...); }
};

// Declares the published members of class C; handed to the body of a registration.
template <class C>
class TClassBuilder {
  template <class G>
  using ValueOf = std::decay_t<std::invoke_result_t<G, C&>>;

 public:
  explicit TClassBuilder(TClassInfo& info) : info_(info) {}

  template <class G, class S>
  TClassBuilder& Int(std::string name, G get, S set, std::optional<ValueOf<G>> storage_default = {}) {
    using T = ValueOf<G>;
    static_assert(std::is_integral_v<T> && !std::is_same_v<T, bool>);
    TPropInfo& p = Scalar(std::move(name), pkInteger, get, set, storage_default);
    p.Min = std::numeric_limits<T>::min();
    p.Max = static_cast<int64_t>(std::numeric_limits<T>::max());
    return *this;
  }

  template <class G, class S>
  TClassBuilder& Bool(std::string name, G get, S set, std::optional<bool> storage_default = {}) {
    static_assert(std::is_same_v<ValueOf<G>, bool>);
    TPropInfo& p = Scalar(std::move(name), pkBool, get, set, storage_default);
    p.Max = 1;
    return *this;
  }

  template <class G, class S>
  TClassBuilder& Color(std::string name, G get, S set, std::optional<TColor> storage_default = {}) {
    static_assert(std::is_same_v<ValueOf<G>, TColor>);
    TPropInfo& p = Scalar(std::move(name), pkColor, get, set, storage_default);
    p.Min = std::numeric_limits<TColor>::min();
    p.Max = std::numeric_limits<TColor>::max();
    return *this;
  }

  template <class G, class S>
  TClassBuilder& Enum(std::string name, G get, S set, const TEnumInfo& info,
                      std::optional<ValueOf<G>> storage_default = {}) {
    static_assert(std::is_enum_v<ValueOf<G>>);
    TPropInfo& p = Scalar(std::move(name), pkEnum, get, set, storage_default);
    p.Enum = &info;
    p.Max = info.Count() - 1;
    return *this;
  }

  // A set of an enumeration (TSet<E>); the value travels as its bits.
  template <class G, class S>
  TClassBuilder& Set(std::string name, G get, S set, const TEnumInfo& info,
                     std::optional<ValueOf<G>> storage_default = ValueOf<G>{}) {
    using T = ValueOf<G>;
    TPropInfo p = Named(std::move(name), pkSet);
    p.Enum = &info;
    if (storage_default) p.StorageDefault = int64_t{storage_default->bits()};
    p.Get = [get](TObject& o) -> TPropValue { return int64_t{std::invoke(get, Self(o)).bits()}; };
    p.Set = [set](TObject& o, const TPropValue& v) {
      std::invoke(set, Self(o), T::FromBits(static_cast<uint32_t>(std::get<int64_t>(v))));
    };
    info_.AddProperty(std::move(p));
    return *this;
  }

  template <class G, class S>
  TClassBuilder& Real(std::string name, G get, S set, std::optional<double> storage_default = {}) {
    using T = ValueOf<G>;
    static_assert(std::is_floating_point_v<T>);
    TPropInfo p = Named(std::move(name), pkReal);
    if (storage_default) p.StorageDefault = *storage_default;
    p.Get = [get](TObject& o) -> TPropValue { return static_cast<double>(std::invoke(get, Self(o))); };
    p.Set = [set](TObject& o, const TPropValue& v) { std::invoke(set, Self(o), static_cast<T>(std::get<double>(v))); };
    info_.AddProperty(std::move(p));
    return *this;
  }

  // Strings are omitted when empty unless another storage default is given.
  template <class G, class S>
  TClassBuilder& String(std::string name, G get, S set, std::optional<std::string> storage_default = std::string()) {
    TPropInfo p = Named(std::move(name), pkString);
    if (storage_default) p.StorageDefault = *storage_default;
    p.Get = [get](TObject& o) -> TPropValue { return std::string(std::invoke(get, Self(o))); };
    p.Set = [set](TObject& o, const TPropValue& v) { std::invoke(set, Self(o), std::get<std::string>(v)); };
    info_.AddProperty(std::move(p));
    return *this;
  }

  // A sub-object reached through `get` (returning T* or T&); its own class's registration
  // describes its properties.
  template <class G>
  TClassBuilder& Object(std::string name, G get) {
    using R = std::invoke_result_t<G, C&>;
    using T = std::remove_cvref_t<std::remove_pointer_t<std::remove_cvref_t<R>>>;
    TPropInfo p = Named(std::move(name), pkObject);
    p.StaticType = typeid(T);
    p.SubObject = [get](TObject& o) -> TObject* {
      if constexpr (std::is_pointer_v<std::remove_cvref_t<R>>) {
        return std::invoke(get, Self(o));
      } else {
        return &std::invoke(get, Self(o));
      }
    };
    info_.AddProperty(std::move(p));
    return *this;
  }

  // Getters overloaded on const (`TFont& Font()` beside `const TFont& Font() const`).
  template <class T>
  TClassBuilder& Object(std::string name, T& (C::*get)()) {
    return Object<T& (C::*)()>(std::move(name), get);
  }
  template <class T>
  TClassBuilder& Object(std::string name, T* (C::*get)()) {
    return Object<T* (C::*)()>(std::move(name), get);
  }

  // A reference to another component of the layout, through a getter returning T* and a setter
  // taking T*. Layouts store it as the component's name; the reader sets it once the whole
  // layout is read, so it may name a component that comes further down. Null is not written.
  template <class G, class S>
  TClassBuilder& Reference(std::string name, G get, S set) {
    using T = std::remove_cv_t<std::remove_pointer_t<ValueOf<G>>>;
    static_assert(std::is_pointer_v<ValueOf<G>> && std::is_base_of_v<TComponent, T>);
    TPropInfo p = Named(std::move(name), pkReference);
    p.StaticType = typeid(T);
    p.GetReference = [get](TObject& o) -> TComponent* { return std::invoke(get, Self(o)); };
    p.Accepts = [](const TComponent& c) { return dynamic_cast<const T*>(&c) != nullptr; };
    p.SetReference = [set](TObject& o, TComponent* c) { std::invoke(set, Self(o), dynamic_cast<T*>(c)); };
    info_.AddProperty(std::move(p));
    return *this;
  }

  // An event held in a public std::function member.
  template <class Sig>
  TClassBuilder& Event(std::string name, std::function<Sig> C::*field) {
    return Event(
        std::move(name), [field](C& c) -> const std::function<Sig>& { return c.*field; },
        [field](C& c, const std::function<Sig>& fn) { c.*field = fn; });
  }

  // An event behind a getter (returning a const std::function&) and a setter.
  template <class G, class S>
  TClassBuilder& Event(std::string name, G get, S set) {
    using F = ValueOf<G>;
    TPropInfo p = Named(std::move(name), pkEvent);
    p.StaticType = typeid(F);
    p.EventFunction = [get](TObject& o) -> const void* { return &std::invoke(get, Self(o)); };
    p.SetEvent = [set](TObject& o, const void* fn) { std::invoke(set, Self(o), *static_cast<const F*>(fn)); };
    info_.AddProperty(std::move(p));
    return *this;
  }

  // A property a layout may carry but that this system does not keep.
  TClassBuilder& Ignored(std::string name) {
    info_.AddProperty(Named(std::move(name), pkIgnored));
    return *this;
  }

  // Another name under which layouts may store the property declared last.
  TClassBuilder& Alias(std::string old_name) {
    Last().Aliases.push_back(std::move(old_name));
    return *this;
  }

  // The property declared last is read from layouts but never written.
  TClassBuilder& NotStored() {
    Last().Stored = false;
    return *this;
  }

  // The property declared last is written only where `pred(const C&)` holds.
  template <class Pred>
  TClassBuilder& StoredWhen(Pred pred) {
    Last().StoredWhen = [pred](TObject& o) { return static_cast<bool>(pred(Self(o))); };
    return *this;
  }

  // A method published for handlers (`reg.Method("FormActivate", &TForm1::FormActivate)`).
  template <class... Args>
  TClassBuilder& Method(std::string name, void (C::*method)(Args...)) {
    using F = std::function<void(Args...)>;
    using B = TMethodBinding<C, Args...>;
    TMethodInfo m;
    m.Name = std::move(name);
    m.Type = typeid(F);
    m.Bind = [method](TObject& form, TObject& target, const TPropInfo& prop) {
      const F fn = B{&Self(form), method};
      prop.SetEvent(target, &fn);
    };
    m.IsBoundIn = [method](TObject& form, const void* fn) {
      const B* b = static_cast<const F*>(fn)->template target<B>();
      return b != nullptr && b->Self == &Self(form) && b->Method == method;
    };
    info_.AddMethod(std::move(m));
    return *this;
  }

  // A published component field of a form (`TPlotra* Plotra1`), set after reading.
  template <class T>
  TClassBuilder& Field(std::string name, T* C::*field) {
    TFieldInfo f;
    f.Name = std::move(name);
    f.Assign = [field](TObject& form, TObject* component) {
      T* typed = dynamic_cast<T*>(component);
      if (typed == nullptr && component != nullptr) return false;
      Self(form).*field = typed;
      return true;
    };
    info_.AddField(std::move(f));
    return *this;
  }

 private:
  static C& Self(TObject& o) { return dynamic_cast<C&>(o); }

  TPropInfo Named(std::string name, TPropKind kind) {
    TPropInfo p;
    p.Name = std::move(name);
    p.Kind = kind;
    return p;
  }

  template <class G, class S, class D>
  TPropInfo& Scalar(std::string name, TPropKind kind, G get, S set, const std::optional<D>& storage_default) {
    using T = ValueOf<G>;
    TPropInfo p = Named(std::move(name), kind);
    if (storage_default) p.StorageDefault = static_cast<int64_t>(*storage_default);
    p.Get = [get](TObject& o) -> TPropValue { return static_cast<int64_t>(std::invoke(get, Self(o))); };
    p.Set = [set](TObject& o, const TPropValue& v) { std::invoke(set, Self(o), static_cast<T>(std::get<int64_t>(v))); };
    return info_.AddProperty(std::move(p));
  }

  TPropInfo& Last() { return info_.LastProperty(); }

  TClassInfo& info_;
};

class TPropertyRegistry {
 public:
  // Registers class C (deriving from Parent, or a root when Parent is void) under `name`, with
  // `body(TClassBuilder<C>&)` declaring its members. A second registration of a name is ignored.
  template <class C, class Parent = void, class Body>
  void Class(std::string name, Body body) {
    TClassInfo* info = Add<C, Parent>(std::move(name));
    if (info == nullptr) return;
    TClassBuilder<C> builder(*info);
    body(builder);
  }

  // As Class, for a component a layout can create: `new C(owner)`.
  template <class C, class Parent = void, class Body>
  void Component(std::string name, Body body) {
    TClassInfo* info = Add<C, Parent>(std::move(name));
    if (info == nullptr) return;
    info->SetFactory([](TComponent* owner) -> TComponent* { return new C(owner); });
    TClassBuilder<C> builder(*info);
    body(builder);
  }

  // The class registered under `name` (case-insensitive), or null.
  const TClassInfo* FindClass(std::string_view name) const;
  // The class registered for this C++ type, or null.
  const TClassInfo* FindClass(std::type_index type) const;
  // The registered class of an object: its dynamic type, else its ClassName(), else `fallback`.
  const TClassInfo* ClassOf(const TObject& object, std::type_index fallback = typeid(void)) const;

 private:
  template <class C, class Parent>
  TClassInfo* Add(std::string name) {
    std::optional<std::type_index> parent;
    if constexpr (!std::is_void_v<Parent>) {
      static_assert(std::is_base_of_v<Parent, C>);
      parent = typeid(Parent);
    }
    return Add(std::move(name), typeid(C), parent);
  }
  TClassInfo* Add(std::string name, std::type_index type, std::optional<std::type_index> parent);

  std::vector<std::unique_ptr<TClassInfo>> classes_;
  std::map<std::type_index, TClassInfo*> by_type_;
};

// The one registry of the program.
TPropertyRegistry& PropertyRegistry();

// Enumeration tables of the platform's own types.
const TEnumInfo& PenStyleInfo();
const TEnumInfo& FontStyleInfo();
const TEnumInfo& AlignmentInfo();
const TEnumInfo& AnchorKindInfo();
const TEnumInfo& AlignInfo();

// Colour identifiers (clBlack ... clWhite, clBtnFace ...): the name of a colour, or empty
// when it has none; the colour of a name (case-insensitive), or nullopt.
std::string ColorToIdent(TColor color);
std::optional<TColor> IdentToColor(std::string_view ident);

// Case-insensitive equality of identifiers (ASCII).
bool SameText(std::string_view a, std::string_view b);

// Registers the platform's own classes (TFont, the controls, TForm, TButton, TCheckBox);
// idempotent. The layout reader and writer call it themselves.
void RegisterPlatformClasses();

}  // namespace vexa
