/*
 * Picks the scaler's match value from the screen's aspect, and does nothing unless the object has
 * both a scaler and a canvas.
 */
#include "game/ui/presentation/FixIpadCanvas.h"

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"

namespace game {

void FixIpadCanvas::start() {
    auto* scaler = gameObject()->getComponent<engine::CanvasScaler>();
    if (!scaler || !gameObject()->getComponent<engine::Canvas>()) return;
    const float aspect = static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
    // 1920 x 1080 gives 1.778 and matches height; 1024 x 768 gives 1.333 and goes on to the mode
    // test.
    if (aspect >= 1.77f) scaler->matchWidthOrHeight = 1;
    else if (scaler->uiScaleMode == engine::CanvasScaleMode::ScaleWithScreenSize) scaler->matchWidthOrHeight = kNarrowMatch;
}

} // namespace game
