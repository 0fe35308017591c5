// The start-up chain on the fake clock: the age question and the consent
// step (first run and later runs, the 5 s time-out, the under-age tag), the
// stored answers ads and analytics read, the font check by system language
// with its dialog, progress text and markers, the main scene's load, and
// the age wheel's element motion.
#include "support/LevelTestUtil.h"

#include "engine/scene/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/ads/AdsManager.h"
#include "game/Constants.h"
#include "game/liveops/FirebaseCustomController.h"
#include "game/analytics/EventLoggingController.h"
#include "game/startup/AttributionController.h"
#include "game/startup/ConsentAnswers.h"
#include "game/startup/DownloadFontDialog.h"
#include "game/startup/GDPRController.h"
#include "game/startup/NeutralAgeScreenController.h"
#include "game/startup/SpecialFontController.h"

using namespace level_test;
using game::ConsentAnswers;
using game::GDPRController;
using game::SpecialFontController;
using platform::ConsentStatus;
using platform::SystemLanguage;

namespace {

// Tests that build the loading scene by hand, put scripted platform doubles behind it and let the
// frames run until the main scene has replaced it. Control passes from the age question to the
// consent update and its form, then to the font check, and at last to the load of Main and the
// backend's start. The doubles and the store carry the state: a test sets them before
// buildLoadingScene() and reads their call counters afterwards. The player's part is played by
// calling the wheel's and the dialog's button methods directly. Two further tests cover the age
// wheel by itself, one without a scene and one with five elements on the fake clock.
constexpr const char* kFontPack = "tarnwick_fonts";

// SetUp() readies content, engine and font pack, but leaves the loading scene to the test. A test
// can so change the store, the doubles or the scene file first, and then call buildLoadingScene().
class StartupChainTest : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        // Has to be cleared before startEngine(), so that a test begins with no consent answer
        // known and runs the real consent step.
        answeredConsent = false;
        writeContent("scenes/Main.json", R"({"name": "Main", "objects": [{"name": "MainMarker"}]})");
        // One entry is enough for the content system to come up. A catalogue with no entries makes
        // it fail, which a later test uses on purpose.
        writeContent("catalogue.json", R"({"entries": [{"address": "Any", "type": "json", "file": "any.json"}]})");
        writeContent("any.json", "{}");
        startEngine();
        // The pack is offered as not installed and with bytes still to fetch, so a language on the
        // special-font list leads to the dialog unless a test changes one of the two.
        doubles.packs->packs[kFontPack] = {kFontPack, engine::PackState::NotInstalled, 5 * 1024 * 1024, 0, "", 0};
    }

    // The loading scene's objects: the consent step with its age screen,
    // the font step and its dialog with the three parts.
    void buildLoadingScene(bool fontController = true) {
        // The age screen is created first because the consent step created further down takes a
        // pointer to it.
        engine::GameObject* screen = world().createObject("AgeScreen");
        age = screen->addComponent<game::NeutralAgeScreenController>();
        engine::GameObject* dialogObject = world().createObject("FontDialog");
        // Hidden from the start: the font step decides whether the dialog shows at all.
        dialogObject->setActive(false);
        dialog = dialogObject->addComponent<game::DownloadFontDialog>();
        // The order gives the numbers that shownPart() returns: 0 for the offer, 1 for the
        // progress, 2 for the failure.
        for (const char* name : {"Offer", "Progress", "Failed"}) dialog->parts.push_back(world().createObject(name, dialogObject));
        percent = world().createObject("Percent", dialogObject)->addComponent<engine::UiText>();
        dialog->percentProgressText = percent.get();
        // The language variants are told apart by object name, so these names must stay equal to
        // the ones in the font test's case table.
        for (const char* name : {"info_EN", "info_JP", "info_VI"}) world().createObject(name, dialogObject);
        // Passing false leaves the scene without a font step, for the test of the chain's
        // fallback.
        if (fontController) {
            fonts = add<SpecialFontController>("Fonts");
            // Entries are spelled like the names of the system languages. English is not on the
            // list, so it passes the font step without a pack query.
            fonts->specialFontsLang = {"Japanese", "Vietnamese", "ChineseTraditional"};
            fonts->downloadDialog = dialogObject;
            fonts->downloadFontDialog = dialog.get();
        }
        engine::GameObject* gdprObject = world().createObject("Consent");
        // Inactive while the component is added and wired. Activating it last means the chain
        // starts with its age screen and its target scene already set; otherwise it could start
        // with both empty.
        gdprObject->setActive(false);
        gdpr = gdprObject->addComponent<GDPRController>();
        gdpr->_neutralAgeScreenController = age.get();
        gdpr->sceneToLoad = "Main";
        gdprObject->setActive(true);
    }

    bool mainLoaded() { return world().sceneByName("Main") != nullptr; }
    int backendStarts() const { return game::startupStatics.backendStarts; }

    // The loading scene's objects go when the main scene replaces it.
    engine::Handle<game::NeutralAgeScreenController> age;
    // Handles turn empty once their object is destroyed, so a test may check them after Main has
    // loaded, where a plain pointer would dangle.
    engine::Handle<game::DownloadFontDialog> dialog;
    engine::Handle<engine::UiText> percent;
    engine::Handle<SpecialFontController> fonts;
    // A plain pointer will do here, because the consent object survives the change of scene. Each
    // buildLoadingScene() call points it at the new object.
    GDPRController* gdpr = nullptr;
};

} // namespace

