#pragma once
// What every in-app message template dialog shares. Shown, it takes the
// message it was asked to show (KinoaManager::ShowMessage), else the first
// loaded message of its own kind, and fills its elements from it by the key
// names: a text element gets the value of the message's text entry of its
// key (hidden when the message has none) and the colour of its colour key's
// entry ("#RRGGBB" or "#RRGGBBAA"); reward cells the amount of their
// resource; button cells the message button their buttonID names (cells
// without one hide their button). Without a message it closes at once.
//
// A button press is reported to the live-ops service and then acts by the
// button's click kind (ctaButtomStates): Close closes the dialog; Collect
// grants the button's rewards through the economy and shows them in the
// reward dialog; Biling buys its store product, SoftBilling pays its coins
// and ShowAd plays the live-ops video, each through
// EconomyManager.PurchaseItem with a live-ops item carrying the rewards the
// dialog shows; InternalLink opens the dialog its link names (a DialogIDs
// name; anything else is logged and ignored). Unknown kinds do nothing.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/economy/PurchasableItem.h"
#include "game/economy/RewardableItem.h"
#include "game/liveops/templates/InAppMessageSO.h"
#include "game/liveops/templates/OneCtaSingleButtonField.h"
#include "game/liveops/templates/OneCtaSingleRewardField.h"
#include "game/ui/DialogIDs.h"

#include "engine/util/EnumNames.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

enum class ctaButtomStates { None = 0, Close = 1, Collect = 2, Biling = 3, InternalLink = 4, ShowAd = 5, SoftBilling = 6 };

class TemplateDialogBase : public engine::Behaviour {
public:
    static constexpr const char* kReachedTotalScore = "reached_total_score_cta";

    std::shared_ptr<InAppMessageSO> inAppMessageSO;
    std::vector<std::string> listOfLanguagesForNormalTxt;

    void awake() override;
    void onEnable() override;

    virtual DialogIDs dialogId() const = 0;
    // The message on show; none while nothing is shown.
    const InAppMessageSO::TemplateData* current() const { return current_ ? &*current_ : nullptr; }

    virtual void ButtonClicked(const OneCtaSingleButtonField& cell);
    // Acts as the message's button of that key was pressed; false when the message has none.
    bool PressButton(const std::string& buttonKey);
    void Press(std::string buttonKey) { PressButton(buttonKey); }

    // Filling helpers the dialogs and their boxes share.
    static void SetText(const engine::Handle<engine::UiText>& label, const InAppMessageSO::TemplateData& message,
                        const std::string& key, const std::string& colorKey);
    static void SetColor(engine::Graphic* graphic, const InAppMessageSO::TemplateData& message, const std::string& colorKey);
    static std::optional<engine::Color> ParseColor(std::string_view text);
    // Reward cells show the resources of a button (see RewardsOf).
    static void FillRewards(const std::vector<engine::Handle<OneCtaSingleRewardField>>& cells,
                            const InAppMessageSO::TemplateData& message, const std::string& buttonKey);
    static std::vector<const InAppMessageSO::Resources*> ResourcesOf(const InAppMessageSO::TemplateData& message,
                                                                     const std::string& buttonKey);
    static void FillButtons(const std::vector<engine::Handle<OneCtaSingleButtonField>>& cells,
                            const InAppMessageSO::TemplateData& message);
    // The rewards a button gives: the message's resources tied to it, else those tied to none.
    static RewardableItem RewardsOf(const InAppMessageSO::TemplateData& message, const std::string& buttonKey);
    static ctaButtomStates StateOf(const std::string& clickConfig);
    // The live-ops item a purchase button of the message buys, with the button's rewards.
    static PurchasableItem StoreItem(const InAppMessageSO::TemplateData& message, const InAppMessageSO::ButtonData& button,
                                     ctaButtomStates state);
    // Shows the message's picture of `key` in `image` (KinoaManager's pictures); hidden without one.
    static void ShowImage(const engine::Handle<engine::RawImage>& image, const InAppMessageSO::TemplateData& message,
                          const std::string& key);

protected:
    virtual void FillContent(const InAppMessageSO::TemplateData& message) = 0;
    // The item a purchase button buys; dialogs may mark it.
    virtual PurchasableItem ItemFor(const InAppMessageSO::ButtonData& button, ctaButtomStates state) const;
    // After a Collect button granted its rewards.
    virtual void OnCollected() {}
    void Close();
    // Shows the countdown when the message has a visible one, with the timer on `timerObj`.
    void StartTimer(const engine::Handle<engine::GameObject>& timerObj, const engine::Handle<engine::UiText>& timerText,
                    const InAppMessageSO::TemplateData& message);
    // Shows `object` exactly when the message has a button of `key` (always when the key is empty).
    static void ShowForButton(const engine::Handle<engine::GameObject>& object, const InAppMessageSO::TemplateData& message,
                              const std::string& key);

private:
    std::optional<InAppMessageSO::TemplateData> current_;
};

} // namespace game

DESKBOUND_ENUM_NAMES(game::ctaButtomStates, None, Close, Collect, Biling, InternalLink, ShowAd, SoftBilling);
