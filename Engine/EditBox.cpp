/*
 * Edits text at its end and shows it in a label. The director knows which box is being edited, so
 * that at most one is. Typing goes through `changeText`, which tells the delegate, while `setText`
 * changes the text silently.
 */
#include "EditBox.h"

#include <algorithm>

#include "Director.h"

namespace engine {
namespace {

constexpr float MARGIN = 8;

// In UTF-8 the bytes after the first of a character have the form 10xxxxxx.
bool startsCharacter(char byte) { return (byte & 0xC0) != 0x80; }

// Cuts before the first byte of the character that is one too many: two characters of "aéb" are
// "aé", three bytes. A shorter text stays whole.
std::string firstCharacters(const std::string& text, size_t count) {
    size_t seen = 0;
    const auto end = std::ranges::find_if(text, [&](char byte) { return startsCharacter(byte) && seen++ == count; });
    return {text.begin(), end};
}

}  // namespace

EditBox* EditBox::create(Size size, const std::string& background) {
    EditBox* box = make<EditBox>();
    box->setContentSize(size);
    box->setAnchorPoint({0.5f, 0.5f});
    box->setTexture(background, box->getContentRect());
    box->setClipsChildren(true);
    box->setTouchEnabled(true);
    box->onTap([box] { box->beginEditing(); });

    box->label = Label::create("", 30);
    box->label->markAsTyped();
    box->label->setAnchorPoint({0, 1});
    box->label->setTextArea({size.width - 2 * MARGIN, size.height});
    box->addChild(box->label);
    return box;
}

void EditBox::setFontSize(float size) { label->setFontSize(size); }

void EditBox::setFontColor(Color color) { label->setTextColor(color); }

void EditBox::setText(const std::string& value) {
    text = firstCharacters(value, maxLength);
    refresh();
}

void EditBox::beginEditing() {
    if (director().editor() == this) return;
    // The other box finishes first, so its delegate hears of the end before this one's hears of
    // the beginning.
    if (EditBox* other = director().editor()) other->endEditing();
    director().setEditor(this);
    refresh();
    if (delegate) delegate->editBoxEditingDidBegin(this);
}

void EditBox::endEditing() {
    if (director().editor() != this) return;
    // Before the insertion, so that the refresh there leaves out the cursor. A pending composition
    // is kept as text.
    director().setEditor(nullptr);
    insert(std::exchange(composition, ""));
    if (delegate) delegate->editBoxEditingDidEnd(this);
    // Asked again, since the call before may have removed the delegate.
    if (delegate) delegate->editBoxReturn(this);
}

void EditBox::insert(const std::string& typed) {
    composition.clear();
    changeText(text + typed);
}

void EditBox::compose(const std::string& pending) {
    composition = pending;
    refresh();
}

void EditBox::eraseLast() {
    const auto length = size_t(std::ranges::count_if(text, startsCharacter));
    if (length > 0 && composition.empty()) changeText(firstCharacters(text, length - 1));
}

void EditBox::changeText(const std::string& value) {
    const std::string before = text;
    setText(value);
    // Typing into a full box changes nothing and is not reported.
    if (delegate && text != before) delegate->editBoxTextChanged(this, text);
}

void EditBox::refresh() {
    label->setString(director().editor() == this ? text + composition + '|' : text);
    // A long text slides up, so that its end stays in sight.
    label->setPosition({MARGIN, std::max(getContentSize().height - MARGIN, label->getTextSize().height + MARGIN)});
}

}  // namespace engine
