#pragma once
// The closed registry of types that data can name: components (created by
// name) and records (nested values), each with the fields data may set and
// read, and the methods data, delayed calls and messages may call by name.
// Nothing unregistered is callable by name. Messages sent from level data
// (sendDataMessage) reach only methods marked fromData().
//
//   TypeRegistry::instance().addComponent<Door, Behaviour>("Door")
//       .field("openAngle", &Door::openAngle)
//       .method("Open", &Door::open)
//       .method("SetLocked", &Door::setLocked)    // one bool argument
//       .method("Ring", &Door::ring).fromData();  // level data may send it

#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Value.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

class Component;

struct FieldInfo {
    std::string name;
    std::function<Json(const void* self, FieldContext&)> write;
    std::function<bool(void* self, const Json&, FieldContext&)> read;
    bool readOnly = false; // a property: read by name, never set from data
};

struct MethodInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
    // Returns false when the argument does not fit.
    std::function<bool(void* self, Object& target, const Value&)> call;
    bool fromData = false; // level data's messages may call it
};

struct TypeInfo;

// A field or method together with the type that declared it; `self` pointers
// passed to it must point at that type (use TypeInfo::fromObject).
struct FieldRef {
    const TypeInfo* owner = nullptr;
    const FieldInfo* field = nullptr;
    explicit operator bool() const { return field != nullptr; }
};
struct MethodRef {
    const TypeInfo* owner = nullptr;
    const MethodInfo* method = nullptr;
    explicit operator bool() const { return method != nullptr; }
};

struct TypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::type_index baseType = typeid(void); // as registered; `base` once that type is registered too
    const TypeInfo* base = nullptr;
    bool isComponent = false;
    std::function<std::unique_ptr<Component>()> create; // empty for records and abstract types
    std::function<void*(Object*)> fromObject;           // null when the object is not one
    std::function<void*()> makeRecord;                  // records: a default value
    std::function<void(void*)> freeRecord;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;

    // Searches this type, then its bases.
    FieldRef findField(std::string_view name) const;
    MethodRef findMethod(std::string_view name) const;
    // Fields of the bases first, then this type's own.
    std::vector<FieldRef> allFields() const;
    bool isA(const TypeInfo& other) const;
};

template <class T> class TypeBuilder;

class TypeRegistry {
public:
    static TypeRegistry& instance();

    // Registers a component type; Base is its registered base (or Object,
    // Component or Behaviour). Abstract types are registered without a factory.
    // Order does not matter: a base registered later is linked when it comes.
    template <class T, class Base> TypeBuilder<T> addComponent(std::string name) {
        static_assert(std::is_base_of_v<Base, T>);
        TypeInfo& t = add(std::move(name), typeid(T), typeid(Base));
        t.isComponent = true;
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
            t.create = [] {
                auto c = std::unique_ptr<Component>(new T());
                c->phases_ = Component::phasesOf<T>();
                return c;
            };
        t.fromObject = [](Object* o) -> void* { return dynamic_cast<T*>(o); };
        return TypeBuilder<T>(t);
    }
    // Registers a plain record (a nested value in data, or a JSON document).
    template <class T> TypeBuilder<T> addRecord(std::string name) {
        TypeInfo& t = add(std::move(name), typeid(T), typeid(void));
        t.makeRecord = [] { return static_cast<void*>(new T()); };
        t.freeRecord = [](void* p) { delete static_cast<T*>(p); };
        return TypeBuilder<T>(t);
    }

    const TypeInfo* find(std::string_view name) const;
    const TypeInfo* find(std::type_index type) const;
    // The registered type of an object's dynamic type, or of its nearest
    // registered base.
    const TypeInfo* typeOf(const Object& object) const;
    std::unique_ptr<Component> create(std::string_view name) const;

    // One line per type whose base is neither registered nor an engine root
    // (Object, Component, Behaviour); such a type would silently lose the
    // base's fields and methods. Empty when registration is whole.
    std::vector<std::string> unresolvedBases() const;

    // Calls a registered method on target; logs and returns false when the
    // method is unknown to the target's type or the argument does not fit.
    bool invoke(Object& target, std::string_view method, const Value& arg = {}) const;
    bool hasMethod(const Object& target, std::string_view method) const;
    // Reads a registered field by name.
    std::optional<Json> readField(const Object& target, std::string_view field) const;

private:
    TypeInfo& add(std::string name, std::type_index type, std::type_index base);
    std::unordered_map<std::string, std::unique_ptr<TypeInfo>> byName_;
    std::unordered_map<std::type_index, TypeInfo*> byType_;
    // Types whose base was not registered when they were, by that base.
    std::unordered_multimap<std::type_index, TypeInfo*> awaitingBase_;
};

