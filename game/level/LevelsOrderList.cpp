/*
 * Converts a level order to and from JSON text by two routes. LoadFromJson overlays onto an
 * existing list, while Parse builds a separate list and hands it out only when the checked members
 * have the right types.
 */
#include "game/level/LevelsOrderList.h"
#include "engine/core/JsonText.h"

#include "engine/core/JsonRecord.h"

#include <algorithm>

namespace game {

std::string LevelsOrderList::GetJson() const { return engine::toJson(*this); }

bool LevelsOrderList::LoadFromJson(std::string_view text) { return engine::fromJsonOverwrite(text, *this); }

bool LevelsOrderList::Contains(std::string_view levelName) const {
    return std::find(levelNames.begin(), levelNames.end(), levelName) != levelNames.end();
}

std::optional<LevelsOrderList> LevelsOrderList::Parse(std::string_view text) {
    engine::JsonText::Result<engine::Json> read = engine::JsonText::readObject(text, "levels order list");
    if (!read.json) return std::nullopt;
    const engine::Json& json = *read.json;
    auto names = json.find("levelNames");
    if (names == json.end() || !names->is_array()) return std::nullopt;
    LevelsOrderList list;
    // One entry that is not a text rejects the record: ["Room A1",3] gives nothing, not a list of
    // one. An empty array passes and gives an empty list.
    for (const engine::Json& name : *names) {
        if (!name.is_string()) return std::nullopt;
        list.levelNames.push_back(name.get<std::string>());
    }
    if (auto version = json.find("lvlOrderVersion"); version != json.end()) {
        if (!version->is_string()) return std::nullopt;
        list.lvlOrderVersion = version->get<std::string>();
    }
    return list;
}

} // namespace game
