#pragma once

namespace wuxia {

/// The trial tower: floors of fights worn down over several attempts, paid with vigour.
void registerTower();

} // namespace wuxia
