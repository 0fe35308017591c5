// Room A1 as shipped, played by its hints alone: at every step the hint
// must point at the next open condition of the level data (or, for a
// condition inside a close-up, at the way into it), and doing what the
// hint shows must lead to the end of the room. Nothing here knows A1's
// solution: the expected target is read from the level's task conditions.
#include "support/OnboardingTestUtil.h"
#include "support/LevelTestUtil.h"

#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"

#include "game/economy/EconomyManager.h"
#include "game/hints/HintHandController.h"
#include "game/hints/HintManager.h"
#include "game/level/LevelOrder.h"
#include "game/level/SingleLevel.h"
#include "game/level/minigame/MinigameController.h"
#include "game/level/minigame/MinigameObject.h"
#include "game/level/rules/SingleLevelController.h"
#include "game/room/InteractableCollection.h"
#include "game/room/InteractableObject.h"
#include "game/room/InteractableObjectEvents.h"
#include "game/room/InteractionController.h"
#include "game/room/camera/Background.h"
#include "game/room/input/InputManager.h"
#include "game/room/inventory/InventoryObjectCollection.h"
#include "game/room/zoom/ZoomZoneController.h"
#include "game/ui/GameplayScreen.h"

#include <optional>

using namespace level_test;
using game::ConditionEvent;

