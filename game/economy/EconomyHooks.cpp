/*
 * Keeps one process-wide table of callbacks and runs them for whichever economy is passed in.
 * Notices sit in lists keyed by owner, while the video player is a single slot in which the latest
 * registration wins. Registering and telling share that table, so a hook added after a notice went
 * out hears only the later ones.
 */
#include "game/economy/EconomyHooks.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace game {

namespace {

using NoticeList = std::vector<std::pair<std::string, EconomyHooks::Notice>>;

// Registration, not game state: filled once per process like the type registry.
struct Hooks {
    NoticeList adsRemoved;
    NoticeList lowBalance;
    EconomyHooks::PlayVideo playVideo = nullptr;
};

Hooks& economyHooks() {
    static Hooks registered;
    return registered;
}

// A replaced hook keeps its owner's old place in the order. A null notice may be stored: it
// silences that owner, because tellNotices skips it.
void putNotice(NoticeList& list, const std::string& owner, EconomyHooks::Notice notice) {
    auto it = std::find_if(list.begin(), list.end(), [&owner](const auto& e) { return e.first == owner; });
    if (it != list.end()) it->second = notice;
    else list.emplace_back(owner, notice);
}

void tellNotices(const NoticeList& list, EconomyManager& economy) {
    // Adding to the vector during the loop could reallocate it and break the iteration; a hook
    // added now is first called at the next notice.
    const NoticeList copy = list; // a hook may add another
    for (const auto& [owner, notice] : copy)
        if (notice) notice(economy);
}

} // namespace

void EconomyHooks::onAdsRemoved(const std::string& owner, Notice notice) { putNotice(economyHooks().adsRemoved, owner, notice); }
void EconomyHooks::onLowBalance(const std::string& owner, Notice notice) { putNotice(economyHooks().lowBalance, owner, notice); }
void EconomyHooks::setVideoPlayer(PlayVideo play) { economyHooks().playVideo = play; }

void EconomyHooks::adsRemoved(EconomyManager& economy) { tellNotices(economyHooks().adsRemoved, economy); }
void EconomyHooks::lowBalance(EconomyManager& economy) { tellNotices(economyHooks().lowBalance, economy); }

bool EconomyHooks::playVideo(EconomyManager& economy, const std::string& placement) {
    const PlayVideo play = economyHooks().playVideo;
    return play && play(economy, placement);
}

} // namespace game
