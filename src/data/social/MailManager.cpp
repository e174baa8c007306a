/*
 * Looks up, marks and orders the mails that the id-sorted map holds; the unread count also takes
 * in the temporary bag.
 */
#include "data/social/MailManager.h"

#include "data/Lookup.h"

namespace wuxia {

const MailInfo* MailManager::getMailInfo(int mailId) const
{
    return findValue(m_mails, mailId);
}

void MailManager::readMail(int mailId)
{
    if (MailInfo* mail = findValue(m_mails, mailId))
        mail->isRead = true;
}

std::vector<const MailInfo*> MailManager::getMailList() const
{
    std::vector<const MailInfo*> list;
    for (const auto& [id, mail] : m_mails | std::views::reverse)
        list.push_back(&mail);
    // False sorts before true, and stability keeps the descending ids: unread 3, read 5, unread 7
    // become 7, 3, 5.
    std::ranges::stable_sort(list, {}, &MailInfo::isRead);
    return list;
}

int MailManager::getNotReadMailCount() const
{
    return countValues(m_mails, [](const MailInfo& mail) { return !mail.isRead; }) + (m_tempBag.empty() ? 0 : 1);
}

} // namespace wuxia
