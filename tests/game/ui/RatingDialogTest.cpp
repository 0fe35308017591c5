// The rating chain: star bands and buttons, exactly one event and one
// continuation of the level flow on every path, the reason tags and what
// becomes of the free text without and with the player's consent.
#include "support/LevelTestUtil.h"

#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "game/analytics/EventLoggingController.h"
#include "game/Constants.h"
#include "game/level/LevelManager.h"
#include "game/level/LevelOrder.h"
#include "game/room/input/InputManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/rating/Rate1Dialog.h"
#include "game/ui/rating/Rate2Dialog.h"
#include "game/ui/rating/Rate3Dialog.h"
#include "game/ui/rating/RateFeedback.h"

namespace {

using game::DialogIDs;
using Object = engine::Handle<engine::GameObject>;

// The tests drive the dialogs by calling their handlers or raising the input manager's back
// signal. The dialogs answer by opening and closing ids on the UI manager, and nothing in the
// fixture turns those ids into active objects until follow() is called. Results are read from the
// continuation counter and from the recorded analytics, review and store-link doubles.
class RatingDialogTest : public level_test::LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        startEngine();
        ui = add<game::UIManager>("UI");
        hub = add<game::InputManager>("Input");
        add<game::EventLoggingController>("Analytics");
        game::Constants::firebaseLogEnabled = true;
        auto* manager = add<game::LevelManager>("LevelManager");
        auto* order = add<game::LevelOrder>("LevelOrder");
        order->levelManager = manager;
        order->SetDefaultLevels(level_test::makeLevels({"A1", "A2", "A3"}));
        // The listener below is attached only after this start-up time, so closes made while the
        // managers start are not counted.
        seconds(0.1);
        // Each continuation of the level flow closes the level-done dialog.
        ui->closeDialog.add([this](DialogIDs id) { continuations += id == DialogIDs::LevelDone; });

        // The dialog object is inactive before its component is added, so the fields below are
        // filled before open() first activates it.
        rate1 = inactive("Rate1")->addComponent<game::Rate1Dialog>();
        // Index i holds star i + 1, which the star test relies on when it compares isOn with i <
        // count.
        for (int i = 0; i < 5; ++i) rate1->starsList.push_back(world().createObject("Star" + std::to_string(i + 1))->addComponent<engine::Toggle>());
        rate1->Zero_Stars = world().createObject("Zero");
        rate1->One_Three_Stars = world().createObject("OneThree");
        rate1->Five_Stars = world().createObject("Five");
        rate1->rateRegular = world().createObject("Regular");
        rate1->rateGplay = world().createObject("Gplay");
        rate1->rateAppStore = world().createObject("AppStore");

        rate2 = inactive("Rate2")->addComponent<game::Rate2Dialog>();
        // The two lists run in parallel: toggleObjects[i] is the tick of tooglesList[i]. The
        // object names match the tags expected in the event, so toggles 0 and 2 give "A,B,".
        for (const char* tag : {"A", "Hard", "B"}) {
            rate2->tooglesList.push_back(world().createObject(tag)->addComponent<engine::Toggle>());
            rate2->toggleObjects.push_back(world().createObject(std::string(tag) + "Tick"));
        }
        rate2->inputField = world().createObject("Input")->addComponent<engine::InputField>();
        rate3 = inactive("Rate3")->addComponent<game::Rate3Dialog>();
        // The listener is already attached here, but it adds 1 only for LevelDone, so this close
        // leaves the counter at 0.
        game::UIManager::Close(DialogIDs::GamePlayMenu);
    }
    engine::GameObject* inactive(const std::string& name) {
        engine::GameObject* o = world().createObject(name);
        o->setActive(false);
        return o;
    }
    // The chain opened as the level-done dialog opens it.
    void open() {
        // Reset on each opening, so a test that walks the chain twice expects 1 each time, not a
        // running total.
        continuations = 0;
        game::UIManager::Show(DialogIDs::Rate1Dialog);
        rate1->gameObject()->setActive(true);
    }
    // Follows the bus: a rating dialog's object is active while its id is open.
    void follow() {
        rate1->gameObject()->setActive(ui->IsThisDialogActive(DialogIDs::Rate1Dialog));
        rate2->gameObject()->setActive(ui->IsThisDialogActive(DialogIDs::Rate2Dialog));
        rate3->gameObject()->setActive(ui->IsThisDialogActive(DialogIDs::Rate3Dialog));
    }
    // Keeps the order of openedDialogs and drops other ids. Comparing the result with a
    // one-element vector therefore proves both which rating dialog is open and that no other one
    // is.
    std::vector<DialogIDs> openRating() const {
        std::vector<DialogIDs> out;
        for (DialogIDs id : ui->openedDialogs)
            if (id == DialogIDs::Rate1Dialog || id == DialogIDs::Rate2Dialog || id == DialogIDs::Rate3Dialog) out.push_back(id);
        return out;
    }
    // Fails the test unless exactly one rating event was recorded, but still returns something:
    // the last event, or an empty one if there is none, so the caller's text checks fail instead
    // of following a null pointer. The result is a reference, and the tests finish with it before
    // they clear the events.
    const platform::RecordedEvent& onlyEvent() {
        EXPECT_EQ(doubles.analytics->count(game::RateFeedback::kEvent), 1u);
        static const platform::RecordedEvent none;
        const platform::RecordedEvent* e = doubles.analytics->last(game::RateFeedback::kEvent);
        return e ? *e : none;
    }
    // The handle is dereferenced unchecked, so the object must have been wired in SetUp.
    static bool on(const Object& o) { return o.get()->activeSelf(); }

    game::UIManager* ui = nullptr;
    game::InputManager* hub = nullptr;
    game::Rate1Dialog* rate1 = nullptr;
    game::Rate2Dialog* rate2 = nullptr;
    game::Rate3Dialog* rate3 = nullptr;
    int continuations = 0;
};

