#pragma once
// The content-catalogue gate: whether the running engine's catalogue is
// still being read (the font check and the level order wait for it), and
// whether it came up at all.

#include <string>

namespace game {

class AddressablesServerController {
public:
    // True while the running engine's catalogue is being read.
    static bool waitUntilCatalogIsLoaded();
    // Empty when the content system is up; otherwise why not.
    static std::string contentProblem();
    // No content server is configured beyond the packs' own source.
    static bool IsAnyServerAvailable() { return false; }
};

} // namespace game
