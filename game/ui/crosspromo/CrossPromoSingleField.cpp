/*
 * Shows one CrossData and forwards presses to its OpenLink. SetUp copies the entry's name and file
 * name into the field, and SetUpIcon then tries the cached file, the content's fallback and
 * finally hiding the whole object. Hiding is not undone here: whoever refills the field activates
 * it first, as CrossPromoList::Fill does.
 */
#include "game/ui/crosspromo/CrossPromoSingleField.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/PngIO.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UiText.h"
#include "game/EngineAccess.h"
#include "game/Constants.h"
#include "game/ui/crosspromo/CrossPromoController.h"
#include "game/ui/crosspromo/CrossPromoGuards.h"

#include <system_error>

namespace game {

void CrossPromoSingleField::SetUp() {
    SetUpGameName(crossData.gameNameAndroid);
    // Must come before SetUpIcon, which reads the member fileName and not crossData.
    fileName = crossData.fileName;
    SetUpIcon();
}

void CrossPromoSingleField::SetUpGameName(const std::string& name) {
    if (engine::UiText* t = gameName.get()) t->text = name;
}

void CrossPromoSingleField::SetUpFileName(const std::string& name) {
    fileName = name;
    SetUpIcon();
}

void CrossPromoSingleField::SetUpIcon() {
    engine::RawImage* image = icon.get();
    CrossPromoController* controller = CrossPromoController::instance.get();
    // Asks the controller first, so that a replaced cacheFolder is used for reading as well as for
    // downloading.
    const std::filesystem::path folder =
        controller ? controller->CacheFolder() : std::filesystem::path(Constants::dirPathCrossPromo());
    const auto path = CrossPromoGuards::CachePath(folder, fileName);
    if (!path) {
        engine::Log::warning("CrossPromo", "icon name refused: " + fileName);
        gameObject()->setActive(false);
        return;
    }
    std::error_code ec;
    if (std::filesystem::exists(*path, ec)) {
        // A file that exists but cannot be decoded falls through to the fallback image, without
        // the log line below.
        if (auto decoded = engine::PngIO::read(*path)) {
            auto texture = engine::RenderTexture::make(decoded->width(), decoded->height());
            texture->texture()->image() = std::move(*decoded);
            if (image) image->renderTexture = texture;
            return;
        }
    } else {
        engine::Log::error("CrossPromo", "no cached icon at " + path->string());
    }
    // fileName has passed the name guard by now, so it adds no separators to the content path.
    const std::string fallback = "BackUpCross/" + fileName;
    engine::Catalogue* content = catalogue();
    if (content && content->find(fallback)) {
        if (image) {
            // Drops the picture of an earlier set-up, so that the field does not keep a cached
            // icon beside the fallback name.
            image->renderTexture.reset();
            image->texture = fallback;
        }
        return;
    }
    gameObject()->setActive(false);
}

// Reads crossData at the time of the press, so a refilled field needs no new registration.
void CrossPromoSingleField::ClickButton() { crossData.OpenLink(); }

void CrossPromoSingleField::onEnable() {
    if (engine::Button* b = button.get()) b->onClick.add(this, &CrossPromoSingleField::ClickButton);
}

// Mirrors onEnable with the same object and method, keeping registrations balanced over repeated
// shows.
void CrossPromoSingleField::onDisable() {
    if (engine::Button* b = button.get()) b->onClick.remove(this, &CrossPromoSingleField::ClickButton);
}

} // namespace game
