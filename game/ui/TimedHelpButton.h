#pragma once
// A free hint or free skip button of the HUD: while the next free help is
// refilling it shows the refill (fill amount = fraction, the edge line at
// x = fraction * 559 - 279.5 across the bar), the icon at alpha 0.7, the
// disabled bulb, and is not pressable; once ready the fill hides and the
// button is pressable again. It follows the refill fraction each frame.

#include "game/hints/RenewableHintsSkipsController.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"

namespace game {

class TimedHelpButton : public engine::Behaviour {
public:
    using HelpType = RenewableHintsSkipsController::HelpType;

    static constexpr float kBarWidth = 559.0f;

    HelpType helpType = HelpType::HintHelp;
    engine::Handle<engine::UiImage> leftFillImage;
    engine::Handle<engine::RectTransform> lineTransform;
    engine::Handle<engine::UiImage> overlayImage;
    engine::Handle<engine::UiImage> iconImage;
    engine::Handle<engine::GameObject> disabledBulb; // optional
    engine::Handle<engine::Button> button;           // this object's when unset
    float currentFill = 1;

    void onEnable() override;
    void update() override;

    bool fillEnabled() const { return fillEnabled_; }

private:
    float fraction() const;
    void refresh();
    void setFill(bool on);

    float lastFill_ = 1;
    bool fillEnabled_ = false;
};

} // namespace game
