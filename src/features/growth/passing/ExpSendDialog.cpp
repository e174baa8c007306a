/*
 * Shows what a passing of experience would give the receiver and sends the request once OK is
 * tapped and the ingots suffice. The constructor builds everything at once: build fetches both
 * heroes, lays out one line per gain and keeps the same preview in m_added. Each public
 * constructor then calls report itself, so the plain dialog writes to the open window while the
 * subclass sends a notification. The preview is thus handed over when the dialog opens, not when
 * OK is tapped.
 */
#include "features/growth/passing/ExpSendDialog.h"

#include "config/HeroTables.h"
#include "data/ResourceData.h"
#include "data/UserInfo.h"
#include "data/goods/Currency.h"
#include "data/heroes/HeroManager.h"
#include "features/growth/passing/GamePassExpPanel.h"
#include "features/growth/passing/PassExpMessages.h"
#include "features/growth/passing/PassExpParts.h"
#include "protocol/messages/Heroes.h"
#include "shell/dialogs/GameCommonDialog.h"
#include "shell/net/Messages.h"
#include "toolkit/Layout.h"
#include "toolkit/Style.h"
#include "toolkit/TouchPriorities.h"
#include "toolkit/text/ColorMultiLabel.h"

namespace wuxia {
namespace {

constexpr Color kTitleColor = kLemonText;

Color plain()
{
    return ResourceData::GetColorByQua(1);
}

Color value()
{
    return ResourceData::GetColorByQua(5);
}

} // namespace

// With the dialogs' number, not ahead of them: the prompt to recharge that its OK may open over it takes its own taps.
// Only the titled copy darkens what lies behind it; the bubble leaves the window in sight.
ExpSendDialog::ExpSendDialog(int senderId, int receiverId, int mode)
    : ExpSendDialog(senderId, receiverId, mode, priority::kDialog, false)
{
    // A virtual call made here would reach this class's version anyway, and the qualified name
    // says so. The protected constructor leaves the reporting out; otherwise a PassExpDialog would
    // write into the window as well.
    ExpSendDialog::report(m_added);
}

ExpSendDialog::ExpSendDialog(int senderId, int receiverId, int mode, int touchPriority, bool titled)
    : Dialog(touchPriority, titled ? kDeepDim : 0), m_senderId(senderId), m_receiverId(receiverId), m_mode(mode)
{
    build(titled);
}

Point ExpSendDialog::_getPosWithLineIndex(int index)
{
    // Lines lie 30 points apart: index 0 is 242 points from the top, index 3 is 332.
    return fromTopLeft(347, 242 + 30 * static_cast<float>(index));
}

void ExpSendDialog::build(bool titled)
{
    const HeroInfo* sender = heroes().GetHeroByID(m_senderId);
    const HeroInfo* receiver = heroes().GetHeroByID(m_receiverId);
    if (titled) {
        add(nineSlice("t_zhutikuang_011.png", {638, 448}), {.at = screenCenter()});
        add(nineSlice("t_zhutikuang_012.png", {506, 252}), {.at = fromTopLeft(480, 320)});
        add(label(text("chuangongwenxinxiaotishi"), 30, kTitleColor), {.at = fromTopLeft(480, 130), .z = 1});
    } else {
        add(nineSlice("t_maopao_001.png", {638, 448}), {.at = screenCenter()});
        add(sprite("t_fengexian_002.png"), {.at = fromTopLeft(467, 215), .rotation = 90});
        add(sprite("t_fengexian_002.png"), {.at = fromTopLeft(467, 420), .rotation = 90});
    }
    add(sprite("xiakecaoz_xiaotiao_01.png"), {.at = fromTopLeft(300, 150)});
    add(mirroredSprite("xiakecaoz_xiaotiao_01.png"), {.at = fromTopLeft(634, 150)});
    // The buttons are added before the check for the heroes, so the dialog can still be closed
    // when one of them is not found.
    Menu* buttons = add(menu(getTouchPriority() - 1), {.at = {0, 0}, .z = 6});
    buttons->add(button(titled ? "t_anniu_055.png" : "t_anniu_020.png", [this] { _exit(); }),
                 {.at = fromTopLeft(770, 110)});
    buttons->add(captionButton(titled ? "t_anniu_054.png" : "t_anniu_036.png", Caption{"queding", 25, kIvoryText},
                               [this] { _OK(); }),
                 {.at = fromTopLeft(467, 470)});
    // m_added then keeps its default values, which the constructors still report.
    if (!sender || !receiver)
        return;

    const std::string senderName = passExp::heroName(m_senderId);
    const std::string receiverName = passExp::heroName(m_receiverId);
    auto* heading = add(richLabel({{senderName, ResourceData::GetColorByQua(sender->quality)},
                                   {Strprintf(" %s ", text("chuangonggei")), plain()},
                                   {receiverName, ResourceData::GetColorByQua(receiver->quality)}},
                                  25),
                        {.z = 1});
    // The width and height depend on the names, so the centring waits until the label exists: half
    // its width to the left and half its height up.
    heading->setPosition(fromTopLeft(467, 188) + Point{-heading->getWidth() / 2, heading->getHeight() / 2});
    add(label(receiverName + ": ", 20, plain()), {.at = _getPosWithLineIndex(0), .anchor = kTopRight, .z = 1});

    const PassMode rates = passExp::modeRates(m_mode);
    int line = 0;
    // Each call takes the next index, so a gain that is left out leaves no gap between the lines
    // around it.
    const auto addLine = [&](Segments runs) {
        add(richLabel(std::move(runs), 20), {.at = _getPosWithLineIndex(line++), .anchor = kTopLeft, .z = 1});
    };
    // The rates count hundredths of a percent: 5000 is shown as 50%.
    addLine({{text("jiangtishengzhi"), plain()},
             {senderName, ResourceData::GetColorByQua(sender->quality)},
             {text("de"), plain()},
             {Strprintf("%d%%", rates.expRate / 100), value()},
             {text("jingyan"), plain()}});
    if (rates.rankRate >= 1)
        addLine({{Strprintf("%d%%", rates.rankRate / 100), value()}, {text("xuanjie"), plain()}});

    const SendPreview preview = sendPreview(rates, passExp::totalOf(*sender), passExp::totalOf(*receiver),
                                            receiver->level, passExp::maxLevel(), sender->xuanRank, receiver->xuanRank,
                                            XuanRankConfig::instance()->getMaxLevel(), passExp::levelExp());
    addLine({{text("jingyanzengjia"), plain()}, {std::to_string(preview.gain), value()}});
    // A previewed level or rank of 0 gets no line, and m_added below falls back to the receiver's
    // present value for it.
    if (preview.level)
        addLine({{text("dengjitishengzhi"), plain()}, {Strprintf("%d%s", preview.level, text("ji")), value()}});
    if (preview.rank)
        addLine({{text("xuanjietishengzhi"), plain()}, {XuanRankConfig::instance()->Get_name(preview.rank), value()}});
    if (rates.cost > 0) {
        // Read before addLine moves the index on, so that the icon and the price stand on the same
        // line as their caption.
        const Point at = _getPosWithLineIndex(line);
        addLine({{text("huafei"), plain()}});
        add(sprite(smallIconWithPureNumType(PureNumType::Ingots)), {.at = at + Point{65, -12}, .z = 1});
        add(label(std::to_string(rates.cost), 20, value()), {.at = at + Point{86, 0}, .anchor = kTopLeft, .z = 1});
    }
    m_added = ReceiverAddInfo{m_receiverId,       static_cast<int>(preview.gain),
                              receiver->level,    preview.level ? preview.level : receiver->level,
                              receiver->xuanRank, preview.rank ? preview.rank : receiver->xuanRank};
}

void ExpSendDialog::report(const ReceiverAddInfo& added)
{
    if (GamePassExpPanel* window = GamePassExpPanel::getSingletonPtr())
        window->setReceiverAddInfo(added);
}

void ExpSendDialog::_OK()
{
    const int cost = passExp::modeRates(m_mode).cost;
    // Holding exactly the cost is enough. With less, the question opens and this dialog stays, so
    // OK can be tapped again afterwards.
    if (user().ingots < cost) {
        askToConfirm(Question{
            .text = {{text("xuyaohuafei"), kWhite}, {std::to_string(cost), value()}, {text("yuanbao"), kWhite}},
            .cost = cost});
        return;
    }
    sendAndLock(msg::PassExperience{m_senderId, m_receiverId});
    // Kept as the last step, since leaving the parent may destroy this dialog.
    removeFromParent();
}

PassExpDialog::PassExpDialog(int senderId, int receiverId, int mode)
    : ExpSendDialog(senderId, receiverId, mode, priority::kPassExpDialog, true)
{
    // The base constructor has finished, so this call reaches the override below; from inside the
    // base constructor it would not.
    report(m_added);
}

void PassExpDialog::report(const ReceiverAddInfo& added)
{
    notify(kReceiverAddInfo, added);
}

} // namespace wuxia
