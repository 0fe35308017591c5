#pragma once
// One entry of the cross-promotion list: the app's name, its icon (read
// from the icon cache, else the fallback image "BackUpCross/<fileName>" of
// the content, else the entry is hidden) and a button that opens its store
// page while the field is enabled.

#include "game/ui/crosspromo/CrossPromoItem.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

#include <string>

namespace engine {
class Button;
class RawImage;
class UiText;
} // namespace engine

namespace game {

class CrossPromoSingleField : public engine::Behaviour {
public:
    engine::Handle<engine::UiText> gameName;
    engine::Handle<engine::RawImage> icon;
    engine::Handle<engine::Button> button;
    std::string fileName;
    CrossPromoItem::CrossData crossData;

    void SetUp();
    void SetUpGameName(const std::string& name);
    void SetUpFileName(const std::string& name);
    void SetUpIcon();
    void ClickButton();

    void onEnable() override;
    void onDisable() override;
};

} // namespace game
