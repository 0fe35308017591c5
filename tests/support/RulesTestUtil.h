#pragma once
// A running engine with the rule engine, the reaction bus and the event
// holder, a level read from JSON and every reaction heard written as
// "id/Type". Room objects are made with a collection and a click-event
// interactable.

#include "support/LevelTestUtil.h"

#include "engine/core/JsonRecord.h"
#include "game/hints/HintManager.h"
#include "game/level/LevelAssets.h"
#include "game/level/reactions/ReactionController.h"
#include "game/level/reactions/ReactionLog.h"
#include "game/level/rules/SingleLevelController.h"
#include "game/room/ClickEventObject.h"
#include "game/room/InteractableCollection.h"
#include "game/room/InteractableObjectEvents.h"
#include "game/room/inventory/InventoryObjectCollection.h"

#include <algorithm>

namespace rules_test {

using namespace level_test;
using game::CompletionType;
using game::ConditionEvent;

class RulesFixture : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        game::ReactionLog::Clear();
        game::SingleLevelController::autoCollect = false;
        game::SingleLevelController::isCurrentConditionNonFlow = false;
        startEngine();
        events = add<game::InteractableObjectEvents>("Events");
        bus = add<game::ReactionController>("Reactions");
        rules = add<game::SingleLevelController>("Rules");
        bus->hint.add([this](std::string id, CompletionType type) { heard.push_back(id + "/" + engine::enumName(type)); });
        frames(1); // the rule engine subscribes when it starts
    }

    // The level's fields as JSON text, set up as the loader does.
    SingleLevel& load(const std::string& json) {
        level = game::LevelAssets::ReadLevel(engine::Json::parse(json), "test level");
        if (!level) std::abort();
        rules->level = level;
        game::SingleLevelController::staticLevel = level;
        rules->Setup();
        return *level;
    }

    game::ClickEventObject* object(const std::string& name) {
        auto* go = world().createObject(name);
        go->addComponent<game::InteractableCollection>()->interactableName = name;
        return go->addComponent<game::ClickEventObject>();
    }
    game::InventoryObjectCollection* item(const std::string& name) {
        auto* i = add<game::InventoryObjectCollection>(name + " item");
        i->interactableName = name;
        return i;
    }
    void click(game::InteractableObject* o) { events->interactableClicked.raise(o); }

    game::TaskCollection& collection(size_t i) { return level->taskCollection.at(i); }
    game::TaskCondition& condition(size_t c, size_t t = 0, size_t n = 0) {
        return level->taskCollection.at(c).tasks.at(t).conditions.at(n);
    }
    std::vector<std::string> take() { return std::exchange(heard, {}); }

    game::InteractableObjectEvents* events = nullptr;
    game::ReactionController* bus = nullptr;
    game::SingleLevelController* rules = nullptr;
    std::shared_ptr<SingleLevel> level;
    std::vector<std::string> heard;
};

// A level JSON text with these collections (JSON list items).
inline std::string levelWith(const std::string& collections) {
    return R"({"levelName": "Room T1", "taskCollection": [)" + collections + "]}";
}

// One condition: kind, names, reaction id and extra fields.
inline std::string cond(const std::string& kind, const std::string& names, const std::string& id,
                        const std::string& extra = "") {
    return R"({"conditionEvent": ")" + kind + R"(", "interactableNames": [)" + names + R"(], "reactionID": ")" + id +
           "\"" + (extra.empty() ? "" : ", " + extra) + "}";
}

} // namespace rules_test
