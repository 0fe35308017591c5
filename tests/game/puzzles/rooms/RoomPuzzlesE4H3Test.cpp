// The puzzles of rooms E4 to H3 of their own designs, played in their
// shipped rooms: each loaded headless, its close-up opened by its room
// object, a wrong move refused, the puzzle solved by input worked out from
// its authored data, its task completed, and a skip finishing it. The rooms'
// tile and swap boards are played by the shared designs' table; their room
// options are checked here on the placed data.
#include "game/puzzles/arrowgrid/ArrowGridSolver.h"
#include "RoomPuzzleTable.h"

#include "game/puzzles/arrowbox/ArrowBoxMinigame.h"
#include "game/puzzles/arrowgrid/ArrowGridMinigame.h"
#include "game/puzzles/lenses/LensRowMinigame.h"
#include "game/puzzles/pinlock/PinLockMinigame.h"
#include "game/puzzles/roomG/Room_G4_MatchesMinigame.h"
#include "game/puzzles/roomG/Room_G5_CandlesMinigame.h"
#include "game/puzzles/roomG/Room_G5_TestTubesMinigame.h"
#include "game/puzzles/rotation/ClockRingsMinigame.h"
#include "game/puzzles/starmap/StarMapMinigame.h"
#include "game/puzzles/clocks/AnalogClockMinigame.h"
#include "game/puzzles/clocks/DigitalClockMinigame.h"
#include "game/puzzles/colourlines/ColourLinesMinigame.h"
#include "game/puzzles/designs/PuzzleSupport.h"
#include "game/puzzles/differences/DifferencesMinigame.h"
#include "game/puzzles/sliders/CupboardSliders.h"
#include "game/puzzles/swap/SwapBoardMinigame.h"

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <queue>
#include <set>
#include <cmath>

using namespace room_puzzle_test;

namespace {

constexpr char kNone[] = "", kPieceRelease[] = "PieceRelease", kPieceReleaseLow[] = "pieceRelease";

class RoomPuzzlesE4H3Test : public RoomPuzzleTable<RoomPuzzlesE4H3Test> {
public:
    static const Design kDesigns[];

    // --- arrow grid -----------------------------------------------------------------------------

    static std::vector<game::GridArrow*> arrowsOf(engine::GameObject* o) {
        return o->getComponentsInChildren<game::GridArrow>();
    }
    std::string solveGrid(engine::GameObject* o) {
        auto* grid = o->getComponent<game::ArrowGridMinigame>();
        arrow_grid::Cells start, finish;
        for (const auto& h : grid->puzlePieces) {
            start.push_back({h->red, h->kolona});
            finish.push_back({h->finishRed, h->finishKolona});
        }
        std::vector<arrow_grid::Arrow> model;
        const std::vector<game::GridArrow*> arrows = arrowsOf(o);
        for (const game::GridArrow* a : arrows) model.push_back({a->red, a->kolona, static_cast<int>(a->smer)});
        const auto taps = arrow_grid::solve(start, finish, model);
        if (!taps) return "no run of arrow taps solves the authored grid";
        for (size_t k : *taps) tap(arrows[k]->gameObject());
        for (const auto& h : grid->puzlePieces)
            if (!h->isFinish()) return h->gameObject()->name() + " is not on its finishing cell";
        return {};
    }
    // A press on an arrow let go over empty space shifts nothing.
    std::string letAnArrowGoOverNothing(engine::GameObject* o) {
        auto* grid = o->getComponent<game::ArrowGridMinigame>();
        std::vector<std::pair<int, int>> before;
        for (const auto& h : grid->puzlePieces) before.emplace_back(h->red, h->kolona);
        engine::GameObject* arrow = arrowsOf(o).at(0)->gameObject();
        press(xy(arrow));
        moveTo(xy(o) + Vec2{0, 4.5f});
        release(xy(o) + Vec2{0, 4.5f});
        for (size_t k = 0; k < before.size(); ++k)
            if (before[k] != std::pair{grid->puzlePieces[k]->red, grid->puzlePieces[k]->kolona})
                return "a release over nothing shifted the grid";
        return {};
    }