TEST_F(RatingDialogTest, StarsTurnOnUpToTheOneTappedAndPickTheCaptionAndButton) {
    open();
    struct Case {
        int tap; // the star tapped; 0 deselects all
        int count;
        const char* caption;
    };
    // State carries over from case to case, so the order matters. After 5 stars, tapping 3 must
    // also turn stars 4 and 5 off again, which a run of rising counts would not show.
    const Case cases[] = {{4, 4, "Five"}, {5, 5, "Five"}, {3, 3, "OneThree"}, {1, 1, "OneThree"}, {0, 0, "Zero"}};
    for (const Case& c : cases) {
        // A tap value without its own case lands in the default and deselects everything, so a new
        // row in the table may need a new case here.
        switch (c.tap) {
        case 1: rate1->Start_1_ValueChanged(); break;
        case 3: rate1->Start_3_ValueChanged(); break;
        case 4: rate1->Start_4_ValueChanged(); break;
        case 5: rate1->Start_5_ValueChanged(); break;
        default: rate1->DeselectAllButton(); break;
        }
        EXPECT_EQ(rate1->counter, c.count);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(rate1->starsList[static_cast<size_t>(i)]->isOn, i < c.count) << c.count << " star " << i + 1;
        // This takes the first active caption and would hide a second one. The sum of the three
        // flags below rules that out by requiring exactly one.
        const std::string shown = on(rate1->Five_Stars) ? "Five" : on(rate1->One_Three_Stars) ? "OneThree" : on(rate1->Zero_Stars) ? "Zero" : "";
        EXPECT_EQ(shown, c.caption);
        EXPECT_EQ(on(rate1->Zero_Stars) + on(rate1->One_Three_Stars) + on(rate1->Five_Stars), 1);
        // The two buttons swap between 3 and 4 stars: 4 and 5 offer the store button, 0 to 3 the
        // regular one that leads to the feedback form.
        EXPECT_EQ(on(rate1->rateGplay), c.count >= 4);
        EXPECT_EQ(on(rate1->rateRegular), c.count < 4);
        EXPECT_FALSE(on(rate1->rateAppStore));
    }
}

TEST_F(RatingDialogTest, TheStoreReviewAndTheCloseEachEndTheChainOnce) {
    open();
    rate1->Start_5_ValueChanged();
    rate1->RateButtonGplayClicked();
    // The object is still active, as follow() has not run yet, so the dialog itself has to ignore
    // the repeat. One continuation, one review request and one event are expected in spite of it.
    rate1->RateButtonGplayClicked(); // a second tap on the way out
    follow();
    // No frame has run since the taps, so the continuation and the review request must come from
    // within the click itself.
    EXPECT_EQ(continuations, 1);
    EXPECT_EQ(doubles.review->requests, 1);
    // Gives a late fallback some frames to show up before the list of opened store pages is
    // checked.
    frames(3);
    EXPECT_TRUE(doubles.links->storePages.empty()) << "no store-page fallback outside the settings";
    const auto& review = onlyEvent();
    EXPECT_EQ(review.text("send_option"), "rate_btn");
    EXPECT_EQ(review.text("rate"), "5");
    EXPECT_EQ(review.text("tags"), "nothing_selected");
    EXPECT_EQ(review.text("message"), "empty_message");

    // onlyEvent() counts all recorded events, so those of the first path must go before the second
    // is checked.
    doubles.analytics->events.clear();
    open();
    rate1->Start_2_ValueChanged();
    // The back signal has to act like the close button: the event says x_btn and still carries the
    // two stars chosen.
    hub->systemBackButton.raise();
    follow();
    // The dialog is hidden by now, so this signal must neither continue the level flow nor log
    // again.
    hub->systemBackButton.raise();
    EXPECT_EQ(continuations, 1);
    EXPECT_TRUE(openRating().empty());
    EXPECT_EQ(onlyEvent().text("send_option"), "x_btn");
    EXPECT_EQ(onlyEvent().text("rate"), "2");
}

