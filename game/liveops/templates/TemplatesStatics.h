#pragma once
// The live-ops templates' process-wide values: the video-loaded event of the
// template buttons, the reward dialog's bundle slot, the progression dialog's
// refresh event and the managers' instances. Main thread only; resetGameState
// puts each back to the value written here.

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/GameState.h"

#include <memory>
#include <string>

namespace game {

class InAppMessageSO;
class KinoaEventsManager;
class KinoaManager;
class KinoaFeatureSettingsController;
struct RewardableItem;

struct TemplatesStatics {
    // Created on first use by whoever needs it first.
    std::shared_ptr<engine::Event<>> kinoaVideoLoadedEvent;
    std::shared_ptr<engine::Event<>> refreshProgressionDialogEvent;
    std::shared_ptr<RewardableItem> rewardableItemStaticKinoa;
    engine::Handle<KinoaFeatureSettingsController> featureSettingsController;
    engine::Handle<KinoaEventsManager> eventsManager;
    engine::Handle<KinoaManager> kinoaManager;
    // The game's one template store, made on first use.
    std::shared_ptr<InAppMessageSO> inAppMessages;
    // The message a template dialog shows when it opens next; empty: the first of its kind.
    std::string requestedMessageId;

    bool operator==(const TemplatesStatics&) const = default;
};

inline StateOwner<TemplatesStatics> templatesStatics{"templates"};

// The templates' values under the names `Constants` gives them (Constants derives from this).
struct TemplatesConstants {
    static inline std::shared_ptr<engine::Event<>>& kinoaVideoLoadedEvent = templatesStatics.kinoaVideoLoadedEvent;
    static inline std::shared_ptr<engine::Event<>>& refreshProgressionDialogEvent =
        templatesStatics.refreshProgressionDialogEvent;
    static inline std::shared_ptr<RewardableItem>& rewardableItemStaticKinoa = templatesStatics.rewardableItemStaticKinoa;

    // The video-loaded event; the first call makes it.
    static engine::Event<>& KinoaVideoLoadedEvent() {
        if (!kinoaVideoLoadedEvent) kinoaVideoLoadedEvent = std::make_shared<engine::Event<>>();
        return *kinoaVideoLoadedEvent;
    }
};

} // namespace game
