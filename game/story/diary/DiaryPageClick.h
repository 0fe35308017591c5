#pragma once
// Marks a tap area of the open diary: a left area turns one spread back, a
// right one turns forward. The diary is a screen overlay, so its areas are
// also interface buttons whose click (`Click`) turns the diary they sit in.

#include "engine/core/Behaviour.h"

namespace game {

class DiaryPageClick : public engine::Behaviour {
public:
    bool left = false;

    // Turns the enclosing diary as a press on this area does; nothing outside a diary.
    void Click();
};

} // namespace game
