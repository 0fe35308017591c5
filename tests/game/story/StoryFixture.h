#pragma once
// A small story scene: the dialog bus, the input hub, a level order of
// rooms, the level manager on one of them, and the story controller with an
// evidence holder and a story table. Dialogs are added on the bus the way
// the shipped scenes hold them (object, frame, content).

#include "support/LevelTestUtil.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/RaycastHit2D.h"
#include "game/level/LevelManager.h"
#include "game/level/LevelOrder.h"
#include "game/room/input/InputManager.h"
#include "game/story/StoryAssetSingleData.h"
#include "game/story/StorySystemController.h"
#include "game/ui/DialogInstance.h"
#include "game/ui/UIManager.h"

#include <string>
#include <vector>

namespace story_test {

using game::Constants;
using game::DialogIDs;
using game::StoryAssetType;

inline game::StorySCData::SingleStoryLevelData entry(int levelIndex, game::StorySCData::StoryType type, bool collectable,
                                                     int lines = 1, game::LevelOrderType family = game::LevelOrderType::Default_Order) {
    game::StorySCData::SingleStoryLevelData e;
    e.levelIndex = levelIndex;
    e.storyType = type;
    e.hasCollectable = collectable;
    e.lvlOrderType = family;
    for (int i = 0; i < lines; ++i) {
        game::StoryLineData line;
        line.storySCText = 4600 + i;
        e.singleStoryLine.push_back(line);
    }
    return e;
}

class StoryFixture : public level_test::LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        startEngine();
        ui = add<game::UIManager>("UI");
        hub = add<game::InputManager>("Input");
        hub->UI_blocker = world().createObject("UIBlocker");
        hub->UI_blocker->setActive(false);
        order = add<game::LevelOrder>("LevelOrder");
        manager = add<game::LevelManager>("LevelManager");
        story = add<game::StorySystemController>("Story");
        holder = world().createObject("Holder", story->gameObject());
        story->assetsHolder = holder;
        frames(2);
        // The order's own start builds its list: the rooms go in after it.
        order->finalLevels.clear();
        for (const char* room : {"A1", "A2", "A3", "A4", "A5", "B1"}) order->finalLevels.push_back(level_test::makeLevel(room));
    }

    // An evidence object of a room, under its own positioning holder.
    game::StoryAssetSingleData* evidence(const std::string& room, StoryAssetType type,
                                         Constants::AssetGroup group = Constants::AssetGroup::FILES_DOCUMENTS) {
        engine::GameObject* position = world().createObject("Pos_" + room, holder);
        engine::GameObject* object = world().createObject("Evidence_" + room, position);
        world().createObject("Glow", object);
        object->addComponent<engine::BoxCollider2D>();
        auto* asset = object->addComponent<game::StoryAssetSingleData>();
        asset->country = *engine::parseEnum<Constants::Rooms>(room);
        asset->assetType = type;
        asset->assetGroup = group;
        return asset;
    }

    // Enters the started level of the order at `index` (room from the list).
    void load(int index) {
        order->startedLevelIndex = index;
        manager->singleLevel = order->finalLevels[static_cast<size_t>(index)];
        story->LevelLoaded(manager->singleLevel->room);
        frames(2);
    }

    engine::RaycastHit2D hitOn(game::StoryAssetSingleData* asset) {
        engine::RaycastHit2D hit;
        hit.collider = asset ? asset->gameObject()->getComponent<engine::BoxCollider2D>() : nullptr;
        return hit;
    }
    void pick(game::StoryAssetSingleData* asset) {
        asset->Pressed({}, hitOn(asset));
        asset->Released({}, true, hitOn(asset));
    }

    // A dialog on the bus with its content holding a T.
    template <class T>
    T* dialog(DialogIDs id, const std::string& name) {
        auto* instance = add<game::DialogInstance>(name);
        instance->dialogInstanceId = id;
        instance->playAnimation = false;
        instance->blockGameplay = false;
        instance->controlEscapeButton = false;
        auto* frame = world().createObject("Frame", instance->gameObject());
        engine::GameObject* content = world().createObject("Content", frame);
        content->setActive(false);
        return content->addComponent<T>();
    }

    bool isOpen(DialogIDs id) const { return ui->IsThisDialogActive(id); }

    game::UIManager* ui = nullptr;
    game::InputManager* hub = nullptr;
    game::LevelOrder* order = nullptr;
    game::LevelManager* manager = nullptr;
    game::StorySystemController* story = nullptr;
    engine::GameObject* holder = nullptr;
};

} // namespace story_test
