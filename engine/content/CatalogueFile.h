#pragma once
// Reads catalogue.json (format in docs/catalogue-format.md):
//
//   {"entries": [{"address": "Rooms/A1/Content", "file": "rooms/a1/content.json",
//                 "type": "template", "labels": ["Content", "Room A1"],
//                 "pack": "level_pack_0"}, ...],
//    "packs": [{"name": "level_pack_0", "delivery": "on-demand",
//               "files": "packs/level_pack_0"}, ...]}
//
// A bad entry or pack is left out with one error line naming the file and the
// entry; the rest is kept. Safe to use on any thread (nothing is logged here).

#include "engine/content/AssetPack.h"
#include "engine/content/ContentLocation.h"
#include "engine/core/FieldCodec.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class CatalogueFile {
public:
    static constexpr const char* kFileName = "catalogue.json";

    // A missing, unreadable (a folder, say) or unparsable file gives no
    // entries and one error.
    static CatalogueFile read(const std::filesystem::path& file);
    // The same for the file's text; `label` names the source in messages.
    static CatalogueFile fromText(std::string_view text, const std::string& label);
    // `label` names the source in messages.
    static CatalogueFile parse(const Json& root, const std::string& label);

    std::vector<ContentLocation> entries; // in file order, addresses unique
    std::vector<AssetPackInfo> packs;
    std::vector<std::string> errors;
    std::vector<std::string> warnings;    // unknown fields: the entry is kept
    bool readable = false;                // the file existed and was JSON

private:
    void parsePacks(const Json& list, const std::string& label);
    void parseEntries(const Json& list, const std::string& label);
    bool parseEntry(const Json& e, ContentLocation& out, std::string& problem, std::string& warning) const;
};

} // namespace engine
