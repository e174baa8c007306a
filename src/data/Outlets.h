#pragma once

#include "base/Color.h"
#include "base/Subscription.h"
#include "protocol/Fields.h"

#include <functional>
#include <string>

/// The three ways in which the player's state reaches the layers above it. All calls are synchronous, and do nothing
/// while nobody is installed.
namespace wuxia {

class RequestSender {
public:
    virtual ~RequestSender() = default;

    virtual void sendRequest(MessageId id, BodyView body) = 0;
};

/// Texts arrive ready to show.
class PlayerPrompter {
public:
    virtual ~PlayerPrompter() = default;

    /// A floating message, shown as it is.
    virtual void showText(const std::string& text, float seconds) = 0;
    /// The common dialog with one run of text.
    virtual void confirm(const std::string& text, Color color, std::function<void()> onConfirm) = 0;
    /// Takes and releases one hold on the input locker.
    virtual void lockInput() = 0;
    virtual void unlockInput() = 0;
};

/// Which screen waits for a fight record.
enum class eDetailType { None = -1, Melee, ArenaReport };

/// Observers are told in the order in which they were installed.
class StateObserver {
public:
    virtual ~StateObserver() = default;

    /// The state was emptied for a new connection: the guide and the level-up reminders start afresh.
    virtual void onStateReset() {}
    /// The character record is in, and the per-login data built from it.
    virtual void onLoginDataLoaded() {}
    virtual void onLevelChanged(int /*level*/) {}
    /// Stone or lumber was set, changed or not, by anyone but the collection timer.
    virtual void onStoneOrLumberSet() {}
    /// The server has ended a list of activities that is not empty.
    virtual void onActivitiesReady() {}
    virtual void onFightDetailReady(eDetailType /*type*/, std::int64_t /*detailId*/) {}
    /// Both from 0 to 1.
    virtual void onVolumesChanged(float /*music*/, float /*effects*/) {}
};

/// Each stays installed while its handle lives.
[[nodiscard]] Subscription installRequestSender(RequestSender& sender);
[[nodiscard]] Subscription installPlayerPrompter(PlayerPrompter& prompter);
[[nodiscard]] Subscription installStateObserver(StateObserver& observer);

/// The calling side, for the managers.
namespace outlet {

void send(MessageId id, BodyView body);
/// A floating message: the text of a key of the text table, or a text as it is, as `wuxia::showMessage` and
/// `wuxia::showText` above the data take them.
void showMessage(std::string_view key, float seconds = 1);
void showText(const std::string& text, float seconds = 1);
void confirm(const std::string& text, Color color, const std::function<void()>& onConfirm);
void lockInput();
void unlockInput();
void report(const std::function<void(StateObserver&)>& tell);

template <msg::Message Request>
void send(const Request& request)
{
    send(Request::kId, msg::encode(request));
}

/// For requests whose reply unlocks the input again.
void sendAndLock(const msg::Message auto& request)
{
    lockInput();
    send(request);
}

} // namespace outlet
} // namespace wuxia
