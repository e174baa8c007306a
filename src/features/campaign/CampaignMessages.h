#pragma once

namespace wuxia {

/// Sweeps, elite resets and chapter awards.
void registerCampaignMessages();

} // namespace wuxia
