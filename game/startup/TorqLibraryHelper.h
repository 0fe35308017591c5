#pragma once
// Hands the app to the maker's in-house phone library at start; where the
// platform has no such library it only logs its start. Its object survives
// scene loads.

#include "engine/core/Behaviour.h"

namespace game {

class TorqLibraryHelper : public engine::Behaviour {
public:
    bool started = false;
    void start() override;
};

} // namespace game
