#include "game/startup/AddressableHandleCollector.h"

#include "engine/log/Log.h"

namespace game {

void AddressableHandleCollector::Hold(std::string name, std::function<void()> release) {
    handles.push_back(name);
    loadedHandles.push_back({std::move(name), std::move(release)});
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
