/*
 * Turns a catalogue's JSON into checked lists of packs and entries, keeping what is sound and
 * recording the rest as messages. Control narrows from read(), which loads the bytes, to
 * fromText(), which parses them, to parse(), which walks the tree; a failure before parse() leaves
 * one error and readable still false. The list parsers append to the result's own vectors, so a
 * bad item costs one error and the loop moves on. Packs come before entries, because an entry may
 * only name a pack already accepted.
 */
#include "engine/content/CatalogueFile.h"

#include "engine/core/JsonText.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <system_error>

namespace engine {

namespace {

std::string inQuotes(const std::string& s) { return "\"" + s + "\""; }

// "entry 3 \"Rooms/A1\"" or "entry 3" when the object has no usable name.
std::string describe(const char* what, size_t index, const Json& e, const char* key) {
    std::string out = std::string(what) + " " + std::to_string(index);
    // The tests run in this order because e may be any JSON value: a const Json must not be
    // indexed by a key it lacks, and get<std::string>() throws on another type.
    if (e.is_object() && e.contains(key) && e[key].is_string()) out += " " + inQuotes(e[key].get<std::string>());
    return out;
}

// Needs an object, since the iterators of an array have no key(). With "entries" and "packs"
// known, an extra "foo" gives: unknown field "foo" ignored. An empty result means there is nothing
// to warn about.
std::string unknownKeys(const Json& e, std::initializer_list<const char*> known) {
    std::string out;
    for (auto it = e.begin(); it != e.end(); ++it) {
        bool found = std::any_of(known.begin(), known.end(), [&](const char* k) { return it.key() == k; });
        if (!found) out += (out.empty() ? "" : ", ") + inQuotes(it.key());
    }
    return out.empty() ? out : "unknown field " + out + " ignored";
}

constexpr double kMaxSeconds = 1e6;
constexpr double kMinPixelsPerUnit = 0;
constexpr double kMaxPixelsPerUnit = 1 << 20;

// A number in [min, max], range-checked before it is narrowed to float.
bool floatInRange(const Json& j, double min, double max, float& out) {
    if (!j.is_number()) return false;
    double v = j.get<double>();
    // Negated so that NaN, for which both comparisons are false, is refused too. A value like
    // 1e300 stops here, before a cast to float that could not hold it.
    if (!(v >= min && v <= max)) return false;
    out = static_cast<float>(v);
    return true;
}

// Takes integers from 1 to 16777216 (1 << 24); 64.0 is refused because it is stored as floating
// point. The bounds are tested on the long long, so 5000000000 is rejected rather than cut down to
// an int. On failure out is untouched.
bool positiveInt(const Json& j, int& out) {
    if (!j.is_number_integer()) return false;
    long long v = j.get<long long>();
    if (v <= 0 || v > 1 << 24) return false;
    out = static_cast<int>(v);
    return true;
}

} // namespace

CatalogueFile CatalogueFile::read(const std::filesystem::path& file) {
    CatalogueFile out;
    std::error_code ec;
    // Opening a folder as a stream succeeds on some platforms, so it is ruled out first. With the
    // error_code overload a path that cannot be examined does not throw; it counts as no folder
    // and is left to the open below.
    if (std::filesystem::is_directory(file, ec)) {
        out.errors.push_back(file.string() + ": cannot read the catalogue (a folder, not a file)");
        return out;
    }
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    if (in) text << in.rdbuf();
    // An empty file sets the fail bit on text, not on in, so it passes this test and goes on to
    // fromText() as empty text.
    if (!in || in.bad()) {
        out.errors.push_back(file.string() + ": cannot read the catalogue (missing or unreadable)");
        return out;
    }
    return fromText(text.view(), file.string());
}

CatalogueFile CatalogueFile::fromText(std::string_view text, const std::string& label) {
    JsonText::Result<Json> read = JsonText::read(text, label, JsonText::kContentDepth);
    if (!read.json) {
        CatalogueFile out;
        out.errors.push_back(read.error);
        return out;
    }
    return parse(*read.json, label);
}

CatalogueFile CatalogueFile::parse(const Json& root, const std::string& label) {
    CatalogueFile out;
    // Set before the shape is checked: a document that is just [] is readable, yet yields an error
    // and no entries.
    out.readable = true;
    if (!root.is_object()) {
        out.errors.push_back(label + ": expected an object with \"entries\" and \"packs\"");
        return out;
    }
    if (std::string w = unknownKeys(root, {"entries", "packs"}); !w.empty()) out.warnings.push_back(label + ": " + w);
    // Must stay ahead of parseEntries(), which looks pack names up in packs; the other way round,
    // every entry naming a pack would be refused. Either list may be absent without an error.
    if (root.contains("packs")) out.parsePacks(root["packs"], label);
    if (root.contains("entries")) out.parseEntries(root["entries"], label);
    return out;
}

void CatalogueFile::parsePacks(const Json& list, const std::string& label) {
    if (!list.is_array()) {
        errors.push_back(label + ": \"packs\" must be a list");
        return;
    }
    for (size_t i = 0; i < list.size(); ++i) {
        const Json& p = list[i];
        // Each call is followed by continue, which is what limits a pack to one error line.
        auto bad = [&](const std::string& why) { errors.push_back(label + ": " + describe("pack", i, p, "name") + ": " + why); };
        if (!p.is_object()) { bad("expected an object"); continue; }
        AssetPackInfo info;
        if (!p.contains("name") || !p["name"].is_string() || p["name"].get<std::string>().empty()) {
            bad("missing \"name\"");
            continue;
        }
        info.name = p["name"].get<std::string>();
        // Both slashes are refused whatever the platform's own separator is, so "a/b" and "a\b"
        // fail everywhere while "a.b" passes.
        if (info.name.find_first_of("/\\") != std::string::npos || info.name == "." || info.name == "..") {
            bad("the name must be a plain folder name");
            continue;
        }
        // Compares with accepted packs only: the first valid use of a name wins, and a pack
        // refused for another reason does not reserve its name.
        if (std::any_of(packs.begin(), packs.end(), [&](const AssetPackInfo& o) { return o.name == info.name; })) {
            bad("duplicate pack name");
            continue;
        }
        // A missing value, a non-string and a word parsePackDelivery() does not accept all end as
        // nullopt and share one error.
        std::optional<PackDelivery> delivery =
            p.contains("delivery") && p["delivery"].is_string() ? parsePackDelivery(p["delivery"].get<std::string>()) : std::nullopt;
        if (!delivery) {
            bad("\"delivery\" must be \"install-time\" or \"on-demand\"");
            continue;
        }
        info.delivery = *delivery;
        if (!p.contains("files") || !p["files"].is_string() || p["files"].get<std::string>().empty()) {
            bad("missing \"files\"");
            continue;
        }
        info.files = p["files"].get<std::string>();
        if (std::string why = checkRelativePath(info.files); !why.empty()) {
            bad("\"files\": " + why);
            continue;
        }
        if (std::string w = unknownKeys(p, {"name", "delivery", "files"}); !w.empty())
            warnings.push_back(label + ": " + describe("pack", i, p, "name") + ": " + w);
        packs.push_back(std::move(info));
    }
}

void CatalogueFile::parseEntries(const Json& list, const std::string& label) {
    if (!list.is_array()) {
        errors.push_back(label + ": \"entries\" must be a list");
        return;
    }
    std::set<std::string> addresses;
    for (size_t i = 0; i < list.size(); ++i) {
        const Json& e = list[i];
        ContentLocation loc;
        std::string problem, warning;
        std::string name = label + ": " + describe("entry", i, e, "address");
        if (!parseEntry(e, loc, problem, warning)) {
            errors.push_back(name + ": " + problem);
            continue;
        }
        // Runs after parseEntry() so that a faulty entry does not claim its address: if entry 0
        // "A" has an unknown type and entry 1 "A" is sound, entry 1 is kept.
        if (!addresses.insert(loc.address).second) {
            errors.push_back(name + ": duplicate address (the first one is kept)");
            continue;
        }
        if (!warning.empty()) warnings.push_back(name + ": " + warning);
        entries.push_back(std::move(loc));
    }
}

// Stops at the first fault with problem set; out may then be half filled, so it is usable only
// when this returns true. Absent optional keys leave the defaults of ContentLocation, such as 100
// for pixelsPerUnit.
bool CatalogueFile::parseEntry(const Json& e, ContentLocation& out, std::string& problem, std::string& warning) const {
    if (!e.is_object()) { problem = "expected an object"; return false; }
    // An absent key counts as success and leaves the target as it was. Required fields are caught
    // afterwards by being empty, so "address": "" and no address at all give the same message.
    auto text = [&](const char* key, std::string& into) {
        if (!e.contains(key)) return true;
        if (!e[key].is_string()) { problem = inQuotes(key) + " must be a string"; return false; }
        into = e[key].get<std::string>();
        return true;
    };
    std::string type;
    if (!text("address", out.address) || !text("type", type) || !text("file", out.file) || !text("pack", out.pack))
        return false;
    if (out.address.empty()) { problem = "missing \"address\""; return false; }
    if (type.empty()) { problem = "missing \"type\""; return false; }
    std::optional<ContentType> t = parseContentType(type);
    if (!t) { problem = "unknown type " + inQuotes(type); return false; }
    out.type = *t;

    bool fileOptional = out.type == ContentType::Sprite || out.type == ContentType::Audio;
    if (out.file.empty() && !fileOptional) { problem = "missing \"file\""; return false; }
    if (!out.file.empty()) {
        if (std::string why = checkRelativePath(out.file); !why.empty()) {
            problem = "\"file\": " + why;
            return false;
        }
    }
    // A pack that parsePacks() left out is unknown here, so the entries that name it are refused
    // as well.
    if (!out.pack.empty() &&
        std::none_of(packs.begin(), packs.end(), [&](const AssetPackInfo& p) { return p.name == out.pack; })) {
        problem = "unknown pack " + inQuotes(out.pack);
        return false;
    }

    if (e.contains("labels")) {
        const Json& labels = e["labels"];
        if (!labels.is_array()) { problem = "\"labels\" must be a list of strings"; return false; }
        for (const Json& l : labels) {
            if (!l.is_string()) { problem = "\"labels\" must be a list of strings"; return false; }
            // Repeats are dropped and the first order is kept: ["A", "B", "A"] becomes A, B.
            if (!out.hasLabel(l.get<std::string>())) out.labels.push_back(l.get<std::string>());
        }
    }
    if (e.contains("length")) {
        if (!floatInRange(e["length"], 0, kMaxSeconds, out.length)) {
            problem = "\"length\" must be a number of seconds from 0 to " + std::to_string(int(kMaxSeconds));
            return false;
        }
    }
    if (e.contains("pixelsPerUnit")) {
        // The second test looks at the narrowed float. 1e-60 is above 0 as a double but becomes 0
        // as a float, so the range check alone would let a zero scale through.
        if (!floatInRange(e["pixelsPerUnit"], kMinPixelsPerUnit, kMaxPixelsPerUnit, out.pixelsPerUnit) ||
            out.pixelsPerUnit <= 0) {
            problem = "\"pixelsPerUnit\" must be a number > 0 and at most " + std::to_string(int(kMaxPixelsPerUnit));
            return false;
        }
    }
    if (e.contains("size")) {
        const Json& s = e["size"];
        // Parsed into locals so that width and height are set together or not at all; [64, 0] sets
        // neither. The length test comes first, which keeps s[0] and s[1] in bounds.
        int w = 0, h = 0;
        if (!s.is_array() || s.size() != 2 || !positiveInt(s[0], w) || !positiveInt(s[1], h)) {
            problem = "\"size\" must be [width, height] in pixels";
            return false;
        }
        out.width = w;
        out.height = h;
    }
    // A field newly read above must be added here too, or it would be used and still reported as
    // ignored.
    warning = unknownKeys(e, {"address", "file", "type", "labels", "pack", "length", "pixelsPerUnit", "size"});
    return true;
}

} // namespace engine
