#pragma once

#include "base/Service.h"
#include "base/Subscription.h"

#include <functional>
#include <string_view>

namespace wuxia {

enum class AssetKind { Texture, Atlas, Animation };

/// Tells its observers of every file that the caches are asked for, whether or not it was loaded already.
class AssetWatch : public Service<AssetWatch> {
public:
    using Observer = std::function<void(AssetKind kind, std::string_view file)>;

    [[nodiscard]] Subscription observe(Observer observer) { return m_observers.add(std::move(observer)); }

    static void report(AssetKind kind, std::string_view file)
    {
        if (const AssetWatch* watch = existing())
            watch->m_observers.forEach([&](const Observer& observer) { observer(kind, file); });
    }

private:
    ListenerList<Observer> m_observers;
};

} // namespace wuxia
