#pragma once
// A stepped fade of the UI text on its object and of its outline colour by
// the same step: in from 0 until the text reaches 1, out from 1 until 0
// (deactivating the object when asked).

#include "engine/core/Behaviour.h"

namespace engine {
class UiText;
}

namespace game {

class FadeInOutText : public engine::Behaviour {
public:
    bool fadeIn = false, fadeOut = false;
    float fadeSpeed = 0.03f;
    bool FadeInOnEnable = false;
    bool DisableAfterFadeOut = false;

    void FadeInText();
    void FadeOutText();
    void onEnable() override;
    void update() override;

private:
    engine::UiText* text() const;
    void setBoth(float a);
    void addBoth(float d);
    bool hasOutline_ = false;
    bool checkedOutline_ = false;
};

} // namespace game
