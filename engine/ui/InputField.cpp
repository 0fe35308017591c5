/*
 * Edits a text value that is stored as UTF-8 but worked on as UTF-16, with caret_ counted in
 * UTF-16 units. While the field is focused, keys and typed text go through insert or erase to
 * changed and on to setText, which stores the value, refreshes the label and placeholder and
 * raises the change event. Focus begins in activateInputField and ends in deactivateInputField,
 * whichever event asked for it. One cached set of caret stops serves the pointer press, the screen
 * position and the caret image that lateUpdate places.
 */
#include "engine/ui/InputField.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/CaretMetrics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiTree.h"
#include "engine/util/Utf.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

bool isLead(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool isTrail(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }
bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool isAsciiLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

// The caret never stands inside a surrogate pair.
int stepLeft(const std::u16string& s, int at) {
    if (at <= 0) return 0;
    --at;
    // A second step is taken when the first lands between the halves of a pair. With a letter at 0
    // and a pair at 1 and 2, going left from 3 reaches 2, sees the trail there and ends at 1.
    if (at > 0 && isTrail(s[static_cast<size_t>(at)]) && isLead(s[static_cast<size_t>(at - 1)])) --at;
    return at;
}

int stepRight(const std::u16string& s, int at) {
    const int n = static_cast<int>(s.size());
    if (at >= n) return n;
    ++at;
    if (at < n && isTrail(s[static_cast<size_t>(at)]) && isLead(s[static_cast<size_t>(at - 1)])) ++at;
    return at;
}

} // namespace

void InputField::onEnable() {
    Selectable::onEnable();
    // The public text may have been set while the field was disabled, so the caret is brought back
    // into its range first.
    caret_ = std::clamp(caret_, 0, static_cast<int>(utf8ToUtf16(text).size()));
    showGraphics();
}

void InputField::onDisable() {
    if (focused_) deactivateInputField();
    Selectable::onDisable();
}

void InputField::setCaretPosition(int position) {
    const std::u16string s = utf8ToUtf16(text);
    caret_ = std::clamp(position, 0, static_cast<int>(s.size()));
    // A position between the two halves of a pair moves to the front of the pair.
    if (caret_ > 0 && caret_ < static_cast<int>(s.size()) && isTrail(s[static_cast<size_t>(caret_)])) --caret_;
    restartBlink();
}

void InputField::setTextWithoutNotify(const std::string& value) {
    std::u16string s = utf8ToUtf16(value);
    if (characterLimit > 0 && static_cast<int>(s.size()) > characterLimit) {
        s.resize(static_cast<size_t>(characterLimit));
        // The cut may split a pair, and a lone lead is no valid character. With a limit of 3, two
        // letters and a pair (4 units) are cut to 3 units and then to the 2 letters.
        if (!s.empty() && isLead(s.back())) s.pop_back();
    }
    text = utf16ToUtf8(s);
    caret_ = std::min(caret_, static_cast<int>(s.size()));
    showGraphics();
}

void InputField::setText(const std::string& value) {
    // The comparison is made after the limit is applied, so a longer value that is cut back to the
    // present text raises nothing.
    const std::string before = text;
    setTextWithoutNotify(value);
    if (text != before) onValueChanged.raise(text);
}

void InputField::activateInputField() {
    // A call while already editing does nothing, so it does not throw the caret to the end.
    if (focused_ || !isInteractable()) return;
    focused_ = true;
    caret_ = static_cast<int>(utf8ToUtf16(text).size());
    restartBlink();
    showGraphics();
}

void InputField::deactivateInputField() {
    if (!focused_) return;
    // The flag is cleared before the event is raised, so a handler that ends editing again returns
    // at once and onEndEdit is not raised twice.
    focused_ = false;
    showGraphics();
    onEndEdit.raise(text);
}

void InputField::onSelect() { activateInputField(); }

void InputField::onDeselect() { deactivateInputField(); }

bool InputField::onSubmit() {
    // Submit toggles editing, so a field that is still selected can be opened again with the same
    // key.
    if (focused_) deactivateInputField();
    else activateInputField();
    return true;
}

bool InputField::onCancel() {
    // Without an edit to end, cancel is reported as unused.
    if (!focused_) return false;
    deactivateInputField();
    return true;
}

bool InputField::onMove(MoveDirection direction) {
    // Left and right move the caret while editing (see onUpdateSelected).
    if (focused_ && (direction == MoveDirection::Left || direction == MoveDirection::Right)) return true;
    return Selectable::onMove(direction);
}

