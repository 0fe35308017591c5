#pragma once
// The game's side of the live-ops messages: at start (with the live-ops
// switch on) it reads the service's messages into the shared template
// store, sorted by Order, and shows a message's template dialog on request.
// A delivery that does not read keeps the templates loaded before.

#include "engine/core/Behaviour.h"
#include "game/liveops/templates/InAppMessageSO.h"
#include "game/liveops/templates/TemplatesStatics.h"

#include <memory>
#include <string>

namespace game {

class KinoaManager : public engine::Behaviour {
public:
    static inline engine::Handle<KinoaManager>& instance = templatesStatics.kinoaManager;

    std::shared_ptr<InAppMessageSO> inAppMessageSO;

    void awake() override;
    void start() override;
    void onDestroy() override;

    // Reads the service's messages; false when they did not read.
    bool ReceiveMessages();
    // Opens the dialog of the first message of that placement; false when there is none.
    bool ShowTemplateForPlacement(int placementId);
    // Opens the dialog of the message with that id; false when there is none.
    bool ShowMessage(const std::string& messageId);
    void OpenPlacement(int placementId) { ShowTemplateForPlacement(placementId); }
    void OpenMessage(std::string messageId) { ShowMessage(messageId); }
};

} // namespace game
