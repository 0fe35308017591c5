/*
 * Turns the cross-promotion JSON into entries and back through the engine's record functions, and
 * sends a pressed entry to the platform's store links.
 */
#include "game/ui/crosspromo/CrossPromoItem.h"

#include "engine/core/JsonRecord.h"
#include "engine/log/Log.h"
#include "game/ui/book/BookStatics.h"
#include "game/ui/crosspromo/CrossPromoGuards.h"
#include "platform/Services.h"

namespace game {

// True means the package name passed the check; it is also returned when there is no links
// service.
bool CrossPromoItem::CrossData::OpenLink() const {
    if (!CrossPromoGuards::IsValidPackageName(packageName)) {
        engine::Log::warning("CrossPromo", "not a package name, no store link: " + packageName);
        return false;
    }
    // Set before the store page is requested, so that it already holds when the player comes back.
    bookStatics.skipNextAppOpenOnResume = true;
    if (auto& links = platform::services().links)
        links->openStorePage(packageName, platform::CallOrigin::UserAction);
    return true;
}

bool CrossPromoItem::LoadFromJson(const std::string& json) { return engine::fromJsonOverwrite(json, *this); }

std::string CrossPromoItem::GetJson() const { return engine::toJson(*this); }

} // namespace game
