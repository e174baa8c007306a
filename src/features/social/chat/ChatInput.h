#pragma once

#include "engine/graph/Node.h"
#include "toolkit/text/RunLayout.h"

namespace wuxia {

class EditTextWithCallback;
class FaceLabel;
class ScrollView;

/// How an input shows what is typed, and whether a backspace behind a face code takes the whole code.
struct ChatInputStyle {
    Size size;
    float fontSize = 25;
    int limit = 60;
    Color color{92, 62, 38};
    bool deletesFacesWhole = true;
};

/// The input of a chat: an unseen field that holds the text and the keyboard, and over it a one-line label that shows
/// the text with its faces and a cursor, scrolled so that its end stays in view. Its origin is the bottom-left corner.
class ChatInput : public Node {
public:
    ChatInput(const ChatInputStyle& style, int touchPriority);

    const std::string& getText() const;
    int getLength() const;
    void clear();
    /// Appends the face if its code still fits under the limit.
    void addFace(int face);
    /// Taps on this node give the field the keyboard.
    void setTapArea(Node* area);
    EditTextWithCallback* field() const { return m_field; }

private:
    void _editCallback();
    /// A deleted "]" takes the rest of its face code with it.
    void _deleteCallback(std::string_view deleted);
    void _attachCallback();
    void _detachCallback();
    void _adaptInputPos();

    ChatInputStyle m_style;
    EditTextWithCallback* m_field;
    ScrollView* m_view;
    FaceLabel* m_display;
};

/// Puts a line at the bottom of a chat view: the lines already there move up by its height, and the view shows the
/// newest line at the bottom, or the top of content shorter than the view.
void appendChatLine(ScrollView* view, Node* line);
/// Removes every line.
void clearChatContents(ScrollView* view);

} // namespace wuxia
