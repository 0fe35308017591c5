/*
 * Maps type names and C++ types to TypeInfo entries, and uses them to create components, call
 * methods and convert fields to and from JSON. Lookups on a live object go through typeOf(), then
 * search the type and its linked bases; the result carries the declaring type, whose fromObject
 * supplies the matching self pointer. Records take the shorter path of writeRecord() and
 * readRecord(), which look up the static type directly. Errors in data are reported through a
 * FieldContext, whose path names the field being read.
 */
#include "engine/core/TypeRegistry.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/log/Log.h"
#include "engine/core/RoutineScheduler.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace engine {

// --- FieldContext -------------------------------------------------------------

// Without a scene to look in, every reference resolves to null.
void FieldContext::resolveObject(const Json& /*reference*/, std::function<void(Object*)> assign) {
    assign(nullptr);
}

Json FieldContext::writeObject(const Object* object) {
    if (!object) return nullptr;
    return Json{{"name", object->name()}};
}

void LoggingFieldContext::error(const std::string& message) {
    ++errors_;
    Log::error(tag_, path.empty() ? message : path + ": " + message);
}

bool readFloats(const Json& j, const char* const* names, float* out, size_t n, size_t required, FieldContext& ctx) {
    if (j.is_array()) {
        // A list may leave out trailing optional numbers; their slots in out keep the values the
        // caller put there.
        if (j.size() < required || j.size() > n) {
            ctx.error("expected " + std::to_string(required) + " to " + std::to_string(n) + " numbers");
            return false;
        }
        for (size_t i = 0; i < j.size(); ++i) {
            if (!j[i].is_number()) { ctx.error("expected numbers"); return false; }
            if (!jsonNumberAs(j[i], out[i])) { ctx.error("number out of range"); return false; }
        }
        return true;
    }
    if (j.is_object()) {
        // Names that are absent keep the caller's value, so {"y": 2} changes y alone. Keys outside
        // names are ignored here.
        for (size_t i = 0; i < n; ++i) {
            auto it = j.find(names[i]);
            if (it == j.end()) continue;
            if (!it->is_number()) { ctx.error(std::string("expected a number for ") + names[i]); return false; }
            if (!jsonNumberAs(*it, out[i])) { ctx.error(std::string("number out of range for ") + names[i]); return false; }
        }
        return true;
    }
    ctx.error("expected a list of numbers");
    return false;
}

bool FieldCodec<Color>::read(const Json& j, Color& c, FieldContext& ctx) {
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        unsigned r = 0, g = 0, b = 0, a = 255;
        int n = 0;
        if (s.size() == 7 && s[0] == '#') n = std::sscanf(s.c_str(), "#%02x%02x%02x", &r, &g, &b);
        else if (s.size() == 9 && s[0] == '#') n = std::sscanf(s.c_str(), "#%02x%02x%02x%02x", &r, &g, &b, &a);
        // n stays 0 for a wrong length or a missing '#'. "#ff8000" scans three values and keeps
        // alpha at 255, giving red 1, green 128/255, blue 0 and alpha 1.
        if (n < 3) { ctx.error("bad colour text '" + s + "'"); return false; }
        auto unit = [](unsigned byte) { return static_cast<float>(byte) / 255.0f; }; // bytes: exact in float
        c = {unit(r), unit(g), unit(b), unit(a)};
        return true;
    }
    static const char* const names[] = {"r", "g", "b", "a"};
    // Works on a copy, so a failed read leaves c untouched. Omitted alpha becomes 1, whereas a
    // colour channel missing from an object keeps its current value.
    float f[4] = {c.r, c.g, c.b, 1.0f};
    if (!readFloats(j, names, f, 4, 3, ctx)) return false;
    c = {f[0], f[1], f[2], f[3]};
    return true;
}

// --- TypeInfo --------------------------------------------------------------------

