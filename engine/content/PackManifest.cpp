/*
 * Turns a JSON manifest into a list of packs, each with the labels it claims. read() loads the
 * file and hands the document to parse(), which checks the packs one by one, skips a bad one with
 * a line in `problems` and carries on with the next. Packs are compared with those accepted before
 * them, so on a conflict the earlier one stays.
 */
#include "engine/content/PackManifest.h"
#include "engine/core/JsonText.h"

#include <algorithm>
#include <fstream>

namespace engine {

PackManifest PackManifest::parse(const Json& root, const std::string& label, std::vector<std::string>& problems) {
    PackManifest out;
    if (!root.is_object() || !root.contains("packs") || !root["packs"].is_array()) {
        problems.push_back(label + ": expected an object with a \"packs\" list");
        return out;
    }
    const Json& packs = root["packs"];
    for (size_t i = 0; i < packs.size(); ++i) {
        const Json& p = packs[i];
        // Starts as "m.json: pack 2" and becomes "m.json: pack 2 (bonus)" once the name is known,
        // so later problems show both.
        std::string where = label + ": pack " + std::to_string(i);
        if (!p.is_object() || !p.contains("name") || !p["name"].is_string() || p["name"].get<std::string>().empty()) {
            problems.push_back(where + ": expected a \"name\"");
            continue;
        }
        Pack pack;
        pack.info.name = p["name"].get<std::string>();
        where += " (" + pack.info.name + ")";
        pack.info.files = "packs/" + pack.info.name;
        pack.info.delivery = PackDelivery::OnDemand;
        if (p.contains("delivery")) {
            // A value that is not a string becomes nullopt too and ends in the same problem line
            // as an unknown word.
            auto d = p["delivery"].is_string() ? parsePackDelivery(p["delivery"].get<std::string>()) : std::nullopt;
            if (!d) {
                problems.push_back(where + ": \"delivery\" is not install-time or on-demand");
                continue;
            }
            pack.info.delivery = *d;
        }
        // An empty list passes, since all_of is true for no elements; packOf() then never finds
        // that pack.
        if (!p.contains("labels") || !p["labels"].is_array() ||
            !std::all_of(p["labels"].begin(), p["labels"].end(), [](const Json& l) { return l.is_string(); })) {
            problems.push_back(where + ": \"labels\" must be a list of strings");
            continue;
        }
        for (const Json& l : p["labels"]) pack.labels.push_back(l.get<std::string>());
        if (std::any_of(out.packs.begin(), out.packs.end(), [&](const Pack& o) { return o.info.name == pack.info.name; })) {
            problems.push_back(where + ": duplicate pack name");
            continue;
        }
        std::string twice;
        // Only accepted packs are searched, so a pack that was left out reserves none of its
        // labels.
        for (const std::string& l : pack.labels)
            if (out.packOf(l)) twice = l;
        if (!twice.empty()) {
            problems.push_back(where + ": label \"" + twice + "\" is already in another pack");
            continue;
        }
        out.packs.push_back(std::move(pack));
    }
    return out;
}

std::optional<PackManifest> PackManifest::read(const std::filesystem::path& file, std::vector<std::string>& problems) {
    std::ifstream in(file);
    if (!in) {
        problems.push_back(file.string() + ": cannot be read");
        return std::nullopt;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    JsonText::Result<Json> read = JsonText::read(text, file.string());
    if (!read.json) {
        problems.push_back(read.error);
        return std::nullopt;
    }
    // A document of the wrong shape still gives a manifest, with no packs in it, so a caller has
    // to look at `problems` as well as at the result.
    return parse(*read.json, file.filename().string(), problems);
}

// The pointer leads into `packs` and is good only while that list is unchanged.
const PackManifest::Pack* PackManifest::packOf(const std::string& label) const {
    for (const Pack& p : packs)
        if (std::find(p.labels.begin(), p.labels.end(), label) != p.labels.end()) return &p;
    return nullptr;
}

} // namespace engine
