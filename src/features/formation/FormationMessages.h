#pragma once

#include "engine/Notification.h"

namespace wuxia {

/// With the method's id.
inline constexpr Notification<int> kMethodLevelledUp{"CGameMethodPanel::ShowLevelUpEffect"};
/// The formation's heroes have been topped up, which changes its fight number.
inline constexpr Notification<> kSpiritsFilled{"GameShilianGateMessage::updateFightNum"};
/// What the spirit panel and the formation hear while they are visible: the stock or the heroes' spirits have
/// changed; a kind of spirit has gone up a level, with its id; every placed hero has been topped up.
inline constexpr Notification<> kSpiritsChanged{"CGameMetaPanel::UpdateMetaPanel"};
inline constexpr Notification<int> kSpiritLevelledUp{"CGameMetaPanel::ShowLevelUpEffect"};
inline constexpr Notification<> kFormationSpiritsFilled{"CFBBuZhen::ReceiveFillMetaFinish"};

void registerFormationMessages();

} // namespace wuxia
