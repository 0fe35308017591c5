#pragma once
// The game's own keys for scene objects (stored as a test id's dynamic key).

#include "game/testing/adapters/IdentityKeyValue.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
} // namespace engine

namespace game::testing {

class IIdentityAdapter {
public:
    virtual ~IIdentityAdapter() = default;
    virtual bool canIdentify(engine::GameObject* target) = 0;
    virtual std::optional<std::string> getDynamicKey(engine::GameObject* target) = 0;
    virtual std::vector<IdentityKeyValue> getAllKeys(engine::GameObject* target) = 0;
};

} // namespace game::testing
