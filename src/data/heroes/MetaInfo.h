#pragma once

#include <cstdint>

namespace wuxia {

/// The player's spirits of one kind.
struct MetaInfo {
    int metaId = 0;
    int level = 0;
    /// Spirits that no hero carries.
    int stock = 0;
    std::int64_t produceTime = 0;
    /// Server time; 0 when not cooling.
    std::int64_t coolEndTime = 0;

    /// What the player's spirit technique adds to the attribute of that index.
    int GetMetaTecAddAttribute(int index) const;
};

} // namespace wuxia
