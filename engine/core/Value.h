#pragma once
// The argument of a method called by name: nothing, or one int, float,
// bool, string or object.

#include "engine/core/Handle.h"

#include <string>
#include <variant>

namespace engine {

using Value = std::variant<std::monostate, int, float, bool, std::string, Handle<Object>>;

enum class ArgKind { None, Int, Float, Bool, String, Object };

inline ArgKind argKindOf(const Value& v) {
    switch (v.index()) {
    case 1: return ArgKind::Int;
    case 2: return ArgKind::Float;
    case 3: return ArgKind::Bool;
    case 4: return ArgKind::String;
    case 5: return ArgKind::Object;
    default: return ArgKind::None;
    }
}

} // namespace engine
