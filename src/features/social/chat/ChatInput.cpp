/*
 * Builds a one-line chat input from two parts: a hidden edit field that holds the text and takes
 * the typing, and a label in a horizontal view that draws it with faces. Edits reach the label
 * through _editCallback, which parses the text again. Two helpers at the end stack and clear the
 * lines of a chat's scroll view.
 */
#include "features/social/chat/ChatInput.h"

#include "features/social/chat/ChatRules.h"
#include "toolkit/Layout.h"
#include "toolkit/text/EditTextField.h"
#include "toolkit/text/FaceLabel.h"
#include "toolkit/views/ScrollView.h"

namespace wuxia {
namespace {

/// One line, however long: the label never wraps.
constexpr float kDisplayWidth = 50000;

} // namespace

ChatInput::ChatInput(const ChatInputStyle& style, int touchPriority)
    : m_style(style), m_field(create<EditTextWithCallback>("", style.fontSize)),
      m_view(create<ScrollView>(style.size, ScrollDirection::Horizontal)),
      m_display(create<FaceLabel>(Segments{}, style.fontSize, kDisplayWidth))
{
    setContentSize(style.size);
    add(m_field, {.at = centerOf(this), .visible = false});
    m_field->setTouchPriority(touchPriority);
    m_field->setLenghtLimit(style.limit);
    // The field itself is invisible, so the whole input answers the tap that starts typing.
    m_field->setTapArea(this);
    m_field->setCallback([this] { _editCallback(); });
    if (style.deletesFacesWhole)
        m_field->setDeleteCallback([this](std::string_view deleted) { _deleteCallback(deleted); });
    m_field->setAttachCallback([this] { _attachCallback(); });
    m_field->setDetachCallback([this] { _detachCallback(); });

    add(m_view);
    // The view is moved by _adaptInputPos alone; dragging could take the end of the text out of
    // sight.
    m_view->setTouchEnabled(false);
    m_view->setBounceable(false);
    m_display->setIsEditInput(true);
    m_display->pauseCursor();
    m_view->add(m_display, {.at = {0, (style.size.height + style.fontSize) / 2}});
}

const std::string& ChatInput::getText() const
{
    return m_field->getString();
}

int ChatInput::getLength() const
{
    return m_field->getStringLength();
}

void ChatInput::setTapArea(Node* area)
{
    m_field->setTapArea(area);
}

void ChatInput::clear()
{
    m_field->setString("");
    // Called by hand so that the label empties along with the field.
    _editCallback();
}

void ChatInput::addFace(int face)
{
    // A face is added whole or not at all, so the length limit cannot cut its code in two.
    if (!chatRules::faceFits(getLength(), m_style.limit))
        return;
    m_field->setString(getText() + faceCode(face));
    m_display->addFace(face);
    _adaptInputPos();
}

void ChatInput::_editCallback()
{
    Segments runs;
    for (const StringItem& piece : ChatManager::parseString(getText()))
        runs.push_back({piece.text, m_style.color});
    m_display->setVecSegment(std::move(runs));
    _adaptInputPos();
}

// Deleting the closing bracket removes the rest of the face's code too. The bracket is already
// gone from the text, hence the length minus one: with codes of five characters, four more are
// cut.
void ChatInput::_deleteCallback(std::string_view deleted)
{
    const std::string& text = getText();
    if (deleted == "]" && chatRules::endsInOpenFaceCode(text))
        m_field->setString(text.substr(0, text.size() - (kFaceCodeLength - 1)));
}

void ChatInput::_attachCallback()
{
    m_display->resumeCursor();
}

void ChatInput::_detachCallback()
{
    m_display->pauseCursor();
}

void ChatInput::_adaptInputPos()
{
    // Keeps the end of the text in view. In a width of 300, a label of 340 is shifted by -40, and
    // one of 200 stays at 0.
    const float overhang = m_display->getWidth() - m_style.size.width;
    m_view->setContentOffset({overhang > 0 ? -overhang : 0, 0});
}

// The newest line goes in at the bottom, and earlier ones move up by its height. In a view 400
// high, content of 150 gets an offset of 250 and so hangs from the top, while content of 600 gets
// 0, which shows the newest line.
void appendChatLine(ScrollView* view, Node* line)
{
    Node* container = view->getContainer();
    const float height = line->getHeight();
    for (const auto& earlier : container->getChildren())
        earlier->setY(earlier->getPosition().y + height);
    container->add(line, {.at = {0, 0}, .anchor = {0, 0}});
    const Size content{view->getViewSize().width, container->getHeight() + height};
    view->setContentSize(content);
    const float gap = view->getViewSize().height - content.height;
    view->setContentOffset({0, gap > 0 ? gap : 0});
}

void clearChatContents(ScrollView* view)
{
    view->getContainer()->removeAllChildren();
    view->setContentSize({view->getViewSize().width, 0});
    // The same offset that appendChatLine would work out for content of height 0.
    view->setContentOffset({0, view->getViewSize().height});
}

} // namespace wuxia
