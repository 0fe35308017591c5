/*
 * Plays the stampings and compares the ids on the sheet with the target sets. Pressed starts a
 * step through Run, which marks the sheet busy, blocks the back button and keeps a settle function
 * that reaches the step's end without its routine. A step ends in its routine or, when the
 * controller is disabled, through settle_, and EndRun releases the sheet either way. A stamping
 * leads on to CheckPattern, which may start the next step, the flight of the sheet's copy.
 */
#include "game/puzzles/stamps/StampSheet.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/Instantiate.h"
#include "game/puzzles/designs/PuzzleRoutines.h"
#include "game/puzzles/designs/PuzzleSupport.h"

#include <algorithm>
#include <set>

namespace game {

namespace {
constexpr float kStampSeconds = 0.15f;
constexpr float kRedSeconds = 0.2f;
constexpr float kPauseSeconds = 0.1f;
constexpr float kShowSeconds = 0.35f;
constexpr float kGrowth = 0.4f;
const engine::Vec3 kGrown{kGrowth, kGrowth, kGrowth};
} // namespace

void StampSheet::awake() {
    OnceFinishedController::awake();
    const auto stamps = gameObject()->getComponentsInChildren<StampPiece>(true);
    if (!stamps.empty() && std::none_of(stamps.begin(), stamps.end(), [](const StampPiece* s) { return s->isRedStamp; }))
        puzzle::report(actualMiniGameID, gameObject(), "has no red stamp: a spoilt sheet cannot be started over");
}

engine::GameObject* StampSheet::sheet() const {
    const engine::GameObject* spot = stampGraphics.empty() ? nullptr : stampGraphics[0].get();
    return spot ? spot->parent() : nullptr;
}

// An index past the end or an empty handle is passed over, so ClearCurrentPattern can run across
// gaps.
void StampSheet::ShowPrint(size_t index, bool shown) {
    if (index < stampGraphics.size())
        if (engine::GameObject* print = stampGraphics[index].get()) print->setActive(shown);
}

void StampSheet::Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) {
    MiniGameInputController::Pressed(screenPos, hit);
    if (solved() || busy_) return;
    engine::GameObject* o = hit.gameObject();
    StampPiece* stamp = o ? o->getComponent<StampPiece>() : nullptr;
    // Swing uses print 0 without a test of its own, so a press must stop here when it is absent.
    if (!stamp || stampGraphics.empty() || !stampGraphics[0].get()) return;
    // Taken while the stamp is at rest, because settle may run when it is partly grown. The handle
    // lets settle skip a stamp that is gone by then.
    const engine::Vec3 scale = stamp->transform().localScale();
    engine::Handle<StampPiece> held(stamp);
    if (stamp->isRedStamp) {
        if (currentPattern.empty()) return;
        Run(RedStamp(*stamp), "redStamp", [this, held, scale] {
            if (StampPiece* s = held.get()) PutBack(*s, scale);
            if (engine::GameObject* red = redStampOjb.get()) red->setActive(false);
            if (engine::GameObject* curled = curledPaper.get()) curled->setActive(false);
            ClearCurrentPattern();
        });
        return;
    }
    // Stamping 2, 5, 2 leaves 2 and 5: the repeat still plays its swing but adds no id.
    if (std::find(currentPattern.begin(), currentPattern.end(), stamp->ID) == currentPattern.end())
        currentPattern.push_back(stamp->ID);
    Run(MoveStamp(*stamp), "MoveStamp", [this, held, scale] {
        if (StampPiece* s = held.get()) {
            PutBack(*s, scale);
            if (s->ID >= 0) ShowPrint(static_cast<size_t>(s->ID), true);
        }
        EndRun();
        CheckPattern();
    });
}

// The members hold a single step, so a caller must be sure that none is running. They are filled
// before the routine starts.
void StampSheet::Run(engine::Routine routine, const char* block, std::function<void()> settle) {
    busy_ = true;
    block_ = block;
    settle_ = std::move(settle);
    BlockAnimation(block_);
    tempCor_ = startRoutine(std::move(routine), block_);
}

