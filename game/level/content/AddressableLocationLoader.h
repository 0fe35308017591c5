#pragma once
// Looks up the content locations carrying a label.

#include "engine/content/ContentLocation.h"
#include "engine/core/AsyncOperation.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

class AddressableLocationLoader {
public:
    // Appends every location of the label to `locations`, in catalogue order;
    // the operation then succeeds, or fails with the look-up's failure.
    static engine::AsyncOperation<> GetAll(const std::string& label,
                                           std::shared_ptr<std::vector<engine::ContentLocation>> locations);
};

} // namespace game
