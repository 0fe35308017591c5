// The consent step's texts read from the shipped XML files for the device
// language, with the font of each script and Arabic right to left, and the
// online gate that polls every second and releases its object.
#include "support/LevelTestUtil.h"

#include "engine/ui/UiText.h"
#include "game/startup/consent/CustomDialogBridge.h"
#include "game/startup/consent/LocalizationManager.h"
#include "game/startup/consent/LocalizationObjectController.h"
#include "game/startup/consent/OnlineConnectionController.h"

#include <pugixml.hpp>

using namespace level_test;
using game::LocalizationManager;
using Lang = game::LocalizationManager::LaguageEnums;

namespace {

// Text `index` of a shipped consent-step file, read here independently.
std::string shippedText(const std::string& language, int index) {
    // A file that does not load is reported but does not stop the test, because this function has
    // to return a value; the loop then finds nothing and the result is an empty string.
    pugi::xml_document doc;
    const fs::path file = fs::path(DESKBOUND_SOURCE_DIR) / "content/localization/gdpr" / (language + ".xml");
    EXPECT_TRUE(doc.load_file(file.c_str())) << file;
    // Only the root's "text" children are counted, from 0, so the index means the same here as
    // indexInXml does on a text object.
    int i = 0;
    for (pugi::xml_node child : doc.document_element().children("text"))
        if (i++ == index) return child.text().get();
    ADD_FAILURE() << "no text " << index << " in " << file;
    return {};
}

// Runs the consent step on the shipped text files and compares what the labels show with what
// shippedText reads from the same files, so a reworded text needs no change here.
class ConsentTextsTest : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        // Set after the base set-up and before the engine starts, so the engine comes up on the
        // shipped files.
        shippedContent = fs::path(DESKBOUND_SOURCE_DIR) / "content";
        startEngine();
    }
    // The step's text manager with a font per script.
    void addManager() {
        // Every script gets a different font name, so the font on a label tells which branch the
        // manager took.
        manager = add<LocalizationManager>("Localization");
        manager->universalFont = "Fonts/Latin";
        manager->arabicFont = "Fonts/Arabic";
        manager->japanFont = "Fonts/CJK-ja";
        manager->koreanFont = "Fonts/CJK-ko";
        manager->chineseFont = "Fonts/CJK-zh";
        manager->thaiFont = "Fonts/Thai";
    }
    // The object stays inactive until the index is set, because enabling the controller is what
    // fills the text. Added to an active object, it would be filled before it knew its index.
    engine::UiText* addText(int index) {
        engine::GameObject* object = world().createObject("Text" + std::to_string(index));
        object->setActive(false);
        engine::UiText* text = object->addComponent<engine::UiText>();
        object->addComponent<game::LocalizationObjectController>()->indexInXml = index;
        object->setActive(true);
        return text;
    }
    LocalizationManager* manager = nullptr;
};

} // namespace

TEST_F(ConsentTextsTest, TextsFontsAndDirectionFollowTheDeviceLanguage) {
    struct Case {
        const char* locale;
        const char* file; // the text file whose texts show
        const char* font;
        bool rightToLeft;
    };
    // Most rows read the file of their own language. "zh-TW" and "deu" show that longer codes are
    // brought down to "zh" and "de". "th" and "vi" end at the English texts with the Latin font,
    // even though the manager has been given a Thai font.
    for (const Case& c : {Case{"en", "en", "Fonts/Latin", false}, Case{"ar", "ar", "Fonts/Arabic", true},
                          Case{"ja", "ja", "Fonts/CJK-ja", false}, Case{"ko", "ko", "Fonts/CJK-ko", false},
                          Case{"zh-TW", "zh", "Fonts/CJK-zh", false}, Case{"deu", "de", "Fonts/Latin", false},
                          Case{"ru", "ru", "Fonts/Latin", false}, Case{"tr", "tr", "Fonts/Latin", false},
                          Case{"nb", "nb", "Fonts/Latin", false}, Case{"fr", "fr", "Fonts/Latin", false},
                          Case{"th", "en", "Fonts/Latin", false}, Case{"vi", "en", "Fonts/Latin", false}}) {
        SCOPED_TRACE(c.locale);
        // The language choice is reached through static methods and outlives a manager, so each
        // round clears it and removes the old manager. The locale is set before the new manager
        // starts and reads it.
        game::resetGameState();
        if (engine::GameObject* old = world().find("Localization")) world().destroyImmediate(old);
        doubles.device->locale = c.locale;
        addManager();
        frames(1);
        // Texts 7, 8 and 9 are the message and the two buttons of the online gate's dialog, which
        // a test below checks by the same indexes.
        for (int index : {0, 7, 8, 9}) {
            engine::UiText* text = addText(index);
            EXPECT_EQ(text->text, shippedText(c.file, index));
            EXPECT_EQ(text->font, c.font);
            EXPECT_EQ(text->rightToLeft, c.rightToLeft);
            world().destroyImmediate(text->gameObject());
        }
    }
    // The loop compares the labels with the same files they were filled from, so it would not
    // notice a text inserted further up in the file. These fixed words do.
    EXPECT_EQ(shippedText("en", 8), "Settings");
    EXPECT_EQ(shippedText("en", 9), "Quit");
}

