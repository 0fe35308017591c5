#pragma once
// A live-ops shop item as the game keeps it: the fields of ShopSettingsKinoa,
// its item type as a ShopType, and the file names of its three images (the
// last path segment of each http(s) link without its extension).

#include "engine/util/EnumNames.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace game {

class ShopSettingsKinoa;

enum class KinoaShopType { None = 0, Coins = 1, Hints = 2, Skips = 3, Hotspots = 4 };

struct ShopSettingsKinoaData {
    std::string Section_Title;
    int Order = 0;
    std::string Type;
    std::string Biling_ID;
    std::string Biling_ID_Before;
    int Price_In_Coins = 0;
    int Price_In_Coins_Before = 0;
    KinoaShopType Item_Type = KinoaShopType::None;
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
    std::string Art_Asset_ImageName;
    std::string Shop_BG_ImageName;
    std::string Box_BG_ImageName;

    // The record of a received item, its type read by name ignoring case
    // (None for an unknown name), its image names set.
    static ShopSettingsKinoaData From(const ShopSettingsKinoa& settings);
    // Each image whose link holds "https://" or "http://" gets the name of GetFileName.
    void SetImageNames();
    // The text between the last "/" and the last "."; "" when either is
    // missing or the "/" is not before the ".".
    static std::string GetFileName(const std::string& url);

    bool operator==(const ShopSettingsKinoaData&) const = default;
};

} // namespace game

DESKBOUND_ENUM_NAMES(game::KinoaShopType, None, Coins, Hints, Skips, Hotspots);
