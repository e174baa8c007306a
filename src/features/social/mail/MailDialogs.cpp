/*
 * Builds the boxes in which mails, the online reward, chapter rewards and the temporary bag show
 * their goods, and sends the requests that take them. Each subclass constructor gathers a title,
 * goods and amounts and hands them to the shared init, which stacks the content, sizes the frame
 * round it and creates the OK button. Whatever a constructor does afterwards, such as changing the
 * caption or disabling the button, relies on init having run. Nothing is put into the bag here: an
 * OK that takes goods checks for room, closes the box and sends a message.
 */
#include "features/social/mail/MailDialogs.h"

#include "base/Format.h"
#include "base/Log.h"
#include "base/Strings.h"
#include "base/Text.h"
#include "config/CampaignTables.h"
#include "config/RewardTables.h"
#include "data/UserInfo.h"
#include "data/goods/Currency.h"
#include "data/heroes/PackManager.h"
#include "data/heroes/XinfaManager.h"
#include "data/social/MailManager.h"
#include "features/mainui/bar/CGameUiButton.h"
#include "features/social/mail/GameMailPanel.h"
#include "features/social/mail/MailGuideSteps.h"
#include "protocol/messages/Campaign.h"
#include "protocol/messages/Mail.h"
#include "protocol/messages/Rewards.h"
#include "shell/guide/NewbieGuideHelper.h"
#include "shell/guide/SpeechLayout.h"
#include "shell/net/Messages.h"
#include "shell/scene/Scenes.h"
#include "shell/system/Prompts.h"
#include "toolkit/Layout.h"
#include "toolkit/MusicPlayer.h"
#include "toolkit/Style.h"
#include "toolkit/buttons/CControlTools.h"
#include "toolkit/buttons/MenuItemScale.h"
#include "toolkit/text/LineSpacingLabel.h"
#include "toolkit/views/ScrollView.h"
#include "widgets/goods/GoodsColView.h"
#include "widgets/goods/GoodsTips.h"

#include <algorithm>

