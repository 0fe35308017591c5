// The desktop live-ops service: messages and feature settings from the
// profile's section or from a file under the data folder, read at each call.
#include "support/TempDir.h"

#include "engine/log/Log.h"
#include "platform/liveops/LocalLiveOps.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

using platform::Json;
using platform::LocalLiveOps;

// Runs the live-ops service against real files in a temporary folder and compares what it serves
// before, between and after changes to them. This helper replaces the whole file, and its
// temporary stream closes at the end of the statement, so the text is on disk before the service's
// next call reads it.
void write(const std::filesystem::path& p, const std::string& text) { std::ofstream(p, std::ios::trunc) << text; }

TEST(LocalLiveOps, ServesTheSectionOrTheFileItNames) {
    test_support::TempDir tmp{"deskbound-liveops"};
    const Json section = Json::parse(R"({"messages": [{"TemplateKey": "dark", "MessageId": "from_profile"}],
                                         "featureSettings": {"shop_settings": [{"$type": "velbun_shop_test"}]}})");
    LocalLiveOps fromProfile(section, tmp.path());
    // The answers are JSON text, so the checks search for a marker and do not depend on
    // formatting.
    EXPECT_NE(fromProfile.messages().find("from_profile"), std::string::npos);
    EXPECT_NE(fromProfile.featureSettings("shop_settings").find("velbun_shop_test"), std::string::npos);
    EXPECT_EQ(fromProfile.featureSettings("other"), "");

    Json withFile = section;
    withFile["file"] = "liveops.json";
    LocalLiveOps fromFile(withFile, tmp.path());
    EXPECT_NE(fromFile.messages().find("from_profile"), std::string::npos) << "no file yet: the section serves";
    write(tmp.path() / "liveops.json", R"({"messages": [{"TemplateKey": "one_cta", "MessageId": "from_file"}]})");
    EXPECT_NE(fromFile.messages().find("from_file"), std::string::npos) << "read at each call";
    // A readable file replaces the section as a whole: it has no featureSettings, so the section's
    // shop_settings does not show through.
    EXPECT_EQ(fromFile.featureSettings("shop_settings"), "");
    // Opened only now, so the entry found below comes from the broken file.
    engine::LogCapture log;
    write(tmp.path() / "liveops.json", "{broken");
    EXPECT_NE(fromFile.messages().find("from_profile"), std::string::npos) << "a bad file: the section serves";
    EXPECT_FALSE(log.entries().empty());

    LocalLiveOps none(Json(), tmp.path());
    EXPECT_EQ(none.messages(), "");
    none.reportButtonAction({"m", "one_cta", "main", "Biling"});
    ASSERT_EQ(none.reports().size(), 1u);
    EXPECT_EQ(none.reports()[0].buttonKey, "main");
}

TEST(LocalLiveOps, ReadsNoFileOutsideTheDataFolder) {
    test_support::TempDir tmp{"deskbound-liveops"};
    // The service gets the subfolder while the readable secret.json lies one level above it, so an
    // empty answer means a refusal, not a missing file.
    std::filesystem::create_directories(tmp.path() / "data");
    write(tmp.path() / "secret.json", R"({"messages": [{"MessageId": "outside"}]})");
    // One name climbs with "..", the other is absolute; joining a std::filesystem path with an
    // absolute one drops the folder in front, so both forms need covering.
    for (const std::string& name : std::vector<std::string>{"../secret.json", (tmp.path() / "secret.json").string()}) {
        SCOPED_TRACE(name);
        engine::LogCapture log;
        LocalLiveOps service(Json{{"file", name}}, tmp.path() / "data");
        EXPECT_EQ(service.messages(), "");
        EXPECT_FALSE(log.entries().empty());
    }
}

} // namespace
