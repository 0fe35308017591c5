// The template store: sort by order, search by placement, and reading the
// service's messages, where only known template kinds are taken.
#include "engine/log/Log.h"
#include "game/liveops/templates/InAppMessageSO.h"
#include "game/liveops/templates/TemplateKinds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using game::DialogIDs;
using game::InAppMessageSO;

// Sets the members that sorting and searching look at, plus an id to recognise the message by; the
// rest keep their defaults.
InAppMessageSO::TemplateData message(const std::string& id, int order, int placement) {
    InAppMessageSO::TemplateData t;
    t.MessageId = id;
    t.Order = order;
    t.PlacementID = placement;
    return t;
}

// The ids in list order, so one comparison covers both which templates are there and how they are
// sorted.
std::vector<std::string> ids(const InAppMessageSO& so) {
    std::vector<std::string> out;
    for (const auto& t : so.templates) out.push_back(t.MessageId);
    return out;
}

// A substring search over the captured lines, whatever their level.
bool logged(const engine::LogCapture& log, const std::string& part) {
    for (const engine::LogEntry& e : log.entries())
        if (e.message.find(part) != std::string::npos) return true;
    return false;
}

TEST(InAppMessageSO, SortsByOrderAndFindsTheFirstTemplateOfAPlacement) {
    InAppMessageSO so;
    // Placement 7 occurs twice, with orders 3 and 2, so sorting changes which of the two is found
    // first: "c" before it, "b" after it.
    so.templates = {message("c", 3, 7), message("a", 1, 5), message("b", 2, 7), message("d", 0, 9)};
    // The first of a placement is the first in list order, before and after sorting.
    ASSERT_NE(so.GetTemplateWithPlacementID(7), nullptr);
    EXPECT_EQ(so.GetTemplateWithPlacementID(7)->MessageId, "c");
    so.SortTemplates();
    // By order 0, 1, 2, 3 the list becomes d, a, b, c.
    EXPECT_EQ(ids(so), (std::vector<std::string>{"d", "a", "b", "c"}));
    struct Case {
        int placement;
        const char* first; // null: none
    } cases[] = {{7, "b"}, {5, "a"}, {9, "d"}, {0, nullptr}, {-1, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.placement);
        const InAppMessageSO::TemplateData* found = so.GetTemplateWithPlacementID(c.placement);
        // The yes-or-no question and the search have to agree for placements that exist and for
        // those that do not, 0 and -1 included.
        EXPECT_EQ(so.IsTemplateWithPlacementIDExist(c.placement), c.first != nullptr);
        if (c.first) {
            ASSERT_NE(found, nullptr);
            EXPECT_EQ(found->MessageId, c.first);
        } else {
            EXPECT_EQ(found, nullptr);
        }
    }
    so.Clear();
    EXPECT_TRUE(so.templates.empty());
    EXPECT_FALSE(so.IsTemplateWithPlacementIDExist(7));
}