// Releases the name kept in block_, so it has to run before another Run replaces that name.
void StampSheet::EndRun() {
    busy_ = false;
    settle_ = nullptr;
    UnblockAnimation(block_);
}

void StampSheet::PutBack(StampPiece& stamp, engine::Vec3 scale) {
    stamp.transform().setLocalPosition(stamp.localStartPos());
    stamp.transform().setLocalScale(scale);
}

// The way out blends world positions, since the spot is another object; the way back blends local
// ones, since localStartPos is local. A stamp of scale 1 grows to 1.4 and returns to 1.
engine::Routine StampSheet::Swing(StampPiece& stamp, float seconds, bool out, engine::Vec3 scale) {
    engine::Transform& t = stamp.transform();
    const engine::Vec3 fromScale = t.localScale();
    const engine::Vec3 toScale = out ? scale + kGrown : scale;
    if (out) {
        const engine::Vec3 from = t.position();
        const engine::Vec3 to = stampGraphics[0]->transform().position();
        co_await puzzle::blendOver(seconds, [&t, from, to, fromScale, toScale](float f) {
            t.setLocalScale(puzzle::lerpClamped(fromScale, toScale, f));
            t.setPosition(puzzle::lerpClamped(from, to, f));
        });
    } else {
        const engine::Vec3 from = t.localPosition();
        const engine::Vec3 to = stamp.localStartPos();
        co_await puzzle::blendOver(seconds, [&t, from, to, fromScale, toScale](float f) {
            t.setLocalScale(puzzle::lerpClamped(fromScale, toScale, f));
            t.setLocalPosition(puzzle::lerpClamped(from, to, f));
        });
    }
}

engine::Routine StampSheet::MoveStamp(StampPiece& stamp) {
    const engine::Vec3 scale = stamp.transform().localScale();
    co_await Swing(stamp, kStampSeconds, true, scale);
    // Shown at the far end of the swing, before the pause and the way back.
    if (stamp.ID >= 0) ShowPrint(static_cast<size_t>(stamp.ID), true);
    co_await engine::WaitSeconds{kPauseSeconds};
    co_await Swing(stamp, kStampSeconds, false, scale);
    // EndRun comes before CheckPattern, here and in the settle function: CheckPattern may start
    // the copy's flight, and a later EndRun would wipe that step's busy_ and settle_.
    EndRun();
    CheckPattern();
}

// The waits and swings add up to 0.2 + 0.1 + 0.2 + 0.35 + 0.35 = 1.2 s, during which Pressed
// starts nothing.
engine::Routine StampSheet::RedStamp(StampPiece& stamp) {
    const engine::Vec3 scale = stamp.transform().localScale();
    co_await Swing(stamp, kRedSeconds, true, scale);
    co_await engine::WaitSeconds{kPauseSeconds};
    if (engine::GameObject* red = redStampOjb.get()) red->setActive(true);
    co_await Swing(stamp, kRedSeconds, false, scale);
    co_await engine::WaitSeconds{kShowSeconds};
    if (engine::GameObject* red = redStampOjb.get()) red->setActive(false);
    // The prints stay until the red print has been shown; if the step is cut short, settle clears
    // them instead.
    ClearCurrentPattern();
    if (engine::GameObject* curled = curledPaper.get()) curled->setActive(true);
    co_await engine::WaitSeconds{kShowSeconds};
    if (engine::GameObject* curled = curledPaper.get()) curled->setActive(false);
    EndRun();
}

engine::Routine StampSheet::MovePattern(engine::GameObject& copy, engine::Vec3 to) {
    engine::Transform& t = copy.transform();
    const engine::Vec3 from = t.position();
    co_await puzzle::blendOver(kShowSeconds, [&t, from, to](float f) { t.setPosition(puzzle::lerpClamped(from, to, f)); });
    EndRun();
}

// Takes copies, so sorting leaves currentPattern and the set's list in their own order. 3, 1
// equals 1, 3, but 1, 1, 2 does not equal 1, 2, 2.
bool StampSheet::AreListsEqual(std::vector<int> a, std::vector<int> b) {
    if (a.size() != b.size()) return false;
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    return a == b;
}

