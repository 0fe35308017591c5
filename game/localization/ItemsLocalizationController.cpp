#include "game/localization/ItemsLocalizationController.h"

#include <charconv>

namespace game {

int ItemsLocalizationController::GetLocalizationID(std::string_view key) const {
    for (const ItemLocalization& item : items) {
        if (item.localizationKey != key) continue;
        int id = 0;
        const char* begin = item.localizationID.data();
        const char* end = begin + item.localizationID.size();
        auto [ptr, ec] = std::from_chars(begin, end, id);
        return ec == std::errc() && ptr == end ? id : 0;
    }
    return 0;
}

} // namespace game
