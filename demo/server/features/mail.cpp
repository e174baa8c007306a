#include "protocol/messages/Mail.h"

#include "config/RewardTables.h"
#include "demo/server/Handlers.h"
#include "demo/server/Rules.h"

namespace wuxia::demo {
namespace {

constexpr int kLevelMail = 2;

/// A level that the reward table names brings its mail, whose goods wait in it until the player reads it.
void sendLevelMail(Session& session, int level)
{
    const UpgradeRewardConfigData* row = session.table<UpgradeRewardConfig>().GetUpgradeRewardConfigData(level);
    if (!row)
        return;
    auto& mails = session.player.mails;
    const int id = mails.empty() ? 1 : mails.rbegin()->first + 1;
    const msg::MailRecord& mail = mails[id] = {.id = id,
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
    handlers.on<msg::ReadMail>(read);
    handlers.on<msg::DeleteMail>(remove);
    handlers.on<msg::PickTempBag>(pickTempBag);
    handlers.levelUp.add(sendLevelMail);
}

} // namespace wuxia::demo