TEST(InAppMessageSO, ReadsMessagesOfKnownKindsAndRefusesTheOthersWithALogLine) {
    engine::LogCapture log;
    InAppMessageSO so;
    // Six entries, of which the first and the last are taken. Those between have a foreign kind, a
    // known kind in the wrong case, no kind at all, and a string in place of an object.
    const std::string json = R"([
        {"TemplateKey": "one_cta", "MessageId": "m1", "Order": 2, "PlacementID": 3,
         "textsData": [{"txt_key": "header", "txt_value": "Big sale"}],
         "buttonData": [{"label": "Buy", "button_key": "main", "androidPackageID": "coins_500",
                         "buttonsClickConfigData": {"hasClick": true, "clickConfig": "SoftBilling", "softBillingPrice": 40}}],
         "resourcesData": [{"res_Key": "coins", "res_Amount": 300, "buttonID": "main"}],
         "end_time_schedule": 1900000000, "countdownTimeVisible": true, "end_timestamp_timer": 1800000000},
        {"TemplateKey": "System.IO.File, mscorlib", "MessageId": "evil"},
        {"TemplateKey": "ONE_CTA", "MessageId": "case"},
        {"MessageId": "nokind"},
        "not a message",
        {"TemplateKey": "dark", "MessageId": "m2", "Order": "wrong type", "PlacementID": 3}
    ])";
    // Refused entries do not make the load fail; true says that the array itself could be read.
    ASSERT_TRUE(so.LoadFromJson(json));
    EXPECT_EQ(ids(so), (std::vector<std::string>{"m1", "m2"}));
    const InAppMessageSO::TemplateData& m1 = so.templates[0];
    // The message carries no dialog of its own: the dialog follows from its TemplateKey.
    EXPECT_EQ(m1.dialogID, DialogIDs::MainCTADialog_Kinoa);
    EXPECT_TRUE(m1.templateLoaded);
    // Text and Button search by the entry's own key, here txt_key "header" and button_key "main",
    // and give a pointer that has to be checked before use.
    ASSERT_NE(m1.Text("header"), nullptr);
    EXPECT_EQ(m1.Text("header")->txt_value, "Big sale");
    ASSERT_NE(m1.Button("main"), nullptr);
    // Read from two levels down, button entry and then click settings, so nested members are
    // covered as well.
    EXPECT_EQ(m1.Button("main")->buttonsClickConfigData.softBillingPrice, 40);
    EXPECT_EQ(m1.resourcesData.at(0).res_Amount, 300);
    EXPECT_EQ(m1.end_time_schedule, 1900000000);
    EXPECT_EQ(so.templates[1].dialogID, DialogIDs::DarkTemplateDialog_Kinoa);
    EXPECT_EQ(so.templates[1].Order, 0) << "a member of the wrong type keeps the default";
    EXPECT_TRUE(logged(log, "unknown template kind \"System.IO.File, mscorlib\""));
    EXPECT_TRUE(logged(log, "unknown template kind \"ONE_CTA\"")) << "kinds are matched exactly";
}

TEST(InAppMessageSO, ABadDeliveryKeepsWhatWasLoaded) {
    engine::LogCapture log;
    InAppMessageSO so;
    // Something has to be loaded first, or an unchanged list would prove nothing.
    ASSERT_TRUE(so.LoadFromJson(R"([{"TemplateKey": "two_cta", "MessageId": "kept"}])"));
    // The third text is valid JSON with a known kind, but a single object is not taken for a list
    // of one.
    for (const char* bad : {"", "{not json", R"({"TemplateKey": "one_cta"})", "42"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(so.LoadFromJson(bad));
        // Checked after each text, so a load that empties the list before it has parsed the
        // delivery would fail at the first of them.
        EXPECT_EQ(ids(so), (std::vector<std::string>{"kept"}));
    }
    EXPECT_TRUE(logged(log, "not a JSON array"));
}

TEST(TemplateKinds, EveryKindHasItsOwnDialogAndBack) {
    // Checked in both directions. If two kinds shared a dialog, KeyFor could return only one of
    // their keys and the other row would fail.
    const std::pair<const char*, DialogIDs> kinds[] = {
        {"one_cta", DialogIDs::MainCTADialog_Kinoa},           {"two_cta", DialogIDs::MainTwoCTADialog_Kinoa},
        {"three_cta", DialogIDs::MainThreeCTADialog_Kinoa},    {"rolling_two_cta", DialogIDs::RollingTwoCtaDialog},
        {"rolling_three_cta", DialogIDs::RollingThreeCtaDialog}, {"progression", DialogIDs::ProgressionDialog_Kinoa},
        {"dark", DialogIDs::DarkTemplateDialog_Kinoa}};
    for (const auto& [key, dialog] : kinds) {
        EXPECT_EQ(game::TemplateKinds::DialogFor(key), dialog) << key;
        EXPECT_EQ(game::TemplateKinds::KeyFor(dialog), key);
    }
    // The two directions report a miss differently: DialogFor has no value, KeyFor gives an empty
    // string. RewardDialogKinoa is a dialog without a template kind.
    EXPECT_FALSE(game::TemplateKinds::DialogFor("").has_value());
    EXPECT_EQ(game::TemplateKinds::KeyFor(DialogIDs::RewardDialogKinoa), "");
}

} // namespace
