#pragma once
// The SpineAnimation reaction kind: plays a named (or randomly picked)
// animation on a skeleton, the reaction object's own or the one the entry
// names, with its settings stored on the skeleton, optional alpha fades
// (`fadeSpeed` a frame) and a random sound after its own delay.
//
// Each play is recorded on the reaction object (0.02 s after it fires); an
// entry with `overrideOtherAnims` stops, once its delay is up, every play
// the object recorded before it (with their pending random sounds).

#include "game/level/reactions/ReactionResponses.h"

namespace game {

bool prepareSpineAnimation(ReactionObject& owner, ReactionEvent& entry);
void spineAnimationStarted(ReactionObject& owner, const ReactionEvent& entry, engine::RoutineHandle play);
ReactionOutcome actSpineAnimation(ReactionResponse& response);
// The animation's length over timeScale; nothing beyond the delay when the
// skeleton or the name is not known yet.
std::optional<float> spineAnimationPlayingTime(const ReactionObject& owner, const ReactionEvent& entry);

} // namespace game
