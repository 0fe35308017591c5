// The shipped screens laid out by their anchors at 16:9, 4:3 and 21:9: the
// room's HUD, a close-up, the main menu and every dialog of the start scene
// (each DialogInstance it holds, so a dialog added to the scene is walked
// too), opened where the game opens it: over the room's HUD, or over the
// main menu for the menu's own dialogs. On each, the canvases that show are
// walked together, and no two visible interactive elements overlap and none
// leaves the screen's safe area.
//
// An element is a selectable that a press can reach: active, interactable,
// drawn (its groups' alpha above 0), of some size, and hit by a press at
// some point of its rect with nothing in front of it there but other
// elements; so a modal dialog's dim (or a tap-anywhere button that covers
// the whole screen) takes what is under it out of the walk, while a button
// that covers another is still caught. One inside another (a toggle's knob
// in its track) is one element. With
// DESKBOUND_SCREENSHOT_DIR set, each screen is also written there as a PNG.
#include "support/RoomOnScreen.h"

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiTree.h"
#include "engine/util/EnumNames.h"
#include "game/GameState.h"
#include "game/economy/EconomyStatics.h"
#include "game/economy/PurchasableItem.h"
#include "game/economy/RewardableItem.h"
#include "game/liveops/templates/InAppMessageSO.h"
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
#include <ostream>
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

bool within(const engine::GameObject* object, const engine::GameObject* root) {
    return object == root || object->isChildOf(root);
}

// Whether `r` covers the whole screen: a tap-anywhere catcher, which is a
// backdrop like a dim rather than an element beside others.
bool coversTheScreen(const engine::Rect& r) {
    return r.x <= 1 && r.y <= 1 && r.x + r.width >= static_cast<float>(engine::Screen::width()) - 1 &&
           r.y + r.height >= static_cast<float>(engine::Screen::height()) - 1;
}

// The selectables under `root` that show and take presses, before the ray casts.
std::vector<Element> candidatesUnder(const engine::GameObject& root) {
    std::vector<Element> out;
    for (engine::Selectable* s : root.getComponentsInChildren<engine::Selectable>()) {
        const engine::GameObject& object = *s->gameObject();
        if (!s->enabled() || !s->isInteractable()) continue;
        if (engine::CanvasGroup::effectiveAlpha(object) <= 0.01f) continue;
        const auto* rt = object.getComponent<engine::RectTransform>();
        if (!rt || !rt->canvas()) continue;
        const engine::Rect r = rt->screenRect();
        if (r.width < 1 || r.height < 1 || coversTheScreen(r)) continue;
        out.push_back({pathOf(object), r, &object});
    }
    return out;
}

