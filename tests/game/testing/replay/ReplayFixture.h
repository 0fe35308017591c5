#pragma once
// The test server's object over a room with input: the game's touch front
// end and input hub, a main camera (the screen centre is the world origin,
// 72 pixels a unit), an event system and an overlay canvas. Room objects
// and buttons are tagged as they are made.

#include "../RecordingReplayAdapter.h"
#include "../TestingFixture.h"
#include "game/room/input/RoomInputTestUtil.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiImage.h"

#include <memory>
#include <string>

namespace testing_test {

class ReplayFixture : public TestingFixtureOn<room_input_test::RoomInputFixture> {
protected:
    void SetUp() override {
        TestingFixtureOn::SetUp();
        add<game::NewInputController>("NewInputController");
        events = add<engine::EventSystem>("EventSystem");
        canvas = world().createObject("Canvas");
        canvas->addComponent<engine::RectTransform>();
        canvas->addComponent<engine::Canvas>();
        step();
    }

    room_input_test::RecordingInteractable* room(const std::string& name, engine::Vec2 at) {
        auto* o = roomObject(name, at);
        tagger->scanAndTagAll();
        return o;
    }
    // A 100 x 60 button `offset` pixels from the screen centre that counts its clicks.
    engine::Button* button(const std::string& name, engine::Vec2 offset, int* clicks) {
        engine::GameObject* go = world().createObject(name, canvas);
        auto* rect = go->addComponent<engine::RectTransform>();
        rect->sizeDelta = {100, 60};
        rect->anchoredPosition = offset;
        go->addComponent<engine::UiImage>();
        auto* b = go->addComponent<engine::Button>();
        b->onClick.add([clicks] { ++*clicks; });
        tagger->scanAndTagAll();
        return b;
    }
    // The id the tagger gave the object.
    static std::string idOf(const engine::Component* c) {
        return c->gameObject()->getComponent<game::testing::CorvaneTestId>()->testId;
    }
    std::shared_ptr<RecordingReplayAdapter> replayAdapter() {
        auto adapter = std::make_shared<RecordingReplayAdapter>();
        game::testing::AdapterRegistry::registerAdapter(adapter);
        return adapter;
    }
    // Real-time frames until an answer comes (at most `limit` seconds); the seconds waited.
    double answeredAfter(double limit) {
        int n = 0;
        while (answers.empty() && n < static_cast<int>(limit * 60)) {
            step();
            ++n;
        }
        return n / 60.0;
    }

    // Runs until the answer; true when it is the only one and a success
    // (it is then forgotten). `waited` gets the seconds it took.
    bool succeeds(double limit, double* waited = nullptr) {
        const double t = answeredAfter(limit);
        if (waited) *waited = t;
        const bool ok = answers.size() == 1 && answers.front().success;
        if (ok) answers.clear();
        return ok;
    }

    engine::EventSystem* events = nullptr;
    engine::GameObject* canvas = nullptr;
};

} // namespace testing_test
