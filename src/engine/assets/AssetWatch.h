#pragma once

#include "base/Service.h"

#include <functional>
#include <string_view>

namespace wuxia {

enum class AssetKind { Texture, Atlas, Animation };

/// Tells one observer of every file that the caches are asked for, whether or not it was loaded already.
class AssetWatch : public Service<AssetWatch> {
public:
    using Observer = std::function<void(AssetKind kind, std::string_view file)>;

    void setObserver(Observer observer) { m_observer = std::move(observer); }

    static void report(AssetKind kind, std::string_view file)
    {
        if (const AssetWatch* watch = existing(); watch && watch->m_observer)
            watch->m_observer(kind, file);
    }

private:
    Observer m_observer;
};

} // namespace wuxia
