#pragma once
// A game adapter whose readiness, conditions and identity keys the test sets.
// getDynamicKey throws for objects named "Broken"; objects named "Plain" are
// not identified.

#include "engine/core/GameObject.h"
#include "game/testing/adapters/IGameAdapter.h"
#include "game/testing/adapters/IIdentityAdapter.h"
#include "game/testing/adapters/IReadinessAdapter.h"

#include <algorithm>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace testing_test {

class ScriptedAdapter : public game::testing::IGameAdapter,
                        public game::testing::IReadinessAdapter,
                        public game::testing::IIdentityAdapter {
public:
    bool ready = true;
    std::vector<std::string> metConditions;
    std::map<std::string, std::string> keys; // object name -> dynamic key

    std::string gameName() const override { return "Scripted"; }
    void initialize() override {}
    void shutdown() override {}
    game::testing::IInputReplayAdapter* getInputReplayAdapter() override { return nullptr; }
    game::testing::IReadinessAdapter* getReadinessAdapter() override { return this; }
    game::testing::IIdentityAdapter* getIdentityAdapter() override { return this; }

    bool isReady() override { return ready; }
    std::optional<std::string> getBlockingReason() override { return std::string("loading panel"); }
    bool checkCondition(const std::string& name) override {
        return std::find(metConditions.begin(), metConditions.end(), name) != metConditions.end();
    }
    std::vector<std::string> getSupportedConditions() override { return {"idle"}; }

    bool canIdentify(engine::GameObject* target) override { return target->name() != "Plain"; }
    std::optional<std::string> getDynamicKey(engine::GameObject* target) override {
        if (target->name() == "Broken") throw std::runtime_error("no key table");
        auto it = keys.find(target->name());
        return it == keys.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
    std::vector<game::testing::IdentityKeyValue> getAllKeys(engine::GameObject*) override { return {}; }
};

} // namespace testing_test
