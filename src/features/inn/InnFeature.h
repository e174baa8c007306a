#pragma once

namespace wuxia {

/// The inn, where heroes are drawn, and recruiting or raising heroes with their fragments.
void registerInn();

} // namespace wuxia
