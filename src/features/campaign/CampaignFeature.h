#pragma once

namespace wuxia {

/// The campaign scene with its chapter maps, gate selection and sweeps, and their messages.
void registerCampaign();

} // namespace wuxia
