/*
 * Feeds the addresses of content references to the shared one-at-a-time instantiation, with the
 * single-reference method going through the list method as a list of one.
 */
#pragma once
// Instantiates content references one object at a time (see ContentInstantiation.h).

#include "engine/scene/ContentRef.h"
#include "game/level/content/ContentInstantiation.h"

namespace game {

class AssetRefLoader {
public:
    template <class T>
    static engine::AsyncOperation<> CreateAssetAddToList(const engine::ContentRef& reference,
                                                         std::shared_ptr<std::vector<engine::Handle<T>>> objects) {
        return CreateAssetsAddToList<T>({reference}, std::move(objects));
    }

    template <class T>
    static engine::AsyncOperation<> CreateAssetsAddToList(std::vector<engine::ContentRef> references,
                                                          std::shared_ptr<std::vector<engine::Handle<T>>> objects) {
        // The references move into shared storage that the lambda co-owns, so index i can still be
        // resolved when a later step runs after this call has returned.
        auto list = std::make_shared<std::vector<engine::ContentRef>>(std::move(references));
        return content_detail::instantiateInTurn<T>(
            list->size(), [list](size_t i) { return (*list)[i].address; }, std::move(objects));
    }
};

} // namespace game
