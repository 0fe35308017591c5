/*
 * Shows a tube's layers by switching on one colour child per layer place, sets its draw order and
 * checks its data. The drawing follows `colorIndexList` only when SetEpruvetaColor runs, at the
 * start and again after a change to the list.
 */
#include "game/puzzles/pouring/PouringTube.h"

#include "engine/render/SpriteRenderer.h"

namespace game {

void PouringTube::start() { SetEpruvetaColor(); }

void PouringTube::SetEpruvetaColor() {
    for (size_t i = 0; i < colorBases.size(); ++i) {
        engine::GameObject* holder = colorBases[i].get();
        if (!holder) continue;
        // Above the fill level this is -1, which matches no child, so the place goes blank.
        const int shown = i < colorIndexList.size() ? colorIndexList[i] : -1;
        const std::vector<engine::GameObject*>& colours = holder->children();
        for (size_t k = 0; k < colours.size(); ++k) colours[k]->setActive(static_cast<int>(k) == shown);
    }
}

engine::GameObject* PouringTube::Drawing() const {
    const std::vector<engine::GameObject*>& children = gameObject()->children();
    return children.empty() ? nullptr : children.front();
}

void PouringTube::SetSpriteOrder(int index) {
    engine::GameObject* drawing = Drawing();
    if (drawing)
        for (engine::SpriteRenderer* r : drawing->getComponentsInChildren<engine::SpriteRenderer>(true))
            r->sortingOrder = r->gameObject()->name().find("Crtica") != std::string::npos ? index + 1 : index;
    if (auto* own = gameObject()->getComponent<engine::SpriteRenderer>()) own->sortingOrder = index + 1;
    // Has to come after the loop, which may have given this renderer plain `index`. With `index`
    // 10, the marking lines, the tube's own renderer and this one end at 11, the other parts at
    // 10.
    if (drawing)
        if (auto* r = drawing->getComponent<engine::SpriteRenderer>()) r->sortingOrder = index + 1;
}

std::string PouringTube::LayerProblem(const std::set<int>& colours) const {
    if (Layers() > kCapacity)
        return "it holds " + std::to_string(Layers()) + " layers, more than " + std::to_string(kCapacity);
    if (colorBases.size() < static_cast<size_t>(kCapacity))
        return "it has " + std::to_string(colorBases.size()) + " layer places for " + std::to_string(kCapacity) + " layers";
    // Checks every place against every colour of the puzzle, not just the layers the tube starts
    // with.
    for (size_t i = 0; i < colorBases.size(); ++i) {
        const engine::GameObject* holder = colorBases[i].get();
        if (!holder) return "layer place " + std::to_string(i) + " is missing";
        for (int colour : colours)
            if (colour < 0 || static_cast<size_t>(colour) >= holder->children().size())
                return "layer place " + std::to_string(i) + " cannot show colour " + std::to_string(colour);
    }
    return {};
}

} // namespace game
