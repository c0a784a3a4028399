#pragma once
// The type registry: every component type lists its fields (in declaration order) and its
// bindable methods once, in a static describe(TypeInfo&). Content files set fields by these
// names, UI bindings and Invoke call methods by them, and Instantiate copies through them.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <concepts>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <variant>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace tsim {

class Behaviour;
class Component;
class SceneObject;
class Transform;
class TypeInfo;

enum class FieldKind { Bool, Int, Float, String, Color, Vec2, Vec3, Quat, Enum, ObjectRef, ComponentRef, Call, Array };

// How a field's storage is read and written without knowing its C++ type.
struct FieldType {
    FieldKind kind = FieldKind::Int;
    std::string refType;                 // ComponentRef: the component's type name
    std::vector<std::string> enumNames;  // Enum: names of the values 0, 1, 2, ...
    std::shared_ptr<FieldType> element;  // Array: the element type

    std::function<void(void* dst, const void* src)> copy;
    // Enum storage as int.
    std::function<int(const void*)> getEnum;
    std::function<void(void*, int)> setEnum;
    // Refs: assign returns false when the target has the wrong type.
    std::function<Object*(const void*)> getRef;
    std::function<bool(void*, Object*)> setRef;
    // Arrays.
    std::function<size_t(const void*)> size;
    std::function<void(void*, size_t)> resize;
    std::function<void*(void*, size_t)> at;
};

// The values a number field can take, where content could otherwise ask for a mesh of two
// billion segments: a value outside is reported and the field keeps its default.
struct FieldRange {
    double lowest;
    double highest;
};

// What a text field (or each text of an array) names, when it names something the content must have.
enum class NameOf { Nothing, Sound, Material };

struct FieldInfo {
    std::string name;
    std::shared_ptr<FieldType> type;
    std::function<void*(Component&)> address;
    std::optional<FieldRange> range;  // number fields only
    // A reference (or each reference of an array) the behaviour cannot do without: content that
    // leaves it unset is reported where it loads. Other references may stay unset.
    bool needed = false;
    NameOf names = NameOf::Nothing;  // a text naming a sound or a material: a name naming none is reported
};

// The wording of a name that resolves to nothing, the same where content loads and where a
// behaviour runs: "no sound named \"horn\"".
std::string noneNamed(NameOf kind, const std::string& name);

// Whether a value of this type can hold references (an object, a component, a bound call's
// target), itself or in its elements.
bool holdsRefs(const FieldType& type);
// Points each reference held at `addr` whose target `copyOf` lists at that target's copy; the
// others stay as they are. Used when a tree of objects is copied.
void remapRefs(const FieldType& type, void* addr, const std::unordered_map<const Object*, Object*>& copyOf);

// Vec2 carries two-number events (a drag's horizontal and vertical amounts).
using MethodArg = std::variant<std::monostate, int, float, std::string, bool, Vec2>;
enum class ArgKind { None, Int, Float, String, Bool, Vec2 };

struct MethodInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
    std::function<void(Component&, const MethodArg&)> call;
};

template <class T> struct FieldTypeOf;

// Gives a new component to its object, as SceneObject::AddComponent does. Each type's factory
// is defined here, where the registry takes its address, so that no build depends on another
// file having kept an out-of-line copy.
Component* attachComponent(SceneObject& owner, std::unique_ptr<Component> component);
template <class T>
Component* createComponent(SceneObject& owner) {
    return attachComponent(owner, std::make_unique<T>());
}

class TypeInfo {
public:
    TypeInfo(std::string name, const TypeInfo* base) : name_(std::move(name)), base_(base) {}

    const std::string& name() const { return name_; }
    const TypeInfo* base() const { return base_; }
    bool isA(const std::string& typeName) const;

    template <class C, class F>
    void field(const char* name, F C::*member) {
        addField(name, FieldTypeOf<F>::make(), member);
    }
    template <class C, class F>
        requires std::is_same_v<F, int> || std::is_same_v<F, float>
    void field(const char* name, F C::*member, FieldRange range) {
        addField(name, FieldTypeOf<F>::make(), member);
        fields_.back().range = range;
    }
    // A reference the behaviour cannot do without, read with require(): content that leaves it
    // unset (or an element of the array unset) is reported as it loads and by `train-sim validate`.
    template <class C, class F>
        requires (FieldTypeOf<F>::kHoldsRef)
    void needed(const char* name, F C::*member) {
        addField(name, FieldTypeOf<F>::make(), member);
        fields_.back().needed = true;
    }
    // A text naming a sound ("" for none): a name that resolves to no sound is reported as it loads.
    template <class C>
    void soundName(const char* name, std::string C::*member) {
        field(name, member);
        fields_.back().names = NameOf::Sound;
    }
    // Texts naming materials (the look and the texture of a mesh), each checked as it loads.
    template <class C>
    void materialNames(const char* name, std::vector<std::string> C::*member) {
        field(name, member);
        fields_.back().names = NameOf::Material;
    }
    // A field whose storage is shared by every component of the type (a name into the game's
    // state): reading or writing it on any of them reaches the same value.
    template <class F>
    void sharedField(const char* name, F* storage) {
        fields_.push_back(FieldInfo{name, FieldTypeOf<F>::make(), [storage](Component&) -> void* { return storage; }, std::nullopt});
    }
    // Enums are listed with the names content files use for their values.
    template <class C, class E>
    void enumField(const char* name, E C::*member, std::vector<std::string> names) {
        static_assert(std::is_enum_v<E>);
        auto t = std::make_shared<FieldType>();
        t->kind = FieldKind::Enum;
        t->enumNames = std::move(names);
        t->copy = [](void* d, const void* s) { *static_cast<E*>(d) = *static_cast<const E*>(s); };
        t->getEnum = [](const void* p) { return static_cast<int>(*static_cast<const E*>(p)); };
        t->setEnum = [](void* p, int v) { *static_cast<E*>(p) = static_cast<E>(v); };
        addField(name, t, member);
    }

