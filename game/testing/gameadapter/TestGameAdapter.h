#pragma once
// The game's own adapter for the test server: input replay into the room's
// input hub (InputManager) for world objects, readiness (loading panel
// hidden and input not blocked) and identity keys (a collection's
// interactable name; a jigsaw piece, which has no collection, its jigsaw's
// name and its own, "Jigsaw/LeftPiece"). Nothing registers it at start; a driver registers it
// through callMethod AdapterRegistry.DiscoverAndRegister. Every input step
// does nothing while there is no input hub. Main thread only.

#include "game/testing/adapters/IGameAdapter.h"
#include "game/testing/adapters/IIdentityAdapter.h"
#include "game/testing/adapters/IInputReplayAdapter.h"
#include "game/testing/adapters/IReadinessAdapter.h"

namespace game::testing {

class TestGameAdapter : public IGameAdapter,
                        public IInputReplayAdapter,
                        public IReadinessAdapter,
                        public IIdentityAdapter {
public:
    std::string gameName() const override { return "Sallowmere"; }
    void initialize() override;
    void shutdown() override;
    IInputReplayAdapter* getInputReplayAdapter() override { return this; }
    IReadinessAdapter* getReadinessAdapter() override { return this; }
    IIdentityAdapter* getIdentityAdapter() override { return this; }

    // World objects only: false for anything on or below a canvas.
    bool canHandle(engine::GameObject* target) override;
    void press(engine::Vec2 screenPosition) override;
    void hold(engine::Vec2 screenPosition) override;
    void release(engine::Vec2 screenPosition) override;
    // Press, a hold each frame along the line, release at the end; the front
    // UI element under the start also gets pointer-down, begin-drag, a drag
    // each frame, end-drag and pointer-up.
    engine::Routine drag(engine::Vec2 startScreen, engine::Vec2 endScreen, float duration) override;
    bool isInputBlocked() override;
    engine::Camera* getActiveCamera() override;
    // The first point only.
    void pressMulti(const std::vector<engine::Vec2>& screenPositions) override;
    void holdMulti(const std::vector<engine::Vec2>& screenPositions) override;
    void releaseMulti(const std::vector<engine::Vec2>& screenPositions) override;

    // Conditions: loadingComplete, inputEnabled, ready and idle (both of the
    // first two); any other name is false with a warning.
    bool isReady() override { return checkCondition("ready"); }
    std::optional<std::string> getBlockingReason() override;
    bool checkCondition(const std::string& conditionName) override;
    std::vector<std::string> getSupportedConditions() override;

    bool canIdentify(engine::GameObject* target) override;
    std::optional<std::string> getDynamicKey(engine::GameObject* target) override;
    std::vector<IdentityKeyValue> getAllKeys(engine::GameObject* target) override;
};

} // namespace game::testing
