/*
 * Runs a ring of balls that the player drags between places, and decides when their beams solve
 * it. Pressed takes a ball up, Holding moves it, and Released hands it to StartGlide, whose
 * routine ReturnToPos sets it down and calls CheckSolution. The list glides_ is shared by these
 * steps: it lets IsPlaceTaken see places promised to balls still on their way. Closing the
 * close-up midway settles the balls at once and leaves the judging to a later update. Unsolvable
 * works from the data alone and moves no ball.
 */
#include "game/puzzles/laserring/LaserBallsMinigame.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/puzzles/designs/PuzzleSupport.h"

#include <algorithm>
#include <functional>

namespace game {

namespace {

engine::Vec3 at(const engine::GameObject* o) { return o->transform().position(); }

float distance(engine::Vec3 a, engine::Vec3 b) { return (a - b).length(); }

void setOrder(LaserBall& ball, int order) {
    if (auto* sprite = ball.gameObject()->getComponent<engine::SpriteRenderer>()) sprite->sortingOrder = order;
}

} // namespace

void LaserBallsMinigame::update() {
    OnceFinishedController::update();
    DrawBeams();
    if (judgeOnOpen_) {
        // Cleared before judging, so one interrupted move brings one check, not one every frame.
        judgeOnOpen_ = false;
        CheckSolution();
    }
}

void LaserBallsMinigame::DrawBeams() {
    const size_t balls = allKuglice.size();
    if (balls < 2) return;
    for (size_t i = 0; i < allLineRenderers.size() && i < balls; ++i) {
        engine::LineRenderer* beam = allLineRenderers[i].get();
        const LaserBall* a = allKuglice[i].get();
        // The modulo closes the ring: with 3 balls, beam 2 runs from ball 2 to ball (2 + 1) % 3 =
        // 0. With fewer beams than balls the ring stays open.
        const LaserBall* b = allKuglice[(i + 1) % balls].get();
        if (!beam || !a || !b) continue;
        beam->points = {at(a->gameObject()), at(b->gameObject())};
    }
}

void LaserBallsMinigame::Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) {
    MiniGameInputController::Pressed(screenPos, hit);
    if (solved()) return;
    engine::GameObject* o = hit.gameObject();
    LaserBall* ball = o ? o->getComponent<LaserBall>() : nullptr;
    // A press on anything else stores null here, so Holding and Released then move nothing.
    tempPiece_ = ball;
    held_ = ball != nullptr;
    if (!ball) return;
    // This must come before the drag begins; otherwise ReturnToPos would go on setting the
    // position each frame against the finger.
    StopGlideOf(*ball); // the finger takes a gliding ball over
    drag_.begin(at(ball->gameObject()), screenPos);
    setOrder(*ball, kHeldOrder);
    BlockAnimation("press");
}

void LaserBallsMinigame::Holding(engine::Vec2 screenPos) {
    MiniGameInputController::Holding(screenPos);
    LaserBall* ball = tempPiece_.get();
    if (solved() || !ball || !held_) return;
    ball->transform().setPosition(drag_.follow(screenPos, transform().position()));
}

void LaserBallsMinigame::Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) {
    MiniGameInputController::Released(screenPos, isClick, hit);
    if (solved()) return;
    if (LaserBall* ball = tempPiece_.get(); ball && held_) StartGlide(*ball, drag_.startPosition());
    held_ = false;
    UnblockAnimation("press");
}

void LaserBallsMinigame::StartGlide(LaserBall& ball, engine::Vec3 fallback) {
    const engine::GameObject* place = GetClosestPlace(ball);
    const engine::Vec3 to = place ? at(place) : fallback;
    // The record goes in before the routine starts, so ReturnToPos can find and drop it whenever
    // it ends. The routine's handle is filled in afterwards by searching for the ball, which does
    // nothing if the record is already gone.
    glides_.push_back({&ball, to, {}});
    const engine::RoutineHandle routine = startRoutine(ReturnToPos(&ball, at(ball.gameObject()), to));
    for (Glide& g : glides_)
        if (g.ball.get() == &ball) g.routine = routine;
}

// Takes a handle and copies of the positions because the routine outlives the call that started
// it; the handle is tested again after each wait, since the ball may have gone. At 0.05 s the ball
// is 0.05 / 0.2 = a quarter of the way.
engine::Routine LaserBallsMinigame::ReturnToPos(engine::Handle<LaserBall> ball, engine::Vec3 from, engine::Vec3 to) {
    for (float elapsed = 0; elapsed <= kGlideSeconds; elapsed += engine::Time::deltaTime()) {
        if (!ball) co_return;
        ball->transform().setPosition(puzzle::lerpClamped(from, to, elapsed / kGlideSeconds));
        co_await engine::NextFrame{};
    }
    if (LaserBall* b = ball.get()) {
        // The loop can end short of the target, so Rest puts the ball exactly on it. The check
        // comes last because it reads where the balls lie.
        ForgetGlideOf(*b);
        Rest(*b, to);
        CheckSolution();
    }
}

