#pragma once
// What a local ad draws: an overlay canvas in front of every other one with
// a dark panel and a label, over the whole screen for a full-screen ad (it
// takes the pointer hits so the game below gets none), or as a strip along
// the bottom edge for a banner. Kept across scene loads until hidden.
// Without a running world nothing is drawn (null handle).

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

#include <string>

namespace platform {

class AdPlaceholder {
public:
    static constexpr float kBannerHeight = 100; // canvas pixels

    static engine::Handle<engine::GameObject> show(const std::string& label);
    static engine::Handle<engine::GameObject> showBanner(const std::string& label);
    static void hide(const engine::Handle<engine::GameObject>& overlay);

private:
    static engine::Handle<engine::GameObject> make(const std::string& label, bool banner);
};

} // namespace platform
