#include "game/liveops/templates/KinoaManager.h"

#include "engine/log/Log.h"
#include "game/level/Constants.h"
#include "game/ui/UIManager.h"
#include "platform/Services.h"

namespace game {

namespace {

constexpr const char* kTag = "LiveOpsTemplates";

bool show(const InAppMessageSO::TemplateData& message) {
    if (!UIManager::instance.get()) return false;
    templatesStatics.requestedMessageId = message.MessageId;
    UIManager::Show(message.dialogID);
    return true;
}

} // namespace

void KinoaManager::awake() {
    instance = this;
    if (!inAppMessageSO) inAppMessageSO = InAppMessageSO::Shared();
}

void KinoaManager::start() {
    if (Constants::kinoa_enabled) ReceiveMessages();
}

void KinoaManager::onDestroy() {
    if (instance.get() == this) instance = nullptr;
}

bool KinoaManager::ReceiveMessages() {
    const std::string text = platform::services().liveOps->messages();
    if (text.empty()) {
        engine::Log::info(kTag, "no live-ops messages delivered");
        return true;
    }
    if (!inAppMessageSO->LoadFromJson(text)) return false;
    inAppMessageSO->SortTemplates();
    engine::Log::info(kTag, std::to_string(inAppMessageSO->templates.size()) + " live-ops messages loaded");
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
