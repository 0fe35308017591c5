#include "game/testing/operations/ScreenOperations.h"

#include "engine/render/Screen.h"

#include <string>

namespace game::testing {

MethodResult ScreenOperations::GetScreenSize() {
    return MethodResult::value(std::to_string(engine::Screen::width()) + "x" + std::to_string(engine::Screen::height()));
}

} // namespace game::testing