// Follows the longest way through the chain: wheel, consent update, form, main scene. Afterwards
// it calls the end of the chain again to show that the chain does not run twice.
TEST_F(StartupChainTest, FirstRunAsksTheAgeShowsTheRequiredFormAndContinuesOnce) {
    // With the double's own answer removed, the question stays open until the wheel is confirmed.
    doubles.consent->age.reset(); // the player answers on the wheel
    doubles.consent->statusAfterUpdate = ConsentStatus::Required;
    // The first value is the answer for personalised ads and the second the one for analytics, as
    // the checks after the form show. Two different values would reveal a swap.
    doubles.consent->choicesAfterForm = {false, true};
    buildLoadingScene();
    frames(2);
    ASSERT_TRUE(age->gameObject()->activeSelf()) << "no stored age: the age screen shows";
    EXPECT_TRUE(GDPRController::waitsForPlayer());
    // The update carries the under-age tag, so it cannot be sent before the age is known.
    EXPECT_EQ(doubles.consent->updateCalls, 0);

    age->DownArrowPressed();
    // Released at once, so the wheel makes a single step, from the placeholder to the entry before
    // it.
    age->DownArrowReleased();
    seconds(2.5); // one step of the wheel: born in 2007
    ASSERT_TRUE(age->ConfirmInteractable());
    age->ConfirmBtnClicked();
    EXPECT_FALSE(age->gameObject()->activeSelf());
    // The age counts as if this year's birthday were still to come. With an endYear of 2026, a
    // birth year of 2007 is stored as 2026 - 2007 - 1 = 18, which is above the under-age limit.
    EXPECT_EQ(store().getInt("userAgePrefsKey"), age->endYear - 2007 - 1);
    EXPECT_FALSE(doubles.consent->lastUnderAge);
    frames(3);
    EXPECT_EQ(doubles.consent->formShows, 1);
    EXPECT_TRUE(GDPRController::isFormAvailable());
    EXPECT_TRUE(gdpr->didContinueToApp);
    EXPECT_TRUE(ConsentAnswers::known());
    EXPECT_FALSE(ConsentAnswers::adsAllowed()) << "the player refused personalised ads";
    EXPECT_TRUE(ConsentAnswers::analyticsAllowed());

    seconds(1);
    EXPECT_TRUE(mainLoaded());
    EXPECT_EQ(backendStarts(), 1);
    // Both calls reach a chain that has already continued, and didContinueToApp stays set. The six
    // seconds that follow also outlast the five-second time-out, so a timer still running would
    // show up as a second backend start.
    gdpr->ContinueToApp(); // any later callback
    gdpr->TimedOut();
    seconds(6);
    EXPECT_EQ(backendStarts(), 1) << "the chain runs once";
    EXPECT_NE(world().find("Consent"), nullptr) << "the consent step stays for the settings screen";
}

