#pragma once
// The live event's settings asset, overwritten from the remote key
// "live_ops_settings_v2". Its document is the `Field` object:
// {"liveOpsList": [ {LiveOpsField}, ... ]}. Every rule reads the first
// entry; without one the event counts as switched off.

#include "game/liveops/LiveOpsField.h"

#include <string>
#include <vector>

namespace game {

class LiveOpsData {
public:
    struct Field {
        std::vector<LiveOpsField> liveOpsList;
    };

    static constexpr const char* remoteConfigId = "live_ops_settings_v2";

    Field field;

    // Keys present replace their members (a present list the whole list),
    // absent keys keep theirs; an empty text changes nothing. A document that
    // names no key of `Field` (as the {"field": ...} form of GetJson) leaves
    // the settings as they are, and so does bad JSON or a member of the
    // wrong kind, with an error line.
    void LoadFromJson(const std::string& json);
    // {"field": {the Field object}}: the in-app default of the remote key.
    std::string GetJson() const;
    // Logs the JSON of `field`.
    void SetUpJson() const;

    // The first entry, or an entry that is switched off.
    const LiveOpsField& first() const;
    std::string fieldJson() const;
};

} // namespace game
