#pragma once
// A renderer's sprite: a content address resolved through SpriteSource
// (again whenever the address or SpriteSource's revision changes), or a
// sprite set directly, which is kept until the address is changed. In data
// it is the address string (null or "" for none).

#include "engine/core/FieldCodec.h"
#include "engine/render/SpriteImage.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class SpriteRef {
public:
    SpriteRef() = default;
    SpriteRef(std::string address) : address_(std::move(address)) {}

    const std::string& address() const { return address_; }
    void setAddress(std::string address) { address_ = std::move(address); }
    // Sets the sprite itself; its name becomes the address.
    void set(std::shared_ptr<const SpriteImage> sprite);
    // The sprite, or null when there is none.
    std::shared_ptr<const SpriteImage> get() const;
    bool empty() const { return address_.empty() && !direct_; }

private:
    std::string address_;
    mutable std::shared_ptr<const SpriteImage> resolved_;
    mutable std::string resolvedFor_;
    mutable uint64_t revision_ = 0;
    mutable bool direct_ = false;
};

template <>
struct FieldCodec<SpriteRef> {
    static Json write(const SpriteRef& r, FieldContext&) { return r.address(); }
    static bool read(const Json& j, SpriteRef& r, FieldContext& ctx) {
        if (j.is_string()) {
            r.setAddress(j.get<std::string>());
            return true;
        }
        if (j.is_null()) {
            r.setAddress({});
            return true;
        }
        ctx.error("expected a content address (a string)");
        return false;
    }
};

} // namespace engine
