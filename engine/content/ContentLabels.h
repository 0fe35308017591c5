#pragma once
// Content looked up by label, as label-based downloads need it: the entries
// carrying any (Union) or every (Intersection) of a set of labels, and the
// packs those entries are read from (install-time ones included; their
// bytes are there). Entries of the build's own folder name no pack.

#include "engine/content/ContentLocation.h"

#include <string>
#include <vector>

namespace engine {

enum class MergeMode { Union, Intersection };

class ContentLabels {
public:
    // In catalogue order; no labels gives no entries.
    static std::vector<ContentLocation> locate(const std::vector<ContentLocation>& entries,
                                               const std::vector<std::string>& labels, MergeMode mode);
    // Each pack once, in the order first met.
    static std::vector<std::string> packsOf(const std::vector<ContentLocation>& locations);
};

} // namespace engine