    // --- cupboard sliders ---------------------------------------------------------------------

    // Drags the slider so that its marker moves by `dy` in the world.
    void slide(game::CupboardSlider& s, float dy) {
        const Vec2 at = xy(s.gameObject());
        drag(at, at + Vec2{0, dy});
    }
    static float gap(const game::CupboardSlider& s) {
        return s.slider_FinalPos->transform().position().y - s.FinishPos->transform().position().y;
    }
    std::string solveSliders(engine::GameObject* o) {
        for (const auto& h : o->getComponent<game::CupboardSliders>()->sliders) {
            slide(*h, gap(*h));
            if (!h->isOnPosition) return h->gameObject()->name() + " was let go off its mark";
        }
        return {};
    }
    // A slider let go beyond its mark does not count.
    std::string letASliderGoPastItsMark(engine::GameObject* o) {
        game::CupboardSlider& s = *o->getComponent<game::CupboardSliders>()->sliders.at(0);
        slide(s, gap(s) + (gap(s) > 0 ? 0.6f : -0.6f));
        return s.isOnPosition ? "a slider let go past its mark counts" : "";
    }

    // --- clocks -------------------------------------------------------------------------------

    // Grabs the hand by its arm and lets it go with the finger at `degrees` about its pivot.
    void turnHand(game::ClockHand& h, float degrees) {
        const Vec2 c = xy(h.pivot.get());
        const float r = degrees / 57.29578f;
        const Vec2 to = c + Vec2{1.2f * std::cos(r), 1.2f * std::sin(r)};
        press(xy(h.gameObject()));
        moveTo(to);
        release(to);
    }
    std::string solveAnalog(engine::GameObject* o) {
        for (const auto& h : o->getComponent<game::AnalogClockMinigame>()->kazaljke) {
            const game::ClockHand::Window w = h->window();
            turnHand(*h, (w.min + w.max) / 2);
            if (!h->onPosition) return h->gameObject()->name() + " did not snap";
        }
        return {};
    }
    // A hand let go just outside its window stays off position.
    std::string letAHandGoOutsideItsWindow(engine::GameObject* o) {
        game::ClockHand& h = *o->getComponent<game::AnalogClockMinigame>()->kazaljke.at(0);
        turnHand(h, h.window().max + 5);
        return h.onPosition ? "a hand outside its window is on position" : "";
    }
    std::string solveDigital(engine::GameObject* o) {
        for (const auto& h : o->getComponent<game::DigitalClockMinigame>()->numbers) {
            const int n = static_cast<int>(h->numbers.size());
            for (int t = ((h->finishIndex - h->currentIndex) % n + n) % n; t > 0; --t) {
                tap(h->gameObject());
                step(2);
            }
            if (!h->onTarget()) return h->gameObject()->name() + " is not on its target";
        }
        return {};
    }
    // A drag over a digit steps nothing.
    std::string dragOverADigit(engine::GameObject* o) {
        game::ClockDigit& d = *o->getComponent<game::DigitalClockMinigame>()->numbers.at(1);
        const int before = d.currentIndex;
        drag(xy(d.gameObject()), xy(d.gameObject()) + Vec2{0, 2.5f});
        return d.currentIndex == before ? "" : "a drag stepped the digit";
    }

    // --- arrow box ----------------------------------------------------------------------------

