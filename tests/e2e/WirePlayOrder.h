#pragma once
// Playing rooms of the play order one after another over the wire as a
// player does: the pop-ups a room's start opens closed, story lines tapped
// away, each finished room's dialog pressed on into the next room.
#include "RoomWalkthrough.h"
#include "WireLevelDone.h"
#include "WireRoomA1Play.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace e2e {

// The rooms of the play order ("A1", "A2", ...), from the shipped level list.
inline std::vector<std::string> playOrder() {
    std::ifstream file(kContent + "/levels/LevelList.json");
    const Json list = Json::parse(file, nullptr, false);
    std::vector<std::string> rooms;
    if (list.is_discarded() || !list.contains("levels")) return rooms;
    for (const Json& level : list.at("levels")) {
        const std::string path = level.get<std::string>(); // "Levels/Room A1"
        rooms.push_back(path.substr(path.rfind(' ') + 1));
    }
    return rooms;
}

inline std::set<std::string> objectsOf(const std::string& room) {
    std::set<std::string> names;
    walkthrough_detail::namesIn(walkthrough_detail::readJson(roomFolder(room) + "/InteractableAssets.json"),
                                     names);
    return names;
}

// The close buttons of the dialogs the game opens by itself at a room's
// start (live events, offers, the rating, the wheel); a player closes them.
inline const char* const kPopUpCloses[] = {
    "LiveOpsEntranceClose", "LiveOpsPreStartClose", "LiveOpsBackupClose", "OfferCloseButton", "CouponClose",
    "DiscountClose", "XmasClose", "KinoaDarkClose", "KinoaOneCtaDialogClose", "KinoaProgressionDialogClose",
    "KinoaRollingThreeCtaDialogClose", "KinoaRollingTwoCtaDialogClose", "KinoaThreeCtaDialogClose",
    "KinoaTwoCtaDialogClose", "RateCloseButton", "SpinCloseButton", "RemoveBannerCloseButton"};

// The test ids that show now, from one look at the object tree.
class Showing {
public:
    explicit Showing(Client& client) {
        for (const auto& o : client.GetObjectTree().objects)
            if (o.active) ids_.insert(o.id);
    }
    // Whether `id` shows: its own key or one that ends in "--<id>", as the
    // registry finds it.
    bool has(const std::string& id) const {
        if (ids_.count(id)) return true;
        const std::string dashed = "--" + id;
        return std::any_of(ids_.begin(), ids_.end(), [&](const std::string& key) {
            return key.size() > dashed.size() && key.compare(key.size() - dashed.size(), dashed.size(), dashed) == 0;
        });
    }

private:
    std::set<std::string> ids_;
};

// Closes one of them if it shows; whether it did.
inline bool closeAPopUp(Client& client, const Showing& now) {
    for (const char* close : kPopUpCloses)
        if (now.has(close)) {
            errorCodeOf([&] { client.Tap(close); });
            return true;
        }
    return false;
}

// The buttons of the dialogs that show, for a failure's message.
inline std::string dialogButtons(Client& client) {
    std::string out;
    for (const auto& o : client.GetObjectTree().objects)
        if (o.active && o.type == "Button" && o.debugPath.find("DialogCanvas/") != std::string::npos &&
            o.debugPath.find("/Track/") == std::string::npos)
            out += " " + o.id;
    return out.empty() ? " none" : out;
}

// Taps a story line away if one shows; whether one did.
inline bool tapStoryAway(Client& client, const Showing& now) {
    if (!now.has("StoryTapToContinue")) return false;
    tapUntilGone(client, "StoryTapToContinue", "StoryDialogText");
    return true;
}

// Each look at the object tree (a whole tree over the wire) costs more than
// the game time between looks, in the sanitized builds most of all.
inline constexpr int kLookMs = 250;

// Closes what opens over a room that has just come up, story lines tapped
// away, until nothing has opened for a few looks.
inline void closePopUps(Client& client) {
    errorCodeOf([&] { client.WaitForCondition("ready", 10000); });
    for (int quiet = 0, polls = 0; quiet < 3 && polls < 48; ++polls) {
        const Showing now(client);
        const bool closed = tapStoryAway(client, now) || closeAPopUp(client, now);
        quiet = closed ? 0 : quiet + 1;
        if (!closed) client.Wait(kLookMs);
    }
}

// An object of Room `from` that Room `to` lacks, whose going means the room
// changed: its walkthrough's first object where it can be.
inline std::string goneMarkOf(const Walkthrough& from, const std::string& to) {
    const std::set<std::string> next = objectsOf(to);
    const WalkthroughStep& first = from.steps.front();
    const std::string name = first.kind == WalkthroughStep::Kind::CloseUp ? first.closeUp.trigger : first.object;
    if (name.find(':') == std::string::npos && !next.count(name)) return walkthroughId(name);
    for (const std::string& own : objectsOf(from.room))
        if (!next.count(own)) return walkthroughId(own);
    return {};
}

// Goes on from a finished room as a player does until the next room is up:
// a story line that opens is tapped away, the level-done dialog's continue
// pressed once its battle-pass animation no longer blocks it. The next room
// is up once a continue was pressed, no such dialog shows, `nextMark` (the
// next room's first object) shows and `goneMark` (one the next room lacks)
// is gone.
inline bool goOnAfterFinish(Client& client, const std::string& goneMark, const std::string& nextMark) {
    bool pressed = false;
    auto press = [&](const std::string& id) {
        if (errorCodeOf([&] { client.Tap(id); }) == "<no error>") pressed = true;
    };
    for (int i = 0; i < 240; ++i) {
        const Showing now(client);
        const bool dialog = now.has(kLevelDoneContinue) || now.has(kBattlePassContinue) || now.has(kA1Continue);
        if (pressed && !dialog && now.has(nextMark) && (goneMark.empty() || !now.has(goneMark))) return true;
        if (tapStoryAway(client, now) || closeAPopUp(client, now)) continue;
        if (now.has(kA1Continue)) {
            press(kA1Continue);
        } else if (now.has(kLevelDoneContinue)) {
            press(kLevelDoneContinue);
        } else if (now.has(kBattlePassContinue) && !now.has(kBattlePassBlockPanel)) {
            press(kBattlePassContinue);
        }
        client.Wait(kLookMs);
    }
    return false;
}

inline std::string stateOf(Client& client, const std::string& room) {
    std::string state;
    errorCodeOf([&] { state = client.GetPlayerPref("LevelStateRoom" + room.substr(0, 1) + "Room " + room); });
    return state;
}

} // namespace e2e
