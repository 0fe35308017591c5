/*
 * Keeps catalogue loads alive by storing one release callback per load and runs the callbacks when
 * the collector is destroyed. LoadAtlas is static, so it reaches the collector through the shared
 * instance handle and hands each new load to it.
 */
#include "game/startup/AddressableHandleCollector.h"

#include "engine/log/Log.h"

namespace game {

void AddressableHandleCollector::Hold(std::string name, std::function<void()> release) {
    // Copied before the next line moves the string away.
    handles.push_back(name);
    loadedHandles.push_back({std::move(name), std::move(release)});
}

engine::AsyncOperation<engine::Sprite> AddressableHandleCollector::LoadAtlas(const std::string& address) {
    engine::Catalogue* c = catalogue();
    if (!c) {
        engine::Log::error("AddressableHandleCollector", "no content to load the atlas " + address + " from");
        // With no catalogue the caller still gets an operation, already failed, so one failure
        // path covers both cases.
        auto failed = engine::AsyncOperation<engine::Sprite>::create();
        failed.fail("no catalogue");
        return failed;
    }
    engine::AsyncOperation<engine::Sprite> op = c->loadSprite(address);
    if (AddressableHandleCollector* collector = instance.get()) collector->LoadAsset(op, address);
    return op;
}

void AddressableHandleCollector::ReleaseAll() {
    for (Held& held : loadedHandles) {
        if (held.release) held.release();
        engine::Log::info("AddressableHandleCollector", "Released: " + held.name);
    }
    loadedHandles.clear();
}

void AddressableHandleCollector::onDestroy() {
    ReleaseAll();
    if (instance.get() == this) instance = nullptr;
}

} // namespace game