FieldRef TypeInfo::findField(std::string_view n) const {
    // The most derived declaration wins when a base has a field of the same name.
    for (const TypeInfo* t = this; t; t = t->base)
        for (const FieldInfo& f : t->fields)
            if (f.name == n) return {t, &f};
    return {};
}

MethodRef TypeInfo::findMethod(std::string_view n) const {
    for (const TypeInfo* t = this; t; t = t->base)
        for (const MethodInfo& m : t->methods)
            if (m.name == n) return {t, &m};
    return {};
}

std::vector<FieldRef> TypeInfo::allFields() const {
    std::vector<FieldRef> out;
    if (base) out = base->allFields();
    for (const FieldInfo& f : fields) out.push_back({this, &f});
    return out;
}

bool TypeInfo::isA(const TypeInfo& other) const {
    for (const TypeInfo* t = this; t; t = t->base)
        if (t == &other) return true;
    return false;
}

// --- TypeRegistry ------------------------------------------------------------------

TypeRegistry& TypeRegistry::instance() {
    static TypeRegistry r;
    return r;
}

TypeInfo& TypeRegistry::add(std::string name, std::type_index type, std::type_index base) {
    auto it = byName_.find(name);
    if (it != byName_.end()) {
        // Registering twice replaces the members (registration functions may run again).
        TypeInfo& t = *it->second;
        // The entry itself stays in place, so base links and byType_ pointers remain valid. A
        // FieldRef or MethodRef taken earlier does not, as it points into the vectors cleared
        // here.
        t.fields.clear();
        t.methods.clear();
        return t;
    }
    auto info = std::make_unique<TypeInfo>();
    info->name = name;
    info->type = type;
    info->baseType = base;
    info->base = find(base);
    TypeInfo& ref = *info;
    // If Door is added before its base Gate, Door is parked under Gate's type; adding Gate later
    // finds it there and links it.
    if (!ref.base) awaitingBase_.emplace(base, &ref);
    // Types registered before their base get it now.
    auto [first, last] = awaitingBase_.equal_range(type);
    for (auto waiting = first; waiting != last; ++waiting) waiting->second->base = &ref;
    awaitingBase_.erase(first, last);
    byType_[type] = &ref;
    // The map owns the entry through a unique_ptr, so a rehash does not move it and the raw
    // pointers held elsewhere stay good.
    byName_.emplace(std::move(name), std::move(info));
    return ref;
}

std::vector<std::string> TypeRegistry::unresolvedBases() const {
    static const std::type_index roots[] = {typeid(void), typeid(Object), typeid(Component), typeid(Behaviour)};
    std::vector<std::string> out;
    for (const auto& [name, info] : byName_) {
        // A missing link is expected for bases in roots; void is the base that records are
        // registered with.
        if (info->base || std::find(std::begin(roots), std::end(roots), info->baseType) != std::end(roots)) continue;
        out.push_back(name + " (base " + info->baseType.name() + " is not registered)");
    }
    std::sort(out.begin(), out.end());
    return out;
}

const TypeInfo* TypeRegistry::find(std::string_view name) const {
    auto it = byName_.find(std::string(name));
    return it == byName_.end() ? nullptr : it->second.get();
}

const TypeInfo* TypeRegistry::find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::typeOf(const Object& object) const {
    if (const TypeInfo* exact = find(typeid(object))) return exact;
    // Nearest registered base: the most derived registered type the object is.
    const TypeInfo* best = nullptr;
    for (auto& [type, info] : byType_) {
        // Records have no fromObject and are passed over.
        if (!info->fromObject || !info->fromObject(const_cast<Object*>(&object))) continue;
        // A candidate replaces best only if it derives from it. With Behaviour and Door both
        // matching, Door wins whichever the unordered map yields first.
        if (!best || info->isA(*best)) best = info;
    }
    return best;
}

