/*
 * Derives the bubble's width from the screen's aspect ratio once, in start, so a later change of
 * screen size has no effect on it.
 */
#include "game/story/dialogue/SpeechBubbleWidth.h"

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"

namespace game {

float SpeechBubbleWidth::widthFor(int screenWidth, int screenHeight) {
    if (screenHeight <= 0) return 0;
    // Cast first, as integer division would drop the fraction: 1920 x 1080 gives about 1076.3.
    return static_cast<float>(screenWidth) / static_cast<float>(screenHeight) * 846.7742f - 429.0322f;
}

void SpeechBubbleWidth::start() {
    if (auto* rect = gameObject()->getComponent<engine::RectTransform>(); rect && engine::Screen::height() > 0)
        rect->sizeDelta.x = widthFor(engine::Screen::width(), engine::Screen::height());
}

} // namespace game
