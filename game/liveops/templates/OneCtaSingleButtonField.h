#pragma once
// A template button's cell, under the Button it labels: which message button
// it shows (buttonID), its label and, for a video button, the loader shown
// until the live-ops video has loaded. A click hands the button to the
// template dialog above it. While enabled it listens to the video-loaded
// event; disabled, it stops listening and leaves its button interactable.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/UiText.h"

#include <string>

namespace engine {
class Button;
}

namespace game {

class OneCtaSingleButtonField : public engine::Behaviour {
public:
    static constexpr const char* kShowAdButton = "show_ad";

    std::string buttonID;
    bool activeButton = false;
    int softBilingPrice = 0;
    engine::Handle<engine::UiText> buttonLabelTxt;
    std::string templateKey;
    std::string deep_link;
    engine::Handle<engine::GameObject> loaderOnButton;

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    void RefreshAfterVideoLoaded();
    // Shows the loader in place of the label and holds the button until the video loads.
    void WaitForVideo();
    void Clicked();

private:
    engine::Button* parentButton() const;
    void listen();
    void stopListening();
    bool listening_ = false;
    bool clickBound_ = false;
};

} // namespace game
