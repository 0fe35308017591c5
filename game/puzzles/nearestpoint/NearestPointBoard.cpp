/*
 * Lets the player drag tiles between fixed points and decides when the board is solved. Released
 * chooses the target and starts one landing for the dragged tile and one for each tile it
 * displaces; returnPiece moves the tile over several frames and endLanding calls CheckFinish. The
 * judging rule depends on which list is filled: finalIDs comes first, then finalPositions, then
 * the tiles' connectors, and Unsolvable follows the same order. landings_ records the moves under
 * way, so that OnControllerDisabled can complete them at once and leave the check to update.
 */
#include "game/puzzles/nearestpoint/NearestPointBoard.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"
#include "engine/tween/Easing.h"
#include "game/puzzles/designs/PuzzleSupport.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace game {

namespace {
constexpr float kOccupantRadius = 0.02f;
constexpr float kJudgedRadius = 0.03f;
constexpr const char* kPressBlock = "press";
constexpr const char* kLandingBlock = "returnPiece";
} // namespace

void NearestPointBoard::awake() {
    // The checked value is later cast straight to engine::Ease in returnPiece, so it has to be
    // settled before any tile lands.
    easeType = puzzle::checkedEase(easeType, actualMiniGameID, gameObject());
    OnceFinishedController::awake();
}

void NearestPointBoard::update() {
    if (recheck_) {
        // Cleared before the check, so one interrupted set of landings leads to one recheck.
        recheck_ = false;
        CheckFinish();
    }
    OnceFinishedController::update();
}

std::string NearestPointBoard::IdsUnsolvable() const {
    if (finalIDs.size() < allPoints.size())
        return std::to_string(allPoints.size()) + " points but " + std::to_string(finalIDs.size()) + " wanted ids";
    // every tile lies on a point, so each id needs as many points wanting it as tiles carrying it
    std::map<int, int> tiles, points;
    for (const auto& t : allPieces)
        if (t.get()) ++tiles[t->ID];
    for (size_t k = 0; k < allPoints.size(); ++k) ++points[finalIDs[k]];
    for (const auto& [id, count] : tiles)
        if (points[id] < count)
            return std::to_string(count) + " tiles of id " + std::to_string(id) + " but " + std::to_string(points[id]) +
                   " points want it";
    return {};
}

std::string NearestPointBoard::Unsolvable() const {
    if (allPieces.empty()) return "it has no tiles";
    if (!finalIDs.empty()) return IdsUnsolvable();
    if (!finalPositions.empty()) {
        if (allPieces.size() < finalPositions.size())
            return std::to_string(finalPositions.size()) + " spots to cover but only " +
                   std::to_string(allPieces.size()) + " tiles";
        for (size_t k = 0; k < finalPositions.size(); ++k) {
            const engine::Vec3 spot = finalPositions[k];
            // Both lists are in the board's own space, so they are compared without conversion. A
            // spot farther than the occupant radius from all the points could not be covered by a
            // tile's centre.
            const bool reachable = std::any_of(allPoints.begin(), allPoints.end(), [&](const engine::Vec3& p) {
                return std::hypot(p.x - spot.x, p.y - spot.y) < kOccupantRadius;
            });
            if (!reachable) return "spot " + std::to_string(k) + " is no point a tile can land on";
        }
        return {};
    }
    // Each connector of a movable tile needs its own facing connector on a
    // neighbour, so a side can never be met more often than its facing side exists.
    std::array<int, 4> movable{}, all{};
    for (size_t k = 0; k < allPieces.size(); ++k) {
        const NearestPointTile* tile = allPieces[k].get();
        if (!tile) return "tile " + std::to_string(k) + " is missing";
        for (int side = 0; side < 4; ++side) {
            if (!tile->connected(side)) continue;
            ++all[static_cast<size_t>(side)];
            // Static tiles add to the supply of connectors but not to the demand, because a static
            // tile counts as good whatever lies beside it.
            if (!tile->staticPiece) ++movable[static_cast<size_t>(side)];
        }
    }
    static constexpr std::array<const char*, 4> kNames{"left", "right", "up", "down"};
    // side ^ 1 swaps 0 with 1 and 2 with 3, which gives the facing side. Three movable left
    // connectors against two right ones in all are reported, since one left connector would stay
    // unmet.
    for (size_t side = 0; side < 4; ++side)
        if (movable[side] > all[side ^ 1])
            return std::to_string(movable[side]) + " movable " + kNames[side] + " connectors but only " +
                   std::to_string(all[side ^ 1]) + " " + kNames[side ^ 1] + " ones to meet them";
    return {};
}