// Converts a method's argument from a Value.
template <class A> struct ArgTraits;
template <> struct ArgTraits<int> {
    static constexpr ArgKind kind = ArgKind::Int;
    static std::optional<int> from(const Value& v) {
        if (auto* i = std::get_if<int>(&v)) return *i;
        return std::nullopt;
    }
};
template <> struct ArgTraits<float> {
    static constexpr ArgKind kind = ArgKind::Float;
    static std::optional<float> from(const Value& v) {
        if (auto* f = std::get_if<float>(&v)) return *f;
        if (auto* i = std::get_if<int>(&v)) return static_cast<float>(*i);
        return std::nullopt;
    }
};
template <> struct ArgTraits<bool> {
    static constexpr ArgKind kind = ArgKind::Bool;
    static std::optional<bool> from(const Value& v) {
        if (auto* b = std::get_if<bool>(&v)) return *b;
        return std::nullopt;
    }
};
template <> struct ArgTraits<std::string> {
    static constexpr ArgKind kind = ArgKind::String;
    static std::optional<std::string> from(const Value& v) {
        if (auto* s = std::get_if<std::string>(&v)) return *s;
        return std::nullopt;
    }
};
template <> struct ArgTraits<Object*> {
    static constexpr ArgKind kind = ArgKind::Object;
    static std::optional<Object*> from(const Value& v) {
        if (auto* h = std::get_if<Handle<Object>>(&v)) return h->get();
        if (std::holds_alternative<std::monostate>(v)) return static_cast<Object*>(nullptr);
        return std::nullopt;
    }
};

// Starts a routine returned by a method called by name (see Behaviour).
void startRoutineByName(Object& target, Routine routine, const std::string& name);

template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    template <class M> TypeBuilder& field(std::string name, M T::*member) {
        info_.fields.push_back(FieldInfo{
            std::move(name),
            [member](const void* self, FieldContext& ctx) {
                return FieldCodec<M>::write(static_cast<const T*>(self)->*member, ctx);
            },
            [member](void* self, const Json& j, FieldContext& ctx) {
                return FieldCodec<M>::read(j, static_cast<T*>(self)->*member, ctx);
            }});
        return *this;
    }

    // A value read by name only (for example a computed property).
    template <class G> TypeBuilder& property(std::string name, G getter) {
        info_.fields.push_back(FieldInfo{
            std::move(name),
            [getter](const void* self, FieldContext& ctx) {
                auto v = (static_cast<const T*>(self)->*getter)();
                return FieldCodec<std::decay_t<decltype(v)>>::write(v, ctx);
            },
            [](void*, const Json&, FieldContext& ctx) {
                ctx.error("read-only property");
                return false;
            }});
        info_.fields.back().readOnly = true;
        return *this;
    }

    TypeBuilder& method(std::string name, void (T::*fn)()) {
        add(std::move(name), ArgKind::None, [fn](void* self, Object&, const Value& v) {
            if (!std::holds_alternative<std::monostate>(v)) return false;
            (static_cast<T*>(self)->*fn)();
            return true;
        });
        return *this;
    }

    template <class A> TypeBuilder& method(std::string name, void (T::*fn)(A)) {
        using Arg = std::conditional_t<std::is_pointer_v<std::decay_t<A>>, Object*, std::decay_t<A>>;
        add(std::move(name), ArgTraits<Arg>::kind, [fn](void* self, Object&, const Value& v) {
            auto a = ArgTraits<Arg>::from(v);
            if (!a) return false;
            if constexpr (std::is_pointer_v<std::decay_t<A>>) {
                using P = std::remove_pointer_t<std::decay_t<A>>;
                P* p = *a ? dynamic_cast<P*>(*a) : nullptr;
                if (*a && !p) return false;
                (static_cast<T*>(self)->*fn)(p);
            } else {
                (static_cast<T*>(self)->*fn)(*a);
            }
            return true;
        });
        return *this;
    }

    // A method returning a routine: calling it by name starts the routine on
    // the target, named after the method.
    TypeBuilder& method(std::string name, Routine (T::*fn)()) {
        std::string routineName = name;
        add(std::move(name), ArgKind::None, [fn, routineName](void* self, Object& target, const Value& v) {
            if (!std::holds_alternative<std::monostate>(v)) return false;
            startRoutineByName(target, (static_cast<T*>(self)->*fn)(), routineName);
            return true;
        });
        return *this;
    }

    // Lets level data's messages call the method registered last.
    TypeBuilder& fromData() {
        if (!info_.methods.empty()) info_.methods.back().fromData = true;
        return *this;
    }

    TypeInfo& info() { return info_; }

private:
    void add(std::string name, ArgKind kind, std::function<bool(void*, Object&, const Value&)> call) {
        info_.methods.push_back(MethodInfo{std::move(name), kind, std::move(call)});
    }
    TypeInfo& info_;
};

} // namespace engine
