#pragma once
// A game adapter with an input replay that writes down every call, with
// its screen points, and takes every object.

#include "engine/core/GameObject.h"
#include "game/testing/adapters/IGameAdapter.h"
#include "game/testing/adapters/IInputReplayAdapter.h"

#include <string>
#include <vector>

namespace testing_test {

class RecordingReplayAdapter : public game::testing::IGameAdapter, public game::testing::IInputReplayAdapter {
public:
    struct Call {
        std::string what;
        std::vector<engine::Vec2> points;
        float duration = 0;
    };
    std::vector<Call> calls;

    std::string gameName() const override { return "Recording"; }
    void initialize() override {}
    void shutdown() override {}
    game::testing::IInputReplayAdapter* getInputReplayAdapter() override { return this; }
    game::testing::IReadinessAdapter* getReadinessAdapter() override { return nullptr; }
    game::testing::IIdentityAdapter* getIdentityAdapter() override { return nullptr; }

    bool canHandle(engine::GameObject*) override { return true; }
    void press(engine::Vec2 p) override { calls.push_back({"press", {p}}); }
    void hold(engine::Vec2 p) override { calls.push_back({"hold", {p}}); }
    void release(engine::Vec2 p) override { calls.push_back({"release", {p}}); }
    engine::Routine drag(engine::Vec2 a, engine::Vec2 b, float duration) override {
        calls.push_back({"drag", {a, b}, duration});
        co_return;
    }
    bool isInputBlocked() override { return false; }
    engine::Camera* getActiveCamera() override { return nullptr; }
    void pressMulti(const std::vector<engine::Vec2>& p) override { calls.push_back({"pressMulti", p}); }
    void holdMulti(const std::vector<engine::Vec2>& p) override { calls.push_back({"holdMulti", p}); }
    void releaseMulti(const std::vector<engine::Vec2>& p) override { calls.push_back({"releaseMulti", p}); }

    int count(const std::string& what) const {
        int n = 0;
        for (const Call& c : calls) n += c.what == what;
        return n;
    }
    const Call* first(const std::string& what) const {
        for (const Call& c : calls)
            if (c.what == what) return &c;
        return nullptr;
    }
};

} // namespace testing_test
