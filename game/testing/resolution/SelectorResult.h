#pragma once
// What a selector resolved to: the first match in id order, how many
// matched, and whether that was more than one.

namespace engine {
class GameObject;
} // namespace engine

namespace game::testing {

struct SelectorResult {
    engine::GameObject* Target = nullptr; // use at once; none when nothing matched
    int MatchCount = 0;
    bool IsAmbiguous = false;
};

} // namespace game::testing
