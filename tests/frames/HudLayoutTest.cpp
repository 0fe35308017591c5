// The shipped screens laid out by their anchors at 16:9, 4:3 and 21:9: on
// each (the main menu, a room's HUD, a close-up, the shop, the settings,
// the level-done dialog, the language list) no two visible interactive
// elements overlap and none leaves the screen's safe area. An element is a
// selectable that a press can reach: active, interactable, drawn (its
// groups' alpha above 0) and of some size; one inside another (a toggle's
// knob in its track) is one element. With DESKBOUND_SCREENSHOT_DIR set,
// each screen is also written there as a PNG.
#include "support/RoomOnScreen.h"

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/GameState.h"
#include "game/room/zoom/ZoomZoneClickObject.h"
#include "game/room/zoom/ZoomZoneController.h"
#include "game/ui/DialogInstance.h"
#include "game/ui/LevelDoneDialog.h"
#include "game/ui/UIManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using game::DialogIDs;

struct Element {
    std::string path;
    engine::Rect rect; // screen pixels
    const engine::GameObject* object = nullptr;
};

std::string pathOf(const engine::GameObject& object) {
    std::string path = object.name();
    for (const engine::GameObject* p = object.parent(); p; p = p->parent()) path = p->name() + "/" + path;
    return path;
}

// The interactive elements a player sees under `root`.
std::vector<Element> elementsUnder(const engine::GameObject& root) {
    std::vector<Element> out;
    for (engine::Selectable* s : root.getComponentsInChildren<engine::Selectable>()) {
        const engine::GameObject& object = *s->gameObject();
        if (!s->enabled() || !s->isInteractable()) continue;
        if (engine::CanvasGroup::effectiveAlpha(object) <= 0.01f) continue;
        const auto* rt = object.getComponent<engine::RectTransform>();
        if (!rt || !rt->canvas()) continue;
        const engine::Rect r = rt->screenRect();
        if (r.width < 1 || r.height < 1) continue;
        out.push_back({pathOf(object), r, &object});
    }
    return out;
}

// Overlap deeper than a pixel (touching edges are fine).
bool overlap(const engine::Rect& a, const engine::Rect& b) {
    const float w = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
    const float h = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
    return w > 1 && h > 1;
}

std::string describe(const engine::Rect& r) {
    return "[" + std::to_string(static_cast<int>(r.x)) + ", " + std::to_string(static_cast<int>(r.y)) + ", " +
           std::to_string(static_cast<int>(r.width)) + " x " + std::to_string(static_cast<int>(r.height)) + "]";
}

struct Shape {
    const char* name;
    int width, height;
};
constexpr Shape kShapes[] = {{"16x9", 1920, 1080}, {"4x3", 1440, 1080}, {"21x9", 2520, 1080}};

class HudLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        game_ = std::make_unique<test_support::RoomOnScreen>(std::string(DESKBOUND_SOURCE_DIR) + "/content", &clock_);
        std::string error;
        ASSERT_TRUE(game_->start(&error)) << error;
        // The room's next story line may open over the HUD: the HUD is checked alone.
        game::UIManager::Close(DialogIDs::StoryDialog);
        game_->frames(test_support::RoomOnScreen::kSettleFrames);
    }
    void TearDown() override {
        game_.reset();
        engine::Screen::reset();
        game::resetGameState();
    }

    void setShape(const Shape& shape) {
        engine::Screen::setSize(shape.width, shape.height);
        game_->frames(test_support::RoomOnScreen::kSettleFrames);
    }

    engine::GameObject* dialogObject(DialogIDs id) {
        for (game::DialogInstance* d : game_->game().engine().world().findObjectsOfType<game::DialogInstance>())
            if (d->dialogInstanceId == id) return d->gameObject();
        return nullptr;
    }

    // Checks the elements under each root on the screen shown now.
    void expectLaidOut(const std::string& what, const Shape& shape, const std::vector<const engine::GameObject*>& roots) {
        SCOPED_TRACE(what + " at " + shape.name);
        std::vector<Element> elements;
        for (const engine::GameObject* root : roots) {
            ASSERT_NE(root, nullptr);
            std::vector<Element> more = elementsUnder(*root);
            elements.insert(elements.end(), more.begin(), more.end());
        }
        EXPECT_FALSE(elements.empty()) << what << " shows nothing to press";
        const engine::Rect safe = engine::Screen::safeArea();
        for (const Element& e : elements) {
            const bool inside = e.rect.x >= safe.x - 1 && e.rect.y >= safe.y - 1 &&
                                e.rect.x + e.rect.width <= safe.x + safe.width + 1 &&
                                e.rect.y + e.rect.height <= safe.y + safe.height + 1;
            EXPECT_TRUE(inside) << e.path << " " << describe(e.rect) << " leaves the safe area " << describe(safe);
        }
        for (size_t i = 0; i < elements.size(); ++i)
            for (size_t j = i + 1; j < elements.size(); ++j) {
                const Element& a = elements[i];
                const Element& b = elements[j];
                if (a.object->isChildOf(b.object) || b.object->isChildOf(a.object)) continue;
                EXPECT_FALSE(overlap(a.rect, b.rect))
                    << a.path << " " << describe(a.rect) << " overlaps " << b.path << " " << describe(b.rect);
            }
        if (const char* dir = std::getenv("DESKBOUND_SCREENSHOT_DIR")) {
            auto* renderer = dynamic_cast<engine::SoftwareRenderer*>(&game_->game().renderer());
            ASSERT_NE(renderer, nullptr);
            renderer->renderFrame(game_->game().engine().world());
            std::string file = what + "-" + shape.name;
            std::replace(file.begin(), file.end(), ' ', '-');
            EXPECT_TRUE(renderer->writePng(std::filesystem::path(dir) / (file + ".png")));
        }
    }

    // A dialog shown over the room, checked, and closed.
    void expectDialogLaidOut(const std::string& what, DialogIDs id, const Shape& shape) {
        game::UIManager::Show(id);
        ASSERT_TRUE(game_->waitFor([&] { return game::UIManager::instance->IsThisDialogActive(id); })) << what;
        game_->frames(test_support::RoomOnScreen::kSettleFrames);
        expectLaidOut(what, shape, {dialogObject(id)});
        game::UIManager::Close(id);
        game_->frames(test_support::RoomOnScreen::kSettleFrames);
    }

    engine::GameObject* gameCanvas() { return game_->game().engine().world().find("UI/GameCanvas"); }

    engine::FakeClock clock_;
    std::unique_ptr<test_support::RoomOnScreen> game_;
};

TEST_F(HudLayoutTest, TheRoomHudAndACloseUpAtEveryShape) {
    app::GameApp& game = game_->game();
    game::ZoomZoneController* zones = game::ZoomZoneController::instance.get();
    ASSERT_NE(zones, nullptr);
    game::ZoomZoneClickObject* trigger = nullptr;
    for (game::ZoomZoneClickObject* click : game.engine().world().findObjectsOfType<game::ZoomZoneClickObject>()) {
        const engine::GameObject* content = zones->contentObj.get();
        if (!content || !click->gameObject()->isChildOf(content)) {
            trigger = click;
            break;
        }
    }
    ASSERT_NE(trigger, nullptr) << "Room A1 shows no close-up trigger";
    for (const Shape& shape : kShapes) {
        setShape(shape);
        expectLaidOut("room hud", shape, {gameCanvas()});
        trigger->InteractableClicked({});
        ASSERT_TRUE(game_->waitFor([&] { return zones->isSomethingOpened() && !zones->isMoving(); }));
        game_->frames(test_support::RoomOnScreen::kSettleFrames);
        expectLaidOut("close-up", shape, {gameCanvas()});
        zones->CloseButtonZoomZoneClicked();
        ASSERT_TRUE(game_->waitFor([&] { return !zones->isSomethingOpened() && !zones->isMoving(); }));
        game_->frames(test_support::RoomOnScreen::kSettleFrames);
    }
}

TEST_F(HudLayoutTest, TheDialogsAtEveryShape) {
    for (const Shape& shape : kShapes) {
        setShape(shape);
        expectDialogLaidOut("shop", DialogIDs::MainShopDialog, shape);
        expectDialogLaidOut("settings", DialogIDs::SettingsDialog, shape);
        expectDialogLaidOut("language list", DialogIDs::ChooseLanguageDialog, shape);
        game::LevelDoneDialog::levelIndex = 0;
        expectDialogLaidOut("level-done dialog", DialogIDs::LevelDone, shape);
        expectDialogLaidOut("main menu", DialogIDs::MainMenu, shape);
    }
}

} // namespace
