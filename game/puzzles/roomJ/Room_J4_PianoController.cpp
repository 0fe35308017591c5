/*
 * Traces three coloured beams from one shared source across a board of turnable mirrors and
 * finishes when every required piece is lit. A press advances a mirror's quarter turn and animates
 * it; ShowLasers then retraces the beams and checks for the finish. Tracing follows `rotateID` and
 * not the drawn angle, which lets FindSolution try every setting without turning anything on
 * screen. The lit flags on the pieces are shared by play and search, so each trace clears them
 * first and the search must run before the beams are shown.
 */
#include "game/puzzles/roomJ/Room_J4_PianoController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Easing.h"
#include "game/puzzles/designs/PuzzleSupport.h"
#include "game/ui/presentation/SceneObjectExtension.h"

#include <algorithm>

namespace game {

namespace {
constexpr const char* kTurnBlock = "rotatePiece";
using Heading = Room_J4_PianoController::Heading;

engine::Vec3 flat(engine::Vec3 v) { return {v.x, v.y, 0}; }
} // namespace

Heading Room_J4_PianoController::Turn(Heading heading, int rotateID) {
    static constexpr Heading N = Heading::None;
    // by heading (right, left, up, down), then by quarter turn
    static constexpr Heading kTable[4][4] = {{Heading::Up, N, N, Heading::Down},
                                             {N, Heading::Up, Heading::Down, N},
                                             {N, N, Heading::Right, Heading::Left},
                                             {Heading::Left, Heading::Right, N, N}};
    // The heading indexes the table's rows, so the enum's order must match them. A beam going
    // right that meets a mirror at quarter turn 0 leaves upward, and at quarter turn 3 downward;
    // at 1 or 2 it gets None and ends there. Each quarter turn deflects exactly two of the four
    // headings.
    if (heading == Heading::None || rotateID < 0 || rotateID > 3) return N;
    return kTable[static_cast<int>(heading)][rotateID];
}

int Room_J4_PianoController::ColourOf(const engine::GameObject* renderer) {
    if (!renderer) return -1;
    const std::string& name = renderer->name();
    // The match is case-sensitive and the first hit wins, so a name holding both Red and Green
    // counts as 0. These numbers are what a target's `colorID` is compared with.
    if (name.find("Red") != std::string::npos) return 0;
    if (name.find("Green") != std::string::npos) return 1;
    if (name.find("Yellow") != std::string::npos) return 2;
    return -1;
}

void Room_J4_PianoController::awake() {
    easeType = puzzle::checkedEase(easeType, actualMiniGameID, gameObject());
    // Out-of-range turns are reset before the base class wakes; Turn would answer None for them
    // and the beam would stop at that mirror.
    for (const auto& h : allMirrors)
        if (Room_J4_PianoRotatePiece* p = h.get(); p && (p->rotateID < 0 || p->rotateID > 3)) {
            puzzle::report(actualMiniGameID, p->gameObject(),
                           "quarter turn " + std::to_string(p->rotateID) + "; it starts at 0");
            p->rotateID = 0;
        }
    OnceFinishedController::awake();
}

std::string Room_J4_PianoController::Unsolvable() const {
    if (finalMirrors.empty()) return "no piece must be lit";
    const engine::Handle<engine::LineRenderer>* lines[] = {&redLineRenderer, &yellowLineRenderer, &greenLineRenderer};
    for (const auto* line : lines) {
        const engine::LineRenderer* l = line->get();
        if (!l) return "a beam has no line renderer";
        if (ColourOf(l->gameObject()) < 0)
            return "beam " + l->gameObject()->name() + " names no colour (Red, Green or Yellow)";
    }
    for (size_t k = 0; k < allMirrors.size(); ++k)
        if (!allMirrors[k].get()) return "piece " + std::to_string(k) + " is missing";
    for (size_t k = 0; k < finalMirrors.size(); ++k) {
        const Room_J4_PianoRotatePiece* p = finalMirrors[k].get();
        if (!p || std::none_of(allMirrors.begin(), allMirrors.end(), [&](const auto& h) { return h.get() == p; }))
            return "required piece " + std::to_string(k) + " is no piece of the board";
        if (p->mainPiece && (p->colorID < 0 || p->colorID > 2))
            return "target " + p->gameObject()->name() + " takes colour " + std::to_string(p->colorID) + ", no beam's";
    }
    return {};
}

// The beams are cast in the world, so the board is looked at (and drawn)
// only once the close-up has stopped moving, and drawn again whenever it
// comes to rest somewhere else.
void Room_J4_PianoController::update() {
    OnceFinishedController::update();
    const engine::Vec3 at = transform().position(), scale = transform().lossyScale();
    const bool still = at == lastPosition_ && scale == lastScale_;
    lastPosition_ = at;
    lastScale_ = scale;
    // Any change of position or scale since the last frame postpones the work, so casting starts
    // on the first frame that matches the one before it.
    if (!still) {
        settled_ = false;
        return;
    }
    if (settled_) return;
    settled_ = true;
    if (!checked_) {
        checked_ = true;
        // The search runs once, and only if the plain checks found nothing, so a badly set up
        // board is not reported a second time as having no solution. It waits until now because
        // its raycasts need the colliders in their resting places.
        if (Unsolvable().empty() && FindSolution().empty())
            puzzle::reportUnsolvable(actualMiniGameID, gameObject(), "no turns of the mirrors light every required piece");
    }
    if (showOnStart || drawn_) ShowLasers();
}

std::vector<int> Room_J4_PianoController::FindSolution() {
    std::vector<Room_J4_PianoRotatePiece*> mirrors;
    std::vector<int> saved;
    for (const auto& h : allMirrors)
        if (Room_J4_PianoRotatePiece* p = h.get(); p && !p->mainPiece) {
            mirrors.push_back(p);
            saved.push_back(p->rotateID);
        }
    std::vector<int> found;
    int states = 1;
    for (size_t k = 0; k < mirrors.size() && states < kSearchLimit; ++k) states *= 4;
    // Each code is a base-4 number with one digit per mirror, lowest digit first. With two mirrors
    // there are 16 codes, and code 6 sets the first mirror to 2 (6 % 4) and the second to 1 (6 /
    // 4). Targets are left out because a press cannot turn them, though the result still lists
    // their turns so that it lines up with `allMirrors`.
    for (int code = 0; code < states && found.empty(); ++code) {
        for (size_t k = 0, c = static_cast<size_t>(code); k < mirrors.size(); ++k, c /= 4)
            mirrors[k]->rotateID = static_cast<int>(c % 4);
        TraceAll(false);
        if (AllLit())
            for (const auto& h : allMirrors) found.push_back(h.get() ? h->rotateID : 0);
    }
    // The trials overwrote the real turns and left pieces lit, so both are undone. Nothing stays
    // lit afterwards, and beams already on show must be traced again.
    for (size_t k = 0; k < mirrors.size(); ++k) mirrors[k]->rotateID = saved[k];
    for (const auto& h : allMirrors)
        if (Room_J4_PianoRotatePiece* p = h.get()) Unlight(*p);
    return found;
}

void Room_J4_PianoController::OnControllerDisabled() {
    MiniGameInputController::OnControllerDisabled();
    // A turn cut short ends on its quarter and the beams follow it.
    if (Room_J4_PianoRotatePiece* p = turningPiece_.get(); p && tempCor_.isRunning()) {
        stopRoutine(tempCor_);
        const engine::Vec3 e = p->transform().localEulerAngles();
        p->transform().setLocalEulerAngles({e.x, e.y, p->Angle()});
        // The beams are redrawn without ShowLasers, so closing the close-up does not itself run
        // the finish check.
        TraceAll(true);
    }
    turningPiece_ = nullptr;
    UnblockAnimation(kTurnBlock);
}

void Room_J4_PianoController::Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) {
    MiniGameInputController::Pressed(screenPos, hit);
    if (turning() || solved()) return;
    engine::GameObject* o = hit.gameObject();
    Room_J4_PianoRotatePiece* piece = o ? o->getComponent<Room_J4_PianoRotatePiece>() : nullptr;
    if (!piece || piece->mainPiece) return;
    // The turn is stored before the animation starts, so the coroutine and an early close both
    // read the final angle from the piece. After 3 it wraps to 0.
    piece->rotateID = (piece->rotateID + 1) % 4;
    turningPiece_ = piece;
    tempCor_ = startRoutine(rotatePiece(turningPiece_));
    puzzle::fire("piecePress");
}

