// Scene and template files: the bytes are a file's text, checked the way
// `content check` and the loader read it (built under an inactive object,
// nothing wakes). Every game type is registered, so component fields are read.
#include "engine/log/Log.h"
#include "engine/scene/SceneLoader.h"
#include "game/GameTypes.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    game::registerGameTypes();
    engine::Log::setStderrLevel(engine::LogLevel::Error);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::SceneLoader::checkText(text, "fuzz.json");
    return 0;
}
