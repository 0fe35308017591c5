/*
 * Turns a press and a release on the same button into a click. Pressed keeps the button it hits in
 * `tempButton_`, and Released clicks only if its own hit is that object, so sliding off cancels
 * the click. Both clicks end in ShowTexts, which sets the four texts from one flag so that remote
 * and unit agree.
 */
#include "game/puzzles/clue/RemoteDisplays.h"

#include "game/puzzles/designs/PuzzleSupport.h"

namespace game {

namespace {
void show(const engine::Handle<engine::GameObject>& o, bool shown) {
    if (engine::GameObject* g = o.get()) g->setActive(shown);
}
} // namespace

void RemoteDisplays::Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) {
    MiniGameInputController::Pressed(screenPos, hit);
    engine::GameObject* o = hit.gameObject();
    if (!o) return;
    if (o == cold.get()) {
        tempButton_ = o;
        show(coldPressedState, true);
    } else if (o == heat.get()) {
        tempButton_ = o;
        show(heatPressedState, true);
    }
}

void RemoteDisplays::Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) {
    MiniGameInputController::Released(screenPos, isClick, hit);
    engine::GameObject* pressed = tempButton_.get();
    // Without the null test, a release over nothing with no button remembered would match null
    // with null and count as a heat click.
    if (pressed && hit.gameObject() == pressed) {
        if (pressed == cold.get()) ColdClick();
        else HeatClick();
    }
    show(coldPressedState, false);
    show(heatPressedState, false);
}

void RemoteDisplays::ColdClick() {
    puzzle::fire(clickReaction);
    ShowTexts(true);
}

void RemoteDisplays::HeatClick() {
    puzzle::fire(clickReaction);
    ShowTexts(false);
}

void RemoteDisplays::ShowTexts(bool seventeen) {
    show(textKlima17, seventeen);
    show(textDaljinski17, seventeen);
    show(textKlima24, !seventeen);
    show(textDaljinski24, !seventeen);
}

} // namespace game