void StampSheet::CheckPattern() {
    for (StampSet& set : allFinalPatterns) {
        if (set.done || !AreListsEqual(set.finalPatternList, currentPattern)) continue;
        set.done = true;
        if (const engine::GameObject* paper = sheet()) {
            // Copied while the prints still show; after ClearCurrentPattern the copy would have
            // none.
            engine::GameObject* copy = engine::instantiate(*paper, gameObject(), true);
            copy->transform().setPosition(paper->transform().position());
            copy->transform().setRotation(engine::Quat::identity());
            const engine::GameObject* end = set.finalPos.get();
            // Without a finalPos the copy stays where the sheet is.
            const engine::Vec3 to = end ? end->transform().position() : copy->transform().position();
            engine::Handle<engine::GameObject> flying(copy);
            // On an inactive object the copy is put at its end at once and no routine is started.
            // Settle can lead here while the controller is being disabled.
            if (gameObject()->activeInHierarchy()) {
                Run(MovePattern(*copy, to), "movePattern", [this, flying, to] {
                    if (engine::GameObject* c = flying.get()) c->transform().setPosition(to);
                    EndRun();
                });
            } else {
                copy->transform().setPosition(to);
            }
        }
        ClearCurrentPattern();
        break; // the sheet is empty now: no other set can match it
    }
    // Runs without waiting for the flight, so the last set finishes the puzzle while its copy is
    // still on the way.
    CheckFinish();
}

void StampSheet::ClearCurrentPattern() {
    currentPattern.clear();
    for (size_t k = 0; k < stampGraphics.size(); ++k) ShowPrint(k, false);
}

void StampSheet::CheckFinish() {
    if (std::all_of(allFinalPatterns.begin(), allFinalPatterns.end(), [](const StampSet& s) { return s.done; })) Finish();
}

void StampSheet::OnControllerDisabled() {
    MiniGameInputController::OnControllerDisabled();
    if (!busy_) return;
    // The routine stops before settle runs, or both would carry the step to its end.
    stopRoutine(tempCor_);
    // Moved to a local because settle may call EndRun, which empties settle_ and would destroy the
    // function while it is running.
    const std::function<void()> settle = std::move(settle_);
    if (settle) settle();
    // The red stamp's settle function does not call EndRun itself, so the sheet is released here.
    if (busy_) EndRun();
}

void StampSheet::MiniGameSkipped() {
    MiniGameInputController::MiniGameSkipped();
    Finish();
}

std::string StampSheet::Unsolvable() const {
    if (allFinalPatterns.empty()) return "it has no stamp sets";
    if (stampGraphics.empty() || !stampGraphics[0].get()) return "it has no stamping spot (print 0)";
    std::set<int> ids;
    for (const StampPiece* s : gameObject()->getComponentsInChildren<StampPiece>(true)) {
        // A red stamp's ID is neither printed nor compared, so it needs no print.
        if (s->isRedStamp) continue;
        if (s->ID < 0 || static_cast<size_t>(s->ID) >= stampGraphics.size() || !stampGraphics[static_cast<size_t>(s->ID)].get())
            return "stamp " + s->gameObject()->name() + " has no print";
        ids.insert(s->ID);
    }
    for (size_t k = 0; k < allFinalPatterns.size(); ++k) {
        const std::vector<int>& list = allFinalPatterns[k].finalPatternList;
        const std::set<int> distinct(list.begin(), list.end());
        if (list.empty()) return "stamp set " + std::to_string(k) + " is empty";
        // Pressed adds an id only once, so a set of 2, 2 could not be matched by stamping.
        if (distinct.size() != list.size()) return "stamp set " + std::to_string(k) + " names a stamp twice";
        for (int id : list)
            if (!ids.count(id)) return "stamp set " + std::to_string(k) + " wants stamp " + std::to_string(id) + ", which no stamp prints";
    }
    return {};
}

} // namespace game
