/*
 * Builds the levels, rewards and fields that the battle-pass tests work on, without any scene
 * asset. SetUp runs the economy set-up first, because buildLevels writes its rewards into that
 * economy. A test then calls setStates and stores keys before makeField, since a field takes its
 * state from them while it is being set up. The helpers at the end read or press parts of a
 * finished field and depend on the exact layout that side() creates.
 */
#pragma once
// The economy with a level list of five levels, the battle-pass rewards of
// five fields and fields built in code: two reward sides (coins, hints,
// skips, free spin parts with amount labels), six state objects per side,
// badges, the fill line and the double button inside free state 5.

#include "game/economy/EconomyFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/ads/AdsManager.h"
#include "game/level/LevelOrder.h"
#include "game/level/SingleLevel.h"
#include "game/liveops/battlepass/BattlePassField.h"
#include "game/liveops/battlepass/FieldSetReward.h"

#include <memory>
#include <string>
#include <vector>

namespace battlepass_test {

using game::BattlePassField;
using game::FieldSetReward;
using LevelState = game::SingleLevel::LevelState;
using Item = game::EconomyItemType;

class BattlePassFixture : public economy_test::EconomyFixture {
protected:
    // One size for the levels, the reward list and the dialogs' track, so every field index has a
    // level and a reward entry.
    static constexpr int kLevels = 5;

    void SetUp() override {
        EconomyFixture::SetUp();
        buildLevels();
    }
    // Replaces whatever levels and rewards were there before, so indexes start at 0 and the counts
    // match kLevels.
    void buildLevels() {
        order = add<game::LevelOrder>("LevelOrder");
        order->finalLevels.clear();
        order->defaultLevels.Clear();
        for (int i = 0; i < kLevels; ++i) {
            auto level = std::make_shared<game::SingleLevel>();
            level->levelName = "Level " + std::to_string(i);
            // The same level goes into both lists, and setStates changes it through finalLevels.
            order->finalLevels.push_back(level);
            order->defaultLevels.Add(level);
        }
        economy->battlePassRewards.battlePassRewards.clear();
        // Each entry is the free list, then the VIP list. Free coins grow with the index (10, 20,
        // 30, 40, 50), so a wrong field shows in the amount, while the VIP side is the same for
        // all.
        for (int i = 0; i < kLevels; ++i)
            economy->battlePassRewards.battlePassRewards.push_back(
                {{{Item::Coins, 10 * (i + 1)}, {Item::Hints, 1}}, {{Item::Skips, 2}, {Item::Coins, 100}}});
    }
    // Sets the first states.size() levels and leaves the rest as they were. At most kLevels states
    // may be passed. Fields that already exist do not change until they are refreshed.
    void setStates(std::vector<LevelState> states) {
        for (size_t i = 0; i < states.size(); ++i) order->finalLevels[i]->levelState = states[i];
    }