    // A position for each arrow whose letters make the wanted counts.
    static std::vector<int> arrowTargets(const game::ArrowBoxMinigame& box) {
        const std::array<int, 4> goal{box.wantedA, box.wantedZ, box.wantedX, box.wantedL};
        std::vector<int> chosen(box.allPieces.size(), -1);
        std::function<bool(size_t, std::array<int, 4>)> pick = [&](size_t a, std::array<int, 4> counts) {
            if (a == chosen.size()) return counts == goal;
            const game::LetterArrow& arrow = *box.allPieces[a];
            for (int id = 0; id < arrow.positions(); ++id) {
                std::array<int, 4> next = counts;
                const int letter = game::ArrowBoxMinigame::LetterIndex(arrow.LetterAt(id));
                if (letter >= 0 && ++next[static_cast<size_t>(letter)] > goal[static_cast<size_t>(letter)]) continue;
                chosen[a] = id;
                if (pick(a + 1, next)) return true;
            }
            return false;
        };
        return pick(0, {}) ? chosen : std::vector<int>{};
    }
    std::string solveArrows(engine::GameObject* o) {
        auto& box = *o->getComponent<game::ArrowBoxMinigame>();
        const std::vector<int> targets = arrowTargets(box);
        if (targets.empty()) return "no turn of the arrows shows the wanted counts";
        for (size_t a = 0; a < targets.size() && !box.solved(); ++a) {
            game::LetterArrow& arrow = *box.allPieces[a];
            for (int guard = 0; guard < arrow.positions() && arrow.currentID != targets[a] && !box.solved(); ++guard)
                tap(arrow.gameObject());
        }
        return box.solved() ? "" : "the wanted counts did not solve the box";
    }
    // A drag over an arrow turns nothing.
    std::string dragOverAnArrow(engine::GameObject* o) {
        game::LetterArrow& arrow = *o->getComponent<game::ArrowBoxMinigame>()->allPieces.at(0);
        const int before = arrow.currentID;
        drag(xy(arrow.gameObject()), xy(arrow.gameObject()) + Vec2{2.5f, 0});
        return arrow.currentID == before ? "" : "a drag turned the arrow";
    }

    // --- pin lock -----------------------------------------------------------------------------

    engine::GameObject* clipOf(engine::GameObject* o) {
        return o->getComponentsInChildren<game::LockClip>().at(0)->gameObject();
    }
    // Holds the finger over each pin of `order` in turn until the clip's tip is there.
    void slideOver(engine::GameObject* o, const std::vector<int>& order) {
        auto& lock = *o->getComponent<game::PinLockMinigame>();
        std::map<int, float> x;
        for (const auto& h : lock.klipObjects) x[h->index] = h->transform().position().x;
        engine::GameObject* clip = clipOf(o);
        const Vec2 start = xy(clip);
        const float tipOffset = lock.VrhSpajalice->transform().position().x - start.x;
        press(start);
        for (int pin : order)
            for (int k = 0; k < 30; ++k) moveTo({x.at(pin) - tipOffset, start.y});
        release({x.at(order.back()) - tipOffset, start.y});
    }
    std::string solvePins(engine::GameObject* o) {
        slideOver(o, o->getComponent<game::PinLockMinigame>()->wanted);
        return {};
    }
    // The code's first pin, then its third: the order is broken and every pin but that one goes down.
    std::string enterAPinOutOfOrder(engine::GameObject* o) {
        auto& lock = *o->getComponent<game::PinLockMinigame>();
        slideOver(o, {lock.wanted.at(0), lock.wanted.at(2)});
        return lock.brojac() == 0 ? "" : "a pin out of the code's order was taken";
    }

    // --- differences --------------------------------------------------------------------------

    std::string solveDifferences(engine::GameObject* o) {
        auto& puzzle = *o->getComponent<game::DifferencesMinigame>();
        std::set<int> tapped;
        for (const auto& h : puzzle.pozicije)
            if (!puzzle.solved() && tapped.insert(h->pairingId).second) tap(h->gameObject());
        return puzzle.counter == puzzle.toFind ? "" : "the differences were not all found";
    }
    std::string dragOverASpot(engine::GameObject* o) {
        auto& puzzle = *o->getComponent<game::DifferencesMinigame>();
        engine::GameObject* spot = puzzle.pozicije.at(0)->gameObject();
        drag(xy(spot), xy(spot) + Vec2{0.6f, 0});
        return puzzle.counter == 0 ? "" : "a drag counted a difference";
    }

