// Language files: the bytes are an XML text table, read as the text
// container reads a language, and written back as the export does.
#include "engine/log/Log.h"
#include "game/localization/LanguageFile.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::setStderrLevel(engine::LogLevel::Error);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view xml(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto texts = game::LanguageFile::read(xml, error);
    game::LanguageFile::idsInOrder(xml);
    if (!texts) return 0;
    std::vector<game::LanguageFileEntry> entries;
    for (const auto& [id, text] : *texts) entries.push_back({id, text});
    // What the export writes must read back.
    if (!game::LanguageFile::read(game::LanguageFile::write(entries), error)) __builtin_trap();
    return 0;
}
