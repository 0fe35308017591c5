#pragma once
// Fonts by name, a font per language, and the default font. A font comes
// from a font file (TTF/OTF/TTC, face 0) or from a font descriptor (JSON,
// docs/text.md) naming the faces (system paths allowed), the bold and
// italic faces, fallbacks and the languages it serves. The catalogue's
// font entries register under their address. A font that cannot be read
// is logged and left out; texts naming it use the language's font, then
// the default font, then the bitmap placeholder. Main thread only.

#include "engine/core/AsyncOperation.h"
#include "engine/text/Font.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

class Catalogue;

class FontLibrary {
public:
    // The library texts draw with.
    static FontLibrary& shared();

    // Reads `file` (a font or a descriptor) and registers it as `name`;
    // null (logged) when it cannot be read. Fallback names resolve against
    // fonts registered before.
    std::shared_ptr<Font> load(const std::string& name, const std::filesystem::path& file);
    // Registers every font entry of the catalogue; returns how many loaded.
    // The first one loaded becomes the default unless a default is set.
    int loadCatalogue(const Catalogue& catalogue);
    // Loads one catalogue font by address (spaces around it ignored) through
    // the catalogue's font load, finishing on the main thread in a later
    // frame; fails with the catalogue's error or when the file is no font.
    AsyncOperation<std::shared_ptr<const Font>> loadAsync(Catalogue& catalogue, std::string_view address);
    // Gives a font back; texts naming it fall back as for a missing font.
    bool remove(std::string_view name);
    void add(std::shared_ptr<Font> font);

    std::shared_ptr<const Font> find(std::string_view name) const;
    // The named font, else the language's, else the default; null when
    // there is none (the text falls back to the bitmap placeholder).
    std::shared_ptr<const Font> resolve(std::string_view name, std::string_view language = {}) const;

    void setDefaultFont(const std::string& name) { default_ = name; }
    std::shared_ptr<const Font> defaultFont() const { return find(default_); }
    // Language ids compare ignoring ASCII case.
    void setLanguageFont(const std::string& language, const std::string& fontName);
    std::shared_ptr<const Font> fontForLanguage(std::string_view language) const;
    // The BCP 47 tag texts of a language id are shaped with ("ja", "zh-Hans"),
    // so a font picks the language's glyph forms. A text naming no language
    // (or one without a tag) is shaped with the current language's tag; ""
    // lets the shaper guess from the script alone.
    void setLanguageTag(const std::string& language, std::string tag);
    void setCurrentLanguage(std::string_view language) {
        current_.clear();
        current_ = languageTag(language);
    }
    std::string languageTag(std::string_view language) const;

    // Gives back every font and language font; language tags stay.
    void clear();

private:
    std::shared_ptr<Font> loadDescriptor(const std::string& name, const std::filesystem::path& file);
    // A face of a file, shared by every font that names it (the shipped
    // descriptors name most of their faces more than once); opened again
    // once no font holds it.
    std::shared_ptr<FontFace> openFace(const std::filesystem::path& file, int faceIndex);

    std::map<std::pair<std::string, int>, std::weak_ptr<FontFace>> faces_;

    std::map<std::string, std::shared_ptr<Font>, std::less<>> fonts_;
    std::map<std::string, std::string, std::less<>> languages_; // lower-case id -> font name
    std::map<std::string, std::string, std::less<>> tags_;      // lower-case id -> BCP 47 tag
    std::string default_;
    std::string current_; // tag of the current language
};

} // namespace engine
