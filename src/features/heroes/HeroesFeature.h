#pragma once

namespace wuxia {

/// Everything a player does with their heroes: equipping, skills, rank, aptitude, passing experience, dismissal.
void registerHeroes();

} // namespace wuxia
