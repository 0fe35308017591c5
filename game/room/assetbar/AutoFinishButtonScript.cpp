#include "game/room/assetbar/AutoFinishButtonScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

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

engine::Routine AutoFinishButtonScript::FadeIn() {
    float elapsed = 0;
    for (;;) {
        engine::CanvasGroup* group = myCG_.get();
        if (!group) co_return;
        if (elapsed > kFadeSeconds) {
            group->alpha = 1;
            co_return;
        }
        group->alpha = std::clamp(elapsed / kFadeSeconds, 0.0f, 1.0f);
        co_await engine::NextFrame{};
        elapsed += engine::Time::deltaTime();
    }
}

} // namespace game
