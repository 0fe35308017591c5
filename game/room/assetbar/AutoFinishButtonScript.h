#pragma once
// Fades the auto-finish button in whenever it is enabled: alpha = elapsed /
// 0.2 s, exactly 1 after that.

#include "engine/core/Behaviour.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace game {

class AutoFinishButtonScript : public engine::Behaviour {
public:
    void onEnable() override;

private:
    engine::Routine FadeIn();

    engine::Handle<engine::CanvasGroup> myCG_;
    engine::RoutineHandle tempCor_;
};

} // namespace game
