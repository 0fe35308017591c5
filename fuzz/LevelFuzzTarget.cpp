// Level assets: the bytes are a level's JSON document, read into a level as
// the level list's loader does.
#include "engine/core/FieldCodec.h"
#include "engine/core/JsonText.h"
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
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::JsonText::Result<engine::Json> read = engine::JsonText::read(text, "fuzz.json", engine::JsonText::kContentDepth);
    if (!read.json) return 0;
    game::LevelAssets::ReadLevel(*read.json, "fuzz.json");
    return 0;
}
