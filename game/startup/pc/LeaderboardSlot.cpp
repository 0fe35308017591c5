/*
 * Draws one leaderboard entry into interface elements reached through handles. SetSlot takes one
 * of three paths: the player's own row, a row without a usable rank, or a ranked row, with
 * wholeNumber separating the last two. An element whose handle is empty is skipped and the rest is
 * still drawn.
 */
#include "game/startup/pc/LeaderboardSlot.h"

#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/localization/LocalizeMe.h"

#include <charconv>
#include <optional>

namespace game {

namespace {

void show(const engine::Handle<engine::GameObject>& object, bool on) {
    if (engine::GameObject* o = object.get()) o->setActive(on);
}

void showImage(const engine::Handle<engine::UiImage>& image, bool on) {
    if (engine::UiImage* i = image.get()) i->setEnabled(on);
}

std::optional<long long> wholeNumber(const std::string& text) {
    long long value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The whole text must be consumed: "12" gives 12 and "-1" gives -1, but "12a", " 12", "+12"
    // and a number too large for long long give nullopt.
    if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
    return value;
}

} // namespace

void LeaderboardSlot::SetSlot(const std::string& rank, const std::string& userName, int points, const std::string& avatar,
                              engine::Color) {
    for (const auto& medal : medals) show(medal, false);
    if (myUser) {
        showImage(backgroundImage, false);
        show(dividerObj, true);
        return;
    }
    if (engine::UiText* t = rankText.get()) t->text = rank;
    if (engine::UiText* t = userNameText.get()) t->text = userName == "Empty" ? std::string() : userName;
    const std::optional<long long> r = rank == "/" ? std::nullopt : wholeNumber(rank);
    if (!r) {
        if (engine::UiText* t = rankText.get()) t->color = kRankBrown;
    } else {
        // The lower bound is tested before the cast to an unsigned index. Rank 2 shows medals[1];
        // rank 3 with two medals listed shows none.
        if (*r >= 1 && *r <= 3 && static_cast<std::size_t>(*r) <= medals.size()) show(medals[static_cast<std::size_t>(*r - 1)], true);
        const bool top = *r <= 3;
        if (engine::UiText* t = rankText.get()) t->color = top ? kWhite : kRankBrown;
        showImage(backgroundImage, top);
        show(dividerObj, !top);
    }
    if (engine::UiText* t = pointsText.get()) t->text = std::to_string(points);
    if (engine::UiImage* a = avatarImage.get()) {
        a->sprite = avatar;
        a->color = avatar.empty() ? engine::Color{1, 1, 1, 0} : kWhite;
    }
}

} // namespace game