TEST_F(StartupChainTest, TheMainScenesBackendStartsItsRemoteReadOnceAfterConsent) {
    // Rewriting the file after startEngine() still works, since the scene is not loaded until the
    // chain reaches it. The catalogue differs: changing it takes an engine restart.
    writeContent("scenes/Main.json", R"({"name": "Main", "objects": [{"name": "MainMarker"},
        {"name": "Backend", "components": [{"type": "FirebaseCustomController"}]}]})");
    // Remote values arrive as text. The check on hint_effect_enabled below shows that the fetched
    // value has been parsed and written into Constants.
    doubles.remoteConfig->remote = {{"hint_effect_enabled", "true"}};
    buildLoadingScene();
    frames(3);
    EXPECT_EQ(doubles.remoteConfig->fetchCalls, 0) << "no read before the consent step ends";
    seconds(1);
    ASSERT_TRUE(mainLoaded());
    game::FirebaseCustomController* backend = game::FirebaseCustomController::instance.get();
    ASSERT_NE(backend, nullptr);
    // Enough frames for the fetch to finish as well as to start, because remoteDataFetched is set
    // at its end.
    frames(8);
    EXPECT_EQ(doubles.remoteConfig->fetchCalls, 1);
    EXPECT_TRUE(backend->remoteDataFetched) << "the read ran to its end";
    EXPECT_TRUE(game::Constants::hint_effect_enabled);
    // The second start is given as many frames as the first, so a repeated fetch would have time
    // to be counted.
    gdpr->InitializeFirebaseNew(); // a second start
    frames(8);
    EXPECT_EQ(doubles.remoteConfig->fetchCalls, 1) << "the backend starts once";

    // The install's conversion data ask for one more fetch, which the backend runs.
    doubles.remoteConfig->remote["ads_appopen_breaktime"] = "42";
    // The flag is a request that the backend polls. It clears the flag as it takes the request,
    // and this is why the next three frames bring no further fetch.
    game::AttributionController::fetchDataAsyncAAF = true;
    frames(3);
    EXPECT_FALSE(game::AttributionController::fetchDataAsyncAAF);
    EXPECT_EQ(doubles.remoteConfig->fetchCalls, 2) << "the fetch after the conversion data";
    frames(3);
    EXPECT_EQ(doubles.remoteConfig->fetchCalls, 2) << "once for each request";
}

// The ages 12 and 13 sit on both sides of the limit: 12 is tagged as under age and 13 is not. A
// player whose age is unknown, with the age screen switched off, is not tagged either.
TEST_F(StartupChainTest, LaterRunsSkipTheAgeScreenAndTheUnderAgeTagFollowsTheStoredAge) {
    struct Case {
        std::optional<int> storedAge;
        bool underAge;
    };
    for (const Case& c : {Case{12, true}, Case{13, false}, Case{std::nullopt, false}}) {
        SCOPED_TRACE(c.storedAge ? std::to_string(*c.storedAge) : "no age");
        // Three places hold state between cases: the engine's world, the game's statics and the
        // store. Each is cleared before the case writes its own age, since deleteAll() would wipe
        // an age stored earlier.
        restartEngine();
        game::resetGameState();
        store().deleteAll();
        if (c.storedAge) store().setInt("userAgePrefsKey", *c.storedAge);
        *doubles.consent = platform::ConsentDouble{};
        buildLoadingScene();
        // With nothing stored, the age question would come up and hold the chain. Setting the flag
        // after the build is early enough, because no frame has run yet.
        if (!c.storedAge) gdpr->useNeutralAgeScreen = false;
        frames(3);
        EXPECT_FALSE(age->gameObject()->activeSelf());
        EXPECT_EQ(doubles.consent->ageQuestions, 0);
        EXPECT_EQ(doubles.consent->updateCalls, 1);
        // The tag goes out with the one consent update, so a stored age has to be read before that
        // call.
        EXPECT_EQ(doubles.consent->lastUnderAge, c.underAge);
        EXPECT_EQ(doubles.consent->formShows, 0) << "a status that needs no form shows none";
        seconds(1);
        EXPECT_TRUE(mainLoaded());
        // No form was shown in these cases, yet an answer is stored: a status that needs no form
        // allows personalised ads unless the player is under age.
        EXPECT_EQ(ConsentAnswers::adsAllowed(), !c.underAge) << "no personalised ads under age";
    }
}

