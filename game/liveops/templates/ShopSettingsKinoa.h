#pragma once
// One shop item of the live-ops feature settings ("$type" "velbun_shop_test"):
// its section, order, prices in money and coins, what it gives and its art.
// Each JSON member has the field's name; a missing member or one of another
// type keeps the field's default.

#include "game/liveops/templates/FeatureSettingsDataKinoa.h"

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace game {

class ShopSettingsKinoa : public FeatureSettingsDataKinoa {
public:
    static constexpr const char* kDiscriminator = "velbun_shop_test";

    std::string Section_Title;
    int Order = 0;
    std::string Type;
    std::string Biling_ID;
    std::string Biling_ID_Before;
    int Price_In_Coins = 0;
    int Price_In_Coins_Before = 0;
    std::string Item_Type;
    int Reward_Amount = 0;
    int Cap_Amount = 0;
    int Cap_Timer = 0;
    std::string Art_Asset_Url;
    float Art_Asset_Size = 0;
    bool Discount_Badge = false;
    std::string Badge_Text_Color;
    std::string Badge_BG_Color;
    std::string Shop_BG_Url;
    std::string Box_BG_Url;

    static ShopSettingsKinoa FromJson(const nlohmann::json& record);
};

} // namespace game
