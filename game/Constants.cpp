/*
 * Makes and keeps the per-install player id, creates the two live-ops event objects on request,
 * and supplies the current time and the icon folder.
 */
#include "game/Constants.h"

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/core/Time.h"
#include "engine/util/Guid.h"
#include "game/EngineAccess.h"

namespace game {

namespace {
constexpr const char* kMyIdKey = "MyID";
}

std::string Constants::GetMyID() {
    engine::SettingsStore& store = settingsStore();
    if (store.hasKey(kMyIdKey)) {
        std::string id = store.getString(kMyIdKey);
        // An empty value counts as missing: control falls through to a new id that overwrites it.
        if (!id.empty()) return id;
        engine::Log::warning("Constants", "stored player id is empty or not text; a new one is made");
    }
    std::string id = engine::Guid::newV4().toString();
    store.setString(kMyIdKey, id);
    // Saved at once, not left for a later save, so the next run reads the same id instead of
    // making another.
    store.save();
    return id;
}

engine::DateTime Constants::ReturnCurrentDateTime() { return engine::Time::utcNow(); }

void Constants::InitializeLiveOpsTimerEvent() {
    // Calling again replaces the event object; whoever holds the earlier pointer keeps the old
    // one.
    liveOpsTimerEvent = std::make_shared<CustomEventStructuresLiveOps>();
    liveOpsTimerInitialized = true;
}

void Constants::InitializeLiveOpsAvatarTextureReadyEvent() {
    liveOpsAvatarTextureReady = std::make_shared<LiveOpsAvatarTextureReady>();
    liveOpsAvatarTextureReadyInitialized = true;
}

std::string Constants::dirPathCrossPromo() {
    engine::Engine* e = engine::Engine::current();
    std::string data = e ? e->options().dataDir.string() : std::string();
    return data + "/IconImages/";
}

} // namespace game