    template <class C>
    void method(const char* name, void (C::*m)()) {
        addMethod(name, ArgKind::None, [m](Component& c, const MethodArg&) { (static_cast<C&>(c).*m)(); });
    }
    template <class C>
    void method(const char* name, void (C::*m)(int)) {
        addMethod(name, ArgKind::Int, [m](Component& c, const MethodArg& a) { (static_cast<C&>(c).*m)(argAs<int>(a)); });
    }
    template <class C>
    void method(const char* name, void (C::*m)(float)) {
        addMethod(name, ArgKind::Float,
                  [m](Component& c, const MethodArg& a) { (static_cast<C&>(c).*m)(argAs<float>(a)); });
    }
    template <class C>
    void method(const char* name, void (C::*m)(bool)) {
        addMethod(name, ArgKind::Bool, [m](Component& c, const MethodArg& a) { (static_cast<C&>(c).*m)(argAs<bool>(a)); });
    }
    template <class C>
    void method(const char* name, void (C::*m)(std::string)) {
        addMethod(name, ArgKind::String,
                  [m](Component& c, const MethodArg& a) { (static_cast<C&>(c).*m)(argAs<std::string>(a)); });
    }
    template <class C>
    void method(const char* name, void (C::*m)(const std::string&)) {
        addMethod(name, ArgKind::String,
                  [m](Component& c, const MethodArg& a) { (static_cast<C&>(c).*m)(argAs<std::string>(a)); });
    }
    template <class C>
    void method(const char* name, void (C::*m)(Vec2)) {
        addMethod(name, ArgKind::Vec2, [m](Component& c, const MethodArg& a) { (static_cast<C&>(c).*m)(vec2Arg(a)); });
    }
    // Two numbers, as drag handlers take them: (horizontal, vertical).
    template <class C>
    void method(const char* name, void (C::*m)(float, float)) {
        addMethod(name, ArgKind::Vec2, [m](Component& c, const MethodArg& a) {
            const Vec2 v = vec2Arg(a);
            (static_cast<C&>(c).*m)(v.x, v.y);
        });
    }

    // Own fields after the base type's, in declaration order.
    std::vector<const FieldInfo*> fields() const;
    // The fields whose references content must get right (needed ones, names), base type's first.
    const std::vector<const FieldInfo*>& checkedFields() const;
    const FieldInfo* findField(const std::string& name) const;
    const MethodInfo* findMethod(const std::string& name) const;
    std::vector<const MethodInfo*> methods() const;

    // Creates the component on an object (set by the registry).
    std::function<Component*(SceneObject&)> create;

    // The C++ class this describes, and whether that class may do anything in Update or
    // LateUpdate: false only when it keeps Behaviour's empty ones, so that the frame loop can
    // leave it out of those passes. (A subclass without its own TSIM_TYPE has another C++ class
    // and is always called.)
    const std::type_info* cppType = nullptr;
    bool mayUpdate = true;
    bool mayLateUpdate = true;

private:
    template <class C, class F>
    void addField(const char* name, std::shared_ptr<FieldType> type, F C::*member) {
        fields_.push_back(FieldInfo{name, std::move(type), [member](Component& c) -> void* {
                                        return &(static_cast<C&>(c).*member);
                                    }, std::nullopt});
    }
    void addMethod(const char* name, ArgKind kind, std::function<void(Component&, const MethodArg&)> call) {
        methods_.push_back(MethodInfo{name, kind, std::move(call)});
    }
    template <class A>
    static A argAs(const MethodArg& a) {
        if (auto p = std::get_if<A>(&a)) return *p;
        if constexpr (std::is_arithmetic_v<A>) {
            if (auto i = std::get_if<int>(&a)) return static_cast<A>(*i);
            if (auto f = std::get_if<float>(&a)) return static_cast<A>(*f);
            if (auto b = std::get_if<bool>(&a)) return static_cast<A>(*b);
        }
        return A{};
    }

    static Vec2 vec2Arg(const MethodArg& a) {
        if (auto p = std::get_if<Vec2>(&a)) return *p;
        return Vec2(0.0f, 0.0f);
    }

