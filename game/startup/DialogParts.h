#pragma once
// The parts of a start-up dialog (offer, progress, failure, ...), of which
// exactly one shows.

#include "engine/core/Handle.h"

#include <vector>

namespace engine {
class GameObject;
}

namespace game {

class DialogParts {
public:
    using Parts = std::vector<engine::Handle<engine::GameObject>>;
    // Shows part n and hides every other.
    static void Enable(const Parts& parts, int n);
    // The index of the part shown; -1 for none.
    static int Shown(const Parts& parts);
};

} // namespace game
