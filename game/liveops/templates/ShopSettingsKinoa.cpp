/*
 * Copies a JSON record into a plain settings value, member by member and without interpreting the
 * values. Item_Type stays text here and becomes an enum value later, in
 * ShopSettingsKinoaData::From.
 */
#include "game/liveops/templates/ShopSettingsKinoa.h"

#include "game/liveops/templates/TemplateJson.h"

namespace game {

using template_json::read;

ShopSettingsKinoa ShopSettingsKinoa::FromJson(const nlohmann::json& o) {
    ShopSettingsKinoa s;
    // The string must match the JSON member's spelling, "Biling_ID" included: under a changed name
    // the member would count as missing and the field would silently keep its default.
    read(o, "Section_Title", s.Section_Title);
    read(o, "Order", s.Order);
    read(o, "Type", s.Type);
    read(o, "Biling_ID", s.Biling_ID);
    read(o, "Biling_ID_Before", s.Biling_ID_Before);
    read(o, "Price_In_Coins", s.Price_In_Coins);
    read(o, "Price_In_Coins_Before", s.Price_In_Coins_Before);
    read(o, "Item_Type", s.Item_Type);
    read(o, "Reward_Amount", s.Reward_Amount);
    read(o, "Cap_Amount", s.Cap_Amount);
    read(o, "Cap_Timer", s.Cap_Timer);
    read(o, "Art_Asset_Url", s.Art_Asset_Url);
    read(o, "Art_Asset_Size", s.Art_Asset_Size);
    read(o, "Discount_Badge", s.Discount_Badge);
    read(o, "Badge_Text_Color", s.Badge_Text_Color);
    read(o, "Badge_BG_Color", s.Badge_BG_Color);
    read(o, "Shop_BG_Url", s.Shop_BG_Url);
    read(o, "Box_BG_Url", s.Box_BG_Url);
    return s;
}

} // namespace game
