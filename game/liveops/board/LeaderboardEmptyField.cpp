/*
 * Animates a spacer's height between 0 and targetHeight. The expand and shrink calls only set the
 * state and leave the moving to update, while the full-size and disable calls apply their size at
 * once.
 */
#include "game/liveops/board/LeaderboardEmptyField.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace game {

void LeaderboardEmptyField::SetFullSize() {
    emptyFieldState = State::fullsize;
    size = targetHeight;
    applySize();
}

void LeaderboardEmptyField::DisableEmpty() {
    emptyFieldState = State::off;
    size = 0;
    applySize();
}

void LeaderboardEmptyField::update() {
    if (emptyFieldState != State::expanding && emptyFieldState != State::shrinking) return;
    const float step = speed * engine::Time::deltaTime();
    if (emptyFieldState == State::expanding) {
        // The clamp keeps a long frame from overshooting; at the default values a full growth
        // takes 160/300, about 0.53 s.
        size = std::min(targetHeight, size + step);
        if (size >= targetHeight) emptyFieldState = State::fullsize;
    } else if (emptyFieldState == State::shrinking) {
        size = std::max(0.0f, size - step);
    }
    applySize();
}

void LeaderboardEmptyField::applySize() {
    auto* rect = gameObject()->getComponent<engine::RectTransform>();
    if (!rect) return;
    // With both vertical anchors at one height, sizeDelta.y is the height itself; with stretched
    // anchors it is not, hence the other call.
    if (rect->anchorMin.y == rect->anchorMax.y) rect->sizeDelta.y = size; // pinned by the row column's layout
    else rect->setSizeWithCurrentAnchors(1, size);
}

} // namespace game
