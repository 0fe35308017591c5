/*
 * Decides whether a message may show and keeps the counts behind that decision. CanShow only reads
 * the settings store, while RecordShown writes a show count, a last-show time and, for a recurring
 * cap, a period record. Both build their keys from the same prefixes and message id, so changing
 * either part loses the stored history.
 */
#include "game/liveops/templates/TemplateCaps.h"

#include "engine/services/SettingsStore.h"
#include "game/EngineAccess.h"
#include "game/offers/OfferImageLoader.h"

#include <charconv>

namespace game {

namespace {

// Returns false so that a failed check can set the reason and leave CanShow in one statement.
bool shut(std::string* why, const std::string& reason) {
    if (why) *why = reason;
    return false;
}

// The period record: "<period start> <shows in it>".
struct Period {
    int64_t start = 0;
    int shows = 0;
};

Period readPeriod(const std::string& text) {
    Period p;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    auto [mid, ec] = std::from_chars(first, last, p.start);
    // The number must be followed directly by a space. Empty or malformed text gives {0, 0}, which
    // counts as no shows yet.
    if (ec != std::errc() || mid == last || *mid != ' ') return {};
    if (std::from_chars(mid + 1, last, p.shows).ec != std::errc() || p.shows < 0) return {};
    return p;
}

} // namespace

std::string TemplateCaps::Key(const char* prefix, const std::string& messageId) {
    return prefix + OfferImageLoader::HashText(OfferImageLoader::LinkHash(messageId));
}

int64_t TemplateCaps::ReadTime(const std::string& key) {
    const std::string text = settingsStore().getString(key);
    int64_t value = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc()) return 0;
    return value;
}

int TemplateCaps::ShownCount(const std::string& messageId) {
    const int shown = settingsStore().getInt(Key(kShownPrefix, messageId), 0);
    // A negative stored count is read as 0, so it cannot add extra shows under the total cap.
    return shown < 0 ? 0 : shown;
}

// The checks run in a fixed order, and *why names just the first that fails; it is left untouched
// when the message may show.
bool TemplateCaps::CanShow(const InAppMessageSO::TemplateData& m, int64_t now, std::string* why) {
    if (m.start_time_schedule > 0 && now < m.start_time_schedule) return shut(why, "its schedule has not begun");
    if (m.end_time_schedule && *m.end_time_schedule > 0 && now >= *m.end_time_schedule) return shut(why, "its schedule has ended");
    if (m.isEligibilityUsed && m.eligabilityActual <= 0) return shut(why, "it is not eligible");
    if (m.capingTotalLimitEnabled && ShownCount(m.MessageId) >= m.cappingTotalLimit) return shut(why, "its total cap is reached");
    if (m.recurrentLimitEnabled) {
        if (m.recurrentPeriod < 1 || m.recurrentAmount < 1) return shut(why, "its recurring cap allows no show");
        const Period p = readPeriod(settingsStore().getString(Key(kPeriodPrefix, m.MessageId)));
        // With start 1000, period 3600 and amount 2, two recorded shows shut the message until
        // 4600. A clock set back before the start does not block it.
        if (now >= p.start && now - p.start < m.recurrentPeriod && p.shows >= m.recurrentAmount)
            return shut(why, "its recurring cap is reached");
    }
    if (m.coolDownEnabled) {
        const std::string key = Key(kLastShownPrefix, m.MessageId);
        // A message with no recorded show skips the cool-down altogether.
        if (settingsStore().hasKey(key)) {
            const int64_t last = ReadTime(key);
            if (now >= last && now - last < m.coolDownPeriod) return shut(why, "it is cooling down");
        }
    }
    return true;
}

void TemplateCaps::RecordShown(const InAppMessageSO::TemplateData& m, int64_t now) {
    engine::SettingsStore& store = settingsStore();
    store.setInt(Key(kShownPrefix, m.MessageId), ShownCount(m.MessageId) + 1);
    store.setString(Key(kLastShownPrefix, m.MessageId), std::to_string(now));
    if (m.recurrentLimitEnabled && m.recurrentPeriod > 0) {
        const std::string key = Key(kPeriodPrefix, m.MessageId);
        Period p = readPeriod(store.getString(key));
        // A period starts with a show, not at fixed clock times: the first show outside the
        // running period opens a new one at `now`, counted as its show 1.
        if (now < p.start || now - p.start >= m.recurrentPeriod) p = {now, 0};
        ++p.shows;
        store.setString(key, std::to_string(p.start) + " " + std::to_string(p.shows));
    }
    store.save();
}

} // namespace game
