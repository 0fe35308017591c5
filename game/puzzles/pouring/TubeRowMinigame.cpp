/*
 * Runs a puzzle in which tubes are dragged sideways and poured into a neighbour, and checks
 * beforehand that its data can be solved. Pressed, Holding and Released share the held tube, its
 * start position and the pointer's start, all recorded at the press. A release picks a target,
 * moves layers between the two colour lists, tests for a solved tube and then puts the dragged one
 * back. The lists hold the bottom layer first, so the back of a list is the top of its tube.
 * Solution applies the same pouring rule to plain copies of the lists.
 */
#include "game/puzzles/pouring/TubeRowMinigame.h"

#include "engine/core/Transform.h"
#include "game/puzzles/designs/PuzzleSupport.h"
#include "game/puzzles/drag/PieceDrag.h"
#include "game/puzzles/pouring/PourSearch.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace game {

namespace {
constexpr const char* kReleaseReaction = "pieceRelease";
// Limits the search over pour states. Unsolvable does not report a puzzle when the search stopped
// at this bound, since nothing is proven then.
constexpr size_t kSearchBound = 200000;

const PouringTube* tubeAt(const std::vector<engine::Handle<PouringTube>>& tubes, int index) {
    return index >= 0 && static_cast<size_t>(index) < tubes.size() ? tubes[static_cast<size_t>(index)].get() : nullptr;
}
} // namespace

void TubeRowMinigame::awake() {
    if (!plavaEpruvetaCollect.get()) puzzle::report(actualMiniGameID, gameObject(), "it has no blue vial to show");
    OnceFinishedController::awake();
}

// A tube that is not full never counts, even if all its layers have the right colour.
bool TubeRowMinigame::IsSolved(const std::vector<int>& layers) {
    return static_cast<int>(layers.size()) >= PouringTube::kCapacity &&
           std::all_of(layers.begin(), layers.end(), [](int c) { return c == kSolvedColour; });
}

int TubeRowMinigame::PourSize(const std::vector<int>& from, const std::vector<int>& to) {
    if (from.empty() || static_cast<int>(to.size()) >= PouringTube::kCapacity) return 0;
    const int c = from.back();
    if (!to.empty() && to.back() != c) return 0;
    int run = 0;
    for (auto it = from.rbegin(); it != from.rend() && *it == c; ++it) ++run;
    // The smaller of run and free room wins. With a capacity of four, {2, 1, 1} onto {1, 1, 1} has
    // a run of 2 but room for 1, so one layer moves; onto an empty tube both would.
    return std::min(run, PouringTube::kCapacity - static_cast<int>(to.size()));
}

std::optional<TubeRowMinigame::Pours> TubeRowMinigame::Solution(const std::vector<std::vector<int>>& layers,
                                                                bool* gaveUp) {
    auto pour = [](const pouring::Layers& now, size_t a, size_t b) -> std::optional<pouring::Layers> {
        const int n = PourSize(now[a], now[b]);
        // A refused pour yields no state, so the search gets no move that changes nothing.
        if (n == 0) return std::nullopt;
        pouring::Layers next = now;
        for (int k = 0; k < n; ++k) {
            next[b].push_back(next[a].back());
            next[a].pop_back();
        }
        return next;
    };
    // One solved tube is enough; what the others hold does not matter, and the start state is
    // ignored.
    auto done = [](const pouring::Layers& now, const pouring::Layers&) { return std::any_of(now.begin(), now.end(), IsSolved); };
    return pouring::shortestMoves(layers, pour, done, kSearchBound, gaveUp);
}

