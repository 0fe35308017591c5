#pragma once
// The language files: one XML text table per language, a root element whose
// children are one element per text, its "id" attribute the text id and its
// inner markup the text. Reading is strict about the document (the root must
// be the first node, every child an element) and lenient about entries (an
// element without a readable 32-bit id is skipped; the later of two equal
// ids wins). Writing gives each text its own id and escapes character data,
// keeping rich-text elements as elements, so that a written file reads back
// to the same texts.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct LanguageFileEntry {
    std::int32_t id = 0;
    std::string text;
};

class LanguageFile {
public:
    // Text id to inner markup; nullopt with `error` set when the document
    // cannot be applied.
    static std::optional<std::map<std::int32_t, std::string>> read(std::string_view xml, std::string& error);
    // The ids of the document in document order, each once (the first place).
    static std::vector<std::int32_t> idsInOrder(std::string_view xml);
    // "<root>", one "line" element per entry, "</root>".
    static std::string write(const std::vector<LanguageFileEntry>& entries);
    // An id attribute: optional sign and surrounding white space, 32 bits.
    static std::optional<std::int32_t> parseId(std::string_view text);
};

} // namespace game
