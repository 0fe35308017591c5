/*
 * Drives a template dialog from opening to button press. onEnable picks a message, copies it into
 * current_, has the derived class fill its elements and records the show; PressButton later acts
 * on that same copy. The static helpers work on the message passed to them, so boxes can use them
 * too. Displayed reward amounts and granted rewards both start from ResourcesOf, which keeps them
 * tied to the same entries.
 */
#include "game/liveops/templates/TemplateDialogBase.h"

#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "game/economy/EconomyManager.h"
#include "game/liveops/LiveOpsStatics.h"
#include "game/localization/LanguageManager.h"
#include "game/liveops/templates/KinoaButtonTimer.h"
#include "game/liveops/templates/KinoaManager.h"
#include "game/liveops/templates/TemplateCaps.h"
#include "game/liveops/templates/TemplatesStatics.h"
#include "game/ui/UIManager.h"
#include "platform/Services.h"

#include <algorithm>
#include <cctype>

namespace game {

namespace {

constexpr const char* kTag = "LiveOpsTemplates";

// Compares ignoring case. The casts to unsigned char are needed because std::tolower is undefined
// for negative char values, which non-ASCII bytes can be.
bool sameText(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// A key outside these three gives nullopt, and RewardsOf then leaves that resource out without a
// log line.
std::optional<EconomyItemType> resourceType(const std::string& key) {
    if (sameText(key, "coins")) return EconomyItemType::Coins;
    if (sameText(key, "hints")) return EconomyItemType::Hints;
    if (sameText(key, "skips")) return EconomyItemType::Skips;
    return std::nullopt;
}

bool removesAds(const std::string& key) { return sameText(key, "remove_ads") || sameText(key, "no_ads"); }

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

void TemplateDialogBase::awake() {
    // A message set assigned beforehand is kept; the shared one is just the fallback.
    if (!inAppMessageSO) inAppMessageSO = InAppMessageSO::Shared();
}

void TemplateDialogBase::onEnable() {
    // Cleared first, so that when no message is found PressButton refuses presses instead of
    // acting on the message of an earlier opening.
    current_.reset();
    // Taking the request also empties it, so it serves one opening. It is used up even when no
    // message matches it, and the fallback is shown then.
    const std::string requested = std::exchange(templatesStatics.requestedMessageId, std::string());
    const InAppMessageSO::TemplateData* chosen = nullptr;
    if (inAppMessageSO) {
        for (const InAppMessageSO::TemplateData& t : inAppMessageSO->templates) {
            if (t.dialogID != dialogId()) continue;
            if (!requested.empty() && t.MessageId == requested) {
                chosen = &t;
                break;
            }
            // Remembers the first message of this dialog's kind but keeps looking. With A and B of
            // this kind and B requested, A is held first and then replaced by B.
            if (!chosen) chosen = &t;
        }
    }
    if (!chosen) {
        engine::Log::warning(kTag, engine::enumName(dialogId()) + ": no live-ops message to show; the dialog closes");
        Close();
        return;
    }
    // A copy, so later changes to the shared list do not alter the message on show. The view
    // counters below are raised in the list, and current() keeps the values from before this show.
    current_ = *chosen;
    LiveOpsConstants::kinoaFromDialogId = dialogId();
    FillContent(*current_);
    // Looks the message up again by id and dialog because `chosen` is a pointer to const; entries
    // that share both are all marked.
    for (InAppMessageSO::TemplateData& t : inAppMessageSO->templates)
        if (t.MessageId == current_->MessageId && t.dialogID == dialogId()) {
            t.templateShown = true;
            ++t.views_counter;
        }
    // Counts each enable that found a message, however the dialog was opened; the caps are not
    // checked here.
    TemplateCaps::RecordShown(*current_, engine::Time::utcNow().toUnixSeconds());
}

void TemplateDialogBase::ShowImage(const engine::Handle<engine::RawImage>& image, const InAppMessageSO::TemplateData& message,
                                   const std::string& key) {
    engine::RawImage* target = image.get();
    if (!target) return;
    const InAppMessageSO::Images* entry = key.empty() ? nullptr : message.Image(key);
    KinoaManager* manager = KinoaManager::instance.get();
    // Without an entry, a path or a manager, the picture is dropped as well as hidden, so the one
    // from an earlier message does not linger.
    if (!entry || entry->image_path.empty() || !manager) {
        target->picture = nullptr;
        target->gameObject()->setActive(false);
        return;
    }
    manager->Images().Show(image, entry->image_path);
}

void TemplateDialogBase::Close() {
    if (UIManager::instance.get()) UIManager::Close(dialogId());
}

void TemplateDialogBase::StartTimer(const engine::Handle<engine::GameObject>& timerObj,
                                    const engine::Handle<engine::UiText>& timerText,
                                    const InAppMessageSO::TemplateData& message) {
    engine::GameObject* timer = timerObj.get();
    if (!timer) return;
    // Both the visibility flag and a positive end time are needed; otherwise the timer object is
    // hidden.
    const bool visible = message.countdownTimeVisible && message.end_timestamp_timer > 0;
    timer->setActive(visible);
    if (!visible) return;
    if (auto* tick = timer->getComponent<KinoaButtonTimer>()) {
        tick->SetUpButton("", message.TemplateKey, static_cast<int>(dialogId()));
        // A label already set on the timer component wins; timerText fills in when there is none,
        // before the countdown starts.
        if (!tick->buttonTmpPro.get()) tick->buttonTmpPro = timerText;
        tick->Start(message.end_timestamp_timer);
    } else if (engine::UiText* text = timerText.get()) {
        // Without the timer component the remaining time is written once, and nothing here
        // refreshes it.
        text->text = KinoaButtonTimer::Remaining(message.end_timestamp_timer - engine::Time::utcNow().toUnixSeconds());
    }
}

void TemplateDialogBase::ShowForButton(const engine::Handle<engine::GameObject>& object,
                                       const InAppMessageSO::TemplateData& message, const std::string& key) {
    if (engine::GameObject* o = object.get()) o->setActive(key.empty() || message.Button(key) != nullptr);
}

void TemplateDialogBase::SetColor(engine::Graphic* graphic, const InAppMessageSO::TemplateData& message,
                                  const std::string& colorKey) {
    if (!graphic || colorKey.empty()) return;
    // A missing entry or an unreadable colour leaves the element's present colour as it is.
    if (const InAppMessageSO::Texts* entry = message.Text(colorKey))
        if (std::optional<engine::Color> color = ParseColor(entry->txt_value)) graphic->color = *color;
}

void TemplateDialogBase::SetText(const engine::Handle<engine::UiText>& label, const InAppMessageSO::TemplateData& message,
                                 const std::string& key, const std::string& colorKey) {
    engine::UiText* text = label.get();
    // An empty key leaves the label untouched, visible or not, whereas a key the message lacks
    // hides it. The label is switched on again when a later message has the key.
    if (!text || key.empty()) return;
    const InAppMessageSO::Texts* entry = message.Text(key);
    text->gameObject()->setActive(entry != nullptr);
    if (!entry) return;
    text->text = entry->txt_value;
    SetColor(text, message, colorKey);
}

std::optional<engine::Color> TemplateDialogBase::ParseColor(std::string_view text) {
    // The allowed lengths, 7 and 9, leave three or four whole digit pairs after the "#", so text[i
    // + 1] stays in range and n never passes 3.
    if (text.empty() || text.front() != '#' || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    // Alpha starts at 1 for the short form. "#FF8000" gives 1, 128/255 (about 0.502) and 0, with
    // alpha 1.
    float parts[4] = {1, 1, 1, 1};
    for (size_t i = 1, n = 0; i < text.size(); i += 2, ++n) {
        const int hi = hexDigit(text[i]), lo = hexDigit(text[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        parts[n] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return engine::Color{parts[0], parts[1], parts[2], parts[3]};
}

std::vector<const InAppMessageSO::Resources*> TemplateDialogBase::ResourcesOf(const InAppMessageSO::TemplateData& message,
                                                                            const std::string& buttonKey) {
    // One tied resource is enough to shut out the untied ones. With entries tied to "a", "a" and
    // "", button "a" gets the first two, and button "b", having none of its own, gets the last.
    const bool tied = std::any_of(message.resourcesData.begin(), message.resourcesData.end(),
                                  [&](const InAppMessageSO::Resources& r) { return r.buttonID == buttonKey; });
    // The pointers lead into message.resourcesData, so they must not outlive the message or a
    // change to that list.
    std::vector<const InAppMessageSO::Resources*> out;
    for (const InAppMessageSO::Resources& r : message.resourcesData)
        if (tied ? r.buttonID == buttonKey : r.buttonID.empty()) out.push_back(&r);
    return out;
}

void TemplateDialogBase::FillRewards(const std::vector<engine::Handle<OneCtaSingleRewardField>>& cells,
                                     const InAppMessageSO::TemplateData& message, const std::string& buttonKey) {
    const std::vector<const InAppMessageSO::Resources*> resources = ResourcesOf(message, buttonKey);
    for (const engine::Handle<OneCtaSingleRewardField>& handle : cells) {
        OneCtaSingleRewardField* cell = handle.get();
        if (!cell) continue;
        // Takes the first resource whose key equals the cell's exactly, case included; a second
        // entry with the same key is not added to the amount. A cell without a match is hidden.
        auto it = std::find_if(resources.begin(), resources.end(),
                               [cell](const InAppMessageSO::Resources* r) { return r->res_Key == cell->resID; });
        cell->gameObject()->setActive(it != resources.end());
        if (it != resources.end())
            if (engine::UiText* amount = cell->amountTxt.get()) amount->text = std::to_string((*it)->res_Amount);
    }
}

void TemplateDialogBase::FillButtons(const std::vector<engine::Handle<OneCtaSingleButtonField>>& cells,
                                     const InAppMessageSO::TemplateData& message) {
    for (const engine::Handle<OneCtaSingleButtonField>& handle : cells) {
        OneCtaSingleButtonField* cell = handle.get();
        if (!cell) continue;
        const InAppMessageSO::ButtonData* button = message.Button(cell->buttonID);
        // The cell may sit inside a button, and then that whole button is shown or hidden; without
        // one the cell's own object is switched.
        engine::Button* host = cell->gameObject()->getComponentInParent<engine::Button>(true);
        engine::GameObject* shown = host ? host->gameObject() : cell->gameObject();
        cell->activeButton = button != nullptr;
        shown->setActive(button != nullptr);
        // A cell without a message button keeps its old key, price and link, so activeButton is
        // what tells whether they apply.
        if (!button) continue;
        cell->templateKey = message.TemplateKey;
        cell->softBilingPrice = button->buttonsClickConfigData.softBillingPrice;
        cell->deep_link = button->buttonsClickConfigData.linkConfig;
        if (engine::UiText* label = cell->buttonLabelTxt.get()) label->text = button->label;
        // The picture is searched from the shown object, so it may lie beside the cell under the
        // same button. Without an image link it is cleared and hidden.
        if (engine::RawImage* picture = shown->getComponentInChildren<engine::RawImage>(true)) {
            KinoaManager* manager = KinoaManager::instance.get();
            const std::string& link = button->buttonsBGData.button_path_url;
            if (manager && button->buttonsBGData.hasImage && !link.empty()) {
                manager->Images().Show(picture, link);
            } else {
                picture->picture = nullptr;
                picture->gameObject()->setActive(false);
            }
        }
        if (StateOf(button->buttonsClickConfigData.clickConfig) == ctaButtomStates::ShowAd) cell->WaitForVideo();
    }
}

RewardableItem TemplateDialogBase::RewardsOf(const InAppMessageSO::TemplateData& message, const std::string& buttonKey) {
    RewardableItem bundle;
    bundle.remoteConfigId = "kinoa_" + message.MessageId;
    for (const InAppMessageSO::Resources* r : ResourcesOf(message, buttonKey)) {
        // Ad removal is a flag in the bundle, not a reward entry, and the resource's amount is not
        // looked at. Coins 500, no_ads 0 and an unknown key give one reward of 500 coins with
        // adsRemoved set.
        if (removesAds(r->res_Key)) {
            bundle.adsRemoved = true;
        } else if (std::optional<EconomyItemType> type = resourceType(r->res_Key)) {
            // Amounts from 1 to 1,000,000 pass, which also makes the cast to int lossless. An
            // amount outside is logged and dropped, while the other rewards still go into the
            // bundle.
            if (r->res_Amount > 0 && r->res_Amount <= 1'000'000) bundle.rewards.push_back({*type, static_cast<int>(r->res_Amount)});
            else engine::Log::warning(kTag, "a reward of " + std::to_string(r->res_Amount) + " " + r->res_Key + " is refused");
        }
    }
    return bundle;
}

ctaButtomStates TemplateDialogBase::StateOf(const std::string& clickConfig) {
    // Matches by name ignoring case, so "collect" gives Collect; text that names no kind, a number
    // included, gives None.
    for (ctaButtomStates s : engine::enumValues<ctaButtomStates>())
        if (sameText(engine::enumName(s), clickConfig)) return s;
    return ctaButtomStates::None;
}

PurchasableItem TemplateDialogBase::ItemFor(const InAppMessageSO::ButtonData& button, ctaButtomStates state) const {
    // Needs a message on show, since current_ is read unchecked; PressButton makes sure of that
    // before calling.
    return StoreItem(*current_, button, state);
}

PurchasableItem TemplateDialogBase::StoreItem(const InAppMessageSO::TemplateData& message, const InAppMessageSO::ButtonData& button,
                                              ctaButtomStates state) {
    using Type = PurchasableItem::ItemType;
    using Pay = PurchasableItem::PurchaseType;
    PurchasableItem item;
    item.remoteConfigId = button.button_key;
    item.inAppPurchaseKey = button.androidPackageID;
    // Biling becomes a consumable Kinoa_Purchase. The other kinds share Kinoa_Purchase_SoftBiling
    // and differ in payment: ShowAd by video, the rest by coins.
    item.itemType = state == ctaButtomStates::Biling ? Type::Kinoa_Purchase : Type::Kinoa_Purchase_SoftBiling;
    item.purchaseType = state == ctaButtomStates::Biling ? Pay::Consumable
                        : state == ctaButtomStates::ShowAd ? Pay::ForVideo
                                                           : Pay::ForCoins;
    // Filled in for each kind of purchase, so purchaseType, not a price above 0, tells how the
    // item is paid.
    item.priceInCoins = button.buttonsClickConfigData.softBillingPrice;
    // The same RewardsOf that Collect uses, so the amount limits and the fallback to untied
    // resources hold for purchases too.
    const RewardableItem bundle = RewardsOf(message, button.button_key);
    item.rewards = bundle.rewards;
    item.removeAds = bundle.adsRemoved;
    return item;
}

// Passes on just the cell's key, so a click on a cell and a press by key take the same path; the
// price and link come from the message, not from the cell.
void TemplateDialogBase::ButtonClicked(const OneCtaSingleButtonField& cell) { PressButton(cell.buttonID); }

bool TemplateDialogBase::PressButton(const std::string& buttonKey) {
    if (!current_) return false;
    const InAppMessageSO::ButtonData* found = current_->Button(buttonKey);
    if (!found) {
        engine::Log::warning(kTag, "message " + current_->MessageId + " has no button " + buttonKey);
        return false;
    }
    // `found` points into current_, which onEnable resets and refills; the copy keeps the button's
    // data usable whatever the actions below set off.
    const InAppMessageSO::ButtonData button = *found;
    const ctaButtomStates state = StateOf(button.buttonsClickConfigData.clickConfig);
    // Reported before the action runs, so a press that then does nothing or fails is reported too.
    // The kind sent is the parsed name, "None" for an unknown one.
    platform::services().liveOps->reportButtonAction(
        {current_->MessageId, current_->TemplateKey, button.button_key, engine::enumName(state)});
    EconomyManager* economy = EconomyManager::instance.get();
    switch (state) {
    case ctaButtomStates::None:
        break;
    case ctaButtomStates::Close:
        Close();
        break;
    case ctaButtomStates::Collect: {
        const RewardableItem bundle = RewardsOf(*current_, button.button_key);
        // Without an economy the dialog stays open and no reward dialog appears, so rewards that
        // were not granted are not presented as given.
        if (!economy) {
            engine::Log::error(kTag, "no economy: the rewards of " + current_->MessageId + " are not granted");
            break;
        }
        economy->RewardItem(bundle, "kinoa", current_->TemplateKey);
        OnCollected();
        // The bundle is put in the shared static before the reward dialog is shown, so it is in
        // place when that dialog opens. OnCollected has run by then, while this dialog is still
        // open.
        TemplatesConstants::rewardableItemStaticKinoa = std::make_shared<RewardableItem>(bundle);
        Close();
        UIManager::Show(DialogIDs::RewardDialogKinoa);
        break;
    }
    case ctaButtomStates::Biling:
    case ctaButtomStates::SoftBilling:
    case ctaButtomStates::ShowAd: {
        if (!economy) {
            engine::Log::error(kTag, "no economy: " + button.button_key + " cannot be bought");
            break;
        }
        // Set again here because another template dialog enabled since this one opened has put its
        // own id there.
        LiveOpsConstants::kinoaFromDialogId = dialogId();
        // The item is built through the virtual ItemFor, so a derived dialog can change it before
        // the purchase. The dialog is not closed here.
        economy->PurchaseItem(ItemFor(button, state));
        break;
    }
    case ctaButtomStates::InternalLink: {
        const std::optional<DialogIDs> target = engine::parseEnum<DialogIDs>(button.buttonsClickConfigData.linkConfig);
        // The empty test must come before front(), which is undefined on an empty string. A link
        // starting with a digit, such as "5", is refused so that a number cannot stand in for a
        // dialog name.
        if (!target || *target == DialogIDs::None || button.buttonsClickConfigData.linkConfig.empty() ||
            std::isdigit(static_cast<unsigned char>(button.buttonsClickConfigData.linkConfig.front()))) {
            // The link is cut to 64 characters to keep the log line short.
            engine::Log::warning(kTag, "link \"" + button.buttonsClickConfigData.linkConfig.substr(0, 64) +
                                           "\" names no dialog; ignored");
            break;
        }
        Close();
        UIManager::Show(*target);
        break;
    }
    }
    // True means the message has the button, not that its action succeeded: a missing economy or
    // an ignored link ends here as well.
    return true;
}

} // namespace game
