/*
 * Keeps fonts by name and finds one for a text through its name, its language or the default. load
 * is the common path: a descriptor or a bare font file becomes a Font whose faces come from
 * openFace, and add registers it; loadCatalogue and loadAsync both go through load. Languages and
 * the default are stored as font names and looked up when asked, so they may be set before the
 * font is registered and outlast its removal. Fonts own their faces, while faces_ only observes
 * them for sharing.
 */
#include "engine/text/FontLibrary.h"
#include "engine/core/JsonText.h"

#include "engine/content/Catalogue.h"
#include "engine/log/Log.h"
#include "engine/util/Utf.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace engine {

namespace {

constexpr std::string_view kTag = "text";

// Relative names start from the descriptor's folder: b.ttf named in fonts/a.json means
// fonts/b.ttf.
std::filesystem::path relativeTo(const std::filesystem::path& base, const std::string& file) {
    std::filesystem::path p(file);
    return p.is_absolute() ? p : base.parent_path() / p;
}

bool isDescriptor(const std::filesystem::path& file) { return file.extension() == ".json"; }

} // namespace

FontLibrary& FontLibrary::shared() {
    static FontLibrary library;
    return library;
}

std::shared_ptr<Font> FontLibrary::load(const std::string& name, const std::filesystem::path& file) {
    std::shared_ptr<Font> font;
    if (isDescriptor(file)) {
        font = loadDescriptor(name, file);
    } else if (std::shared_ptr<FontFace> face = openFace(file, 0)) {
        font = std::make_shared<Font>();
        font->name = name;
        font->regular = std::move(face);
    }
    if (!font) {
        Log::error(kTag, "font " + name + " not loaded; its texts use another font or the placeholder");
        return nullptr;
    }
    add(font);
    return font;
}

std::shared_ptr<Font> FontLibrary::loadDescriptor(const std::string& name, const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    JsonText::Result<nlohmann::json> read = JsonText::readObject<nlohmann::json>(text, file.string(), JsonText::kContentDepth);
    // An unopened file reads as empty text, so the parser's complaint about that is replaced by
    // the real cause.
    if (in.bad() || !in.is_open()) read = {std::nullopt, file.string() + ": cannot be read", "cannot be read"};
    if (!read.json) {
        Log::error(kTag, read.error);
        return nullptr;
    }
    const nlohmann::json& j = *read.json;
    if (!j.contains("file") || !j["file"].is_string()) {
        Log::error(kTag, file.string() + ": not a font descriptor (an object with a \"file\" string)");
        return nullptr;
    }
    const int faceIndex = j.value("faceIndex", 0);
    auto font = std::make_shared<Font>();
    font->name = name;
    font->regular = openFace(relativeTo(file, j["file"].get<std::string>()), faceIndex);
    if (!font->regular) return nullptr;
    // An absent key is silent, while a named face that does not open gets a warning; either way
    // the null leaves the style to Font::face. The styles share the descriptor's one faceIndex.
    auto styleFace = [&](const char* key) -> std::shared_ptr<FontFace> {
        if (!j.contains(key) || !j[key].is_string()) return nullptr;
        std::shared_ptr<FontFace> f = openFace(relativeTo(file, j[key].get<std::string>()), faceIndex);
        if (!f) Log::warning(kTag, name + ": no " + key + " face; drawn synthetic");
        return f;
    };
    font->bold = styleFace("bold");
    font->italic = styleFace("italic");
    font->boldItalic = styleFace("boldItalic");
    if (j.contains("fallbacks") && j["fallbacks"].is_array()) {
        for (const auto& f : j["fallbacks"]) {
            std::shared_ptr<const Font> other = f.is_string() ? find(f.get<std::string>()) : nullptr;
            if (other && other->regular) {
                // The chain is flattened by copying: if B falls back to C, a font naming B gets
                // B's regular face, then C's. Removing B later does not alter it.
                font->fallbacks.push_back(other->regular);
                for (const auto& deeper : other->fallbacks) font->fallbacks.push_back(deeper);
            } else {
                Log::warning(kTag, name + ": fallback " + (f.is_string() ? f.get<std::string>() : f.dump()) +
                                       " is not a loaded font");
            }
        }
    }
    if (j.contains("languages") && j["languages"].is_array())
        for (const auto& l : j["languages"])
            if (l.is_string()) setLanguageFont(l.get<std::string>(), name);
    // load registers the font only after this, which works because defaultFont looks the name up
    // on each call. The last descriptor to claim the default wins.
    if (j.value("default", false)) default_ = name;
    return font;
}

