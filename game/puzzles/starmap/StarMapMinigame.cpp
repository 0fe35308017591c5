/*
 * Turns a drag across the stars into a list of joined pairs and compares that list with the wanted
 * one. Pressed picks the starting star and spawns a rubber band, Holding moves its free end and
 * makes a finished line of it when a star is reached, and Released throws the unfinished band
 * away. tempStar_ and currentLine_ carry the drag between these calls, and Holding draws nothing
 * unless both still resolve. allConnections decides the colours and the solve, while the StarLine
 * on a line's collider repeats the pair's ids, so list and lines have to change together.
 */
#include "game/puzzles/starmap/StarMapMinigame.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/scene/Instantiate.h"
#include "game/puzzles/designs/PuzzleSupport.h"
#include "game/puzzles/lines/DrawnLine.h"

#include <cmath>
#include <set>

namespace game {

namespace {

constexpr const char* kPressBlock = "press";

// Without a main camera the screen coordinates are passed on unchanged as world coordinates.
engine::Vec3 worldPoint(engine::Vec2 screen) {
    const engine::Camera* camera = engine::Camera::main();
    return camera ? camera->screenToWorldPoint({screen.x, screen.y, 0}) : engine::Vec3{screen.x, screen.y, 0};
}

} // namespace

void StarMapMinigame::Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) {
    MiniGameInputController::Pressed(screenPos, hit);
    if (solved()) return;
    engine::GameObject* o = hit.gameObject();
    // Set before the test for a missing object, so a press on empty space or on a line also clears
    // the star of an earlier drag.
    tempStar_ = o ? o->getComponent<MapStar>() : nullptr;
    if (!o) return;
    if (MapStar* star = tempStar_.get()) {
        BlockAnimation(kPressBlock);
        star->SetStarColor(orangeColorForStars);
        puzzle::fire("drawLine");
        SpawnLine(star->transform().position());
        return;
    }
    StarLine* line = o->getComponent<StarLine>();
    if (!line) return;
    BlockAnimation(kPressBlock);
    // The pair is found by its ids because indices in allConnections shift with each removal; a
    // line whose pair is no longer listed erases nothing.
    if (const int k = GetConnectionOrder(line->connectionX, line->connectionY); k >= 0)
        allConnections.erase(allConnections.begin() + k);
    puzzle::fire("removeLine");
    line->setEnabled(false);
    // The collider's parent goes only when it carries a LineRenderer, so a collider hung under
    // some other object does not take that object with it.
    if (engine::GameObject* holder = o->parent(); holder && holder->getComponent<engine::LineRenderer>())
        holder->world().destroy(holder);
    CheckFinish();
}

void StarMapMinigame::SpawnLine(engine::Vec3 at) {
    engine::GameObject* templ = lineRenderer.get();
    if (!templ) return;
    engine::GameObject* copy = engine::instantiate(*templ, lineRenderers.get());
    copy->transform().setPosition(transform().position());
    copy->transform().setEulerAngles({0, 0, 0});
    copy->setActive(true);
    engine::LineRenderer* line = copy->getComponent<engine::LineRenderer>();
    // Stored before the null test: a copy without a LineRenderer leaves currentLine_ null, and
    // Holding then draws nothing.
    currentLine_ = line;
    if (!line) return;
    line->useWorldSpace = true;
    // Both ends start on the star, giving a line of no length; Holding needs these two points, as
    // it overwrites the second.
    line->points = {{at.x, at.y, 0}, {at.x, at.y, 0}};
}

void StarMapMinigame::Holding(engine::Vec2 screenPos) {
    MiniGameInputController::Holding(screenPos);
    MapStar* from = tempStar_.get();
    engine::LineRenderer* line = currentLine_.get();
    if (solved() || !from || !line || line->points.size() < 2) return;
    const engine::Vec3 f = worldPoint(screenPos);
    line->points[1] = {f.x, f.y, 0};
    if (!line->enabled()) line->setEnabled(true);
    for (const engine::Handle<MapStar>& h : allStars) {
        MapStar* s = h.get();
        // Read again for each star, because a join further down replaces both. With the finger
        // within reach of B and C and the drag coming from A, one call can join A-B and then B-C
        // if C comes later in allStars.
        from = tempStar_.get();
        line = currentLine_.get();
        if (!s || !from || !line || s == from) continue;
        const engine::Vec3 p = s->transform().position();
        // The distance must be strictly below reach: at 0.5, an offset of (0.3, 0.3) is about 0.42
        // and joins, while (0.4, 0.4) is about 0.57 and does not. Refusing pairs already joined
        // keeps allConnections free of duplicates, which the count in CheckFinish relies on.
        if (std::hypot(p.x - f.x, p.y - f.y) >= reach || GetConnectionOrder(from->ID, s->ID) >= 0) continue;
        // The ids are kept as floats and cast back to int by the readers, which is exact up to
        // 16777216.
        allConnections.push_back({static_cast<float>(from->ID), static_cast<float>(s->ID)});
        const engine::Vec3 a = from->transform().position();
        line->points[1] = {p.x, p.y, 0};
        engine::GameObject* collider = DrawnLine::AddCollider(line->gameObject(), a, p, line->width,
                                                              gameObject()->parent());
        StarLine* joined = collider->addComponent<StarLine>();
        joined->connectionX = from->ID;
        joined->connectionY = s->ID;
        // the finished line keeps its points in its own frame
        const engine::Transform& t = line->transform();
        line->points = {t.inverseTransformPoint(a), t.inverseTransformPoint(p)};
        line->useWorldSpace = false;
        // The finished line is let go before SpawnLine, which returns early without a template;
        // otherwise DropRubberBand would later destroy the finished line.
        currentLine_ = nullptr;
        tempStar_ = s;
        SpawnLine(p);
        puzzle::fire("drawLine");
        // Runs after the new band is spawned, so a solve here also removes that band.
        CheckFinish();
        if (solved()) return;
    }
}

