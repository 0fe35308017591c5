#pragma once
// The test id of one scene object, and what the driver reads beside it.
// While enabled on an active object a non-empty id is registered in
// CorvaneIdRegistry; disabling unregisters it. Setting the id moves the
// registration to the new id.

#include "engine/core/Behaviour.h"

#include <string>

namespace game::testing {

class CorvaneTestId : public engine::Behaviour {
public:
    std::string testId;
    std::string anchorId;  // id of the anchor the object was named under, or empty
    std::string localId;   // kebab-case name under that anchor, or empty
    std::string dynamicKey;
    std::string displayText;
    std::string objectRole;
    bool isManualOverride = false; // an anchor for everything beneath it

    const std::string& TestId() const { return testId; }
    void setTestId(std::string id);

    void onEnable() override;
    void onDisable() override;
};

} // namespace game::testing
