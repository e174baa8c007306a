#include "protocol/messages/Mail.h"

#include "config/RewardTables.h"
#include "demo/server/Handlers.h"
#include "demo/server/Rules.h"

namespace wuxia::demo {
namespace {

constexpr int kLevelMail = 2;
constexpr int kLetterMail = 1;
constexpr int kWelcomeCopper = 1000;
/// A saber of the demo pack, which the sect sends its veterans.
constexpr int kGiftSaber = 10101;
constexpr int kGiftCopper = 5000;
constexpr std::int64_t kADay = 24 * 3600;

int nextMailId(const Session& session)
{
    const auto& mails = session.player.mails;
    return mails.empty() ? 1 : mails.rbegin()->first + 1;
}

/// A veteran finds a gift with goods in it, a letter, and one read long ago.
void sendVeteranMails(Session& session)
{
    auto& mails = session.player.mails;
    const std::int64_t now = session.now();
    const auto add = [&](msg::MailRecord mail) {
        mail.id = nextMailId(session);
        mail.kind = kLetterMail;
        mails[mail.id] = std::move(mail);
    };
    add({.isRead = 1, .time = now - 3 * kADay, .title = "旧信", .text = "山门前的桃花又开了。"});
    add({.time = now - kADay, .title = "师兄来信", .text = "近日江湖不太平，出门多加小心。"});
    add({.time = now,
         .attachments = {{GoodsKind::Item, kGiftSaber, 1},
                         {GoodsKind::Value, static_cast<int>(PureNumType::Copper), kGiftCopper}},
         .title = "掌门赠礼",
         .text = "这把刀随我多年，如今交给你了。"});
}

/// A newcomer starts with a letter and a little copper in it, which the mail guide has the player open.
void sendWelcomeMail(Session& session)
{
    if (session.player.veteran)
        return sendVeteranMails(session);
    const int id = nextMailId(session);
    session.player.mails[id] = {
        .id = id,
        .kind = kLetterMail,
        .time = session.now(),
        .attachments = {{GoodsKind::Value, static_cast<int>(PureNumType::Copper), kWelcomeCopper}},
        .title = "江湖来信",
        .text = "少侠初入江湖，这点铜币聊作盘缠。"};
}

/// A level that the reward table names brings its mail, whose goods wait in it until the player reads it.
void sendLevelMail(Session& session, int level)
{
    const UpgradeRewardConfigData* row = session.table<UpgradeRewardConfig>().GetUpgradeRewardConfigData(level);
    if (!row)
        return;
    const int id = nextMailId(session);
    const msg::MailRecord& mail = session.player.mails[id] = {.id = id,
                                                              .kind = kLevelMail,
                                                              .param = level,
                                                              .time = session.now(),
                                                              .attachments = previewOf(goodsOf(row->rewards))};
    session.push(msg::MailChanges{{}, {mail}});
}

/// Reading a mail takes its goods once; after that it only stays read.
void read(Session& session, const msg::ReadMail& request)
{
    msg::MailRecord* mail = find(session.player.mails, request.mailId);
    if (!mail)
        return session.refuse<msg::ReadMailReply>(msg::kMailRefused);
    const std::vector<SGoods> goods = mail->isRead ? std::vector<SGoods>{} : goodsOf(mail->attachments);
    if (const std::int16_t room = roomFor(session, goods); room != msg::kSuccess)
        return session.refuse<msg::ReadMailReply>(room);
    mail->isRead = 1;
    session.send(msg::ReadMailReply{.mailId = mail->id, .goods = grant(session, goods)});
}

/// A mail that is gone already is deleted all the same.
void remove(Session& session, const msg::DeleteMail& request)
{
    session.player.mails.erase(request.mailId);
    session.send(msg::DeleteMailReply{.mailId = request.mailId});
}

void pickTempBag(Session& session, const msg::PickTempBag&)
{
    const std::vector<SGoods> goods = goodsOf(session.player.tempBag);
    if (const std::int16_t room = roomFor(session, goods); room != msg::kSuccess)
        return session.refuse<msg::PickTempBagReply>(room);
    session.player.tempBag.clear();
    session.send(msg::PickTempBagReply{.goods = grant(session, goods)});
}

} // namespace

void serveMail(Handlers& handlers)
{
    const Opens mail = Opens::fromStart("the menu bar's mail button");
    handlers.on<msg::ReadMail>(mail, read);
    handlers.on<msg::DeleteMail>(mail, remove);
    handlers.on<msg::PickTempBag>(mail, pickTempBag);
    handlers.levelUp.add(sendLevelMail);
    handlers.newPlayer.add(sendWelcomeMail);
}

} // namespace wuxia::demo
