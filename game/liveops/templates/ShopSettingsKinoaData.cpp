/*
 * Turns the received settings into the record the game keeps: From copies the plain fields,
 * converts the item type and then derives the image names from the links already copied.
 */
#include "game/liveops/templates/ShopSettingsKinoaData.h"

#include "game/liveops/templates/ShopSettingsKinoa.h"

namespace game {

namespace {

bool isLink(const std::string& url) {
    // The scheme may stand anywhere in the text, and the search is case-sensitive.
    return url.find("https://") != std::string::npos || url.find("http://") != std::string::npos;
}

} // namespace

ShopSettingsKinoaData ShopSettingsKinoaData::From(const ShopSettingsKinoa& s) {
    ShopSettingsKinoaData d;
    d.Section_Title = s.Section_Title;
    d.Order = s.Order;
    d.Type = s.Type;
    d.Biling_ID = s.Biling_ID;
    d.Biling_ID_Before = s.Biling_ID_Before;
    d.Price_In_Coins = s.Price_In_Coins;
    d.Price_In_Coins_Before = s.Price_In_Coins_Before;
    d.Item_Type = engine::parseEnum<KinoaShopType>(s.Item_Type, true).value_or(KinoaShopType::None);
    d.Reward_Amount = s.Reward_Amount;
    d.Cap_Amount = s.Cap_Amount;
    d.Cap_Timer = s.Cap_Timer;
    d.Art_Asset_Url = s.Art_Asset_Url;
    d.Art_Asset_Size = s.Art_Asset_Size;
    d.Discount_Badge = s.Discount_Badge;
    d.Badge_Text_Color = s.Badge_Text_Color;
    d.Badge_BG_Color = s.Badge_BG_Color;
    d.Shop_BG_Url = s.Shop_BG_Url;
    d.Box_BG_Url = s.Box_BG_Url;
    // Must follow the copying of the three links, because the names are cut from them; a link
    // without a scheme leaves its name empty.
    d.SetImageNames();
    return d;
}

void ShopSettingsKinoaData::SetImageNames() {
    if (isLink(Art_Asset_Url)) Art_Asset_ImageName = GetFileName(Art_Asset_Url);
    if (isLink(Shop_BG_Url)) Shop_BG_ImageName = GetFileName(Shop_BG_Url);
    if (isLink(Box_BG_Url)) Box_BG_ImageName = GetFileName(Box_BG_Url);
}

std::string ShopSettingsKinoaData::GetFileName(const std::string& url) {
    const size_t slash = url.rfind('/');
    const size_t dot = url.rfind('.');
    // "art/box.v2.png" gives "box.v2"; a link whose last segment has no dot, such as "a.b/pic",
    // gives "" since its last slash comes after its last dot.
    if (slash == std::string::npos || dot == std::string::npos || slash >= dot) return {};
    return url.substr(slash + 1, dot - slash - 1);
}

} // namespace game