void LaserBallsMinigame::Rest(LaserBall& ball, engine::Vec3 where) {
    ball.transform().setPosition(where);
    setOrder(ball, kRestOrder);
}

void LaserBallsMinigame::StopGlideOf(const LaserBall& ball) {
    if (const engine::RoutineHandle routine = ForgetGlideOf(ball); routine.isRunning()) stopRoutine(routine);
}

// The handle is copied out before the erase, which invalidates the iterator. A ball that is not
// gliding yields an empty handle, which StopGlideOf filters out with isRunning.
engine::RoutineHandle LaserBallsMinigame::ForgetGlideOf(const LaserBall& ball) {
    for (auto g = glides_.begin(); g != glides_.end(); ++g) {
        if (g->ball.get() != &ball) continue;
        const engine::RoutineHandle routine = g->routine;
        glides_.erase(g);
        return routine;
    }
    return {};
}

void LaserBallsMinigame::OnControllerDisabled() {
    MiniGameInputController::OnControllerDisabled();
    // Read before the list is cleared and held_ is reset, as both are needed to tell whether a
    // ball was cut short.
    const bool moved = !glides_.empty() || (held_ && tempPiece_.get());
    // Walks a copy, so the loop does not depend on glides_ staying unchanged while routines are
    // stopped.
    for (const Glide& g : std::vector<Glide>(glides_)) {
        if (g.routine.isRunning()) stopRoutine(g.routine);
        if (LaserBall* b = g.ball.get()) Rest(*b, g.to);
    }
    glides_.clear();
    if (LaserBall* ball = tempPiece_.get(); ball && held_) {
        const engine::GameObject* place = GetClosestPlace(*ball);
        Rest(*ball, place ? at(place) : drag_.startPosition());
    }
    held_ = false;
    UnblockAnimation("press");
    judgeOnOpen_ = judgeOnOpen_ || moved; // the balls' colliders are off while the close-up is shut
}

// A missing place counts as taken, so it is never offered to a ball and does not hold up
// CheckSolution. Colliders on the ball itself or on its children are ignored, which lets a ball
// return to the place it came from.
bool LaserBallsMinigame::IsPlaceTaken(const engine::GameObject* place, const LaserBall* ball) const {
    if (!place) return true;
    const engine::Vec3 p = at(place);
    for (const engine::Collider2D* c : engine::Physics2D::overlapCircleAll({p.x, p.y}, placeCheckRadius, mask)) {
        const engine::GameObject* o = c->gameObject();
        if (!ball || (o != ball->gameObject() && !o->isChildOf(ball->gameObject()))) return true;
    }
    for (const Glide& g : glides_)
        if (g.ball.get() != ball && distance(g.to, p) <= placeCheckRadius) return true;
    return false;
}

// Null when no place is free, and the callers then fall back to the start of the drag. On equal
// distances the earlier place in allPlaces wins.
engine::GameObject* LaserBallsMinigame::GetClosestPlace(const LaserBall& ball) const {
    engine::GameObject* best = nullptr;
    float bestDistance = 0;
    const engine::Vec3 from = at(ball.gameObject());
    for (const engine::Handle<engine::GameObject>& h : allPlaces) {
        engine::GameObject* place = h.get();
        if (!place || IsPlaceTaken(place, &ball)) continue;
        const float d = distance(at(place), from);
        if (!best || d < bestDistance) {
            best = place;
            bestDistance = d;
        }
    }
    return best;
}

// Returns the first place in list order within the radius, not the nearest, so places should lie
// further apart than their radii reach.
engine::GameObject* LaserBallsMinigame::GetPlaceOf(const LaserBall& ball) const {
    const engine::Vec3 from = at(ball.gameObject());
    for (const engine::Handle<engine::GameObject>& h : allPlaces)
        if (engine::GameObject* place = h.get(); place && distance(at(place), from) <= placeCheckRadius) return place;
    return nullptr;
}

// The places are tested first, and a place promised to a gliding ball already counts as held.
// LasersMatchSolution then goes by actual positions, so a ball still between places prevents the
// finish.
void LaserBallsMinigame::CheckSolution() {
    if (solved()) return;
    for (const engine::Handle<engine::GameObject>& place : solutionPlaces)
        if (!IsPlaceTaken(place.get(), nullptr)) return;
    if (LasersMatchSolution()) Finish();
}

bool LaserBallsMinigame::LasersMatchSolution() const {
    const size_t balls = allKuglice.size();
    const size_t n = std::min(allLineRenderers.size(), balls);
    if (n != solutionConnections.size() || balls == 0) return false;
    // Marks connections already matched, so two beams over the same pair need two connections.
    // With connections 0-1, 1-2, 2-0 and balls on places 0, 2, 1, the beams 0-2, 2-1, 1-0 take the
    // third, second and first. Equal counts then make the match one to one.
    std::vector<bool> used(n, false);
    for (size_t i = 0; i < n; ++i) {
        const LaserBall* a = allKuglice[i].get();
        const LaserBall* b = allKuglice[(i + 1) % balls].get();
        const engine::GameObject* pa = a ? GetPlaceOf(*a) : nullptr;
        const engine::GameObject* pb = b ? GetPlaceOf(*b) : nullptr;
        if (!pa || !pb) return false;
        bool found = false;
        for (size_t k = 0; k < n && !found; ++k) {
            const LaserConnection& c = solutionConnections[k];
            if (used[k]) continue;
            if ((c.placeA.get() == pa && c.placeB.get() == pb) || (c.placeA.get() == pb && c.placeB.get() == pa))
                used[k] = found = true;
        }
        if (!found) return false;
    }
    return true;
}

