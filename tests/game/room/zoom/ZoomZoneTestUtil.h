#pragma once
// Zoom zones in a drag-and-drop room (DragDropFixture: camera of size 5 over
// 1280 x 720, the input hub, rules and events): the room camera's
// controller, the zone manager at z -1 with its blocker collider, whose
// content object "Zones" holds the zone objects, and the room ("Content")
// as the level's first content holder, where the room triggers stand. Each
// zone's content holds one sprite ("<id>Art") and starts hidden.

#include "../DragDropTestUtil.h"

#include "engine/render/SpriteRenderer.h"
#include "game/level/AddressablesHolder.h"
#include "game/level/LevelManager.h"
#include "game/level/minigame/MinigameController.h"
#include "game/level/minigame/MinigameObject.h"
#include "game/room/camera/CameraMoveController.h"
#include "game/room/zoom/ZoomZoneClickObject.h"
#include "game/room/zoom/ZoomZoneController.h"
#include "game/ui/LoadingPanel.h"
#include "game/ui/UIManager.h"

#include <string>

namespace zoom_test {

using namespace dragdrop_test;
using game::ZoomZoneClickObject;
using game::ZoomZoneController;

class ZoomFixture : public DragDropFixture {
protected:
    void TearDown() override {
        engine::Screen::setSize(1280, 720);
        DragDropFixture::TearDown();
    }
    void SetUp() override {
        DragDropFixture::SetUp();
        engine::Screen::setSize(1280, 720); // a test may have changed the screen's shape
        cameraController = add<game::CameraMoveController>("CameraMoveController");
        minigames = add<game::MinigameController>("Minigames");
        auto* levels = add<game::LevelManager>("LevelManager");
        levels->holders.emplace_back(room->addComponent<game::AddressablesHolder>());
        zonesRoot = world().createObject("Zones");
        auto* go = world().createObject("ZoomZones");
        go->transform().setPosition({0, 0, -1});
        go->addComponent<engine::BoxCollider2D>()->setSize({60, 30});
        go->addComponent<game::InteractableCollection>()->interactableName = "ZoomZoneBlocker";
        zones = go->addComponent<ZoomZoneController>();
        zones->contentObj = zonesRoot;
        events->zoomZoneOpened.add([this](game::InteractableObject* o) { opened.push_back(nameOf(o)); });
        game::Constants::zzClosedEvent.add([this] { ++closedEvents; });
        step();
    }

    // The zone object for `id` (named "<id>Zone", interactable "<id>CloseUp").
    ZoomZoneClickObject* zone(const std::string& id, bool crafting = false) {
        auto* go = world().createObject(id + "Zone", zonesRoot);
        go->addComponent<game::InteractableCollection>()->interactableName = id + "CloseUp";
        auto* click = go->addComponent<ZoomZoneClickObject>();
        click->zoomZoneId = id;
        click->craftingObject = crafting;
        auto* content = world().createObject(id + "Content", go);
        content->setActive(false);
        world().createObject(id + "Art", content)->addComponent<engine::SpriteRenderer>();
        return click;
    }
    // A trigger for `id` with a 1 x 1 collider under `parent` (the room by default).
    ZoomZoneClickObject* trigger(const std::string& id, Vec2 at, engine::GameObject* parent = nullptr) {
        auto* go = world().createObject(id, parent ? parent : room);
        go->transform().setPosition({at.x, at.y, 0});
        go->addComponent<engine::BoxCollider2D>();
        go->addComponent<game::InteractableCollection>()->interactableName = id;
        auto* click = go->addComponent<ZoomZoneClickObject>();
        click->zoomZoneId = id;
        go->getComponent<game::InteractableCollection>()->GetInteractables();
        return click;
    }
    // The tree is built again, as at a level's set-up.
    void ready() {
        step();
        zones->Setup();
    }
    // Opens by the trigger's click and lets the animation end.
    void open(ZoomZoneClickObject* t) {
        t->InteractableClicked({});
        step(20);
    }
    // The gameplay screen alone, so that back reaches the zones.
    void gameplayScreen() {
        auto* ui = add<game::UIManager>("UI");
        step();
        ui->openedDialogs = {game::DialogIDs::GamePlayMenu};
        game::LoadingPanel::loadingShown = false;
    }
    static engine::GameObject* content(ZoomZoneClickObject* z) { return z->Content(); }
    engine::SpriteRenderer* art(ZoomZoneClickObject* z) {
        return content(z)->child(0)->getComponent<engine::SpriteRenderer>();
    }
    std::vector<std::string> stack() const {
        std::vector<std::string> ids;
        for (const auto& h : zones->zoomZones) ids.push_back(h ? h->zoomZoneId : "<gone>");
        return ids;
    }

    game::CameraMoveController* cameraController = nullptr;
    game::MinigameController* minigames = nullptr;
    engine::GameObject* zonesRoot = nullptr;
    ZoomZoneController* zones = nullptr;
    Log opened;
    int closedEvents = 0;
};

} // namespace zoom_test
