/*
 * Maps content types to their catalogue names and back through one table, and holds the label
 * tests and the path check for entries.
 */
#include "engine/content/ContentLocation.h"

#include <algorithm>
#include <array>
#include <filesystem>

namespace engine {

namespace {

// The count must match the rows. A count too high leaves a zeroed pair at the end, and an empty
// name would then parse as Template.
constexpr std::array<std::pair<ContentType, std::string_view>, 7> kTypeNames{{
    {ContentType::Template, "template"},
    {ContentType::Scene, "scene"},
    {ContentType::Sprite, "sprite"},
    {ContentType::Audio, "audio"},
    {ContentType::Font, "font"},
    {ContentType::Text, "text"},
    {ContentType::JsonDocument, "json"},
}};

} // namespace

std::string_view contentTypeName(ContentType type) {
    for (const auto& [t, name] : kTypeNames)
        if (t == type) return name;
    return "unknown";
}

std::optional<ContentType> parseContentType(std::string_view name) {
    for (const auto& [t, n] : kTypeNames)
        if (n == name) return t;
    return std::nullopt;
}

bool ContentLocation::hasLabel(std::string_view label) const {
    return std::find(labels.begin(), labels.end(), label) != labels.end();
}

bool ContentLocation::hasLabels(const std::vector<std::string>& wanted) const {
    return std::all_of(wanted.begin(), wanted.end(), [this](const std::string& l) { return hasLabel(l); });
}

std::string checkRelativePath(std::string_view file) {
    std::filesystem::path p{std::string(file)};
    // Stricter than is_absolute(): on Windows "C:a" and "/a" are not absolute, yet both would
    // escape a folder they are joined to.
    if (p.has_root_name() || p.has_root_directory()) return "absolute path";
    for (const auto& part : p)
        if (part == "..") return "path leaves its folder (\"..\")";
    return {};
}

} // namespace engine
