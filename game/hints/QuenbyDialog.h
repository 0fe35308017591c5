#pragma once
// The helper's purchase dialog: the store price, and the info text with
// "###" replaced by the number of levels the helper serves. Its buy button
// starts the purchase and closes the dialog.

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/UiText.h"

#include <string>

namespace game {

class QuenbyDialog : public engine::Behaviour {
public:
    engine::Handle<engine::UiText> infoText;
    engine::Handle<engine::UiText> priceText;

    void awake() override;
    void onDestroy() override;
    void onEnable() override;
    void onDisable() override;
    void RefreshInfoText();
    void HelpHimClicked();

private:
    void listenToInfoText(bool on);

    std::string infoTemplate_;
    bool listeningToInfo_ = false;
};

} // namespace game
