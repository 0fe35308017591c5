#pragma once
// Marker: when its zone opens, the sprite renderer on this object keeps its
// own material and a sprite mask here keeps its sorting layers. Its events
// are raised as its zone starts to open (onOpen), is fully open (fullyOpen)
// and starts to close (onClose).

#include "engine/core/Behaviour.h"
#include "engine/core/PersistentCall.h"

#include <string>

namespace game {

class SkipAddingZoomZoneMaterial : public engine::Behaviour {
public:
    engine::PersistentCallList onOpen;
    engine::PersistentCallList onClose;
    engine::PersistentCallList fullyOpen;
    std::string tempSoundItem; // the sound SetSoundVolumeTo changes

    void SetSoundVolumeTo(float volume);
    void InvokeNormalReactionWithName(std::string reactionId);
};

} // namespace game
