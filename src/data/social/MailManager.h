#pragma once

#include "base/Goods.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace wuxia {

struct MailInfo {
    int mailId = 0;
    /// What the mail is about, and a number whose meaning depends on that.
    int kind = 0;
    int param = 0;
    /// Read, and its goods taken.
    bool isRead = false;
    std::int64_t time = 0;
    std::string title;
    std::string content;
    std::vector<SGoods> goods;
};

/// The mailbox, and the temporary bag: goods that the server keeps until the player takes them.
class MailManager {
public:
    /// An id that is already held keeps its mail.
    void receiveMail(const MailInfo& mail) { m_mails.try_emplace(mail.mailId, mail); }
    const MailInfo* getMailInfo(int mailId) const;
    void readMail(int mailId);
    void deleteMail(int mailId) { m_mails.erase(mailId); }
    void deleteAllMails() { m_mails.clear(); }
    /// Empties the temporary bag too: the login sends it afresh, and the next account must not see this one's.
    void reset() { *this = {}; }

    const std::map<int, MailInfo>& getAllMailInfo() const { return m_mails; }
    /// Unread mails first; within each group the highest id first.
    std::vector<const MailInfo*> getMailList() const;
    /// A temporary bag that holds anything counts as one more.
    int getNotReadMailCount() const;

    void setTempBag(std::vector<SGoods> goods) { m_tempBag = std::move(goods); }
    const std::vector<SGoods>& getVecTempBag() const { return m_tempBag; }
    void pickTempBag() { m_tempBag.clear(); }

private:
    std::map<int, MailInfo> m_mails;
    std::vector<SGoods> m_tempBag;
};

MailManager& mailbox();

} // namespace wuxia