    engine::GameObject* child(engine::GameObject* parent, const std::string& name) { return world().createObject(name, parent); }
    engine::UiText* text(engine::GameObject* parent, const std::string& name) {
        engine::GameObject* o = child(parent, name);
        o->addComponent<engine::RectTransform>();
        return o->addComponent<engine::UiText>();
    }
    // Builds one reward side and returns its reward set. The button comes back through the
    // reference and the six state objects are appended to states, so the caller has to pass an
    // empty list for index and state number to agree.
    FieldSetReward* side(engine::GameObject* field, const std::string& name, engine::Button*& button,
                         std::vector<engine::Handle<engine::GameObject>>& states) {
        engine::GameObject* b = child(field, name);
        b->addComponent<engine::RectTransform>();
        b->addComponent<engine::UiImage>();
        // Sits on the button's own object, which is where alpha() looks for it.
        b->addComponent<engine::CanvasGroup>();
        button = b->addComponent<engine::Button>();
        engine::GameObject* rewards = child(b, "Rewards");
        rewards->addComponent<engine::RectTransform>();
        auto* set = rewards->addComponent<FieldSetReward>();
        // The order has to follow the item type values, because amount() uses the type as an index
        // into these lists.
        for (const char* part : {"Coins", "Hints", "Skips", "Spin"}) {
            engine::GameObject* p = child(rewards, part);
            p->addComponent<engine::RectTransform>();
            // Red, green and blue all differ, so a test can tell this colour from grey.
            p->addComponent<engine::UiImage>()->color = {0.9f, 0.6f, 0.1f, 1};
            set->rewardObjects.push_back(p);
            set->rewardAmounts.push_back(text(p, "Amount"));
        }
        engine::GameObject* list = child(b, "States");
        for (int k = 0; k < 6; ++k) {
            engine::GameObject* s = child(list, "State" + std::to_string(k));
            s->addComponent<engine::RectTransform>();
            // Only the free side's state 5 carries a button, the one that doubles the reward by
            // video. doubleButton() fetches it from there.
            if (k == 5 && name == "Free") {
                s->addComponent<engine::UiImage>();
                s->addComponent<engine::Button>();
            }
            states.push_back(s);
        }
        return set;
    }
    // Wires a whole field, lets one frame pass and then hands it its rewards and index. The index
    // must lie below kLevels, since it picks the reward entry. With no parent given, the field
    // stands on its own outside any track.
    BattlePassField* makeField(int index, engine::GameObject* parent = nullptr) {
        engine::GameObject* go = child(parent, "Field" + std::to_string(index));
        go->addComponent<engine::RectTransform>();
        auto* f = go->addComponent<BattlePassField>();
        // side() fills plain pointers while the field stores handles, so the buttons pass through
        // these locals.
        engine::Button* top = nullptr;
        engine::Button* bottom = nullptr;
        f->fieldSetRewardVip = side(go, "Vip", top, f->vipButtonStates);
        f->fieldSetRewardFree = side(go, "Free", bottom, f->freeButtonStates);
        f->topButton = top;
        f->bottomButton = bottom;
        f->levelText = text(go, "LevelText");
        f->lockedLevelText = text(go, "LockedLevelText");
        f->lockedBadge = child(go, "LockedBadge");
        f->completedBadge = child(go, "CompletedBadge");
        engine::GameObject* fill = child(go, "Fill");
        fill->addComponent<engine::RectTransform>();
        f->levelFillImage = fill->addComponent<engine::UiImage>();
        f->lockedPosition = child(go, "LockedPosition");
        frames(1); // start binds the buttons
        // Level states, keys and the pass flag are read here, so a test sets them before calling
        // makeField or refreshes the field afterwards.
        f->SetBattlePassField(economy->battlePassRewards.battlePassRewards[static_cast<size_t>(index)], index);
        return f;
    }
    static float alpha(const engine::Handle<engine::Button>& b) { return b->gameObject()->getComponent<engine::CanvasGroup>()->alpha; }
    // Raises the button's event directly, with no pointer input involved.
    static void click(const engine::Handle<engine::Button>& b) { b->onClick.raise(); }
    static engine::Button* doubleButton(BattlePassField* f) { return f->freeButtonStates[5]->getComponent<engine::Button>(); }
    // Gives the label text, such as x20, for one item type on one side.
    static std::string amount(const engine::Handle<FieldSetReward>& side, Item type) {
        return side->rewardAmounts[static_cast<size_t>(type)]->text;
    }
    // A rewarded video of the battle pass loaded and ready.
    game::AdsManager* readyVideo() {
        auto* ads = add<game::AdsManager>("Ads");
        ads->InitializeAds();
        // The request is made only after the ads have had time to initialise, and the two frames
        // after it let the loaded video arrive.
        seconds(2.5);
        ads->RequestVideo(std::string("BattlePass"));
        frames(2);
        return ads;
    }

    // Null until buildLevels runs in SetUp.
    game::LevelOrder* order = nullptr;
};

} // namespace battlepass_test