void LaserBallsMinigame::MiniGameSkipped() {
    MiniGameInputController::MiniGameSkipped();
    Finish();
}

std::string LaserBallsMinigame::Unsolvable() const {
    const size_t balls = allKuglice.size();
    if (balls < 2) return "it has fewer than two balls";
    for (const engine::Handle<LaserBall>& h : allKuglice) {
        const LaserBall* ball = h.get();
        if (!ball) return "a ball is missing";
        // The mask has one bit per layer: a ball on layer 3 needs bit 1 << 3 = 8. Without it, the
        // overlap query in IsPlaceTaken would not find the ball.
        if (!ball->gameObject()->getComponent<engine::Collider2D>() || !(mask & (1u << ball->gameObject()->layer())))
            return ball->gameObject()->name() + " has no collider on the balls' layers";
    }
    const size_t n = std::min(allLineRenderers.size(), balls);
    if (n != solutionConnections.size())
        return std::to_string(n) + " beams cannot join " + std::to_string(solutionConnections.size()) + " connections";
    // Missing places are left out, so the indices below count within this list and may differ from
    // those in allPlaces.
    std::vector<const engine::GameObject*> places;
    for (const auto& h : allPlaces)
        if (h.get()) places.push_back(h.get());
    if (places.size() < balls) return "it has fewer places than balls";
    auto indexOf = [&](const engine::GameObject* o) {
        const auto it = std::find(places.begin(), places.end(), o);
        return it == places.end() ? -1 : static_cast<int>(it - places.begin());
    };
    std::vector<std::pair<int, int>> wanted;
    for (const LaserConnection& c : solutionConnections) {
        const int a = indexOf(c.placeA.get()), b = indexOf(c.placeB.get());
        if (a < 0 || b < 0) return "a connection names no place of the puzzle";
        wanted.emplace_back(a, b);
    }
    std::vector<int> mustHold;
    for (const auto& h : solutionPlaces) {
        const int k = indexOf(h.get());
        if (k < 0) return "a solution place is no place of the puzzle";
        mustHold.push_back(k);
    }
    // Without pruning, 8 balls on 12 places already give 12 * 11 * ... * 5 = 19,958,400 layouts.
    if (balls > 8 || places.size() > 12) return {}; // too many to try every ring
    // Balls laid one by one on free places, each beam taking a connection not used yet.
    std::vector<int> on(balls, -1);
    std::vector<bool> taken(places.size(), false), used(wanted.size(), false);
    // Claims the first unused connection between the two places and returns its index, so that the
    // caller can release it when it backtracks; -1 means none is left.
    auto take = [&](int a, int b) {
        for (size_t k = 0; k < wanted.size(); ++k)
            if (!used[k] && ((wanted[k].first == a && wanted[k].second == b) || (wanted[k].first == b && wanted[k].second == a))) {
                used[k] = true;
                return static_cast<int>(k);
            }
        return -1;
    };
    // Lays ball i and recurses for the next; std::function gives the lambda a name it can call
    // itself by. A place is dropped as soon as the beam from the previous ball finds no
    // connection.
    std::function<bool(size_t)> lay = [&](size_t i) {
        if (i == balls) {
            int closing = -1;
            // The closing beam exists only when there are as many beams as balls: 3 balls with 2
            // beams form an open chain and skip this.
            if (n == balls && (closing = take(on[balls - 1], on[0])) < 0) return false;
            const bool ok = std::all_of(mustHold.begin(), mustHold.end(), [&](int k) { return taken[static_cast<size_t>(k)]; });
            // Released even on success, as this claim belongs to this one layout; after a failure
            // the next layout may need it.
            if (closing >= 0) used[static_cast<size_t>(closing)] = false;
            return ok;
        }
        for (size_t p = 0; p < places.size(); ++p) {
            if (taken[p]) continue;
            int beam = -1;
            if (i > 0 && i - 1 < n && (beam = take(on[i - 1], static_cast<int>(p))) < 0) continue;
            taken[p] = true;
            on[i] = static_cast<int>(p);
            if (lay(i + 1)) return true;
            // Undoes this choice before the next place is tried; on[i] needs no reset because it
            // is overwritten before it is read.
            taken[p] = false;
            if (beam >= 0) used[static_cast<size_t>(beam)] = false;
        }
        return false;
    };
    return lay(0) ? "" : "no places for the balls make the ring of its connections";
}

} // namespace game
