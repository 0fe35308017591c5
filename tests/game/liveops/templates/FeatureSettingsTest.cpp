// The live-ops feature settings: records told apart by a closed table of
// "$type" names, the shop items with their image names, and the file names
// of the shop art, which never leave the art folder.
#include "engine/log/Log.h"
#include "game/liveops/templates/DownloadTaskComparer.h"
#include "game/liveops/templates/FeatureSettingsKinds.h"
#include "game/liveops/templates/KinoaFeatureSettingsController.h"
#include "game/liveops/templates/ShopSettingsKinoa.h"
#include "game/liveops/templates/ShopSettingsKinoaData.h"

#include <gtest/gtest.h>

namespace {

using game::ShopSettingsKinoaData;
using Shop = game::KinoaShopType;

// True if any captured line, of whatever level, contains the text.
bool logged(const engine::LogCapture& log, const std::string& part) {
    for (const engine::LogEntry& e : log.entries())
        if (e.message.find(part) != std::string::npos) return true;
    return false;
}

// Four entries of which two may be read: the second names a type that is not in the table, and the
// third names none. The first and last share the registered type; the last has an unknown item
// type and an amount given as text.
constexpr const char* kShopDocument = R"([
    {"$type": "velbun_shop_test", "Section_Title": "Coins", "Order": 2, "Type": "bundle", "Biling_ID": "coins_500",
     "Biling_ID_Before": "coins_500_full", "Price_In_Coins": 0, "Item_Type": "coins", "Reward_Amount": 500,
     "Art_Asset_Url": "https://cdn.example.org/shop/coin_pile.png", "Art_Asset_Size": 1.5, "Discount_Badge": true,
     "Badge_Text_Color": "#FFFFFF", "Shop_BG_Url": "http://cdn.example.org/bg/shop_bg.jpg",
     "Box_BG_Url": "not a link/box.png"},
    {"$type": "System.Diagnostics.Process, System", "StartInfo": {"FileName": "sh"}},
    {"Section_Title": "no type"},
    {"$type": "velbun_shop_test", "Item_Type": "Dragons", "Price_In_Coins": 120, "Reward_Amount": "many"}
])";

