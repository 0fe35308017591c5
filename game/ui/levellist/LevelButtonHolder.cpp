/*
 * Drives one level button's look: text goes to the label, a zig-zag offset to the transform, and
 * the selection state to the animator's "Selected" bool. Select and Deselect share setSelected,
 * which looks the animator up itself, so either may be called before start has run.
 */
#include "game/ui/levellist/LevelButtonHolder.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiText.h"
#include "game/ui/levellist/ChooseLevelDialog.h"

namespace game {

void LevelButtonHolder::start() {
    if (!selectAnim) selectAnim = gameObject()->getComponent<engine::Animator>();
}

void LevelButtonHolder::SetText(const std::string& text) {
    if (engine::UiText* label = levelButtonNameText.get()) label->text = text;
}

void LevelButtonHolder::MoveLevelButton() {
    if (auto* rect = gameObject()->getComponent<engine::RectTransform>()) {
        const engine::Vec3 up = transform().up();
        // Relative to the current place, so calls add up: with up (0, 1) and a drop of 320, y goes
        // 0, -320, -640.
        rect->anchoredPosition = rect->anchoredPosition - engine::Vec2{up.x, up.y} * ChooseLevelDialog::kZigZagDrop;
        return;
    }
    transform().setLocalPosition(transform().localPosition() - transform().up() * ChooseLevelDialog::kZigZagDrop);
}

void LevelButtonHolder::setSelected(bool on) {
    if (!selectAnim) selectAnim = gameObject()->getComponent<engine::Animator>();
    if (engine::Animator* a = selectAnim.get()) a->setBool("Selected", on);
}

void LevelButtonHolder::Select() { setSelected(true); }
void LevelButtonHolder::Deselect() { setSelected(false); }

} // namespace game
