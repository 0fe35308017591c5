#pragma once
// A small room for the hint tests: the hint manager and hand, the economy,
// the reaction bus (its reactions recorded), the dialog bus with the
// gameplay screen open, and a level whose collections the test writes.
// Room objects are named interactables with a box collider at a position.

#include "support/LevelTestUtil.h"

#include "engine/physics/BoxCollider2D.h"
#include "game/economy/EconomyManager.h"
#include "game/hints/HintHandController.h"
#include "game/hints/HintManager.h"
#include "game/level/SingleLevel.h"
#include "game/level/reactions/ReactionController.h"
#include "game/level/rules/SingleLevelController.h"
#include "game/room/ClickableObject.h"
#include "game/room/InteractableCollection.h"
#include "game/ui/GameplayScreen.h"
#include "game/ui/UIManager.h"

#include <string>
#include <vector>

namespace hint_test {

using game::ConditionEvent;

class HintRig : public level_test::LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        startEngine();
        ui = add<game::UIManager>("UIManager");
        bus = add<game::ReactionController>("Reactions");
        economy = add<game::EconomyManager>("Economy");
        hand = add<game::HintHandController>("HintHand");
        hints = add<game::HintManager>("Hints");
        level = std::make_shared<game::SingleLevel>();
        level->levelName = "Room Z9";
        game::SingleLevelController::staticLevel = level;
        frames(1);
        ui->openedDialogs.push_back(game::DialogIDs::GamePlayMenu);
        game::GameplayScreen::tutorialEnabled = true; // hints may show
        bus->hint.add([this](std::string id, game::CompletionType type) {
            reactions.push_back(id + "/" + engine::enumName(type));
        });
        hints->Setup();
    }

    // A collection of one task per condition (event, names), active.
    game::TaskCollection& collection(const std::string& name, int group,
                                     std::vector<std::pair<ConditionEvent, std::vector<std::string>>> conditions,
                                     const std::string& zone = {}) {
        game::TaskCollection c;
        c.taskCollectionName = name;
        c.hintGroup = group;
        c.isActive = true;
        for (auto& [event, names] : conditions) {
            game::SingleTask t(name + " task");
            t.zoomZone = zone;
            t.conditions.clear();
            game::TaskCondition condition;
            condition.conditionEvent = event;
            condition.interactableNames = names;
            condition.reactionID = name + "Done";
            t.conditions.push_back(condition);
            c.tasks.push_back(t);
        }
        level->taskCollection.push_back(c);
        return level->taskCollection.back();
    }
    engine::GameObject* roomObject(const std::string& name, engine::Vec3 at) {
        engine::GameObject* o = world().createObject(name);
        o->transform().setPosition(at);
        o->addComponent<engine::BoxCollider2D>();
        o->addComponent<game::ClickableObject>();
        o->addComponent<game::InteractableCollection>()->interactableName = name;
        return o;
    }
    // Frames of game time with the real-time clock moving along.
    void play(double s) {
        for (int i = 0; i < static_cast<int>(std::ceil(s * 60 - 1e-6)); ++i) {
            clock.advance(1 / 60.0);
            frames(1);
        }
    }
    int count(const std::string& reaction) const {
        return static_cast<int>(std::count(reactions.begin(), reactions.end(), reaction));
    }
    void press() {
        hints->HintButtonClicked();
        play(0.15);
    }
    // Completes the first open condition of the level, as play would.
    void completeFirstOpen() {
        for (game::TaskCollection& c : level->taskCollection)
            for (game::SingleTask& t : c.tasks)
                for (game::TaskCondition& k : t.conditions)
                    if (!k.completed) {
                        k.completed = true;
                        t.isCompleted = true;
                        return;
                    }
    }

    game::UIManager* ui = nullptr;
    game::ReactionController* bus = nullptr;
    game::EconomyManager* economy = nullptr;
    game::HintHandController* hand = nullptr;
    game::HintManager* hints = nullptr;
    std::shared_ptr<game::SingleLevel> level;
    std::vector<std::string> reactions;
};

} // namespace hint_test
