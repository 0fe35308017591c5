/*
 * Sends pressed chips along a track of fields and finishes once each field holds the chip of its
 * own number. Pressed finds the chip, MoveChipToNextField works out the free stretch, and
 * MoveChipThroughPath plays the slide and one Hop per field before it calls CheckGameFinished. A
 * chip and its field point at each other, and Link sets both sides. travelling_ and travelTarget_
 * keep the trip in progress, so that OnControllerDisabled can complete it when the routine is cut
 * short.
 */
#include "game/puzzles/roomN/RedChipsMinigame.h"

#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "game/puzzles/designs/PuzzleSupport.h"

#include <algorithm>

namespace game {

std::string RedChipsMinigame::Unsolvable() const {
    if (allFields.empty()) return "there are no fields";
    for (const auto& f : allFields)
        if (!f.get()) return "a field is missing";
    // With three fields, chips numbered 0, 1 and 2 pass, while 0, 1 and 1 are reported at field 1
    // with a count of 2.
    for (size_t i = 0; i < allFields.size(); ++i) {
        const auto n = std::count_if(allChips.begin(), allChips.end(), [&](const engine::Handle<RedChip>& h) {
            return h.get() && h->chipdID == static_cast<int>(i);
        });
        if (n != 1) return "field " + std::to_string(i) + " has " + std::to_string(n) + " chips numbered for it";
    }
    for (const auto& h : allChips)
        if (h.get() && !h->startPosition.get()) return h->gameObject()->name() + " has no resting place";
    return {};
}

// Gives null for a chip that is not in allChips, so only this puzzle's own chips answer a press.
RedChip* RedChipsMinigame::chipOf(engine::GameObject* o) const {
    RedChip* chip = o ? o->getComponent<RedChip>() : nullptr;
    for (const auto& h : allChips)
        if (chip && h.get() == chip) return chip;
    return nullptr;
}

bool RedChipsMinigame::isAnyChipMoving() const {
    return std::any_of(allChips.begin(), allChips.end(),
                       [](const engine::Handle<RedChip>& h) { return h.get() && h->isMoving(); });
}

void RedChipsMinigame::Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) {
    MiniGameInputController::Pressed(screenPos, hit);
    // One trip at a time: travelling_ and travelTarget_ have room for a single trip, and its path
    // is worked out from the fields as they stand at the press.
    if (inputClosed() || isAnyChipMoving()) return;
    engine::GameObject* o = hit.gameObject();
    if (RedChip* chip = chipOf(o); chip && !chip->isOnField()) {
        MoveChipToNextField(*chip);
    } else if (o && o->name() == "ButtonReset") {
        ResetGame();
        if (engine::GameObject* look = resetBtn.get()) look->setActive(true);
    }
    puzzle::fire("pieceRelease");
}

void RedChipsMinigame::Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) {
    MiniGameInputController::Released(screenPos, isClick, hit);
    if (engine::GameObject* look = resetBtn.get()) look->setActive(false);
}

void RedChipsMinigame::MoveChipToNextField(RedChip& chip) {
    std::vector<engine::Handle<ChipField>> path;
    // With five fields and a chip on field 3 the path is 0, 1, 2 and the new chip ends on 2. An
    // empty track sends the first chip to field 4, so the solving order there is 4, 3, 2, 1, 0.
    for (const auto& f : allFields) {
        if (!f.get() || f->currentChip.get()) break;
        path.push_back(f);
    }
    if (path.empty()) {
        engine::Log::info(actualMiniGameID, "No available field found!");
        return;
    }
    travelling_ = &chip;
    travelTarget_ = path.back();
    chip.isExternallyMoving = true;
    startRoutine(MoveChipThroughPath(engine::Handle<RedChip>(&chip), std::move(path)), "MoveChipThroughPath");
}

// The old field is cleared only while it still points at this chip, so a field since taken by
// another chip keeps it. Linking a chip to the field it is already on leaves both sides set.
void RedChipsMinigame::Link(RedChip& chip, ChipField& field) {
    if (ChipField* old = chip.currentField.get(); old && old->currentChip.get() == &chip) old->currentChip = nullptr;
    field.currentChip = &chip;
    chip.currentField = &field;
}

