/*
 * Turns the wheel's angle into pointer clicks by comparing the peg span of this frame with that of
 * the last.
 */
#include "game/wheel/SpinPinTrigger.h"

#include "game/level/audio/SoundManager.h"
#include "game/wheel/SpinTheWheelDialog.h"

#include <algorithm>
#include <cmath>

namespace game {

// With 8 pegs, 100 degrees gives 100 * 8 / 360 = 2.2, span 2; -10 becomes 350 and gives span 7.
// The clamp covers rounding up to a full 360.
int SpinPinTrigger::PegSpanAt(float angle) const {
    const int count = std::max(1, pegs);
    float a = std::fmod(angle, 360.0f);
    if (a < 0) a += 360.0f;
    return std::clamp(static_cast<int>(a * static_cast<float>(count) / 360.0f), 0, count - 1);
}

void SpinPinTrigger::update() {
    const SpinTheWheelDialog* dialog = wheel.get();
    if (!dialog) return;
    const int span = PegSpanAt(dialog->Angle());
    // The first frame has no earlier span and stays silent. Several spans crossed within one frame
    // make one click.
    if (dialog->wheelIsSpinning && lastSpan_ >= 0 && span != lastSpan_) PinTriggered();
    lastSpan_ = span;
}

void SpinPinTrigger::PinTriggered() {
    ++clicks;
    if (SoundManager* sound = SoundManager::instance.get()) sound->PlaySound(SoundItem::Wheel_Arrow_Click);
}

} // namespace game
