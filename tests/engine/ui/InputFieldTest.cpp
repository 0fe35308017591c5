/*
 * Drives a text field with injected text, keys and clicks and checks its text, caret, focus and
 * callbacks. The fixture builds the field with its two labels and records what onValueChanged and
 * onEndEdit deliver in changes and ended. type() injects text and then runs a frame, in which the
 * field takes it if it has the focus.
 */
#include "UiTestUtil.h"

#include "engine/ui/InputField.h"
#include "engine/ui/UiText.h"

namespace ui_test {
namespace {

// A 120 x 20 field at (100, 50) with a left-aligned 16-px label (one
// glyph advance is 12 px, so caret k stands at x 40 + 12k) and a placeholder.
class InputFieldTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        events = makeEventSystem();
        GameObject* canvas = makeCanvas()->gameObject();
        GameObject* box = image("Field", canvas, {100, 50}, {120, 20})->gameObject();
        field = box->addComponent<InputField>();
        auto label = [&](const std::string& name) {
            auto* t = rect(name, box, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}})->addComponent<UiText>();
            t->fontSize = 16;
            t->alignment = TextAlignment::MiddleLeft;
            return t;
        };
        // Text is made first and Placeholder second; the blink test finds the caret as child 2,
        // after them.
        field->textComponent = label("Text");
        UiText* hint = label("Placeholder");
        hint->text = "Name...";
        field->placeholder = hint;
        field->onValueChanged.add([this](const std::string& t) { changes.push_back(t); });
        field->onEndEdit.add([this](const std::string& t) { ended.push_back(t); });
        frames();
    }
    void type(const std::string& text) {
        input().injectText(text);
        frames();
    }
    const std::string& shown() const { return field->textComponent->text; }

    EventSystem* events = nullptr;
    InputField* field = nullptr;
    std::vector<std::string> changes, ended;
};

TEST_F(InputFieldTest, TypingEditsAtTheCaretAndEnterEndsTheEdit) {
    type("ignored"); // not focused yet
    EXPECT_EQ(field->text, "");
    EXPECT_TRUE(field->placeholder->enabled());

    mouseClick({100, 50});
    EXPECT_TRUE(field->isFocused());
    type("Hlo");
    EXPECT_EQ(shown(), "Hlo");
    EXPECT_FALSE(field->placeholder->enabled());
    // Two steps back from the end of Hlo leave the caret at 1. Inserting two characters there
    // moves it to 3, at x 40 + 12 * 3 = 76.
    tapKey(Key::Left);
    tapKey(Key::Left);
    type("el");
    EXPECT_EQ(field->text, "Hello");
    EXPECT_EQ(field->caretPosition(), 3);
    EXPECT_NEAR(field->caretScreenX(), 40 + 36, 1e-3f);
    tapKey(Key::End);
    tapKey(Key::Backspace);
    tapKey(Key::Home);
    tapKey(Key::Delete);
    EXPECT_EQ(field->text, "ell");
    tapKey(Key::Right);
    type("\xD0\x96"); // a Cyrillic letter is one character
    EXPECT_EQ(field->text, "e\xD0\x96ll");
    // Caret positions count characters, not bytes: the letter takes two bytes in UTF-8 but moves
    // the caret from 1 to 2.
    EXPECT_EQ(field->caretPosition(), 2);

    // A press puts the caret in the nearest gap.
    mouseClick({40 + 12 * 3 + 4, 50});
    EXPECT_EQ(field->caretPosition(), 3);

    tapKey(Key::Enter);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, std::vector<std::string>{"e\xD0\x96ll"});
    // One entry for each edit, not for each character typed; caret moves and the text typed
    // without focus add none.
    EXPECT_EQ(changes, (std::vector<std::string>{"Hlo", "Hello", "Hell", "ell", "e\xD0\x96ll"}));
}