void NearestPointBoard::OnControllerDisabled() {
    MiniGameInputController::OnControllerDisabled();
    for (Landing& l : landings_) {
        // Stopped before the tile is placed, so the routine cannot move it off its point again.
        stopRoutine(l.routine);
        if (NearestPointTile* tile = l.tile.get()) placeTile(*tile, l.end);
        recheck_ = true; // the check those landings owed runs once the board is back
    }
    landings_.clear();
    held_.letGo();
    UnblockAnimation(kPressBlock);
    UnblockAnimation(kLandingBlock);
}

void NearestPointBoard::Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) {
    MiniGameInputController::Pressed(screenPos, hit);
    if (landing() || solved()) return;
    if (!held_.grab(hit, screenPos, heldOrder, [](const NearestPointTile& t) { return !t.staticPiece; })) return;
    puzzle::fire(pressReaction);
    BlockAnimation(kPressBlock);
}

void NearestPointBoard::Holding(engine::Vec2 screenPos) {
    MiniGameInputController::Holding(screenPos);
    if (!landing() && !solved()) held_.follow(screenPos, transform().position());
}

void NearestPointBoard::Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) {
    MiniGameInputController::Released(screenPos, isClick, hit);
    if (landing()) {
        UnblockAnimation(kPressBlock);
        return;
    }
    if (solved()) return;
    if (NearestPointTile* tile = held_.letGo()) {
        const engine::Vec3 start = held_.startPosition();
        // With no points at all, the start position is the fallback and the tile goes back to
        // where it was picked up.
        engine::Vec3 target = NearestPoint(tile->transform().position(), start);
        for (engine::Collider2D* c :
             engine::Physics2D::overlapCircleAll({target.x, target.y}, kOccupantRadius, puzzleLayerMask)) {
            NearestPointTile* occupant = c->gameObject()->getComponent<NearestPointTile>();
            if (!occupant || occupant == tile) continue;
            // For a tile taken from A and dropped near B, where another lies, this sends the
            // dragged one back to A. Without the option the other tile goes to A and the dragged
            // one takes B.
            if (occupantStays) {
                target = start;
                break;
            }
            startLanding(*occupant, start);
        }
        // landing() watches only this handle, the dragged tile's move; displaced tiles are tracked
        // through landings_.
        tempCor_ = startLanding(*tile, target);
        puzzle::fire(releaseReaction);
    }
    UnblockAnimation(kPressBlock);
}

engine::Vec3 NearestPointBoard::NearestPoint(engine::Vec3 at, engine::Vec3 fallback) const {
    if (allPoints.empty()) return fallback;
    // Squared distances order the points just as true ones do, so no root is needed.
    auto distance = [&](engine::Vec3 p) { return (p.x - at.x) * (p.x - at.x) + (p.y - at.y) * (p.y - at.y); };
    engine::Vec3 best = worldPoint(allPoints.front());
    for (const engine::Vec3& authored : allPoints)
        if (const engine::Vec3 p = worldPoint(authored); distance(p) < distance(best)) best = p;
    return best;
}

engine::Vec3 NearestPointBoard::worldPoint(engine::Vec3 p) const { return transform().transformPoint(p); }

engine::RoutineHandle NearestPointBoard::startLanding(NearestPointTile& tile, engine::Vec3 end) {
    const engine::Handle<NearestPointTile> handle(&tile);
    engine::RoutineHandle routine = startRoutine(returnPiece(handle, end), kLandingBlock);
    // A routine that has already ended is not recorded, as OnControllerDisabled would have nothing
    // left to complete.
    if (routine.isRunning()) landings_.push_back({handle, end, routine});
    return routine;
}

