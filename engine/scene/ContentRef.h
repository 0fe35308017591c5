#pragma once
// A reference across files: an address in the content catalogue
// ("Rooms/A1/Door"). It only names the content; the catalogue loads it.
// In data it is a plain string; null or "" is no reference.

#include "engine/core/FieldCodec.h"

#include <string>

namespace engine {

struct ContentRef {
    std::string address;

    bool empty() const { return address.empty(); }
    explicit operator bool() const { return !address.empty(); }
    bool operator==(const ContentRef&) const = default;
};

template <>
struct FieldCodec<ContentRef> {
    static Json write(const ContentRef& r, FieldContext&) { return r.address; }
    static bool read(const Json& j, ContentRef& r, FieldContext& ctx) {
        if (j.is_string()) { r.address = j.get<std::string>(); return true; }
        if (j.is_null()) { r.address.clear(); return true; }
        ctx.error("expected a content address (a string)");
        return false;
    }
};

} // namespace engine