// Traces both sides of the time-out: still waiting at 4.9 s, continued at 5.1 s, and the late
// answer at about 8 s changes nothing.
TEST_F(StartupChainTest, FiveSecondsWithoutAnAnswerContinueAndALateFormIsNotShown) {
    store().setInt("userAgePrefsKey", 30);
    doubles.consent->statusAfterUpdate = ConsentStatus::Required;
    // 480 frames are 8 s at 60 frames a second, three seconds after the chain has given up
    // waiting.
    doubles.consent->delayFrames = 60 * 8;
    buildLoadingScene();
    seconds(4.9);
    EXPECT_FALSE(gdpr->didContinueToApp);
    seconds(0.2);
    EXPECT_TRUE(gdpr->timedOut);
    EXPECT_TRUE(gdpr->didContinueToApp);
    seconds(1);
    EXPECT_TRUE(mainLoaded());
    // Brings the total to about 10.1 s, past the answer at 8 s. Checking the form earlier would
    // prove nothing.
    seconds(4);
    EXPECT_EQ(doubles.consent->formShows, 0) << "the form that came late stays unshown";
    EXPECT_TRUE(GDPRController::isFormAvailable());
    EXPECT_EQ(backendStarts(), 1);
    // A time-out is not taken as consent. The game goes on, but known() stays false and with it
    // the permissions.
    EXPECT_FALSE(ConsentAnswers::known()) << "no answer is stored: nothing is allowed";
    EXPECT_FALSE(ConsentAnswers::adsAllowed());
}

// Takes the same two objects through three states: no answer, refused, allowed. Since neither is
// rebuilt in between, it also shows that the answers are read at the time of a call.
TEST_F(StartupChainTest, AdsAndAnalyticsDoNothingThePlayerRefusedOrBeforeConsentIsKnown) {
    auto* ads = add<game::AdsManager>("Ads");
    auto* events = add<game::EventLoggingController>("Events");
    // Logging is switched on so that a missing event can be put down to consent and not to this
    // switch.
    game::Constants::firebaseLogEnabled = true;
    ads->InitializeAds();
    events->LogEvent("before_consent", {});
    EXPECT_EQ(doubles.ads->initializeCalls, 0);
    EXPECT_TRUE(doubles.analytics->events.empty());

    // Obtained means that the player has answered, not that the player agreed; the two choices
    // decide.
    ConsentAnswers::store(ConsentStatus::Obtained, {false, false});
    ads->InitializeAds();
    events->LogEvent("refused", {});
    events->SetUserProperty("refused_property", "x");
    EXPECT_EQ(doubles.ads->initializeCalls, 0);
    EXPECT_TRUE(doubles.analytics->events.empty());
    EXPECT_TRUE(doubles.analytics->userProperties.empty());

    ConsentAnswers::store(ConsentStatus::Obtained, {true, true});
    ads->InitializeAds();
    events->LogEvent("allowed", {});
    EXPECT_EQ(doubles.ads->initializeCalls, 1);
    // Exactly one event: those logged before consent or after a refusal were dropped, not kept
    // back and sent once permission came.
    ASSERT_EQ(doubles.analytics->events.size(), 1u);
    EXPECT_EQ(doubles.analytics->events[0].name, "allowed");
}

