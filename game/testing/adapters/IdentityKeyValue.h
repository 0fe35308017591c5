#pragma once
// One game key of an object: the kind of key and its value.

#include <string>

namespace game::testing {

struct IdentityKeyValue {
    IdentityKeyValue(std::string keyKind, std::string keyValue) : key(std::move(keyKind)), value(std::move(keyValue)) {}
    std::string key;
    std::string value;
    bool operator==(const IdentityKeyValue&) const = default;
};

} // namespace game::testing
