#pragma once
// A one-line text box. Selecting it (a press on it, or navigation) starts
// editing: typed text (the keyboard's text input) is inserted at the caret,
// Backspace and Delete remove a character, Left/Right/Home/End and a press
// move the caret. Characters the content type does not allow are dropped,
// and nothing goes past characterLimit (UTF-16 units; 0: no limit). Each
// change raises onValueChanged; Enter, Escape or losing the selection ends
// editing and raises onEndEdit. textComponent shows the text, placeholder
// shows while it is empty, and a caret (a child image it makes under the
// text's parent) blinks at the caret position while editing.

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"
#include "engine/ui/Selectable.h"
#include "engine/util/EnumNames.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Graphic;
class UiImage;
class UiText;

enum class InputContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric };

} // namespace engine

DESKBOUND_ENUM_NAMES(engine::InputContentType, Standard, IntegerNumber, DecimalNumber, Alphanumeric);

namespace engine {

class InputField : public Selectable {
public:
    std::string text; // UTF-8
    Handle<UiText> textComponent;
    Handle<Graphic> placeholder;
    int characterLimit = 0;
    InputContentType contentType = InputContentType::Standard;
    float caretBlinkRate = 0.85f; // blinks per second; 0 keeps it shown
    float caretWidth = 1;         // canvas units
    Color caretColor{0.2f, 0.2f, 0.2f, 1};
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    bool isFocused() const { return focused_; }
    int caretPosition() const { return caret_; } // UTF-16 units
    void setCaretPosition(int position);
    // Changes the text (cut to the limit); raises onValueChanged when it changes.
    void setText(const std::string& value);
    void setTextWithoutNotify(const std::string& value);
    void activateInputField();
    void deactivateInputField();
    // Whether the caret shows this frame (focused, and in the blink's on half).
    bool caretVisible() const;
    // The caret's x in screen pixels.
    float caretScreenX() const;

    void onEnable() override;
    void onDisable() override;
    void lateUpdate() override;
    void onSelect() override;
    void onDeselect() override;
    bool onSubmit() override;
    bool onCancel() override;
    bool onMove(MoveDirection direction) override;
    void onUpdateSelected() override;
    bool onPointerDown(PointerEventData&) override;
    bool onPointerClick(PointerEventData&) override { return isInteractable(); }
    bool handlesPointerClick() const override { return isInteractable(); }

private:
    bool allowed(char16_t c, const std::u16string& current, size_t at) const;
    void insert(const std::u16string& typed);
    void erase(bool forward);
    void changed(std::u16string value);
    void restartBlink();
    void showGraphics();
    UiImage* caretImage();
    // The caret stops and drawn width of `text` in the label, measured
    // again only when the text or the label's font, size or style change.
    struct Measured {
        std::u16string text;
        std::shared_ptr<const void> font;
        float fontSize = -1, characterSpacing = 0;
        bool bold = false, italic = false;
        std::vector<float> stops; // canvas units from the line's start
        float width = 0;
    };
    const Measured& measured(const UiText& label) const;
    float textStartX(const UiText& label, float width) const; // canvas units


    bool focused_ = false;
    int caret_ = 0;
    double blinkStart_ = 0;
    Handle<UiImage> caretImage_;
    mutable Measured measured_;
};

} // namespace engine