// The dialog appears when three things hold together: the language is on the list, no marker is
// stored and the pack has bytes left. The table breaks one condition at a time.
TEST_F(StartupChainTest, TheFontCheckFollowsTheSystemLanguageAndItsMarker) {
    struct Case {
        SystemLanguage language;
        bool marker;
        uint64_t bytesLeft;
        bool dialog;
        const char* variant;
    };
    const Case cases[] = {
        {SystemLanguage::English, false, 5, false, ""},          // no special font: no pack query
        {SystemLanguage::Japanese, false, 5, true, "info_JP"},
        {SystemLanguage::Vietnamese, false, 5, true, "info_VI"},
        {SystemLanguage::Japanese, true, 5, false, ""},          // downloaded before
        {SystemLanguage::Japanese, false, 0, false, ""},         // nothing left to download
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(engine::enumName(c.language)) + (c.marker ? " with marker" : ""));
        restartEngine();
        game::resetGameState();
        store().deleteAll();
        store().setInt("userAgePrefsKey", 30);
        // This one marker keeps the dialog away for Japanese too. A finished download writes the
        // markers of the whole group, so one lookup is enough to know of an earlier download.
        if (c.marker) store().setString("special_font_taiwan", "sss");
        doubles.device->language = c.language;
        // The pack double outlives the engine restart, so its counter and size are set anew for
        // each case; otherwise a count from an earlier case would pass for a query of this one.
        doubles.packs->stateRequests = 0;
        doubles.packs->packs[kFontPack].totalBytes = c.bytesLeft;
        buildLoadingScene();
        seconds(1);
        // Where no dialog is due, Main has replaced the loading scene by now and the handle is
        // empty, so it must be tested before it is used.
        EXPECT_EQ(fonts && fonts->dialogShown(), c.dialog);
        EXPECT_EQ(mainLoaded(), !c.dialog);
        // The pack is queried even when the marker is stored. A language that needs no special
        // font is what skips the query.
        EXPECT_EQ(doubles.packs->stateRequests > 0, c.language != SystemLanguage::English);
        if (c.dialog) {
            EXPECT_EQ(dialog->shownPart(), 0);
            // Looks up a direct child of the dialog by name and gives its own active flag. A name
            // that does not exist counts as not shown.
            auto shows = [&](const std::string& name) {
                for (engine::GameObject* child : dialog->gameObject()->children())
                    if (child->name() == name) return child->activeSelf();
                return false;
            };
            EXPECT_TRUE(shows(c.variant));
            EXPECT_FALSE(shows("info_EN"));
            // An open font dialog counts as waiting for the player, just as the age screen does.
            EXPECT_TRUE(GDPRController::waitsForPlayer());
        }
    }
}

// Runs one failed download and one successful retry through the same dialog, checking that a
// failure neither leaves the dialog nor loads Main.
TEST_F(StartupChainTest, TheFontDownloadShowsItsProgressStoresEveryMarkerAndGoesOn) {
    store().setInt("userAgePrefsKey", 30);
    doubles.device->language = SystemLanguage::Japanese;
    buildLoadingScene();
    seconds(1);
    ASSERT_TRUE(fonts->dialogShown());

    // Rounded, not cut off: 0.456 is 45.6 percent and shows as 46%.
    dialog->SetProgress(0.456f);
    EXPECT_EQ(percent->text, "46%");

    doubles.packs->downloadAnswer = platform::Scripted::failure(2);
    dialog->DownloadButtonClicked();
    // Checked before any frame runs, so the progress part must appear with the click itself and
    // not with the first answer.
    EXPECT_EQ(dialog->shownPart(), 1);
    frames(5);
    EXPECT_EQ(dialog->shownPart(), 2) << "a failed download shows the failure part";
    EXPECT_FALSE(mainLoaded());

    // Puts the pack back to where the first attempt began, so the retry has a download to do.
    doubles.packs->packs[kFontPack].state = engine::PackState::NotInstalled;
    doubles.packs->downloadAnswer = platform::Scripted::success(2);
    dialog->TryAgainButtonClicked();
    seconds(1);
    // One download serves the whole group of special fonts, so the markers of the other languages
    // are written along with the Japanese one.
    for (const char* key : {"special_font_korean", "special_font_japanese", "special_font_chinese", "special_font_taiwan",
                            "special_font_thai", "special_font_arabic", "special_font_vietnamese"})
        EXPECT_EQ(store().getString(key), "sss") << key;
    EXPECT_TRUE(mainLoaded());
    EXPECT_EQ(backendStarts(), 1);
}

