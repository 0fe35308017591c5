#pragma once
// What a local full-screen ad draws: an overlay canvas in front of every
// other one, a dark panel over the whole screen with a label, which takes
// the pointer hits so the game below gets none. Kept across scene loads
// until hidden. Without a running world nothing is drawn (null handle).

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

#include <string>

namespace platform {

class AdPlaceholder {
public:
    static engine::Handle<engine::GameObject> show(const std::string& label);
    static void hide(const engine::Handle<engine::GameObject>& overlay);
};

} // namespace platform
