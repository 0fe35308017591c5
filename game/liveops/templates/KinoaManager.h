#pragma once
// The game's side of the live-ops messages: at start (with the live-ops
// switch on) it reads the service's messages into the shared template
// store, sorted by Order, and shows a message's template dialog on request.
// A delivery that does not read keeps the templates loaded before. Loaded
// messages get their pictures fetched (TemplateImages, from `allowedHosts`)
// and their texture counters set from the files on disk once the fetches
// end; their store buttons become catalogue items of the store manager.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "game/economy/PurchasableItem.h"
#include "game/liveops/templates/TemplateImages.h"
#include "game/liveops/templates/InAppMessageSO.h"
#include "game/liveops/templates/TemplatesStatics.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

class KinoaManager : public engine::Behaviour {
public:
    static inline engine::Handle<KinoaManager>& instance = templatesStatics.kinoaManager;

    std::shared_ptr<InAppMessageSO> inAppMessageSO;
    std::vector<std::string> allowedHosts; // where message pictures may come from; empty fetches none
    // Raised after each delivery that read.
    engine::Event<> messagesLoaded;

    KinoaManager();

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

    TemplateImages& Images() { return images_; }
    // The catalogue items of the messages' store buttons: one per button
    // that buys a store product, with that button's rewards.
    static std::vector<PurchasableItem> StoreItems(const InAppMessageSO& messages);

    // Reads the service's messages; false when they did not read.
    bool ReceiveMessages();
    // Opens the dialog of the first message of that placement; false when there is none.
    bool ShowTemplateForPlacement(int placementId);
    // Opens the dialog of the message with that id; false when there is none.
    bool ShowMessage(const std::string& messageId);
    void OpenPlacement(int placementId) { ShowTemplateForPlacement(placementId); }
    void OpenMessage(std::string messageId) { ShowMessage(messageId); }

private:
    TemplateImages images_;
    bool countPending_ = false;
};

} // namespace game