void StarMapMinigame::DropRubberBand() {
    if (engine::LineRenderer* line = currentLine_.get()) line->gameObject()->world().destroy(line->gameObject());
    currentLine_ = nullptr;
}

void StarMapMinigame::Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) {
    MiniGameInputController::Released(screenPos, isClick, hit);
    DropRubberBand();
    // The pressed star was painted orange before it had a line; this turns it white again if the
    // drag joined nothing to it.
    CheckStarColors();
    tempStar_ = nullptr;
    UnblockAnimation(kPressBlock);
}

int StarMapMinigame::GetConnectionOrder(int a, int b) const {
    for (size_t k = 0; k < allConnections.size(); ++k) {
        const int x = static_cast<int>(allConnections[k].x), y = static_cast<int>(allConnections[k].y);
        // Direction does not matter: with (2, 5) stored, asking for 5 and 2 gives the same index
        // as 2 and 5.
        if ((x == a && y == b) || (x == b && y == a)) return static_cast<int>(k);
    }
    return -1;
}

void StarMapMinigame::CheckStarColors() {
    for (const engine::Handle<MapStar>& h : allStars)
        if (MapStar* s = h.get()) s->SetStarColor({1, 1, 1, 1});
    for (const engine::Handle<MapStar>& h : allStars) {
        MapStar* s = h.get();
        if (!s) continue;
        for (const engine::Vec2& c : allConnections)
            if (static_cast<int>(c.x) == s->ID || static_cast<int>(c.y) == s->ID) s->SetStarColor(orangeColorForStars);
    }
}

void StarMapMinigame::CheckFinish() {
    CheckStarColors();
    // Equal counts plus every wanted pair being drawn mean the two lists match, as long as neither
    // holds a pair twice. Wanted 1-2 and 2-3 are met by 2-1 and 3-2, but an extra 1-3 makes the
    // count three and fails.
    if (solved() || finalConnections.size() != allConnections.size()) return;
    for (const engine::Vec2& c : finalConnections)
        if (GetConnectionOrder(static_cast<int>(c.x), static_cast<int>(c.y)) < 0) return;
    // A join can solve the map with the finger still down, so the drag is ended here without
    // waiting for Released.
    DropRubberBand();
    tempStar_ = nullptr;
    UnblockAnimation(kPressBlock);
    Finish();
}

void StarMapMinigame::MiniGameSkipped() {
    MiniGameInputController::MiniGameSkipped();
    Finish();
}

void StarMapMinigame::FadeLines(bool fadeIn) {
    engine::GameObject* parent = lineRenderers.get();
    if (!parent) return;
    for (engine::GameObject* child : parent->children())
        if (DrawnLine* line = child->getComponent<DrawnLine>()) line->Fade(fadeIn);
}

void StarMapMinigame::FadeInLines() { FadeLines(true); }
void StarMapMinigame::FadeOutLines() { FadeLines(false); }

std::string StarMapMinigame::Unsolvable() const {
    if (!lineRenderer.get() || !lineRenderer->getComponent<engine::LineRenderer>()) return "it has no line to copy";
    std::set<int> ids;
    for (size_t k = 0; k < allStars.size(); ++k) {
        const MapStar* s = allStars[k].get();
        if (!s) return "star " + std::to_string(k) + " is missing";
        if (!ids.insert(s->ID).second) return "two stars have the id " + std::to_string(s->ID);
    }
    std::set<std::pair<int, int>> pairs;
    for (const engine::Vec2& c : finalConnections) {
        const int a = static_cast<int>(c.x), b = static_cast<int>(c.y);
        if (!ids.count(a) || !ids.count(b))
            return "the wanted pair " + std::to_string(a) + "-" + std::to_string(b) + " names no star";
        if (a == b) return "the wanted pair " + std::to_string(a) + "-" + std::to_string(b) + " joins a star to itself";
        // The smaller id goes first, so 3-1 after 1-3 counts as a repeat. A repeat could never be
        // solved: it would raise the wanted count while the drawn list takes the pair once.
        if (!pairs.insert({std::min(a, b), std::max(a, b)}).second)
            return "the pair " + std::to_string(a) + "-" + std::to_string(b) + " is wanted twice";
    }
    if (finalConnections.empty()) return "no pairs are wanted";
    return {};
}

} // namespace game