TEST_F(InputFieldTest, ContentTypeAndLimitFilterWhatIsTyped) {
    struct Case {
        InputContentType type;
        int limit;
        std::string typed;
        std::string kept;
    };
    // A limit of 0 means none. Unfit characters are dropped one by one and the rest kept: in
    // -1.5.2x the second point and the x go but the 2 stays. The integer case keeps the leading
    // minus and drops the later one.
    const std::vector<Case> cases{
        {InputContentType::Standard, 0, "a b\n\tc!", "a bc!"},
        {InputContentType::Standard, 4, "abcdef", "abcd"},
        {InputContentType::IntegerNumber, 0, "-12a.3-", "-123"},
        {InputContentType::DecimalNumber, 0, "-1.5.2x", "-1.52"},
        {InputContentType::Alphanumeric, 0, "ab-1 2_\xC3\xA9", "ab12"},
    };
    for (const Case& c : cases) {
        field->setTextWithoutNotify("");
        field->contentType = c.type;
        field->characterLimit = c.limit;
        events->setSelectedGameObject(field->gameObject());
        type(c.typed);
        EXPECT_EQ(field->text, c.kept) << c.typed;
        // Dropping the selection ends the edit, so the next case starts with a fresh focus.
        events->setSelectedGameObject(nullptr);
    }
    // The limit also cuts text set from code.
    field->characterLimit = 3;
    field->setText("abcdef");
    EXPECT_EQ(field->text, "abc");
}

TEST_F(InputFieldTest, TheCaretBlinksWhileEditingAndEscapeOrLeavingEndsIt) {
    field->caretBlinkRate = 1; // half a second on, half off
    events->setSelectedGameObject(field->gameObject());
    EXPECT_TRUE(field->isFocused());
    frames();
    GameObject* caret = field->textComponent->gameObject()->parent()->child(2);
    ASSERT_NE(caret, nullptr);
    EXPECT_EQ(caret->name(), "Caret");
    auto* image = caret->getComponent<UiImage>();
    EXPECT_TRUE(image->enabled());
    EXPECT_NEAR(caret->getComponent<RectTransform>()->screenRect().center().x, 40, 1e-3f);
    // Thirty frames span one half of the blink. The single frame run above puts each look just
    // past a switch, not on it.
    frames(30);
    EXPECT_FALSE(image->enabled());
    frames(30);
    EXPECT_TRUE(image->enabled());

    tapKey(Key::Escape);
    EXPECT_FALSE(field->isFocused());
    EXPECT_FALSE(image->enabled());
    field->activateInputField();
    events->setSelectedGameObject(nullptr);
    EXPECT_FALSE(field->isFocused());
    // One from Escape, one from losing the selection after activateInputField() took the focus
    // back.
    EXPECT_EQ(ended.size(), 2u);
}

// With a loaded font the label is drawn shaped, and the caret must stand
// between the shaped glyphs, not at the placeholder font's even advances.
TEST_F(InputFieldTest, WithAFontTheCaretStandsBetweenTheShapedGlyphs) {
    useDejaVuAsDefaultFont();
    // A fatal failure in the helper returns only from the helper, so the test has to leave by
    // itself.
    if (HasFatalFailure()) return;

    mouseClick({100, 50});
    type("iiWW");
    // Walks from the end to the start and inserts at the front, so xs[k] is the caret's x at gap
    // k.
    std::vector<float> xs{field->caretScreenX()};
    for (int i = 0; i < 4; ++i) {
        tapKey(Key::Left);
        xs.insert(xs.begin(), field->caretScreenX());
    }
    EXPECT_NEAR(xs[0], 40, 1e-3f); // the label's left edge
    for (size_t i = 1; i < xs.size(); ++i) EXPECT_GT(xs[i], xs[i - 1]);
    EXPECT_LT(xs[2] - xs[1], (xs[4] - xs[3]) * 0.6f); // an i is much narrower than a W
    EXPECT_NEAR(xs[4] - xs[0], field->textComponent->preferredSize().x, 0.5f);
    // Fonts left in the shared library would change the 12-px advances the other tests count on.
    FontLibrary::shared().clear();
}

} // namespace
} // namespace ui_test
