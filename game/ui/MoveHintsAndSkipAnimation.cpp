/*
 * Flies copies of an icon from a given point to a counter on the screen. SpawnIconAt starts one
 * routine that creates the copies at intervals, and that routine starts a separate flight for
 * each, so several can be in the air at once. Each flight destroys its own copy at the end.
 */
#include "game/ui/MoveHintsAndSkipAnimation.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/scene/Instantiate.h"
#include "game/ui/UIManager.h"

#include <algorithm>

namespace game {

namespace {

// True only when the gameplay menu is active and none of the four shops is.
bool plainHud() {
    UIManager* ui = UIManager::instance.get();
    if (!ui || !ui->IsThisDialogActive(DialogIDs::GamePlayMenu)) return false;
    for (DialogIDs shop : {DialogIDs::MainShopDialog, DialogIDs::CoinsShopDialog, DialogIDs::HintsShopDialog, DialogIDs::SkipsShopDialog})
        if (ui->IsThisDialogActive(shop)) return false;
    return true;
}

} // namespace

engine::GameObject* MoveHintsAndSkipAnimation::TargetFor(IconTypes iconType) const {
    // On the plain HUD all types fly to position 0; otherwise the type's value is the index.
    const std::size_t index = plainHud() ? 0 : static_cast<std::size_t>(iconType);
    return index < iconPositions.size() ? iconPositions[index].get() : nullptr;
}

void MoveHintsAndSkipAnimation::SpawnIconAt(engine::Vec3 pos, int amount, IconTypes iconType) {
    if (amount <= 0) return;
    startRoutine(Spawn(pos, amount, iconType));
}

engine::Routine MoveHintsAndSkipAnimation::Spawn(engine::Vec3 pos, int amount, IconTypes iconType) {
    const auto type = static_cast<std::size_t>(iconType);
    engine::GameObject* original = type < icons.size() ? icons[type].get() : nullptr;
    if (!original) co_return;
    for (int i = 0; i < amount; ++i) {
        engine::GameObject* icon = engine::instantiate(*original, gameObject());
        icon->transform().setPosition(pos);
        icon->setActive(true);
        startRoutine(Fly(icon, iconType));
        // With amount 3, copies appear at about 0, 1 and 2 intervals.
        co_await engine::WaitSeconds{kSpawnInterval};
    }
}

engine::Routine MoveHintsAndSkipAnimation::Fly(engine::Handle<engine::GameObject> icon, IconTypes iconType) {
    if (!icon.get()) co_return;
    const engine::Vec3 start = icon->transform().position();
    engine::GameObject* target = TargetFor(iconType);
    // The target is read once at take-off. Without one the icon stays in place for the flight time
    // and is then destroyed.
    const engine::Vec3 end = target ? target->transform().position() : start;
    float elapsed = 0;
    while (elapsed <= kFlightSeconds) {
        // The icon may have been destroyed during the wait, so it's checked after each resume.
        if (!icon.get()) co_return;
        const float factor = std::clamp(engine::Easing::evaluate(easeInType, elapsed / kFlightSeconds), 0.0f, 1.0f);
        icon->transform().setPosition(start + (end - start) * factor);
        co_await engine::NextFrame{};
        elapsed += engine::Time::deltaTime();
    }
    if (!icon.get()) co_return;
    icon->transform().setPosition(end);
    gameObject()->world().destroy(icon.get());
}

} // namespace game
