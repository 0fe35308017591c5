/*
 * Draws coloured lines over a board of cells and finishes when the dots are joined. Pressed picks
 * the starting cell, Holding calls CheckLine to extend the line towards the finger, and Released
 * wipes an unfinished line or runs the finish test. The state is shared between the cells
 * (`colorIndex`, `isFull`), the renderers' points and `tempPos_`, the current end of the line, so
 * drawing and wiping must change cells and points together.
 */
#include "game/puzzles/colourlines/ColourLinesMinigame.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"
#include "game/puzzles/designs/PuzzleSupport.h"

#include <cmath>
#include <map>

namespace game {

namespace {

// Distance without z, so cells at different depths still count as neighbours.
float planar(engine::Vec3 a, engine::Vec3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

} // namespace

engine::LineRenderer* ColourLinesMinigame::lineOf(int colour) const {
    if (colour < 1 || colour > static_cast<int>(allLineRenderers.size())) return nullptr;
    return allLineRenderers[static_cast<size_t>(colour - 1)].get();
}

void ColourLinesMinigame::Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) {
    MiniGameInputController::Pressed(screenPos, hit);
    if (solved()) return;
    engine::GameObject* o = hit.gameObject();
    tempPiece_ = o ? o->getComponent<ColourCell>() : nullptr;
    ColourCell* cell = tempPiece_.get();
    if (!cell) return;
    tempPos_ = cell->transform().position();
    // A full cell starts no line: a joined dot keeps its line until another line crosses it.
    if (!cell->isFull) drawing_ = true;
}

void ColourLinesMinigame::Holding(engine::Vec2 screenPos) {
    MiniGameInputController::Holding(screenPos);
    ColourCell* cell = tempPiece_.get();
    if (solved() || !cell) return;
    // The pressed dot becomes full only when its line is complete, which ends the drawing even if
    // the finger stays down.
    if (cell->colorDot && drawing_ && !cell->isFull) CheckLine(lineOf(cell->colorIndex), screenPos);
}

void ColourLinesMinigame::CheckLine(engine::LineRenderer* line, engine::Vec2 screenPos) {
    ColourCell* pressed = tempPiece_.get();
    if (!pressed) return;
    const engine::Vec3 w = puzzle::screenToWorld(screenPos);
    engine::Collider2D* found = engine::Physics2D::overlapCircle({w.x, w.y}, fingerRadius, lineMask);
    ColourCell* c = found ? found->gameObject()->getComponent<ColourCell>() : nullptr;
    if (!c) return;
    const engine::Vec3 at = c->transform().position();
    // A finger that jumps too far adds nothing; the line waits until the finger is over a cell
    // next to its end.
    if (planar(tempPos_, at) >= stepLimit) return;
    const int colour = pressed->colorIndex;
    if (c->colorDot || c->isFull) {
        if (c->colorDot && c->colorIndex == colour) {
            // At the start the finger is still over the pressed dot, which must not complete a
            // line with itself.
            if (c == pressed) return;
            pressed->isFull = true;
            c->isFull = true;
            DrawLine(line, tempPos_, at);
            drawing_ = false;
        } else if (!c->colorDot && c->colorIndex != colour) {
            const int other = c->colorIndex;
            // A full cell of another colour belongs to that colour's line. Both lines go, and a
            // completed one has its dots opened again.
            RemoveLine(colour);
            RemoveLine(other);
            drawing_ = false;
        }
        return; // another colour's dot, or its own line: the line cannot go there
    }
    DrawLine(line, tempPos_, at);
    tempPos_ = at;
    c->isFull = true;
    // Taking the colour marks the cell as the line's own, so going back over it is ignored, and
    // lets RemoveLine find it later.
    c->colorIndex = colour;
}

void ColourLinesMinigame::DrawLine(engine::LineRenderer* line, engine::Vec3 from, engine::Vec3 to) {
    if (line) {
        // Only the first segment adds its start: going from dot A over B to dot C stores A, B, C,
        // not B twice.
        if (line->points.empty()) line->points.push_back({from.x, from.y, 0});
        line->points.push_back({to.x, to.y, 0});
    }
    puzzle::fire("drawLine");
}

void ColourLinesMinigame::RemoveLine(int colour) {
    // Colour 0 means a free cell; Released passes it when the press was on one.
    if (colour < 1) return;
    if (engine::LineRenderer* line = lineOf(colour)) line->points.clear();
    // Only cells listed in `positions` are reset, so each cell a line can enter must be listed
    // there.
    for (const engine::Handle<ColourCell>& h : positions) {
        ColourCell* cell = h.get();
        if (!cell || cell->colorIndex != colour) continue;
        cell->isFull = false;
        // A dot keeps its colour for the next line; a passed cell becomes free again.
        if (!cell->colorDot) cell->colorIndex = 0;
    }
}

void ColourLinesMinigame::Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) {
    MiniGameInputController::Released(screenPos, isClick, hit);
    if (solved()) return;
    ColourCell* pressed = tempPiece_.get();
    if (pressed && !pressed->isFull && drawing_) RemoveLine(pressed->colorIndex);
    if (!drawing_) CheckFinish();
}

void ColourLinesMinigame::CheckFinish() {
    // Only dots count, so free cells may stay empty.
    for (const engine::Handle<ColourCell>& h : positions) {
        const ColourCell* cell = h.get();
        if (cell && cell->colorDot && !cell->isFull) return;
    }
    Finish();
}

void ColourLinesMinigame::MiniGameSkipped() {
    MiniGameInputController::MiniGameSkipped();
    Finish();
}

std::string ColourLinesMinigame::Unsolvable() const {
    std::map<int, std::vector<size_t>> dots;
    for (size_t k = 0; k < positions.size(); ++k) {
        const ColourCell* cell = positions[k].get();
        if (!cell) return "cell " + std::to_string(k) + " is missing";
        if (cell->colorDot) dots[cell->colorIndex].push_back(k);
    }
    if (dots.empty()) return "the board has no dots";
    // Each colour is searched alone, as if the other lines were not there, so passing shows that a
    // path exists for each colour, not that all fit together.
    for (const auto& [colour, at] : dots) {
        const std::string name = "colour " + std::to_string(colour);
        if (colour < 1) return "a dot of " + name + ", below 1";
        if (at.size() != 2) return name + " has " + std::to_string(at.size()) + " dots, not two";
        if (!lineOf(colour)) return name + " has no line to draw on";
        // a chain of neighbouring free cells from one dot to the other
        std::vector<bool> seen(positions.size(), false);
        // A depth-first search; cells are marked when pushed, so none enters `open` twice and the
        // loop ends.
        std::vector<size_t> open{at[0]};
        seen[at[0]] = true;
        bool joined = false;
        while (!open.empty() && !joined) {
            const size_t k = open.back();
            open.pop_back();
            const engine::Vec3 p = positions[k]->transform().position();
            for (size_t n = 0; n < positions.size(); ++n) {
                const ColourCell& cell = *positions[n];
                if (seen[n] || planar(p, cell.transform().position()) >= stepLimit) continue;
                // Tested before the dot check below, because the target is itself a dot and would
                // otherwise be skipped.
                if (n == at[1]) joined = true;
                if (cell.colorDot) continue;
                seen[n] = true;
                open.push_back(n);
            }
        }
        if (!joined) return "no chain of free cells joins the dots of " + name;
    }
    return {};
}

} // namespace game
