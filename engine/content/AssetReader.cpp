/*
 * Turns one file into a value, with two ways of treating trouble. Text, JSON, fonts and templates
 * first pass requireFile, so a missing file gives the same message for each, and a later failure
 * gets its own text. Sprites and audio clips always come back, marked as placeholder or silent
 * when the file is of no use. Nothing is kept between calls.
 */
#include "engine/content/AssetReader.h"

#include "engine/content/PngHeader.h"
#include "engine/core/JsonText.h"
#include "engine/files/FileIO.h"
#include "engine/scene/Template.h"

#include <fstream>
#include <system_error>

namespace engine {

namespace {

// The error_code overload makes a file system error count as "no file" instead of throwing.
// Folders give false too.
bool isFile(const std::filesystem::path& file) {
    std::error_code ec;
    return !file.empty() && std::filesystem::is_regular_file(file, ec);
}

bool requireFile(const std::filesystem::path& file, std::string& error) {
    if (isFile(file)) return true;
    error = "file not found: " + file.string();
    return false;
}

} // namespace

// `out` is written last, so a failed read leaves the caller's text as it was.
bool AssetReader::readText(const std::filesystem::path& file, std::string& out, std::string& error) {
    if (!requireFile(file, error)) return false;
    std::optional<std::string> text = engine::readFile(file);
    if (!text) {
        error = "cannot read " + file.string();
        return false;
    }
    out = std::move(*text);
    return true;
}

bool AssetReader::readJson(const std::filesystem::path& file, Json& out, std::string& error) {
    std::string text;
    if (!readText(file, text, error)) return false;
    JsonText::Result<Json> read = JsonText::read(text, file.string(), JsonText::kContentDepth);
    if (!read.json) {
        error = read.error;
        return false;
    }
    out = std::move(*read.json);
    return true;
}

// Opens the file but reads nothing from it: a file that opens passes, whatever it contains.
bool AssetReader::checkFont(const std::filesystem::path& file, std::string& error) {
    if (!requireFile(file, error)) return false;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read " + file.string();
        return false;
    }
    return true;
}

std::shared_ptr<Template> AssetReader::readTemplate(const std::filesystem::path& file, std::string& error) {
    if (!requireFile(file, error)) return nullptr;
    std::string why;
    std::shared_ptr<Template> t = Template::fromFile(file, &why);
    // The loader's own reason wins; the general text stands in when it gave none, so a null result
    // still comes with an error.
    if (!t) error = why.empty() ? "cannot read template " + file.string() : why;
    return t;
}

Sprite AssetReader::readSprite(const ContentLocation& entry, const std::filesystem::path& file, std::string* problem) {
    Sprite s;
    s.address = entry.address;
    s.image = file;
    s.pixelsPerUnit = entry.pixelsPerUnit;
    // The stated size is a fallback. An entry with width 64 and no height gives a 64x100
    // placeholder; if its image is a 32x48 PNG, both numbers are replaced and the sprite is 32x48.
    s.width = entry.width.value_or(100);
    s.height = entry.height.value_or(100);
    if (!isFile(file)) {
        s.placeholder = true;
        return s;
    }
    std::string why;
    if (std::optional<PngSize> size = PngHeader::read(file, &why)) {
        s.width = size->width;
        s.height = size->height;
    } else {
        s.placeholder = true;
        if (problem) *problem = file.string() + ": " + why;
    }
    return s;
}

AudioClip AssetReader::readAudioClip(const ContentLocation& entry, const std::filesystem::path& file) {
    AudioClip c;
    c.address = entry.address;
    c.file = file;
    c.length = entry.length;
    c.silent = !isFile(file);
    return c;
}

} // namespace engine
