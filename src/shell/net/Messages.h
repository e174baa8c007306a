#pragma once

#include "protocol/Fields.h"

#include <functional>
#include <initializer_list>
#include <string_view>
#include <vector>

/// Sending requests and handling messages. A handler settles the result, applies the reply, then tells the screens:
///
///     void OnSUB_S_TAKE_SALARY(const msg::TakeSalaryReply& reply)
///     {
///         if (!settle(reply, __func__))
///             return;
///         user().copper = reply.copper;
///         notify(kSalaryTaken);
///     }
///
/// Its feature's registration function passes it to onMessage().
namespace wuxia {

/// Seconds for a notice that the player must have time to read before the connection ends.
inline constexpr float kLongNotice = 10;

namespace detail {
bool sendBody(MessageId id, bool inParts, BodyView body);
void lockAfterSending(bool sent);
void setMessageHandler(MessageId id, bool inParts, std::function<void(BodyView)> handler);
} // namespace detail

/// False when it could not be sent.
template <msg::Message Request>
bool send(const Request& request)
{
    return detail::sendBody(Request::kId, msg::SentInParts<Request>, msg::encode(request));
}

/// Also takes a hold on the input locker, which the reply's handler releases.
void sendAndLock(const msg::Message auto& request)
{
    detail::lockAfterSending(send(request));
}

/// The handler's parameter names its message. A layout that depends on a table takes that fact too.
template <msg::Message Message, class... Fact>
void onMessage(void (*handler)(const Message&), Fact... fact)
{
    detail::setMessageHandler(Message::kId, msg::SentInParts<Message>,
                              [=](BodyView body) { handler(msg::decode<Message>(body, fact...)); });
}

/// A refusal that the game lives with: it shows a text and keeps the connection.
struct SoftCode {
    /// In place of a key: shows the error table's text for the code, or nothing.
    static constexpr std::string_view kErrorText = "?";
    static constexpr std::string_view kSilent = "";

    int code = 0;
    std::string_view textKey = kErrorText;
    float seconds = 1;
};

/// When a reply releases the hold that its request took on the input locker.
enum class Unlock { UnlessFatal, OnSuccess, Always, Never };

struct ReplyRule {
    std::vector<SoftCode> soft;
    Unlock unlock = Unlock::UnlessFatal;
};

/// A rule under which these refusals show nothing, for a handler that answers them itself.
ReplyRule tolerating(std::initializer_list<int> codes, Unlock unlock = Unlock::UnlessFatal);

/// Deals with a result code and the locker, and returns whether the request succeeded. A code that is neither
/// success nor soft is fatal, and is logged under `tag`.
bool settleResult(int result, bool succeeded, std::string_view tag, const ReplyRule& rule);

template <msg::HasResult Reply>
bool settle(const Reply& reply, std::string_view tag, const ReplyRule& rule = {})
{
    constexpr int success = sizeof reply.result == 1 ? msg::kByteSuccess : msg::kSuccess;
    return settleResult(reply.result, reply.result == success, tag, rule);
}

} // namespace wuxia
