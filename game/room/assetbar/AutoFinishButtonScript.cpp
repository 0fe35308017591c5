/*
 * Restarts a single alpha fade on every enable, using a canvas group that is looked up once, or
 * added when the object has none, and then kept.
 */
#include "game/room/assetbar/AutoFinishButtonScript.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

namespace {
constexpr float kFadeSeconds = 0.2f;
}

void AutoFinishButtonScript::onEnable() {
    if (!myCG_) {
        myCG_ = gameObject()->getComponent<engine::CanvasGroup>();
        if (!myCG_) myCG_ = gameObject()->addComponent<engine::CanvasGroup>();
    }
    stopRoutine(tempCor_);
    tempCor_ = startRoutine(FadeIn(), "FadeIn");
}

engine::Routine AutoFinishButtonScript::FadeIn() { return engine::CanvasGroup::fade(myCG_, 0, 1, kFadeSeconds); }

} // namespace game
