/*
 * Translates template keys to dialogs and back by scanning one compile-time table. Each key and
 * each dialog appears in it once, so the two lookups undo each other.
 */
#include "game/liveops/templates/TemplateKinds.h"

#include <array>
#include <utility>

namespace game {

namespace {

// A second row with the same dialog would make KeyFor return only the first key.
constexpr std::array kKinds{
    std::pair{std::string_view("one_cta"), DialogIDs::MainCTADialog_Kinoa},
    std::pair{std::string_view("two_cta"), DialogIDs::MainTwoCTADialog_Kinoa},
    std::pair{std::string_view("three_cta"), DialogIDs::MainThreeCTADialog_Kinoa},
    std::pair{std::string_view("rolling_two_cta"), DialogIDs::RollingTwoCtaDialog},
    std::pair{std::string_view("rolling_three_cta"), DialogIDs::RollingThreeCtaDialog},
    std::pair{std::string_view("progression"), DialogIDs::ProgressionDialog_Kinoa},
    std::pair{std::string_view("dark"), DialogIDs::DarkTemplateDialog_Kinoa},
};

} // namespace

std::optional<DialogIDs> TemplateKinds::DialogFor(std::string_view templateKey) {
    for (const auto& [key, dialog] : kKinds)
        if (key == templateKey) return dialog;
    return std::nullopt;
}

std::string_view TemplateKinds::KeyFor(DialogIDs dialog) {
    for (const auto& [key, id] : kKinds)
        if (id == dialog) return key;
    // An empty view means no match, as no row has an empty key.
    return {};
}

} // namespace game
