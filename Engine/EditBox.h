// A box into which the player types, in any script.
#pragma once

#include "Widget.h"

namespace engine {

class EditBox;

class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;
    virtual void editBoxEditingDidBegin(EditBox*) {}
    virtual void editBoxEditingDidEnd(EditBox*) {}
    virtual void editBoxTextChanged(EditBox*, const std::string& /*text*/) {}
    /// Follows the end of the editing.
    virtual void editBoxReturn(EditBox*) {}
};

/// A tap on it begins the editing, and a touch anywhere else ends it. Text is added and erased at the end.
class EditBox : public Widget {
public:
    /// The background picture is stretched over the box.
    static EditBox* create(Size size, const std::string& background);

    void setDelegate(EditBoxDelegate* value) { delegate = value; }
    /// In characters, not bytes.
    void setMaxLength(size_t characters) { maxLength = characters; }
    void setFontSize(float size);
    void setFontColor(Color color);
    const std::string& getText() const { return text; }
    void setText(const std::string& value);

    void beginEditing();
    void endEditing();

    // What the host passes on from the keyboard and the input method.

    /// Takes as many whole characters as still fit.
    void insert(const std::string& typed);
    /// Shows what the input method has not yet committed.
    void compose(const std::string& pending);
    void eraseLast();

private:
    void changeText(const std::string& value);
    void refresh();

    EditBoxDelegate* delegate = nullptr;
    Ref<Label> label;
    std::string text, composition;
    size_t maxLength = SIZE_MAX;
};

}  // namespace engine
