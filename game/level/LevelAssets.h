#pragma once
// Level assets as content: each level is a JSON document of SingleLevel
// fields, and a level list document names them in editor order:
//   {"levels": ["Levels/Room A1", "Levels/Room A2"]}

#include "engine/core/FieldCodec.h"
#include "engine/core/Routine.h"
#include "game/level/LevelsReordable.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

class LevelAssets {
public:
    // A level from its JSON fields; unknown or ill-typed fields are logged
    // with `label` and keep their defaults. Null (logged) without a levelName.
    static std::shared_ptr<SingleLevel> ReadLevel(const engine::Json& json, const std::string& label);

    // The level addresses a level list document names, in list order. A
    // document without a "levels" list, and an entry that is not a text, are
    // logged with `address`.
    static std::vector<std::string> ReadLevelList(const engine::Json& list, const std::string& address);
    // The addresses of its "testLevels" list: rooms only tests and the
    // developers open, never part of the play order. None when absent.
    static std::vector<std::string> ReadTestLevelList(const engine::Json& list, const std::string& address);

    // Loads the level list at `address` and every level it names into `out`,
    // in list order. A level that cannot be read, or whose name an earlier
    // level has already, is logged and left out. Run it as a routine of the
    // component that owns `out`. The test levels go to `testOut` when given.
    static engine::Routine LoadLevelList(std::string address, LevelsReordable& out, LevelsReordable* testOut = nullptr);
};

} // namespace game