TEST_F(StartupChainTest, LaterLeavesWithoutTheFont) {
    store().setInt("userAgePrefsKey", 30);
    doubles.device->language = SystemLanguage::ChineseTraditional;
    buildLoadingScene();
    seconds(1);
    ASSERT_TRUE(fonts->dialogShown());
    EXPECT_EQ(fonts->key, "special_font_taiwan");
    dialog->LaterButtonClicked();
    seconds(1);
    EXPECT_TRUE(mainLoaded());
    // No marker is written for a postponed download, so the font check will still offer the font
    // at a later start.
    EXPECT_FALSE(store().hasKey("special_font_taiwan"));
}

TEST_F(StartupChainTest, StartUpGoesOnWhenTheContentSystemOrTheFontStepIsMissing) {
    // An empty catalogue: the content system did not come up.
    writeContent("catalogue.json", R"({"entries": []})");
    // The catalogue is read when the engine starts, so the empty one takes effect only after this
    // restart. The age and the language are set after it.
    restartEngine();
    store().setInt("userAgePrefsKey", 30);
    // Records from here on, so it must exist before the scene is built and the error is logged.
    engine::LogCapture log;
    doubles.device->language = SystemLanguage::Japanese;
    buildLoadingScene();
    seconds(1);
    EXPECT_TRUE(mainLoaded()) << "a content-system failure continues without the font";
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "content system failed to start"));

    // Clears the statics that let the chain run once; without this the second build could not go
    // through it again.
    game::resetGameState();
    // Renaming the marker of the first load means that a later find can succeed only with an
    // object from a new load of Main.
    world().find("MainMarker")->setName("OldMarker");
    buildLoadingScene(false);
    seconds(1);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "ContinueToAppCor ERROR"));
    EXPECT_NE(world().find("MainMarker"), nullptr) << "without the font step the main scene still loads";
}

// Works on a bare controller: the year arithmetic needs Setup() and endYear, but no scene or
// elements.
TEST(NeutralAgeScreenTest, TheWheelListsTheYearsAroundThePlaceholder) {
    game::NeutralAgeScreenController wheel;
    wheel.endYear = 2026;
    wheel.Setup();
    // 1900 to 2026 makes 127 years, and the placeholder adds one entry: 128. The placeholder sits
    // at 108, between 2007 and 2008.
    EXPECT_EQ(wheel.yearRange, 128);
    EXPECT_EQ(wheel.initialIndex, 108);
    EXPECT_EQ(wheel.currentIndex, 108);
    EXPECT_FALSE(wheel.ConfirmInteractable());
    struct Case {
        int entry;
        std::string text;
        int age;
    };
    // Before the placeholder the year is 1900 + entry, so 107 gives 2007. Behind it the year is
    // one less, 1900 + entry - 1, so 109 gives 2008 and 127 gives 2026. The age is endYear - year
    // - 1, which comes to -1 for the current year.
    for (const Case& c : {Case{108, "----", 0}, Case{107, "2007", 18}, Case{109, "2008", 17}, Case{0, "1900", 125},
                          Case{127, "2026", -1}}) {
        EXPECT_EQ(wheel.EntryText(c.entry), c.text) << c.entry;
        // The placeholder stands for no year, so it can't be confirmed and has no age to compare.
        if (c.entry == 108) continue;
        wheel.currentIndex = c.entry;
        EXPECT_TRUE(wheel.ConfirmInteractable());
        EXPECT_EQ(wheel.ShownAge(), c.age) << c.entry;
    }
    wheel.currentIndex = 0;
    // Moving the elements up lowers the index by one, and the list is a ring: 0 goes to 127, and
    // the opposite shift leads back to 0.
    wheel.ShiftElementsUp();
    EXPECT_EQ(wheel.currentIndex, 127) << "stepping down from entry 0 wraps to the last year";
    EXPECT_EQ(wheel.EntryText(wheel.currentIndex), "2026");
    wheel.ShiftElementsDown();
    EXPECT_EQ(wheel.currentIndex, 0);
}

