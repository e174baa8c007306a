/*
 * Keeps the mailbox in step with the server and turns mail records into readable mails. New
 * records go through makeMail, which takes title and body from a reward table, from the record
 * itself or from texts filled with the record's values. Replies about reading and the temporary
 * bag move goods into the pack, the hearts and the currencies. Deletion spans two steps:
 * requestMailDeletion remembers the full id, and the reply's handler gets it back through
 * deletedMailId.
 */
#include "features/social/MailMessages.h"

#include "base/Check.h"
#include "base/Strings.h"
#include "base/Text.h"
#include "config/RewardTables.h"
#include "data/goods/Currency.h"
#include "data/goods/GoodsManager.h"
#include "data/heroes/PackManager.h"
#include "data/heroes/XinfaManager.h"
#include "data/social/MailManager.h"
#include "features/mainui/bar/BarMessages.h"
#include "shell/net/Messages.h"
#include "shell/scene/Scenes.h"
#include "shell/system/Prompts.h"

#include <algorithm>

namespace wuxia {
namespace {

/// The values of a mail that the server only fills in; a part that is not there is empty.
class Values {
public:
    explicit Values(std::string_view list) : m_parts(utilString::Tokenize(list, ",")) {}

    // A missing value reads as an empty string, so the text builders can use fixed indexes without
    // checking the count: with two values, t[1] is the second and t[4] is empty. The fallback is
    // static because a reference to it is returned.
    const std::string& operator[](std::size_t index) const
    {
        static const std::string none;
        return index < m_parts.size() ? m_parts[index] : none;
    }
    bool empty() const { return m_parts.empty(); }

private:
    std::vector<std::string> m_parts;
};

struct MailTexts {
    std::string title;
    std::string content;
};

// First to third place have their own texts; whatever else comes, fourth place or 0 alike, shares
// the last pair.
MailTexts arenaTexts(int place)
{
    switch (place) {
    case 1: return {text("lunjian_1_title"), text("lunjian_1_content")};
    case 2: return {text("lunjian_2_title"), text("lunjian_2_content")};
    case 3: return {text("lunjian_3_title"), text("lunjian_3_content")};
    default: return {text("lunjian_over_3_title"), text("lunjian_over_3_content")};
    }
}

MailTexts bossTexts(int kind, const Values& t)
{
    switch (kind) {
    case 4:
        // For kind 4 the first value chooses the wording. "0" adds an opening that names t[1] once
        // more, "1" starts directly with t[1], and anything else, a missing value included, leaves
        // a title with an empty body.
        if (t[0] == "0")
            return {text("BOSSzhanbao"), text("gongxi") + t[1] + text("jishaletongtianjiaozhu") + t[1] +
                                             text("BOSSshanghaigongji") + t[2] + text("paimingdi") + t[3] +
                                             text("shouhuotongbi") + t[4] + text("juhao")};
        if (t[0] == "1")
            return {text("BOSSzhanbao"), t[1] + text("BOSSshanghaigongji") + t[2] + text("paimingdi") + t[3] +
                                             text("shouhuotongbi") + t[4] + text("juhao")};
        return {text("BOSSzhanbao"), {}};
    case 5:
        // From here on t[0] is not used and the texts start at t[1]. Without values, kinds 5 and 6
        // keep their title and lose the body, since a sentence with gaps would be left otherwise.
        if (t.empty())
            return {text("BOSSzhanjianglijiesuan"), {}};
        return {text("BOSSzhanjianglijiesuan"), t[1] + text("boss_content_1") + t[2] + text("boss_content_2") + t[3] +
                                                    text("boss_content_3") + t[4] + text("icon2") + text("juhao")};
    case 6:
        if (t.empty())
            return {text("wanchengBOSSjisha"), {}};
        return {text("wanchengBOSSjisha"), text("gongxi") + t[1] + text("jishaletongtianjiaozhu") + t[1] +
                                               text("boss_content_1") + t[2] + text("boss_content_2") + t[3] +
                                               text("boss_content_3") + t[4] + text("boss_content_4") + t[5] +
                                               text("icon2") + text("juhao")};
    // Reached for kind 7, the one remaining kind that textsOf passes on. Its title contains t[3],
    // so without values there is no title either.
    default:
        if (t.empty())
            return {};
        return {text("BOSSzhandi") + t[3] + text("ming"),
                t[1] + text("boss_content_5") + t[2] + text("boss_content_6") + t[3] + text("boss_content_7")};
    }
}

// Kinds 1 and 100 arrive with finished texts. Kinds 3 and 14 depend on the record's number, others
// on the comma-separated values or on nothing but the kind. An unknown kind gives a mail without
// title and body.
MailTexts textsOf(const msg::MailRecord& record)
{
    const Values t(record.text);
    switch (record.kind) {
    case 1:
    case 100: return {record.title, record.text};
    case 3: return arenaTexts(record.param);
    case 4:
    case 5:
    case 6:
    case 7: return bossTexts(record.kind, t);
    case 8: return {text("lunjianzhanbao"), t[0] + text("pvp_lose_content_1") + t[1] + text("pvp_lose_content_2")};
    case 9:
        return {text("mail_qunying_title"), text("mail_qunying_1") + t[0] + text("mail_qunying_2") + t[1] +
                                                text("mail_qunying_3") + t[2] + text("mail_qunying_4") + t[3] +
                                                text("mail_qunying_5")};
    case 10:
        return {text("mail_qunying_top3_title_1") + t[1] + text("mail_qunying_top3_title_2"),
                text("mail_qunying_top3_1") + t[0] + text("mail_qunying_top3_2") + t[1] + text("mail_qunying_top3_3")};
    case 11:
    case 12:
        return {text("mojiaoruqin") + text("huodongtishenjiangli"),
                text("tishenwawa_mail_content_1") + text("mojiaoruqin") + text("tishenwawa_mail_content_2")};
    case 13:
        return {text("qunyingzhan") + text("huodongtishenjiangli"),
                text("tishenwawa_mail_content_1") + text("qunyingzhan") + text("tishenwawa_mail_content_2")};
    case 14:
        // The number becomes part of a text key: 3 looks up "num3". Up to 6 the body has a closing
        // part, which 7 and above leave out.
        return {text("dengluqitianjiangli"), text("seven_day_login_1") + text(Strprintf("num%d", record.param)) +
                                                 text("seven_day_login_2") +
                                                 (record.param <= 6 ? text("seven_day_login_3") : std::string())};
    case 15: return {text("pvp_sevenDay_mail_title"), text("pvp_sevenDay_mail_content")};
    case 16: return {text("shulinxiaowu_title"), text("shulinxiaowu_content")};
    default: return {};
    }
}

bool inCity()
{
    return GetCurSceneState() == sceneState::City;
}

/// New totals of currencies, written without a line in the change log, as a read mail has always been; a kind that is
/// no currency changes nothing.
void storeTotals(const std::vector<msg::ValueGoods>& values)
{
    for (const auto& [type, amount] : values)
        setPureNumTypeCount(PureNumType{type}, amount);
}

// Ids and positions are taken over as the server gave them, so later messages about the same goods
// find them.
void takeIntoBags(const msg::GoodsList& goods)
{
    for (const auto& [uid, itemId, count, position] : goods.items)
        pack().CreatePackItemInfo(uid, itemId, count, position);
    for (const auto& [uid, xinfaId, position] : goods.hearts)
        hearts().gainXinfa(uid, xinfaId, position);
}

void OnSUB_S_NEW_MAIL(const msg::MailChanges& changes)
{
    // Removals come first: an id that is both removed and sent again in one message ends up in the
    // mailbox, not deleted.
    for (const int mailId : changes.removedIds)
        mailbox().deleteMail(mailId);
    for (const msg::MailRecord& record : changes.mails) {
        mailbox().receiveMail(makeMail(record));
        notify(kMailListDirty, true);
    }
    if (inCity())
        notify(kOnlineBoxChanged);
}

void OnSUB_S_TEMP_BAG(const msg::TempBag& bag)
{
    mailbox().setTempBag(GoodsManager::readGoodsFromNetMsg(bag.goods));
}

// The full id of the mail whose deletion was asked for, or 0 when none is remembered.
int g_requestedDeletion = 0;

bool sameLowBits(int a, int b)
{
    // Both sides are cut to 16 bits, so either may be the short one. For 70000 that gives 4464;
    // for 40000 it gives -25536, which also matches an answer that was read as a negative number.
    return static_cast<std::int16_t>(a) == static_cast<std::int16_t>(b);
}

// The mail screen's answers release their request's hold whatever they say.
void OnSUB_S_DEL_MAIL(const msg::DeleteMailReply& reply)
{
    if (!settle(reply, __func__, {.unlock = Unlock::Always}))
        return;
    // The id has to be resolved first, because deletedMailId reads both the remembered id and the
    // mailbox, and the next two lines change them.
    const int mailId = deletedMailId(reply.mailId);
    g_requestedDeletion = 0;
    mailbox().deleteMail(mailId);
    notify(kMailDeleted, mailId);
}

// The server sends this of its own accord, so it releases no hold: that would be another request's.
void OnSUB_S_DEL_ALL_MAIL(const msg::AllMailsDeleted& push)
{
    if (!settle(push, __func__, {.unlock = Unlock::Never}))
        return;
    mailbox().deleteAllMails();
    // The list is rebuilt on the next opening only when marked, and only new mail would mark it otherwise.
    notify(kMailListDirty, true);
    // Hiding comes before showing, so the panel opens anew on page 0. Outside the city the mark
    // alone is left for the next opening.
    if (inCity()) {
        notify(kHideMailPanel);
        notify(kShowMailPanel, 0);
    }
}

void OnSUB_S_READ_MAIL(const msg::ReadMailReply& reply)
{
    // A full bag, a full heart bag or a refused mail ends here, so the mail stays unread and its
    // goods are not added.
    if (!settle(reply, __func__,
                {.soft = {{msg::kBagFull, "beibaoyiman"}, {msg::kHeartBagFull}, {msg::kMailRefused}},
                 .unlock = Unlock::Always}))
        return;
    mailbox().readMail(reply.mailId);
    storeTotals(reply.goods.values);
    takeIntoBags(reply.goods);
    const msg::GoodsList& taken = reply.goods;
    // Reading a mail that brought nothing gives no message about goods received.
    if (!taken.values.empty() || !taken.items.empty() || !taken.hearts.empty())
        showMessage("lingquchenggong");
    notify(kMailRead, reply.mailId);
}

void OnSUB_S_PICK_TEMP_BAG(const msg::PickTempBagReply& reply)
{
    if (!settle(reply, __func__,
                {.soft = {{msg::kBagFull, "beibaoyiman"}, {msg::kHeartBagFull}}, .unlock = Unlock::Always}))
        return;
    mailbox().pickTempBag();
    // The currencies go through updateWithRewardNum here, not through storeTotals as for a read
    // mail, so the two handlers share only takeIntoBags.
    for (const auto& [type, amount] : reply.goods.values)
        updateWithRewardNum(PureNumType{type}, amount);
    takeIntoBags(reply.goods);
    showMessage("lingquchenggong");
}

} // namespace

MailInfo makeMail(const msg::MailRecord& record)
{
    MailInfo mail{record.id, record.kind, record.param, record.isRead != 0, record.time};
    mail.goods = GoodsManager::readGoodsFromNetMsg(record.attachments);
    // A level's reward mail is the table's row; without a row it keeps what the server attached, and no texts.
    const UpgradeRewardConfigData* row =
        record.kind == 2 ? UpgradeRewardConfig::instance()->GetUpgradeRewardConfigData(record.param) : nullptr;
    if (row) {
        mail.title = row->Theme;
        mail.content = row->Content;
        // The server's attachments were read above and would otherwise be listed along with the
        // table's rewards.
        mail.goods.clear();
        for (const Rewards& reward : row->rewards)
            mail.goods.push_back(GoodsManager::readGoodsFromRewardStruct(reward));
    } else if (record.kind != 2) {
        auto [title, content] = textsOf(record);
        mail.title = std::move(title);
        mail.content = std::move(content);
    }
    return mail;
}

void requestMailDeletion(int mailId)
{
    // The id is remembered before the request goes out, so it is in place when the answer is
    // handled.
    g_requestedDeletion = mailId;
    sendAndLock(msg::DeleteMail{mailId});
}

// Ids that lie 65536 apart share their low bits, so the mail that was asked for is tried before
// the mailbox is searched. After a request for 70000, the answer 4464 gives 70000. Without a match
// at all, the answer's own id is returned.
int deletedMailId(int answeredId)
{
    if (g_requestedDeletion != 0 && sameLowBits(g_requestedDeletion, answeredId))
        return g_requestedDeletion;
    for (const auto& [id, mail] : mailbox().getAllMailInfo())
        if (sameLowBits(id, answeredId))
            return id;
    return answeredId;
}

void registerMailMessages()
{
    onMessage(OnSUB_S_NEW_MAIL);
    onMessage(OnSUB_S_TEMP_BAG);
    onMessage(OnSUB_S_DEL_MAIL);
    onMessage(OnSUB_S_DEL_ALL_MAIL);
    onMessage(OnSUB_S_READ_MAIL);
    onMessage(OnSUB_S_PICK_TEMP_BAG);
}

} // namespace wuxia
