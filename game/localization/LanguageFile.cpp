/*
 * Reads and writes the XML language files, in which each child of the root holds one text under a
 * numeric id. read and idsInOrder share parseDocument for the document's outer shape and parseId
 * for ids; the first returns texts sorted by id, the second the ids in file order. write escapes
 * texts through escapeKeepingTags, so rich-text elements survive while stray ampersands and broken
 * tags become plain text.
 */
#include "game/localization/LanguageFile.h"

#include <pugixml.hpp>

#include <cctype>
#include <charconv>
#include <set>
#include <sstream>

namespace game {

namespace {

// The cast matters: isspace is undefined for negative char values, which UTF-8 bytes can be.
bool space(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// The element's children as markup: text escaped, elements kept.
struct InnerWriter : pugi::xml_writer {
    std::string out;
    void write(const void* data, size_t size) override { out.append(static_cast<const char*>(data), size); }
};

// Raw format adds no indentation or line breaks, so the text keeps its own spacing.
std::string innerMarkup(const pugi::xml_node& element) {
    InnerWriter w;
    for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling())
        child.print(w, "", pugi::format_raw | pugi::format_no_declaration);
    return w.out;
}

bool parseDocument(std::string_view xml, pugi::xml_document& doc, std::string& error) {
    // Declarations, comments, processing instructions and doctypes are kept as nodes so that later
    // checks can see them. Whitespace-only text is kept only where it is the sole child, so a line
    // holding just a space keeps it.
    const unsigned options = pugi::parse_default | pugi::parse_ws_pcdata_single | pugi::parse_declaration |
                             pugi::parse_comments | pugi::parse_pi | pugi::parse_doctype;
    pugi::xml_parse_result result = doc.load_buffer(xml.data(), xml.size(), options);
    if (!result) {
        error = std::string("not well-formed XML: ") + result.description() + " at byte " +
                std::to_string(result.offset);
        return false;
    }
    pugi::xml_node first = doc.first_child();
    // An XML declaration or a comment ahead of the root fails here as well.
    if (!first || first.type() != pugi::node_element) {
        error = "the document does not start with its root element";
        return false;
    }
    // Comments and processing instructions may follow the root; anything else is refused.
    for (pugi::xml_node n = first.next_sibling(); n; n = n.next_sibling())
        if (n.type() != pugi::node_comment && n.type() != pugi::node_pi) {
            error = "more than one root";
            return false;
        }
    return true;
}

// A text's ampersands that do not start an entity, escaped.
std::string escapeBareAmpersands(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '&') {
            out += text[i];
            continue;
        }
        const size_t end = text.find(';', i);
        // An entity needs one to nine characters between the ampersand and the next semicolon.
        // "R&D" has no semicolon and "a & b;" has a space in between, so both get escaped.
        bool entity = end != std::string::npos && end > i + 1 && end - i <= 10;
        for (size_t k = i + 1; entity && k < end; ++k)
            entity = std::isalnum(static_cast<unsigned char>(text[k])) || (k == i + 1 && text[k] == '#');
        // Only the ampersand is written here; the loop copies the characters after it as usual.
        out += entity ? "&" : "&amp;";
    }
    return out;
}

// Escapes text nodes of a rich text and keeps its well-formed elements; a
// text whose tags are not well-formed is written as plain text.
std::string escapeKeepingTags(const std::string& text) {
    // The wrapper gives the parser a single root, and innerMarkup leaves it out again.
    const std::string wrapped = "<t>" + escapeBareAmpersands(text) + "</t>";
    pugi::xml_document doc;
    if (doc.load_buffer(wrapped.data(), wrapped.size(), pugi::parse_default | pugi::parse_ws_pcdata))
        return innerMarkup(doc.first_child());
    // Starts again from text, not from wrapped, whose ampersands have already been escaped.
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        default: out += c;
        }
    }
    return out;
}

} // namespace

// " +42 " gives 42; an empty text, "12a" and 3000000000, which overflows 32 bits, give none.
std::optional<std::int32_t> LanguageFile::parseId(std::string_view text) {
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    // from_chars does not accept a leading plus.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    std::int32_t value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Stopping before the end means trailing characters, which make the whole text invalid.
    if (ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

// Elements without a readable id are skipped, but a comment or loose text directly under the root
// fails the whole file.
std::optional<std::map<std::int32_t, std::string>> LanguageFile::read(std::string_view xml, std::string& error) {
    pugi::xml_document doc;
    if (!parseDocument(xml, doc, error)) return std::nullopt;
    std::map<std::int32_t, std::string> texts;
    pugi::xml_node root = doc.first_child();
    for (pugi::xml_node child = root.first_child(); child; child = child.next_sibling()) {
        if (child.type() == pugi::node_pcdata) {
            const std::string_view v = child.value();
            bool blank = true;
            for (char c : v) blank = blank && space(c);
            // Blank text can show up when the root holds nothing else; that is an empty table, not
            // an error.
            if (blank) continue;
        }
        if (child.type() != pugi::node_element) {
            error = "the root holds a child that is not an element";
            return std::nullopt;
        }
        pugi::xml_attribute idAttr = child.attribute("id");
        if (!idAttr) continue;
        std::optional<std::int32_t> id = parseId(idAttr.value());
        if (!id) continue;
        // A repeated id overwrites, so the last text in the file wins.
        texts[*id] = innerMarkup(child);
    }
    return texts;
}

// More lenient than read: children that are not elements are passed over. A document that does not
// parse gives an empty list, and its error is dropped.
std::vector<std::int32_t> LanguageFile::idsInOrder(std::string_view xml) {
    pugi::xml_document doc;
    std::string error;
    std::vector<std::int32_t> ids;
    if (!parseDocument(xml, doc, error)) return ids;
    std::set<std::int32_t> seen;
    for (pugi::xml_node child : doc.first_child().children()) {
        if (child.type() != pugi::node_element) continue;
        // A missing attribute reads as empty text, for which parseId gives none.
        std::optional<std::int32_t> id = parseId(child.attribute("id").value());
        // A repeated id keeps the place of its first appearance.
        if (id && seen.insert(*id).second) ids.push_back(*id);
    }
    return ids;
}

// Entries are written in the given order, and repeated ids are not merged. No XML declaration is
// put in front, since parseDocument would refuse it.
std::string LanguageFile::write(const std::vector<LanguageFileEntry>& entries) {
    std::ostringstream out;
    out << "<root>";
    for (const LanguageFileEntry& e : entries)
        out << "\n<line size=\"1.0\" id=\"" << e.id << "\">" << escapeKeepingTags(e.text) << "</line>";
    out << "\n</root>";
    return out.str();
}

} // namespace game
