/*
 * Receives rolling notices from the server, converts their values and hands them to the queue in
 * rollingNotices().
 */
#include "features/mainui/notices/NoticeMessages.h"

#include "data/social/RollingNoticeManager.h"
#include "shell/net/Messages.h"

namespace wuxia {
namespace {

void OnSUB_S_RULE_TRIGGER(const msg::RollingNotice& notice)
{
    rollingNotices().receiveRollingNoticeInfo(
        {{notice.textId, notice.time, readNoticeItems(notice.items)}, notice.runs});
}

} // namespace

std::vector<SystemMsgItem> readNoticeItems(const std::vector<msg::NoticeItem>& items)
{
    std::vector<SystemMsgItem> values;
    for (const auto& [type, itemType, id, name, count] : items) {
        SystemMsgItem& value = values.emplace_back(SystemMsgItem{SystemMsgItem::Type{type}, itemType, id, name, count});
        // The lookup reads the entry's other fields, so they are filled first; its result then
        // replaces the name that came with the message.
        value.name = value.lookUpName();
    }
    return values;
}

void registerNoticeMessages()
{
    onMessage(OnSUB_S_RULE_TRIGGER);
}

} // namespace wuxia