// Whether a press reaches `e` at some point of its rect: there the ray cast
// hits it, and whatever it hits first is part of some element.
bool reachable(const Element& e, const std::vector<Element>& all, const engine::EventSystem& events) {
    const auto ownedByAnElement = [&](const engine::GameObject* hit) {
        return std::any_of(all.begin(), all.end(), [&](const Element& other) { return within(hit, other.object); });
    };
    constexpr int kSamples = 3;
    for (int i = 0; i < kSamples; ++i)
        for (int j = 0; j < kSamples; ++j) {
            const engine::Vec2 at{e.rect.x + e.rect.width * (static_cast<float>(i) + 0.5f) / kSamples,
                                  e.rect.y + e.rect.height * (static_cast<float>(j) + 0.5f) / kSamples};
            bool blocked = false;
            for (const engine::UiRaycastResult& hit : events.raycastAll(at)) {
                const engine::GameObject* object = hit.gameObject.get();
                if (!object) continue;
                if (within(object, e.object)) {
                    if (!blocked) return true;
                    break;
                }
                if (!ownedByAnElement(object)) blocked = true;
            }
        }
    return false;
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
void PrintTo(const Shape& shape, std::ostream* out) { *out << shape.name; }

// Where the game opens a dialog, and what it shows only with: the room's HUD
// and nothing unless the table says otherwise.
enum class Over { RoomHud, MainMenu, NotWalked };
enum class Needs {
    Nothing,
    APurchase,      // the item just bought, whose rewards it lists
    ARewardBundle,  // the rewards being granted
    ALiveOpsMessage // a message of the dialog's template
};
struct Placement {
    DialogIDs id;
    Over over;
    Needs needs = Needs::Nothing;
};
constexpr Placement kPlacements[] = {
    {DialogIDs::GamePlayMenu, Over::NotWalked}, // the HUD itself, walked with the room
    {DialogIDs::MainMenu, Over::NotWalked},     // walked as a screen of its own
    // The main menu's settings and what opens from them.
    {DialogIDs::MainSettings, Over::MainMenu},
    {DialogIDs::CreditsInfoDialog, Over::MainMenu},
    {DialogIDs::SaveLoadDialog, Over::MainMenu},
    {DialogIDs::ReplaceProgressDialog, Over::MainMenu},
    {DialogIDs::ResetProgressDialog, Over::MainMenu},
    {DialogIDs::CheatDialog, Over::MainMenu},
    {DialogIDs::NewSpecialOfferCheatDialog, Over::MainMenu},
    {DialogIDs::BattlepassCurrentStateDialog, Over::MainMenu},
    {DialogIDs::ChooseLevel, Over::MainMenu}, // the book's levels page
    // A store purchase's result, over the room where the shop returns.
    {DialogIDs::SuccessfulPurchaseDialog, Over::RoomHud, Needs::APurchase},
    {DialogIDs::LiveOpsRewardDialog, Over::RoomHud, Needs::ARewardBundle},
    {DialogIDs::NewSpecialOfferRewardDialog, Over::RoomHud, Needs::ARewardBundle},
    {DialogIDs::ProgressionDialog_Kinoa, Over::RoomHud, Needs::ALiveOpsMessage},
    {DialogIDs::DarkTemplateDialog_Kinoa, Over::RoomHud, Needs::ALiveOpsMessage},
    {DialogIDs::MainCTADialog_Kinoa, Over::RoomHud, Needs::ALiveOpsMessage},
    // Not walked: they show their content only with a state the first room
    // does not reach and this test does not make.
    {DialogIDs::IntroDummyDialog, Over::NotWalked},       // the intro's stand-in: nothing to press
    {DialogIDs::TutorialDialog, Over::NotWalked},         // a chapter's comic, with its panels
    {DialogIDs::LiveOpsLeaderboardDialog, Over::NotWalked}, // a live event that runs
    {DialogIDs::NewSpecialOfferDialog, Over::NotWalked},  // an offer that runs
    {DialogIDs::RewardDialogKinoa, Over::NotWalked},      // a message's granted reward
    {DialogIDs::RewardDialog, Over::NotWalked},           // a start from a reward notification
    {DialogIDs::SpinCollectRewardDialog, Over::NotWalked}, // the wheel's won sector, after a spin
    {DialogIDs::StarterPackSuccessfulPurchaseDialog, Over::NotWalked}, // a pack bought in the store
    {DialogIDs::SpecialOfferStandardSuccessfulPurchaseDialog, Over::NotWalked},
    {DialogIDs::SpecialOfferTempSuccessfulPurchaseDialog, Over::NotWalked},
    {DialogIDs::RollingThreeCtaDialog, Over::NotWalked},   // a message with its boxes
    {DialogIDs::RollingTwoCtaDialog, Over::NotWalked},
    {DialogIDs::MainTwoCTADialog_Kinoa, Over::NotWalked},
    {DialogIDs::MainThreeCTADialog_Kinoa, Over::NotWalked},
};

Placement placementOf(DialogIDs id) {
    for (const Placement& p : kPlacements)
        if (p.id == id) return p;
    return {id, Over::RoomHud};
}

// Coins, hints and skips: every row a reward dialog has.
std::vector<game::RewardableItem::Reward> threeRewards() {
    return {{game::EconomyItemType::Coins, 1000}, {game::EconomyItemType::Hints, 5}, {game::EconomyItemType::Skips, 2}};
}

void provide(const Placement& p) {
    switch (p.needs) {
    case Needs::Nothing:
        break;
    case Needs::APurchase: {
        auto item = std::make_shared<game::PurchasableItem>();
        item->itemType = game::PurchasableItem::ItemType::SpecialOffer;
        item->removeAds = true;
        item->rewards = threeRewards();
        game::EconomyConstants::purchasableItemStatic = item;
        break;
    }
    case Needs::ARewardBundle: {
        auto bundle = std::make_shared<game::RewardableItem>();
        bundle->rewards = threeRewards();
        game::EconomyConstants::rewardableItemStatic = bundle;
        break;
    }
    case Needs::ALiveOpsMessage: {
        game::InAppMessageSO::TemplateData message;
        message.MessageId = "layout-" + engine::enumName(p.id);
        message.dialogID = p.id;
        for (const char* key : {"main", "second", "third"}) {
            game::InAppMessageSO::ButtonData button;
            button.label = std::string("Take the ") + key;
            button.button_key = key;
            message.buttonData.push_back(button);
        }
        message.textsData.push_back({"title", "A message for the layout", {}});
        message.textsData.push_back({"description", "Its text, two lines long, the way a message reads.", {}});
        game::InAppMessageSO::Shared()->templates.push_back(message);
        break;
    }
    }
}

class HudLayoutTest : public ::testing::TestWithParam<Shape> {
protected:
    void SetUp() override {
        game_ = std::make_unique<test_support::RoomOnScreen>(std::string(DESKBOUND_SOURCE_DIR) + "/content", &clock_);
        std::string error;
        ASSERT_TRUE(game_->start(&error)) << error;
        // The room's next story line may open over the HUD: the HUD is checked alone.
        game::UIManager::Close(DialogIDs::StoryDialog);
        game_->frames(test_support::RoomOnScreen::kSettleFrames);
        engine::Screen::setSize(GetParam().width, GetParam().height);
        game_->frames(test_support::RoomOnScreen::kSettleFrames);
        game::UIManager::Close(DialogIDs::StoryDialog);
        game_->frames(test_support::RoomOnScreen::kSettleFrames);
    }
    void TearDown() override {
        game_.reset();
        engine::Screen::reset();
        game::resetGameState();
    }

    engine::World& world() { return game_->game().engine().world(); }

    // The dialogs of the start scene, by id.
    std::vector<DialogIDs> shippedDialogs() {
        std::vector<DialogIDs> ids;
        for (game::DialogInstance* d : world().findObjectsOfType<game::DialogInstance>(true))
            if (d->dialogInstanceId != DialogIDs::None) ids.push_back(d->dialogInstanceId);
        std::sort(ids.begin(), ids.end());
        ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
        return ids;
    }

    // The elements a press reaches on every canvas on the screen now.
    std::vector<Element> reachableElements() {
        const engine::EventSystem* events = engine::EventSystem::current();
        if (!events) return {};
        std::vector<Element> candidates;
        for (const engine::Canvas* canvas : engine::UiTree::rootCanvases(world())) {
            if (canvas->targetTexture()) continue; // drawn into a page, pressed through its mesh
            std::vector<Element> more = candidatesUnder(*canvas->gameObject());
            candidates.insert(candidates.end(), more.begin(), more.end());
        }
        std::vector<Element> elements;
        for (const Element& e : candidates)
            if (reachable(e, candidates, *events)) elements.push_back(e);
        return elements;
    }

    // Checks the elements of every canvas on the screen shown now.
    void expectLaidOut(const std::string& what) {
        const Shape& shape = GetParam();
        SCOPED_TRACE(what + " at " + shape.name);
        ASSERT_NE(engine::EventSystem::current(), nullptr);
        const std::vector<Element> elements = reachableElements();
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
            renderer->renderFrame(world());
            std::string file = what + "-" + shape.name;
            std::replace(file.begin(), file.end(), ' ', '-');
            EXPECT_TRUE(renderer->writePng(std::filesystem::path(dir) / (file + ".png")));
        }
    }

    // The main menu as the HUD's home button opens it: the HUD closes.
    bool openTheMainMenu() {
        game::UIManager::Close(DialogIDs::GamePlayMenu);
        return open(DialogIDs::MainMenu);
    }

    bool open(DialogIDs id) {
        game::UIManager::Show(id);
        if (!game_->waitFor([&] { return game::UIManager::instance->IsThisDialogActive(id); })) return false;
        game_->frames(test_support::RoomOnScreen::kSettleFrames);
        // A dialog whose buttons come in after its opening animation.
        for (int i = 0; i < 10 && reachableElements().empty(); ++i) game_->frames(test_support::RoomOnScreen::kSettleFrames);
        return game::UIManager::instance->IsThisDialogActive(id);
    }

    // Closes every dialog but the HUD, the last opened first.
    void backToTheHud() {
        for (int round = 0; round < 4; ++round) {
            const std::vector<DialogIDs> opened = game::UIManager::instance->openedDialogs;
            bool closed = false;
            for (auto it = opened.rbegin(); it != opened.rend(); ++it)
                if (*it != DialogIDs::GamePlayMenu) {
                    game::UIManager::Close(*it);
                    closed = true;
                }
            game_->frames(test_support::RoomOnScreen::kSettleFrames / 6);
            if (!closed) break;
        }
        if (!game::UIManager::instance->IsGameplayActive()) open(DialogIDs::GamePlayMenu);
        game_->frames(test_support::RoomOnScreen::kSettleFrames / 3);
    }

    engine::FakeClock clock_;
    std::unique_ptr<test_support::RoomOnScreen> game_;
};

