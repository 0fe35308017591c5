#pragma once
// One downloadable level pack: its name and the levels whose content it holds.

#include <memory>
#include <string>
#include <vector>

namespace game {

class SingleLevel;

struct LevelsPack {
    std::string packName;
    std::vector<std::shared_ptr<SingleLevel>> levelsInPack;
};

} // namespace game