namespace {

// Plays a shipped room by following its own hints, comparing each hint with the level data.
// firstOpen reads the next open condition, the test presses the hint button, and follow() turns
// the target shown by the hand into the player's action. That action changes the level, and the
// next round reads it again. The pointers here lead into the level's task lists and own nothing,
// so they are read afresh in each round and not used after the action. Both are null when nothing
// is open.
struct Expected {
    const game::SingleTask* task = nullptr;
    const game::TaskCondition* condition = nullptr;
};

// The test's own reading of the level: the first open condition.
Expected firstOpen(const game::SingleLevel& level) {
    for (const game::TaskCollection& c : level.taskCollection) {
        // Inactive, finished and hint-skipping collections are passed over. Without the skipHint
        // test the expectation could name a condition that gets no hint.
        if (!c.isActive || c.isFinished || c.skipHint) continue;
        for (const game::SingleTask& t : c.tasks) {
            if (t.isCompleted) continue;
            // Conditions count in their listed order. A task with all its conditions met but not
            // yet marked completed yields nothing, and the search moves on to the next task.
            for (const game::TaskCondition& k : t.conditions)
                if (!k.completed) return {&t, &k};
        }
    }
    return {};
}

// Brings up the first shipped room and holds the hint controllers the tests talk to, with helpers
// to look objects up and to act on them as a player would.
class RoomA1HintsTest : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        // A fatal assertion inside the helper leaves just the helper. The wrapper ends the setup
        // too, before the pointers below are taken from a room that did not start.
        ASSERT_NO_FATAL_FAILURE(startShippedFirstRoom());
        play(1.0);
        hints = game::HintManager::instance.get();
        hand = game::HintHandController::instance.get();
        events = game::InteractableObjectEvents::instance.get();
        ASSERT_TRUE(hints && hand && events);
        game::GameplayScreen::tutorialEnabled = true;
        if (game::EconomyManager* economy = game::EconomyManager::instance.get()) {
            economy->hints = 50;
            economy->skips = 5;
        }
    }

    // Frames of game time with the real-time clock moving along.
    void play(double s) {
        // The small subtraction keeps rounding noise from adding a frame: play(1.5) is 90 frames.
        for (int i = 0; i < static_cast<int>(std::ceil(s * 60 - 1e-6)); ++i) {
            clock.advance(1 / 60.0);
            frames(1);
        }
    }
    std::shared_ptr<game::SingleLevel> level() const {
        game::SingleLevelController* rules = game::SingleLevelController::instance.get();
        return rules ? rules->level : nullptr;
    }
    // "default" stands for the room itself with no close-up open. The main loop gives a task with
    // an empty zoomZone the same name, so the two can be compared directly.
    std::string openZone() const {
        game::ZoomZoneController* zones = game::ZoomZoneController::instance.get();
        return zones ? zones->GetOpenedZoomZoneId() : "default";
    }
    // An object with a collection is represented by its first active interactable. With none
    // active, or without a collection, the interactable on the object itself is used, which may be
    // null.
    game::InteractableObject* interactable(engine::GameObject* o) const {
        if (!o) return nullptr;
        if (auto* c = o->getComponent<game::InteractableCollection>()) {
            const auto active = c->ActiveInteractables();
            if (!active.empty()) return active.front();
        }
        return o->getComponent<game::InteractableObject>();
    }
    game::InteractableObject* roomObject(const std::string& name) const {
        game::InteractableCollection* c = game::InteractionController::instance->FindCollection(name);
        return c ? interactable(c->gameObject()) : nullptr;
    }
    void tap(engine::GameObject* o) {
        // A story envelope is not pressed like other objects. It is collected by its own helper,
        // which gets play() so that it can let time pass.
        if (o && o->getComponent<game::StoryAssetSingleData>()) {
            EXPECT_TRUE(test_support::collectEnvelope([this](double s) { play(s); }));
            return;
        }
        game::InteractableObject* i = interactable(o);
        ASSERT_TRUE(i) << (o ? o->name() : "null");
        // Press and release at the same point, so the pointer does not travel between them.
        i->MouseDown({100, 100, 0});
        i->MouseUp({100, 100, 0}, true);
    }
    // What a player does for the hint on screen.
    void follow(const game::HintHandController::Target& t) {
        switch (t.event) {
        case ConditionEvent::Collected:
        case ConditionEvent::Clicked:
        case ConditionEvent::OpenZoomZone:
            // The order of the three branches matters. A Ui pointer means the hint shows the close
            // button of a close-up, an object with an inventory component is picked in the
            // inventory, and what remains is tapped in the room.
            if (t.pointer == game::HintHandController::Pointer::Ui) {
                game::ZoomZoneController::instance->CloseButtonZoomZoneClicked();
            } else if (auto* item = t.object ? t.object->getComponent<game::InventoryObjectCollection>() : nullptr) {
                events->inventorySelectShowName.raise(item);
                events->inventorySelect.raise(item);
            } else {
                tap(t.object.get());
            }
            break;
        // Selecting and deselecting are the same press on the inventory item, so both raise the
        // same two events: first the one for the name, then the selection.
        case ConditionEvent::Selected:
        case ConditionEvent::Deselected:
            if (auto* item = t.object ? t.object->getComponent<game::InventoryObjectCollection>() : nullptr) {
                events->inventorySelectShowName.raise(item);
                events->inventorySelect.raise(item);
            }
            break;
        case ConditionEvent::DroppedOn:
            ASSERT_TRUE(t.dropObject) << "a drag hint names where to drop";
            // The dragged object is looked up by its name and the spot comes from the target's
            // drop object. The event is raised directly, without moving a pointer.
            events->interactableDroppedOn.raise(roomObject(t.name), interactable(t.dropObject.get()));
            break;
        // An event without a known action fails here by name. Otherwise the loop would go on
        // asking for the same hint until its limit.
        default: ADD_FAILURE() << "no way to follow " << engine::enumName(t.event);
        }
    }

    game::HintManager* hints = nullptr;
    game::HintHandController* hand = nullptr;
    game::InteractableObjectEvents* events = nullptr;
};