// Judges one unit against the text as it stands before the insertion, where `at` is the index the
// unit would take.
bool InputField::allowed(char16_t c, const std::u16string& current, size_t at) const {
    if (c < 0x20 || c == 0x7F) return false; // one line: no control characters
    switch (contentType) {
    case InputContentType::Standard: return true;
    case InputContentType::Alphanumeric: return isDigit(c) || isAsciiLetter(c);
    case InputContentType::IntegerNumber:
        if (c == u'-') return at == 0 && current.find(u'-') == std::u16string::npos;
        // A digit may not go in front of the minus: typing 3 at index 0 of "-5" would give "3-5".
        return isDigit(c) && !(at == 0 && !current.empty() && current[0] == u'-');
    case InputContentType::DecimalNumber:
        if (c == u'-') return at == 0 && current.find(u'-') == std::u16string::npos;
        // One point is accepted, at any place but before a minus. Partial entries such as "." or
        // "-." pass, so the text need not parse as a number while it is typed.
        if (c == u'.') return current.find(u'.') == std::u16string::npos && !(at == 0 && !current.empty() && current[0] == u'-');
        return isDigit(c) && !(at == 0 && !current.empty() && current[0] == u'-');
    }
    return false;
}

void InputField::insert(const std::u16string& typed) {
    std::u16string s = utf8ToUtf16(text);
    size_t at = static_cast<size_t>(std::clamp(caret_, 0, static_cast<int>(s.size())));
    for (size_t i = 0; i < typed.size(); ++i) {
        // A pair is inserted or dropped as a whole, so it counts as 2 units against the limit:
        // with 4 of 5 units used it does not fit, though a later single unit still can.
        const bool pair = isLead(typed[i]) && i + 1 < typed.size() && isTrail(typed[i + 1]);
        const size_t units = pair ? 2 : 1;
        const bool fits = characterLimit <= 0 || s.size() + units <= static_cast<size_t>(characterLimit);
        // The check sees what this loop has already inserted. Typing "1.2.3" into an empty decimal
        // field drops the second point and gives "1.23".
        if (fits && (pair || allowed(typed[i], s, at))) {
            s.insert(at, typed.substr(i, units));
            at += units;
        }
        i += units - 1;
    }
    // The caret is set before changed raises the event, so handlers read the position after the
    // new text.
    caret_ = static_cast<int>(at);
    changed(std::move(s));
}

void InputField::erase(bool forward) {
    std::u16string s = utf8ToUtf16(text);
    // The removed range runs from the caret to the next character boundary on the chosen side, so
    // a pair goes in one press. At the start or end of the text the range is empty and nothing is
    // raised.
    const int from = forward ? caret_ : stepLeft(s, caret_);
    const int to = forward ? stepRight(s, caret_) : caret_;
    if (from >= to) return;
    s.erase(static_cast<size_t>(from), static_cast<size_t>(to - from));
    caret_ = from;
    changed(std::move(s));
}

void InputField::changed(std::u16string value) {
    restartBlink();
    setText(utf16ToUtf8(value));
}

void InputField::onUpdateSelected() {
    if (!focused_) return;
    const InputSystem* input = InputSystem::current();
    if (!input) return;
    const Keyboard& k = input->keyboard();
    // Erasing raises onValueChanged, and a handler may destroy this field. The handle is tested
    // after each erase, before members are used again.
    Handle<InputField> self(this);
    // This copy serves the caret moves below, which leave the text alone. The edits after them
    // convert the text anew.
    const std::u16string s = utf8ToUtf16(text);
    if (k.downThisFrame(Key::Left)) setCaretPosition(stepLeft(s, caret_));
    if (k.downThisFrame(Key::Right)) setCaretPosition(stepRight(s, caret_));
    if (k.downThisFrame(Key::Home)) setCaretPosition(0);
    if (k.downThisFrame(Key::End)) setCaretPosition(static_cast<int>(s.size()));
    if (k.downThisFrame(Key::Backspace)) erase(false);
    if (!self) return;
    if (k.downThisFrame(Key::Delete)) erase(true);
    if (!self) return;
    if (!k.textThisFrame().empty()) insert(utf8ToUtf16(k.textThisFrame()));
}

bool InputField::onPointerDown(PointerEventData& data) {
    if (!Selectable::onPointerDown(data)) return false;
    // Activation puts the caret at the end, so it must come before the caret is placed from the
    // press. Without a label the caret stays where activation left it.
    activateInputField();
    // The caret goes to the gap nearest the press.
    const UiText* t = textComponent.get();
    if (!t) return true;
    const Canvas* canvas = UiTree::rootCanvas(*gameObject());
    const float scale = canvas ? canvas->scaleFactor() : 1.0f;
    const Measured& m = measured(*t);
    const std::vector<float>& xs = m.stops;
    // The press is turned into canvas units from the line's start. At x 300 with scale 2 and a
    // line starting at 100, local is 50; among stops 0, 20, 45 and 70 the nearest is 45, so the
    // caret becomes 2. On a tie the left stop wins.
    const float local = data.position.x / scale - textStartX(*t, m.width);
    int best = 0;
    for (size_t i = 1; i < xs.size(); ++i)
        if (std::abs(xs[i] - local) < std::abs(xs[static_cast<size_t>(best)] - local)) best = static_cast<int>(i);
    setCaretPosition(best);
    return true;
}

