// The local native dialog: the profile's press reaches the listener on the
// main thread, in a later frame, with the pressed button's text; hiding the
// dialog first cancels it. The double plays presses a test scripts.
#include "PlatformTestUtil.h"

#include "platform/device/LocalNativeDialog.h"
#include "platform/doubles/NativeDialogDouble.h"

#include <memory>
#include <thread>

using namespace platform_test;
using platform::DialogAnswer;

// Counts frames between showing a dialog and the button press that answers it. The listeners add
// the button and its text to one list and note the thread they ran on, so a test can check what
// was pressed, how often and in which frame. The order is to set listeners and texts, show the
// dialog, then run frames. Hiding or destroying the dialog before the press is due must leave the
// list empty. The last test applies the same frame counting to the scripted double.
class LocalNativeDialogTest : public PlatformFixture {
protected:
    // The texts are the message, the confirm button and the decline button, in that order. The
    // listeners capture the fixture, which outlives the dialogs made in the test bodies.
    void listenTo(platform::NativeDialog& dialog) {
        dialog.init({[this](const std::string& text) { record("confirm", text); },
                     [this](const std::string& text) { record("decline", text); }});
        dialog.setTexts("No net! Go to settings", "Settings", "Quit");
    }
    void record(const char* button, const std::string& text) {
        pressed.push_back(std::string(button) + ":" + text);
        onMainThread = std::this_thread::get_id() == mainThread;
    }
    std::vector<std::string> pressed;
    bool onMainThread = false;
    // Set while the fixture is built, which happens on the thread that later runs the test body
    // and its frames.
    std::thread::id mainThread = std::this_thread::get_id();
};

TEST_F(LocalNativeDialogTest, TheProfilesPressArrivesAfterItsFramesOnTheMainThread) {
    // The rows also fix the defaults. An empty profile confirms in frame 61, which means 60 answer
    // frames, and an unknown answer such as "maybe" is logged and treated as Confirm. "None" has
    // no press to wait for, so its row runs 120 frames and expects silence.
    struct Case {
        const char* profile;
        int frames; // the frame that delivers: answerFrames after the next drain
        std::string press; // "" when nothing is pressed
    } cases[] = {
        {R"({"answer": "Confirm", "answerFrames": 3})", 4, "confirm:Settings"},
        {R"({"answer": "decline", "answerFrames": 0})", 1, "decline:Quit"},
        {R"({})", 61, "confirm:Settings"},
        {R"({"answer": "None"})", 120, ""},
        {R"({"answer": "maybe", "answerFrames": 1})", 2, "confirm:Settings"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.profile);
        pressed.clear();
        platform::LocalNativeDialog dialog(Json::parse(c.profile));
        listenTo(dialog);
        dialog.showDialog();
        EXPECT_TRUE(dialog.shown());
        // Stops one frame short of the press. With answerFrames 3 that is three quiet frames and
        // the press in the fourth; with 0 no frame runs here and the press comes in the first.
        frames(c.frames - 1);
        EXPECT_TRUE(pressed.empty()) << "pressed before its frame";
        frames();
        EXPECT_EQ(pressed, c.press.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.press});
        EXPECT_EQ(dialog.shown(), c.press.empty()) << "a press closes the dialog";
        if (!c.press.empty()) {
            EXPECT_TRUE(onMainThread);
        }
    }
    // The log is not cleared between rows, so these lines may come from different rows.
    EXPECT_TRUE(log.contains(engine::LogLevel::Info, "dialog shown: \"No net! Go to settings\" [Settings] [Quit]"));
    EXPECT_TRUE(log.contains(engine::LogLevel::Info, "decline pressed: Quit"));
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "field \"answer\" is not one of Confirm, Decline, None"));
}

TEST_F(LocalNativeDialogTest, HidingFirstCancelsThePressAndAShowingOnlyHearsItsOwn) {
    platform::LocalNativeDialog dialog(Json::parse(R"({"answerFrames": 2})"));
    listenTo(dialog);
    dialog.showDialog();
    frames();
    dialog.hideDialog();
    // The press was due in the third frame after showing. One frame ran before the hide and three
    // run now, so its moment passes with nothing heard.
    frames(3);
    EXPECT_TRUE(pressed.empty());
    EXPECT_TRUE(log.contains(engine::LogLevel::Info, "dialog hidden"));

    // Hidden and shown again before the first press was due: one press, the new showing's.
    dialog.showDialog();
    frames();
    dialog.hideDialog();
    dialog.showDialog();
    dialog.showDialog(); // already shown: no second press
    frames(1);
    EXPECT_TRUE(pressed.empty()) << "the first showing's press is dropped";
    // Counted from the first of these showings, the dropped press would fall in frame 3 and the
    // new one falls in frame 4. These two frames cover both, so a single entry proves that the old
    // press did not come through.
    frames(2);
    EXPECT_EQ(pressed, std::vector<std::string>{"confirm:Settings"});
}

TEST_F(LocalNativeDialogTest, APressWithoutAListenerIsLoggedAndAGoneDialogHearsNothing) {
    {
        platform::LocalNativeDialog dialog(Json::parse(R"({"answerFrames": 0})"));
        dialog.showDialog();
        frames();
        EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "no listener for the press"));
    }
    {
        platform::LocalNativeDialog dialog(Json::parse(R"({"answerFrames": 1})"));
        listenTo(dialog);
        // The dialog is destroyed with its press still pending, and the frames that follow must
        // not reach its listener.
        dialog.showDialog();
    }
    frames(3); // the press comes after the dialog is gone
    EXPECT_TRUE(pressed.empty());
}

TEST_F(LocalNativeDialogTest, TheDoublePlaysScriptedPressesWhileShown) {
    auto dialog = std::make_shared<platform::NativeDialogDouble>();
    listenTo(*dialog);
    dialog->press(DialogAnswer::Confirm);
    frames();
    EXPECT_TRUE(pressed.empty()) << "not shown";
    dialog->showDialog();
    dialog->press(DialogAnswer::Decline, 2);
    // A delay of 2 counts like answerFrames: two quiet frames, then the press in the third.
    frames(2);
    EXPECT_TRUE(pressed.empty());
    frames();
    EXPECT_EQ(pressed, std::vector<std::string>{"decline:Quit"});
    EXPECT_FALSE(dialog->shown());
    EXPECT_EQ(dialog->message, "No net! Go to settings");
    EXPECT_EQ(dialog->showCalls, 1);
}
