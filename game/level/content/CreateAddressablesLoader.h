/*
 * Feeds already located content to the shared one-at-a-time instantiation, passing each location
 * itself as the target.
 */
#pragma once
// Instantiates located content one object at a time (see ContentInstantiation.h).

#include "game/level/content/ContentInstantiation.h"

namespace game {

class CreateAddressablesLoader {
public:
    template <class T>
    static engine::AsyncOperation<> ByLoadedAddress(std::vector<engine::ContentLocation> locations,
                                                    std::shared_ptr<std::vector<engine::Handle<T>>> objects) {
        // The lambda co-owns this list, so the locations outlive the call while later steps still
        // ask for them.
        auto list = std::make_shared<std::vector<engine::ContentLocation>>(std::move(locations));
        return content_detail::instantiateInTurn<T>(
            list->size(), [list](size_t i) { return (*list)[i]; }, std::move(objects));
    }
};

} // namespace game
