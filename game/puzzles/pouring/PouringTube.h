#pragma once
// A tube of the tube row: a stack of coloured layers, `colorIndexList`
// bottom first (its length the fill level, at most kCapacity), drawn by the
// holders of `colorBases` (one per layer place, bottom first; child k of a
// holder shows colour k). The tube's first child is its drawing, which
// tilts while the tube is held. A colour that its holder has no child for
// shows nothing; the row reports such data at wake.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

#include <set>
#include <string>
#include <vector>

namespace game {

class PouringTube : public engine::Behaviour {
public:
    static constexpr int kCapacity = 4;

    std::vector<int> colorIndexList;
    std::vector<engine::Handle<engine::GameObject>> colorBases;

    void start() override;
    // Shows at each layer place exactly the child of its colour, at the empty places none.
    void SetEpruvetaColor();
    // Every renderer of the drawing at `index` (marking lines, named "Crtica", one above), then
    // the tube's own renderer and the drawing's one above.
    void SetSpriteOrder(int index);
    // The first child; null when the tube has none.
    engine::GameObject* Drawing() const;

    int Layers() const { return static_cast<int>(colorIndexList.size()); }
    bool Empty() const { return colorIndexList.empty(); }
    int Top() const { return colorIndexList.empty() ? -1 : colorIndexList.back(); }
    // What is wrong with the tube for a puzzle whose layers have `colours`:
    // more layers than it holds, or a place that could not show one of them
    // (any colour may be poured to any place); empty when nothing.
    std::string LayerProblem(const std::set<int>& colours) const;
};

} // namespace game
