#pragma once
// The host of routines that must outlive a dialog being closed: the dialog
// bus when one runs, else the caller itself.

#include "engine/core/Behaviour.h"
#include "game/ui/UIManager.h"

namespace game {

inline engine::Behaviour& busRunner(engine::Behaviour& caller) {
    if (UIManager* ui = UIManager::instance.get()) return *ui;
    return caller;
}

} // namespace game