engine::Routine RedChipsMinigame::MoveChipThroughPath(engine::Handle<RedChip> chip,
                                                      std::vector<engine::Handle<ChipField>> path) {
    engine::Transform& t = chip->transform();
    // Without startPos the slide begins where the chip lies; without endPos it ends where it
    // began, and the chip waits there for the slide time.
    const engine::Vec3 from = startPos.get() ? startPos->transform().position() : t.position();
    const engine::Vec3 to = endPos.get() ? endPos->transform().position() : from;
    t.setPosition(from);
    for (float elapsed = 0;;) {
        elapsed += engine::Time::deltaTime();
        // t refers into the chip's object, so the handle is checked after each wait before t is
        // used again.
        if (!chip.get()) co_return;
        t.setPosition(puzzle::lerpClamped(from, to, elapsed / kSlideSeconds));
        if (elapsed >= kSlideSeconds) break;
        co_await engine::NextFrame{};
    }
    t.setPosition(to);
    for (size_t k = 0; k < path.size(); ++k) {
        ChipField* field = path[k].get();
        if (!field || !chip.get()) co_return;
        // Only the last field is linked, before the hop to it starts; the fields passed on the way
        // stay free.
        if (k + 1 == path.size()) Link(*chip, *field);
        co_await startRoutine(Hop(chip, field->transform().position(), field->arc()));
    }
    chip->isExternallyMoving = false;
    // Cleared before the check, so a close-up shut from here on finds no trip to complete.
    travelling_ = nullptr;
    CheckGameFinished();
}

engine::Routine RedChipsMinigame::Hop(engine::Handle<RedChip> chip, engine::Vec3 to, ChipArc arc) {
    const engine::Vec3 from = chip->transform().position();
    const float seconds = arc.seconds();
    for (float elapsed = 0;;) {
        elapsed += engine::Time::deltaTime();
        if (!chip.get()) co_return;
        const float u = std::clamp(elapsed / seconds, 0.0f, 1.0f);
        chip->transform().setPosition(puzzle::lerpClamped(from, to, u) + engine::Vec3{0, arc.lift(u), 0});
        if (elapsed >= seconds) break;
        co_await engine::NextFrame{};
    }
    // Puts the chip exactly on the field, whatever lift the arc gives at its end.
    chip->transform().setPosition(to);
}

// Clears both sides of each link: a field left with its chip would block the next path, and a chip
// left with its field would refuse presses.
void RedChipsMinigame::ResetGame() {
    for (const auto& f : allFields)
        if (f.get()) f->currentChip = nullptr;
    for (const auto& h : allChips) {
        RedChip* chip = h.get();
        if (!chip) continue;
        chip->currentField = nullptr;
        if (engine::GameObject* rest = chip->startPosition.get()) chip->transform().setPosition(rest->transform().position());
    }
}

void RedChipsMinigame::CheckGameFinished() {
    for (size_t i = 0; i < allFields.size(); ++i) {
        const ChipField* f = allFields[i].get();
        const RedChip* chip = f ? f->currentChip.get() : nullptr;
        if (!chip || chip->chipdID != static_cast<int>(i)) return;
    }
    Finish();
}

void RedChipsMinigame::OnControllerDisabled() {
    LateClosingController::OnControllerDisabled();
    if (RedChip* chip = travelling_.get()) { // the shut close-up stopped its travel: it lands at once
        if (ChipField* field = travelTarget_.get()) {
            Link(*chip, *field);
            chip->transform().setPosition(field->transform().position());
        }
        chip->isExternallyMoving = false;
        travelling_ = nullptr;
        // The routine's own check was cut off with it, so a chip that completes the track is
        // counted here.
        CheckGameFinished();
    }
}

void RedChipsMinigame::MiniGameSkipped() {
    // Tested before the base call, so the looks change only if the puzzle was neither skipped nor
    // finished until now.
    if (!skipped() && !finished()) {
        if (engine::GameObject* o = normalObj.get()) o->setActive(false);
        if (engine::GameObject* o = skipObj.get()) o->setActive(true);
    }
    LateClosingController::MiniGameSkipped();
}

} // namespace game