std::string TubeRowMinigame::Unsolvable() const {
    if (allEpruvete.size() < 2) return "it has " + std::to_string(allEpruvete.size()) + " tubes; pouring needs two";
    std::set<int> colours;
    std::vector<std::vector<int>> layers;
    for (size_t k = 0; k < allEpruvete.size(); ++k) {
        const PouringTube* tube = allEpruvete[k].get();
        if (!tube) return "tube " + std::to_string(k) + " is missing";
        // The colours of all tubes are gathered first, because LayerProblem is given the whole
        // set. This loop also returns on a missing tube, which lets the next one use its handles
        // without a check.
        colours.insert(tube->colorIndexList.begin(), tube->colorIndexList.end());
        layers.push_back(tube->colorIndexList);
    }
    for (const auto& h : allEpruvete)
        if (const std::string problem = h->LayerProblem(colours); !problem.empty())
            return "tube " + h->gameObject()->name() + ": " + problem;
    // A puzzle that is solved from the start is reported too, before the search runs.
    if (std::any_of(layers.begin(), layers.end(), IsSolved)) return "a tube holds four layers of colour 1 before any pour";
    bool gaveUp = false;
    if (!Solution(layers, &gaveUp) && !gaveUp) return "no pours bring four layers of colour 1 into one tube";
    return {};
}

void TubeRowMinigame::OnControllerDisabled() {
    MiniGameInputController::OnControllerDisabled();
    // A tube held as the close-up shuts is back on its place.
    if (PouringTube* tube = tempEpruveta_.get()) PutBack(*tube);
    tempEpruveta_ = nullptr;
}

void TubeRowMinigame::Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) {
    MiniGameInputController::Pressed(screenPos, hit);
    if (solved()) return;
    dragStartPosition_ = screenPos;
    engine::GameObject* o = hit.gameObject();
    tempEpruveta_ = o ? o->getComponent<PouringTube>() : nullptr;
    PouringTube* tube = tempEpruveta_.get();
    if (!tube) return;
    // The resting position has to be read before anything moves: the drag is measured from it, and
    // PutBack returns the tube to it.
    tempStartPosition_ = tube->transform().position();
    tube->SetSpriteOrder(kHeldOrder);
    const engine::Vec3 pointer = puzzle::screenToWorld(screenPos);
    // The drawing is shifted sideways by kPourOffsetX and takes the pointer's height. Holding adds
    // the pointer's travel to this pose.
    pozicijaChildaPriSipanju_ = {tempStartPosition_.x + kPourOffsetX, pointer.y, tempStartPosition_.z};
    if (engine::GameObject* drawing = tube->Drawing()) {
        drawing->transform().setPosition(pozicijaChildaPriSipanju_);
        drawing->transform().setEulerAngles({0, 0, kPourTilt});
    }
}

void TubeRowMinigame::Holding(engine::Vec2 screenPos) {
    MiniGameInputController::Holding(screenPos);
    PouringTube* tube = tempEpruveta_.get();
    if (solved() || !tube) return;
    // The travel is counted from the press and not from the last call, so clamping at the edge of
    // the box leaves no lasting error.
    const engine::Vec3 delta = puzzle::screenToWorld(screenPos) - puzzle::screenToWorld(dragStartPosition_);
    const engine::Vec3 centre = transform().position();
    const engine::Vec2 half = PieceDrag::halfSize();
    engine::Vec3 at = tempStartPosition_;
    // The tube itself moves only in x, and the release rule measures from it; the height of the
    // drawing has no influence on the target. With centre 0 and half width 2, a start at 1 and a
    // travel of 3 stop at 2.
    at.x = std::clamp(tempStartPosition_.x + delta.x, centre.x - half.x, centre.x + half.x);
    tube->transform().setPosition(at);
    if (engine::GameObject* drawing = tube->Drawing()) {
        engine::Vec3 pose = pozicijaChildaPriSipanju_ + delta;
        pose.x = std::clamp(pose.x, centre.x - half.x, centre.x + half.x);
        pose.y = std::clamp(pose.y, centre.y - half.y, centre.y + half.y);
        pose.z = pozicijaChildaPriSipanju_.z;
        drawing->transform().setPosition(pose);
    }
}

void TubeRowMinigame::Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) {
    MiniGameInputController::Released(screenPos, isClick, hit);
    PouringTube* tube = tempEpruveta_.get();
    if (solved() || !tube) return;
    tempEpruveta_ = nullptr;
    // The target is found from where the tube was dropped, so it must be chosen before PutBack
    // moves the tube home.
    CheckRelease(*tube);
    PutBack(*tube);
}

