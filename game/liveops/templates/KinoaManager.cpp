/*
 * Loads the service's messages into the shared store, then updates what depends on them: texture
 * counters, picture downloads, store items and finally the listeners of messagesLoaded. Requests
 * by placement or by id look up a message and end in show, which hands its id to the dialog
 * through templatesStatics. awake has to run first, as it makes sure there is a store for the
 * other calls to use.
 */
#include "game/liveops/templates/KinoaManager.h"

#include "engine/log/Log.h"
#include "game/economy/MyIAPManager.h"
#include "game/liveops/LiveOpsStatics.h"
#include "game/liveops/templates/TemplateDialogBase.h"
#include "game/ui/UIManager.h"
#include "platform/Services.h"

namespace game {

namespace {

constexpr const char* kTag = "LiveOpsTemplates";

bool show(const InAppMessageSO::TemplateData& message) {
    if (!UIManager::instance.get()) return false;
    // Set before the dialog is asked for, so the id is in place by the time the dialog opens; the
    // dialog id alone does not say which message was meant.
    templatesStatics.requestedMessageId = message.MessageId;
    UIManager::Show(message.dialogID);
    return true;
}

} // namespace

KinoaManager::KinoaManager() : images_(this) {}

void KinoaManager::awake() {
    instance = this;
    if (!inAppMessageSO) inAppMessageSO = InAppMessageSO::Shared();
    images_.SetAllowedHosts(allowedHosts);
}

void KinoaManager::update() {
    // Waits until the fetches begun by ReceiveMessages are over, then counts once per delivery.
    if (!countPending_ || images_.Busy()) return;
    countPending_ = false;
    for (InAppMessageSO::TemplateData& message : inAppMessageSO->templates) images_.Count(message);
}

std::vector<PurchasableItem> KinoaManager::StoreItems(const InAppMessageSO& messages) {
    std::vector<PurchasableItem> items;
    for (const InAppMessageSO::TemplateData& message : messages.templates)
        for (const InAppMessageSO::ButtonData& button : message.buttonData) {
            const ctaButtomStates state = TemplateDialogBase::StateOf(button.buttonsClickConfigData.clickConfig);
            // Only Biling buttons with a product id become items. Two buttons with the same
            // product give two items, as nothing is merged here.
            if (state != ctaButtomStates::Biling || button.androidPackageID.empty()) continue;
            items.push_back(TemplateDialogBase::StoreItem(message, button, state));
        }
    return items;
}

void KinoaManager::start() {
    if (LiveOpsConstants::kinoa_enabled) ReceiveMessages();
}

void KinoaManager::onDestroy() {
    if (instance.get() == this) instance = nullptr;
}

bool KinoaManager::ReceiveMessages() {
    const std::string text = platform::services().liveOps->messages();
    if (text.empty()) {
        engine::Log::info(kTag, "no live-ops messages delivered");
        // An empty delivery counts as success: the templates stay as they are and messagesLoaded
        // is not raised.
        return true;
    }
    if (!inAppMessageSO->LoadFromJson(text)) return false;
    inAppMessageSO->SortTemplates();
    engine::Log::info(kTag, std::to_string(inAppMessageSO->templates.size()) + " live-ops messages loaded");
    // Counts what is on disk already; countPending_ makes update count again once Prefetch has
    // finished.
    for (InAppMessageSO::TemplateData& message : inAppMessageSO->templates) images_.Count(message);
    images_.Prefetch(inAppMessageSO->templates);
    countPending_ = true;
    if (MyIAPManager* store = MyIAPManager::instance.get()) store->InitKinoaInapps(StoreItems(*inAppMessageSO));
    else engine::Log::warning(kTag, "no store manager: the messages' store buttons have no catalogue items");
    // Raised last, so listeners such as KinoaButtonsSetUp find the templates sorted and the
    // fetches requested.
    messagesLoaded.raise();
    return true;
}

bool KinoaManager::ShowTemplateForPlacement(int placementId) {
    const InAppMessageSO::TemplateData* message = inAppMessageSO->GetTemplateWithPlacementID(placementId);
    return message && show(*message);
}

bool KinoaManager::ShowMessage(const std::string& messageId) {
    for (const InAppMessageSO::TemplateData& t : inAppMessageSO->templates)
        if (t.MessageId == messageId) return show(t);
    engine::Log::warning(kTag, "no live-ops message " + messageId.substr(0, 64));
    return false;
}

} // namespace game