namespace wuxia {
namespace {

constexpr float kContentWidth = 467;
constexpr float kGoodsRowHeight = 106;
constexpr Color kTitleColor = kLemonText;
constexpr Color kOkColor = kIvoryText;
constexpr int kMailOkSound = 5051;

/// The online box's stone and lumber, which are no currency of the goods list.
constexpr std::string_view kStoneIcon = "ico_shi_003.png";
constexpr std::string_view kLumberIcon = "ico_mu_003.png";

} // namespace

MailBaseLayer::MailBaseLayer(int touchPriority) : Dialog(touchPriority, 204) {}

// Call it once, and before okButton() is used: it adds a whole set of nodes without removing
// earlier ones, and the button is null until then. The content is stacked from the bottom upwards
// with `height` as its running top, so the text lies lowest, the goods above it and the amounts at
// the top.
void MailBaseLayer::init(std::string_view title, std::string_view body, std::span<const SGoods> goods,
                         std::int64_t ingots, std::int64_t copper, std::vector<MailAmount> more)
{
    m_goods.assign(goods.begin(), goods.end());
    m_items = static_cast<int>(std::ranges::count(m_goods, GoodsKind::Item, &SGoods::kind));
    m_hearts = static_cast<int>(std::ranges::count(m_goods, GoodsKind::Xinfa, &SGoods::kind));

    Node* content = group({kContentWidth, 0});
    float height = 0;
    if (!body.empty()) {
        auto* words = create<LineSpacingLabel>(body, 20, 50, kWhite, 461);
        height = words->getContentSize().height;
        content->add(words, {.at = {3, height}});
        keepClearOfGuideWords(words);
    }
    if (!m_goods.empty()) {
        // Rounds up to whole rows: 4 goods give (4 + 3) / 4 = 1 row, 106 high, and 5 give 2 rows,
        // 212 high.
        const float gridHeight = static_cast<float>((m_goods.size() + 3) / 4) * kGoodsRowHeight;
        auto* grid = content->add(create<GoodsColView>(m_goods, 4, Size{462, gridHeight}, 35, 25),
                                  {.at = {0, height > 0 ? height + 15 : 0}, .anchor = kBottomLeft});
        // The grid is already as tall as all its rows, so scrolling is left to the outer view
        // created below.
        grid->setScrollViewTouchEnabled(false);
        // Each of the goods with its name: the grid's own view is larger than what it shows.
        for (int index = 0; index < std::ssize(m_goods); ++index)
            if (const SGoodsIConShow* shown = grid->getGoodsIconShow(index)) {
                keepClearOfGuideWords(shown->icon);
                keepClearOfGuideWords(shown->name);
            }
        // m_tips is still null at this point; it is set at the end of init and read only when a
        // selection runs the callback.
        grid->setSelectedCallback([this, grid](int index) {
            const SGoodsIConShow* shown = grid->getGoodsIconShow(index);
            if (shown && index < std::ssize(m_goods))
                m_tips->showTips(m_goods[static_cast<std::size_t>(index)], shown->icon->getWorldBounds());
        });
        height += gridHeight + (height > 0 ? 15 : 0);
    }
    std::vector<MailAmount> amounts;
    // The two belong together: 0 ingots with 500 copper still puts both on the line, while the
    // entries of `more` are judged one by one.
    if (ingots > 0 || copper > 0) {
        amounts.push_back({smallIconWithPureNumType(PureNumType::Ingots), ingots});
        amounts.push_back({smallIconWithPureNumType(PureNumType::Copper), copper});
    }
    for (MailAmount& amount : more)
        if (amount.amount > 0)
            amounts.push_back(std::move(amount));
    if (!amounts.empty()) {
        const float y = height + 22;
        float x = 117;
        // Icons stand at x = 117, 273 and 429; a fourth would start at 585, beyond the content's
        // width of 467.
        for (const MailAmount& amount : amounts) {
            content->add(sprite(amount.icon), {.at = {x, y}});
            content->add(label(utilString::resourcenumTostring(amount.amount), 25),
                         {.at = {x + 25, y}, .anchor = kLeft});
            x += 156;
        }
        height += 38;
    }

    // Up to the limit the box grows with its content, and beyond it the content scrolls: a height
    // of 400 gives a view of 283 and a frame of 283 + 187 = 470.
    const float viewHeight = std::min(height, kMaxViewHeight);
    const float top = getContentSize().height / 2 + viewHeight / 2;
    auto* view =
        add(create<ScrollView>(Size{kContentWidth, viewHeight}, ScrollDirection::Vertical, getTouchPriority() - 1),
            {.at = {fromTopLeft(254, 0).x, top - viewHeight}, .z = 2});
    content->setContentSize({kContentWidth, std::max(height, viewHeight)});
    view->getContainer()->add(content, {.at = {0, 0}, .anchor = kBottomLeft});
    view->setContentSize(content->getContentSize());
    // Starts at the top of the content: with a height of 400 in a view of 283 the offset is -117,
    // which hides the lowest 117 first.
    view->setContentOffset({0, viewHeight - content->getHeight()});
    view->setTouchEnabled(height > viewHeight);

    const float outerHeight = viewHeight + 187;
    const float centreY = getContentSize().height / 2;
    const float left = fromTopLeft(160, 0).x;
    const float bottom = centreY - outerHeight / 2;
    add(nineSlice("t_zhutikuang_011.png", {638, outerHeight}), {.at = {left, centreY}, .anchor = kLeft});
    // The inner frame is 29 taller than the view and starts 5.5 below it, which leaves 23.5 above.
    add(nineSlice("t_zhutikuang_012.png", {506, outerHeight - 158}),
        {.at = {fromTopLeft(226, 0).x, bottom + 88}, .anchor = kBottomLeft, .z = 1});
    keepClearOfGuideWords(
        add(label(title, 30, kTitleColor), {.at = {getContentSize().width / 2, bottom + outerHeight - 42}, .z = 3}));

    Menu* buttons = add(menu(getTouchPriority() - 1), {.at = {0, 0}, .z = 4});
    // Both buttons call virtual methods at the time of the tap, so a subclass's override runs even
    // though init was called from its constructor.
    buttons->add(button("t_anniu_055.png", [this] { closeCallback(); }),
                 {.at = {fromTopLeft(786, 0).x, bottom + outerHeight - 10}});
    m_ok = buttons->add(CControlTools::GetButton3("t_anniu_054.png", [this] { getOKCallback(); }),
                        {.at = {getContentSize().width / 2, bottom + 51}});
    // Only the goods decide the caption: a chapter reward of nothing but ingots and copper shows
    // "queding".
    m_okLabel = m_ok->add(label(text(m_goods.empty() ? "queding" : "lingqu"), 30, kOkColor),
                          {.at = m_ok->getContentSize().center(), .z = 1});
    m_tips = add(create<GoodsTips>(), {.z = 10});
    setTouchEnabled(true);
}

void MailBaseLayer::setOkCaption(std::string_view key)
{
    if (m_okLabel)
        m_okLabel->setText(text(key));
}

bool MailBaseLayer::checkIsBagFull() const
{
    if (pack().IsPackFull(true))
        return true;
    // Needs a free place for each heart among the goods: 3 hearts with 2 places left are refused,
    // and a box without hearts passes.
    if (hearts().getEmptyBagPosCount() < m_hearts) {
        showMessage("xinfabeibaoyiman");
        return true;
    }
    return false;
}

MailDialog::MailDialog(int mailId) : MailBaseLayer(priority::kMailDialog), m_mailId(mailId)
{
    const MailInfo* mail = mailbox().getMailInfo(mailId);
    // The mail may no longer be held; the empty frame still gives the player something to close.
    if (!mail) {
        init("", "", {}, 0, 0);
        return;
    }
    init(mail->title, mail->content, mail->goods, 0, 0);
    // Without goods there is nothing to take, so opening counts as reading. A mail with goods
    // stays unread until its OK, which is why isRead can stand for "already taken" below.
    if (mail->goods.empty() && !mail->isRead)
        sendAndLock(msg::ReadMail{mailId});
    // The guide step belongs to the bottom mail alone, so the OK of another mail is not
    // registered.
    const std::vector<const MailInfo*> list = mailbox().getMailList();
    if (!list.empty() && list.back()->mailId == mailId)
        guide().registerButton(kMailDialogOk, okButton());
    // Must follow init, which has just set the caption for taking goods.
    if (!mail->goods.empty() && mail->isRead)
        setOkCaption("shanchu");
}

void MailDialog::getOKCallback()
{
    playSound(kMailOkSound);
    guide().advance(kMailDialogOk);
    if (checkIsBagFull())
        return;
    // Looked up again because the mail may have gone or been read since the dialog opened.
    const MailInfo* mail = mailbox().getMailInfo(m_mailId);
    close();
    if (!mail || mail->goods.empty())
        return;
    // A read mail has given its goods already, so OK hands over to the panel's delete dialog; with
    // no panel open the box just closes.
    if (mail->isRead) {
        if (GameMailPanel* panel = GameMailPanel::getSingletonPtr())
            panel->showDeleteMailDialog(m_mailId);
    } else {
        sendAndLock(msg::ReadMail{m_mailId});
    }
}

AwardDialog::AwardDialog(int awardId) : MailBaseLayer(priority::kOnlineBox), m_awardId(awardId)
{
    const OnlineBoxConfigData* row = OnlineBoxConf::instance()->GetOnlineBoxConfData(awardId);
    if (!row) {
        debugLog("GetOnlineBoxConfData failed");
        init("", "", {}, 0, 0);
        return;
    }
    // Copper and ingots go in as goods, ahead of the items, so init gets 0 for both and its line
    // of amounts is left to stone and lumber.
    std::vector<SGoods> goods;
    if (row->CopperCoin > 0)
        goods.push_back(SGoods::value(PureNumType::Copper, row->CopperCoin));
    if (row->YuanBao > 0)
        goods.push_back(SGoods::value(PureNumType::Ingots, row->YuanBao));
    for (const RewardItem& item : row->goods)
        if (item.id > 0)
            goods.push_back(SGoods::item(item.id, item.count));
    // Stone and lumber are no goods of the list: they stand on the line of amounts with their own icons.
    init(row->Name, "", goods, 0, 0, {{std::string(kStoneIcon), row->Stone}, {std::string(kLumberIcon), row->Lumber}});
    const OnlineRewardState& box = user().onlineReward;
    // A reward can be taken when there is a current award and its time is negative; at 0 or above
    // the button stays disabled.
    okButton()->setEnabled(box.GetCurAwardId() >= 1 && box.GetLastAwardTime() < 0);
}

AwardDialog* AwardDialog::create(int awardId)
{
    Node* layer = GetCurSceneDialog();
    if (!layer)
        return nullptr;
    // The qualified name is needed: inside this method a plain `create` would find the static
    // member instead of the free function template.
    return layer->add(wuxia::create<AwardDialog>(awardId));
}

void AwardDialog::getOKCallback()
{
    playSound(sound::kCoins);
    const OnlineRewardState& box = user().onlineReward;
    // The state is read afresh at the tap, as it may have changed since the button was enabled.
    if (box.GetCurAwardId() == 0 || box.GetLastAwardTime() >= 0) {
        showMessage("lingqushibai");
        return;
    }
    if (checkIsBagFull())
        return;
    close();
    sendAndLock(msg::TakeOnlineReward{});
}

FBAwardDialog::FBAwardDialog(int chapterAwardId) : MailBaseLayer(priority::kMailDialog), m_awardId(chapterAwardId)
{
    const TwelfthConfData* row = TwelfthConf::instance()->find(chapterAwardId);
    if (!row) {
        init("", "", {}, 0, 0);
        return;
    }
    // The chapter's number is itself a text key: ID 3 looks up "num3".
    const std::string title = Strprintf("%s%s%s%s%s", text("di"), text(Strprintf("num%d", row->ID)), text("zhang"),
                                        text("hengxian"), row->Name);
    std::vector<SGoods> goods;
    for (const int id : row->goods)
        if (id > 0)
            goods.push_back(SGoods::item(id, 1));
    // Unlike the online box, ingots and copper are passed as amounts and appear on the line above
    // the goods.
    init(title, "", goods, row->YuanBao, row->Copper_Coin);
}

FBAwardDialog* FBAwardDialog::create(int chapterAwardId)
{
    Node* layer = GetCurSceneDialog();
    if (!layer)
        return nullptr;
    return layer->add(wuxia::create<FBAwardDialog>(chapterAwardId));
}

void FBAwardDialog::getOKCallback()
{
    playSound(sound::kCoins);
    if (pack().IsPackFull(true))
        return;
    close();
    sendAndLock(msg::TakeChapterAward{m_awardId});
}

TempBagDialog::TempBagDialog() : MailBaseLayer(priority::kMailDialog)
{
    // init copies the list, so the box keeps showing the goods held when it was opened.
    init(text("linshibeibao"), "%cdb070e" + text("temp_bag_prompt"), mailbox().getVecTempBag(), 0, 0);
}

// Both ways out of the box come through here, so the bar is told each time; without a bar only the
// box closes.
void TempBagDialog::closeCallback()
{
    close();
    if (CGameUiButton* bar = CGameUiButton::getSingletonPtr())
        bar->closeTempBag();
}

void TempBagDialog::getOKCallback()
{
    if (checkIsBagFull())
        return;
    closeCallback();
    sendAndLock(msg::PickTempBag{});
}

} // namespace wuxia