std::unique_ptr<Component> TypeRegistry::create(std::string_view name) const {
    const TypeInfo* t = find(name);
    // Null for unknown names, and for types without a factory, such as records and abstract
    // components.
    if (!t || !t->create) return nullptr;
    return t->create();
}

bool TypeRegistry::hasMethod(const Object& target, std::string_view method) const {
    const TypeInfo* t = typeOf(target);
    return t && t->findMethod(method);
}

bool TypeRegistry::invoke(Object& target, std::string_view method, const Value& arg) const {
    const TypeInfo* t = typeOf(target);
    MethodRef m = t ? t->findMethod(method) : MethodRef{};
    if (!m) {
        Log::error("TypeRegistry", "no method '" + std::string(method) + "' registered on " +
                                       (t ? t->name : std::string("an unregistered type")) + " (" + target.name() +
                                       ")");
        return false;
    }
    // The method may belong to a base, so the cast goes to the declaring type; under multiple
    // inheritance that address can differ from the target's own.
    void* self = m.owner->fromObject ? m.owner->fromObject(&target) : nullptr;
    if (!self || !m.method->call(self, target, arg)) {
        Log::error("TypeRegistry", "method '" + std::string(method) + "' of " + t->name +
                                       " cannot take the given argument");
        return false;
    }
    return true;
}

std::optional<Json> TypeRegistry::readField(const Object& target, std::string_view field) const {
    const TypeInfo* t = typeOf(target);
    FieldRef f = t ? t->findField(field) : FieldRef{};
    if (!f) return std::nullopt;
    void* self = f.owner->fromObject(const_cast<Object*>(&target));
    if (!self) return std::nullopt;
    // Errors while writing the value are logged, but the resulting JSON is still returned.
    LoggingFieldContext ctx;
    return f.field->write(self, ctx);
}

void startRoutineByName(Object& target, Routine routine, const std::string& name) {
    auto* c = dynamic_cast<Component*>(&target);
    RoutineScheduler* s = RoutineScheduler::current();
    // Failure here is only logged: the method wrapper that calls this still returns true, so
    // invoke() reports success.
    if (!c || !s) {
        Log::error("TypeRegistry", "routine '" + name + "' needs a component and a running engine");
        return;
    }
    s->start(*c, std::move(routine), name);
}

// --- records ---------------------------------------------------------------------

Json writeRecord(std::type_index type, const void* value, FieldContext& ctx) {
    const TypeInfo* t = TypeRegistry::instance().find(type);
    if (!t) {
        ctx.error(std::string("type ") + type.name() + " is not registered");
        return nullptr;
    }
    Json out = Json::object();
    // Base fields come first, so a derived field of the same name overwrites the base's entry.
    for (FieldRef f : t->allFields()) out[f.field->name] = f.field->write(value, ctx);
    return out;
}

bool readRecord(std::type_index type, void* value, const Json& json, FieldContext& ctx) {
    const TypeInfo* t = TypeRegistry::instance().find(type);
    if (!t) {
        ctx.error(std::string("type ") + type.name() + " is not registered");
        return false;
    }
    if (!json.is_object()) {
        ctx.error("expected an object for " + t->name);
        return false;
    }
    // Reading goes on after a bad field so that one run reports the errors of all keys. The fields
    // that did fit stay written even though the result is false.
    bool ok = true;
    std::string base = ctx.path;
    for (auto it = json.begin(); it != json.end(); ++it) {
        FieldRef f = t->findField(it.key());
        // Nested records extend the path: with base "door" and key "hinge", errors read
        // "door.hinge". The caller's path is restored after the loop.
        ctx.path = base.empty() ? it.key() : base + "." + it.key();
        if (!f) {
            ctx.error("unknown field of " + t->name);
            ok = false;
            continue;
        }
        // The read stands before ok in the && so that it still runs after an earlier failure.
        ok = f.field->read(value, it.value(), ctx) && ok;
    }
    ctx.path = base;
    return ok;
}

} // namespace engine
