#pragma once
// A version label: "<version name> (<version code>)" once started.

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class UiText;
}

namespace game {

class ShowAppVersion : public engine::Behaviour {
public:
    static constexpr const char* kUnread = "N/A - Editor/Other Platform";
    engine::Handle<engine::UiText> versionTextUI;

    void start() override;
};

} // namespace game
