/*
 * Keeps one list of installed listeners for each of the three interfaces and turns each outlet
 * call into a call on the members of one list. The lists hold plain pointers, so an installed
 * object must live as long as its handle.
 */
#include "data/Outlets.h"

#include "base/Service.h"
#include "base/Text.h"

namespace wuxia {
namespace {

struct Outlets : Service<Outlets> {
    ListenerList<RequestSender*> senders;
    ListenerList<PlayerPrompter*> prompters;
    ListenerList<StateObserver*> observers;
};

} // namespace

Subscription installRequestSender(RequestSender& sender)
{
    return Outlets::instance()->senders.add(&sender);
}

Subscription installPlayerPrompter(PlayerPrompter& prompter)
{
    return Outlets::instance()->prompters.add(&prompter);
}

Subscription installStateObserver(StateObserver& observer)
{
    return Outlets::instance()->observers.add(&observer);
}

void outlet::send(MessageId id, BodyView body)
{
    Outlets::instance()->senders.notify(&RequestSender::sendRequest, id, body);
}

void outlet::showText(const std::string& text, float seconds)
{
    Outlets::instance()->prompters.notify(&PlayerPrompter::showText, text, seconds);
}

void outlet::showMessage(std::string_view key, float seconds)
{
    // The key is turned into its text here, so prompters need no text table. In this function
    // `text` is the lookup; in the other showText it is the parameter.
    showText(text(key), seconds);
}

void outlet::confirm(const std::string& text, Color color, const std::function<void()>& onConfirm)
{
    Outlets::instance()->prompters.notify(&PlayerPrompter::confirm, text, color, onConfirm);
}

void outlet::lockInput()
{
    Outlets::instance()->prompters.notify(&PlayerPrompter::lockInput);
}

void outlet::unlockInput()
{
    Outlets::instance()->prompters.notify(&PlayerPrompter::unlockInput);
}

void outlet::report(const std::function<void(StateObserver&)>& tell)
{
    // Runs before report returns, so `tell` may capture the caller's locals by reference.
    Outlets::instance()->observers.forEach([&](StateObserver* observer) { tell(*observer); });
}

} // namespace wuxia
