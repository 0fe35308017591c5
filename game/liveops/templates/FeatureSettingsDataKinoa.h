#pragma once
// The base of the live-ops feature-settings records. The service sends them
// as JSON records told apart by their "$type" member; FeatureSettingsKinds
// makes the derived record of each known type.

namespace game {

class FeatureSettingsDataKinoa {
public:
    FeatureSettingsDataKinoa() = default;
    FeatureSettingsDataKinoa(const FeatureSettingsDataKinoa&) = default;
    FeatureSettingsDataKinoa& operator=(const FeatureSettingsDataKinoa&) = default;
    virtual ~FeatureSettingsDataKinoa() = default;
};

} // namespace game
