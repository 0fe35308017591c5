#pragma once
// How a field's value is read from and written to JSON. Scene files, the
// record helpers (JsonRecord.h) and property reads by name all use these.
//
// Built in: bool, integers, floats, std::string, Vec2, Vec3, Quat (as Euler
// degrees), Color, std::vector<T>, Handle<T> (object references, resolved by
// the FieldContext), enums with EnumInfo (by name) and any record type
// registered with TypeRegistry::addRecord.

#include "engine/core/Handle.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/util/EnumNames.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

namespace engine {

using Json = nlohmann::ordered_json;

// Context of one read or write: where errors go and how references map.
class FieldContext {
public:
    virtual ~FieldContext() = default;
    virtual void error(const std::string& message) = 0;
    // Resolves an object reference; `assign` may run later (after the whole
    // file is built) and receives null for a reference that did not resolve.
    virtual void resolveObject(const Json& reference, std::function<void(Object*)> assign);
    // The JSON form of a reference to `object` (null when none).
    virtual Json writeObject(const Object* object);
    // Path of the field being read, for messages ("Lid/Box.speed").
    std::string path;
};

// Reports errors to the log; object references are written by name and not
// resolved on read.
class LoggingFieldContext : public FieldContext {
public:
    explicit LoggingFieldContext(std::string tag = "Json") : tag_(std::move(tag)) {}
    void error(const std::string& message) override;
    int errors() const { return errors_; }

private:
    std::string tag_;
    int errors_ = 0;
};

// A JSON number as an arithmetic T; false when it is not a number or lies
// outside T's range (checked before converting, which would be undefined),
// and for an integer T when it has a fraction.
template <class T>
bool jsonNumberAs(const Json& j, T& out) {
    static_assert(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>);
    using Limits = std::numeric_limits<T>;
    if (j.is_number_unsigned()) {
        const uint64_t v = j.get<uint64_t>();
        if constexpr (std::is_integral_v<T>)
            if (v > static_cast<uint64_t>(Limits::max())) return false;
        out = static_cast<T>(v);
        return true;
    }
    if (j.is_number_integer()) {
        const int64_t v = j.get<int64_t>();
        if constexpr (std::is_integral_v<T>)
            if (std::cmp_less(v, Limits::min()) || std::cmp_greater(v, Limits::max())) return false;
        out = static_cast<T>(v);
        return true;
    }
    if (!j.is_number_float()) return false;
    const double d = j.get<double>();
    if constexpr (std::is_integral_v<T>) {
        // T holds [-2^digits, 2^digits) (from 0 when unsigned); powers of two are exact in double.
        const double upper = std::ldexp(1.0, Limits::digits);
        const double lower = Limits::is_signed ? -upper : 0.0;
        if (!(d >= lower && d < upper) || d != std::trunc(d)) return false;
    } else {
        if (!(d >= -static_cast<double>(Limits::max()) && d <= static_cast<double>(Limits::max()))) return false;
    }
    out = static_cast<T>(d);
    return true;
}

// Record types registered by name; implemented in TypeRegistry.cpp.
Json writeRecord(std::type_index type, const void* value, FieldContext& ctx);
bool readRecord(std::type_index type, void* value, const Json& json, FieldContext& ctx);

template <class T, class Enable = void>
struct FieldCodec {
    static Json write(const T& v, FieldContext& ctx) { return writeRecord(typeid(T), &v, ctx); }
    static bool read(const Json& j, T& v, FieldContext& ctx) { return readRecord(typeid(T), &v, j, ctx); }
};

template <>
struct FieldCodec<bool> {
    static Json write(bool v, FieldContext&) { return v; }
    static bool read(const Json& j, bool& v, FieldContext& ctx) {
        if (j.is_boolean()) { v = j.get<bool>(); return true; }
        if (j.is_number_integer()) { v = j.get<long long>() != 0; return true; }
        ctx.error("expected a bool");
        return false;
    }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static Json write(T v, FieldContext&) { return v; }
    static bool read(const Json& j, T& v, FieldContext& ctx) {
        if (jsonNumberAs(j, v)) return true;
        ctx.error(j.is_number() ? "integer out of range" : "expected an integer");
        return false;
    }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static Json write(T v, FieldContext&) { return v; }
    static bool read(const Json& j, T& v, FieldContext& ctx) {
        if (jsonNumberAs(j, v)) return true;
        ctx.error(j.is_number() ? "number out of range" : "expected a number");
        return false;
    }
};

template <>
struct FieldCodec<std::string> {
    static Json write(const std::string& v, FieldContext&) { return v; }
    static bool read(const Json& j, std::string& v, FieldContext& ctx) {
        if (j.is_string()) { v = j.get<std::string>(); return true; }
        if (j.is_null()) { v.clear(); return true; }
        ctx.error("expected a string");
        return false;
    }
};

// Reads [x, y(, z, w)] or {"x":.., "y":..}; n is the number of components.
bool readFloats(const Json& j, const char* const* names, float* out, size_t n, size_t required, FieldContext& ctx);

template <>
struct FieldCodec<Vec2> {
    static Json write(Vec2 v, FieldContext&) { return Json::array({v.x, v.y}); }
    static bool read(const Json& j, Vec2& v, FieldContext& ctx) {
        static const char* const names[] = {"x", "y"};
        float f[2] = {v.x, v.y};
        if (!readFloats(j, names, f, 2, 2, ctx)) return false;
        v = {f[0], f[1]};
        return true;
    }
};

template <>
struct FieldCodec<Vec3> {
    static Json write(Vec3 v, FieldContext&) { return Json::array({v.x, v.y, v.z}); }
    static bool read(const Json& j, Vec3& v, FieldContext& ctx) {
        static const char* const names[] = {"x", "y", "z"};
        float f[3] = {v.x, v.y, 0};
        if (!readFloats(j, names, f, 3, 2, ctx)) return false;
        v = {f[0], f[1], f[2]};
        return true;
    }
};

// Rotations are written as Euler degrees.
template <>
struct FieldCodec<Quat> {
    static Json write(Quat q, FieldContext& ctx) { return FieldCodec<Vec3>::write(q.eulerAngles(), ctx); }
    static bool read(const Json& j, Quat& q, FieldContext& ctx) {
        Vec3 e;
        if (j.is_number()) {
            float z = 0;
            if (!jsonNumberAs(j, z)) { ctx.error("number out of range"); return false; }
            q = Quat::euler(0, 0, z);
            return true;
        }
        if (!FieldCodec<Vec3>::read(j, e, ctx)) return false;
        q = Quat::euler(e);
        return true;
    }
};

// Colours: [r, g, b(, a)] in 0..1 or "#RRGGBB(AA)".
template <>
struct FieldCodec<Color> {
    static Json write(Color c, FieldContext&) { return Json::array({c.r, c.g, c.b, c.a}); }
    static bool read(const Json& j, Color& c, FieldContext& ctx);
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static Json write(const std::vector<T>& v, FieldContext& ctx) {
        Json out = Json::array();
        for (const T& e : v) out.push_back(FieldCodec<T>::write(e, ctx));
        return out;
    }
    static bool read(const Json& j, std::vector<T>& v, FieldContext& ctx) {
        if (!j.is_array()) { ctx.error("expected a list"); return false; }
        std::vector<T> out(j.size());
        std::string base = ctx.path;
        bool ok = true;
        for (size_t i = 0; i < j.size(); ++i) {
            ctx.path = base + "[" + std::to_string(i) + "]";
            if constexpr (std::is_same_v<T, bool>) {
                bool b = false;
                ok = FieldCodec<bool>::read(j[i], b, ctx) && ok;
                out[i] = b;
            } else {
                ok = FieldCodec<T>::read(j[i], out[i], ctx) && ok;
            }
        }
        ctx.path = base;
        v = std::move(out);
        return ok;
    }
};

// Enums with an EnumInfo table: written by name; read from a name or number.
// A number (or numeric text) must be one of the values; anything else is an
// error and the field keeps its value.
template <class T>
struct FieldCodec<T, std::enable_if_t<NamedEnum<T>>> {
    static Json write(T v, FieldContext&) { return enumName(v); }
    static bool read(const Json& j, T& v, FieldContext& ctx) {
        std::optional<T> parsed;
        if (j.is_string()) {
            parsed = parseEnum<T>(j.get<std::string>());
            if (parsed && !isEnumValue<T>(static_cast<long long>(*parsed))) parsed.reset();
        } else if (j.is_number_unsigned()) {
            if (j.get<unsigned long long>() <= static_cast<unsigned long long>(std::numeric_limits<long long>::max()) &&
                isEnumValue<T>(j.get<long long>()))
                parsed = static_cast<T>(j.get<long long>());
        } else if (j.is_number_integer() && isEnumValue<T>(j.get<long long>())) {
            parsed = static_cast<T>(j.get<long long>());
        }
        if (!parsed) {
            ctx.error("unknown value " + j.dump() + " (one of: " + enumNameList<T>() + ")");
            return false;
        }
        v = *parsed;
        return true;
    }
};

// Object and component references. Reading may complete later, once the
// target exists; the field then holds null until it does.
template <class T>
struct FieldCodec<Handle<T>> {
    static Json write(const Handle<T>& h, FieldContext& ctx) { return ctx.writeObject(h.get()); }
    static bool read(const Json& j, Handle<T>& h, FieldContext& ctx) {
        if (j.is_null()) { h = nullptr; return true; }
        Handle<T>* field = &h;
        std::string path = ctx.path;
        FieldContext* c = &ctx;
        ctx.resolveObject(j, [field, path, c](Object* o) {
            T* t = o ? dynamic_cast<T*>(o) : nullptr;
            if (o && !t) c->error(path + ": reference has the wrong type");
            *field = Handle<T>(t);
        });
        return true;
    }
};

} // namespace engine
