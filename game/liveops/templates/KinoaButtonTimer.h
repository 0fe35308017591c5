#pragma once
// A template button with a countdown: SetUpButton keeps its text, template
// key and dialog; TimerTick, once a second, writes the time left to the
// template's countdown end ("{0:00}:{1:00}:{2:00}", hours not wrapped) after
// the text, and "00:00:00" once it is up. Disabling it stops the ticks.

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/UiText.h"
#include "game/ui/DialogIDs.h"

#include <cstdint>
#include <string>

namespace game {

class KinoaButtonTimer : public engine::Behaviour {
public:
    std::string templateKey;
    std::string buttonTxt;
    engine::Handle<engine::UiText> buttonTmpPro;
    DialogIDs dialogID = DialogIDs::None;
    int64_t endUnixSeconds = 0; // the template's countdown end

    void SetUpButton(const std::string& text, const std::string& key, int dialog);
    void Start(int64_t endSeconds);
    void TimerTick();
    void onDisable() override;

    // Seconds as "{0:00}:{1:00}:{2:00}"; "00:00:00" for none left.
    static std::string Remaining(int64_t seconds);
};

} // namespace game
