#pragma once
// An ordered list of level assets, shared with whoever holds them.

#include "game/level/SingleLevel.h"

#include <memory>
#include <vector>

namespace game {

class LevelsReordable {
public:
    using Level = std::shared_ptr<SingleLevel>;

    int Length() const { return static_cast<int>(levels_.size()); }
    bool Empty() const { return levels_.empty(); }
    // Null for an index outside the list.
    Level Get(int index) const;
    void Add(Level level) { levels_.push_back(std::move(level)); }
    void Clear() { levels_.clear(); }
    // Position of this asset, or -1.
    int IndexOf(const SingleLevel* level) const;

    const std::vector<Level>& levels() const { return levels_; }
    std::vector<Level>::const_iterator begin() const { return levels_.begin(); }
    std::vector<Level>::const_iterator end() const { return levels_.end(); }

private:
    std::vector<Level> levels_;
};

} // namespace game
