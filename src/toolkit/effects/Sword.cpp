/*
 * Lays two mirrored blades over each other and swings them apart and back in an endless loop.
 * setSwordFile has to come first, because it creates the sprites that runSword moves.
 */
#include "toolkit/effects/Sword.h"

#include "toolkit/Layout.h"

namespace wuxia {
namespace {

struct Blade {
    float rotation;
    /// -1 on the left, 1 on the right.
    float side;
};
constexpr std::array<Blade, 2> kBlades{{{5, -1}, {75, 1}}};

} // namespace

void Sword::setSwordFile(const Picture& picture)
{
    removeAllChildren();
    for (std::size_t i = 0; i < kBlades.size(); ++i)
        m_swords[i] = add(sprite(picture), {.at = {3 * kBlades[i].side, 3},
                                            .anchor = {0.3, 0.7},
                                            .tag = static_cast<int>(i) + 1,
                                            .rotation = kBlades[i].rotation});
}

void Sword::runSword()
{
    // The null test ends the loop at once when no picture has been set.
    for (std::size_t i = 0; i < kBlades.size() && m_swords[i]; ++i) {
        const auto [rotation, side] = kBlades[i];
        // Both steps are relative and side flips their direction; the reversed half undoes them,
        // so the blades do not drift.
        const Action swing = act::spawn(act::rotateBy(0.3f, 8 * side), act::moveBy(0.3f, {5 * side, 5}));
        // A restart may catch a blade in mid-swing, so its pose is reset before the relative moves
        // begin again.
        m_swords[i]->stopAllActions();
        m_swords[i]->setPosition({});
        m_swords[i]->setRotation(rotation);
        m_swords[i]->run(act::forever(act::sequence(swing, swing.reversed())));
    }
}

} // namespace wuxia
