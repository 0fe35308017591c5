#pragma once
// One row of the desktop leaderboard dialog. SetSlot hides the medals; the
// player's own row (myUser) only hides its background and shows its divider.
// Other rows show the rank and the name ("Empty" shows as no text). Rank
// "/" (no rank) and any rank that is not a whole number are drawn dark brown
// with background and divider left as they are; ranks up to 3 (0 and
// negative ones too) are white with the background and no divider, and 1 to
// 3 show their medal; higher ranks are dark brown with the divider and no
// background. The avatar is white with a picture and fully transparent
// without one. The colour argument is not used.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"

#include <string>
#include <vector>

namespace engine {
class UiImage;
class UiText;
}

namespace game {

class LocalizeMe;

class LeaderboardSlot : public engine::Behaviour {
public:
    static constexpr engine::Color kRankBrown{47 / 255.0f, 39 / 255.0f, 35 / 255.0f, 1};
    static constexpr engine::Color kWhite{1, 1, 1, 1};

    engine::Handle<engine::UiImage> avatarImage;
    engine::Handle<engine::UiText> rankText;
    engine::Handle<engine::UiText> userNameText;
    engine::Handle<engine::UiText> pointsText;
    engine::Handle<LocalizeMe> pointsLocalization;
    engine::Handle<engine::UiImage> backgroundImage;
    engine::Handle<engine::GameObject> dividerObj;
    engine::Color yellowColor{252 / 255.0f, 255 / 255.0f, 191 / 255.0f, 1};
    std::vector<engine::Handle<engine::GameObject>> medals; // ranks 1 to 3
    bool myUser = false;

    // `avatar` is a sprite address; empty for no picture.
    void SetSlot(const std::string& rank, const std::string& userName, int points, const std::string& avatar,
                 engine::Color color);
};

} // namespace game
