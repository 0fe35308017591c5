#pragma once
// The JSON record of a level order or a black list:
//   {"lvlOrderVersion":"default","levelNames":["Room A1","Room A2"]}
// written compact with the members in this order. Stored under
// "DefaultLevelOrder" and "DefaultLevelBlackList", and sent by the remote
// configuration in the same form.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class LevelsOrderList {
public:
    static constexpr const char* kDefaultVersion = "default";
    static constexpr const char* kCloudSaveVersion = "cloud_save";

    std::string lvlOrderVersion = kDefaultVersion;
    std::vector<std::string> levelNames;

    std::string GetJson() const;
    // Overwrites the members present in the text; the others keep their
    // values. False (logged) for text that is not such a record.
    bool LoadFromJson(std::string_view text);
    // Exact, case-sensitive.
    bool Contains(std::string_view levelName) const;

    // A complete record: a JSON object whose "levelNames" is a list of texts
    // and whose "lvlOrderVersion", when present, is a text. Anything else
    // gives nothing, with no log line.
    static std::optional<LevelsOrderList> Parse(std::string_view text);
};

} // namespace game