const InputField::Measured& InputField::measured(const UiText& label) const {
    std::u16string s = utf8ToUtf16(text);
    // The cache keeps shared ownership of the font, so the address it compares cannot be reused by
    // another font while it is stored.
    std::shared_ptr<const void> font = label.settings(1).font;
    Measured& m = measured_;
    if (m.text != s || m.font != font || m.fontSize != label.fontSize || m.characterSpacing != label.characterSpacing ||
        m.bold != label.bold || m.italic != label.italic) {
        m.stops = CaretMetrics::caretPositions(label, s);
        m.width = CaretMetrics::textWidth(label, s);
        m.text = std::move(s);
        m.font = std::move(font);
        m.fontSize = label.fontSize;
        m.characterSpacing = label.characterSpacing;
        m.bold = label.bold;
        m.italic = label.italic;
    }
    return m;
}

float InputField::textStartX(const UiText& label, float width) const {
    const Rect r = UiTree::layout(*label.gameObject()).rect;
    // The alignment values run in rows of three, so the remainder is the column. For a rect at 10
    // with width 200 and text 80 wide, the line starts at 10, 70 or 130.
    const int column = static_cast<int>(label.alignment) % 3;
    return column == 0 ? r.x : column == 1 ? r.x + (r.width - width) * 0.5f : r.xMax() - width;
}

float InputField::caretScreenX() const {
    const UiText* t = textComponent.get();
    if (!t) return 0;
    const Measured& m = measured(*t);
    const Canvas* canvas = UiTree::rootCanvas(*gameObject());
    const float scale = canvas ? canvas->scaleFactor() : 1.0f;
    // The stop list must hold at least one entry, even for empty text, or the clamp's upper bound
    // falls below its lower one.
    const size_t at = static_cast<size_t>(std::clamp(caret_, 0, static_cast<int>(m.stops.size()) - 1));
    return (textStartX(*t, m.width) + m.stops[at]) * scale;
}

void InputField::restartBlink() { blinkStart_ = Time::unscaledTime(); }

bool InputField::caretVisible() const {
    if (!focused_) return false;
    // Zero, a negative rate and NaN all fail this test and give a steady caret.
    if (!(caretBlinkRate > 0)) return true;
    const double period = 1.0 / caretBlinkRate;
    // The first half of a period is the shown half, so restarting the blink shows the caret at
    // once. At 0.85 blinks per second the period is about 1.18 s, with the caret shown for about
    // 0.59 s of it.
    return std::fmod(Time::unscaledTime() - blinkStart_, period) < period * 0.5;
}

void InputField::showGraphics() {
    if (UiText* t = textComponent.get()) t->text = text;
    if (Graphic* p = placeholder.get()) p->setEnabled(text.empty());
}

UiImage* InputField::caretImage() {
    // The image is made on first need and again if the old one is gone.
    if (UiImage* image = caretImage_.get()) return image;
    UiText* t = textComponent.get();
    if (!t) return nullptr;
    GameObject* parent = t->gameObject()->parent() ? t->gameObject()->parent() : t->gameObject();
    GameObject* go = gameObject()->world().createObject("Caret", parent);
    auto* rt = go->addComponent<RectTransform>();
    // Both anchors sit at the parent's lower-left corner, which makes anchoredPosition an offset
    // from that corner and sizeDelta the full size. lateUpdate relies on both.
    rt->anchorMin = rt->anchorMax = {0, 0};
    rt->pivot = {0.5f, 0.5f};
    auto* image = go->addComponent<UiImage>();
    // Ray casts pass the caret by, so a press on it can reach the field.
    image->raycastTarget = false;
    caretImage_ = image;
    return image;
}

void InputField::lateUpdate() {
    UiText* t = textComponent.get();
    if (!t) return;
    // A field that was never focused makes no caret object, but an existing one must still be
    // updated to hide it after editing ends.
    if (!focused_ && !caretImage_) return;
    UiImage* image = caretImage();
    if (!image) return;
    image->color = caretColor;
    image->setEnabled(caretVisible());
    if (!caretVisible()) return;
    // The caret is placed in its parent's units, from the parent's lower-left corner.
    GameObject* parent = image->gameObject()->parent();
    const UiLayout p = parent ? UiTree::layout(*parent) : UiLayout{};
    const Rect tr = UiTree::layout(*t->gameObject()).rect;
    const Measured& m = measured(*t);
    const float x = textStartX(*t, m.width) + m.stops[static_cast<size_t>(std::clamp(caret_, 0, static_cast<int>(m.stops.size()) - 1))];
    const float h = CaretMetrics::lineHeight(*t);
    auto* rt = image->gameObject()->getComponent<RectTransform>();
    const float sx = p.scale.x != 0 ? p.scale.x : 1, sy = p.scale.y != 0 ? p.scale.y : 1;
    // Layout rects include the parent's scale while anchoredPosition does not, hence the division.
    // With x 150, the parent's left edge at 50 and scale 2, the caret goes to 50. A zero scale is
    // taken as 1.
    rt->anchoredPosition = {(x - p.rect.x) / sx, (tr.y + tr.height * 0.5f - p.rect.y) / sy};
    rt->sizeDelta = {caretWidth, h};
}

} // namespace engine