    // --- colour lines -------------------------------------------------------------------------

    // The shortest chain of free cells from the dot `from` to its partner.
    static std::vector<game::ColourCell*> chain(const game::ColourLinesMinigame& board, game::ColourCell* from) {
        std::map<game::ColourCell*, game::ColourCell*> back{{from, nullptr}};
        std::queue<game::ColourCell*> open;
        open.push(from);
        while (!open.empty()) {
            game::ColourCell* at = open.front();
            open.pop();
            if (at != from && at->colorDot) {
                std::vector<game::ColourCell*> path;
                for (game::ColourCell* c = at; c; c = back[c]) path.insert(path.begin(), c);
                return path;
            }
            for (const auto& h : board.positions) {
                game::ColourCell* next = h.get();
                const Vec2 d = xy(next->gameObject()) - xy(at->gameObject());
                if (back.count(next) || std::hypot(d.x, d.y) >= board.stepLimit || next->isFull) continue;
                if (next->colorDot && next->colorIndex != from->colorIndex) continue;
                back[next] = at;
                open.push(next);
            }
        }
        return {};
    }
    void drawChain(const std::vector<game::ColourCell*>& path, bool letGo = true) {
        press(xy(path.front()->gameObject()));
        for (size_t k = 1; k < path.size(); ++k) moveTo(xy(path[k]->gameObject()));
        if (letGo) release(xy(path.back()->gameObject()));
    }
    std::string solveColourLines(engine::GameObject* o) {
        auto& board = *o->getComponent<game::ColourLinesMinigame>();
        for (const auto& h : board.positions) {
            if (!h->colorDot || h->isFull) continue;
            const auto path = chain(board, h.get());
            if (path.empty()) return "no chain of free cells for colour " + std::to_string(h->colorIndex);
            drawChain(path);
        }
        return {};
    }
    // A line lifted before it reaches its partner is wiped.
    std::string liftALineEarly(engine::GameObject* o) {
        auto& board = *o->getComponent<game::ColourLinesMinigame>();
        for (const auto& h : board.positions) {
            if (!h->colorDot) continue;
            auto path = chain(board, h.get());
            path.pop_back();
            drawChain(path);
            for (const auto& c : board.positions)
                if (!c->colorDot && c->colorIndex != 0) return "a cell kept the lifted line";
            return board.allLineRenderers.at(static_cast<size_t>(h->colorIndex - 1))->points.empty()
                       ? ""
                       : "the lifted line stays drawn";
        }
        return "the board has no dots";
    }

    // --- star map -----------------------------------------------------------------------------

    std::string solveStarMap(engine::GameObject* o) {
        auto& map = *o->getComponent<game::StarMapMinigame>();
        std::map<int, engine::GameObject*> stars;
        for (const auto& h : map.allStars) stars[h->ID] = h->gameObject();
        for (const Vec2& pair : map.finalConnections) {
            engine::GameObject* a = stars.at(static_cast<int>(pair.x));
            engine::GameObject* b = stars.at(static_cast<int>(pair.y));
            press(xy(a));
            moveTo(xy(b));
            release(xy(b));
        }
        return {};
    }
    // A star pressed and let go draws nothing and is white again.
    std::string pressAStarAlone(engine::GameObject* o) {
        auto& map = *o->getComponent<game::StarMapMinigame>();
        game::MapStar& star = *map.allStars.at(0);
        press(xy(star.gameObject()));
        release(xy(star.gameObject()));
        if (!map.allConnections.empty()) return "a press alone drew a line";
        return star.starSprite->color == engine::Color{1, 1, 1, 1} ? "" : "the star stays orange";
    }

    // --- G4 matches ---------------------------------------------------------------------------

