/*
 * Turns a banner's pixel size into a canvas position for the close button, then shows or hides
 * that button. ActivateBannerXButton reads the screen and canvas and leaves the arithmetic to the
 * static ButtonPosition, which depends on its arguments alone.
 */
#include "game/ads/BannerXButtonInAppManager.h"

#include "engine/log/Log.h"
#include "engine/render/Screen.h"

namespace game {

void BannerXButtonInAppManager::onDestroy() {
    // Another copy may have taken over the instance in its awake, so it is cleared only while it
    // still points here.
    if (instance.get() == this) instance = {};
}

engine::Vec2 BannerXButtonInAppManager::ButtonPosition(float w, float h, engine::Vec2 canvasSize, float safeX,
                                                       float safeWidth, float safeHeight, float screenWidth) {
    // Canvas units per pixel of the safe area; the fallback of 1 avoids dividing by zero.
    const float scaleX = safeWidth > 0 ? canvasSize.x / safeWidth : 1;
    const float scaleY = safeHeight > 0 ? canvasSize.y / safeHeight : 1;
    // Half the width, as x counts from the bottom centre. With a 1080 x 168 banner, a 1080 x 1920
    // canvas and an equal safe area at x 0, the result is x 540 - 20 = 520, offset 0 and y 168 -
    // 35 = 133.
    const float x = w * 0.5f * scaleX - 20;
    const float offset = safeX > 0 ? safeX : scaleX * scaleX * (safeWidth - screenWidth);
    const float y = h * scaleY - 35;
    engine::Log::info("BannerX", "BANNER X safeAreaOffsetX : " + std::to_string(offset) + " uk: " + std::to_string(x + offset));
    return {x + offset, y};
}

void BannerXButtonInAppManager::ActivateBannerXButton(float bannerWidth, float bannerHeight) {
    engine::GameObject* button = BannerXButton.get();
    const engine::RectTransform* canvas = canvasRect.get();
    if (!button || !canvas) return;
    const engine::Rect safe = engine::Screen::safeArea();
    const engine::Vec2 position = ButtonPosition(bannerWidth, bannerHeight, canvas->size(), safe.x, safe.width,
                                                 safe.height, static_cast<float>(engine::Screen::width()));
    if (auto* rect = button->getComponent<engine::RectTransform>()) rect->anchoredPosition = position;
    // The second button is hidden on both activation and deactivation; the first alone is placed.
    if (engine::GameObject* second = BannerXButton2.get()) second->setActive(false);
    button->setActive(true);
}

void BannerXButtonInAppManager::DeactivateBannerXButton() {
    if (engine::GameObject* button = BannerXButton.get()) button->setActive(false);
    if (engine::GameObject* second = BannerXButton2.get()) second->setActive(false);
}

} // namespace game
