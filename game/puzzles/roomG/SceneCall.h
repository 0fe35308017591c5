#pragma once
// The scene calls a puzzle waits for (a SendMessage response of the level
// naming the puzzle's object and the operation): a puzzle that waits for one
// that no reaction object of the level sends is reported, since only a skip
// could then finish it.

#include <string_view>

namespace engine { class GameObject; }

namespace game::scene_call {

// Whether some reaction object of `object`'s world sends `function` to an object of its name.
bool isSent(const engine::GameObject& object, std::string_view function);
// Logs an error under `tag` on `object` when isSent() is false.
void reportUnsent(std::string_view tag, const engine::GameObject& object, std::string_view function,
                  std::string_view waitsFor);

} // namespace game::scene_call