TEST_P(HudLayoutTest, TheRoomHudAndACloseUp) {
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
    expectLaidOut("hud");
    trigger->InteractableClicked({});
    ASSERT_TRUE(game_->waitFor([&] { return zones->isSomethingOpened() && !zones->isMoving(); }));
    game_->frames(test_support::RoomOnScreen::kSettleFrames);
    expectLaidOut("hud close-up");
    zones->CloseButtonZoomZoneClicked();
    ASSERT_TRUE(game_->waitFor([&] { return !zones->isSomethingOpened() && !zones->isMoving(); }));
}

TEST_P(HudLayoutTest, TheMainMenu) {
    ASSERT_TRUE(openTheMainMenu());
    expectLaidOut("main menu");
}

// Every dialog of the start scene, where the game opens it.
TEST_P(HudLayoutTest, EveryShippedDialog) {
    const std::vector<DialogIDs> dialogs = shippedDialogs();
    ASSERT_GT(dialogs.size(), 50u) << "the start scene's dialogs were not found";
    for (DialogIDs id : dialogs) {
        const Placement placement = placementOf(id);
        if (placement.over == Over::NotWalked) continue;
        const std::string name = engine::enumName(id);
        if (placement.over == Over::MainMenu) {
            ASSERT_TRUE(openTheMainMenu()) << name;
        }
        provide(placement);
        game::LevelDoneDialog::levelIndex = 0;
        EXPECT_TRUE(open(id)) << name << " does not open";
        expectLaidOut(name);
        backToTheHud();
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, HudLayoutTest, ::testing::ValuesIn(kShapes),
                         [](const ::testing::TestParamInfo<Shape>& shape) { return std::string(shape.param.name); });

} // namespace
