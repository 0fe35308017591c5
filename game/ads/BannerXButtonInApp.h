#pragma once
// The close button over the banner: it stays only while the remove-ads
// purchase is on sale and not owned, and a tap buys it.

#include "engine/core/Behaviour.h"

namespace game {

class BannerXButtonInApp : public engine::Behaviour {
public:
    void onEnable() override;
    static bool CheckIfInAppAvailable();
    void XButtonClicked();
};

} // namespace game
