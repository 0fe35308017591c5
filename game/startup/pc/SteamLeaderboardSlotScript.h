#pragma once
// A row of the desktop highscore panel: the parts a filled row shows. It has
// no behaviour of its own.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace engine {
class UiImage;
class UiText;
}

namespace game {

class SteamLeaderboardSlotScript : public engine::Behaviour {
public:
    engine::Handle<engine::UiText> index_text;
    engine::Handle<engine::UiImage> avatar_image;
    engine::Handle<engine::UiText> name_text;
    engine::Handle<engine::UiText> points_text;
    engine::Handle<engine::GameObject> trophies;
};

} // namespace game
