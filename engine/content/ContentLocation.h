#pragma once
// One catalogue entry: where a piece of content lives and what it is.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class ContentType { Template, Scene, Sprite, Audio, Font, Text, JsonDocument };

// "template", "scene", "sprite", "audio", "font", "text", "json".
std::string_view contentTypeName(ContentType type);
std::optional<ContentType> parseContentType(std::string_view name);

struct ContentLocation {
    std::string address;             // unique key, "Rooms/A1/Content"
    std::string file;                // relative to the content folder, or to the pack's
                                     // folder when `pack` is set; may be empty for sprites
                                     // and audio (placeholder / silent clip)
    ContentType type = ContentType::JsonDocument;
    std::vector<std::string> labels;
    std::string pack;                // empty: shipped in the build
    float length = 0;                // audio: seconds
    float pixelsPerUnit = 100;       // sprite
    std::optional<int> width, height; // sprite: the stated size in pixels

    bool hasLabel(std::string_view label) const;
    // True when the entry carries every one of the labels.
    bool hasLabels(const std::vector<std::string>& wanted) const;
};

// Empty when `file` is a relative path that stays inside its folder;
// otherwise why not (absolute, or with a ".." component).
std::string checkRelativePath(std::string_view file);

} // namespace engine
