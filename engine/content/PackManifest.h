#pragma once
// Packs laid over a read catalogue by label: each pack of the manifest
// holds every entry that carries one of its labels and names no pack of its
// own. The manifest is JSON:
//   {"packs": [{"name": "level_pack_1", "delivery": "on-demand",
//               "labels": ["Room D3", ...]}, ...]}
// "delivery" defaults to on-demand. A pack's folder is "packs/<name>" and
// holds its entries' files under their own paths. A bad pack is left out
// with a problem line naming it.

#include "engine/content/AssetPack.h"
#include "engine/core/FieldCodec.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct PackManifest {
    struct Pack {
        AssetPackInfo info;
        std::vector<std::string> labels;
    };
    std::vector<Pack> packs;

    static PackManifest parse(const Json& root, const std::string& label, std::vector<std::string>& problems);
    // nullopt when the file cannot be read or is not JSON (in `problems`).
    static std::optional<PackManifest> read(const std::filesystem::path& file, std::vector<std::string>& problems);

    // The pack holding entries with this label; null for none.
    const Pack* packOf(const std::string& label) const;
};

} // namespace engine
