/*
 * Builds and lays out the row of battle pass fields for the two track dialogs, without keeping
 * state of its own. A dialog first has the scene's single field copied up to the level count, then
 * binds the fields to their reward groups, then scrolls to one. Fields are found by child index
 * throughout, so the order of the holder's children is what ties a field to its level. The marker
 * functions work on x alone and choose between rect and world coordinates.
 */
#include "game/liveops/battlepass/BattlePassTrack.h"

#include "game/liveops/battlepass/BattlePassField.h"
#include "game/economy/BattlePassRewards.h"

#include "engine/render/Screen.h"
#include "engine/scene/Instantiate.h"
#include "game/economy/EconomyManager.h"
#include "game/level/LevelOrder.h"
#include "game/testing/ids/CorvaneTestId.h"

#include <algorithm>
#include <string>

namespace game {

// At a ratio of 1.45 or more the added width shrinks as the screen gets wider: 16:9 (1.778) adds
// about 500 and 2.0 adds about 213. Past roughly 2.165 the sum turns negative and the track gets
// narrower than it was. Below 1.45 the addition is a flat 650.
float BattlePassTrack::trackWidth(float width, float aspectRatio) {
    if (aspectRatio >= 1.45f) return width + aspectRatio * -1290.1387f + 2793.5798f;
    return width + 650.0f;
}

// Adds to the present width, so a second call widens the track again. DuplicateObject overwrites
// the width when it makes copies, which drops any widening done before it.
void BattlePassTrack::SetSizeDelta(engine::RectTransform* fieldsHolder) {
    if (!fieldsHolder || engine::Screen::height() <= 0) return;
    const float ratio = static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
    fieldsHolder->sizeDelta.x = trackWidth(fieldsHolder->sizeDelta.x, ratio);
}

// Falls back to the final levels when the default list is empty, and gives 0 without a level
// order, in which case DuplicateObject copies nothing.
int BattlePassTrack::levelCount() {
    const LevelOrder* order = LevelOrder::instance.get();
    if (!order) return 0;
    return order->defaultLevels.Empty() ? static_cast<int>(order->finalLevels.size()) : order->defaultLevels.Length();
}

// Safe to repeat on each show: once there are enough fields it returns early and leaves the width
// alone. From one field and 3 levels it makes copies 1 and 2 at 410 and 820 to the right of the
// first, and sets the width to 1230.
void BattlePassTrack::DuplicateObject(engine::RectTransform* fieldsHolder, int levels) {
    if (!fieldsHolder) return;
    engine::GameObject* holder = fieldsHolder->gameObject();
    const int count = fieldCount(fieldsHolder);
    if (count == 0 || count >= levels) return;
    engine::GameObject* first = holder->child(0);
    const auto* firstRect = first->getComponent<engine::RectTransform>();
    for (int i = count; i < levels; ++i) {
        engine::GameObject* copy = engine::instantiate(*first, holder);
        // The copy goes in at its own index so that the holder's last child, which is not a field,
        // stays last.
        copy->setSiblingIndex(i);
        copy->setName("Field" + std::to_string(i));
        if (auto* rect = copy->getComponent<engine::RectTransform>(); rect && firstRect)
            rect->anchoredPosition.x = firstRect->anchoredPosition.x + kFieldStep * static_cast<float>(i);
        if (auto* f = copy->getComponent<BattlePassField>()) f->levelId = i;
        for (testing::CorvaneTestId* id : copy->getComponentsInChildren<testing::CorvaneTestId>(true)) {
            // Taken by value because setTestId may change the id being read. For copy 12 an id
            // ending in "_0" ends in "_12" instead; other ids stay as they are.
            const std::string t = id->testId;
            if (t.size() > 2 && t.ends_with("_0")) id->setTestId(t.substr(0, t.size() - 1) + std::to_string(i));
        }
    }
    fieldsHolder->sizeDelta.x = kFieldStep * static_cast<float>(levels);
}

int BattlePassTrack::fieldCount(const engine::RectTransform* fieldsHolder) {
    if (!fieldsHolder) return 0;
    return std::max(0, static_cast<int>(fieldsHolder->gameObject()->childCount()) - 1);
}

// With 50 fields, index -1 gives field 0 and index 400 gives field 49, so callers may pass a level
// index minus one or two unchecked. maxIndex must not be negative while there are fields, or the
// clamp's bounds would cross.
BattlePassField* BattlePassTrack::field(const engine::RectTransform* fieldsHolder, int index, int maxIndex) {
    const int count = fieldCount(fieldsHolder);
    if (count == 0) return nullptr;
    const int i = std::clamp(index, 0, std::min(maxIndex, count - 1));
    return fieldsHolder->gameObject()->child(static_cast<size_t>(i))->getComponent<BattlePassField>();
}

void BattlePassTrack::BindFields(const engine::RectTransform* fieldsHolder, const BattlePassRewards* rewards) {
    // Static, so the reference handed to a field stays valid after this call.
    static const BattlePassRewards::GroupOfRewards none;
    const int count = fieldCount(fieldsHolder);
    for (int i = 0; i < count; ++i) {
        auto* f = fieldsHolder->gameObject()->child(static_cast<size_t>(i))->getComponent<BattlePassField>();
        const BattlePassRewards::GroupOfRewards* group = rewards ? rewards->group(i) : nullptr;
        // A field past the end of the reward list shows no rewards.
        if (f) f->SetBattlePassField(group ? *group : none, i);
    }
}

void BattlePassTrack::RefreshFields(const engine::RectTransform* fieldsHolder) {
    const int count = fieldCount(fieldsHolder);
    for (int i = 0; i < count; ++i)
        if (auto* f = fieldsHolder->gameObject()->child(static_cast<size_t>(i))->getComponent<BattlePassField>())
            f->RefreshButtonStates();
}

void BattlePassTrack::ScrollTo(engine::ScrollRect* scrollRect, const engine::RectTransform* fieldsHolder, int index) {
    // Without fields the limit passed here is -1, which is harmless because field() returns null
    // before it clamps.
    BattlePassField* f = field(fieldsHolder, index, fieldCount(fieldsHolder) - 1);
    if (!scrollRect || !f) return;
    if (auto* rect = f->gameObject()->getComponent<engine::RectTransform>()) scrollRect->scrollToChild(*rect);
}

void BattlePassTrack::PlaceMarker(engine::GameObject* marker, const BattlePassField* field) {
    if (!marker || !field) return;
    setMarkerX(marker, markerXOver(marker, field));
}

namespace {
// The marker's rect when it and the field share the track's rect layout.
engine::RectTransform* laidOut(const engine::GameObject* marker, const engine::GameObject* field) {
    auto* rect = marker->getComponent<engine::RectTransform>();
    return rect && field && field->parent() == marker->parent() && field->getComponent<engine::RectTransform>() ? rect : nullptr;
}
} // namespace

float BattlePassTrack::markerX(const engine::GameObject* marker) {
    if (const auto* rect = marker->getComponent<engine::RectTransform>()) return rect->anchoredPosition.x;
    return marker->transform().position().x;
}

// In the shared layout the offset of the locked position is added to the field's own x: a field at
// 820 with an inner offset of 15 gives 835. A field with no locked position is marked at its own
// x.
float BattlePassTrack::markerXOver(const engine::GameObject* marker, const BattlePassField* field) {
    const engine::GameObject* at = field->lockedPosition.get();
    if (laidOut(marker, field->gameObject())) {
        float x = field->gameObject()->getComponent<engine::RectTransform>()->anchoredPosition.x;
        if (const auto* inner = at ? at->getComponent<engine::RectTransform>() : nullptr) x += inner->anchoredPosition.x;
        return x;
    }
    return (at ? at : field->gameObject())->transform().position().x;
}

void BattlePassTrack::setMarkerX(engine::GameObject* marker, float x) {
    if (auto* rect = marker->getComponent<engine::RectTransform>()) {
        rect->anchoredPosition.x = x;
        return;
    }
    engine::Vec3 p = marker->transform().position();
    p.x = x;
    marker->transform().setPosition(p);
}

// Points into the economy manager, so the result must not be kept beyond that object's life.
const BattlePassRewards* BattlePassTrack::rewards() {
    const EconomyManager* economy = EconomyManager::instance.get();
    return economy ? &economy->battlePassRewards : nullptr;
}

} // namespace game
