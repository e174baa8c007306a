#pragma once

#include "data/social/MailManager.h"
#include "engine/Notification.h"
#include "protocol/messages/Mail.h"
#include "shell/guide/GuideHooks.h"

namespace wuxia {

// What the mail messages tell the mail panel, which observes them while it exists.
inline constexpr Notification<bool> kMailListDirty{"GameMailPanel::setScrollviewDirty"};
/// With the mail's id.
inline constexpr Notification<int> kMailRead{"GameMailPanel::readMail"};
inline constexpr Notification<int> kMailDeleted{"GameMailPanel::deleteMail"};
/// Every mail is gone: the panel closes (`kHideMailPanel`), and opens again on the page given.
inline constexpr Notification<int> kShowMailPanel{"GameMailPanel::ShowMailPanel"};

/// A mail as the mailbox keeps it: most kinds send values only, and their title and body are made from the texts.
MailInfo makeMail(const msg::MailRecord& record);

/// Sends the deletion and remembers the mail: its answer carries only the id's low 16 bits.
void requestMailDeletion(int mailId);
/// The mail whose deletion the answer names: the one asked for when its low 16 bits match, else a held mail whose
/// id matches those bits, else the id as it came.
int deletedMailId(int answeredId);

void registerMailMessages();

} // namespace wuxia
