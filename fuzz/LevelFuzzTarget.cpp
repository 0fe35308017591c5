// Level assets: the bytes are a level's JSON document, read into a level as
// the level list's loader does.
#include "engine/core/FieldCodec.h"
#include "engine/log/Log.h"
#include "game/GameTypes.h"
#include "game/level/LevelAssets.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    game::registerGameTypes();
    engine::Log::setStderrLevel(engine::LogLevel::Error);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Json json = engine::Json::parse(data, data + size, nullptr, false);
    if (json.is_discarded()) return 0;
    game::LevelAssets::ReadLevel(json, "fuzz.json");
    return 0;
}
