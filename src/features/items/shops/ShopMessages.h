#pragma once

#include "engine/Notification.h"

namespace wuxia {

/// Something was bought in the store while the hero screen is visible.
inline constexpr Notification<> kBoughtForHero{"HeroBaseInfoNode::buyChuangongdingSuccess"};
/// The bag may hold other experience items than before.
inline constexpr Notification<> kExpItemsChanged{"GameHeroPanel::setExpInfoDirty"};

/// The rotating shops and the store.
void registerShopMessages();

} // namespace wuxia
