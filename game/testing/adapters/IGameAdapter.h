#pragma once
// What a game offers the test server: its name, set-up and tear-down, and up
// to three narrower adapters (none means "not supported"; callers fall back).
// The returned adapters are owned by the game adapter.

#include <string>

namespace game::testing {

class IIdentityAdapter;
class IInputReplayAdapter;
class IReadinessAdapter;

class IGameAdapter {
public:
    virtual ~IGameAdapter() = default;
    virtual std::string gameName() const = 0;
    virtual void initialize() = 0;
    virtual void shutdown() = 0;
    virtual IInputReplayAdapter* getInputReplayAdapter() = 0;
    virtual IReadinessAdapter* getReadinessAdapter() = 0;
    virtual IIdentityAdapter* getIdentityAdapter() = 0;
};

} // namespace game::testing