    // The matchbox of the close-up is tapped: its reaction puts the matches in.
    void putTheMatchesIn(game::Room_G4_MatchesMinigame& puzzle) {
        if (puzzle.ubacioSibice) return;
        game::InteractableCollection* box = controller->FindCollection("Matchbox");
        ASSERT_TRUE(box) << "the close-up has no matchbox";
        tap(box->gameObject());
        wait(0.2);
    }
    std::string solveMatches(engine::GameObject* o) {
        auto& puzzle = *o->getComponent<game::Room_G4_MatchesMinigame>();
        putTheMatchesIn(puzzle);
        if (!puzzle.ubacioSibice) return "the matchbox did not put the matches in";
        std::vector<game::Room_G4_Match*> free;
        for (const auto& h : puzzle.allSibice) {
            const bool placed = std::any_of(puzzle.firstSolution.begin(), puzzle.firstSolution.end(), [&](const auto& s) {
                const Vec2 d = xy(s.get()) - xy(h->gameObject());
                return std::hypot(d.x, d.y) < 0.05f;
            });
            if (!placed) free.push_back(h.get());
        }
        for (const auto& s : puzzle.firstSolution) {
            if (puzzle.Occupied(*s.get())) continue;
            if (free.empty()) return "too few matches for the first pattern";
            drag(xy(free.back()->gameObject()), xy(s.get()));
            free.pop_back();
            wait(0.3);
        }
        return {};
    }
    // Before the box a drag moves nothing; then a match dropped on a slot
    // that another match holds goes back where it was picked up.
    std::string dropAMatchOnAnother(engine::GameObject* o) {
        auto& puzzle = *o->getComponent<game::Room_G4_MatchesMinigame>();
        engine::GameObject* a = puzzle.allSibice.at(0)->gameObject();
        engine::GameObject* b = puzzle.allSibice.at(1)->gameObject();
        const Vec2 slot = xy(puzzle.firstSolution.at(0).get());
        const Vec2 start = xy(a);
        drag(start, slot);
        wait(0.3);
        if (xy(a) != start) return "a match moved before the matches were put in";
        putTheMatchesIn(puzzle);
        drag(start, slot);
        wait(0.3);
        const Vec2 from = xy(b);
        drag(from, slot);
        wait(0.3);
        const Vec2 d = xy(b) - from;
        return std::hypot(d.x, d.y) < 1e-3f ? "" : "a match took a slot another match holds";
    }

    // --- G5 test tubes and candles ---------------------------------------------------------------