engine::Routine Room_J4_PianoController::rotatePiece(engine::Handle<Room_J4_PianoRotatePiece> piece) {
    BlockAnimation(kTurnBlock);
    const engine::Vec3 from = piece->transform().localEulerAngles();
    const engine::Vec3 to{from.x, from.y, piece->Angle()};
    const auto curve = static_cast<engine::Ease>(easeType);
    for (float elapsed = 0; elapsed <= kTurnSeconds; elapsed += engine::Time::deltaTime()) {
        if (!piece) break;
        piece->transform().setLocalEulerAngles(
            puzzle::angleLerp(from, to, engine::Easing::evaluateClamped(curve, elapsed / kTurnSeconds)));
        co_await engine::NextFrame{};
    }
    if (piece) piece->transform().setLocalEulerAngles(to);
    turningPiece_ = nullptr;
    // Runs even if the piece vanished during the turn, so the beams and the finish check reflect
    // what is left on the board.
    ShowLasers();
    UnblockAnimation(kTurnBlock);
}

engine::Vec3 Room_J4_PianoController::Axis(Heading heading) const {
    switch (heading) {
    case Heading::Right: return flat(transform().right());
    case Heading::Left: return flat(transform().right()) * -1.0f;
    case Heading::Up: return flat(transform().up());
    default: return flat(transform().up()) * -1.0f;
    }
}

