/*
 * Turns the two buttons' colours into a mixture and counts confirmed mixtures until the box can
 * finish. A press remembers the piece hit, and the click release steps that piece, judges the pair
 * and, if it was the field, judges again with a confirmation set. CheckFinish paints the field,
 * then lights a lamp through Step when the mixture's step equals `counter`. That counter is both
 * the number of lamps lit and the index of the next one wanted.
 */
#include "game/puzzles/roomH/Room_H5_ColourMixerMinigame.h"

#include "game/puzzles/designs/PuzzleSupport.h"

#include <algorithm>
#include <utility>

namespace game {

namespace {

void show(const engine::Handle<engine::GameObject>& o, bool on) {
    if (engine::GameObject* g = o.get()) g->setActive(on);
}

} // namespace

// The pair is sorted first, so the order of the buttons does not matter: (3, 1) and (1, 3) both
// give picture 2 and step 1.
Room_H5_ColourMixerMinigame::Mixture Room_H5_ColourMixerMinigame::Mix(int left, int right) {
    const int a = std::min(left, right), b = std::max(left, right);
    // Equal colours take pictures 6 to 9 and light nothing: two buttons at 2 give picture 8.
    if (a == b && a >= 0 && a <= 3) return {6 + a, -1};
    static constexpr struct {
        int a, b;
        Mixture mix;
    } kPairs[] = {{2, 3, {4, -1}}, {0, 2, {5, -1}}, {1, 2, {0, 0}}, {1, 3, {2, 1}}, {0, 3, {1, 2}}, {0, 1, {3, 3}}};
    for (const auto& p : kPairs)
        if (p.a == a && p.b == b) return p.mix;
    // A colour outside 0 to 3 matches no row and counts as no mixture.
    return {-1, -1};
}

void Room_H5_ColourMixerMinigame::Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) {
    MiniGameInputController::Pressed(screenPos, hit);
    if (solved()) return;
    engine::GameObject* o = hit.gameObject();
    tempPiece_ = o ? o->getComponent<Room_H5_ColourPiece>() : nullptr;
}

void Room_H5_ColourMixerMinigame::Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) {
    MiniGameInputController::Released(screenPos, isClick, hit);
    if (solved()) return;
    Room_H5_ColourPiece* piece = tempPiece_.get();
    if (!piece || !isClick) return;
    // The field is a piece too, so tapping it shows its own next picture for a moment; CheckFinish
    // below must follow to put the mixture back.
    piece->Press();
    CheckFinish();
    puzzle::fire(releaseReaction);
    if (piece == PresekStanje.get()) SetColorCheck();
}

void Room_H5_ColourMixerMinigame::SetColorCheck() {
    colorCheck_ = true;
    CheckFinish();
}

void Room_H5_ColourMixerMinigame::CheckFinish() {
    if (solved()) return;
    const Room_H5_ColourPiece* left = ButtonLeft.get();
    const Room_H5_ColourPiece* right = ButtonRight.get();
    const Mixture mix = left && right ? Mix(left->counter, right->counter) : Mixture{-1, -1};
    if (Room_H5_ColourPiece* field = PresekStanje.get()) {
        if (mix.picture < 0) field->ResetColor();
        else field->setColor(mix.picture);
    }
    // Both plain mixtures and the lack of one have step -1, so either drops a waiting
    // confirmation.
    if (mix.step < 0) colorCheck_ = false;
    else if (colorCheck_ && counter == mix.step) Step(mix.step);
    if (counter >= kLamps) Finish();
}

void Room_H5_ColourMixerMinigame::Step(int step) {
    // The lamp lit, and the blinking mark moved on to the next one.
    const std::pair<const engine::Handle<engine::GameObject>*, const engine::Handle<engine::GameObject>*> kLamp[] = {
        {&blinkingBulb1blue, &bulb1blue},
        {&blinkingBulb3purple, &bulb3purple},
        {&blinkingBulb2orange, &bulb2orange},
        {&blinkingBulb4green, &bulb4green}};
    const auto s = static_cast<size_t>(step);
    // The rows stand in lighting order, not in the order of the bulb numbers. After the last row
    // there is no next mark to show.
    show(*kLamp[s].first, false);
    if (s + 1 < std::size(kLamp)) show(*kLamp[s + 1].first, true);
    show(*kLamp[s].second, true);
    ++counter;
    colorCheck_ = false;
}

void Room_H5_ColourMixerMinigame::MiniGameSkipped() {
    MiniGameInputController::MiniGameSkipped();
    SkipToSolvedPicture(normalObj.get(), skipObj.get());
}

std::string Room_H5_ColourMixerMinigame::Unsolvable() const {
    if (!ButtonLeft.get() || !ButtonRight.get()) return "a colour button is missing";
    const Room_H5_ColourPiece* field = PresekStanje.get();
    if (!field) return "the mixing field is missing";
    if (field->pictures() < kFieldPictures)
        return "the mixing field has " + std::to_string(field->pictures()) + " pictures, " +
               std::to_string(kFieldPictures) + " are needed";
    return {};
}

} // namespace game
