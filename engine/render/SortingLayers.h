#pragma once
// The ordered list of sorting layers renderers are drawn by: a layer later
// in the list draws over an earlier one. "Default" always exists (first
// unless the list puts it elsewhere). Main thread only.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SortingLayers {
public:
    // Replaces the list. Empty and repeated names are logged and left out;
    // "Default" is put first when missing.
    static void set(const std::vector<std::string>& names);
    static const std::vector<std::string>& names();
    // Position in the list, or -1 when there is no such layer.
    static int indexOf(std::string_view name);
    // Position used for drawing: an unknown name is logged once and draws as "Default".
    static int drawIndex(std::string_view name);
    static void reset(); // just "Default"
};

} // namespace engine