engine::Routine NearestPointBoard::returnPiece(engine::Handle<NearestPointTile> tile, engine::Vec3 end) {
    BlockAnimation(kLandingBlock);
    const engine::Vec3 from = tile->transform().position();
    // Keeps the tile's own depth, so a landing moves it in x and y only.
    const engine::Vec3 to{end.x, end.y, from.z};
    const auto curve = static_cast<engine::Ease>(easeType);
    // The first pass runs at elapsed 0. With 0.15 seconds and frames of 0.06 the passes are at 0,
    // 0.06 and 0.12; 0.18 ends the loop, and endLanding covers the rest of the way.
    for (float elapsed = 0; elapsed <= landingSeconds; elapsed += engine::Time::deltaTime()) {
        if (!tile) co_return;
        const float f = engine::Easing::evaluateClamped(curve, landingSeconds > 0 ? elapsed / landingSeconds : 1.0f);
        tile->transform().setPosition(from + (to - from) * f);
        co_await engine::NextFrame{};
    }
    if (!tile) co_return;
    // Removed before endLanding, whose check may finish the board: if that disables the
    // controller, this landing no longer counts as interrupted.
    std::erase_if(landings_, [&](const Landing& l) { return l.tile.get() == tile.get(); });
    endLanding(*tile, to);
}

void NearestPointBoard::placeTile(NearestPointTile& tile, engine::Vec3 end) {
    engine::Vec3 to = end;
    to.z = tile.transform().position().z;
    tile.transform().setPosition(to);
    tile.SetMySpriteRendererOrder(restOrder);
}

void NearestPointBoard::endLanding(NearestPointTile& tile, engine::Vec3 end) {
    placeTile(tile, end);
    UnblockAnimation(kLandingBlock);
    CheckFinish();
}

// An empty list would count as covered, so CheckFinish tests for that before asking.
bool NearestPointBoard::SpotsCovered() const {
    for (const engine::Vec3& authored : finalPositions) {
        const engine::Vec3 spot = worldPoint(authored);
        if (engine::Physics2D::overlapCircleAll({spot.x, spot.y}, kOccupantRadius, puzzleLayerMask).empty()) return false;
    }
    return true;
}

bool NearestPointBoard::IdsInPlace() const {
    for (size_t k = 0; k < allPoints.size(); ++k) {
        const engine::Vec3 p = worldPoint(allPoints[k]);
        for (engine::Collider2D* c : engine::Physics2D::overlapCircleAll({p.x, p.y}, kJudgedRadius, puzzleLayerMask))
            if (const NearestPointTile* tile = c->gameObject()->getComponent<NearestPointTile>()) {
                // The first tile found on the point decides, and colliders without a tile are
                // passed over. A tile on a point that has no wanted id makes the board wrong.
                if (k >= finalIDs.size() || tile->ID != finalIDs[k]) return false;
                break;
            }
    }
    return true;
}

void NearestPointBoard::CheckFinish() {
    if (solved()) return;
    if (!finalIDs.empty()) {
        if (IdsInPlace()) Finish();
        return;
    }
    if (!finalPositions.empty()) {
        if (SpotsCovered()) Finish();
        return;
    }
    bool all = true;
    for (const engine::Handle<NearestPointTile>& tile : allPieces) {
        if (NearestPointTile* t = tile.get()) {
            // Runs for each tile even after one has failed, because it also refreshes the markers.
            // Leaving the loop early would keep old markers on the remaining tiles.
            t->CheckConnectors(puzzleLayerMask);
            all = all && t->isAllGood();
        } else {
            all = false;
        }
    }
    if (all) Finish();
}

void NearestPointBoard::MiniGameSkipped() {
    MiniGameInputController::MiniGameSkipped();
    SkipToSolvedPicture(normalObj.get(), skipObj.get());
}

} // namespace game
