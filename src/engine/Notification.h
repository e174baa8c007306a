#pragma once

#include "base/Subscription.h"

#include <concepts>
#include <functional>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace wuxia {

struct NoValue {};

/// A named announcement and the type of the value it carries:
///     inline constexpr Notification<int> kHeroSold{"HeroSold"};
///     inline constexpr Notification<> kPackChanged{"PackChanged"};
template <class Value = NoValue>
struct Notification {
    std::string_view name;
};

/// The untyped layer under notify() and observe().
namespace notifications {

struct Payload {
    const std::type_info& type;
    const void* value;
};
using Observer = std::function<void(const Payload&)>;

Subscription add(std::string_view name, Observer observer);
void post(std::string_view name, const Payload& payload);
/// False, and logged, when one name was declared with two types.
bool carries(const Payload& payload, const std::type_info& type);

template <class Value, class Callback>
Observer typed(Callback callback)
{
    return [callback = std::move(callback)](const Payload& payload) mutable {
        if constexpr (std::invocable<Callback&>)
            callback();
        else if (carries(payload, typeid(Value)))
            callback(*static_cast<const Value*>(payload.value));
    };
}

} // namespace notifications

/// Calls the observers now, oldest first. One added during the call misses it; one removed is not called.
template <class Value>
void notify(Notification<Value> notification, const std::type_identity_t<Value>& value)
{
    notifications::post(notification.name, {typeid(Value), &value});
}

inline void notify(Notification<> notification)
{
    notify(notification, {});
}

/// Observes for as long as the handle lives. The callback takes the value, or nothing. Nodes use Node::observe.
template <class Value, class Callback>
[[nodiscard]] Subscription observe(Notification<Value> notification, Callback callback)
{
    return notifications::add(notification.name, notifications::typed<Value>(std::move(callback)));
}

} // namespace wuxia