    std::string name_;
    const TypeInfo* base_;
    std::vector<FieldInfo> fields_;
    std::vector<MethodInfo> methods_;
    mutable std::optional<std::vector<const FieldInfo*>> checked_;  // worked out when first asked for
};

// ---- field types ----------------------------------------------------------------------------

template <class T>
std::shared_ptr<FieldType> plainFieldType(FieldKind kind) {
    auto t = std::make_shared<FieldType>();
    t->kind = kind;
    t->copy = [](void* d, const void* s) { *static_cast<T*>(d) = *static_cast<const T*>(s); };
    return t;
}

template <> struct FieldTypeOf<bool> { static auto make() { return plainFieldType<bool>(FieldKind::Bool); } };
template <> struct FieldTypeOf<int> { static auto make() { return plainFieldType<int>(FieldKind::Int); } };
template <> struct FieldTypeOf<float> { static auto make() { return plainFieldType<float>(FieldKind::Float); } };
template <> struct FieldTypeOf<std::string> { static auto make() { return plainFieldType<std::string>(FieldKind::String); } };
template <> struct FieldTypeOf<Color> { static auto make() { return plainFieldType<Color>(FieldKind::Color); } };
template <> struct FieldTypeOf<Vec2> { static auto make() { return plainFieldType<Vec2>(FieldKind::Vec2); } };
template <> struct FieldTypeOf<Vec3> { static auto make() { return plainFieldType<Vec3>(FieldKind::Vec3); } };
template <> struct FieldTypeOf<Quat> { static auto make() { return plainFieldType<Quat>(FieldKind::Quat); } };

template <class T>
struct FieldTypeOf<Ref<T>> {
    static constexpr bool kHoldsRef = true;
    static std::shared_ptr<FieldType> make() {
        auto t = plainFieldType<Ref<T>>(std::is_same_v<T, SceneObject> ? FieldKind::ObjectRef : FieldKind::ComponentRef);
        if constexpr (!std::is_same_v<T, SceneObject>) t->refType = T::kTypeName;
        t->getRef = [](const void* p) -> Object* { return static_cast<const Ref<T>*>(p)->get(); };
        t->setRef = [](void* p, Object* target) {
            if (!target) {
                *static_cast<Ref<T>*>(p) = nullptr;
                return true;
            }
            T* typed = dynamic_cast<T*>(target);
            if (!typed) return false;
            *static_cast<Ref<T>*>(p) = Ref<T>(typed);
            return true;
        };
        return t;
    }
};

template <class T>
struct FieldTypeOf<std::vector<T>> {
    static constexpr bool kHoldsRef = requires { requires FieldTypeOf<T>::kHoldsRef; };
    static std::shared_ptr<FieldType> make() {
        auto t = plainFieldType<std::vector<T>>(FieldKind::Array);
        t->element = FieldTypeOf<T>::make();
        t->size = [](const void* p) { return static_cast<const std::vector<T>*>(p)->size(); };
        t->resize = [](void* p, size_t n) { static_cast<std::vector<T>*>(p)->resize(n); };
        t->at = [](void* p, size_t i) -> void* { return &(*static_cast<std::vector<T>*>(p))[i]; };
        return t;
    }
};

// ---- the registry ---------------------------------------------------------------------------

class TypeRegistry {
public:
    static const TypeInfo* find(const std::string& name);
    static std::vector<const TypeInfo*> all();

    template <class T>
    static const TypeInfo& get() {
        static const TypeInfo& info = build<T>();
        return info;
    }

private:
    template <class T>
    static const TypeInfo& build() {
        const TypeInfo* base = nullptr;
        if constexpr (!std::is_same_v<typename T::BaseType, void>) base = &get<typename T::BaseType>();
        auto info = std::make_unique<TypeInfo>(T::kTypeName, base);
        T::describe(*info);
        info->cppType = &typeid(T);
        // Only a hook that is provably Behaviour's own counts as empty; anything else is called.
        if constexpr (requires { { &T::Update } -> std::same_as<void (Behaviour::*)()>; }) info->mayUpdate = false;
        if constexpr (requires { { &T::LateUpdate } -> std::same_as<void (Behaviour::*)()>; }) info->mayLateUpdate = false;
        if constexpr (!std::is_abstract_v<T>) info->create = [](SceneObject& o) { return createComponent<T>(o); };
        return add(std::move(info));
    }
    static const TypeInfo& add(std::unique_ptr<TypeInfo> info);
};

template <class T>
struct TypeRegistrar {
    TypeRegistrar() { TypeRegistry::get<T>(); }
};

}  // namespace tsim

// Inside a component class: its registry name and base. describe() must be declared too.
#define TSIM_TYPE(Class, Base)                                                      \
public:                                                                             \
    using BaseType = Base;                                                          \
    static constexpr const char* kTypeName = #Class;                                \
    const ::tsim::TypeInfo& typeInfo() const override { return ::tsim::TypeRegistry::get<Class>(); } \
                                                                                    \
private:

// In the component's .cpp: makes the type known to content files by name.
#define TSIM_REGISTER(Class) static const ::tsim::TypeRegistrar<Class> tsim_registrar_##Class
