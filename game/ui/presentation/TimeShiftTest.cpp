#include "game/ui/presentation/TimeShiftTest.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiImage.h"

namespace game {

void TimeShiftTest::SetFill(float fill) {
    if (engine::UiImage* past = pastFillImage.get()) past->fillAmount = fill;
    if (engine::UiImage* present = presentFillImage.get()) present->fillAmount = 1 - fill;
}

} // namespace game
