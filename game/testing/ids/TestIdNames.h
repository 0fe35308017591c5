#pragma once
// Readable names for test ids: kebab-case of object names ("PlayButton (1)"
// gives "play-button-1"), paths joined by "--", and the raw debug path.

#include <string>
#include <string_view>

namespace engine {
class GameObject;
} // namespace engine

namespace game::testing {

class TestIdNames {
public:
    static std::string toKebabCase(std::string_view name);
    // Raw object names from the scene root down to the object, joined by "/".
    static std::string debugPath(const engine::GameObject& object);
};

} // namespace game::testing
