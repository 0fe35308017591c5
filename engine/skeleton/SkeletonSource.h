#pragma once
// Where skeletons get their description for a content address. The engine
// installs a resolver from the content catalogue (an entry's file);
// without one an address is read as a file path. Each address is read once
// and shared until set() or clearCache(); an unreadable or bad file logs one
// error naming it and gives null. Main thread only.

#include "engine/skeleton/SkeletonData.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {

class SkeletonSource {
public:
    // The file of an address, or nothing (with *error set) when there is none.
    using Resolver = std::function<std::optional<std::filesystem::path>(const std::string& address, std::string* error)>;

    // An empty resolver removes the current one.
    static void set(Resolver resolver);
    static std::shared_ptr<const SkeletonData> resolve(const std::string& address);
    static void clearCache();
};

} // namespace engine