// Checks the wheel at rest, in the middle of a step and after it. Position, scale, alpha, text and
// the order in TransformsArray have to agree again once the step has ended.
TEST_F(StartupChainTest, TheWheelsElementsRestByDistanceAndGlideOneStepPerArrowPress) {
    engine::GameObject* screen = world().createObject("Wheel");
    auto* wheel = screen->addComponent<game::NeutralAgeScreenController>();
    wheel->endYear = 2026;
    wheel->scaleFactor = 0.5f;
    wheel->alphaFactor = 0.5f;
    std::vector<engine::UiText*> texts;
    for (int i = 0; i < 5; ++i) {
        engine::GameObject* e = world().createObject("Year" + std::to_string(i), screen);
        // The slots are 100 apart, from 200 down to -200, so the element with index 2 rests in the
        // middle at 0.
        e->addComponent<engine::RectTransform>()->anchoredPosition = {0, 200.0f - 100.0f * static_cast<float>(i)};
        texts.push_back(e->addComponent<engine::UiText>());
        wheel->TransformsArray.push_back(texts.back());
    }
    frames(1);
    // Each slot away from the middle multiplies scale and alpha by the factor 0.5: distance 0
    // gives 1, distance 1 gives 0.5, distance 2 gives 0.25.
    const float rest[] = {0.25f, 0.5f, 1.0f, 0.5f, 0.25f};
    for (int i = 0; i < 5; ++i) {
        EXPECT_FLOAT_EQ(texts[static_cast<size_t>(i)]->color.a, rest[i]) << i;
        EXPECT_FLOAT_EQ(texts[static_cast<size_t>(i)]->gameObject()->transform().localScale().x, rest[i]) << i;
    }
    EXPECT_EQ(texts[2]->text, "----");

    wheel->DownArrowPressed();
    EXPECT_FALSE(texts[0]->gameObject()->activeSelf()) << "the element leaving at the top hides";
    // Ten frames end in the middle of the step, so the middle element must be found between its
    // old place at 0 and the next slot at 100.
    frames(10);
    auto y = [](engine::UiText* t) { return t->gameObject()->getComponent<engine::RectTransform>()->anchoredPosition.y; };
    EXPECT_GT(y(texts[2]), 0.0f) << "the middle element glides toward the slot above";
    EXPECT_LT(y(texts[2]), 100.0f);
    EXPECT_LT(texts[2]->gameObject()->transform().localScale().x, 1.0f);
    // Letting go does not cancel the step under way; it only prevents the next one. The index
    // therefore goes from 108 to 107 and no further.
    wheel->DownArrowReleased();
    seconds(3); // the running step finishes, no further one starts
    EXPECT_EQ(wheel->currentIndex, 107);
    // The elements change places in the array instead of passing their texts along, so the middle
    // is found by array index and not by a fixed object.
    EXPECT_EQ(wheel->TransformsArray[2].get(), texts[3]) << "the elements rotated by one";
    EXPECT_EQ(texts[3]->text, "2007");
    EXPECT_FLOAT_EQ(y(texts[3]), 0.0f) << "back at the middle's resting place";
    EXPECT_FLOAT_EQ(texts[3]->gameObject()->transform().localScale().x, 1.0f);
    EXPECT_FALSE(texts[1]->gameObject()->activeSelf()) << "the new first element is hidden";
    EXPECT_TRUE(wheel->ConfirmInteractable());

    // A step's time runs once per element each frame: with five elements a
    // step from a fresh press takes about a third of a second, not 2 s.
    wheel->DownArrowPressed();
    wheel->DownArrowReleased();
    // 24 frames are 0.4 s at 60 frames a second, just more than the third of a second one step
    // takes. A step of 2 s would still be running.
    frames(24);
    EXPECT_EQ(wheel->currentIndex, 106);
}