TEST_F(ConsentTextsTest, ALaterFillInTheSameLanguageChangesNothing) {
    doubles.device->locale = "ar";
    addManager();
    frames(1);
    engine::UiText* text = addText(3);
    const std::string arabic = text->text;
    ASSERT_FALSE(arabic.empty());
    // The edit is a marker: a refill would overwrite it, so its survival shows that
    // SetupLocalization left the label alone.
    text->text = "edited";
    manager->SetupLocalization();
    EXPECT_EQ(text->text, "edited") << "same language: no refill";

    // The change from Arabic to Japanese also has to switch the right-to-left flag off again, not
    // only replace the text and the font.
    LocalizationManager::setDeviceLanguageLocalization(Lang::ja);
    manager->SetupLocalization();
    EXPECT_EQ(text->text, shippedText("ja", 3));
    EXPECT_EQ(text->font, "Fonts/CJK-ja");
    EXPECT_FALSE(text->rightToLeft);

    // A disabled text no longer listens.
    text->gameObject()->setActive(false);
    LocalizationManager::setDeviceLanguageLocalization(Lang::de);
    manager->SetupLocalization();
    EXPECT_EQ(text->text, shippedText("ja", 3));
    // Enabling fills the label from the language now in force, so it catches up on the change to
    // German that it missed while disabled.
    text->gameObject()->setActive(true);
    EXPECT_EQ(text->text, shippedText("de", 3));
}

TEST_F(ConsentTextsTest, TheOnlineGateWaitsForTheNetworkAndReleasesItsObject) {
    doubles.device->locale = "de";
    addManager();
    add<game::CustomDialogBridge>("DialogBridge");
    engine::GameObject* startObject = world().createObject("StartUp");
    startObject->setActive(false);
    // The network is taken away before the gate is added, because the gate looks at it as it
    // starts and would otherwise let the player through at once.
    doubles.device->reach = platform::Reachability::None;
    auto* gate = add<game::OnlineConnectionController>("OnlineGate");
    gate->startObject = startObject;
    frames(1);
    EXPECT_TRUE(doubles.dialog->isShown);
    EXPECT_EQ(doubles.dialog->message, shippedText("de", 7));
    EXPECT_EQ(doubles.dialog->confirm, shippedText("de", 8));
    EXPECT_EQ(doubles.dialog->decline, shippedText("de", 9));
    EXPECT_TRUE(gate->isInvoking("CheckConnection"));

    // Settings opens the Wi-Fi screen; the gate goes on asking.
    doubles.dialog->press(platform::DialogAnswer::Confirm);
    frames(2);
    EXPECT_EQ(doubles.device->settingsOpened, std::vector<platform::SettingsScreen>{platform::SettingsScreen::Wifi});
    EXPECT_TRUE(gate->isInvoking("CheckConnection"));
    // Pressing a button may have closed the double's dialog. Marking it as shown again makes the
    // last check on isShown prove that the gate itself hides it.
    doubles.dialog->isShown = true;

    // The checks fall about 1, 2 and 3 s after the start. The network comes back at about 2.5 s;
    // 0.4 s more end just short of the third check, and the 0.7 s after that go past it.
    seconds(2.5);
    EXPECT_FALSE(startObject->activeSelf());
    doubles.device->reach = platform::Reachability::Carrier;
    seconds(0.4);
    EXPECT_FALSE(startObject->activeSelf()) << "asked once a second";
    seconds(0.7);
    EXPECT_TRUE(startObject->activeSelf());
    EXPECT_FALSE(doubles.dialog->isShown);
    EXPECT_FALSE(gate->isInvoking("CheckConnection"));
    // Opening the settings is not a refusal; only the other button sets this flag.
    EXPECT_FALSE(gate->declined);
}

TEST_F(ConsentTextsTest, StartingOnlineNeverAsksAndADesktopShowsNoDialog) {
    addManager();
    add<game::CustomDialogBridge>("DialogBridge");
    engine::GameObject* startObject = world().createObject("StartUp");
    startObject->setActive(false);
    auto* online = add<game::OnlineConnectionController>("Online");
    online->startObject = startObject;
    frames(1);
    EXPECT_TRUE(startObject->activeSelf());
    EXPECT_FALSE(online->isInvoking("CheckConnection"));
    EXPECT_EQ(doubles.dialog->showCalls, 0);

    // Hidden again so that the second gate has something to release. The first gate has stopped
    // checking and cannot show the object in its place.
    startObject->setActive(false);
    doubles.device->reach = platform::Reachability::None;
    // Without a phone there is no dialog, but the gate still holds the start object back and goes
    // on checking. Here the local network releases it; in the test above it was the carrier's, so
    // either kind will do.
    doubles.device->platform = platform::PlatformKind::Desktop;
    auto* offline = add<game::OnlineConnectionController>("Offline");
    offline->startObject = startObject;
    seconds(1.5);
    EXPECT_EQ(doubles.dialog->showCalls, 0);
    doubles.device->reach = platform::Reachability::LocalNetwork;
    // The check at about 2 s falls inside this second, since 1.5 s have already passed.
    seconds(1);
    EXPECT_TRUE(startObject->activeSelf());

    // Quit: the player declines at a phone's gate.
    doubles.device->platform = platform::PlatformKind::Mobile;
    doubles.device->reach = platform::Reachability::None;
    // This gate gets no start object, as only the player's answer is looked at. The two frames
    // after the press give the answer time to reach it.
    auto* declined = add<game::OnlineConnectionController>("Declined");
    frames(1);
    doubles.dialog->press(platform::DialogAnswer::Decline);
    frames(2);
    EXPECT_TRUE(declined->declined);
}