TEST_F(RoomA1HintsTest, EveryHintPointsAtTheNextOpenConditionOrTheWayIntoItsCloseUpUntilTheRoomEnds) {
    game::LevelOrder* order = game::LevelOrder::instance.get();
    ASSERT_TRUE(order && level());
    // A copy, because the level object may no longer be the current one when the name is compared
    // at the end.
    const std::string room = level()->levelName;
    int steps = 0;
    // The limit of 60 ends the loop if a followed hint changes nothing. The check after the loop
    // then tells a stuck room from a finished one.
    for (; steps < 60; ++steps) {
        const Expected next = firstOpen(*level());
        if (!next.condition) break;
        const std::string zone = next.task->zoomZone.empty() ? "default" : next.task->zoomZone;
        hints->HintButtonClicked();
        play(0.7);
        game::MinigameController* minigames = game::MinigameController::instance.get();
        // Taken only when the mini-game is already open in the right place. Before that the hint
        // has to lead to it, so the step goes through the normal checks below.
        if (next.condition->conditionEvent == ConditionEvent::CompleteMiniGame && zone == openZone() && minigames &&
            minigames->currentMinigame) {
            // The open mini-game is the step: the player skips it.
            EXPECT_EQ(minigames->currentMinigame->GetInteractableName(), next.condition->interactableNames.front());
            hints->SkipMiniGameClicked();
            play(1.0);
            continue;
        }
        // A drag hint waits for the camera's glide to the drop spot.
        for (int wait = 0; wait < 40 && !hand->CurrentTarget(); ++wait) play(0.1);
        const auto& target = hand->CurrentTarget();
        ASSERT_TRUE(target) << "step " << steps << ": no hint for " << engine::enumName(next.condition->conditionEvent)
                            << " " << next.condition->interactableNames.front();
        // The open condition lies in another view, so the hint must show a way there: into a
        // close-up, or out of the present one by its close button. Such a step does not complete
        // the condition; a later round meets it again.
        if (zone != openZone()) {
            const bool intoZone = target->event == ConditionEvent::OpenZoomZone;
            const bool outOfZone = target->pointer == game::HintHandController::Pointer::Ui;
            EXPECT_TRUE(intoZone || outOfZone) << "step " << steps << ": the way to close-up " << zone;
        } else {
            EXPECT_EQ(target->name, next.condition->interactableNames.front()) << "step " << steps;
            // The second name of the condition is the drop spot. It is read only for events that
            // need two names, as at(1) throws when there is just one.
            if (game::NeedsTwoNames(next.condition->conditionEvent)) {
                EXPECT_EQ(target->dropName, next.condition->interactableNames.at(1)) << "step " << steps;
            }
        }
        follow(*target);
        // Gives the action 90 frames to take effect before the conditions are read again. Read too
        // early, the same condition would still count as open.
        play(1.5);
    }
    EXPECT_LT(steps, 60) << "the room did not end";
    play(2.5); // the room ends through its delayed finish
    EXPECT_EQ(order->finalLevels[0]->levelName, room);
    // An Active state here would mean that the conditions were met but the room's finish did not
    // run.
    EXPECT_NE(order->finalLevels[0]->levelState, game::SingleLevel::LevelState::Active) << "the room ended";
}

TEST_F(RoomA1HintsTest, APressOnTheBackgroundDoesNotHoldTheRunningHintAndAPressOnAnObjectDoes) {
    game::InputManager* input = game::InputManager::instance.get();
    engine::Camera* camera = engine::Camera::main();
    ASSERT_TRUE(input && camera);
    // A point of the room's wall and a point of an object, found by the hub's own query.
    std::optional<engine::Vec3> wall, thing;
    // Scans 65 by 33 points, from -8 to 8 and from -4 to 4, and stops once both kinds are found.
    // Steps of 0.25 are exact in binary, so the edges are reached without drift.
    for (float x = -8; x <= 8 && !(wall && thing); x += 0.25f)
        for (float y = -4; y <= 4 && !(wall && thing); y += 0.25f) {
            // A ray with no direction is a query of the single point.
            const engine::GameObject* hit = engine::Physics2D::raycast({x, y}, {0, 0}).gameObject();
            if (!hit) continue;
            // The background is tested first, so an object that is both background and
            // interactable would count as wall.
            if (hit->getComponent<game::Background>()) { if (!wall) wall = engine::Vec3{x, y, 0}; }
            else if (hit->getComponent<game::InteractableCollection>() && !thing) thing = engine::Vec3{x, y, 0};
        }
    ASSERT_TRUE(wall && thing);
    hints->HintButtonClicked();
    play(0.7);
    ASSERT_TRUE(hand->CurrentTarget());
    // The input takes screen points, so the point found in the world is converted first.
    input->Pressed(camera->worldToScreenPoint(*wall), false);
    EXPECT_TRUE(hints->HintsAllowed());
    EXPECT_TRUE(hand->CurrentTarget()) << "the hint keeps running";
    // Ends the first press before the second begins, so that the second result comes from the
    // object alone.
    input->ForceRelease();
    play(0.2);
    input->Pressed(camera->worldToScreenPoint(*thing), false);
    EXPECT_FALSE(hints->HintsAllowed());
    EXPECT_FALSE(hand->CurrentTarget()) << "a press on an object holds the hint";
    input->ForceRelease();
}

} // namespace
