#pragma once
// The game's callable methods: the test adapter's operations and press by
// name ("TestGameAdapter"), and adapter discovery ("AdapterRegistry"). This
// is the whole list callMethod can reach; it is built once.

#include "game/testing/methods/MethodRegistry.h"

namespace game::testing {

class GameMethods {
public:
    static const MethodRegistry& table();
};

} // namespace game::testing
