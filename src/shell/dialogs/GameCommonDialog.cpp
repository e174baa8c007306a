/*
 * Asks a yes-or-no question and runs the caller's callbacks after the dialog has begun to close.
 * refresh derives the text, its place and the caption of the confirm button from m_question and
 * the player's ingots, so the setters only store a value and call it. Both answers follow one
 * order: ignore a repeated tap, keep the dialog alive, close, check the owner, then call back.
 */
#include "shell/dialogs/GameCommonDialog.h"

#include "data/UserInfo.h"
#include "shell/system/CGameSystem.h"
#include "shell/window/Panels.h"
#include "toolkit/Layout.h"
#include "toolkit/controls/DialogParts.h"
#include "toolkit/text/ColorMultiLabel.h"

namespace wuxia {
namespace {

constexpr Size kWell{471, 146};

} // namespace

GameCommonDialog::GameCommonDialog(Question question)
    : m_question(std::move(question)), m_owned(m_question.owner), m_owner(m_question.owner)
{
    // From here on the owner is known only through the weak m_owner, while m_owned remembers that
    // there was one. The plain pointer is cleared because it could outlive its node.
    m_question.owner = nullptr;
    auto* board = addBoard(dialogBoard(), {.z = -1, .tag = 10001});
    board->add(nineSlice("t_xinxikuang_001.png", kWell), {.at = centerOf(board) + Point{0, 55}});
    m_text = board->add(richLabel({}, 20, kWell.width - 20), {.z = 1, .tag = 10002});
    if (m_question.onRemind)
        buildRemindBox();
    buildButtons();
    // refresh needs m_text and m_confirm to exist and places the text by whether m_tick does, so
    // it comes after the building.
    refresh();
    popIn();
}

void GameCommonDialog::buildRemindBox()
{
    board()->add(sprite("t_gouxuankuang_001.png"), {.at = {90, 160}, .z = 2});
    board()->add(label(text("consumeprompt"), 20, kGoldText), {.at = {198, 155}, .z = 2});
    // The visibility of the tick is itself the state of the box: it starts unticked, each tap
    // flips it, and confirmDlg reads it.
    m_tick = board()->add(sprite("t_gouxuan_002.png"), {.at = {90, 160}, .z = 2, .tag = 10003, .visible = false});
    board()
        ->add(menu(priority::kDialogMenu), {.z = 2})
        ->add(tapArea({80, 80}, [this] { m_tick->setVisible(!m_tick->isVisible()); }),
              {.at = {48, 138}, .anchor = kBottomLeft});
}

void GameCommonDialog::buildButtons()
{
    const ButtonFace face{"t_anniu_054.png", {138, 73}};
    auto* buttons = board()->add(menu(priority::kDialogMenu));
    m_confirm = buttons->add(captionButton(face, {"queding", 30, kGoldText}, [this] { confirmDlg(); }),
                             {.at = centerOf(board()) + Point{120, -83}});
    buttons->add(captionButton(face, {"quxiao", 30, kPressedTint}, [this] { cancelDlg(); }),
                 {.at = centerOf(board()) + Point{-120, -83}});
}

void GameCommonDialog::setText(std::vector<SegmentAndColor> text)
{
    m_question.text = std::move(text);
    refresh();
}

void GameCommonDialog::setNeedYuanbao(std::int64_t cost)
{
    m_question.cost = cost;
    refresh();
}

bool GameCommonDialog::isLacking() const
{
    // A cost of 0 never lacks. With a cost of 50, 30 ingots lack and exactly 50 do not.
    return m_question.cost > 0 && user().ingots < m_question.cost;
}

void GameCommonDialog::refresh()
{
    // Works on a copy, so that the note about missing ingots does not enter m_question.text and
    // pile up with each refresh.
    auto shown = m_question.text;
    if (isLacking())
        shown.push_back({Strprintf("(%s)", text("yuanbaobuzu")), kLackText});
    m_text->setVecSegment(CheckColor(std::move(shown)));
    CControlTools::SetLabelButtonString(m_confirm, isLacking() ? "chongzhi" : "queding");

    // With a remind box the text starts at a fixed place near the top. Otherwise it is centred by
    // its new size, so this must follow setVecSegment: on a board 500 wide, a text 300 wide starts
    // at 100.
    const Size board = this->board()->getContentSize();
    m_text->setPosition(m_tick ? Point{80, board.height - 40}
                               : Point{(board.width - m_text->getWidth()) / 2, 215 + m_text->getHeight() / 2});
}

std::vector<SegmentAndColor> GameCommonDialog::CheckColor(std::vector<SegmentAndColor> text)
{
    // Runs in other colours pass through unchanged.
    for (SegmentAndColor& run : text) {
        if (run.color == kPlainText || run.color == kPaleText)
            run.color = kWhite;
        else if (run.color == kValueText)
            run.color = kGoldText;
    }
    return text;
}

void GameCommonDialog::confirmDlg()
{
    // A second tap while the dialog is popping out would otherwise run the callbacks twice.
    if (isPoppingOut())
        return;
    // Closing or a callback may release the dialog, whose members are still read below.
    const KeepAlive alive(this);
    close();
    if (isOwnerGone())
        return;
    if (m_tick && m_tick->isVisible() && m_question.onRemind)
        m_question.onRemind(false);
    // Checked at the moment of the answer, so ingots gained or spent while the dialog was open
    // count. A player who lacks them gets the recharge page, and onConfirm does not run.
    if (isLacking())
        showPanel(RecordId::Rewards, kOpenRecharge);
    else if (m_question.onConfirm)
        m_question.onConfirm();
}

void GameCommonDialog::cancelDlg()
{
    if (isPoppingOut())
        return;
    const KeepAlive alive(this);
    close();
    if (!isOwnerGone() && m_question.onCancel)
        m_question.onCancel();
}

GameCommonDialog* askToConfirm(Question question)
{
    return askToConfirmIn(GetGameSystemPtr(), 0, std::move(question));
}

GameCommonDialog* askToConfirmIn(Node* parent, int z, Question question)
{
    // The parent takes the dialog in; the returned pointer is for calling its setters while it is
    // open.
    return parent ? parent->add(create<GameCommonDialog>(std::move(question)), {.z = z}) : nullptr;
}

} // namespace wuxia
