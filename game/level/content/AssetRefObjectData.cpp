/*
 * Cleans up the reference list at start, then has it instantiated into a shared list that a
 * completion callback copies into the component.
 */
#include "game/level/content/AssetRefObjectData.h"

#include "engine/log/Log.h"
#include "game/level/content/AssetRefLoader.h"

#include <algorithm>

namespace game {

void AssetRefObjectData::start() {
    // Joining comes before the erase, so an empty _sqrARef is dropped as well.
    _references.push_back(_sqrARef);
    std::erase_if(_references, [](const engine::ContentRef& r) { return r.empty(); });
    startRoutine(LoadAndWaitUntilComplete());
}

engine::Routine AssetRefObjectData::LoadAndWaitUntilComplete() {
    made_ = std::make_shared<std::vector<engine::Handle<engine::GameObject>>>();
    engine::Handle<AssetRefObjectData> self(this);
    auto made = made_;
    AssetRefLoader::CreateAssetsAddToList<engine::GameObject>(_references, made).onCompleted([self, made](const auto& op) {
        if (!op.succeeded()) engine::Log::error("AssetRefObjectData", "content failed to load: " + op.error());
        // The handle is tested because the component may be gone by now; after a failure, the
        // objects made so far are still copied.
        if (AssetRefObjectData* data = self.get()) data->_completedObj = *made;
    });
    co_await engine::NextFrame{};
}

} // namespace game
