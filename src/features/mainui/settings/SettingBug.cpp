/*
 * Builds the report form, checks what was entered and sends it. The send button reads the
 * category, title and text, passes them through reportComplaint() and then sends two messages, the
 * title with its category first. The list's selected index is the only record of the category, and
 * the caption beside the list is rewritten from it.
 */
#include "features/mainui/settings/SettingBug.h"

#include "base/Strings.h"
#include "data/Lookup.h"
#include "features/mainui/settings/SettingPages.h"
#include "protocol/messages/Feedback.h"
#include "shell/net/Messages.h"
#include "shell/system/Prompts.h"
#include "toolkit/Layout.h"
#include "toolkit/controls/DropDownListEx.h"
#include "toolkit/text/TextArea.h"

namespace wuxia {
namespace {

// The fields take one less than the panel's touch priority, their scrolling two less, and the
// menus and the drop-down list three less.
constexpr int kInputPriority = SettingBug::kTraits.touchPriority - 1;
constexpr int kMenuPriority = SettingBug::kTraits.touchPriority - 3;
constexpr int kNoCategory = -1;
constexpr int kMaxTitleLength = 30;
constexpr int kMaxContentLength = 500;
constexpr float kRowHeight = 51;

} // namespace

std::string_view reportComplaint(int category, std::string_view title, std::string_view content)
{
    // The checks run in the order category, title, content, and the first failure wins. The keys
    // are literals, so the returned view does not depend on the arguments.
    if (category == kNoCategory)
        return "qingxuanzeleixing";
    if (title.empty())
        return "qingshurubiaoti";
    // The limit itself is allowed: a count of 30 passes and 31 does not.
    if (utilString::GetUtf8StringWordLength(title) > kMaxTitleLength)
        return "biaotizishuchaochu";
    if (content.empty())
        return "qingshuruneirong";
    if (utilString::GetUtf8StringWordLength(content) > kMaxContentLength)
        return "neirongzishuchaochu";
    return {};
}

// The order of the names matters, because a name's index is added to kBug when the report is sent.
SettingBug::SettingBug() : m_categoryNames{"BUG", text("jianyi")}
{
    addBoard(settingFrame("t_wenzi_bugjianyi.png", kMenuPriority, [this] { _exit(); },
                          {.innerAt = {339, 178}, .plateAt = {338, 370}, .plateSize = Size{187, 49}}));

    m_title = addInput(create<SingleLineTextEdit>(text("(shurubiaoti)"), Size{219, 31}, 20.f), {296, 52}, {388, 298},
                       {68, 10});
    board()->add(label(text("biaoti:"), 18, kHeaderText), {.at = {280, 298}});
    m_content = addInput(create<MultiLineTextField>(text("(shuruneirong)"), Size{604, 228}, 20.f), {614, 238},
                         {339, 148}, {5, 5});
    board()
        ->add(menu(kMenuPriority))
        ->add(captionButton({"t_anniu_001.png", {104, 52}}, {"fasong", 18, kPaleText}, [this] { onSendButtonClick(); }),
              {.at = {590, 298}});
    buildCategories();
}

void SettingBug::buildCategories()
{
    board()->add(nineSlice("t_zhutikuang_003.png", {169, 52}), {.at = {116, 298}});
    m_category = board()->add(label(text("fenlei"), 18, kHeaderText), {.at = {99, 298}});
    m_categories =
        board()->add(create<DropDownListEx>(m_categoryNames, sprite("t_xialaanniu_001.png"),
                                            buildDPListBg(static_cast<int>(m_categoryNames.size())), kRowHeight),
                     {.at = {199, 276}, .anchor = kBottomRight});
    m_categories->setTouchPriority(kMenuPriority);
    m_categories->setClickedCallback([this] { onDropDownListSelected(); });
}

TextArea* SettingBug::addInput(TextArea* input, Size boxSize, Point boxAt, Point inBox)
{
    input->setTouchPriority(kInputPriority);
    input->setScrollTouchPriority(kInputPriority - 1);
    // The input is a child of its box, so inBox is measured within the box. The last add() hands
    // back the input, which the constructor keeps.
    return board()->add(nineSlice("t_zhutikuang_003.png", boxSize), {.at = boxAt})->add(input, {.at = inBox});
}

Node* SettingBug::buildDPListBg(int rows)
{
    auto* ground = nineSlice("t_xialakuang_001.png", {165, kRowHeight * static_cast<float>(rows)}, {20, 20, 125, 168});
    // Every second row from the top gets a stripe, while y counts from the bottom. With four rows
    // the stripes lie at 102 and 0; with the two categories there is one, at 0.
    for (int row = 2; row <= rows; row += 2)
        ground->add(sprite("t_xialatiao_001.png"),
                    {.at = {0, kRowHeight * static_cast<float>(rows - row)}, .anchor = kBottomLeft});
    return ground;
}

void SettingBug::ShowSettingBugPanel()
{
    open([this] { onDropDownListSelected(); });
}

void SettingBug::onDropDownListSelected()
{
    const std::string* name = findElement(m_categoryNames, m_categories->getSelectedIndex());
    m_category->setText(name ? *name : text("fenlei"));
}

void SettingBug::onSendButtonClick()
{
    const int category = m_categories->getSelectedIndex();
    const std::string title = m_title->getString();
    const std::string content = m_content->getString();
    if (const std::string_view complaint = reportComplaint(category, title, content); !complaint.empty())
        return showMessage(complaint);
    // The text is sent only if the title went out. A failure returns before resetShow(), so the
    // entries stay in the form for another try.
    if (!send(msg::FeedbackTitle{msg::FeedbackTitle::kBug + category, title}) || !send(msg::FeedbackText{content}))
        return showMessage("fasongshibai");
    showMessage("ganxiejianyi");
    resetShow();
}

void SettingBug::resetShow()
{
    m_categories->setSelectedIndex(kNoCategory);
    // The index was set from code and not by a click, so the caption is refreshed by hand.
    onDropDownListSelected();
    m_title->setString("");
    m_content->setString("");
}

} // namespace wuxia
