/*
 * Turns the JSON configuration file into an AppConfig, checking from the outside in: file kind,
 * readability, JSON object, then the single entries. A fault in the file as a whole or in
 * startScene ends the read with nullopt, while a bad optional entry is noted in problems and
 * dropped. A caller can therefore get a configuration and new problems together, and should look
 * at both.
 */
#include "app/common/AppConfig.h"

#include "engine/core/FieldCodec.h"
#include "engine/core/JsonText.h"
#include "engine/scene/Layers.h"

#include <fstream>
#include <sstream>
#include <system_error>

namespace app {

namespace {

// A layer number written as plain decimal digits, or -1.
int layerNumber(const std::string& key) {
    // Two characters at most keep n below 100, so it cannot overflow. "12" gives 1, then 1 * 10 +
    // 2 = 12; "-1" fails at the dash, and "07" counts as layer 7.
    if (key.empty() || key.size() > 2) return -1;
    int n = 0;
    for (char c : key) {
        if (c < '0' || c > '9') return -1;
        n = n * 10 + (c - '0');
    }
    return n < engine::Layers::kCount ? n : -1;
}

} // namespace

std::optional<AppConfig> AppConfig::read(const std::filesystem::path& file, std::vector<std::string>& problems) {
    const std::string name = file.string();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        problems.push_back(name + (std::filesystem::is_directory(file, ec) ? ": a folder, not a file" : ": missing or not a file"));
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    if (in) text << in.rdbuf();
    // Tests the input stream, not text: streaming an empty file sets the fail bit on text alone,
    // so an empty file goes on to the JSON reader and is judged there.
    if (!in) {
        problems.push_back(name + ": cannot be read");
        return std::nullopt;
    }
    engine::JsonText::Result<engine::Json> read = engine::JsonText::readObject(text.view(), name, engine::JsonText::kContentDepth);
    if (!read.json) {
        problems.push_back(read.error);
        return std::nullopt;
    }
    const engine::Json& json = *read.json;
    AppConfig config;
    // Layers come before startScene, so their problems are reported even when the scene check
    // below ends the read.
    if (auto layers = json.find("layers"); layers != json.end()) {
        if (!layers->is_object()) problems.push_back(name + ": layers: expected an object of layer numbers to names");
        else
            for (auto it = layers->begin(); it != layers->end(); ++it) {
                const int layer = layerNumber(it.key());
                if (layer < 0) problems.push_back(name + ": layers." + it.key() + ": not a layer number 0-31; left out");
                else if (!it->is_string()) problems.push_back(name + ": layers." + it.key() + ": expected a name; left out");
                else config.layers.emplace_back(layer, it->get<std::string>());
            }
    }
    auto scene = json.find("startScene");
    if (scene == json.end() || !scene->is_string() || scene->get<std::string>().empty()) {
        problems.push_back(name + ": startScene: expected the address of a scene");
        return std::nullopt;
    }
    config.startScene = scene->get<std::string>();
    for (auto [key, target] : {std::pair{"loadingScene", &config.loadingScene}, std::pair{"packManifest", &config.packManifest}}) {
        auto it = json.find(key);
        if (it == json.end()) continue;
        if (it->is_string()) *target = it->get<std::string>();
        else problems.push_back(name + ": " + key + ": expected a text; left out");
    }
    return config;
}

} // namespace app
