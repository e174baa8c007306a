/*
 * Handles what surrounds a request and its reply: sending, the hold on the input locker, and the
 * outcome. settleResult() sorts each result into success, a soft refusal that may show a text, or
 * a fatal error that ends the connection, and the rule's Unlock value decides whether the hold is
 * released.
 */
#include "shell/net/Messages.h"

#include "data/Outlets.h"
#include "shell/net/Network.h"
#include "shell/net/NetworkErrorManager.h"

namespace wuxia {
namespace {

bool releasesLocker(Unlock unlock, bool succeeded, bool fatal)
{
    // A soft refusal is neither a success nor fatal: UnlessFatal releases the hold for it, while
    // OnSuccess keeps it.
    switch (unlock) {
    case Unlock::UnlessFatal: return !fatal;
    case Unlock::OnSuccess: return succeeded;
    case Unlock::Always: return true;
    case Unlock::Never: break;
    }
    return false;
}

void showRefusal(const SoftCode& soft)
{
    if (soft.textKey == SoftCode::kErrorText)
        outlet::showText(NetworkErrorManager::instance()->getErrorText(soft.code), soft.seconds);
    else if (soft.textKey != SoftCode::kSilent)
        outlet::showMessage(soft.textKey, soft.seconds);
}

} // namespace

bool detail::sendBody(MessageId id, bool inParts, BodyView body)
{
    return inParts ? network().SendDataMax2k(id, body) : network().SendData(id, body);
}

void detail::lockAfterSending(bool sent)
{
    // Without a link the locker offers the relogin. A request refused on a live link gets no reply that would
    // release a hold.
    if (sent || !network().getNetConnected())
        outlet::lockInput();
}

void detail::setMessageHandler(MessageId id, bool inParts, std::function<void(BodyView)> handler)
{
    network().setHandler(id, inParts, std::move(handler));
}

ReplyRule tolerating(std::initializer_list<int> codes, Unlock unlock)
{
    ReplyRule rule{.unlock = unlock};
    for (const int code : codes)
        rule.soft.push_back({code, SoftCode::kSilent});
    return rule;
}

bool settleResult(int result, bool succeeded, std::string_view tag, const ReplyRule& rule)
{
    // If a code is listed twice, the first entry counts.
    const auto soft = std::ranges::find(rule.soft, result, &SoftCode::code);
    const bool fatal = !succeeded && soft == rule.soft.end();
    if (releasesLocker(rule.unlock, succeeded, fatal))
        outlet::unlockInput();
    if (fatal)
        network().NetFatalErrorResponse(tag, result);
    else if (!succeeded)
        showRefusal(*soft);
    return succeeded;
}

} // namespace wuxia
