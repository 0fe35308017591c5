/*
 * Builds a small level around one puzzle and drives it by calling the puzzle's input controller
 * directly. SetUp creates the managers and a switched-off root, the test adds its puzzle to that
 * root, and open wakes it and sets the controller that press, hold and release call. Results come
 * back through two listeners, which fill reactions and completed for the test to read. Gestures
 * therefore have to come after open, and building before it.
 */
#pragma once
// A running level for the code locks: a mini-game hub with one open
// mini-game, the reaction bus (ids recorded), a sound manager whose pool holds
// the lock sounds, and gestures delivered to a controller as the input hub
// would. There is no camera, so screen positions are world positions.

#include "support/LevelTestUtil.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/level/audio/SoundManager.h"
#include "game/level/minigame/MiniGameInputController.h"
#include "game/level/minigame/MinigameController.h"
#include "game/level/minigame/MinigameObject.h"
#include "game/level/reactions/ReactionController.h"
#include "game/room/InteractableCollection.h"
#include "game/room/InteractableObjectEvents.h"

#include <algorithm>
#include <string>
#include <vector>

namespace lock_test {

using namespace level_test;

class LockRig : public LevelFixture {
protected:
    // Also run by restart on the same fixture, so whatever a previous case recorded is cleared
    // first.
    void SetUp() override {
        LevelFixture::SetUp();
        reactions.clear();
        completed = 0;
        pressedOn = nullptr;
        startEngine();
        events = add<game::InteractableObjectEvents>("Events");
        hub = add<game::MinigameController>("Minigames");
        bus = add<game::ReactionController>("Reactions");
        sounds = add<game::SoundManager>("Sounds");
        game::SoundManager::ClearPlayedSounds();
        for (game::SoundItem item : {game::SoundItem::Coins_Click_1, game::SoundItem::Coins_Click_2,
                                     game::SoundItem::Coins_Click_3, game::SoundItem::Code_Door_1,
                                     game::SoundItem::Code_Door_2, game::SoundItem::Code_Door_3,
                                     game::SoundItem::Code_Negative, game::SoundItem::Level_Win})
            sounds->mySoundPool[item].audioSource = add<engine::AudioSource>("Source", sounds->gameObject());
        bus->hint.add([this](std::string id, game::CompletionType) { reactions.push_back(id); });
        events->completeMinigame.add([this](game::InteractableObject*) { ++completed; });
        root = world().createObject("Lock");
        root->setActive(false); // built whole, then woken
        root->addComponent<game::InteractableCollection>()->interactableName = "Lock";
        marker = root->addComponent<game::MinigameObject>();
    }

    // A fresh level for the next case of a table.
    void restart() {
        // Each pointer into the old level is dead after this. SetUp renews the rig's own, but a
        // test class must clear or refill the ones it keeps.
        TearDown();
        SetUp();
    }

    // Wakes the lock and makes its mini-game the open one.
    void open(game::MiniGameInputController* lock, int hintSlots = 0) {
        controller = lock;
        // hintSlots must not be negative: the cast would turn -1 into a huge size.
        marker->keypadSlots.resize(static_cast<size_t>(hintSlots));
        root->setActive(true);
        hub->SetMinigame(marker);
    }

    engine::GameObject* child(const std::string& name, engine::GameObject* parent, engine::Vec3 at = {}) {
        engine::GameObject* o = world().createObject(name, parent);
        o->transform().setLocalPosition(at);
        return o;
    }
    engine::RaycastHit2D hitOn(engine::GameObject* o) const {
        engine::RaycastHit2D hit;
        // With no object the hit keeps its empty collider, which stands for a press on nothing.
        if (o) hit.collider = o->getComponent<engine::Collider2D>();
        return hit;
    }

    void press(engine::GameObject* on, engine::Vec2 at = {}) {
        // Remembered so that release can report the same object, even when the gesture has moved
        // in between.
        pressedOn = on;
        controller->Pressed(at, hitOn(on));
    }
    void hold(engine::Vec2 at) { controller->Holding(at); }
    void release(bool isClick, engine::Vec2 at = {}) { controller->Released(at, isClick, hitOn(pressedOn)); }
    // Both halves pass the default position, so a puzzle learns what was tapped from the hit
    // alone.
    void tap(engine::GameObject* on) {
        press(on);
        release(true);
    }

    long count(const std::string& id) const { return std::count(reactions.begin(), reactions.end(), id); }
    long soundsNamed(const std::string& prefix) const {
        const auto& played = game::SoundManager::PlayedSounds();
        // Searching backwards from position 0 can only match at the start: the prefix Code_Door
        // fits Code_Door_2 but not a name that has it further in.
        return std::count_if(played.begin(), played.end(),
                             [&](const std::string& s) { return s.rfind(prefix, 0) == 0; });
    }

    game::InteractableObjectEvents* events = nullptr;
    game::MinigameController* hub = nullptr;
    game::ReactionController* bus = nullptr;
    game::SoundManager* sounds = nullptr;
    engine::GameObject* root = nullptr;
    game::MinigameObject* marker = nullptr;
    game::MiniGameInputController* controller = nullptr;
    engine::GameObject* pressedOn = nullptr;
    std::vector<std::string> reactions;
    int completed = 0;
};

} // namespace lock_test