    void click(const char* name) {
        game::InteractableCollection* c = controller->FindCollection(name);
        ASSERT_TRUE(c) << "no " << name << " in the close-up";
        tap(c->gameObject());
    }
    // The stopper is tapped (it frees the tubes); each place that holds a
    // wrong colour is drained, and the wanted tube poured onto it.
    std::string solveTubes(engine::GameObject* o) {
        auto& rack = *o->getComponent<game::Room_G5_TestTubesMinigame>();
        if (!rack.sveEpruvete.at(0)->ColliderEnabled()) click("TubeStopper");
        wait(0.2);
        for (size_t k = 0; k < rack.wantedIDs.size(); ++k) {
            if (rack.finalIDs[k] == rack.wantedIDs[k]) continue;
            if (rack.finalIDs[k] >= 0) {
                click(("Drain" + std::to_string(k)).c_str());
                wait(2.3);
            }
            auto tube = std::find_if(rack.sveEpruvete.begin(), rack.sveEpruvete.end(),
                                     [&](const auto& h) { return h->ID == rack.wantedIDs[k]; });
            if (tube == rack.sveEpruvete.end()) return "no tube pours the wanted colour";
            drag(xy((*tube)->gameObject()), xy(rack.dropPlaces[k].get()));
            wait(2.4); // the tube is away and all input off
        }
        return {};
    }
    // A tube poured on a full place is not taken; a drain empties it.
    std::string pourOntoAFullPlace(engine::GameObject* o) {
        auto& rack = *o->getComponent<game::Room_G5_TestTubesMinigame>();
        click("TubeStopper");
        wait(0.2);
        drag(xy(rack.sveEpruvete.at(0)->gameObject()), xy(rack.dropPlaces.at(0).get()));
        wait(2.4);
        const int first = rack.finalIDs.at(0);
        const Vec2 from = xy(rack.sveEpruvete.at(2)->gameObject());
        drag(from, xy(rack.dropPlaces.at(0).get()));
        wait(0.4);
        if (rack.finalIDs.at(0) != first) return "a second tube was poured onto a full place";
        if (xy(rack.sveEpruvete.at(2)->gameObject()) != from) return "the tube did not glide back";
        return {};
    }
    // Each candle in turn is dragged over the slots to its own, changing
    // places with every candle it meets, and let go there.
    std::string solveCandles(engine::GameObject* o) {
        auto& stick = *o->getComponent<game::Room_G5_CandlesMinigame>();
        for (const auto& h : stick.sveSvece) {
            game::Room_G5_Candle& candle = *h;
            if (candle.onPos()) continue;
            press(xy(candle.gameObject()));
            const int way = candle.finalPos > candle.currentPos ? 1 : -1;
            for (int slot = candle.currentPos + way; slot != candle.finalPos + way; slot += way) {
                moveTo(xy(stick.allPos.at(static_cast<size_t>(slot)).get()));
                wait(0.25); // the candle met there glides away
            }
            release(xy(stick.allPos.at(static_cast<size_t>(candle.finalPos)).get()));
            wait(0.25);
            if (!candle.onPos()) return candle.gameObject()->name() + " did not reach its slot";
        }
        return {};
    }
    // A candle let go without meeting another glides back to its slot.
    std::string letACandleGoAlone(engine::GameObject* o) {
        auto& stick = *o->getComponent<game::Room_G5_CandlesMinigame>();
        game::Room_G5_Candle& candle = *stick.sveSvece.at(0);
        const int slot = candle.currentPos;
        const Vec2 from = xy(candle.gameObject());
        drag(from, from + Vec2{0, 1.2f});
        wait(0.3);
        if (candle.currentPos != slot) return "the candle changed slots alone";
        return xy(candle.gameObject()) == from ? "" : "the candle did not glide back";
    }

    // --- lens row -----------------------------------------------------------------------------