TEST_F(RatingDialogTest, TheFeedbackPathSendsOneEventAndContinuesFromTheThankYouNote) {
    // Both ways out of the form run on the same dialog objects. Sending and closing differ only in
    // send_option; the rest of the event and the path through the note are the same.
    for (const bool viaBack : {false, true}) {
        SCOPED_TRACE(viaBack ? "closed" : "sent");
        doubles.analytics->events.clear();
        open();
        rate1->RateButtonRegularClicked(); // no star chosen
        follow();
        EXPECT_EQ(openRating(), std::vector<DialogIDs>{DialogIDs::Rate2Dialog});
        // The fixture sets no limit on the field itself.
        EXPECT_EQ(rate2->inputField->characterLimit, 99);
        if (viaBack) hub->systemBackButton.raise();
        else rate2->SendButtonClicked();
        follow();
        EXPECT_EQ(openRating(), std::vector<DialogIDs>{DialogIDs::Rate3Dialog}) << "the thank-you note, not the stars";
        // Leaving the form does not yet continue the level flow; that waits until the thank-you
        // note is closed.
        EXPECT_EQ(continuations, 0);
        const auto& form = onlyEvent();
        EXPECT_EQ(form.text("send_option"), viaBack ? "x_btn" : "send_btn");
        EXPECT_EQ(form.text("rate"), "0");
        EXPECT_EQ(form.text("tags"), "nothing_selected");
        EXPECT_EQ(form.text("message"), "empty_message");
        frames(1);
        if (viaBack) hub->systemBackButton.raise();
        else rate3->CloseDialog();
        follow();
        // A direct call on the note after it has closed must not continue the level flow a second
        // time.
        rate3->CloseDialog();
        EXPECT_EQ(continuations, 1);
        EXPECT_TRUE(openRating().empty());
        // Closing the note logs nothing more, so the form's event is still the only one.
        EXPECT_EQ(doubles.analytics->count(game::RateFeedback::kEvent), 1u);
    }
}

TEST_F(RatingDialogTest, ReasonTagsKeepTheirCommaAndTheTextStaysLocalWithoutConsent) {
    // NotRequired counts as no consent here: only Obtained lets the text leave the device.
    for (const auto status : {platform::ConsentStatus::NotRequired, platform::ConsentStatus::Obtained}) {
        const bool consent = status == platform::ConsentStatus::Obtained;
        SCOPED_TRACE(consent ? "consent" : "no consent");
        // The status is set, requested and given a frame before the dialogs open, because it must
        // be settled when the send button decides where the text goes.
        doubles.consent->statusAfterUpdate = status;
        doubles.consent->requestUpdate(false, [](platform::ConsentStatus) {});
        frames(1);
        doubles.analytics->events.clear();
        // The pass without consent stores the text under this key. Left in place, it would make
        // the later pass with consent fail its check that nothing was stored.
        store().deleteKey(game::RateFeedback::kLocalMessageKey);
        open();
        rate1->Start_3_ValueChanged();
        rate1->RateButtonRegularClicked();
        follow();
        rate2->tooglesList[0]->setIsOn(true);
        rate2->tooglesList[2]->setIsOn(true);
        // Called by hand, as the fixture connects no toggle to it. It brings the tick objects in
        // line with the toggles: 0 and 2 shown, 1 hidden.
        rate2->OnToggleCheck();
        EXPECT_TRUE(on(rate2->toggleObjects[0]) && !on(rate2->toggleObjects[1]) && on(rate2->toggleObjects[2]));
        rate2->inputField->setText("call me at 555-0100");
        rate2->SendButtonClicked();
        const auto& form = onlyEvent();
        // The comma after the last tag is part of the expected value.
        EXPECT_EQ(form.text("tags"), "A,B,");
        EXPECT_EQ(form.text("rate"), "3");
        // Without consent the event carries a marker in place of the text, and the text is found
        // only in the local store. With consent it is the other way round.
        EXPECT_EQ(form.text("message"), consent ? "call me at 555-0100" : "kept_local");
        EXPECT_EQ(store().hasKey(game::RateFeedback::kLocalMessageKey), !consent);
        follow();
        rate3->CloseDialog();
        follow();
        // The next pass uses the same form, so its toggles and text are put back. WithoutNotify
        // keeps this reset from setting off toggle handlers.
        for (auto& t : rate2->tooglesList) t->setIsOnWithoutNotify(false);
        rate2->inputField->setText("");
    }
}

} // namespace
