#pragma once
// The intro's time slot: while shown the music is muted in memory (nothing
// stored) and restored on hide only when it was on; it closes itself 23 s
// after showing (cancelled when hidden earlier), returning to the main
// settings when the intro was started from there (isFromSettings), else
// telling the UI manager the intro is over.

#include "game/ui/UiStatics.h"

#include "engine/core/Behaviour.h"

namespace game {

class IntroDummyDialog : public engine::Behaviour {
public:
    static constexpr float kIntroSeconds = 23.0f;
    static inline bool& isFromSettings = uiStatics.introFromSettings;

    bool musicWasOn = false;

    void onEnable() override;
    void onDisable() override;
    void CloseIntro(); // also the delayed call by name
};

} // namespace game
