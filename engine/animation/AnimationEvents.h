#pragma once
// Delivery of a clip's events: each event calls its method by name on every
// component of the receiver whose registered type has it, with the argument
// that method takes. An event nobody receives logs a warning.

#include "engine/animation/AnimationClip.h"

namespace engine {

class GameObject;

// Fires, in time order, the events whose playback times lie in (from, to]
// (or [from, to] with includeFrom). Looping clips repeat their events every
// cycle, so a long step fires each passed cycle's events once (at most 64
// cycles a call). Stops early when the receiver is destroyed.
void fireAnimationEvents(const AnimationClip& clip, float from, float to, bool includeFrom, GameObject& receiver);

void sendAnimationEvent(const AnimationEvent& event, GameObject& receiver);

} // namespace engine
