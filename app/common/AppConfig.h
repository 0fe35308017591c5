#pragma once
// The app configuration, `config/app.json` in the content folder:
//   {"startScene": "Start", "loadingScene": "Loading",
//    "packManifest": "packs/level-packs.json", "layers": {"9": "PinchIgnore"}}
// names the main scene, the scene shown before it (optional: without one
// the main scene comes first), the pack manifest laid over the catalogue
// (optional, relative to the content folder) and names object layers (keys
// are layer numbers 0-31, values the names). The game and the content check
// read it with this one reader.

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace app {

struct AppConfig {
    std::string startScene;
    std::string loadingScene;
    std::string packManifest;
    std::vector<std::pair<int, std::string>> layers; // in file order

    // The configuration, or nullopt when the file is missing, not a file,
    // not a JSON object or has no "startScene" text. Every problem, also
    // the bad layer entries that are left out, is added to `problems` as
    // "<file>: <where>: <what>".
    static std::optional<AppConfig> read(const std::filesystem::path& file, std::vector<std::string>& problems);
};

} // namespace app
