/*
 * Filters catalogue entries by label and gathers the pack names of a list of entries, both by
 * plain scans that keep the input order.
 */
#include "engine/content/ContentLabels.h"

#include <algorithm>

namespace engine {

std::vector<ContentLocation> ContentLabels::locate(const std::vector<ContentLocation>& entries,
                                                   const std::vector<std::string>& labels, MergeMode mode) {
    std::vector<ContentLocation> found;
    // Needed for Intersection: every one of zero labels is trivially carried, so without this
    // return an empty request would match the whole catalogue.
    if (labels.empty()) return found;
    for (const ContentLocation& e : entries) {
        const bool match = mode == MergeMode::Intersection
                               ? e.hasLabels(labels)
                               : std::any_of(labels.begin(), labels.end(), [&](const std::string& l) { return e.hasLabel(l); });
        if (match) found.push_back(e);
    }
    return found;
}

std::vector<std::string> ContentLabels::packsOf(const std::vector<ContentLocation>& locations) {
    std::vector<std::string> packs;
    for (const ContentLocation& e : locations)
        if (!e.pack.empty() && std::find(packs.begin(), packs.end(), e.pack) == packs.end()) packs.push_back(e.pack);
    return packs;
}

} // namespace engine
