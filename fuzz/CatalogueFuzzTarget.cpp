// catalogue.json: the bytes are the file's text.
#include "engine/content/CatalogueFile.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::CatalogueFile::fromText(text, "catalogue.json");
    return 0;
}
