#pragma once
// The progress record as a JSON object: its nineteen members by name in
// record order, an absent text or list as null.

#include "engine/core/FieldCodec.h"
#include "game/startup/save/ProgressRecord.h"

namespace game {

engine::Json progressRecordToJson(const ProgressRecord& record);

} // namespace game
