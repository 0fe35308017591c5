/*
 * Stores one step number per message and moves it forward box by box. Marker and Granted are a
 * pair: the text one writes, the other parses, so their format must change together.
 */
#include "game/liveops/templates/RollingTemplateProgress.h"

#include "engine/services/SettingsStore.h"
#include "game/EngineAccess.h"
#include "game/offers/OfferImageLoader.h"

#include <charconv>

namespace game {

std::string RollingTemplateProgress::Key(const std::string& messageId) {
    return "KinoaRollingStep_" + OfferImageLoader::HashText(OfferImageLoader::LinkHash(messageId));
}

int RollingTemplateProgress::Step(const std::string& messageId) {
    const int step = settingsStore().getInt(Key(messageId), 0);
    return step < 0 ? 0 : step;
}

void RollingTemplateProgress::Completed(const std::string& messageId, int box) {
    // A repeated grant is ignored: with step 1, completing box 0 again changes nothing.
    if (box != Step(messageId)) return;
    settingsStore().setInt(Key(messageId), box + 1);
    settingsStore().save();
}

std::string RollingTemplateProgress::Marker(const std::string& messageId, int box) {
    return kMarker + std::to_string(box) + ":" + messageId;
}

void RollingTemplateProgress::Granted(const std::string& additionalData) {
    const std::string marker = kMarker;
    if (additionalData.rfind(marker, 0) != 0) return;
    // The first colon after the marker ends the number, so "kinoa_rolling:2:a:b" gives box 2 and
    // message "a:b".
    const size_t colon = additionalData.find(':', marker.size());
    if (colon == std::string::npos) return;
    int box = -1;
    const char* first = additionalData.data() + marker.size();
    const char* last = additionalData.data() + colon;
    // An empty or overflowing number leaves box at -1 and is dropped.
    if (std::from_chars(first, last, box).ptr != last || box < 0) return;
    Completed(additionalData.substr(colon + 1), box);
}

} // namespace game