TEST(FeatureSettings, TheRegisteredTypeGivesShopRecordsAndUnknownTypesAreRefused) {
    // Capturing has to begin before Read, whose log lines are checked below.
    engine::LogCapture log;
    auto records = game::FeatureSettingsKinds::Read(kShopDocument);
    ASSERT_TRUE(records.has_value());
    // A refused entry is left out without failing the document, and the others close up: the
    // fourth entry is records->at(1).
    ASSERT_EQ(records->size(), 2u);
    EXPECT_TRUE(logged(log, "unknown feature-settings type \"System.Diagnostics.Process, System\""));
    EXPECT_TRUE(logged(log, "without a \"$type\""));

    // Records are handed out through a base type, so the cast also proves that the "$type" name
    // chose the right kind.
    const auto* first = dynamic_cast<const game::ShopSettingsKinoa*>(records->at(0).get());
    ASSERT_NE(first, nullptr);
    const ShopSettingsKinoaData data = ShopSettingsKinoaData::From(*first);
    EXPECT_EQ(data.Section_Title, "Coins");
    EXPECT_EQ(data.Biling_ID, "coins_500");
    EXPECT_EQ(data.Item_Type, Shop::Coins) << "item types are read ignoring case";
    EXPECT_EQ(data.Reward_Amount, 500);
    EXPECT_FLOAT_EQ(data.Art_Asset_Size, 1.5f);
    EXPECT_TRUE(data.Discount_Badge);
    EXPECT_EQ(data.Art_Asset_ImageName, "coin_pile");
    EXPECT_EQ(data.Shop_BG_ImageName, "shop_bg");
    EXPECT_EQ(data.Box_BG_ImageName, "") << "a link without a scheme keeps its name";

    const auto* second = dynamic_cast<const game::ShopSettingsKinoa*>(records->at(1).get());
    ASSERT_NE(second, nullptr);
    const ShopSettingsKinoaData other = ShopSettingsKinoaData::From(*second);
    // "Dragons" matches no shop type and becomes None. The rest of the record is still read, as
    // the price of 120 shows.
    EXPECT_EQ(other.Item_Type, Shop::None);
    EXPECT_EQ(other.Price_In_Coins, 120);
    EXPECT_EQ(other.Reward_Amount, 0) << "a member of the wrong type keeps the default";

    // No value means that the text is not an array at all, unlike an array whose entries were
    // partly refused.
    for (const char* bad : {"", "[", "\"text\"", "12"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(game::FeatureSettingsKinds::Read(bad).has_value());
    }
    EXPECT_TRUE(game::FeatureSettingsKinds::IsKnown("velbun_shop_test"));
    // Type names are matched by exact case, while item types such as "coins" are not.
    EXPECT_FALSE(game::FeatureSettingsKinds::IsKnown("Velbun_Shop_Test"));
}

TEST(FeatureSettings, FileNamesComeFromTheLastSegmentOfALink) {
    // The name is what lies between the last "/" and the last ".": "pic.v2.png" loses only ".png".
    // If either is missing, or the dot comes before the slash as in "folder.d/noextension", the
    // name is empty.
    const std::pair<const char*, const char*> cases[] = {
        {"https://cdn.example.org/art/box_bg.png", "box_bg"},
        {"https://cdn.example.org/art/pic.v2.png", "pic.v2"},
        {"https://cdn.example.org/folder.d/noextension", ""}, // the last "." before the last "/"
        {"https://cdnexampleorg/art/noextension", ""},         // no "." in the name; the host has none
        {"no-slash.png", ""},
        {"https://cdn.example.org/art/", ""},
        {"", ""},
    };
    for (const auto& [url, name] : cases) EXPECT_EQ(ShopSettingsKinoaData::GetFileName(url), name) << url;

    ShopSettingsKinoaData d;
    d.Art_Asset_ImageName = "set_before";
    d.Art_Asset_Url = "ftp://host/art/a.png";
    d.Box_BG_Url = "https://host/art/b.png";
    // Only http and https links set a name. The ftp link would give "a" through GetFileName, yet
    // the earlier name stays; the https link gives "b".
    d.SetImageNames();
    EXPECT_EQ(d.Art_Asset_ImageName, "set_before");
    EXPECT_EQ(d.Box_BG_ImageName, "b");
}

TEST(FeatureSettings, FileNamesNeverLeaveTheArtFolder) {
    using C = game::KinoaFeatureSettingsController;
    EXPECT_EQ(C::FileNameFor("coin_pile"), "coin_pile");
    EXPECT_EQ(C::FileNameFor("pic.v2"), "pic.v2");
    // Path parts, separators of both kinds, a leading dot, a space and the empty name all count as
    // unfit. Such a name is replaced as a whole by one starting with "kinoa_", not trimmed into
    // shape.
    for (const char* hostile : {"../escape", "..", "a/b", "/etc/passwd", "..\\win", ".hidden", "", "bad name",
                                "x/../../y"}) {
        SCOPED_TRACE(hostile);
        const std::string name = C::FileNameFor(hostile);
        EXPECT_EQ(name.rfind("kinoa_", 0), 0u);
        EXPECT_EQ(name.find_first_of("/\\"), std::string::npos);
        EXPECT_EQ(name.find(".."), std::string::npos);
    }
    // Replacements must differ for different names. With one shared name, the second image would
    // take the first one's file for its own.
    EXPECT_NE(C::FileNameFor("../a"), C::FileNameFor("../b"));
    // The limit lies between 64 and 65 characters: 64 are kept as they are, and one more brings
    // the replacement name.
    EXPECT_EQ(C::FileNameFor(std::string(64, 'a')), std::string(64, 'a'));
    EXPECT_EQ(C::FileNameFor(std::string(65, 'a')).rfind("kinoa_", 0), 0u);
}

TEST(FeatureSettings, TasksAreEqualByImageNameAlone) {
    using Task = game::KinoaFeatureSettingsController::DownloadTask;
    const game::DownloadTaskComparer cmp;
    // b shares only the image name with a, and c only the link, so the two comparisons show which
    // member counts.
    const Task a{"https://h/1.png", "pic"}, b{"https://h/2.png", "pic"}, c{"https://h/1.png", "other"};
    EXPECT_TRUE(cmp.Equals(&a, &b));
    EXPECT_FALSE(cmp.Equals(&a, &c));
    EXPECT_FALSE(cmp.Equals(&a, nullptr));
    // Two nulls are not equal although both hash to 0. That is allowed, since only equal tasks are
    // required to have equal hashes.
    EXPECT_FALSE(cmp.Equals(nullptr, nullptr));
    // Needed for any hashed set of tasks: equal tasks with different hashes would both be kept.
    EXPECT_EQ(cmp.GetHashCode(&a), cmp.GetHashCode(&b));
    EXPECT_EQ(cmp.GetHashCode(nullptr), 0u);
}

} // namespace
