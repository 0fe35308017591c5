#pragma once
// Whether the content server is still reading its catalogue.

namespace game {

class AddressablesServerController {
public:
    // True while the running engine's catalogue is being read.
    static bool waitUntilCatalogIsLoaded();
};

} // namespace game
