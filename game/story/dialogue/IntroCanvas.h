#pragma once
// The intro video's tap area: a tap shows the skip button (while that is
// allowed) and remembers the tap; the skip button hands the intro's end to
// the settings dialog when the dialog bus is there.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace game {

class IntroCanvas : public engine::Behaviour {
public:
    engine::Handle<engine::GameObject> skipBtn;
    bool canShowSkipButton = true;
    bool clickedIntro = false;

    void IntroVideoClicked();
    void SkipIntro();
};

} // namespace game