std::shared_ptr<FontFace> FontLibrary::openFace(const std::filesystem::path& file, int faceIndex) {
    // The path is normalised as text only, so fonts/../a.ttf and a.ttf share an entry. After a
    // failed open the entry stays empty and the next call tries again.
    std::weak_ptr<FontFace>& known = faces_[{file.lexically_normal().string(), faceIndex}];
    std::shared_ptr<FontFace> face = known.lock();
    if (!face) {
        face = FontFace::open(file, faceIndex);
        known = face;
    }
    return face;
}

int FontLibrary::loadCatalogue(const Catalogue& catalogue) {
    int loaded = 0;
    for (const ContentLocation& entry : catalogue.entries()) {
        if (entry.type != ContentType::Font) continue;
        std::string error;
        std::filesystem::path file = catalogue.resolve(entry, &error);
        if (file.empty()) {
            Log::error(kTag, "font " + entry.address + ": " + (error.empty() ? "no file" : error));
            continue;
        }
        if (!load(entry.address, file)) continue;
        // Tested after load, since a descriptor may just have claimed the default itself.
        if (default_.empty()) default_ = entry.address;
        ++loaded;
    }
    return loaded;
}

AsyncOperation<std::shared_ptr<const Font>> FontLibrary::loadAsync(Catalogue& catalogue, std::string_view address) {
    const size_t first = address.find_first_not_of(" \t\r\n");
    const size_t last = address.find_last_not_of(" \t\r\n");
    const std::string key = first == std::string_view::npos ? "" : std::string(address.substr(first, last - first + 1));
    auto op = AsyncOperation<std::shared_ptr<const Font>>::create();
    AsyncOperation<std::filesystem::path> file = catalogue.loadFont(key);
    // The callback keeps this and a reference to catalogue, so both must outlive the pending
    // operation.
    file.onCompleted([this, op, key, &catalogue](const AsyncOperation<std::filesystem::path>& done) {
        std::shared_ptr<Font> font = done.succeeded() ? load(key, *done.result()) : nullptr;
        if (done.succeeded()) catalogue.release(done); // failures hold nothing (and come when it closes)
        if (font) op.succeed(font);
        else op.fail(done.succeeded() ? "font " + key + " is not a font" : done.error());
    });
    return op;
}

bool FontLibrary::remove(std::string_view name) {
    auto it = fonts_.find(name);
    if (it == fonts_.end()) return false;
    // Whoever still holds the font keeps it alive; only the lookup by name ends.
    fonts_.erase(it);
    return true;
}

void FontLibrary::add(std::shared_ptr<Font> font) {
    // std::move is only a cast, so font->name can still be read for the key. A font already under
    // that name is replaced.
    if (font) fonts_[font->name] = std::move(font);
}

std::shared_ptr<const Font> FontLibrary::find(std::string_view name) const {
    auto it = fonts_.find(name);
    return it == fonts_.end() ? nullptr : it->second;
}

std::shared_ptr<const Font> FontLibrary::resolve(std::string_view name, std::string_view language) const {
    if (!name.empty())
        if (auto f = find(name)) return f;
    // A language whose font is no longer registered also yields null here and falls through to the
    // default.
    if (!language.empty())
        if (auto f = fontForLanguage(language)) return f;
    return defaultFont();
}

void FontLibrary::setLanguageFont(const std::string& language, const std::string& fontName) {
    languages_[toLowerInvariant(language)] = fontName;
}

std::shared_ptr<const Font> FontLibrary::fontForLanguage(std::string_view language) const {
    auto it = languages_.find(toLowerInvariant(language));
    return it == languages_.end() ? nullptr : find(it->second);
}

void FontLibrary::setLanguageTag(const std::string& language, std::string tag) {
    tags_[toLowerInvariant(language)] = std::move(tag);
}

std::string FontLibrary::languageTag(std::string_view language) const {
    if (!language.empty())
        if (auto it = tags_.find(toLowerInvariant(language)); it != tags_.end()) return it->second;
    // setCurrentLanguage empties current_ before calling this, so a language without a tag gives
    // "" and not the previous tag. current_ is a copy, so a language's tag must be set before it
    // is made current.
    return current_;
}

void FontLibrary::clear() {
    fonts_.clear();
    // Fonts held elsewhere keep their faces, but loading the same file again now opens a new one.
    faces_.clear();
    languages_.clear();
    default_.clear();
}

} // namespace engine
