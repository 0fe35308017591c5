#pragma once
// Places the close button over the corner of the shown banner (20 canvas
// units left of its right edge, 35 below its top edge, with the button
// anchored at the bottom centre) and hides it again. The count of banners on
// screen lives here; only the banner wrapper changes it.

#include "game/ads/AdsStatics.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"
#include "engine/ui/RectTransform.h"

namespace game {

class BannerXButtonInAppManager : public engine::Behaviour {
public:
    enum class Position { Top, Right, Bottom, Left };

    static inline engine::Handle<BannerXButtonInAppManager>& instance = adsStatics.bannerXButtonInAppManager;
    static inline int& bannerCount = adsStatics.bannerCount;

    engine::Handle<engine::GameObject> BannerXButton;
    engine::Handle<engine::GameObject> BannerXButton2;
    engine::Handle<engine::RectTransform> canvasRect;

    void awake() override { instance = this; }
    void onDestroy() override;

    static bool ISBannerOnScreen() { return bannerCount > 0; }
    void ActivateBannerXButton(float bannerWidth, float bannerHeight);
    void DeactivateBannerXButton();

    // The button's anchored position for a banner of w x h pixels on a canvas
    // of the given size, with the screen's safe area and width.
    static engine::Vec2 ButtonPosition(float w, float h, engine::Vec2 canvasSize, float safeX, float safeWidth,
                                       float safeHeight, float screenWidth);
};

} // namespace game
