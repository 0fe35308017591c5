#pragma once
// The credits: while shown, either gamepad stick scrolls the credits bar
// (value + y * moveSens, kept within 0..1); the live-ops id row is hidden.

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/UiText.h"

namespace game {

class CreditsDialog : public engine::Behaviour {
public:
    engine::Handle<engine::Scrollbar> verticalScroll;
    float moveSens = 0.02f;
    engine::Handle<engine::UiText> kinoaId;

    void onEnable() override;
    void onDisable() override;

    void MoveScroll(engine::Vec2 stick);
    void KinoaIDClick() {}

private:
    bool listening_ = false;
};

} // namespace game
