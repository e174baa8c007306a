#pragma once

namespace wuxia {

/// Chat, friends and flowers, mail and the guild.
void registerSocial();

} // namespace wuxia
