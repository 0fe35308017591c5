#pragma once
// Reads a feature-settings document: a JSON array of records (or one record),
// each naming its type in "$type". The types are a closed table of
// discriminators with the reader of each; a record of any other type, or
// without one, is refused with a log line and the others still load. No
// type is ever made from a name the document gives beyond this table.

#include "game/liveops/templates/FeatureSettingsDataKinoa.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class FeatureSettingsKinds {
public:
    using Records = std::vector<std::unique_ptr<FeatureSettingsDataKinoa>>;

    static bool IsKnown(std::string_view discriminator);
    // The records of the document; none (logged) when it is not JSON or
    // neither an array nor an object.
    static std::optional<Records> Read(const std::string& json);
};

} // namespace game
