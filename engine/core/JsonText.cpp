#include "engine/core/JsonText.h"

namespace engine {

Json JsonText::parse(std::string_view text, bool& cut) {
    cut = false;
    auto limit = [&cut](int depth, Json::parse_event_t event, Json&) {
        const bool opens = event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
        if (opens && depth >= kMaxDepth) {
            cut = true;
            return false;
        }
        return true;
    };
    return Json::parse(text, limit);
}

std::string JsonText::cutMessage() {
    return "nested deeper than " + std::to_string(kMaxDepth) + " levels; the deeper values are left out";
}

} // namespace engine