void TubeRowMinigame::PutBack(PouringTube& tube) {
    tube.SetSpriteOrder(kRestOrder);
    tube.transform().setPosition(tempStartPosition_);
    tube.transform().setEulerAngles({0, 0, 0});
    if (engine::GameObject* drawing = tube.Drawing()) {
        drawing->transform().setPosition(tempStartPosition_);
        drawing->transform().setEulerAngles({0, 0, 0});
    }
}

void TubeRowMinigame::CheckRelease(PouringTube& tube) {
    if (tube.Empty()) return;
    const int k = GetClosestEpruveta(tube);
    PouringTube* target = k < 0 ? nullptr : allEpruvete[static_cast<size_t>(k)].get();
    // The nearest tube is the only candidate: if it is full or refuses the colour, no second
    // nearest is tried.
    if (!target || target->Layers() >= PouringTube::kCapacity) return;
    EpruvetaDropedOn(tube, *target);
}

int TubeRowMinigame::GetClosestEpruveta(const PouringTube& dragged) const {
    const engine::Vec3 at = dragged.transform().position();
    int best = -1;
    float bestDx = 0;
    for (size_t k = 0; k < allEpruvete.size(); ++k) {
        const PouringTube* tube = allEpruvete[k].get();
        if (!tube || tube == &dragged) continue;
        const float dx = std::abs(tube->transform().position().x - at.x);
        // The strict comparison keeps the earlier tube when two are equally near.
        if (best < 0 || dx < bestDx) {
            best = static_cast<int>(k);
            bestDx = dx;
        }
    }
    if (best < 0) return -1;
    // A far neighbour counts only after a real drag: at 0.9 in x, a travel of 0.3 is refused,
    // while 0.6 goes on to the distance test below.
    if (bestDx > kNearInX && std::abs(at.x - tempStartPosition_.x) < kLeastTravel) return -1;
    // The last test uses the full distance, so 1.5 in x and 1.5 in y, about 2.12, is out of reach.
    const engine::Vec3 d = tubeAt(allEpruvete, best)->transform().position() - at;
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z) > kReach ? -1 : best;
}

void TubeRowMinigame::EpruvetaDropedOn(PouringTube& first, PouringTube& second) {
    int poured = 0;
    while (!first.Empty() && second.Layers() < PouringTube::kCapacity) {
        const int c = first.Top();
        // Colours must match unless the target is empty. For example, {2, 1, 1} onto {1} gives {2}
        // and {1, 1, 1}, with poured at 2.
        if (!second.Empty() && second.Top() != c) break;
        second.colorIndexList.push_back(c);
        first.colorIndexList.pop_back();
        ++poured;
        if (first.Top() != c) break;
    }
    if (poured == 0) return;
    // Both tubes are redrawn once, after the lists have their final contents and before any
    // reaction fires.
    first.SetEpruvetaColor();
    second.SetEpruvetaColor();
    for (int k = 0; k < poured; ++k) {
        puzzle::fire(kReleaseReaction);
        // Repeated calls do no harm, because CheckFinish returns at once when the puzzle is
        // already solved.
        CheckFinish();
    }
}

void TubeRowMinigame::CheckFinish() {
    if (solved()) return;
    for (size_t k = 0; k < allEpruvete.size(); ++k)
        if (const PouringTube* tube = allEpruvete[k].get(); tube && IsSolved(tube->colorIndexList)) {
            // The index is stored before Finish, because OnFinish reads it to know which tube to
            // replace.
            finishID_ = static_cast<int>(k);
            Finish();
            return;
        }
}

void TubeRowMinigame::OnFinish() {
    // After a skip no tube has been chosen, so the last one is taken: index 4 of five. An empty
    // list leaves -1, for which tubeAt returns null and nothing is replaced.
    if (finishID_ < 0) finishID_ = static_cast<int>(allEpruvete.size()) - 1;
    const PouringTube* tube = tubeAt(allEpruvete, finishID_);
    if (!tube) return;
    if (engine::GameObject* vial = plavaEpruvetaCollect.get()) vial->transform().setPosition(tube->transform().position());
    tube->gameObject()->setActive(false);
}

void TubeRowMinigame::MiniGameSkipped() {
    MiniGameInputController::MiniGameSkipped();
    Finish();
}

} // namespace game
