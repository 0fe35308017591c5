#include "game/liveops/FirebaseCustomController.h"

#include "engine/log/Log.h"
#include "game/EngineAccess.h"
#include "game/level/Constants.h"
#include "game/level/LevelOrder.h"
#include "game/level/LevelsOrderList.h"
#include "platform/Services.h"

namespace game {

namespace {

constexpr const char* kTag = "FirebaseCustomController";
constexpr const char* kFetchedMarker = "aaa";

void orderCompleted() {
    if (LevelOrder* order = LevelOrder::instance.get()) order->FetchLevelOrderCompleted(false);
}

void orderFailed() {
    if (LevelOrder* order = LevelOrder::instance.get()) order->FetchLevelOrderFailed(false);
}

} // namespace

void FirebaseCustomController::awake() {
    if (!instance) instance = this;
}

void FirebaseCustomController::FetchRemoteConfig() {
    platform::RemoteConfig& config = *platform::services().remoteConfig;
    engine::Handle<FirebaseCustomController> self(this);
    config.fetch([self](bool fetched) {
        if (!self) return;
        if (!fetched) {
            engine::Log::warning(kTag, "remote configuration fetch failed");
            self->RemoteConfigUnavailable();
            return;
        }
        platform::services().remoteConfig->activate([self](bool) {
            if (!self) return;
            const platform::RemoteConfig& values = *platform::services().remoteConfig;
            self->ReadLevelOrder(values.getString(Constants::LevelsBlackListRemoteKey),
                                 values.getString(Constants::LevelsOrderRemoteKey));
        });
    });
}

void FirebaseCustomController::ReadLevelOrder(const std::string& blackListValue, const std::string& levelOrderValue) {
    engine::SettingsStore& store = settingsStore();
    if (!blackListValue.empty()) {
        if (LevelsOrderList::Parse(blackListValue))
            store.setString(Constants::defaultLevelBlackList, blackListValue);
        else
            engine::Log::error(kTag, "remote black list is not a level list; the stored one stays: " +
                                         blackListValue.substr(0, 80));
    }

    if (store.hasKey(Constants::levelOrderFetchedVersion)) {
        orderCompleted();
        return;
    }
    if (levelOrderValue.empty()) {
        orderFailed();
        return;
    }
    if (!LevelsOrderList::Parse(levelOrderValue)) {
        // Not taken, so a corrected order can still be taken by a later fetch.
        engine::Log::error(kTag, "remote level order is not a level list; it is not taken: " +
                                     levelOrderValue.substr(0, 80));
        orderFailed();
        return;
    }
    store.setString(Constants::levelOrderFetchedVersion, kFetchedMarker);
    store.setString(Constants::defaultLevelOrderVersion, levelOrderValue);
    store.save();
    orderCompleted();
}

void FirebaseCustomController::RemoteConfigUnavailable() {
    if (!settingsStore().hasKey(Constants::levelOrderFetchedVersion)) orderFailed();
}

} // namespace game