void Room_J4_PianoController::Unlight(Room_J4_PianoRotatePiece& piece) {
    piece.mirrorHit = false;
    SceneObjectExtension::SetLayer(*piece.gameObject(), kUnlitLayer, true);
}

void Room_J4_PianoController::ShowLasers() {
    drawn_ = true;
    TraceAll(true);
    CheckFinish();
}

void Room_J4_PianoController::TraceAll(bool draw) {
    for (const auto& h : allMirrors)
        if (Room_J4_PianoRotatePiece* p = h.get()) Unlight(*p);
    // The order matters, because a piece still marked by an earlier beam stops a later one.
    const struct {
        engine::LineRenderer* line;
        Heading heading;
    } beams[] = {{redLineRenderer.get(), Heading::Right},
                 {yellowLineRenderer.get(), Heading::Down},
                 {greenLineRenderer.get(), Heading::Left}};
    for (const auto& beam : beams) CalculateLaser(beam.line, beam.heading, Axis(beam.heading), draw);
}

void Room_J4_PianoController::CalculateLaser(engine::LineRenderer* line, Heading heading, engine::Vec3 direction,
                                             bool draw) {
    // Clears all but the last three pieces before each beam: with eight pieces, 0 to 4 are cleared
    // and 5 to 7 keep their marks. A mirror among the first can therefore serve several beams,
    // while a hit on one of the last three survives until AllLit reads it. Required pieces lit by
    // different beams thus depend on their place in `allMirrors`. Adding 3 to the index, not
    // subtracting it from the unsigned size, keeps short lists from wrapping round.
    for (size_t k = 0; k + 3 < allMirrors.size(); ++k)
        if (Room_J4_PianoRotatePiece* p = allMirrors[k].get()) Unlight(*p);
    const int colour = ColourOf(line ? line->gameObject() : nullptr);
    // the source is placed with the close-up, wherever the room opens it
    std::vector<engine::Vec3> points{flat(transform().transformPoint(startLinePos))};
    engine::Vec3 at = points.front();
    while (points.size() <= kMaxPoints - 1) {
        const engine::RaycastHit2D hit =
            engine::Physics2D::raycast({at.x, at.y}, {direction.x, direction.y}, maxLaserDistance, puzzleLayerMask);
        if (!hit) {
            points.push_back(flat(at + direction * maxLaserDistance));
            break;
        }
        engine::GameObject* o = hit.gameObject();
        Room_J4_PianoRotatePiece* piece = o ? o->getComponent<Room_J4_PianoRotatePiece>() : nullptr;
        // A collider that is no piece, a piece already lit, or a target of another colour ends the
        // beam without adding a point, so the line stops at the previous one. The lit test also
        // breaks loops, where mirrors would send a beam round for ever.
        if (!piece || piece->mirrorHit || (piece->mainPiece && piece->colorID != colour)) break;
        piece->mirrorHit = true;
        SceneObjectExtension::SetLayer(*piece->gameObject(), kLitLayer, true);
        at = flat(piece->transform().position());
        points.push_back(at);
        if (piece->mainPiece) break;
        heading = Turn(heading, piece->rotateID);
        // The mirror stays lit and its centre is the last point, even though the beam goes no
        // further.
        if (heading == Heading::None) break;
        direction = Axis(heading);
    }
    if (draw && line) {
        line->points = points;
        // drawn on the sorting layer the close-up gives its sprites
        if (const auto* board = gameObject()->getComponentInChildren<engine::SpriteRenderer>(true))
            line->sortingLayerName = board->sortingLayerName;
    }
}

bool Room_J4_PianoController::AllLit() const {
    return puzzle::every(finalMirrors, [](const Room_J4_PianoRotatePiece& p) { return p.mirrorHit; });
}

void Room_J4_PianoController::CheckFinish() {
    // The light masks of the required pieces are refreshed on every check, before the finish, so
    // they also follow a beam that has moved away.
    for (const auto& h : finalMirrors)
        if (Room_J4_PianoRotatePiece* p = h.get()) p->SwitchLightMask(!p->mirrorHit);
    if (AllLit() && !solved()) Finish();
}

void Room_J4_PianoController::MiniGameSkipped() {
    MiniGameInputController::MiniGameSkipped();
    Finish();
}

} // namespace game