    std::string solveLenses(engine::GameObject* o) {
        for (const auto& h : o->getComponent<game::LensRowMinigame>()->allLens) {
            for (int t = ((h->finalID - h->currentID) % game::Lens::kStates + game::Lens::kStates) %
                         game::Lens::kStates;
                 t > 0; --t) {
                tap(h->gameObject());
                wait(0.4);
            }
            if (!h->isOnPlace()) return h->gameObject()->name() + " is not on its target";
        }
        return {};
    }
    // A press on a lens while another turns is ignored.
    std::string pressALensWhileAnotherTurns(engine::GameObject* o) {
        auto& row = *o->getComponent<game::LensRowMinigame>();
        game::Lens& a = *row.allLens.at(0);
        game::Lens& b = *row.allLens.at(1);
        const int before = b.currentID;
        tap(a.gameObject());
        tap(b.gameObject());
        wait(0.4);
        for (int k = 1; k < game::Lens::kStates; ++k) { // a back to where it was
            tap(a.gameObject());
            wait(0.4);
        }
        return b.currentID == before ? "" : "a press during a turn stepped another lens";
    }
};

const RoomPuzzlesE4H3Test::Design RoomPuzzlesE4H3Test::kDesigns[] = {
    {"ArrowGridMinigame", &RoomPuzzlesE4H3Test::solveGrid, &RoomPuzzlesE4H3Test::letAnArrowGoOverNothing,
     fixed<kPieceRelease>, [](engine::GameObject* o) {
         auto* c = o->getComponent<game::ArrowGridMinigame>();
         return Pictures{c->normalObj.get(), c->skipObj.get()};
     }},
    {"AnalogClockMinigame", &RoomPuzzlesE4H3Test::solveAnalog, &RoomPuzzlesE4H3Test::letAHandGoOutsideItsWindow,
     fixed<kNone>},
    {"DigitalClockMinigame", &RoomPuzzlesE4H3Test::solveDigital, &RoomPuzzlesE4H3Test::dragOverADigit,
     fixed<kPieceRelease>},
    {"ArrowBoxMinigame", &RoomPuzzlesE4H3Test::solveArrows, &RoomPuzzlesE4H3Test::dragOverAnArrow,
     [](engine::GameObject* o) { return o->getComponent<game::ArrowBoxMinigame>()->releaseReaction; }},
    {"PinLockMinigame", &RoomPuzzlesE4H3Test::solvePins, &RoomPuzzlesE4H3Test::enterAPinOutOfOrder,
     [](engine::GameObject*) { return std::string("klipUp"); }},
    {"DifferencesMinigame", &RoomPuzzlesE4H3Test::solveDifferences, &RoomPuzzlesE4H3Test::dragOverASpot,
     fixed<kPieceReleaseLow>},
    {"ColourLinesMinigame", &RoomPuzzlesE4H3Test::solveColourLines, &RoomPuzzlesE4H3Test::liftALineEarly,
     [](engine::GameObject*) { return std::string("drawLine"); }},
    {"StarMapMinigame", &RoomPuzzlesE4H3Test::solveStarMap, &RoomPuzzlesE4H3Test::pressAStarAlone,
     [](engine::GameObject*) { return std::string("drawLine"); }},
    {"LensRowMinigame", &RoomPuzzlesE4H3Test::solveLenses, &RoomPuzzlesE4H3Test::pressALensWhileAnotherTurns,
     [](engine::GameObject*) { return std::string("LensRotate"); }, [](engine::GameObject* o) {
         auto* c = o->getComponent<game::LensRowMinigame>();
         return Pictures{c->normalObj.get(), c->skipObj.get()};
     }},
    {"Room_G4_MatchesMinigame", &RoomPuzzlesE4H3Test::solveMatches, &RoomPuzzlesE4H3Test::dropAMatchOnAnother,
     fixed<kPieceReleaseLow>},
    {"Room_G5_TestTubesMinigame", &RoomPuzzlesE4H3Test::solveTubes, &RoomPuzzlesE4H3Test::pourOntoAFullPlace,
     [](engine::GameObject*) { return std::string("epruvetaColor0id1"); }, [](engine::GameObject* o) {
         auto* c = o->getComponent<game::Room_G5_TestTubesMinigame>();
         return Pictures{c->normalObj.get(), c->skipObj.get()};
     }},
    {"Room_G5_CandlesMinigame", &RoomPuzzlesE4H3Test::solveCandles, &RoomPuzzlesE4H3Test::letACandleGoAlone,
     fixed<kPieceReleaseLow>, [](engine::GameObject* o) {
         auto* c = o->getComponent<game::Room_G5_CandlesMinigame>();
         return Pictures{c->normalObj.get(), c->skipObj.get()};
     }},
    {"CupboardSliders", &RoomPuzzlesE4H3Test::solveSliders, &RoomPuzzlesE4H3Test::letASliderGoPastItsMark,
     fixed<kPieceReleaseLow>},
};

TEST_F(RoomPuzzlesE4H3Test, EachPlacedPuzzleRefusesAWrongMoveAndIsSolvedFromItsAuthoredData) { playEachPlaced(); }

TEST_F(RoomPuzzlesE4H3Test, ASkipFinishesEachPlacedPuzzle) { skipEachPlaced(); }

TEST_F(RoomPuzzlesE4H3Test, ThePuzzlesOfTheRoomsAreFoundWithTheirTriggers) { expectEachDesignPlaced(); }

// The police board of E4 lights a lamp per right pair as it is solved; the
// vases of F4 fire "vazeRelease" after each swap and show their solved
// picture on a skip.
TEST_F(RoomPuzzlesE4H3Test, ThePlacedSwapBoardsLightTheirLampsAndFireTheirSwapReaction) {
    struct Case {
        const char* room;
        const char* name;
        const char* trigger;
    } cases[] = {{"E4", "PoliceBoard", "PoliceDesk"}, {"F4", "Vases", "VaseShelf"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        engine::GameObject* o = open({c.room, c.name, "SwapBoardMinigame", c.trigger});
        ASSERT_TRUE(o);
        auto* board = o->getComponent<game::SwapBoardMinigame>();
        auto& pieces = board->allObjects;
        // each piece that is off its place is dragged onto the piece standing on its place
        int swaps = 0;
        for (size_t k = 0; k < pieces.size(); ++k) {
            if (pieces[k]->isOnPos()) continue;
            auto holder = std::find_if(pieces.begin(), pieces.end(),
                                       [&](const auto& h) { return h->currentID == pieces[k]->finalIDs.at(0); });
            ASSERT_NE(holder, pieces.end());
            drag(xy(pieces[k]->gameObject()), xy((*holder)->gameObject()));
            ++swaps;
            for (size_t lamp = 0; lamp < board->lightObjects.size(); ++lamp)
                EXPECT_EQ(board->lightObjects[lamp]->activeSelf(),
                          pieces[2 * lamp]->isOnPos() && pieces[2 * lamp + 1]->isOnPos())
                    << "lamp " << lamp;
        }
        wait(0.5);
        EXPECT_TRUE(conditionFor(c.name)->completed);
        EXPECT_EQ(heardCount("vazeRelease"), board->swapReaction.empty() ? 0 : swaps);
        if (!board->lightObjects.empty()) {
            EXPECT_EQ(board->lightObjects.size(), pieces.size() / 2);
        }
    }
}

} // namespace

namespace {

// The colour rings of G5 are a clue: looking at them does their task, a
// ring follows the finger about its centre from where it was grabbed (no
// jump at the press), a full circle turns it a full circle, nothing ever
// finishes them, and a skip does.
TEST_F(RoomPuzzlesE4H3Test, TheColourRingsTurnFreelyAndLookingAtThemDoesTheirTask) {
    engine::GameObject* o = open({"G5", "ColourRings", "ClockRingsMinigame", "RingShelf"});
    ASSERT_TRUE(o);
    EXPECT_EQ(heardCount("ColourRingsOpened"), 1);
    auto& rings = *o->getComponent<game::ClockRingsMinigame>();
    for (const auto& h : rings.krugovi) {
        engine::GameObject* r = h->gameObject();
        const float before = game::puzzle::zAngle(*r);
        press(xy(r) + Vec2{0.9f, 0});
        moveTo(xy(r) + Vec2{0.9f, 0.001f});
        EXPECT_NEAR(std::fabs(game::puzzle::shorterTurn(before, game::puzzle::zAngle(*r))), 0, 0.5f) << "a jump at the grab";
        release(xy(r) + Vec2{0.9f, 0.001f});
        turn(xy(r), 0.9f, 0, 360);
        EXPECT_NEAR(std::fabs(game::puzzle::shorterTurn(before, game::puzzle::zAngle(*r))), 0, 1.0f) << "a full circle";
        turn(xy(r), 0.9f, 0, 100);
        EXPECT_NEAR(game::puzzle::shorterTurn(before, game::puzzle::zAngle(*r)), 100, 1.5f);
    }
    wait(0.5);
    EXPECT_FALSE(rings.solved());
    game::MinigameController::instance->Skip();
    wait(0.5);
    EXPECT_TRUE(rings.finished()) << "a skip finishes the rings";
}

} // namespace
