#pragma once
// Small helpers the offer screens share: show or hide an object or text by
// handle, set a label, show a downloaded picture in a raw image, offer
// texts ("text:4001" reads text 4001 of the current language), the
// countdown texts, the discount percent and the level flow after an offer
// dialog opened from a level end.

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/Texture.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UiText.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace game::offer_ui {

void show(const engine::Handle<engine::GameObject>& object, bool shown);
void show(const engine::Handle<engine::UiText>& text, bool shown);
void setText(const engine::Handle<engine::UiText>& label, const std::string& text);
// With `nativeSize` the rect takes the picture's size.
void showPicture(const engine::Handle<engine::RawImage>& image, const std::shared_ptr<const engine::Texture>& picture, bool nativeSize);
std::string offerText(const std::string& text);
// "1d 1h", "1h 02m 05s", "1m 05s" for the dialog; "1d 1h", "1h 2m", "0m 59s" for an icon.
std::string dialogCountdown(int64_t seconds);
std::string iconCountdown(int64_t seconds);
// 100 - price / oldPrice * 100, rounded half to even, when strictly between 0 and 100.
std::optional<int> discountPercent(float price, float oldPrice);
// A dialog opened from a level end was closed: the next level follows, once.
void continueLevelFlowIfFromLevelEnd();

} // namespace game::offer_ui
