#pragma once
// Content loaded on request (sprite atlases) held until the collector's
// object goes: each handle is released then, in the order it came.
// LoadAtlas loads a sprite by address through the running catalogue and
// holds it here (the latest collector); without a collector the load is
// released when the caller drops it.

#include "game/startup/StartupStatics.h"

#include "engine/content/Sprite.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

#include <functional>
#include <string>
#include <vector>

namespace game {

class AddressableHandleCollector : public engine::Behaviour {
public:
    static inline engine::Handle<AddressableHandleCollector>& instance = startupStatics.addressableHandleCollector;

    // A held load: its name and how to release it.
    struct Held {
        std::string name;
        std::function<void()> release;
    };
    std::vector<Held> loadedHandles;
    std::vector<std::string> handles; // names, only ever appended

    void awake() override { instance = this; }
    void onDestroy() override;

    // Holds a catalogue load until ReleaseAll.
    template <class T> void LoadAsset(const engine::AsyncOperation<T>& op, const std::string& atlasName);
    void Hold(std::string name, std::function<void()> release);
    static engine::AsyncOperation<engine::Sprite> LoadAtlas(const std::string& address);
    void ReleaseAll();
};

} // namespace game

#include "game/EngineAccess.h"

template <class T>
void game::AddressableHandleCollector::LoadAsset(const engine::AsyncOperation<T>& op, const std::string& atlasName) {
    Hold(atlasName, [op] {
        if (engine::Catalogue* c = catalogue()) c->release(op);
    });
}
